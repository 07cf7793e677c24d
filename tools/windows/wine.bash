# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, never run: finds 64-bit Wine once for wine-run and the Windows
# stage. Sets wine (the loader of 64-bit programs) and wineserver; returns 1,
# saying so, when either is missing. Debian's wine64 keeps them out of the
# PATH, in /usr/lib/wine; another Wine may have them on it.
wine=
wineserver=
for kubalia_candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)"; do
    if [ -n "$kubalia_candidate" ] && [ -x "$kubalia_candidate" ]; then
        wine=$kubalia_candidate
        break
    fi
done
for kubalia_candidate in /usr/lib/wine/wineserver64 "$(command -v wineserver64 || true)" "$(command -v wineserver || true)"; do
    if [ -n "$kubalia_candidate" ] && [ -x "$kubalia_candidate" ]; then
        wineserver=$kubalia_candidate
        break
    fi
done
unset kubalia_candidate
if [ -z "$wine" ] || [ -z "$wineserver" ]; then
    echo "wine.bash : Wine 64 bits est introuvable (paquet Debian wine64, tools/packages.d/windows.txt)" >&2
    return 1
fi
