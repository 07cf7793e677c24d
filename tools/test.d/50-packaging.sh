#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a scratch prefix, validates its menu entry
# and AppStream metadata, builds the Debian package and checks what it holds
# and what it depends on. Arguments: the source root and a configured,
# built build folder.
set -euo pipefail
root=$1
build=$2
app_id=org.kubalia.Kubalia
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kubalia-packaging.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
source "$root/tools/test.d/stage.bash"
require packaging.txt desktop-file-validate appstreamcli file

# Built by the main stage already; run alone, this stage builds it (cpack
# would build every target of the folder anyway).
main_build "$root" "$build" > /dev/null
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" > "$scratch/install.log"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

# The menu entry starts the installed program and names an installed icon.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    [ -f "$icon" ] || fail "missing icon $icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not a $size x $size PNG"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "missing scalable icon"

# The metadata announces the version being built.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The Debian package: its files, and the dependencies it declares.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" > "$scratch/cpack.log" ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/deb/kubalia_"$version"_*.deb)
dpkg-deb --contents "$deb" | awk '{print $NF}' > "$scratch/contents"
for expected in ./usr/bin/kubalia ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$app_id.png \
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg ./usr/share/doc/kubalia/copyright; do
    grep -qxF "$expected" "$scratch/contents" || fail "the package lacks $expected"
done
depends=$(dpkg-deb --field "$deb" Depends)
for expected in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 fonts-dejavu-core; do
    [[ ", $depends," == *", $expected "* || ", $depends," == *", $expected,"* ]] ||
        fail "the package does not depend on $expected (Depends: $depends)"
done
dpkg-deb --extract "$deb" "$scratch/unpacked"
file "$scratch/unpacked/usr/bin/kubalia" | grep -q "stripped" && ! file "$scratch/unpacked/usr/bin/kubalia" | grep -q "not stripped" ||
    fail "the packaged program is not stripped"
echo "50-packaging: $(basename "$deb") ($(stat -c %s "$deb") bytes), Depends: $depends"
