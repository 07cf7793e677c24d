#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder for WebAssembly: Debian's emscripten behind a
# stand-in emsdk (environment.bash), the static Qt for WebAssembly
# (find-qt.sh) through its qt-cmake, the host's Qt tools (moc, rcc) from
# qt6-base-dev-tools, Highway and Google Benchmark built for WebAssembly
# (build-libraries.sh). Further arguments go to cmake.
# Usage: configure.sh BUILD_FOLDER [CMAKE_ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
shift
source "$here/environment.bash" "$root/build/toolchains"
qt=$("$here/find-qt.sh" "$root/build/toolchains")
# Built once from Debian's sources. Without them (no access to Debian's
# sources) the page still builds, with the plain dice loops, and CMake says so.
libraries=
if ! libraries=$("$here/build-libraries.sh" "$root/build/wasm-libraries" "$root/build/wasm-work"); then
    echo "configure.sh : Highway et Google Benchmark n'ont pas pu être construits pour WebAssembly" \
         "(voir $root/build/wasm-work/*.log)" >&2
    libraries=
fi
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DKUBALIA_WASM_LIBRARIES="$libraries" "$@"
