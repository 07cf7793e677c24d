#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The same zip from the same files, every time: entries in name order, every
date at SOURCE_DATE_EPOCH, the same permissions and compression whoever packs
them, and no owner or build path. Usage: archive.py zip FOLDER TOP OUTPUT.zip
(the folder's files go under TOP/ in the archive)."""
import os
import sys
import time
import zipfile


def pack(folder: str, top: str, output: str) -> None:
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    # A zip date is local time with two-second steps from 1980 on: UTC here,
    # so that the bytes do not depend on the packer's time zone.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    names = []
    for base, dirs, files in os.walk(folder):
        dirs.sort()
        names += [os.path.join(base, f) for f in files]
    names.sort(key=lambda p: os.path.relpath(p, folder).split(os.sep))
    with zipfile.ZipFile(output, "w") as archive:
        for path in names:
            info = zipfile.ZipInfo(top + "/" + os.path.relpath(path, folder).replace(os.sep, "/"), stamp)
            info.create_system = 3
            info.external_attr = (0o100755 if os.access(path, os.X_OK) else 0o100644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[1] != "zip":
        sys.exit("Usage : archive.py zip DOSSIER RACINE SORTIE.zip")
    pack(sys.argv[2], sys.argv[3], sys.argv[4])
