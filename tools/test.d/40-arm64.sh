#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ARM64 Linux: cross-builds Kubalia through Debian multiarch
# (cmake/toolchains/aarch64-linux-gnu.cmake), runs every test under
# qemu-aarch64 through CTest's emulator (window tests, statistical tests and
# the exerciser included; the generator's fingerprint test checks that the
# faces are those of x86-64, on every instruction set), prints the million-dice benchmark's table
# (under an emulator, an indication only) and builds the arm64 Debian package.
# Arguments: <root> <test build folder> (the second is not used here).
set -euo pipefail
root=$1
build="$root/build/arm64"
jobs=$(nproc)
started=$(date +%s)
source "$root/tools/test.d/stage.bash"
require arm64.txt aarch64-linux-gnu-g++ qemu-aarch64 file
[ -d /usr/lib/aarch64-linux-gnu/cmake/Qt6Widgets ] || fail "the arm64 Qt is missing (tools/packages.d/arm64.txt)"
export QT_QPA_PLATFORM=offscreen
# On a crash QtTest forks and attaches gdb to the crashed process: under qemu
# that is the emulator, whose stack says nothing of ours. The test fails at
# once instead, with the signal and the test function named.
export QTEST_DISABLE_STACK_DUMP=1

# Under the emulator the exerciser is some ten times slower: fewer actions
# per seed keep the stage within minutes. Line tables (-g1), as in the main
# stage's build: all a backtrace reads.
configure "$build" -S "$root" --toolchain "$root/cmake/toolchains/aarch64-linux-gnu.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      -DKUBALIA_EXERCISER_ACTIONS=1000 > /dev/null
cmake --build "$build" -j "$jobs"
file -L "$build/app/kubalia" | grep -q "ARM aarch64" || fail "the program is not an ARM64 program"
built=$(date +%s)

status=0
run_every_test "$build" || status=$?
tested=$(date +%s)

# The benchmark's million-dice throws only, on every instruction set qemu
# offers (scalar, NEON, SVE, SVE2), once each: the windows' repaint times
# under an emulator say nothing. About a minute.
qemu-aarch64 "$build/bench/kubalia_bench" --benchmark_filter='^million_' --benchmark_min_time=0.05 \
    --benchmark_repetitions=1 | awk '/^throw path/ { print } /^case / { table = 1 } table { print; found = 1 } END { exit !found }' || fail "the benchmark did not run"
benched=$(date +%s)

# The Debian package for arm64, from the cross-build.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kubalia-arm64.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" > "$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/kubalia_*_arm64.deb 2> /dev/null) || fail "no kubalia_*_arm64.deb was made"
[ "$(dpkg-deb --field "$deb" Architecture)" = arm64 ] || fail "the package is not for arm64"
dpkg-deb --extract "$deb" "$scratch/unpacked"
file "$scratch/unpacked/usr/bin/kubalia" | grep -q "ARM aarch64" || fail "the packaged program is not an ARM64 program"
echo "40-arm64: $(basename "$deb") ($(stat -c %s "$deb") bytes), Depends: $(dpkg-deb --field "$deb" Depends)"
echo "40-arm64: build $((built - started)) s, tests $((tested - built)) s, benchmark $((benched - tested)) s, package $(($(date +%s) - benched)) s"
exit "$status"
