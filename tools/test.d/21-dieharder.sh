#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short selection of dieharder's tests on the generator's raw output, taken
# through the program's own path with its re-seeds. The clock never moves and
# the seed is fixed, so the stream, and every verdict, is the same on each run:
# a test fails only below p = 10^-6 (dieharder's FAILED), WEAK is reported.
# Arguments: <root> <test build folder>.
set -euo pipefail
root=$1
build=$2
stream="$build/tools/rng-stream/kubalia-rng-stream"
source "$root/tools/test.d/stage.bash"
require dieharder.txt dieharder
started=$(date +%s)
# Built by the main stage already; run alone, this stage builds it.
main_build "$root" "$build" kubalia-rng-stream > /dev/null
failed=0

# run <label> <stream options> -- <dieharder test numbers>
run() {
    local label=$1
    shift
    local options=()
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    for test in "$@"; do
        local report
        report=$("$stream" --fixed-clock --seed 2026 "${options[@]}" | dieharder -g 200 -d "$test")
        # Keep the result lines (name|ntup|tsamples|psamples|p-value|assessment).
        echo "$report" | grep -E '\|[^|]*\|[^|]*\|[^|]*\|[^|]*\|' | grep -v 'test_name' \
            | sed "s/^/$label: /"
        if [[ $report == *FAILED* ]]; then
            failed=1
        fi
    done
}

# A re-seed before each throw of 100 dice, all at one clock reading: the
# series of the sixes bar chart, at its worst.
run "re-seed every 100" -- 0 1 3 8 9 15 16 100 205 206 209
# A re-seed before every single draw.
run "re-seed every draw" --reseed-every 1 -- 0 100 205

echo "dieharder: $(($(date +%s) - started)) s"
if [ "$failed" -ne 0 ]; then
    echo "dieharder: a test FAILED on the generator's output" >&2
    exit 1
fi
