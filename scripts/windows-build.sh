#!/bin/sh
# Builds qarixcfg.exe and qarixenv.exe for Windows (x64) with mingw-w64, and
# profile_conformance.exe, which runs the INI case table against the real profile functions.
#   scripts/windows-build.sh [BUILD_FOLDER]      (default: build-windows)
# The two programs are self-contained: they need no DLL beside them.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-windows}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac

# The JSON library is header-only and the same for both targets; the cross compiler is shown
# its headers alone, not the rest of the host's /usr/include.
mkdir -p "$build/json-include"
ln -sfn /usr/include/nlohmann "$build/json-include/nlohmann"

cmake -S "$repo" -B "$build" -G Ninja \
  -DQARIX_JSON_INCLUDE="$build/json-include" \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DQARIX_TESTS=OFF >/dev/null
ninja -C "$build" -j2 qarixcfg qarixenv profile_conformance
ls -l "$build/qarixcfg.exe" "$build/qarixenv.exe" "$build/profile_conformance.exe"
