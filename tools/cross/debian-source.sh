#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Downloads Debian's source of the package that built an installed binary
# package, at the installed version, and prints the folder it unpacked to.
# The system's apt sources are read, never written: a private deb-src list
# is made beside the download, one deb-src entry for each deb entry of the
# system, from a classic sources.list (one line an entry, as the Debian
# installer leaves it) as well as from deb822 .sources files (as Debian's
# container images have them).
# Usage: debian-source.sh BINARY_PACKAGE WORK_FOLDER
#        debian-source.sh --print-sources WORK_FOLDER   (the private lists only)
# KUBALIA_APT_ETC names another folder than /etc/apt to read the sources from.
set -euo pipefail
apt_etc=${KUBALIA_APT_ETC:-/etc/apt}

# write_private_sources FOLDER: FOLDER/sources.list (one-line entries) and
# FOLDER/sources.d/system.sources (deb822 stanzas), deb-src only. A CD-ROM
# entry is left out: it has no sources, and apt would ask for the disc.
write_private_sources() {
    local folder=$1 file
    mkdir -p "$folder/sources.d"
    : > "$folder/sources.list"
    : > "$folder/sources.d/system.sources"
    for file in "$apt_etc/sources.list" "$apt_etc"/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk '$1 == "deb" && $0 !~ /cdrom:/ { sub(/deb/, "deb-src"); print }' "$file" >> "$folder/sources.list"
    done
    for file in "$apt_etc"/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # One stanza at a time: kept, with its Types made deb-src, when it
        # is enabled and its types include deb; every other field, continued
        # lines (an inline key) included, as it is.
        awk '
            function flush() {
                if (n > 0 && has_deb && enabled && !cdrom) {
                    if (printed++) print ""
                    for (i = 1; i <= n; i++) print lines[i]
                }
                n = 0; has_deb = 0; enabled = 1; cdrom = 0
            }
            BEGIN { enabled = 1 }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            {
                line = $0
                if (tolower($1) == "types:") {
                    for (i = 2; i <= NF; i++) if ($i == "deb") has_deb = 1
                    line = "Types: deb-src"
                } else if (tolower($1) == "enabled:" && tolower($2) == "no") {
                    enabled = 0
                } else if (tolower($1) == "uris:" && $0 ~ /cdrom:/) {
                    cdrom = 1
                }
                lines[++n] = line
            }
            END { flush() }
        ' "$file" | {
            # Stanzas of two files are kept apart by a blank line.
            if [ -s "$folder/sources.d/system.sources" ]; then echo; fi
            cat
        } >> "$folder/sources.d/system.sources"
    done
    if [ ! -s "$folder/sources.list" ] && [ ! -s "$folder/sources.d/system.sources" ]; then
        echo "debian-source.sh : aucune source de paquets Debian (deb) dans $apt_etc/sources.list ni dans $apt_etc/sources.list.d : impossible d'en déduire les sources (deb-src)." >&2
        exit 1
    fi
}

if [ "${1:-}" = --print-sources ]; then
    write_private_sources "$2/apt"
    cat "$2/apt/sources.list"
    echo "--"
    cat "$2/apt/sources.d/system.sources"
    exit 0
fi

binary=$1
work=$2
version=$(dpkg-query -W -f='${Version}\n' "$binary" | head -n 1)
source=$(dpkg-query -W -f='${source:Package}\n' "$binary" | head -n 1)
mkdir -p "$work/lists/partial" "$work/src"
write_private_sources "$work/apt"
apt_src=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/sources.d"
         -o Dir::State::Lists="$work/lists")
if ! ls "$work"/src/"${source}"_*.orig.tar.* > /dev/null 2>&1; then
    apt-get "${apt_src[@]}" update -qq
    (cd "$work/src" && apt-get "${apt_src[@]}" source --download-only "$source=$version" > /dev/null 2>&1)
fi
unpacked=$work/src/unpacked-$source
rm -rf "$unpacked" && mkdir -p "$unpacked"
tar xf "$work"/src/"${source}"_*.orig.tar.* -C "$unpacked"
ls -d "$unpacked"/*/
