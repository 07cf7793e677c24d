#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder for WebAssembly: Debian's emscripten behind a
# stand-in emsdk (environment.bash), the static Qt for WebAssembly
# (tools/cross/find-qt.sh) through its qt-cmake, the host's Qt tools (moc,
# rcc) from qt6-base-dev-tools, Highway, GoogleTest (for a build with tests)
# and Google Benchmark built for WebAssembly from Debian's sources
# (tools/cross/build-library.sh, in build/wasm-libraries). Further arguments
# go to cmake.
# Usage: configure.sh BUILD_FOLDER [CMAKE_ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
shift
source "$here/environment.bash" "$root/build/toolchains"
qt=$("$root/tools/cross/find-qt.sh" wasm "$root/build/toolchains")
libraries=$root/build/wasm-libraries
work=$root/build/wasm-work
# GoogleTest comes from /usr/src and must build. Without Highway or Google
# Benchmark (no access to Debian's sources) the page still builds, with the
# plain dice loops and without the benchmark, and CMake says so.
"$root/tools/cross/build-library.sh" wasm googletest "$libraries" "$work" > /dev/null
for library in highway benchmark; do
    "$root/tools/cross/build-library.sh" wasm "$library" "$libraries" "$work" > /dev/null ||
        echo "configure.sh : la page est configurée sans $library" >&2
done
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DKUBALIA_WASM_LIBRARIES="$libraries" "$@"
