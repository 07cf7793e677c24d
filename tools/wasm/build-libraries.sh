#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Google Highway (Debian's highway source, the version of libhwy-dev)
# and, for the benchmark, Google Benchmark (Debian's benchmark source, the
# version of libbenchmark-dev) as static libraries for WebAssembly with
# Debian's emscripten and 128-bit SIMD, and installs them into PREFIX. The
# page's dice kernels then run Highway's WASM target, the only one compiled
# (a browser cannot be asked for its instruction sets). A minute or two;
# nothing is done when the prefix already holds these versions. Prints the
# prefix.
# Usage: build-libraries.sh PREFIX WORK_FOLDER   (absolute folders)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
prefix=$1
work=$2
wanted="highway $(dpkg-query -W -f='${Version}\n' libhwy-dev | head -n 1), benchmark $(dpkg-query -W -f='${Version}\n' libbenchmark-dev | head -n 1)"
stamp=$prefix/kubalia-wasm-libraries.txt
if ! [ -f "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ]; then
    source "$here/environment.bash" "$work"
    mkdir -p "$work"
    common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
            -DCMAKE_C_FLAGS=-msimd128 -DCMAKE_CXX_FLAGS=-msimd128)

    # Each configure check of these projects compiles and links a small
    # program with emcc: seconds apiece, minutes on a busy machine. Their
    # answers for Debian's emscripten are given instead, as the cache entries
    # the checks look for first (CMake calls them unused, as they are only
    # tested for being set: --no-warn-unused-cli).
    common+=(--no-warn-unused-cli)

    # The library only: no tests, examples or contrib, which Kubalia does not
    # use; nor hwy_list_targets, a program that only prints the targets.
    highway=$("$root/tools/windows/debian-source.sh" libhwy-dev "$work/debian")
    cmake -S "$highway" -B "$work/highway" "${common[@]}" -DHWY_FORCE_STATIC_LIBS=ON \
          -DHWY_ENABLE_TESTS=OFF -DHWY_ENABLE_EXAMPLES=OFF -DHWY_ENABLE_CONTRIB=OFF \
          -DATOMICS_LOCK_FREE_INSTRUCTIONS=1 -DHWY_EMSCRIPTEN=1 -DHWY_RISCV=0 -DHAVE_SYS_AUXV_H=1 \
          -DCMAKE_CXX_LINK_PIE_SUPPORTED=1 -DCMAKE_CXX_LINK_NO_PIE_SUPPORTED=1 \
          > "$work/highway.log" 2>&1
    cmake --build "$work/highway" --target hwy hwy_test >> "$work/highway.log" 2>&1
    cmake --install "$work/highway" >> "$work/highway.log" 2>&1

    # No threads in the page's build: the benchmark runs its cases one at a time anyway.
    benchmark=$("$root/tools/windows/debian-source.sh" libbenchmark-dev "$work/debian")
    cmake -S "$benchmark" -B "$work/benchmark" "${common[@]}" \
          -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
          -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_INSTALL_DOCS=OFF -DBENCHMARK_ENABLE_LIBPFM=OFF \
          -DHAVE_LIB_RT=1 -DCMAKE_HAVE_LIBC_PTHREAD=1 \
          -DHAVE_CXX_FLAG_WALL=1 -DHAVE_CXX_FLAG_WEXTRA=1 -DHAVE_CXX_FLAG_WSHADOW=1 -DHAVE_CXX_FLAG_WFLOAT_EQUAL=1 \
          -DHAVE_CXX_FLAG_WSUGGEST_OVERRIDE=1 -DHAVE_CXX_FLAG_PEDANTIC=1 -DHAVE_CXX_FLAG_PEDANTIC_ERRORS=1 \
          -DHAVE_CXX_FLAG_WSHORTEN_64_TO_32=1 -DHAVE_CXX_FLAG_FSTRICT_ALIASING=1 \
          -DHAVE_CXX_FLAG_WNO_DEPRECATED_DECLARATIONS=1 -DHAVE_CXX_FLAG_WSTRICT_ALIASING=1 \
          -DHAVE_CXX_FLAG_WTHREAD_SAFETY=1 -DHAVE_CXX_FLAG_WD654=0 -DHAVE_CXX_FLAG_COVERAGE=0 \
          -DCOMPILE_HAVE_THREAD_SAFETY_ATTRIBUTES=1 -DRUN_HAVE_THREAD_SAFETY_ATTRIBUTES=0 \
          -DCOMPILE_HAVE_STD_REGEX=1 -DRUN_HAVE_STD_REGEX=0 -DCOMPILE_HAVE_POSIX_REGEX=1 -DRUN_HAVE_POSIX_REGEX=0 \
          -DCOMPILE_HAVE_STEADY_CLOCK=1 -DRUN_HAVE_STEADY_CLOCK=0 \
          -DCOMPILE_HAVE_GNU_POSIX_REGEX=0 -DRUN_HAVE_GNU_POSIX_REGEX=1 \
          > "$work/benchmark.log" 2>&1
    cmake --build "$work/benchmark" >> "$work/benchmark.log" 2>&1
    cmake --install "$work/benchmark" >> "$work/benchmark.log" 2>&1
    echo "$wanted" > "$stamp"
fi
echo "$prefix"
