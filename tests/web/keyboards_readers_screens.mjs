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
//    once it closes; and the copy's menus, entries and buttons act;
//  - a change of pixel density alone (the window dragged to a high-density
//    screen) redraws the canvas at the new density, without a resize;
//  - on a phone, what the browser refused (the clipboard of a page opened
//    without https) is said under the window, never over its menus or its
//    controls, and the menus answer a tap meanwhile;
//  - on a phone held upright, the invitation to turn it is a button, in
//    clear text, with nothing of the window under it or below it.
// Usage: node keyboards_readers_screens.mjs URL [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url) {
  console.error("usage: node keyboards_readers_screens.mjs URL [CHROMIUM]");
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

async function openPage(width = 1280, height = 800, touch = false, clipboard = true) {
  if (page)
    await page.close();
  page = await browser.newPage();
  ({ shown, until, click } = pageTools(page));
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  if (!clipboard)
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, "clipboard", { value: undefined });
      Object.defineProperty(window, "isSecureContext", { value: false });
    });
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

// Where an element of the page lies, as [x, y, width, height]; and whether
// two such rectangles share a pixel.
const placeOf = (id) => page.evaluate((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return [r.x, r.y, r.width, r.height];
}, id);
const meet = ([ax, ay, aw, ah], [bx, by, bw, bh]) => ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
// Every control, text and menu title the window shows, by name.
const controls = (s) => Object.entries({ ...s.boutons, ...s.placesTextes, ...s.menus, ...s.images });

async function density() {
  await openPage(1000, 700);
  const canvas = () => page.evaluate(() => {
    const c = document.getElementById("kubalia");
    return { drawn: c.width, shown: c.clientWidth, ratio: devicePixelRatio };
  });
  for (const ratio of [2, 1.5, 1]) {
    await cdp.send("Emulation.setDeviceMetricsOverride", { width: 1000, height: 700, deviceScaleFactor: ratio, mobile: false });
    const end = Date.now() + 5000;
    let seen = await canvas();
    while (Date.now() < end && seen.drawn !== Math.round(seen.shown * ratio)) {
      await pause(100);
      seen = await canvas();
    }
    if (seen.ratio !== ratio || seen.drawn !== Math.round(seen.shown * ratio))
      fail(`at a pixel density of ${ratio} and the same size, the canvas is drawn ${seen.drawn} pixels wide for ${seen.shown} shown`);
    await until("the start window drawn again", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer);
  }
  await cdp.send("Emulation.clearDeviceMetricsOverride");
  console.log("web: a change of pixel density alone redrew the canvas at 2, 1.5 and 1 device pixels a pixel");
}

async function phoneNotice(width, height) {
  await openPage(width, height, true, false);
  await click("boutons", "cmdLancer");
  await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1 && quiet(s));
  const [x, y, w, h] = (await shown()).cadre;
  await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
  await until("the right-click menu", (s) => s.menus.mnuCopierDonnees);
  await click("menus", "mnuCopierDonnees");
  await page.waitForFunction(() => !document.getElementById("signal").hidden, { timeout: 5000 })
    .catch(() => fail(`${width} x ${height}: a copy without a clipboard said nothing`));
  const notice = await placeOf("signal");
  // The window makes room for the notice: nothing of it lies under it.
  const s = await until("the window above the notice", (s) => s.cadre[1] + s.cadre[3] <= notice[1] + 0.5);
  for (const [name, place] of controls(s))
    if (meet(place, notice))
      fail(`${width} x ${height}: the notice ${JSON.stringify(notice)} covers ${name} ${JSON.stringify(place)}`);
  if (!s.menus.mnuNombreDes || !s.menus.mnuAide)
    fail(`${width} x ${height}: the menus are not shown beside the notice: ${Object.keys(s.menus)}`);
  const [mx, my, mw, mh] = s.menus.mnuAide;
  await page.touchscreen.tap(mx + mw / 2, my + mh / 2);
  await until(`${width} x ${height}: a tap on "?" beside the notice`, (s) => s.menuOuvert === "mnuAide");
  await page.keyboard.press("Escape");
  await until("the menu closed", quiet);
  // A tap on the notice closes it, and the window takes the page again.
  await page.touchscreen.tap(notice[0] + notice[2] / 2, notice[1] + notice[3] / 2);
  await until("the window filling the page again", (s) => s.cadre[3] === height && quiet(s));
  console.log(`web: ${width} x ${height}: the refused copy was said under the window, its menus answered a tap`);
}

async function upright(width, height) {
  await openPage(width, height, true);
  await until("the start window laid out", (s) => s.cadre[2] === width);
  const hint = await placeOf("tourner");
  if (!(hint[3] > 0))
    fail(`${width} x ${height}: no invitation to turn the phone`);
  const looks = await page.evaluate(() => {
    const t = document.getElementById("tourner");
    return { tag: t.tagName, size: parseFloat(getComputedStyle(t).fontSize), text: t.textContent };
  });
  if (looks.tag !== "BUTTON" || looks.size < 18 || !looks.text.includes("Tournez le téléphone"))
    fail(`${width} x ${height}: the invitation is a ${looks.tag} of ${looks.size} px saying "${looks.text}"`);
  await reader("the invitation to turn the phone", [(n) => n.role === "button" && n.name.startsWith("Tournez le téléphone")]);
  for (const windowName of ["frmDepart", "frm200des"]) {
    if (windowName === "frm200des") {
      await click("boutons", "cmdLancer");
      await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1 && quiet(s));
    }
    const s = await shown();
    for (const [name, place] of controls(s))
      if (place[1] + place[3] > hint[1])
        fail(`${width} x ${height}: ${name} ${JSON.stringify(place)} of ${windowName} lies under or below the invitation ${JSON.stringify(hint)}`);
  }
  // A tap: full screen, turned, or where the browser cannot turn the page,
  // the invitation says to turn the phone itself.
  await page.touchscreen.tap(hint[0] + hint[2] / 2, hint[1] + hint[3] / 2);
  await page.waitForFunction(() => document.fullscreenElement !== null
    || document.getElementById("tourner").textContent.includes("tournez le téléphone lui-même"), { timeout: 5000 })
    .catch(() => fail(`${width} x ${height}: a tap on the invitation did nothing`));
  console.log(`web: ${width} x ${height}: the invitation to turn the phone is a button of ${looks.size} px, below the whole window`);
}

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

  await density();
  for (const [width, height] of [[844, 390], [390, 844], [360, 640]])
    await phoneNotice(width, height);
  for (const [width, height] of [[390, 844], [360, 740]])
    await upright(width, height);

  if (problems.length)
    fail(problems.join("; "));
  console.log("web: keyboards, screen reader, pixel density and phones passed");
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
