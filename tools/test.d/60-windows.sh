#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kubalia for Windows, built here and run under 64-bit Wine on a virtual X
# screen: cross-builds everything against the static Qt for Windows, checks
# that kubalia.exe needs no DLL but Windows' own, runs the whole test suite
# through CTest, installs and removes the program with its installer, starts
# the real kubalia.exe and looks at its start window, and runs the benchmark.
# Anything that cannot run fails the stage.
# Arguments: <root> <test build folder> (the second is not used here).
set -euo pipefail
root=$1
build=$root/build/windows
prefix=$build/wine-prefix
wine_run=$root/tools/windows/wine-run
jobs=$(nproc)
started=$(date +%s)
source "$root/tools/test.d/stage.bash"
require windows.txt x86_64-w64-mingw32-g++-posix ld.lld makensis icotool /usr/lib/wine/wine64 Xvfb xwd xwdtopnm pnmtopng \
    ppmhist pnmdepth xwininfo

# Wine makes its prefix (a Windows folder tree of some 700 MB, once) while
# the build runs.
"$wine_run" "$prefix" cmd /c exit 0 > /dev/null 2>&1 &
wine_ready=$!

# The build: GoogleTest, Google Benchmark and Highway for Windows first (side
# by side: each is built on one core most of the time; Highway in a work
# folder of its own, as apt fetches each one's source), then every target,
# the stripped kubalia.exe and the installer.
libraries=$root/build/windows-test-libraries
"$root/tools/windows/build-highway.sh" "$root/build/windows-highway" "$root/build/windows-work-highway" > /dev/null &
highway=$!
"$root/tools/windows/build-test-libraries.sh" "$libraries" "$root/build/windows-work"
# configure.sh builds Highway itself when this could not: it says why then.
wait "$highway" || true
"$root/tools/windows/configure.sh" "$build" -DCMAKE_PREFIX_PATH="$libraries" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine_run;$prefix" -DKUBALIA_EXERCISER_ACTIONS=3000 > /dev/null
cmake --build "$build" -j "$jobs"
cmake --build "$build" --target kubalia_dist installer -j "$jobs"
exe=$build/dist/kubalia.exe
installer=$(ls "$build"/dist/kubalia-*-installation.exe)
built=$(date +%s)

# One file: every DLL that kubalia.exe imports is part of Windows. Wine has
# its own copy of each in the prefix's system32; api-ms-win-* names are API
# sets, which Windows' loader maps onto its own DLLs.
wait "$wine_ready" || fail "Wine does not start"
system32=$prefix/drive_c/windows/system32
while read -r dll; do
    [[ ${dll,,} == api-ms-win-* ]] && continue
    [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
        fail "kubalia.exe needs $dll, which Windows does not have"
done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort -u)

# A virtual X screen for Wine's windows, on a free display number.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$display_file" 2> /dev/null &
xvfb=$!
cleanup() {
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -k 2> /dev/null || true
    kill "$xvfb" 2> /dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$display_file")

# Wine's services start with the first program and keep its output open
# while they live: started here, not by a test, or CTest would count them in
# that test's time (the desktop process, which the first test with a window
# starts, still does so for that test).
"$wine_run" "$prefix" cmd /c exit 0 > /dev/null 2>&1 || fail "Wine does not start"
status=0
run_every_test "$build" || status=$?
tested=$(date +%s)

# The installer, silent: the program, its Start-menu entry and its entry
# among the installed programs, all for this user only; the uninstaller
# takes all of it away again.
"$wine_run" "$prefix" "$installer" /S
WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -w
installed=$(find "$prefix/drive_c/users" -ipath '*/AppData/Local/Programs/Kubalia' -type d | head -n 1)
shortcut=$(find "$prefix/drive_c/users" -ipath '*/Start Menu/Programs/Kubalia.lnk' | head -n 1)
[ -n "$installed" ] || fail "the installer put nothing in the user's programs folder"
cmp -s "$installed/kubalia.exe" "$exe" || fail "the installed kubalia.exe is not the built one"
[ -n "$shortcut" ] || fail "the installer made no Start-menu entry"
grep -q 'CurrentVersion\\\\Uninstall\\\\Kubalia\]' "$prefix/user.reg" || fail "Kubalia is not among the user's installed programs"
if grep -q 'CurrentVersion\\\\Uninstall\\\\Kubalia\]' "$prefix/system.reg"; then
    fail "the installer wrote to the machine's registry (administrator rights)"
fi
"$wine_run" "$prefix" "$installed/desinstaller-kubalia.exe" /S
WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -w
[ ! -e "$installed" ] && [ ! -e "$shortcut" ] || fail "the uninstaller left the program or its entry behind"
! grep -q 'CurrentVersion\\\\Uninstall\\\\Kubalia\]' "$prefix/user.reg" || fail "the uninstaller left the registry entry"
echo "60-windows: installer $(basename "$installer") ($(stat -c %s "$installer") bytes) installs and uninstalls"

# The real program on Wine's own windows: its start window appears, in its
# colour (#C0FFFF over most of it). The tests' offscreen platform is not
# linked into the program, and tools/test asks for it: the program gets the
# platform a teacher's Windows gives it.
env -u QT_QPA_PLATFORM "$wine_run" "$prefix" "$exe" &
program=$!
shown=0
for _ in $(seq 120); do
    if xwininfo -root -tree | grep -q 'Bienvenue dans'; then
        shown=1
        break
    fi
    sleep 0.5
done
[ "$shown" -eq 1 ] || fail "kubalia.exe showed no start window under Wine"
sleep 3
screenshot=$build/wine-start.png
xwd -root -silent | xwdtopnm 2> /dev/null | pnmdepth 255 > "$build/wine-start.ppm"
pnmtopng < "$build/wine-start.ppm" > "$screenshot" 2> /dev/null
background=$(ppmhist -noheader < "$build/wine-start.ppm" | awk '$1 == 192 && $2 == 255 && $3 == 255 { print $5 }')
[ "${background:-0}" -gt 100000 ] ||
    fail "the start window is not drawn (${background:-0} pixels of #C0FFFF; see $screenshot)"
echo "60-windows: kubalia.exe ($(stat -c %s "$exe") bytes) shows its start window under Wine ($screenshot)"
WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -k
wait "$program" 2> /dev/null || true

# The benchmark under Wine: the million-dice and comparison throws, on every
# instruction set, against the naive way (the windows' repaint times on Wine's
# offscreen platform would say nothing of Windows).
QT_QPA_PLATFORM=offscreen "$wine_run" "$prefix" "$build/kubalia_bench.exe" \
    --benchmark_filter='^(million|compare)_' --benchmark_min_time=0.2 \
    | awk '/^throw path/ { print } /^case / { table = 1 } table { print; found = 1 } END { exit !found }' || fail "the benchmark did not run under Wine"

echo "60-windows: build $((built - started)) s, tests $((tested - built)) s, the rest $(($(date +%s) - tested)) s"
exit "$status"
