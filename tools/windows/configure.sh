#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder for 64-bit Windows: Debian's MinGW-w64, the static
# Qt for Windows (tools/cross/find-qt.sh), Google Highway built from Debian's
# source (tools/cross/build-library.sh, in build/windows-libraries), the
# host's Qt tools (moc, rcc) from qt6-base-dev. Further arguments go to cmake.
# Usage: configure.sh BUILD_FOLDER [CMAKE_ARGUMENTS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
shift
qt=$("$root/tools/cross/find-qt.sh" windows "$root/build/windows-qt")
libraries=$root/build/windows-libraries
prefixes="$qt;$libraries"
# Without Highway (no access to Debian's sources) the program still builds,
# with the plain dice loops, and CMake says so.
"$root/tools/cross/build-library.sh" windows highway "$libraries" "$root/build/windows-work" > /dev/null ||
    echo "configure.sh : le programme est configuré sans Google Highway, avec les boucles simples" >&2
# -DCMAKE_PREFIX_PATH among the arguments adds to the Qt's prefix.
arguments=()
for argument in "$@"; do
    if [[ $argument == -DCMAKE_PREFIX_PATH=* ]]; then
        prefixes="$prefixes;${argument#-DCMAKE_PREFIX_PATH=}"
    else
        arguments+=("$argument")
    fi
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
      -DCMAKE_PREFIX_PATH="$prefixes" -DQT_HOST_PATH=/usr \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${arguments[@]}"
