#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kubalia in the browser: builds everything for WebAssembly against the
# static Qt for WebAssembly (tools/wasm/), runs the logic tests under Node
# through CTest's emulator, builds the page (tools/web), serves it on
# loopback and drives it in Debian's headless Chromium with real clicks and
# keys (tests/web/drive.mjs): start window, 200-dice window thrown by mouse,
# keyboard and a presenter remote's keys, its right-click menu copying to the
# browser's clipboard, full screen, what the page says where the browser
# refuses, million-dice window thrown and reset through its dialog, "FIN" and
# the closing page (in the test page, which alone carries what the tests
# read of the screen; the page a teacher opens is checked to carry none of
# it); then the keyboards and the screen reader
# (tests/web/keyboards_readers_screens.mjs: Alt+"?" as French, Belgian, US, UK and
# Swiss keyboards send it, and the dialogs and menus in Chromium's
# accessibility tree); then a careless hand (tests/web/careless.mjs): clicks
# beside dialogs, keys right after dialogs and menus close, every page size
# with and without touch, long presses, and a seeded random run of a
# thousand real input events; "Enregistrer les données…" downloading its
# .csv file (tests/web/save.mjs); every dialog at every page size, by mouse and
# by finger (tests/web/dialogs.mjs); a link opening each study, refused
# addresses, "Copier le lien" and the page in another site's <iframe>
# (tests/web/links.mjs); "Dés au choix" typed in and played
# (tests/web/choice.mjs); then the page benchmark (tests/web/bench.mjs).
# Anything that cannot run fails the stage.
# Arguments: <root> <test build folder> (the second is not used here).
set -euo pipefail
root=$1
build=$root/build/wasm
started=$(date +%s)
source "$root/tools/test.d/stage.bash"
# Debian's nodejs comes without npm, which is its own package there; a
# NodeSource nodejs carries npm and refuses Debian's, so it cannot be listed.
if ! command -v npm > /dev/null; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends npm > /dev/null ||
        fail "npm is missing and could not be installed (apt-get install npm)"
fi
require web.txt emcc em++ wasm-opt node npm chromium cmake ninja gzip sha256sum python3
/usr/bin/python3 -c "import fontTools.subset" 2> /dev/null || fail "fontTools is missing (tools/packages.d/web.txt)"

"$root/tools/wasm/configure.sh" "$build" -DBUILD_TESTING=ON > /dev/null
configured=$(date +%s)
source "$root/tools/wasm/environment.bash" "$root/build/toolchains"
cmake --build "$build" -j "$(nproc)"
built=$(date +%s)

status=0
run_every_test "$build" || status=$?
grep -q "tests passed" "$build/ctest.log" || fail "no logic test ran under Node"
tested=$(date +%s)

# The page a teacher opens (build/web, what tools/release puts in its web
# zip) and the page the tests drive (build/web-test), which alone carries
# what the tests read of the screen; the first must hold none of it.
"$root/tools/web" --no-serve
"$root/tools/web" --test-page --no-serve
node "$root/tests/web/test_hooks.mjs" "$root/build/web" "$root/build/web-test" ||
    fail "the page a teacher opens carries the tests' hooks"

page_test_packages "$root"
serve port "$root/tools/web" --test-page --serve-only --port
shots=$build/screenshots
rm -rf "$shots" && mkdir -p "$shots"
node "$root/tests/web/drive.mjs" "http://127.0.0.1:$port/" "$shots" || fail "the page failed in Chromium (see $shots)"
node "$root/tests/web/keyboards_readers_screens.mjs" "http://127.0.0.1:$port/" || fail "the page failed for a keyboard or a screen reader"
node "$root/tests/web/single_file.mjs" "$root/build/web-single/kubalia.html" "$root/build/web/index.html" "$shots" "$build/CMakeCache.txt" || fail "the page in one file failed from file: (see $shots)"
node "$root/tests/web/kept_games.mjs" "http://127.0.0.1:$port/" "$shots" || fail "« Garder les parties » a échoué dans la page (voir $shots)"
# The careless hand: the faults once met, every page size, and a seeded
# random run of real input. CI replays one seed, so that a red stage is a
# fault that can be replayed; KUBALIA_CARELESS_SEED tries another.
node "$root/tests/web/careless.mjs" "http://127.0.0.1:$port/" "$shots" 1000 "${KUBALIA_CARELESS_SEED:-7}" ||
    fail "the page failed under a careless hand (see $shots)"
node "$root/tests/web/save.mjs" "http://127.0.0.1:$port/" "$shots" || fail "the page's download of the data failed (see $shots)"
node "$root/tests/web/law.mjs" "http://127.0.0.1:$port/" "$shots" || fail "the law's entries failed in the page (see $shots)"
node "$root/tests/web/choice.mjs" "http://127.0.0.1:$port/" "$shots" || fail "\"Dés au choix\" failed in the page (see $shots)"
node "$root/tests/web/links.mjs" "http://127.0.0.1:$port/" "$shots" || fail "a link to a study failed in the page (see $shots)"

node "$root/tests/web/dialogs.mjs" "http://127.0.0.1:$port/" "$shots" || fail "a dialog does not fit the page (see $shots)"
node "$root/tests/web/ln_view.mjs" "http://127.0.0.1:$port/" || fail "the ln N view failed in the page"
node "$root/tests/web/repeat.mjs" "http://127.0.0.1:$port/" "$shots" || fail "the page's repeated games failed (see $shots)"

# The page benchmark: a throw's time to the screen in each study window
# against a bare repaint of the window, the start, the page's weight.
node "$root/tests/web/bench.mjs" "http://127.0.0.1:$port/" "$root/build/web" 20 ||
    fail "the page benchmark failed in Chromium"

browsed=$(date +%s)

# The million-dice cases and the repeated games under Node, short (three
# repetitions of a tenth of a second, one run of each repeated-games case):
# the table shows the page's dice path against the naive loop.
node --no-experimental-fetch "$build/bench/kubalia_bench.js" --benchmark_filter='^(million_|repeat_)' \
     --benchmark_repetitions=3 --benchmark_min_time=0.1 > "$build/bench.log" ||
    fail "the benchmark failed under Node (see $build/bench.log)"
sed -n '/best of the repetitions/,$p' "$build/bench.log"

echo "70-web: libraries and configure $((configured - started)) s, build $((built - configured)) s," \
     "tests under Node $((tested - built)) s," \
     "page and Chromium $((browsed - tested)) s, benchmark $(($(date +%s) - browsed)) s"
exit "$status"
