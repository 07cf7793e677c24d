#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt 6 for 64-bit Windows that kubalia.exe links: qtbase
# only (Core, Gui, Widgets, Test; the Windows and offscreen platforms; no
# OpenGL, network, SQL, D-Bus), static libraries and a static C++ runtime,
# with Debian's MinGW-w64, from Debian's own qt6-base source at the version of
# the Linux build (6.4.2). About an hour on two cores; CI uses a ready build
# of the same (see tools/cross/find-qt.sh).
# Usage: build-qt.sh [PREFIX] [TARBALL]   (as root: it installs packages)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
prefix=${1:-/opt/qt6-mingw-static}
tarball=${2:-}
work=${WORK:-/tmp/qt6-mingw-work}
"$root/tools/install-dependencies" base windows
# Only for building Qt: Wine's Wintab header (below) and the source tools.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    libwine-dev qt6-base-dev-tools mingw-w64-tools dpkg-dev > /dev/null
src=$("$root/tools/cross/debian-source.sh" qt6-base-dev "$work")
src=${src%/}
# Debian's source leaves out the Wintab headers that the Windows platform
# plugin includes for tablets: Wine's LGPL wintab.h, behind a small wrapper
# for MinGW, and the PACKET record.
mkdir -p "$src/src/3rdparty/wintab"
cp /usr/include/wine/wine/windows/wintab.h "$src/src/3rdparty/wintab/wine_wintab.h"
cp "$here/wintab/wintab.h" "$here/wintab/pktdef.h" "$src/src/3rdparty/wintab/"
rm -rf "$work/build" && mkdir -p "$work/build" && cd "$work/build"
"$src/configure" -prefix "$prefix" -release -static -static-runtime \
    -nomake examples -nomake tests -no-opengl -no-dbus -no-feature-vulkan \
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -qt-host-path /usr -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -G Ninja
cmake --build . --parallel "$(nproc)"
cmake --install .
if [ -n "$tarball" ]; then
    tar -C "$(dirname "$prefix")" -cJf "$tarball" "$(basename "$prefix")"
fi
echo "Qt pour Windows (MinGW-w64, statique) installé dans $prefix ; compiler avec KUBALIA_QT_WINDOWS=$prefix"
