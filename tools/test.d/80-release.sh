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
version=$(sed -n 's/^project(Kubalia VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
one=$work/kubalia-$version
two=$work/again/kubalia-$version
"$root/tools/release" --no-build --dist "$one" || fail "tools/release --no-build failed"
gathered=$(date +%s)
"$root/tools/release" --no-build --dist "$two" > /dev/null || fail "tools/release --no-build failed the second time"
diff -r "$one" "$two" > "$work/differences" 2>&1 ||
    { cat "$work/differences" >&2; fail "two gathers of the same builds differ (above)"; }
echo "80-release: two gathers are byte-identical ($(find "$one" -type f | wc -l) files)"
rm -rf "$work/again"

# The six files, and the checksums of the five.
files=("kubalia_${version}_amd64.deb" "kubalia_${version}_arm64.deb" "kubalia-$version-setup.exe"
       "kubalia-$version.exe" "kubalia-$version-web.zip" SHA256SUMS)
for file in "${files[@]}"; do
    [ -s "$one/$file" ] || fail "the release has no $file"
done
[ "$(wc -l < "$one/SHA256SUMS")" -eq 5 ] || fail "SHA256SUMS does not list the five files"
(cd "$one" && sha256sum --quiet --strict -c SHA256SUMS) || fail "a file does not match SHA256SUMS"
(cd "$one/site/telechargements" && sha256sum --quiet --strict -c SHA256SUMS) || fail "a download does not match SHA256SUMS"

# The version inside each file.
for arch in amd64 arm64; do
    deb=$one/kubalia_${version}_$arch.deb
    [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "$deb is not version $version"
    [ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] || fail "$deb is not for $arch"
    # Every date inside is the commit's: no file of the package dated otherwise.
    stamp=$(date -u -d "@$(git -C "$root" log -1 --format=%ct)" '+%Y-%m-%d %H:%M:%S')
    if dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | grep -v " $stamp " | grep -q .; then
        fail "$deb holds files dated otherwise than the commit"
    fi
done
# The version resource is UTF-16 in the .exe.
strings -e l "$one/kubalia-$version.exe" | grep -qx "$version" || fail "kubalia-$version.exe has no version resource $version"
cmp -s "$one/kubalia-$version.exe" "$root/build/windows/dist/kubalia.exe" || fail "the portable program is not the built one"
unzip -p "$one/kubalia-$version-web.zip" "kubalia-$version-web/manifest.webmanifest" | grep -q "\"version\": \"$version\"" ||
    fail "the web manifest does not say version $version"
unzip -p "$one/kubalia-$version-web.zip" "kubalia-$version-web/index.html" | grep -q "version $version<" ||
    fail "the page does not say version $version"
unzip -l "$one/kubalia-$version-web.zip" | grep -q "kubalia-$version-web/kubalia.wasm" || fail "the web zip has no kubalia.wasm"
# No build path inside: a file's bytes must not depend on where it was built.
for arch in amd64 arm64; do
    ! dpkg-deb --fsys-tarfile "$one/kubalia_${version}_$arch.deb" | strings | grep -F "$root" ||
        fail "the $arch package names the build folder $root (above)"
done
! unzip -p "$one/kubalia-$version-web.zip" | strings | grep -F "$root" || fail "the web zip names the build folder $root (above)"

# Valid HTML, in French, with nothing from another site.
# Debian 12's tidy (5.6) predates ARIA 1.1's aria-current: that one warning
# is not a fault; any other is.
for html in "$one"/site/*.html; do
    tidy -q -e --show-warnings yes "$html" > "$work/tidy.log" 2>&1 || true
    if grep -v 'proprietary attribute "aria-current"' "$work/tidy.log" | grep -q .; then
        cat "$work/tidy.log" >&2
        fail "$(basename "$html") is not valid HTML (above)"
    fi
done
if grep -lE '(src|href)="(https?:)?//' "$one"/site/*.html; then
    fail "a page of the site loads something from another site (above)"
fi

# The site in Chromium, served from a sub-path as most hosts would.
if [ ! -d "$root/tests/web/node_modules/puppeteer-core" ]; then
    (cd "$root/tests/web" && npm ci --no-audit --no-fund --ignore-scripts > /dev/null) ||
        fail "npm could not install tests/web's packages"
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$work" "$port" > /dev/null 2>&1 &
server=$!
trap 'kill "$server" 2> /dev/null || true' EXIT
for _ in $(seq 100); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2> /dev/null && break
    sleep 0.2
done
shots=$work/screenshots
mkdir -p "$shots"
node "$root/tests/web/site.mjs" "http://127.0.0.1:$port/kubalia-$version/site/" "$shots" ||
    fail "the site failed in Chromium (see $shots)"
browsed=$(date +%s)

# The amd64 package: apt finds everything it depends on, and it installs
# into a throw-away root, from which the program starts.
apt-get install --simulate -qq "$one/kubalia_${version}_amd64.deb" > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt cannot install the amd64 package's dependencies"; }
fake=$work/root
mkdir -p "$fake/var/lib/dpkg/info" "$fake/var/lib/dpkg/updates"
touch "$fake/var/lib/dpkg/status"
dpkg --root="$fake" --log=/dev/null --force-depends --force-script-chrootless -i "$one/kubalia_${version}_amd64.deb" > "$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log" >&2; fail "the amd64 package does not install"; }
[ -x "$fake/usr/bin/kubalia" ] || fail "the package installed no usr/bin/kubalia"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$fake/usr/bin/kubalia" > "$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log" >&2; fail "the installed program stopped at once (status $status)"; }

# The installer, silent, under Wine, for this user only.
prefix=$work/wine-prefix
"$root/tools/windows/wine-run" "$prefix" "$one/kubalia-$version-setup.exe" /S || fail "the installer failed under Wine"
WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -w
installed=$(find "$prefix/drive_c/users" -ipath '*/AppData/Local/Programs/Kubalia/kubalia.exe' | head -n 1)
[ -n "$installed" ] && cmp -s "$installed" "$one/kubalia-$version.exe" ||
    fail "the installer did not put kubalia-$version.exe in the user's programs"

echo "80-release: gather $((gathered - started)) s, checks and site $((browsed - gathered)) s," \
     "package and installer $(($(date +%s) - browsed)) s; screenshots of the site in $shots"
