#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Completes a Debian package's unpacked tree (dpkg-deb --raw-extract) with
what CPack does not make: the changelog, written from NEWS in Debian's
format, and the French manual page, both compressed as Debian wants them,
with DEBIAN/md5sums made again to match. The same inputs give the same bytes:
every gzip header carries neither name nor date (as gzip -n writes it, and
lintian asks), and the files' dates are set by whoever packs the tree.
Usage: debian.py TREE NEWS MANUAL_PAGE"""
import gzip
import hashlib
import importlib.util
import io
import os
import re
import sys
import time

# The same reading of NEWS as the site's (site.py, loaded by its path: Python
# has a module of that name already).
_spec = importlib.util.spec_from_file_location(
    "kubalia_site", os.path.join(os.path.dirname(os.path.abspath(__file__)), "site.py"))
_site = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_site)
news = _site.news

DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def control_field(tree: str, name: str) -> str:
    with open(os.path.join(tree, "DEBIAN", "control"), encoding="utf-8") as f:
        for line in f:
            if line.startswith(name + ":"):
                return line.split(":", 1)[1].strip()
    sys.exit(f"debian.py : pas de champ {name} dans DEBIAN/control")


def wrapped(text: str, first: str, other: str, width: int = 78) -> list[str]:
    lines, line = [], first
    for word in text.replace("`", "").split():
        if len(line) + len(word) + 1 > width and line.strip() not in ("", "*"):
            lines.append(line.rstrip())
            line = other
        line += word + " "
    lines.append(line.rstrip())
    return lines


def changelog(news_path: str, package: str, maintainer: str) -> str:
    """Every version of NEWS, the newest first, dated at noon UTC of its day."""
    out = []
    for version, date, items in news(news_path):
        out.append(f"{package} ({version}) unstable; urgency=medium\n")
        for item in items:
            out += wrapped(item, "  * ", "    ")
        day = time.strptime(date + " 12", "%Y-%m-%d %H")
        stamp = f"{DAYS[day.tm_wday]}, {day.tm_mday:02d} {MONTHS[day.tm_mon - 1]} {day.tm_year} 12:00:00 +0000"
        out.append(f"\n -- {maintainer}  {stamp}\n")
    return "\n".join(out)


def gzipped(data: bytes) -> bytes:
    buffer = io.BytesIO()
    with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=buffer, mtime=0) as f:
        f.write(data)
    return buffer.getvalue()


def put(tree: str, path: str, data: bytes) -> None:
    target = os.path.join(tree, path)
    os.makedirs(os.path.dirname(target), mode=0o755, exist_ok=True)
    with open(target, "wb") as f:
        f.write(data)
    os.chmod(target, 0o644)


def main() -> None:
    if len(sys.argv) != 4:
        sys.exit("Usage : debian.py ARBRE NEWS PAGE_DE_MANUEL")
    tree, news_path, manual = sys.argv[1:]
    package = control_field(tree, "Package")
    maintainer = control_field(tree, "Maintainer")
    newest_date = news(news_path)[0][1]

    put(tree, f"usr/share/doc/{package}/changelog.gz",
        gzipped(changelog(news_path, package, maintainer).encode("utf-8")))
    with open(manual, encoding="utf-8") as f:
        page = f.read()
    # The page's date is its version's, from NEWS.
    page = re.sub(r'^\.TH (\S+) (\S+) "[^"]*"', lambda m: f'.TH {m[1]} {m[2]} "{newest_date}"', page,
                  count=1, flags=re.M)
    put(tree, f"usr/share/man/man1/{os.path.basename(manual)}.gz", gzipped(page.encode("utf-8")))

    # md5sums: every file outside DEBIAN, in name order, as dpkg writes it.
    sums = []
    for base, dirs, files in os.walk(tree):
        dirs.sort()
        if os.path.relpath(base, tree).split(os.sep)[0] == "DEBIAN":
            continue
        for name in sorted(files):
            path = os.path.join(base, name)
            if os.path.islink(path):
                continue
            with open(path, "rb") as f:
                sums.append((os.path.relpath(path, tree), hashlib.md5(f.read()).hexdigest()))
    with open(os.path.join(tree, "DEBIAN", "md5sums"), "w", encoding="utf-8", newline="\n") as f:
        f.writelines(f"{digest}  {path}\n" for path, digest in sorted(sums))


if __name__ == "__main__":
    main()
