// SPDX-License-Identifier: GPL-3.0-or-later
// The page's copy of what Kubalia shows, for screen readers (index.html's
// #miroir, visually hidden): the window's or the dialog's title, a dialog's
// texts, the buttons, the menu bar and the open menu (of the bar or the
// right click), and the counters in a polite live region. The program calls
// kubaliaMiroir(state, press) whenever what shows changes; press(kind, index)
// presses its button (0), opens a menu of its bar (1) or runs an entry of the
// open menu (2). Elements are rebuilt only when their texts change, so that a
// screen reader's place among them survives a throw, and the live region is
// written only when its text changes, so that it speaks once per throw.
"use strict";
(function () {
  const miroir = document.getElementById("miroir");
  const titre = document.getElementById("miroir-titre");
  const textes = document.getElementById("miroir-textes");
  const boutons = document.getElementById("miroir-boutons");
  const barre = document.getElementById("miroir-barre");
  const menu = document.getElementById("miroir-menu");
  const compteurs = document.getElementById("miroir-compteurs");
  let presser = () => {};

  // Replaces the children of `parent` by one `make(item, rank)` each when the
  // items' texts differ from the last ones; then `update(child, item)` on each.
  function keep(parent, items, make, update) {
    const signature = JSON.stringify(items.map((item) => [item.texte, item.touches, "coche" in item]));
    if (parent.dataset.signature !== signature) {
      parent.replaceChildren(...items.map(make));
      parent.dataset.signature = signature;
    }
    items.forEach((item, rank) => update(parent.children[rank], item));
  }

  function element(tag, role, texte, kind, rank) {
    const made = document.createElement(tag);
    if (role)
      made.setAttribute("role", role);
    made.textContent = texte;
    if (tag === "button") {
      made.type = "button";
      made.tabIndex = -1; // a screen reader reaches it; Tab stays on the canvas
      made.addEventListener("click", () => presser(kind, rank));
    }
    return made;
  }

  function keys(target, touches) {
    if (touches)
      target.setAttribute("aria-keyshortcuts", touches);
    else
      target.removeAttribute("aria-keyshortcuts");
  }

  window.kubaliaMiroir = function (etat, press) {
    if (!miroir)
      return;
    presser = press;
    const texteTitre = etat.titre || "";
    if (titre.textContent !== texteTitre)
      titre.textContent = texteTitre;

    // A dialog is one to a screen reader too, named by its caption.
    if (etat.dialogue) {
      miroir.setAttribute("role", "dialog");
      miroir.setAttribute("aria-labelledby", "miroir-titre");
    } else {
      miroir.removeAttribute("role");
      miroir.removeAttribute("aria-labelledby");
    }
    keep(textes, (etat.textes || []).map((texte) => ({ texte })),
         (item) => element("p", "", item.texte), () => {});

    keep(boutons, etat.boutons || [], (item, rank) => element("button", "", item.texte, 0, rank),
         (bouton, item) => { bouton.disabled = !item.actif; });

    const menus = etat.barre || [];
    barre.hidden = menus.length === 0;
    keep(barre, menus, (item, rank) => {
      const titreMenu = element("button", "menuitem", item.texte, 1, rank);
      titreMenu.setAttribute("aria-haspopup", "menu");
      keys(titreMenu, item.touches);
      return titreMenu;
    }, (titreMenu, item) => { titreMenu.setAttribute("aria-expanded", item.ouvert ? "true" : "false"); });

    const ouvert = etat.menu;
    menu.hidden = !ouvert;
    if (ouvert && menu.getAttribute("aria-label") !== ouvert.titre)
      menu.setAttribute("aria-label", ouvert.titre);
    keep(menu, ouvert ? ouvert.entrees : [], (item, rank) => {
      const entree = element("button", "coche" in item ? "menuitemcheckbox" : "menuitem", item.texte, 2, rank);
      keys(entree, item.touches);
      return entree;
    }, (entree, item) => {
      entree.setAttribute("aria-disabled", item.actif ? "false" : "true");
      if ("coche" in item)
        entree.setAttribute("aria-checked", item.coche ? "true" : "false");
    });

    const texteCompteurs = etat.compteurs || "";
    if (compteurs.textContent !== texteCompteurs)
      compteurs.textContent = texteCompteurs;
  };
})();
