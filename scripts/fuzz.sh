#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into BUILD_DIR (default: build-fuzz), then runs each one for SECONDS
# (default 60) from its corpus in fuzz/corpus/<target>/. New inputs go to build-fuzz/corpus/, so
# the repository's corpus only grows by hand; a failing input is saved as
# build-fuzz/crash-<target>-* and the script fails. Extra arguments after SECONDS go to every
# fuzzer (e.g. -jobs=2).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build_dir=${BUILD_DIR:-build-fuzz}
CXX=clang++ cmake -S fuzz -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j2

status=0
for target in input_script save_files scenario picture replay_file; do
    work="$build_dir/corpus/$target"
    mkdir -p "$work"
    echo "== $target: ${seconds}s"
    if ! "$build_dir/fuzz_$target" "$work" "fuzz/corpus/$target" -max_total_time="$seconds" \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build_dir/crash-$target-" \
        "$@" 2>"$build_dir/$target.log"; then
        status=1
        echo "!! $target found a fault:"
        tail -n 40 "$build_dir/$target.log"
    fi
    grep -E "^stat::(number_of_executed_units|new_units_added|peak_rss_mb)|^Done" \
        "$build_dir/$target.log" || true
    echo "corpus: $(ls "$work" | wc -l) found + $(ls "fuzz/corpus/$target" | wc -l) seeds"
done
exit $status
