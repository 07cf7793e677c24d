#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the prefix of the static Qt 6 for Windows to build against, in this
# order: KUBALIA_QT_WINDOWS if set; the ready build in ../shared/toolchains
# beside the repository (or beside its main checkout, for a git worktree),
# unpacked once into WORK_FOLDER; else it fails and
# says how to build one (tools/windows/build-qt.sh, about an hour).
# Usage: find-qt.sh WORK_FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
if [ -n "${KUBALIA_QT_WINDOWS:-}" ]; then
    [ -f "$KUBALIA_QT_WINDOWS/lib/cmake/Qt6/Qt6Config.cmake" ] ||
        { echo "find-qt.sh: KUBALIA_QT_WINDOWS=$KUBALIA_QT_WINDOWS holds no Qt 6" >&2; exit 1; }
    echo "$KUBALIA_QT_WINDOWS"
    exit 0
fi
tarball=$root/../shared/toolchains/qt6.4.2-mingw-w64-x86_64-static.tar.xz
"$root/tools/unpack-toolchain.sh" "$(basename "$tarball")" qt6-mingw-static "$work" && exit 0
cat >&2 <<MESSAGE
find-qt.sh: no Qt for Windows. Either put the ready build at
  $tarball
or build one (about an hour on two cores) and name it:
  sudo tools/windows/build-qt.sh /opt/qt6-mingw-static
  export KUBALIA_QT_WINDOWS=/opt/qt6-mingw-static
MESSAGE
exit 1
