#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
ctest --test-dir "${BUILD_DIR:-build}" -j2 --output-on-failure
