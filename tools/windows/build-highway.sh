#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Google Highway (Debian's highway source, the version of libhwy-dev)
# as a static library for 64-bit Windows and installs it into PREFIX, which
# the Windows build finds with CMAKE_PREFIX_PATH; the dice kernels then pick
# SSE4, AVX2 or AVX-512 at run time as on Linux. Under a minute; nothing is
# done when the prefix already holds this version. Prints the prefix.
# Usage: build-highway.sh PREFIX WORK_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
prefix=$1
work=$2
wanted="highway $(dpkg-query -W -f='${Version}\n' libhwy-dev | head -n 1)"
stamp=$prefix/kubalia-highway.txt
if ! [ -f "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ]; then
    mkdir -p "$work"
    source=$("$here/debian-source.sh" libhwy-dev "$work/debian")
    # The library only: no tests, examples or contrib (sorting, image
    # helpers), which would triple the build for nothing Kubalia uses.
    cmake -S "$source" -B "$work/highway" -G Ninja \
          -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DHWY_FORCE_STATIC_LIBS=ON \
          -DHWY_ENABLE_TESTS=OFF -DHWY_ENABLE_EXAMPLES=OFF -DHWY_ENABLE_CONTRIB=OFF \
          > "$work/highway.log" 2>&1
    cmake --build "$work/highway" >> "$work/highway.log" 2>&1
    cmake --install "$work/highway" >> "$work/highway.log" 2>&1
    echo "$wanted" > "$stamp"
fi
echo "$prefix"
