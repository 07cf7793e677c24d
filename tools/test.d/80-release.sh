#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A release gathered from what the stages before built (tools/release
# --no-build, with a test site and contact: the builds are brought to them,
# and back to a developer's at the end), twice, compared byte for byte: the
# Debian packages packed again, the zips, the source archive and the page in
# one file made again and the site written again must not change. Before
# it, the release's helpers on small fixtures (French spacing, the changelog,
# the page in one file). Then the release is checked as a teacher and a
# distribution would meet it: the
# checksums; the version in every file's name and inside the packages, the
# Windows program, the page and its manifest; the licence in every file; the
# site and contact stamped into the program, the package and its metadata,
# and no example address left; lintian and appstreamcli --pedantic on the
# packages; the site's HTML valid, and the site opened in headless Chromium
# from a sub-path, every link followed and the program started from it and
# thrown once (tests/web/site.mjs); the page in one file opened from file:,
# its About window giving the contact, and thrown once
# (tests/web/single_file.mjs); the amd64 package installed
# into a throw-away root, its dependencies resolved by apt, and the
# installed program started; the installer run under Wine.
# Arguments: <root> <test build folder> (the artifacts' folders are fixed).
set -euo pipefail
root=$1
source "$root/tools/test.d/stage.bash"
require release.txt tidy unzip python3 node dpkg-deb sha256sum chromium lintian appstreamcli man dpkg-parsechangelog
started=$(date +%s)

work=$root/build/release
rm -rf "$work" && mkdir -p "$work"
python3 "$root/tools/release.d/tests/release_tools_test.py" 2> "$work/release_tools_test.log" ||
    { cat "$work/release_tools_test.log" >&2; fail "les outils de la version échouent à leurs tests (ci-dessus)"; }
version=$("$root/tools/release" --version)
one=$work/kubalia-$version
two=$work/again/kubalia-$version
# Test addresses, as CI has no site of its own: what a distributor gives.
site=https://exemple.test/kubalia
contact=kubalia@exemple.test
addresses=(--site "$site" --contact "$contact" --editeur "Lycée Exemple, 1 rue de l'Exemple, 00000 Exempleville"
           --hebergeur "Hébergeur Exemple, 2 rue de l'Exemple, 00000 Exempleville, 01 23 45 67 89")

# A public release without addresses is refused, in French, naming both.
status=0
env -u KUBALIA_SITE -u KUBALIA_CONTACT "$root/tools/release" --no-build --dist "$work/refused" > /dev/null 2> "$work/refused.log" || status=$?
[ "$status" -eq 2 ] && grep -q -- "--site" "$work/refused.log" && grep -q -- "--contact" "$work/refused.log" && [ ! -e "$work/refused" ] ||
    { cat "$work/refused.log" >&2; fail "tools/release sans --site ni --contact n'a pas refusé en les nommant (code $status)"; }

"$root/tools/release" --no-build --dist "$one" "${addresses[@]}" || fail "tools/release --no-build a échoué"
gathered=$(date +%s)
"$root/tools/release" --no-build --dist "$two" "${addresses[@]}" > /dev/null || fail "tools/release --no-build a échoué la seconde fois"
diff -r "$one" "$two" > "$work/differences" 2>&1 ||
    { cat "$work/differences" >&2; fail "deux rassemblements des mêmes compilations diffèrent (ci-dessus)"; }
echo "80-release : deux rassemblements identiques octet pour octet ($(find "$one" -type f | wc -l) fichiers)"
rm -rf "$work/again"

# The seven files, and their checksums.
files=("kubalia_${version}_amd64.deb" "kubalia_${version}_arm64.deb" "kubalia-$version-setup.exe"
       "kubalia-$version-portable.zip" "kubalia-$version-web.zip" "kubalia-$version.html"
       "kubalia-$version-source.tar.gz")
for file in "${files[@]}" SHA256SUMS; do
    [ -s "$one/$file" ] || fail "la version n'a pas de $file"
done
[ "$(cut -d' ' -f3 "$one/SHA256SUMS" | sort)" = "$(printf '%s\n' "${files[@]}" | sort)" ] ||
    fail "SHA256SUMS ne donne pas exactement les sept fichiers"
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
# The Windows program alone, with its licence.
portable=$work/portable
mkdir -p "$portable" && unzip -q -o "$one/kubalia-$version-portable.zip" -d "$portable"
cmp -s "$portable/kubalia-$version/kubalia.exe" "$root/build/windows/dist/kubalia.exe" || fail "le programme seul n'est pas celui qui a été compilé"
cmp -s "$portable/kubalia-$version/COPYING.txt" "$root/COPYING" || fail "le programme seul n'a pas la licence à côté de lui"
grep -qx "$version" < <(strings -e l "$portable/kubalia-$version/kubalia.exe") || fail "kubalia.exe n'a pas de ressource de version $version"
grep -q "\"version\": \"$version\"" < <(unzip -p "$one/kubalia-$version-web.zip" "kubalia-$version-web/manifest.webmanifest") ||
    fail "le manifeste de la page ne dit pas la version $version"
grep -q "version $version<" < <(unzip -p "$one/kubalia-$version-web.zip" "kubalia-$version-web/index.html") ||
    fail "la page ne dit pas la version $version"
unzip -l "$one/kubalia-$version-web.zip" "kubalia-$version-web/kubalia.wasm" > /dev/null || fail "le zip de la page n'a pas de kubalia.wasm"
cmp -s <(unzip -p "$one/kubalia-$version-web.zip" "kubalia-$version-web/COPYING") "$root/COPYING" || fail "le zip de la page n'a pas la licence"
grep -q "version $version<" "$one/kubalia-$version.html" || fail "la page en un fichier ne dit pas la version $version"

# The sources: the commit's tree, which builds the release (its CMakeLists,
# NEWS and licence), under one folder named after the version.
tar -tzf "$one/kubalia-$version-source.tar.gz" > "$work/source.list"
for expected in CMakeLists.txt COPYING NEWS README.md tools/release packaging/kubalia.1; do
    grep -qxF "kubalia-$version/$expected" "$work/source.list" || fail "l'archive des sources n'a pas $expected"
done
! grep -v "^kubalia-$version/" "$work/source.list" | grep -q . || fail "l'archive des sources a des fichiers hors de kubalia-$version/"
cmp -s <(tar -xzOf "$one/kubalia-$version-source.tar.gz" "kubalia-$version/CMakeLists.txt") <(git -C "$root" show HEAD:CMakeLists.txt) ||
    fail "l'archive des sources n'est pas le commit HEAD"

# The addresses given, everywhere they appear, and no example left: the
# About window's download page in each program, the package's fields, its
# metadata and copyright.
for arch in amd64 arm64; do
    deb=$one/kubalia_${version}_$arch.deb
    tree=$work/deb-$arch
    rm -rf "$tree" && dpkg-deb --raw-extract "$deb" "$tree"
    [ "$(dpkg-deb --field "$deb" Homepage)" = "$site" ] || fail "le paquet $arch a pour Homepage « $(dpkg-deb --field "$deb" Homepage) »"
    [ "$(dpkg-deb --field "$deb" Maintainer)" = "Kubalia <$contact>" ] || fail "le paquet $arch a pour Maintainer « $(dpkg-deb --field "$deb" Maintainer) »"
    # The About window joins the site and its page's name when it opens.
    grep -qaF "$site" "$tree/usr/bin/kubalia" || fail "le programme du paquet $arch ne donne pas le site $site"
    grep -qaF "$contact" "$tree/usr/bin/kubalia" || fail "le programme du paquet $arch ne donne pas le contact $contact"
    grep -qF "<url type=\"homepage\">$site</url>" "$tree/usr/share/metainfo/org.kubalia.Kubalia.metainfo.xml" ||
        fail "les métadonnées AppStream du paquet $arch ne donnent pas $site"
    grep -qxF "Source: $site/telechargements.html" "$tree/usr/share/doc/kubalia/copyright" || fail "le copyright du paquet $arch n'a pas Source: $site/…"
    # The program keeps the example for a build without a site (its texts'
    # tests read it), never shown by this one: the positive check above says
    # what it shows.
    if grep -rlaE 'kubalia\.example\.org|kubalia\.invalid|Exempleville' "$tree" | grep -vx "$tree/usr/bin/kubalia" ||
       grep -qaE 'kubalia\.invalid|Exempleville' "$tree/usr/bin/kubalia"; then
        fail "le paquet $arch garde une adresse d'exemple (ci-dessus)"
    fi
    # The manual page reads without a warning, in French.
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tree/usr/share/man/man1/kubalia.1.gz" 2> "$work/man.log" > "$work/man.txt"
    ! grep -q . "$work/man.log" || { cat "$work/man.log" >&2; fail "la page de manuel a des erreurs (ci-dessus)"; }
    grep -q "^NOM" "$work/man.txt" || fail "la page de manuel n'est pas en français"
    # lintian, as Debian's archive would run it: no error, and none of the
    # warnings a packaged program must not have. Its tags are kept.
    lintian --no-tag-display-limit --fail-on error,warning "$deb" > "$work/lintian-$arch.log" 2>&1 ||
        { cat "$work/lintian-$arch.log" >&2; fail "lintian refuse le paquet $arch (ci-dessus)"; }
    appstreamcli validate --pedantic --no-net "$tree/usr/share/metainfo/org.kubalia.Kubalia.metainfo.xml" > "$work/appstream.log" 2>&1 ||
        { cat "$work/appstream.log" >&2; fail "appstreamcli validate --pedantic refuse les métadonnées du paquet $arch (ci-dessus)"; }
done
grep -qaF "$site" "$portable/kubalia-$version/kubalia.exe" || fail "kubalia.exe ne donne pas le site $site"
grep -qaF "$site" <(unzip -p "$one/kubalia-$version-web.zip" "kubalia-$version-web/kubalia.wasm") ||
    fail "la page ne donne pas le site $site quand elle est ouverte depuis un disque"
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
node "$root/tests/web/site.mjs" "http://127.0.0.1:$port/kubalia-$version/site/" "$shots" "$version" "$contact" ||
    fail "le site a échoué dans Chromium (voir $shots)"
# The page in one file, as copied onto a USB stick: opened from file:.
stick=$work/cle-usb
mkdir -p "$stick" && cp "$one/kubalia-$version.html" "$stick/"
mkdir -p "$work/web-zip" && unzip -q -o "$one/kubalia-$version-web.zip" -d "$work/web-zip"
node "$root/tests/web/single_file.mjs" "$stick/kubalia-$version.html" "$work/web-zip/kubalia-$version-web/index.html" "$shots" \
     "$root/build/wasm/CMakeCache.txt" ||
    fail "la page en un fichier a échoué depuis file: (voir $shots)"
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
[ -n "$installed" ] && cmp -s "$installed" "$portable/kubalia-$version/kubalia.exe" ||
    fail "l'installateur n'a pas mis le kubalia.exe de la version dans les programmes de l'utilisateur"
cmp -s "$(dirname "$installed")/COPYING.txt" "$root/COPYING" || fail "l'installateur n'a pas mis la licence à côté du programme"

# The builds are a developer's again: their About window as designed, with
# the example address and the notice that says so.
for build in test arm64 windows wasm; do
    [ -f "$root/build/$build/CMakeCache.txt" ] || continue
    (
        [ "$build" != wasm ] || source "$root/tools/wasm/environment.bash" "$root/build/toolchains"
        cmake -DKUBALIA_SITE= -DKUBALIA_CONTACT= "$root/build/$build" > /dev/null
    ) || fail "build/$build n'a pas pu revenir aux adresses d'un développeur"
done

echo "80-release : rassemblement $((gathered - started)) s, vérifications et site $((browsed - gathered)) s," \
     "paquet et installateur $(($(date +%s) - browsed)) s ; images du site dans $shots"
