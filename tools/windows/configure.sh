#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder for 64-bit Windows: Debian's MinGW-w64, the static
# Qt for Windows (tools/windows/find-qt.sh), Google Highway
# (tools/windows/build-highway.sh), the host's Qt tools (moc, rcc)
# from qt6-base-dev. Further arguments go to cmake.
# Usage: configure.sh BUILD_FOLDER [CMAKE_ARGUMENTS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
shift
qt=$("$root/tools/windows/find-qt.sh" "$root/build/windows-qt")
prefixes=$qt
# Google Highway for Windows, built once from Debian's source. Without it (no
# access to Debian's sources) the program still builds, with scalar dice
# kernels, and CMake says so.
if highway=$("$root/tools/windows/build-highway.sh" "$root/build/windows-highway" "$root/build/windows-work"); then
    prefixes="$prefixes;$highway"
else
    echo "configure.sh: Google Highway could not be built for Windows (see $root/build/windows-work/highway.log)" >&2
fi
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
