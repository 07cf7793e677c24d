#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# debian-source.sh's private deb-src lists, made from a system's apt sources
# in each form Debian 12 leaves them: a classic sources.list (the installer),
# deb822 .sources files (container images), both at once, and none. The
# system's files must come out byte for byte as they went in.
set -euo pipefail
script=$(cd "$(dirname "$0")/.." && pwd)/debian-source.sh
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kubalia-debian-source.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

# check CASE: lays out $scratch/CASE/etc from the here-documents already
# written, runs the script on it and compares both private lists.
check() {
    local case=$1 etc=$scratch/$1/etc work=$scratch/$1/work before=$failures
    mkdir -p "$etc/sources.list.d" "$work"
    (cd "$etc" && find . -type f -exec sha256sum {} + | sort) > "$scratch/$case/before"
    if ! KUBALIA_APT_ETC=$etc bash "$script" --print-sources "$work" > /dev/null 2> "$scratch/$case/stderr"; then
        echo "FAIL $case : le script a échoué : $(cat "$scratch/$case/stderr")"
        failures=$((failures + 1))
        return
    fi
    for list in sources.list sources.d/system.sources; do
        if ! diff -u "$scratch/$case/expected-$(basename "$list")" "$work/apt/$list"; then
            echo "FAIL $case : $list n'est pas ce qui était attendu (ci-dessus)"
            failures=$((failures + 1))
        fi
    done
    (cd "$etc" && find . -type f -exec sha256sum {} + | sort) | diff -q - "$scratch/$case/before" > /dev/null ||
        { echo "FAIL $case : les sources du système ont été modifiées"; failures=$((failures + 1)); }
    [ "$failures" -ne "$before" ] || echo "ok $case"
}

# A Debian 12 from the installer: comments, a disabled CD-ROM line and an
# active one, options in brackets, a deb-src line of the user's own, a
# further .list file.
mkdir -p "$scratch/classic/etc/sources.list.d"
cat > "$scratch/classic/etc/sources.list" <<'LIST'
#deb cdrom:[Debian GNU/Linux 12.4.0 _Bookworm_ - Official amd64 DVD Binary-1]/ bookworm contrib main
deb cdrom:[Debian GNU/Linux 12.4.0 _Bookworm_ - Official amd64 DVD Binary-1]/ bookworm contrib main

deb http://deb.debian.org/debian/ bookworm main non-free-firmware
deb-src http://deb.debian.org/debian/ bookworm main non-free-firmware

deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.debian.org/debian-security bookworm-security main
  deb http://deb.debian.org/debian/ bookworm-updates main # a trailing comment
LIST
cat > "$scratch/classic/etc/sources.list.d/backports.list" <<'LIST'
deb http://deb.debian.org/debian bookworm-backports main
LIST
cat > "$scratch/classic/expected-sources.list" <<'LIST'
deb-src http://deb.debian.org/debian/ bookworm main non-free-firmware
deb-src [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.debian.org/debian-security bookworm-security main
  deb-src http://deb.debian.org/debian/ bookworm-updates main # a trailing comment
deb-src http://deb.debian.org/debian bookworm-backports main
LIST
: > "$scratch/classic/expected-system.sources"
check classic

# Debian's container image: deb822 only, with a stanza of both types, one
# turned off, a comment, and an inline key continued over several lines.
mkdir -p "$scratch/deb822/etc/sources.list.d"
cat > "$scratch/deb822/etc/sources.list.d/debian.sources" <<'LIST'
Types: deb
# http://snapshot.debian.org/archive/debian/20231009T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZ0example
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
Enabled: no
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main
LIST
cat > "$scratch/deb822/etc/sources.list.d/extra.sources" <<'LIST'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-proposed-updates
Components: main
LIST
: > "$scratch/deb822/expected-sources.list"
cat > "$scratch/deb822/expected-system.sources" <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZ0example
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm-proposed-updates
Components: main
LIST
check deb822

# Both forms on one system.
mkdir -p "$scratch/both/etc/sources.list.d"
echo "deb http://deb.debian.org/debian bookworm main" > "$scratch/both/etc/sources.list"
printf 'Types: deb\nURIs: http://deb.debian.org/debian-security\nSuites: bookworm-security\nComponents: main\n' \
    > "$scratch/both/etc/sources.list.d/security.sources"
echo "deb-src http://deb.debian.org/debian bookworm main" > "$scratch/both/expected-sources.list"
printf 'Types: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: bookworm-security\nComponents: main\n' \
    > "$scratch/both/expected-system.sources"
check both

# Nothing to derive sources from: a clear message, and a failure.
mkdir -p "$scratch/none/etc/sources.list.d"
echo "# deb http://deb.debian.org/debian bookworm main" > "$scratch/none/etc/sources.list"
if KUBALIA_APT_ETC=$scratch/none/etc bash "$script" --print-sources "$scratch/none/work" > /dev/null 2> "$scratch/none/stderr"; then
    echo "FAIL none : le script a réussi sans aucune entrée deb"
    failures=$((failures + 1))
elif ! grep -q "aucune source" "$scratch/none/stderr"; then
    echo "FAIL none : pas de message clair : $(cat "$scratch/none/stderr")"
    failures=$((failures + 1))
else
    echo "ok none"
fi

[ "$failures" -eq 0 ]
