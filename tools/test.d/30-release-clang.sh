#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release program as a packager builds it, with Clang: testing off and
# GoogleTest, Google Benchmark and QtTest made unfindable, so the build shows
# that it needs Qt's Core, Gui and Widgets only, and Clang shows that the
# program's code is no GCC-only code. Then testing is turned on in the same
# folder, so that only the tests are compiled on top of the release build,
# and they run there, the exerciser's long runs left to the GCC builds.
# Arguments: <root> <test build folder> (the second is not used here).
set -euo pipefail
root=$1
build="$root/build/release-clang"
jobs=$(nproc)
started=$(date +%s)
source "$root/tools/test.d/stage.bash"
require release-clang.txt clang++
export QT_QPA_PLATFORM=offscreen
export CXX=clang++

# A fresh folder: nothing found by an earlier configuration with testing on
# may help the release build. The program's files are compiled without the
# precompiled headers the other builds use (cmake/PrecompiledHeaders.cmake),
# each with its own #include lines only: a missing one fails here. The tests
# added below use them.
rm -rf "$build"
configure "$build" -S "$root" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKUBALIA_PCH=TESTS \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON > "$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; fail "the release build does not configure with Qt alone"; }
cmake --build "$build" -j "$jobs"
# The program, and no developer's tool, is built.
mapfile -t programs < <(find "$build" -type f -executable -name '*' ! -path '*/CMakeFiles/*' ! -name '*.so*' ! -name '*.sh' -printf '%f\n' | sort)
[ "${programs[*]}" = "kubalia" ] || fail "the release build made more than the program: ${programs[*]}"
# grep -q ends early: a process substitution keeps ldd's SIGPIPE out of pipefail.
if grep -qiE 'Qt6Test|gtest|benchmark' < <(ldd "$build/app/kubalia"); then
    fail "the program links a test library"
fi
released=$(date +%s)

# Testing on: the program's libraries are already compiled with these flags,
# only the tests, the benchmark and the tools are added.
cmake -S "$root" -B "$build" -DBUILD_TESTING=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=OFF \
      -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=OFF > /dev/null
cmake --build "$build" -j "$jobs"
built=$(date +%s)
status=0
run_every_test "$build" -LE exerciser || status=$?
echo "release-clang: release build $((released - started)) s, tests' build $((built - released)) s, tests $(($(date +%s) - built)) s"
exit "$status"
