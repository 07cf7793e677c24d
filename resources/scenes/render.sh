#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Re-renders every picture in resources/ from its source:
#   scenes/start-picture.pov      -> start-picture.png (320 x 240)
#   icons/kubalia*.svg            -> window-icon.png (32 x 32) and
#                                    icons/hicolor/<N>x<N>/kubalia.png
#   icons/display-settings.svg    -> display-settings.png (40 x 40)
#
# Needs povray, ImageMagick's convert and rsvg-convert (Debian: povray,
# imagemagick, librsvg2-bin). Takes well under a minute.
# The PNGs are committed, so this only has to be run after changing a source.

set -eu

scenes=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$scenes")
icons="$resources/icons"

for tool in povray convert rsvg-convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "render.sh: $tool is missing (apt-get install povray imagemagick librsvg2-bin)" >&2
        exit 1
    fi
done

# POV-Ray's default security settings only let it write under the home
# folder and /tmp, so it renders into a scratch folder there.
work=$(mktemp -d "${TMPDIR:-/tmp}/kubalia-render.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# png_out OUTPUT CONVERT-ARGUMENTS...: written PNGs carry no time stamps, so
# an unchanged picture re-renders to the same bytes and git sees nothing to
# commit.
png_out() {
    out=$1
    shift
    convert "$@" -strip -define png:exclude-chunks=date,time "$out"
}

echo "start-picture.png: rendering with POV-Ray (about half a minute)..."
# One render thread: with several, the random samples of the soft shadows and
# the depth of field fall differently from run to run, and every re-render
# would change the committed picture a little.
povray +I"$scenes/start-picture.pov" +O"$work/start.png" \
    +W320 +H240 +A0.2 +AM2 +R3 +FN -D -V -GA +WT1 \
    >"$work/povray.log" 2>&1 || {
    cat "$work/povray.log" >&2
    exit 1
}
# Darken the corners a little, as a real lens does; it draws the eye to the
# dice in the middle.
png_out "$resources/start-picture.png" "$work/start.png" \
    \( -size 400x300 radial-gradient:white-black -gravity center \
       -crop 320x240+0+0 +repage -evaluate pow 0.5 -level -80%,100% \) \
    -compose multiply -composite -type TrueColor

echo "window-icon.png and hicolor icons: rendering the SVGs..."
# 16, 22 and 24 px have drawings of their own, tuned to their pixel grid;
# the others scale the 32 px drawing.
for size in 16 22 24 32 48 64 128 256; do
    case $size in
        16 | 22 | 24) svg="$icons/kubalia-$size.svg" ;;
        *) svg="$icons/kubalia.svg" ;;
    esac
    mkdir -p "$icons/hicolor/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/kubalia-$size.png"
    png_out PNG32:"$icons/hicolor/${size}x${size}/kubalia.png" "$work/kubalia-$size.png"
done
cp "$icons/hicolor/32x32/kubalia.png" "$resources/window-icon.png"

echo "display-settings.png: rendering the SVG..."
rsvg-convert -w 40 -h 40 "$icons/display-settings.svg" -o "$work/display-settings.png"
png_out PNG32:"$resources/display-settings.png" "$work/display-settings.png"

echo "done."
