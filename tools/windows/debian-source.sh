#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Downloads Debian's source of the package that built an installed binary
# package, at the installed version, and prints the folder it unpacked to.
# Only a private deb-src list is used: the system's apt lists are untouched.
# Usage: debian-source.sh BINARY_PACKAGE WORK_FOLDER
set -euo pipefail
binary=$1
work=$2
version=$(dpkg-query -W -f='${Version}\n' "$binary" | head -n 1)
source=$(dpkg-query -W -f='${source:Package}\n' "$binary" | head -n 1)
mkdir -p "$work/lists/partial" "$work/src"
sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || { echo "debian-source.sh: $sources is missing (a Debian 12 system is expected)" >&2; exit 1; }
sed 's/^Types: deb$/Types: deb-src/' "$sources" > "$work/src.sources"
apt_src=(-o Dir::Etc::SourceList="$work/src.sources" -o Dir::Etc::SourceParts=/dev/null
         -o Dir::State::Lists="$work/lists")
if ! ls "$work"/src/"${source}"_*.orig.tar.* > /dev/null 2>&1; then
    apt-get "${apt_src[@]}" update -qq
    (cd "$work/src" && apt-get "${apt_src[@]}" source --download-only "$source=$version" > /dev/null 2>&1)
fi
unpacked=$work/src/unpacked-$source
rm -rf "$unpacked" && mkdir -p "$unpacked"
tar xf "$work"/src/"${source}"_*.orig.tar.* -C "$unpacked"
ls -d "$unpacked"/*/
