#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt 6 for WebAssembly that the page links: qtbase only
# (Core, Gui, Widgets, Test, Xml; OpenGL ES through WebGL; no threads,
# network, SQL, print support or D-Bus), with Debian's emscripten 3.1.6, from
# Debian's own qt6-base source at the version of the Linux build (6.4.2, with
# Debian's patches). About 15 min to configure and 40-60 min to build on two
# cores; CI uses a ready build of the same (see tools/cross/find-qt.sh).
# Usage: build-qt.sh [PREFIX] [TARBALL]   (as root: it installs packages)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
prefix=${1:-/opt/qt6-wasm}
tarball=${2:-}
work=${WORK:-/tmp/qt6-wasm-work}
"$root/tools/install-dependencies"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends perl dpkg-dev xz-utils > /dev/null
source "$here/environment.bash" "$work"
src=$("$root/tools/cross/debian-source.sh" qt6-base-dev "$work")
src=${src%/}
rm -rf "$work/build" && mkdir -p "$work/build" && cd "$work/build"
"$src/configure" -platform wasm-emscripten -qt-host-path /usr -prefix "$prefix" -static -release \
    -nomake examples -nomake tests -no-feature-thread -no-feature-sql -no-feature-network \
    -no-feature-printsupport -no-feature-dbus \
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$(nproc)"
cmake --install .
if [ -n "$tarball" ]; then
    tar -C "$(dirname "$prefix")" -cJf "$tarball" "$(basename "$prefix")"
fi
echo "Qt pour WebAssembly (statique) installé dans $prefix"
