#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in one HTML file, for a USB stick or a shared drive: opened by a
double click (file:, no server, no network) it runs the same program. A
browser refuses a page from a disk every fetch of its neighbours, so nothing
is a neighbour: the program's WebAssembly and JavaScript are in the file in
base64, handed to Qt's loader by a fetch that answers their two names from
memory; Qt's loader is inlined, the icons are data: addresses, and the web-app
manifest and service worker, which need a web server, are left out. The
fonts are inside the WebAssembly already. The same page folder gives the same
bytes. Usage: single_html.py PAGE_FOLDER OUTPUT.html"""
import base64
import os
import re
import sys


def data_address(path: str, kind: str) -> str:
    with open(path, "rb") as f:
        return f"data:{kind};base64,{base64.b64encode(f.read()).decode('ascii')}"


def script_text(text: str) -> str:
    # Inside <script>, only "</script" ends the element early (any case).
    return re.sub(r"</(script)", r"<\\/\1", text, flags=re.I)


# Qt's loader fetches "kubalia.js" and "kubalia.wasm" beside the page; these
# answers come from the file's own two blocks, decoded once each.
FETCH_FROM_MEMORY = """
  <script>
    "use strict";
    // Kubalia in one file: the loader's two fetches answered from memory.
    (function () {
      const embedded = { "kubalia.wasm": ["kubalia-wasm", "application/wasm"],
                         "kubalia.js": ["kubalia-js", "text/javascript"] };
      const fetchFromNetwork = window.fetch ? window.fetch.bind(window) : null;
      function decoded(id) {
        const block = document.getElementById(id);
        const text = atob(block.textContent.trim());
        block.textContent = "";
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i)
          bytes[i] = text.charCodeAt(i);
        return bytes;
      }
      window.fetch = function (resource, options) {
        const address = typeof resource === "string" ? resource : resource.url;
        const name = address.split(/[?#]/)[0].split("/").pop();
        const answer = embedded[name];
        if (!answer)
          return fetchFromNetwork(resource, options);
        return Promise.resolve(new Response(decoded(answer[0]),
                                            { status: 200, headers: { "Content-Type": answer[1] } }));
      };
    })();
  </script>
"""


def main() -> None:
    if len(sys.argv) != 3:
        sys.exit("Usage : single_html.py DOSSIER_DE_LA_PAGE SORTIE.html")
    folder, output = sys.argv[1:]

    def read(name: str) -> str:
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            return f.read()

    page = read("index.html")
    svg = data_address(os.path.join(folder, "kubalia.svg"), "image/svg+xml")
    png = data_address(os.path.join(folder, "kubalia-256.png"), "image/png")
    replacements = [
        # Said first, before the page's script asks: no service worker, no
        # "open it from a server" message.
        ('<link rel="manifest" href="manifest.webmanifest">\n',
         "<script>window.kubaliaFichierUnique = true;</script>\n"),
        ('href="kubalia.svg"', f'href="{svg}"'),
        ('src="kubalia.svg"', f'src="{svg}"'),
        ('href="kubalia-256.png"', f'href="{png}"'),
    ]
    for old, new in replacements:
        if old not in page:
            sys.exit(f"single_html.py : la page n'a plus « {old.strip()} »")
        page = page.replace(old, new)
    # The page's own scripts beside it (the screen reader's copy) go inside
    # too: a file: page may read nothing next to it.
    for name in re.findall(r'<script src="([\w.-]+\.js)"></script>', page):
        page = page.replace(f'<script src="{name}"></script>',
                            f"<script>\n{script_text(read(name))}\n  </script>")
    loader_tag = '<script src="qtloader.js" onload="demarrer()"></script>'
    if loader_tag not in page:
        sys.exit(f"single_html.py : la page ne charge plus Qt par « {loader_tag} »")
    with open(os.path.join(folder, "kubalia.wasm"), "rb") as f:
        wasm = base64.b64encode(f.read()).decode("ascii")
    with open(os.path.join(folder, "kubalia.js"), "rb") as f:
        program = base64.b64encode(f.read()).decode("ascii")
    inlined = (FETCH_FROM_MEMORY.strip("\n") + "\n"
               f'  <script id="kubalia-wasm" type="application/octet-stream">{wasm}</script>\n'
               f'  <script id="kubalia-js" type="application/octet-stream">{program}</script>\n'
               f"  <script>\n{script_text(read('qtloader.js'))}\n  </script>\n"
               "  <script>demarrer();</script>")
    page = page.replace(loader_tag, inlined)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


if __name__ == "__main__":
    main()
