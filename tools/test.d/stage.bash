# SPDX-License-Identifier: GPL-3.0-or-later
# What the stages of tools/test.d share. Sourced by each stage, never run by
# itself: tools/test runs the *.sh files only.

# The stage's name for its messages: its script's, less the ending.
stage=$(basename "${BASH_SOURCE[1]}" .sh)

fail() {
    echo "$stage: $*" >&2
    exit 1
}

# require LIST TOOL...: each tool is a command (or an executable path), else
# the stage fails, naming the package list under tools/packages.d that
# installs it.
require() {
    local list=$1 tool
    shift
    for tool; do
        command -v "$tool" > /dev/null || fail "$tool is missing (tools/packages.d/$list)"
    done
}

# run_every_test BUILD [CTEST OPTION...]: runs the build's tests and shows
# their log; a test that CTest could not run, or that skipped itself, is a
# failure too, so that nothing passes here without having run.
run_every_test() {
    local build=$1 status=0
    shift
    ctest --test-dir "$build" -j "$(nproc)" --output-on-failure "$@" > "$build/ctest.log" 2>&1 || status=$?
    cat "$build/ctest.log"
    if grep -qE '\*\*\*Not Run|\*\*\*Skipped' "$build/ctest.log"; then
        echo "$stage: some tests did not run" >&2
        status=1
    fi
    return "$status"
}
