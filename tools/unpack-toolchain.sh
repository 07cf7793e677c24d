#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Finds a ready-built toolchain tarball in ../shared/toolchains beside the
# repository (or beside its main checkout, for a git worktree), unpacks it
# once into WORK_FOLDER (again only when the tarball changes) and prints the
# unpacked folder. Prints nothing and fails when no tarball is there; the
# caller says what to do then.
# Usage: unpack-toolchain.sh TARBALL_NAME UNPACKED_NAME WORK_FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
name=$1
unpacked=$3/$2
candidates=("$root/../shared/toolchains/$name")
if common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2> /dev/null); then
    candidates+=("$(dirname "$common")/../shared/toolchains/$name")
fi
for tarball in "${candidates[@]}"; do
    [ -f "$tarball" ] || continue
    stamp=$unpacked.from
    if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$(stat -c '%s %Y' "$tarball")" ]; then
        rm -rf "$unpacked" && mkdir -p "$3"
        tar -C "$3" -xJf "$tarball"
        stat -c '%s %Y' "$tarball" > "$stamp"
    fi
    echo "$unpacked"
    exit 0
done
exit 1
