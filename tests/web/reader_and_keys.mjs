// SPDX-License-Identifier: GPL-3.0-or-later
// Kubalia's page for a keyboard and a screen reader, in headless Chromium:
//  - Alt+"?" typed as real keyboards type it, the key event with its `code`
//    and `key` and Shift held (Shift+, on a French or Belgian AZERTY, at the
//    place of the US "M"; Shift+/ in the US and the UK; Shift+' in
//    Switzerland) opens the "?" menu with "Aide" chosen, as Alt+F and Alt+N
//    open theirs;
//  - what a screen reader finds in Chromium's own accessibility tree: the
//    menu bar with its access keys; an open menu (of the bar or the right
//    click) with its entries as shown, their keys and their ticks, gone once
//    it closes; a dialog with its caption, its texts and its buttons, gone
//    once it closes; and the copy's menus, entries and buttons act.
// Usage: node reader_and_keys.mjs URL [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url) {
  console.error("usage: node reader_and_keys.mjs URL [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
let page, shown, until, click, cdp;

function fail(message) {
  throw new Error(message);
}

// The keyboards: where each puts "?" (the key's `code`, and the key code
// Chromium gives it), typed with Shift.
const KEYBOARDS = [
  { layout: "French AZERTY", code: "KeyM", keyCode: 188 },
  { layout: "Belgian AZERTY", code: "KeyM", keyCode: 188 },
  { layout: "US", code: "Slash", keyCode: 191 },
  { layout: "UK", code: "Slash", keyCode: 191 },
  { layout: "Swiss", code: "Minus", keyCode: 219 },
];
const ALT = 1, SHIFT = 8;

// A key pressed with modifiers as a keyboard sends it: each modifier down in
// turn, then the key (with the character it makes, or none: a browser may
// make no character while Alt is held), and all up in the reverse order.
async function chord(modifiers, key, code, keyCode, withText) {
  const send = (type, fields) => cdp.send("Input.dispatchKeyEvent", { type, ...fields });
  const held = [];
  let mask = 0;
  for (const [bit, name, side, vk] of [[ALT, "Alt", "AltLeft", 18], [SHIFT, "Shift", "ShiftLeft", 16]]) {
    if (!(modifiers & bit))
      continue;
    mask |= bit;
    await send("rawKeyDown", { key: name, code: side, windowsVirtualKeyCode: vk, modifiers: mask });
    held.push([bit, name, side, vk]);
  }
  const text = withText ? { text: key, unmodifiedText: key } : {};
  await send(withText ? "keyDown" : "rawKeyDown", { key, code, windowsVirtualKeyCode: keyCode, modifiers: mask, ...text });
  await send("keyUp", { key, code, windowsVirtualKeyCode: keyCode, modifiers: mask });
  for (const [bit, name, side, vk] of held.reverse()) {
    mask &= ~bit;
    await send("keyUp", { key: name, code: side, windowsVirtualKeyCode: vk, modifiers: mask });
  }
}

// Chromium's accessibility tree, flat: each node with its role, name,
// key shortcuts, ticked and disabled states, and the roles and names of the
// nodes around it.
async function readerTree() {
  const found = [];
  const walk = (node, around) => {
    found.push({ role: node.role, name: node.name || "", keys: node.keyshortcuts || "", checked: node.checked,
                 disabled: !!node.disabled, around });
    for (const child of node.children || [])
      walk(child, [...around, `${node.role} ${node.name || ""}`.trim()]);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }), []);
  return found;
}
const names = (tree) => JSON.stringify(tree.filter((n) => n.name && n.role !== "StaticText")
  .map((n) => `${n.role} "${n.name}"${n.keys ? ` [${n.keys}]` : ""}`));

// Waits until every test of `wanted` finds a node of the tree and no test of
// `gone` does.
async function reader(what, wanted, gone = [], seconds = 10) {
  const end = Date.now() + seconds * 1000;
  let tree = [];
  while (Date.now() < end) {
    tree = await readerTree();
    if (wanted.every((test) => tree.some(test)) && !gone.some((test) => tree.some(test)))
      return tree;
    await pause(100);
  }
  fail(`a screen reader does not find ${what}: ${names(tree)}`);
}
const node = (role, name, more = () => true) => (n) => n.role === role && n.name === name && more(n);
const inMenu = (title) => (n) => n.around.includes(`menu ${title}`);
const text = (words) => (n) => n.role === "StaticText" && n.name.includes(words);

async function openPage() {
  page = await browser.newPage();
  ({ shown, until, click } = pageTools(page));
  await page.setViewport({ width: 1280, height: 800 });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      problems.push(`console: ${message.text()}`);
  });
  await page.goto(url + (url.includes("?") ? "&" : "?") + "essai", { waitUntil: "load" });
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
  cdp = await page.target().createCDPSession();
}

const quiet = (s) => s.dialogue === "" && s.menuOuvert === "";

try {
  await openPage();
  // The start window has no menu bar: none is offered.
  let tree = await reader("the start window", [node("heading", 'Bienvenue dans "Kubalia"')]);
  if (tree.some((n) => n.role === "menubar"))
    fail(`the start window, which has no menus, offers a menu bar: ${names(tree)}`);

  await click("boutons", "cmdLancer");
  await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1 && s.actif === "frm200des");
  await reader("the menu bar of the 200-dice window", [
    node("menuitem", "Fichier", (n) => n.keys === "Alt+F" && n.around.includes("menubar Barre de menus")),
    node("menuitem", "Nombre de dés", (n) => n.keys === "Alt+N"),
    node("menuitem", "?", (n) => n.keys === "Alt+?"),
  ]);

  // Alt+"?" from each keyboard, with and without the character: the menu
  // opens with "Aide" chosen, and the copy shows its entries while it is open.
  for (const { layout, code, keyCode } of KEYBOARDS)
    for (const withText of [true, false]) {
      const how = `Alt+Shift+"?" on a ${layout} keyboard (${code}${withText ? "" : ", no character"})`;
      await chord(ALT | SHIFT, "?", code, keyCode, withText);
      await until(`${how} to open "?"`, (s) => s.menuOuvert === "mnuAide", 5);
      await reader(`the "?" menu opened by ${how}`, [
        node("menu", "?"), node("menuitem", "Aide", (n) => n.keys === "A" && inMenu("?")(n)),
        node("menuitem", "A Propos", (n) => n.keys === "A"),
      ]);
      await page.keyboard.press("Escape");
      await until("the menu closed", quiet);
      await reader("the window without its menu", [node("menuitem", "?")], [node("menu", "?")]);
    }
  console.log(`web: Alt+Shift+"?" opened "?" on ${KEYBOARDS.length} keyboards; its entries were offered while it showed`);

  // "Aide" is chosen: Enter opens the help, whose texts the reader finds.
  await chord(ALT | SHIFT, "?", "KeyM", 188, true);
  await until("the \"?\" menu", (s) => s.menuOuvert === "mnuAide");
  await page.keyboard.press("Enter");
  await until("the help", (s) => s.dialogue === "frmAide" && s.actif === "frmAide");
  await reader("the help dialog", [node("dialog", "Quelques conseils"), text("Un dé sorti du jeu change de couleur."),
                                   node("button", "OK", (n) => n.around.includes("dialog Quelques conseils"))],
               [node("menubar", "Barre de menus")]);
  await page.keyboard.press("Escape");
  await until("the help closed", quiet);
  await reader("the window after the help", [node("button", "lancer"), node("menubar", "Barre de menus")],
               [node("dialog", "Quelques conseils"), text("Un dé sorti du jeu change de couleur.")]);

  // The other access keys, and an entry's Ctrl shortcut.
  for (const [key, code, keyCode, menu, title, entries] of [
    ["f", "KeyF", 70, "mnuFichier", "Fichier", [["Suite", "S Control+S"], ["Quitter", "Q"]]],
    ["n", "KeyN", 78, "mnuNombreDes", "Nombre de dés", [["Passer à 1000 dés", "1"], ["Passer à 1 million de dés", "M"]]],
  ]) {
    await chord(ALT, key, code, keyCode, true);
    await until(`Alt+${key.toUpperCase()}`, (s) => s.menuOuvert === menu);
    await reader(`the menu "${title}"`, entries.map(([entry, keys]) =>
      node("menuitem", entry, (n) => n.keys === keys && inMenu(title)(n))));
    await page.keyboard.press("Escape");
    await until("the menu closed", quiet);
  }

  // The right-click menu: its entries, their keys, the curve's tick; ticked
  // from the copy, it is ticked in Kubalia's own menu too.
  const [x, y, w, h] = (await shown()).cadre;
  await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
  await until("the right-click menu", (s) => s.menus.mnuCourbeTheorique);
  await reader("the right-click menu", [
    node("menu", "Menu contextuel"),
    node("menuitem", "Copier les données", (n) => n.keys === "D Control+C" && inMenu("Menu contextuel")(n)),
    node("menuitem", "Copier l'image", (n) => n.keys === "I Control+Shift+C"),
    node("menuitemcheckbox", "Courbe théorique", (n) => n.checked === false && n.keys === "C"),
  ]);
  await page.evaluate(() => [...document.querySelectorAll("#miroir-menu [role=menuitemcheckbox]")][0].click());
  await until("the menu closed by the copy's entry", quiet);
  await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
  await until("the right-click menu again", (s) => s.coches.includes("mnuCourbeTheorique"));
  await reader("the curve ticked", [node("menuitemcheckbox", "Courbe théorique", (n) => n.checked === true)]);
  await page.keyboard.press("Escape");
  await until("the right-click menu closed", quiet);
  await reader("the window without the right-click menu", [node("button", "lancer")],
               [node("menu", "Menu contextuel"), node("menuitemcheckbox", "Courbe théorique")]);
  console.log("web: the menus of the bar and of the right click were offered with their keys and ticks, and went");

  // The copy's menu bar and entries act: "Nombre de dés", then the million.
  await page.evaluate(() => [...document.querySelectorAll("#miroir-barre [role=menuitem]")]
    .find((b) => b.textContent === "Nombre de dés").click());
  await until("the menu opened from the copy", (s) => s.menuOuvert === "mnuNombreDes");
  await reader("the opened menu marked open", [node("menuitem", "Nombre de dés", (n) => n.around.includes("menubar Barre de menus")),
                                                node("menuitem", "Passer à 1 million de dés")]);
  await page.evaluate(() => [...document.querySelectorAll("#miroir-menu [role=menuitem]")]
    .find((b) => b.textContent === "Passer à 1 million de dés").click());
  await until("the million-dice window", (s) => s.fenetre === "frm1Mdes" && s.boutons.cmdRAZ && quiet(s));

  // "R.A.Z ?" asks its question to the reader too; its "non" acts.
  await click("boutons", "cmdRAZ");
  await until("the confirmation", (s) => s.dialogue === "frmConfirm" && s.boutons.cmdNo);
  await reader("the confirmation", [node("dialog", "R.A.Z ?"), text("Etes-vous sur de vouloir revenir à zéro ?"),
                                    node("button", "oui"), node("button", "non")]);
  await page.evaluate(() => [...document.querySelectorAll("#miroir-boutons button")]
    .find((b) => b.textContent === "non").click());
  await until("the confirmation closed by the copy's \"non\"", (s) => quiet(s) && s.fenetre === "frm1Mdes");
  await reader("the window after the confirmation", [node("button", "lancer")],
               [node("dialog", "R.A.Z ?"), text("Etes-vous sur de vouloir revenir à zéro ?")]);
  console.log("web: dialogs were offered with their caption, texts and buttons while shown, and went; the copy's menus and buttons acted");

  if (problems.length)
    fail(problems.join("; "));
  console.log("web: keys and screen reader passed");
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
} catch (error) {
  console.error(`FAILED: ${error.message}`);
  if (problems.length)
    console.error(problems.join("\n"));
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
  process.exit(1);
}
