#!/usr/bin/env bash
# Builds the Debian package build/orvenna_<version>_amd64.deb from a Release build in
# build-release/ (BUILD_DIR), installed under /usr as the package lays it out, and checks it with
# lintian. Install it with: apt-get install ./build/orvenna_<version>_amd64.deb
# Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build-release}
out=$PWD/build
# Compiled with Debian's hardening flags; only what the package holds is built: the game, its
# pack, icons and manual page.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@" >/dev/null
cmake --build "$build_dir" -j2 --target orvenna desktop_files
mkdir -p "$out"
(cd "$build_dir" && cpack -G DEB -B "$out/package" >/dev/null)
mv "$out"/package/orvenna_*.deb "$out"/
rm -rf "$out/package"
package=$(ls "$out"/orvenna_*.deb)
echo "$package"
lintian --fail-on error --info "$package"
