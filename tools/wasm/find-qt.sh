#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the prefix of the static Qt 6 for WebAssembly to build against, in
# this order: KUBALIA_QT_WASM if set; the ready build in ../shared/toolchains
# beside the repository (or beside its main checkout, for a git worktree),
# unpacked once into WORK_FOLDER; else it fails and says how to build one
# (tools/wasm/build-qt.sh, about an hour).
# Usage: find-qt.sh WORK_FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
if [ -n "${KUBALIA_QT_WASM:-}" ]; then
    [ -f "$KUBALIA_QT_WASM/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -x "$KUBALIA_QT_WASM/bin/qt-cmake" ] || {
        echo "find-qt.sh : KUBALIA_QT_WASM=$KUBALIA_QT_WASM ne contient pas de Qt 6 pour WebAssembly" \
             "(holds no Qt 6 for WebAssembly)" >&2
        exit 1
    }
    echo "$KUBALIA_QT_WASM"
    exit 0
fi
name=qt6.4.2-wasm32-emscripten3.1.6-static.tar.xz
"$root/tools/unpack-toolchain.sh" "$name" qt6-wasm "$work" && exit 0
cat >&2 <<MESSAGE
find-qt.sh : aucun Qt pour WebAssembly (no Qt for WebAssembly).
Soit mettre la version prête ici (either put the ready build at)
  $root/../shared/toolchains/$name
soit en construire une, environ une heure sur deux cœurs (or build one, about an hour), et la nommer :
  sudo tools/wasm/build-qt.sh /opt/qt6-wasm
  export KUBALIA_QT_WASM=/opt/qt6-wasm
MESSAGE
exit 1
