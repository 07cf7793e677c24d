#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kubalia a second time with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, then runs every test and the user-action exerciser there.
# Arguments: <root> <test build folder> (the second is not used here).
set -euo pipefail
root=$1
build="$root/build/asan"
suppressions="$root/tools/sanitizers"
jobs=$(nproc)
started=$(date +%s)
source "$root/tools/test.d/stage.bash"

export QT_QPA_PLATFORM=offscreen
# Stop at the first fault; check leaks at every exit; only what Qt and the
# system libraries are known to keep is suppressed (see the files).
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$suppressions/ubsan.supp"

# The exerciser is several times slower here; fewer actions per seed keep the
# stage within minutes. -O1 is the sanitizers' own advice: fast enough to run,
# no optimisation that hides a fault; line tables (-g1) are all their reports
# read. Compiling takes a third to a half less time than -O2 -g with the
# sanitizers on, and the tests run as fast.
configure "$build" -S "$root" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUBALIA_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DKUBALIA_EXERCISER_ACTIONS=4000 "${lld_link[@]}" > /dev/null
cmake --build "$build" -j "$jobs"
built=$(date +%s)
status=0
run_every_test "$build" || status=$?
echo "sanitizers: build $((built - started)) s, tests $(($(date +%s) - built)) s"
exit "$status"
