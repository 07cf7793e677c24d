#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A release gathered from what the stages before built (tools/release
# --no-build), twice, compared byte for byte: the Debian packages packed
# again, the web zip made again and the site written again must not change.
# Then the release is checked as a teacher and a distribution would meet it:
# the checksums; the version in every file's name and inside the packages,
# the Windows program, the page and its manifest; the site's HTML valid, and
# the site opened in headless Chromium from a sub-path, every link followed
# and the program started from it and thrown once (tests/web/site.mjs); the
# amd64 package installed into a throw-away root, its dependencies resolved
# by apt, and the installed program started; the installer run under Wine.
# Arguments: <root> <test build folder> (the artifacts' folders are fixed).
set -euo pipefail
root=$1
source "$root/tools/test.d/stage.bash"
require release.txt tidy unzip python3 node dpkg-deb sha256sum chromium
started=$(date +%s)

work=$root/build/release
rm -rf "$work" && mkdir -p "$work"
version=$("$root/tools/release" --version)
one=$work/kubalia-$version
two=$work/again/kubalia-$version
"$root/tools/release" --no-build --dist "$one" || fail "tools/release --no-build a échoué"
gathered=$(date +%s)
"$root/tools/release" --no-build --dist "$two" > /dev/null || fail "tools/release --no-build a échoué la seconde fois"
diff -r "$one" "$two" > "$work/differences" 2>&1 ||
    { cat "$work/differences" >&2; fail "deux rassemblements des mêmes compilations diffèrent (ci-dessus)"; }
echo "80-release : deux rassemblements identiques octet pour octet ($(find "$one" -type f | wc -l) fichiers)"
rm -rf "$work/again"

# The six files, and the checksums of the five.
files=("kubalia_${version}_amd64.deb" "kubalia_${version}_arm64.deb" "kubalia-$version-setup.exe"
       "kubalia-$version.exe" "kubalia-$version-web.zip" SHA256SUMS)
for file in "${files[@]}"; do
    [ -s "$one/$file" ] || fail "la version n'a pas de $file"
done
[ "$(wc -l < "$one/SHA256SUMS")" -eq 5 ] || fail "SHA256SUMS ne donne pas les cinq fichiers"
(cd "$one" && sha256sum --quiet --strict -c SHA256SUMS) || fail "un fichier ne correspond pas à SHA256SUMS"
(cd "$one/site/telechargements" && sha256sum --quiet --strict -c SHA256SUMS) || fail "un téléchargement du site ne correspond pas à SHA256SUMS"

# The version inside each file. A match is looked for with grep -q reading
# from a process substitution, never at the end of a pipe: grep -q stops at
# the first match, the command still writing into the pipe then dies of
# SIGPIPE, and pipefail fails the check that had just passed (the web zip's
# listing did so once in CI).
for arch in amd64 arm64; do
    deb=$one/kubalia_${version}_$arch.deb
    [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "$deb n'est pas la version $version"
    [ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] || fail "$deb n'est pas pour $arch"
    # Every date inside is the commit's: no file of the package dated otherwise.
    stamp=$(date -u -d "@$(git -C "$root" log -1 --format=%ct)" '+%Y-%m-%d %H:%M:%S')
    if grep -v " $stamp " < <(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time) | grep -q .; then
        fail "$deb contient des fichiers datés autrement que le commit"
    fi
done
# The version resource is UTF-16 in the .exe.
grep -qx "$version" < <(strings -e l "$one/kubalia-$version.exe") || fail "kubalia-$version.exe n'a pas de ressource de version $version"
cmp -s "$one/kubalia-$version.exe" "$root/build/windows/dist/kubalia.exe" || fail "le programme seul n'est pas celui qui a été compilé"
grep -q "\"version\": \"$version\"" < <(unzip -p "$one/kubalia-$version-web.zip" "kubalia-$version-web/manifest.webmanifest") ||
    fail "le manifeste de la page ne dit pas la version $version"
grep -q "version $version<" < <(unzip -p "$one/kubalia-$version-web.zip" "kubalia-$version-web/index.html") ||
    fail "la page ne dit pas la version $version"
unzip -l "$one/kubalia-$version-web.zip" "kubalia-$version-web/kubalia.wasm" > /dev/null || fail "le zip de la page n'a pas de kubalia.wasm"
# No build path inside: a file's bytes must not depend on where it was built.
for arch in amd64 arm64; do
    ! dpkg-deb --fsys-tarfile "$one/kubalia_${version}_$arch.deb" | strings | grep -F "$root" ||
        fail "le paquet $arch nomme le dossier de compilation $root (ci-dessus)"
done
! unzip -p "$one/kubalia-$version-web.zip" | strings | grep -F "$root" || fail "le zip de la page nomme le dossier de compilation $root (ci-dessus)"

# Valid HTML, in French, with nothing from another site.
# Debian 12's tidy (5.6) predates ARIA 1.1's aria-current: that one warning
# is not a fault; any other is.
for html in "$one"/site/*.html; do
    tidy -q -e --show-warnings yes "$html" > "$work/tidy.log" 2>&1 || true
    if grep -v 'proprietary attribute "aria-current"' "$work/tidy.log" | grep -q .; then
        cat "$work/tidy.log" >&2
        fail "$(basename "$html") n'est pas du HTML valide (ci-dessus)"
    fi
done
if grep -lE '(src|href)="(https?:)?//' "$one"/site/*.html; then
    fail "une page du site charge quelque chose d'un autre site (ci-dessus)"
fi

# The site in Chromium, served from a sub-path as most hosts would.
page_test_packages "$root"
serve port python3 -m http.server --bind 127.0.0.1 --directory "$work"
shots=$work/screenshots
mkdir -p "$shots"
node "$root/tests/web/site.mjs" "http://127.0.0.1:$port/kubalia-$version/site/" "$shots" ||
    fail "le site a échoué dans Chromium (voir $shots)"
browsed=$(date +%s)

# The amd64 package: apt finds everything it depends on, and it installs
# into a throw-away root, from which the program starts.
apt-get install --simulate -qq "$one/kubalia_${version}_amd64.deb" > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt ne peut pas installer les dépendances du paquet amd64"; }
fake=$work/root
mkdir -p "$fake/var/lib/dpkg/info" "$fake/var/lib/dpkg/updates"
touch "$fake/var/lib/dpkg/status"
dpkg --root="$fake" --log=/dev/null --force-depends --force-script-chrootless -i "$one/kubalia_${version}_amd64.deb" > "$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log" >&2; fail "le paquet amd64 ne s'installe pas"; }
[ -x "$fake/usr/bin/kubalia" ] || fail "le paquet n'a pas installé usr/bin/kubalia"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$fake/usr/bin/kubalia" > "$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log" >&2; fail "le programme installé s'est arrêté aussitôt (code $status)"; }

# The installer, silent, under Wine, for this user only.
source "$root/tools/windows/wine.bash" || fail "Wine 64 bits manque"
prefix=$work/wine-prefix
"$root/tools/windows/wine-run" "$prefix" "$one/kubalia-$version-setup.exe" /S || fail "l'installateur a échoué sous Wine"
WINEPREFIX=$prefix "$wineserver" -w
installed=$(find "$prefix/drive_c/users" -ipath '*/AppData/Local/Programs/Kubalia/kubalia.exe' | head -n 1)
[ -n "$installed" ] && cmp -s "$installed" "$one/kubalia-$version.exe" ||
    fail "l'installateur n'a pas mis kubalia-$version.exe dans les programmes de l'utilisateur"

echo "80-release : rassemblement $((gathered - started)) s, vérifications et site $((browsed - gathered)) s," \
     "paquet et installateur $(($(date +%s) - browsed)) s ; images du site dans $shots"
