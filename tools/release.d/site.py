#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kubalia's web site, made from the repository and a release's files: the
pages of packaging/site/ (the landing page, the downloads with which file for
which computer, the teacher's guide, the IT services' page, the licence and
sources, the contact and the legal notice, filled from the release's site and
contact), the news (NEWS), the stylesheet and icon, the windows as
kubalia-screens drew them (each opens full size), the licence's text, the
page itself under app/ and the downloads under telechargements/. French
typography is set on every text: no-break spaces before ; : ! ? and inside
« ». Every link is relative (but the contact's mailto:), so the folder works
from any sub-path and offline; nothing comes from another site. The same
inputs give the same bytes."""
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

# The pages in the navigation, each with its title; the texts are
# packaging/site/NAME (nouveautes.html comes from NEWS).
PAGES = [("index.html", "Accueil", "Kubalia : des dés lancés en direct devant la classe"),
         ("telechargements.html", "Télécharger", "Télécharger Kubalia"),
         ("guide.html", "Guide du professeur", "Guide du professeur"),
         ("informatique.html", "Services informatiques", "Kubalia pour les services informatiques"),
         ("nouveautes.html", "Nouveautés", "Nouveautés"),
         ("licence.html", "Licence et sources", "Licence et sources"),
         ("contact.html", "Contact", "Contact")]
# Linked from the footer only.
LEGAL = ("mentions-legales.html", "Mentions légales", "Mentions légales")

NBSP, NNBSP = "\u00a0", "\u202f"


def typography(text: str) -> str:
    """French spacing in a page's text, never inside a tag, <code>, <pre>,
    <script> or <style>: a no-break space before « : » and inside « », a
    narrow one before ; ! ?, in place of an ordinary space (or none)."""
    parts = re.split(r"(<(?:code|pre|script|style)\b.*?</(?:code|pre|script|style)>|<[^>]*>)", text, flags=re.S)
    for i in range(0, len(parts), 2):
        t = parts[i]
        t = re.sub(r"«[ \u00a0\u202f]*", "«" + NBSP, t)
        t = re.sub(r"[ \u00a0\u202f]*»", NBSP + "»", t)
        # A text's own start counts: "<strong>Linux</strong> : ..." is one.
        t = re.sub(r"(?:(?<=\S)|^) +:(?=\s|$)", NBSP + ":", t)
        t = re.sub(r"(?:(?<=\S)|^) +([;!?])(?=\s|$)", lambda m: NNBSP + m[1], t)
        parts[i] = t
    return "".join(parts)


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


def frame(name: str, title: str, body: str, version: str, date: str) -> str:
    current = ' aria-current="page"'
    links = "\n".join(f'    <a href="{page}"{current if page == name else ""}>{label}</a>' for page, label, _ in PAGES)
    return f"""<!doctype html>
<html lang="fr">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>{title}</title>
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
  <p>Kubalia {html.escape(version)} du {date}, logiciel libre sous <a href="licence.html">licence GNU GPL
  version 3 ou plus récente</a> (<a href="COPYING.txt">texte de la licence</a>,
  <a href="licence.html#sources">sources</a>). <a href="contact.html">Contact</a> ·
  <a href="mentions-legales.html"{current if name == LEGAL[0] else ""}>Mentions légales</a>. Ce site
  n'utilise ni cookie, ni mesure d'audience, ni police ou script venus d'un autre site.</p>
</footer>
</body>
</html>
"""


# The downloads, in the order of the table "which file for which computer",
# each with what it is for, in a teacher's words.
DOWNLOADS = [
    ("kubalia-{v}-setup.exe", "Windows 10 et 11 : l'installateur, pour l'utilisateur seul, sans droits "
                              "d'administrateur. Kubalia s'ajoute au menu Démarrer."),
    ("kubalia-{v}-portable.zip", "Windows 10 et 11 : le programme seul, à lancer sans rien installer (depuis une "
                                 "clé USB, par exemple). Ouvrez le dossier compressé, puis double-cliquez sur "
                                 "<code>kubalia.exe</code>."),
    ("kubalia_{v}_amd64.deb", "Linux : Debian 12, Ubuntu 24.04 ou plus récents, sur un PC ordinaire. Un double "
                              "clic l'ouvre dans le gestionnaire de logiciels."),
    ("kubalia_{v}_arm64.deb", "Linux sur Raspberry Pi 4 ou 5 (Raspberry Pi OS 64 bits), et autres ordinateurs à "
                              "processeur ARM 64 bits sous Debian 12 ou Ubuntu 24.04."),
    ("kubalia-{v}.html", "Kubalia en un seul fichier, pour une clé USB ou un dossier partagé : il s'ouvre d'un "
                         "double clic dans Chrome, Edge ou Firefox, sans réseau et sans rien installer."),
    ("kubalia-{v}-web.zip", "La page de Kubalia, à déposer sur un serveur web de l'établissement (voir "
                            "<a href=\"informatique.html#intranet\">Services informatiques</a>)."),
    ("kubalia-{v}-source.tar.gz", "Les sources de cette version, pour l'étudier, la modifier ou la diffuser (voir "
                                  "<a href=\"licence.html\">Licence et sources</a>)."),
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
        items.append(f"""  <li class="fichier" id="{html.escape(name)}">
    <h3><a href="telechargements/{html.escape(name)}" download>{html.escape(name)}</a></h3>
    <p>{purpose.format(v=html.escape(version))}</p>
    <dl><dt>Taille</dt><dd>{french_size(os.path.getsize(source))}</dd>
        <dt>Empreinte SHA-256</dt><dd><code>{digest}</code></dd></dl>
  </li>""")
    shutil.copyfile(os.path.join(dist, "SHA256SUMS"), os.path.join(folder, "SHA256SUMS"))
    return '<ul class="fichiers">\n' + "\n".join(items) + "\n</ul>"


def main() -> None:
    parser = argparse.ArgumentParser(description="Le site de Kubalia")
    for option in ("root", "version", "dist", "screens", "web", "output", "site", "contact"):
        parser.add_argument("--" + option, required=True)
    # The legal notice's publisher and host, as the distributor names them.
    parser.add_argument("--editeur", default="")
    parser.add_argument("--hebergeur", default="")
    a = parser.parse_args()
    versions = news(os.path.join(a.root, "NEWS"))
    if versions[0][0] != a.version:
        sys.exit(f"site.py : NEWS commence par {versions[0][0]}, la version est {a.version}")
    date = french_date(versions[0][1])
    texts = os.path.join(a.root, "packaging", "site")

    if os.path.exists(a.output):
        shutil.rmtree(a.output)
    os.makedirs(os.path.join(a.output, "images"))
    shutil.copyfile(os.path.join(texts, "style.css"), os.path.join(a.output, "style.css"))
    shutil.copyfile(os.path.join(a.root, "resources", "icons", "kubalia.svg"), os.path.join(a.output, "kubalia.svg"))
    # The licence's text as a .txt: every browser and host shows it as text.
    shutil.copyfile(os.path.join(a.root, "COPYING"), os.path.join(a.output, "COPYING.txt"))
    shutil.copytree(a.web, os.path.join(a.output, "app"))

    def image(match: re.Match) -> str:
        window, alt = match[1], match[2]
        source = os.path.join(a.screens, window + ".png")
        if not os.path.isfile(source):
            sys.exit(f"site.py : kubalia-screens n'a pas dessiné {window}.png")
        shutil.copyfile(source, os.path.join(a.output, "images", window + ".png"))
        width, height = png_size(source)
        # Shrunk to the column, the picture opens full size on a click.
        return (f'<a class="agrandir" href="images/{window}.png" title="Voir l\'image en taille réelle">'
                f'<img class="fenetre" src="images/{window}.png" alt="{html.escape(alt)}" '
                f'width="{width}" height="{height}"></a>')

    host = re.sub(r"^https?://([^/]+).*", r"\1", a.site)
    values = {
        "version": html.escape(a.version),
        "date": date,
        "site": html.escape(a.site),
        "hote": html.escape(host),
        "contact": html.escape(a.contact),
        "courriel": f'<a href="mailto:{html.escape(a.contact)}">{html.escape(a.contact)}</a>',
        "editeur": html.escape(a.editeur) if a.editeur else "le diffuseur de Kubalia",
        "hebergeur": (f"Le site est hébergé par {html.escape(a.hebergeur)}." if a.hebergeur else
                      f"Le site est hébergé sur le serveur qui répond à l'adresse {html.escape(host)} ; "
                      "le diffuseur en donne le nom et l'adresse à qui le lui demande."),
    }

    def fill(text: str) -> str:
        text = re.sub(r"<!--.*?-->\n?", "", text, flags=re.S)
        text = re.sub(r"\{\{image:([A-Za-z0-9]+):([^}]+)\}\}", image, text)
        for key, value in values.items():
            text = text.replace("{{" + key + "}}", value)
        if "{{telechargements}}" in text:
            text = text.replace("{{telechargements}}", downloads(a.dist, a.version, a.output))
        left = re.search(r"\{\{[^}]*\}\}", text)
        if left:
            sys.exit(f"site.py : rien pour remplacer {left[0]}")
        return text

    def write(name: str, title: str, body: str) -> None:
        with open(os.path.join(a.output, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(frame(name, typography(html.escape(title, quote=False)), typography(body), a.version, date))

    for name, _, title in PAGES + [LEGAL]:
        if name == "nouveautes.html":
            continue
        with open(os.path.join(texts, name), encoding="utf-8") as f:
            write(name, title if name == "index.html" else f"{title} – Kubalia", fill(f.read()))
    body = ["<h1>Nouveautés</h1>"]
    for version, day, items in versions:
        body.append(f'<section class="version texte" id="v{html.escape(version)}">\n'
                    f"  <h2>Kubalia {html.escape(version)}, du {french_date(day)}</h2>\n  <ul>")
        body += [f"    <li>{inline(item)}</li>" for item in items]
        body.append("  </ul>\n</section>")
    write("nouveautes.html", "Nouveautés – Kubalia", "\n".join(body))


if __name__ == "__main__":
    main()
