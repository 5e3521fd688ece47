#!/usr/bin/env bash
# Builds the game, the asset pack, the tests and the bench into BUILD_DIR (default: build).
# Extra arguments go to CMake, e.g. -DORVENNA_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j2
