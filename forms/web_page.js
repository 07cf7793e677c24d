// SPDX-License-Identifier: GPL-3.0-or-later
// What the page does for web_page.cpp, linked into the program by emscripten
// (--js-library).
mergeInto(LibraryManager.library, {
  // A file of `size` bytes at `data`, downloaded as `name` (UTF-8): a link to
  // the bytes, clicked and let go. The address lives a minute, long enough
  // for a browser that asks where to save first.
  kubaliaDownloadFile: function (name, data, size) {
    const nom = UTF8ToString(name);
    const fichier = new Blob([HEAPU8.slice(data, data + size)], { type: "text/csv;charset=utf-8" });
    const adresse = URL.createObjectURL(fichier);
    const lien = document.createElement("a");
    lien.href = adresse;
    lien.download = nom;
    lien.style.display = "none";
    document.body.appendChild(lien);
    lien.click();
    lien.remove();
    setTimeout(() => URL.revokeObjectURL(adresse), 60000);
  },
});
