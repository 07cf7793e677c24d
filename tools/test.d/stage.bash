# SPDX-License-Identifier: GPL-3.0-or-later
# What the stages of tools/test.d share. Sourced by each stage, never run by
# itself: tools/test runs the *.sh files only.

# The stage's name for its messages: its script's, less the ending.
stage=$(basename "${BASH_SOURCE[1]}" .sh)

fail() {
    echo "$stage : $*" >&2
    exit 1
}

# require LIST TOOL...: each tool is a command (or an executable path), else
# the stage fails, naming the package list under tools/packages.d that
# installs it.
require() {
    local list=$1 tool
    shift
    for tool; do
        command -v "$tool" > /dev/null || fail "$tool manque (tools/packages.d/$list)"
    done
}

# configure BUILD CMAKE-OPTION...: configures a build folder for Ninja, which
# keeps both cores busy across targets where make waits for each library
# before its users. A folder that make's generator configured before is
# emptied first: CMake cannot change a folder's generator.
configure() {
    local build=$1
    shift
    require main.txt ninja ld.lld
    if [ -f "$build/CMakeCache.txt" ] && ! configured_for_ninja "$build"; then
        rm -rf "$build"
    fi
    cmake -B "$build" -G Ninja "$@"
}

configured_for_ninja() {
    [ -f "$1/CMakeCache.txt" ] && grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$1/CMakeCache.txt"
}

# The x86-64 builds link with LLVM's linker: each test executable links in a
# fifth of GNU ld's time.
lld_link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)

# main_build ROOT BUILD [TARGET...]: the test build (RelWithDebInfo, tests
# on), configured if it is not yet and brought up to date, all of it or the
# targets named. The main stage builds it all; a stage run alone that needs
# a part of it (dieharder's stream tool, the packaged program) builds that.
# Line tables (-g1) are all a crash's backtrace reads; full debug
# information would double each window file's compilation time.
main_build() {
    local root=$1 build=$2 targets=()
    shift 2
    for target; do targets+=(--target "$target"); done
    configured_for_ninja "$build" ||
        configure "$build" -S "$root" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${lld_link[@]}" > /dev/null
    cmake --build "$build" -j "$(nproc)" "${targets[@]}"
}

# run_every_test BUILD [CTEST OPTION...]: runs the build's tests, showing
# their log as it comes (kept in BUILD/ctest.log); a test that CTest could
# not run, or that skipped itself, is a failure too, so that nothing passes
# here without having run.
run_every_test() {
    local build=$1 status
    shift
    # CTest's own status goes through a file: the pipe's is tee's.
    { ctest --test-dir "$build" -j "$(nproc)" --output-on-failure "$@" 2>&1; echo $? > "$build/ctest.status"; } |
        tee "$build/ctest.log"
    status=$(cat "$build/ctest.status")
    if grep -qE '\*\*\*Not Run|\*\*\*Skipped' "$build/ctest.log"; then
        echo "$stage : des tests n'ont pas tourné (sautés ou non lancés, ci-dessus) : un test sauté est un échec" >&2
        status=1
    fi
    return "$status"
}

# page_test_packages ROOT: tests/web's packages, puppeteer-core at the
# versions of the lock file (it downloads no browser).
page_test_packages() {
    (cd "$1/tests/web" && npm ci --no-audit --no-fund --ignore-scripts > /dev/null) ||
        fail "npm n'a pas pu installer les paquets de tests/web"
}

# serve VARIABLE COMMAND...: starts a web server on a free loopback port,
# which COMMAND takes as its last argument, stopped when the stage ends;
# returns once it answers, and puts its port into VARIABLE.
serve() {
    local -n serve_port=$1
    shift
    serve_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    "$@" "$serve_port" > /dev/null 2>&1 &
    server=$!
    trap 'kill "$server" 2> /dev/null || true' EXIT
    for _ in $(seq 100); do
        python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$serve_port/')" 2> /dev/null && return 0
        sleep 0.2
    done
    fail "le serveur ($1) ne répond pas sur le port $serve_port"
}
