#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test build (GCC, RelWithDebInfo): every target, then every test, the
# window tests on the offscreen platform, the exerciser's seeds and the
# AT-SPI test on its own virtual X screen included.
# Arguments: <root> <test build folder>.
set -euo pipefail
root=$1
build=$2
source "$root/tools/test.d/stage.bash"
export QT_QPA_PLATFORM=offscreen
started=$(date +%s)
main_build "$root" "$build"
built=$(date +%s)
status=0
run_every_test "$build" || status=$?
echo "main: build $((built - started)) s, tests $(($(date +%s) - built)) s"
exit "$status"
