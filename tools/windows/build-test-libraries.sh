#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds GoogleTest (from Debian's googletest sources in /usr/src) and Google
# Benchmark (from Debian's benchmark source, the version of libbenchmark-dev)
# as static libraries for 64-bit Windows, and installs them into a prefix that
# the Windows build finds with CMAKE_PREFIX_PATH. About a minute; nothing
# is done when the prefix already holds these versions.
# Usage: build-test-libraries.sh PREFIX WORK_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
prefix=$1
work=$2
toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
wanted="googletest $(dpkg-query -W -f='${Version}\n' googletest | head -n 1), benchmark $(dpkg-query -W -f='${Version}\n' libbenchmark-dev | head -n 1)"
stamp=$prefix/kubalia-test-libraries.txt
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    exit 0
fi
mkdir -p "$work"
common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF)

# GoogleTest is mostly one source file, compiled on one core: it is built
# while Benchmark's source is fetched and configured.
(
    cmake -S /usr/src/googletest -B "$work/googletest" "${common[@]}" -DBUILD_GMOCK=OFF
    cmake --build "$work/googletest"
    cmake --install "$work/googletest"
) > "$work/googletest.log" 2>&1 &
googletest=$!

benchmark_source=$("$here/debian-source.sh" libbenchmark-dev "$work/debian")
cmake -S "$benchmark_source" -B "$work/benchmark" "${common[@]}" \
      -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
      -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_INSTALL_DOCS=OFF \
      > "$work/benchmark.log" 2>&1
cmake --build "$work/benchmark" > /dev/null
cmake --install "$work/benchmark" > /dev/null
wait "$googletest" || { echo "build-test-libraries.sh: GoogleTest did not build (see $work/googletest.log)" >&2; exit 1; }
echo "$wanted" > "$stamp"
