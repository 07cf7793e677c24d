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
require windows.txt x86_64-w64-mingw32-g++-posix ld.lld makensis icotool Xvfb xwd xwdtopnm pnmtopng \
    ppmhist pnmdepth xwininfo
source "$root/tools/windows/wine.bash" || fail "Wine 64 bits manque"

# Wine makes its prefix (a Windows folder tree of some 700 MB, once) while
# the build runs.
"$wine_run" "$prefix" cmd /c exit 0 > /dev/null 2>&1 &
wine_ready=$!

# The build: Highway, GoogleTest and Google Benchmark for Windows first (side
# by side: each is built on one core most of the time), then every target,
# the stripped kubalia.exe and the installer. Here each of them must build:
# the tests check every dice path.
libraries=$root/build/windows-libraries
builders=()
for library in highway googletest benchmark; do
    "$root/tools/cross/build-library.sh" windows "$library" "$libraries" "$root/build/windows-work" > /dev/null &
    builders+=($!)
done
for builder in "${builders[@]}"; do
    wait "$builder" || fail "une bibliothèque n'a pas pu être construite pour Windows (voir plus haut)"
done
"$root/tools/windows/configure.sh" "$build" -DCMAKE_CROSSCOMPILING_EMULATOR="$wine_run;$prefix" \
    -DKUBALIA_EXERCISER_ACTIONS=3000 > /dev/null
cmake --build "$build" -j "$jobs"
cmake --build "$build" --target kubalia_dist installer -j "$jobs"
exe=$build/dist/kubalia.exe
installer=$(ls "$build"/dist/kubalia-*-installation.exe)
built=$(date +%s)

# One file: every DLL that kubalia.exe imports is part of Windows. Wine has
# its own copy of each in the prefix's system32; api-ms-win-* names are API
# sets, which Windows' loader maps onto its own DLLs.
wait "$wine_ready" || fail "Wine ne démarre pas"
system32=$prefix/drive_c/windows/system32
while read -r dll; do
    [[ ${dll,,} == api-ms-win-* ]] && continue
    [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
        fail "kubalia.exe a besoin de $dll, que Windows n'a pas"
done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort -u)

# A virtual X screen for Wine's windows, on a free display number.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$display_file" 2> /dev/null &
xvfb=$!
cleanup() {
    WINEPREFIX=$prefix "$wineserver" -k 2> /dev/null || true
    kill "$xvfb" 2> /dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || fail "Xvfb n'a pas démarré"
export DISPLAY=:$(head -n 1 "$display_file")

# Wine's services start with the first program and keep its output open
# while they live: started here, not by a test, or CTest would count them in
# that test's time (the desktop process, which the first test with a window
# starts, still does so for that test).
"$wine_run" "$prefix" cmd /c exit 0 > /dev/null 2>&1 || fail "Wine ne démarre pas"
status=0
run_every_test "$build" || status=$?
tested=$(date +%s)

# The installer, silent: the program, its Start-menu entry and its entry
# among the installed programs, all for this user only; the uninstaller
# takes all of it away again.
"$wine_run" "$prefix" "$installer" /S
WINEPREFIX=$prefix "$wineserver" -w
installed=$(find "$prefix/drive_c/users" -ipath '*/AppData/Local/Programs/Kubalia' -type d | head -n 1)
shortcut=$(find "$prefix/drive_c/users" -ipath '*/Start Menu/Programs/Kubalia.lnk' | head -n 1)
[ -n "$installed" ] || fail "l'installateur n'a rien mis dans le dossier des programmes de l'utilisateur"
cmp -s "$installed/kubalia.exe" "$exe" || fail "le kubalia.exe installé n'est pas celui qui a été compilé"
[ -n "$shortcut" ] || fail "l'installateur n'a pas mis d'entrée dans le menu Démarrer"
grep -q 'CurrentVersion\\\\Uninstall\\\\Kubalia\]' "$prefix/user.reg" || fail "Kubalia n'est pas parmi les programmes installés de l'utilisateur"
if grep -q 'CurrentVersion\\\\Uninstall\\\\Kubalia\]' "$prefix/system.reg"; then
    fail "l'installateur a écrit dans le registre de la machine (droits d'administrateur)"
fi
"$wine_run" "$prefix" "$installed/desinstaller-kubalia.exe" /S
WINEPREFIX=$prefix "$wineserver" -w
[ ! -e "$installed" ] && [ ! -e "$shortcut" ] || fail "le désinstallateur a laissé le programme ou son entrée"
! grep -q 'CurrentVersion\\\\Uninstall\\\\Kubalia\]' "$prefix/user.reg" || fail "le désinstallateur a laissé l'entrée du registre"
echo "60-windows : l'installateur $(basename "$installer") ($(stat -c %s "$installer") octets) installe et désinstalle"

# The real program on Wine's own windows: its start window appears, in its
# colour (#C0FFFF over most of it). The tests' offscreen platform is not
# linked into the program, and tools/test asks for it: the program gets the
# platform a teacher's Windows gives it.
env -u QT_QPA_PLATFORM "$wine_run" "$prefix" "$exe" &
program=$!
shown=0
for _ in $(seq 120); do
    # Not a pipe into grep -q: xwininfo killed by SIGPIPE once grep has its
    # match would make pipefail read the shown window as not shown.
    if grep -q 'Bienvenue dans' < <(xwininfo -root -tree); then
        shown=1
        break
    fi
    sleep 0.5
done
[ "$shown" -eq 1 ] || fail "kubalia.exe n'a montré aucune fenêtre de départ sous Wine"
# The window is mapped before it is painted: the screen is read again until
# the start window's colour covers it, for 30 s at most.
screenshot=$build/wine-start.png
background=0
deadline=$((SECONDS + 30))
while :; do
    xwd -root -silent | xwdtopnm 2> /dev/null | pnmdepth 255 > "$build/wine-start.ppm"
    background=$(ppmhist -noheader < "$build/wine-start.ppm" | awk '$1 == 192 && $2 == 255 && $3 == 255 { print $5 }')
    [ "${background:-0}" -gt 100000 ] && break
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.5
done
pnmtopng < "$build/wine-start.ppm" > "$screenshot" 2> /dev/null
[ "${background:-0}" -gt 100000 ] ||
    fail "la fenêtre de départ n'est pas dessinée (${background:-0} pixels de #C0FFFF ; voir $screenshot)"
echo "60-windows : kubalia.exe ($(stat -c %s "$exe") octets) montre sa fenêtre de départ sous Wine ($screenshot)"
WINEPREFIX=$prefix "$wineserver" -k
# Stopped by the line above: its status says only that it was stopped.
wait "$program" 2> /dev/null || true

# The benchmark under Wine: the million-dice and comparison throws and the
# repeated games, on every instruction set, against the naive way (the
# windows' repaint times on Wine's offscreen platform would say nothing of
# Windows).
QT_QPA_PLATFORM=offscreen "$wine_run" "$prefix" "$build/kubalia_bench.exe" \
    --benchmark_filter='^(million|compare|repeat)_' --benchmark_min_time=0.2 \
    | awk '/^throw path/ { print } /^case / { table = 1 } table { print; found = 1 } END { exit !found }' || fail "le benchmark n'a pas tourné sous Wine"

echo "60-windows : compilation $((built - started)) s, tests $((tested - built)) s, le reste $(($(date +%s) - tested)) s"
exit "$status"
