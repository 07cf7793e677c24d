#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X screen with a window manager (openbox),
# driven by real key presses and mouse clicks (xdotool) as a teacher's hands
# and a presenter remote drive it, so that the focus moves as on a desktop:
# each of the seven study windows gets the remote's keys, full screen and
# back, a whole game to its end, Space, Return and 300 Returns past the end,
# R.A.Z. and a throw after it; before them, in the 200-dice window, keys
# after a menu opened by a click and closed by Escape, keys right after a
# dialog closes, clicks beside an open dialog; and what a screen reader hears
# of a game (AT-SPI events); first of all, every dialog and the start window
# on a 4K screen and on full HD at scale 2, each its own X server; then the
# start window's arrows and Alt+? typed as French, US, UK, Belgian and Swiss
# keyboards type it (tests/accessibility/real_keyboards.py); then
# "Enregistrer les données…" through the real save dialog, a file written and
# a name refused in French, and the law's entries of the hundred-dice and
# sixes windows, and "Dés au choix" typed in and played
# (tests/accessibility/choice_real_x.py). The counters are read through
# AT-SPI after each step. About
# two minutes on two cores, most of it the one-die rolls.
# Arguments: <root> <test build folder>.
set -euo pipefail
root=$1
build=$2
source "$(dirname "$0")/stage.bash"
# Debian's pyatspi belongs to the system Python.
require realx.txt Xvfb openbox xdotool xprop xwininfo dbus-daemon setxkbmap xkbcomp /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || fail "pyatspi is missing (tools/packages.d/realx.txt)"
program="$build/app/kubalia"
# Built by the main stage already; run alone, this stage builds it.
main_build "$root" "$build" kubalia > /dev/null
[ -x "$program" ] || fail "$program is not built"
started=$(date +%s)
/usr/bin/python3 "$root/tests/accessibility/drive_through_atspi.py" --real-x "$program" \
    || fail "the real program failed under real X input"
echo "realx: $(($(date +%s) - started)) s"
