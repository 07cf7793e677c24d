#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt 6 for WebAssembly that the page links: qtbase only
# (Core, Gui, Widgets, Test, Xml; OpenGL ES through WebGL; no threads,
# network, SQL, print support or D-Bus), with Debian's emscripten 3.1.6, from
# Debian's own qt6-base source at the version of the Linux build (6.4.2, with
# Debian's patches) and ours (qt-patches/: the page's compositor draws less
# per frame; includes that Qt 6.4 misses once features are left out), without
# the widgets, formats and shaping the page never uses. About ten minutes on
# two cores, configure included; CI uses a ready build (see
# tools/cross/find-qt.sh), and the page builds against either.
# Usage: build-qt.sh [PREFIX] [TARBALL]   (as root: it installs packages)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
prefix=${1:-/opt/qt6-wasm}
tarball=${2:-}
work=${WORK:-/tmp/qt6-wasm-work}
"$root/tools/install-dependencies" base web
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends perl dpkg-dev xz-utils patch > /dev/null
source "$here/environment.bash" "$work"
src=$("$root/tools/cross/debian-source.sh" qt6-base-dev "$work")
src=${src%/}
# Our changes to Qt, each patch applied once (a patch that applies in reverse
# is in already).
for patch in "$here"/qt-patches/*.patch; do
    if ! patch -d "$src" -p1 -R -s -f --dry-run < "$patch" > /dev/null 2>&1; then
        patch -d "$src" -p1 -s -N < "$patch"
    fi
done
# What the page never uses is left out: a static link keeps whatever a kept
# class can reach (the style sheet style names most widgets, QLineEdit reaches
# a completer and its list view), and the page's weight is a download.
# HarfBuzz goes too (half a megabyte): French needs no shaping; without it
# Qt sets each letter at its own advance, without kerning. The toolbar stays:
# Qt 6.4's compatibility file for removed functions includes its header
# whatever the features say.
unused_widgets="itemviews graphicsview graphicseffect calendarwidget datetimeedit spinbox dial lcdnumber
    slider tabbar tabwidget toolbox dockwidget mdiarea splitter splashscreen wizard filedialog
    colordialog fontdialog inputdialog progressdialog errormessage syntaxhighlighter textbrowser
    keysequenceedit undoview commandlinkbutton groupbox progressbar scroller stackedwidget formlayout"
unused_gui="harfbuzz textmarkdownreader textmarkdownwriter textodfwriter gif ico jpeg movie pdf picture
    imageformat_ppm imageformat_xbm sessionmanager whatsthis filesystemmodel standarditemmodel"
unused_core="jalalicalendar islamiccivilcalendar mimetype-database"
left_out=()
for feature in $unused_widgets $unused_gui $unused_core; do left_out+=("-no-feature-$feature"); done
rm -rf "$work/build" && mkdir -p "$work/build" && cd "$work/build"
"$src/configure" -platform wasm-emscripten -qt-host-path /usr -prefix "$prefix" -static -release \
    -nomake examples -nomake tests -no-feature-thread -no-feature-sql -no-feature-network \
    -no-feature-printsupport -no-feature-dbus "${left_out[@]}" \
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$(nproc)"
cmake --install .
if [ -n "$tarball" ]; then
    tar -C "$(dirname "$prefix")" -cJf "$tarball" "$(basename "$prefix")"
fi
echo "Qt pour WebAssembly (statique) installé dans $prefix"
