#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release program as a packager builds it, with Clang: testing off and
# GoogleTest, Google Benchmark and QtTest made unfindable, so the build shows
# that it needs Qt's Core, Gui and Widgets only, and Clang shows that the
# program's code is no GCC-only code. Then the same compiler builds the tests
# and runs them, the exerciser's long runs left to the GCC builds.
# Arguments: <root> <test build folder> (the second is not used here).
set -euo pipefail
root=$1
release="$root/build/release-clang"
tests="$root/build/clang"
jobs=$(nproc)
started=$(date +%s)
source "$root/tools/test.d/stage.bash"
require release-clang.txt clang++
export QT_QPA_PLATFORM=offscreen
export CXX=clang++

rm -rf "$release"
cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON > "$release.configure.log" 2>&1 ||
    { cat "$release.configure.log" >&2; fail "the release build does not configure with Qt alone"; }
cmake --build "$release" -j "$jobs"
# The program, and no developer's tool, is built.
mapfile -t programs < <(find "$release" -type f -executable -name '*' ! -path '*/CMakeFiles/*' ! -name '*.so*' ! -name '*.sh' -printf '%f\n' | sort)
[ "${programs[*]}" = "kubalia" ] || fail "the release build made more than the program: ${programs[*]}"
if ldd "$release/app/kubalia" | grep -qiE 'Qt6Test|gtest|benchmark'; then
    fail "the program links a test library"
fi
released=$(date +%s)

cmake -S "$root" -B "$tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$tests" -j "$jobs"
built=$(date +%s)
status=0
run_every_test "$tests" -LE exerciser || status=$?
echo "30-release-clang: release build $((released - started)) s, test build $((built - released)) s, tests $(($(date +%s) - built)) s"
exit "$status"
