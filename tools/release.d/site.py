#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kubalia's web site, made from the repository and a release's files: the
landing page (packaging/site/index.html), the teacher's guide (guide.html),
the news (NEWS), the stylesheet and icon, the windows as kubalia-screens drew
them, the page itself under app/ and the downloads under telechargements/.
Every link is relative, so the folder works from any sub-path and offline;
nothing comes from another site. The same inputs give the same bytes."""
import argparse
import hashlib
import html
import os
import re
import shutil
import struct
import sys

MONTHS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
          "novembre", "décembre"]

PAGES = [("index.html", "Accueil"), ("guide.html", "Guide du professeur"), ("nouveautes.html", "Nouveautés")]


def french_date(iso: str) -> str:
    year, month, day = (int(part) for part in iso.split("-"))
    return f"{'1er' if day == 1 else day} {MONTHS[month - 1]} {year}"


def french_size(size: int) -> str:
    if size >= 1_000_000:
        return f"{size / 1_000_000:.1f} Mo".replace(".", ",")
    if size >= 1_000:
        return f"{size / 1_000:.0f} ko"
    return f"{size} octets"


def news(path: str) -> list[tuple[str, str, list[str]]]:
    """NEWS as (version, date, items): a "## VERSION (DATE)" line opens a
    version, "- " opens an item, an indented line goes on with the item."""
    versions = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            heading = re.match(r"^## ([0-9][0-9.]*) \(([0-9]{4}-[0-9]{2}-[0-9]{2})\)$", line)
            if heading:
                versions.append((heading[1], heading[2], []))
            elif versions and line.startswith("- "):
                versions[-1][2].append(line[2:].strip())
            elif versions and line.startswith("  ") and versions[-1][2]:
                versions[-1][2][-1] += " " + line.strip()
    if not versions:
        sys.exit(f"site.py : {path} n'a aucune ligne « ## VERSION (AAAA-MM-JJ) »")
    return versions


def inline(text: str) -> str:
    """Escapes text for HTML; `code` becomes <code>."""
    parts = text.split("`")
    return "".join(f"<code>{html.escape(p)}</code>" if i % 2 else html.escape(p, quote=False)
                   for i, p in enumerate(parts))


def png_size(path: str) -> tuple[int, int]:
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"site.py : {path} n'est pas une image PNG")
    return struct.unpack(">II", header[16:24])


def frame(name: str, title: str, body: str, version: str) -> str:
    current = ' aria-current="page"'
    links = "\n".join(f'    <a href="{page}"{current if page == name else ""}>{label}</a>' for page, label in PAGES)
    return f"""<!doctype html>
<html lang="fr">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>{html.escape(title)}</title>
  <meta name="description" content="Kubalia lance des dés simulés en direct devant la classe de physique : hasard, loi des grands nombres, décroissance radioactive.">
  <link rel="icon" href="kubalia.svg" type="image/svg+xml">
  <link rel="stylesheet" href="style.css">
</head>
<body>
<header>
  <a class="marque" href="index.html"><img src="kubalia.svg" alt="" width="48" height="48">Kubalia</a>
  <nav aria-label="Pages du site">
{links}
  </nav>
</header>
<main>
{body.strip()}
</main>
<footer>
  <p>Kubalia {html.escape(version)}, logiciel libre sous licence GNU GPL version 3 ou plus récente. Ce site
  n'utilise ni cookie, ni mesure d'audience, ni police ou script venus d'un autre site.</p>
</footer>
</body>
</html>
"""


# What each download is for, in a teacher's words.
DOWNLOADS = [
    ("kubalia-{v}-setup.exe", "Windows 10 et 11 : l'installateur, pour l'utilisateur seul, sans droits "
                              "d'administrateur (Kubalia entre dans le menu Démarrer)."),
    ("kubalia-{v}.exe", "Windows 10 et 11 : le programme seul, à lancer sans rien installer (depuis une clé "
                        "USB, par exemple)."),
    ("kubalia_{v}_amd64.deb", "Debian 12, Ubuntu 24.04 et plus récents, sur PC (amd64) : "
                              "<code>sudo apt install ./kubalia_{v}_amd64.deb</code>"),
    ("kubalia_{v}_arm64.deb", "Debian 12, Ubuntu 24.04 et plus récents sur processeur ARM 64 bits (arm64), "
                              "par exemple un Raspberry Pi 4 ou 5 sous Raspberry Pi OS 64 bits."),
    ("kubalia-{v}-web.zip", "La page de Kubalia, pour tout navigateur récent : à déposer sur n'importe quel "
                            "hébergement web statique (le serveur doit servir les fichiers <code>.wasm</code> en "
                            "<code>application/wasm</code>)."),
]


def downloads(dist: str, version: str, output: str) -> str:
    folder = os.path.join(output, "telechargements")
    os.makedirs(folder)
    items = []
    for pattern, purpose in DOWNLOADS:
        name = pattern.format(v=version)
        source = os.path.join(dist, name)
        if not os.path.isfile(source):
            sys.exit(f"site.py : {name} manque dans {dist}")
        # A hard link where it can: the site holds the downloads without a
        # second copy of them on the disk.
        try:
            os.link(source, os.path.join(folder, name))
        except OSError:
            shutil.copyfile(source, os.path.join(folder, name))
        with open(source, "rb") as f:
            digest = hashlib.file_digest(f, "sha256").hexdigest()
        items.append(f"""  <li class="fichier">
    <h3><a href="telechargements/{html.escape(name)}" download>{html.escape(name)}</a></h3>
    <p>{purpose.format(v=html.escape(version))}</p>
    <dl><dt>Taille</dt><dd>{french_size(os.path.getsize(source))}</dd>
        <dt>SHA-256</dt><dd><code>{digest}</code></dd></dl>
  </li>""")
    shutil.copyfile(os.path.join(dist, "SHA256SUMS"), os.path.join(folder, "SHA256SUMS"))
    return '<ul class="fichiers">\n' + "\n".join(items) + "\n</ul>"


def main() -> None:
    parser = argparse.ArgumentParser(description="Le site de Kubalia")
    for option in ("root", "version", "dist", "screens", "web", "output"):
        parser.add_argument("--" + option, required=True)
    a = parser.parse_args()
    versions = news(os.path.join(a.root, "NEWS"))
    if versions[0][0] != a.version:
        sys.exit(f"site.py : NEWS commence par {versions[0][0]}, la version est {a.version}")
    texts = os.path.join(a.root, "packaging", "site")

    if os.path.exists(a.output):
        shutil.rmtree(a.output)
    os.makedirs(os.path.join(a.output, "images"))
    shutil.copyfile(os.path.join(texts, "style.css"), os.path.join(a.output, "style.css"))
    shutil.copyfile(os.path.join(a.root, "resources", "icons", "kubalia.svg"), os.path.join(a.output, "kubalia.svg"))
    shutil.copytree(a.web, os.path.join(a.output, "app"))

    def image(match: re.Match) -> str:
        window, alt = match[1], match[2]
        source = os.path.join(a.screens, window + ".png")
        if not os.path.isfile(source):
            sys.exit(f"site.py : kubalia-screens n'a pas dessiné {window}.png")
        shutil.copyfile(source, os.path.join(a.output, "images", window + ".png"))
        width, height = png_size(source)
        return (f'<img class="fenetre" src="images/{window}.png" alt="{html.escape(alt)}" '
                f'width="{width}" height="{height}">')

    def fill(text: str) -> str:
        text = re.sub(r"<!--.*?-->\n?", "", text, flags=re.S)
        text = re.sub(r"\{\{image:([A-Za-z0-9]+):([^}]+)\}\}", image, text)
        text = text.replace("{{version}}", html.escape(a.version))
        text = text.replace("{{date}}", french_date(versions[0][1]))
        if "{{telechargements}}" in text:
            text = text.replace("{{telechargements}}", downloads(a.dist, a.version, a.output))
        left = re.search(r"\{\{[^}]*\}\}", text)
        if left:
            sys.exit(f"site.py : rien pour remplacer {left[0]}")
        return text

    def write(name: str, title: str, body: str) -> None:
        with open(os.path.join(a.output, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(frame(name, title, body, a.version))

    with open(os.path.join(texts, "index.html"), encoding="utf-8") as f:
        write("index.html", "Kubalia : des dés lancés en direct devant la classe", fill(f.read()))
    with open(os.path.join(texts, "guide.html"), encoding="utf-8") as f:
        write("guide.html", "Guide du professeur – Kubalia", fill(f.read()))
    body = ["<h1>Nouveautés</h1>"]
    for version, date, items in versions:
        body.append(f'<section class="version" id="v{html.escape(version)}">\n'
                    f"  <h2>Kubalia {html.escape(version)}, du {french_date(date)}</h2>\n  <ul>")
        body += [f"    <li>{inline(item)}</li>" for item in items]
        body.append("  </ul>\n</section>")
    write("nouveautes.html", "Nouveautés – Kubalia", "\n".join(body))


if __name__ == "__main__":
    main()
