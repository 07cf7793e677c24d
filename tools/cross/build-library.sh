#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one library from Debian's source, at the version Debian installs
# for Linux, as a static library for a cross toolchain, and installs it into
# PREFIX, which the cross build finds with CMAKE_PREFIX_PATH:
#   highway     Google Highway (source of libhwy-dev): the library only, no
#               tests, examples or contrib, which Kubalia does not use;
#   googletest  GoogleTest (Debian's googletest in /usr/src), without gmock;
#   benchmark   Google Benchmark (source of libbenchmark-dev).
# The toolchains:
#   windows     Debian's MinGW-w64 for 64-bit Windows;
#   wasm        Debian's emscripten, with WebAssembly's 128-bit SIMD: the
#               page's dice kernels then run Highway's WASM target, the only
#               one compiled (a browser cannot be asked for its instruction
#               sets); no threads.
# Nothing is done when PREFIX already holds this version. The build's log is
# WORK/LIBRARY.log. Prints PREFIX.
# Usage: build-library.sh TOOLCHAIN LIBRARY PREFIX WORK_FOLDER   (absolute folders)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ $# -ne 4 ]; then
    echo "Usage : build-library.sh windows|wasm highway|googletest|benchmark PRÉFIXE DOSSIER_DE_TRAVAIL" >&2
    exit 2
fi
toolchain=$1
library=$2
prefix=$3
work=$4

case $library in
highway) package=libhwy-dev ;;
googletest) package=googletest ;;
benchmark) package=libbenchmark-dev ;;
*)
    echo "build-library.sh : bibliothèque inconnue « $library » (highway, googletest ou benchmark)" >&2
    exit 2
    ;;
esac
version=$(dpkg-query -W -f='${Version}\n' "$package" 2> /dev/null | head -n 1) || true
if [ -z "$version" ]; then
    echo "build-library.sh : le paquet Debian $package n'est pas installé (tools/packages.d)" >&2
    exit 1
fi
wanted="$library $version $toolchain"
stamp=$prefix/kubalia-$library.txt
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    echo "$prefix"
    exit 0
fi

options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF)
case $toolchain in
windows)
    options+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake")
    ;;
wasm)
    source "$root/tools/wasm/environment.bash" "$work"
    options+=(-DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
              -DCMAKE_C_FLAGS=-msimd128 -DCMAKE_CXX_FLAGS=-msimd128
              # Each configure check of these projects compiles and links a
              # small program with emcc: seconds apiece, minutes on a busy
              # machine. Their answers for Debian's emscripten are given
              # instead, as the cache entries the checks look for first
              # (CMake calls them unused, as they are only tested for being
              # set).
              --no-warn-unused-cli -DCMAKE_HAVE_LIBC_PTHREAD=1
              -DCMAKE_CXX_LINK_PIE_SUPPORTED=1 -DCMAKE_CXX_LINK_NO_PIE_SUPPORTED=1)
    ;;
*)
    echo "build-library.sh : chaîne de compilation inconnue « $toolchain » (windows ou wasm)" >&2
    exit 2
    ;;
esac

mkdir -p "$work"
log=$work/$library.log
case $library in
highway)
    source=$("$here/debian-source.sh" "$package" "$work/debian-$library")
    options+=(-DHWY_FORCE_STATIC_LIBS=ON -DHWY_ENABLE_TESTS=OFF -DHWY_ENABLE_EXAMPLES=OFF -DHWY_ENABLE_CONTRIB=OFF)
    # hwy_list_targets, a program that only prints the targets, is left out.
    targets=(--target hwy hwy_test)
    [ "$toolchain" = wasm ] &&
        options+=(-DATOMICS_LOCK_FREE_INSTRUCTIONS=1 -DHWY_EMSCRIPTEN=1 -DHWY_RISCV=0 -DHAVE_SYS_AUXV_H=1)
    ;;
googletest)
    source=/usr/src/googletest
    options+=(-DBUILD_GMOCK=OFF)
    targets=()
    [ "$toolchain" = wasm ] && options+=(-Dgtest_disable_pthreads=ON)
    ;;
benchmark)
    source=$("$here/debian-source.sh" "$package" "$work/debian-$library")
    options+=(-DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF
              -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_INSTALL_DOCS=OFF)
    targets=()
    [ "$toolchain" = wasm ] &&
        options+=(-DBENCHMARK_ENABLE_LIBPFM=OFF -DHAVE_LIB_RT=1
                  -DHAVE_CXX_FLAG_WALL=1 -DHAVE_CXX_FLAG_WEXTRA=1 -DHAVE_CXX_FLAG_WSHADOW=1 -DHAVE_CXX_FLAG_WFLOAT_EQUAL=1
                  -DHAVE_CXX_FLAG_WSUGGEST_OVERRIDE=1 -DHAVE_CXX_FLAG_PEDANTIC=1 -DHAVE_CXX_FLAG_PEDANTIC_ERRORS=1
                  -DHAVE_CXX_FLAG_WSHORTEN_64_TO_32=1 -DHAVE_CXX_FLAG_FSTRICT_ALIASING=1
                  -DHAVE_CXX_FLAG_WNO_DEPRECATED_DECLARATIONS=1 -DHAVE_CXX_FLAG_WSTRICT_ALIASING=1
                  -DHAVE_CXX_FLAG_WTHREAD_SAFETY=1 -DHAVE_CXX_FLAG_WD654=0 -DHAVE_CXX_FLAG_COVERAGE=0
                  -DCOMPILE_HAVE_THREAD_SAFETY_ATTRIBUTES=1 -DRUN_HAVE_THREAD_SAFETY_ATTRIBUTES=0
                  -DCOMPILE_HAVE_STD_REGEX=1 -DRUN_HAVE_STD_REGEX=0 -DCOMPILE_HAVE_POSIX_REGEX=1 -DRUN_HAVE_POSIX_REGEX=0
                  -DCOMPILE_HAVE_STEADY_CLOCK=1 -DRUN_HAVE_STEADY_CLOCK=0
                  -DCOMPILE_HAVE_GNU_POSIX_REGEX=0 -DRUN_HAVE_GNU_POSIX_REGEX=1)
    ;;
esac

if ! { cmake -S "$source" -B "$work/$library" "${options[@]}" &&
       cmake --build "$work/$library" "${targets[@]}" &&
       cmake --install "$work/$library"; } > "$log" 2>&1; then
    echo "build-library.sh : $library n'a pas pu être construit pour $toolchain (voir $log)" >&2
    exit 1
fi
echo "$wanted" > "$stamp"
echo "$prefix"
