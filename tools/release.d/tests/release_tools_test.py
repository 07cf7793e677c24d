#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The release's helpers on small fixtures: the site's French spacing (each
rule, and what it must leave alone), the Debian changelog made from a NEWS
(read back by dpkg-parsechangelog, as dpkg and lintian read it), and the page
in one file (a "</script>" in the loader must not end its block; a page
whose loader tag changed is refused rather than left half made).
Run by the release stage: python3 release_tools_test.py"""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name):
    spec = importlib.util.spec_from_file_location("kubalia_" + name, os.path.join(HERE, "..", name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


site = load("site")
debian = load("debian")
single = load("single_html")
NB, NN = "\u00a0", "\u202f"


class Typography(unittest.TestCase):
    def test_rules_and_what_they_leave_alone(self):
        cases = [
            ("Le « 6 » sort", f"Le «{NB}6{NB}» sort"),
            ("«6»", f"«{NB}6{NB}»"),
            ("deux points : oui", f"deux points{NB}: oui"),
            ("fin :", f"fin{NB}:"),
            ("un ; deux ! trois ? quatre", f"un{NN}; deux{NN}! trois{NN}? quatre"),
            ("<strong>Linux</strong> : Debian", f"<strong>Linux</strong>{NB}: Debian"),
            # Inside tags, code and addresses: untouched.
            ('<a href="a?b" title="x : y">z</a>', '<a href="a?b" title="x : y">z</a>'),
            ("<code>sha256sum -c ; ls ?</code>", "<code>sha256sum -c ; ls ?</code>"),
            ("<pre>a : b</pre>", "<pre>a : b</pre>"),
            ("https://exemple.fr/a?b 12:30", "https://exemple.fr/a?b 12:30"),
            # Already right: unchanged, never doubled.
            (f"oui{NB}: non{NN}?", f"oui{NB}: non{NN}?"),
        ]
        for given, expected in cases:
            with self.subTest(given=given):
                self.assertEqual(site.typography(given), expected)
                self.assertEqual(site.typography(site.typography(given)), expected)


class Changelog(unittest.TestCase):
    def test_every_version_reads_back_in_order(self):
        with tempfile.TemporaryDirectory() as folder:
            news = os.path.join(folder, "NEWS")
            with open(news, "w", encoding="utf-8") as f:
                f.write("Nouveautés\n==========\n\n## 1.9.0 (2027-02-01)\n\n- Une ligne longue qui doit être "
                        "coupée avant quatre-vingts caractères pour que dpkg la lise bien, `code` compris.\n"
                        "- Deuxième point,\n  sur deux lignes.\n\n## 1.8.1 (2026-12-12)\n\n- Première.\n")
            text = debian.changelog(news, "kubalia", "Kubalia <kubalia@exemple.test>")
            self.assertTrue(all(len(line) <= 80 for line in text.splitlines()), text)
            path = os.path.join(folder, "changelog")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            read = subprocess.run(["dpkg-parsechangelog", "-l", path, "--all", "--format", "rfc822"],
                                  capture_output=True, text=True)
            self.assertEqual((read.returncode, read.stderr), (0, ""))
            self.assertEqual([line.split()[1] for line in read.stdout.splitlines() if line.startswith("Version:")],
                             ["1.9.0", "1.8.1"])
            newest = subprocess.run(["dpkg-parsechangelog", "-l", path, "-S", "Date"], capture_output=True, text=True)
            self.assertEqual(newest.stdout.strip(), "Mon, 01 Feb 2027 12:00:00 +0000")
            self.assertIn("Deuxième point, sur deux lignes.", text)


class SingleFile(unittest.TestCase):
    def page(self, folder, index):
        for name, data in (("index.html", index.encode()), ("kubalia.svg", b"<svg/>"), ("kubalia-256.png", b"png"),
                           ("kubalia.wasm", b"\0asm"), ("kubalia.js", b"var Module;"),
                           ("qtloader.js", b'var a = "</script><b>"; var b = "</SCRIPT>";')):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)

    INDEX = ('<head>\n  <link rel="icon" href="kubalia.svg">\n  <link rel="apple-touch-icon" href="kubalia-256.png">\n'
             '  <link rel="manifest" href="manifest.webmanifest">\n</head>\n<body><img src="kubalia.svg">\n'
             '  <script src="qtloader.js" onload="demarrer()"></script>\n</body>\n')

    def test_loader_inlined_without_ending_its_block(self):
        with tempfile.TemporaryDirectory() as folder:
            self.page(folder, self.INDEX)
            out = os.path.join(folder, "one", "kubalia.html")
            sys.argv = ["single_html.py", folder, out]
            single.main()
            with open(out, encoding="utf-8") as f:
                text = f.read()
            self.assertNotIn("qtloader.js", text)
            self.assertNotIn("manifest.webmanifest", text)
            self.assertNotIn('"kubalia.svg"', text)
            # The loader's own "</script>" texts are escaped: every block that
            # opens is closed by its own end tag.
            self.assertIn('"<\\/script><b>"', text)
            self.assertIn('"<\\/SCRIPT>"', text)
            self.assertEqual(text.lower().count("<script"), text.lower().count("</script>"))
            self.assertLess(text.index("kubaliaFichierUnique = true"), text.index("<body>"))

    def test_a_changed_page_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            self.page(folder, self.INDEX.replace('onload="demarrer()"', 'defer'))
            sys.argv = ["single_html.py", folder, os.path.join(folder, "out.html")]
            with self.assertRaises(SystemExit):
                single.main()
            self.assertFalse(os.path.exists(os.path.join(folder, "out.html")))


if __name__ == "__main__":
    unittest.main(verbosity=1)
