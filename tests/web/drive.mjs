// SPDX-License-Identifier: GPL-3.0-or-later
// Opens Kubalia's page in headless Chromium and uses it as a teacher would,
// every step a real mouse or keyboard event sent through the browser: the
// start window shows, and its information window says in French that the
// browser cannot open the display settings; "2- Décroissance du nombre de
// dés" opens the 200-dice window, "lancer" throws by mouse, Enter, the
// page's copy for screen readers (found in Chromium's accessibility tree
// with the window's title, its buttons and its counters) and a
// presenter remote's keys (which neither scroll nor reload the page), the
// right-click menu copies the table and the picture to the browser's
// clipboard (read back in the page) and ticks its toggle, F11 and F5 fill
// the page and the screen until Escape or the browser leaves full screen
// (also with Escape and F5 pressed one right after the other), and stays
// full screen for the lesson when "Suite" opens the next window,
// and a page without a clipboard says why nothing was copied; the "Nombre
// de dés" menu opens the million-dice window, which throws, asks "R.A.Z ?"
// in a dialog that does not block the page and resets on "oui"; "FIN" ends
// on the closing page, whose button starts Kubalia again. What shows is read from
// the page's `kubaliaShown` (the program's visible texts and the places of
// its controls, in the test page tools/web --test-page makes) and from screenshots.
// Usage: node drive.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node drive.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
let page;
let shown, until, click;

function fail(message) {
  throw new Error(message);
}

// Share of the screenshot's pixels in `colour` ([r, g, b]), counted by the
// browser itself from the PNG, in Kubalia's page: another tab would take the
// focus from it, and the window's shortcuts and the clipboard with it.
async function share(png, colour) {
  return page.evaluate(async (data, [r, g, b]) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    let same = 0;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b)
        ++same;
    return same / (pixels.length / 4);
  }, png.toString("base64"), colour);
}

// The window alone, as a reader of the README sees it.
async function screenshot(name, colour, least) {
  // Only what the page shows of it: a capture beyond the page would resize
  // the page, and Kubalia's screen with it, while it is taken.
  const [left, top, width, height] = (await shown()).cadre;
  const viewport = page.viewport();
  const x = Math.max(0, left);
  const y = Math.max(0, top);
  const clip = { x, y, width: Math.min(left + width, viewport.width) - x,
                 height: Math.min(top + height, viewport.height) - y };
  const png = await page.screenshot({ type: "png", clip, captureBeyondViewport: false });
  writeFileSync(join(shots, `${name}.png`), png);
  const part = await share(png, colour);
  console.log(`web: ${name}.png, ${(100 * part).toFixed(1)} % of pixels in rgb(${colour})`);
  if (part < least)
    fail(`${name}: the window is not drawn (${(100 * part).toFixed(1)} % of its colour, at least ${100 * least} % expected)`);
}

const number = (text) => Number(String(text).replace(/\s/g, ""));

// The keys and right clicks the page saw, and whether the program kept them
// from the browser (no scrolling, no reload, no browser menu).
async function watchEvents() {
  await page.evaluate(() => {
    window.kubaliaEvents = [];
    const note = (e) => window.kubaliaEvents.push(`${e.type} ${e.key || e.button} ${e.defaultPrevented}`);
    window.addEventListener("keydown", note);
    window.addEventListener("contextmenu", note);
  });
}
async function events() {
  return page.evaluate(() => window.kubaliaEvents.splice(0));
}

// Opens the window's right-click menu in the middle of the window and clicks
// an entry of it.
async function contextEntry(name, ticked = []) {
  const [x, y, w, h] = (await shown()).cadre;
  await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
  await until("the context menu", (s) => s.menus.mnuCopierDonnees && s.menus.mnuCopierImage
    && s.menus.mnuCourbeTheorique && ticked.every((t) => s.coches.includes(t)));
  const seen = await events();
  if (!seen.includes("contextmenu 2 true"))
    fail(`the right click reached the browser's own menu: ${seen.join(", ")}`);
  await click("menus", name);
  await until("the context menu closed", (s) => !s.menus.mnuCopierDonnees);
}

// What the browser's clipboard holds, read back by the page: its text, or
// the share of `colour` in its PNG picture with the picture's size.
async function clipboardText() {
  return page.evaluate(() => navigator.clipboard.readText());
}
async function clipboardPicture(colour) {
  return page.evaluate(async ([r, g, b]) => {
    for (const item of await navigator.clipboard.read()) {
      if (!item.types.includes("image/png"))
        continue;
      const bitmap = await createImageBitmap(await item.getType("image/png"));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      let same = 0;
      for (let i = 0; i < pixels.length; i += 4)
        if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b)
          ++same;
      return { width: bitmap.width, height: bitmap.height, share: same / (pixels.length / 4) };
    }
    return null;
  }, colour);
}
// What a screen reader finds in the page, from Chromium's own accessibility
// tree: each node with its role, name, whether it is disabled, and the roles
// of the nodes around it.
async function readerTree() {
  const found = [];
  const walk = (node, around) => {
    found.push({ role: node.role, name: node.name || "", disabled: !!node.disabled, around });
    for (const child of node.children || [])
      walk(child, [...around, node.role]);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }), []);
  return found;
}
async function readerFinds(what, test, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  let tree = [];
  while (Date.now() < end) {
    tree = await readerTree();
    const node = tree.find(test);
    if (node)
      return node;
    await pause(100);
  }
  fail(`a screen reader does not find ${what} in the page: ${JSON.stringify(tree.filter((n) => n.name)
    .map((n) => `${n.role} "${n.name}"`))}`);
}

async function pageFullScreen() {
  return page.evaluate(() => document.fullscreenElement !== null);
}
async function notice() {
  return page.evaluate(() => { const n = document.getElementById("signal"); return n.hidden ? "" : n.textContent; });
}

try {
  page = await browser.newPage();
  ({ shown, until, click } = pageTools(page));
  await page.setViewport({ width: 1280, height: 800 });
  const origin = new URL(url).origin;
  await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write",
                                                                     "clipboard-sanitized-write"]);
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      problems.push(`console: ${message.text()}`);
  });

  // The start window, and the time it takes to show.
  const started = Date.now();
  await page.goto(url, { waitUntil: "load" });
  const loaded = Date.now() - started;
  let s = await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
  console.log(`web: load event ${loaded} ms, start window ${Date.now() - started} ms after navigation`);
  await screenshot("depart", [0xc0, 0xff, 0xff], 0.3);
  await watchEvents();

  // The page's copy for screen readers: the window's title and its buttons.
  await readerFinds("the start window's title", (n) => n.role === "heading" && n.name === 'Bienvenue dans "Kubalia"');
  for (const name of ["1- Caractère aléatoire du lancer de dés", "2- Décroissance du nombre de dés"])
    await readerFinds(`the button "${name}"`, (n) => n.role === "button" && n.name === name);

  // The information window's picture cannot open the computer's display
  // settings from a page: it says so, and the window stays.
  await click("boutons", "cmdinfo");
  await until("the information window", (s) => s.dialogue === "frmIntroduction" && s.images.Picture1);
  await click("images", "Picture1");
  s = await until("the display-settings message", (s) => s.dialogue === "msgNoDisplaySettings");
  if (!String(s.textes.qt_msgbox_label).startsWith("Le navigateur ne peut pas ouvrir les réglages de l'affichage"))
    fail(`the display-settings picture says "${s.textes.qt_msgbox_label}"`);
  await page.keyboard.press("Enter");
  await until("back to the information window", (s) => s.dialogue === "frmIntroduction" && s.boutons.cmdOK);
  await click("boutons", "cmdOK");
  await until("the start window without a dialog", (s) => s.dialogue === "" && s.fenetre === "frmDepart");

  // The 200-dice window: a click on "lancer", then Enter on it.
  await click("boutons", "cmdLancer");
  s = await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1);
  await click("boutons", "Command1");
  s = await until("a throw by mouse", (s) => s.textes.lblNbLancer === "1");
  const sixes = number(s.textes.lblNb6);
  if (!(sixes > 0 && sixes < 200))
    fail(`after one throw of 200 dice, ${s.textes.lblNb6} sixes`);
  await until("lancer enabled again", (s) => s.boutons.Command1);
  await page.keyboard.press("Enter");
  s = await until("a throw by Enter", (s) => s.textes.lblNbLancer === "2");
  if (!(number(s.textes.lblNb6) >= sixes))
    fail(`the sixes went down: ${sixes}, then ${s.textes.lblNb6}`);
  for (let t = 3; t <= 5; ++t) {
    await page.keyboard.press("Enter");
    s = await until(`throw ${t} by Enter`, (s) => s.textes.lblNbLancer === String(t));
  }
  console.log(`web: 200 dice, 5 throws: ${s.textes.lblNb6} sixes`);
  await screenshot("200des", [0xff, 0xff, 0xc0], 0.3);

  // A screen reader hears the counters in a polite live region, and its
  // "lancer" throws as Kubalia's does (a screen reader presses a button
  // with a click of its own, which leaves the keys on the canvas).
  await readerFinds("the 200-dice window's \"lancer\"", (n) => n.role === "button" && n.name === "lancer" && !n.disabled);
  const counters = (throwsShown, sixesShown) => (n) => n.around.includes("status")
    && n.name.includes(`Nombre de lancers : ${throwsShown} ;`) && n.name.includes(`Nombre de 6 : ${sixesShown}`);
  await readerFinds("the counters after 5 throws", counters(5, s.textes.lblNb6));
  const live = await page.evaluate(() => document.getElementById("miroir-compteurs").getAttribute("aria-live"));
  if (live !== "polite")
    fail(`the counters' region is aria-live="${live}"`);
  await page.evaluate(() => [...document.querySelectorAll("#miroir-boutons button")]
    .find((b) => b.textContent === "lancer").click());
  s = await until("a throw by the screen reader's \"lancer\"", (s) => s.textes.lblNbLancer === "6");
  await readerFinds("the counters after the screen reader's throw", counters(6, s.textes.lblNb6));
  console.log(`web: a screen reader finds the window's title, its buttons and its counters; its "lancer" threw`);

  // A presenter remote: PageDown, Right and Down throw with "lancer";
  // PageUp, Left, Up, "." and "b" do nothing. None scrolls the page.
  await events();
  let throws = 6;
  for (const key of ["PageDown", "ArrowRight", "ArrowDown"]) {
    await page.keyboard.press(key);
    s = await until(`a throw by ${key}`, (s) => s.textes.lblNbLancer === String(throws + 1));
    ++throws;
    await until("lancer enabled again", (s) => s.boutons.Command1);
  }
  for (const key of ["PageUp", "ArrowLeft", "ArrowUp", ".", "b"])
    await page.keyboard.press(key);
  await pause(500);
  s = await until("the window as it was", (s) => s.fenetre === "frm200des" && s.dialogue === "");
  if (s.textes.lblNbLancer !== String(throws))
    fail(`PageUp, Left, Up, "." or "b" threw: ${s.textes.lblNbLancer} throws`);
  const keys = await events();
  const scrolled = await page.evaluate(() => [window.scrollY, document.scrollingElement.scrollTop]);
  if (!keys.includes("keydown PageDown true") || scrolled.some((y) => y !== 0))
    fail(`PageDown went to the page (${keys.join(", ")}; scrolled ${scrolled})`);

  // The right-click menu: the table, then the picture, on the browser's
  // clipboard; Ctrl+C copies the table without the menu.
  const sixesNow = number(s.textes.lblNb6);
  const table = (text) => {
    const rows = text.split("\n").filter((row) => row);
    return rows.length === throws + 2 && rows[0] === "Lancer\tDés restants\tNombre de 6 à ce lancer"
      && rows[1] === "0\t200\t0" && rows[throws + 1].startsWith(`${throws}\t${200 - sixesNow}\t`);
  };
  await contextEntry("mnuCopierDonnees");
  let text = "";
  for (let i = 0; i < 40 && !table(text); ++i, await pause(50))
    text = await clipboardText();
  if (!table(text))
    fail(`"Copier les données" left on the clipboard: ${JSON.stringify(text)}`);
  await contextEntry("mnuCopierImage");
  let picture = null;
  // A read that meets the copy still being written finds the clipboard
  // changed under it: the picture is read again.
  for (let i = 0; i < 40 && !picture; ++i, await pause(50))
    picture = await clipboardPicture([0xff, 0xff, 0xc0]).catch((error) => {
      if (!String(error.message).includes("Clipboard data has changed"))
        throw error;
      return null;
    });
  const [, , frameWidth, frameHeight] = s.cadre;
  if (!picture || picture.width < frameWidth / 2 || picture.width > frameWidth || picture.height > frameHeight
      || picture.share < 0.3)
    fail(`"Copier l'image" left on the clipboard: ${JSON.stringify(picture)} (window ${frameWidth}×${frameHeight})`);
  console.log(`web: copied the table (${throws + 2} rows) and a ${picture.width}×${picture.height} picture`);
  await page.keyboard.down("Control");
  await page.keyboard.press("c");
  await page.keyboard.up("Control");
  text = "";
  for (let i = 0; i < 40 && !table(text); ++i, await pause(50))
    text = await clipboardText().catch(() => "");
  if (!table(text))
    fail(`Ctrl+C left on the clipboard: ${JSON.stringify(text)}`);
  // The window's own toggle, ticked when the menu opens again.
  await contextEntry("mnuCourbeTheorique");
  await contextEntry("mnuCourbeTheorique", ["mnuCourbeTheorique"]);

  // Full screen: F11 and F5 fill the page, and the page the screen; Escape,
  // or the browser leaving its full screen, returns. F5 does not reload.
  const page_ = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  const normal = JSON.stringify(s.cadre);
  for (const [keys, leave] of [[["F11"], "Escape"], [["F5"], "Escape"], [["Shift", "F5"], "browser"]]) {
    for (const key of keys.slice(0, -1))
      await page.keyboard.down(key);
    await page.keyboard.press(keys.at(-1));
    for (const key of keys.slice(0, -1))
      await page.keyboard.up(key);
    s = await until(`full screen by ${keys.join("+")}`, (s) => s.pleinEcran);
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 })
      .catch(() => fail(`${keys.join("+")}: the page did not go full screen`));
    const [width, height] = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
    s = await until(`the window filling the page after ${keys.join("+")}`,
      (s) => JSON.stringify(s.cadre) === JSON.stringify([0, 0, width, height]));
    if (leave === "Escape")
      await page.keyboard.press("Escape");
    else // as the browser's own Escape or menu does
      await page.evaluate(() => document.exitFullscreen());
    s = await until(`out of full screen by ${leave}`, (s) => !s.pleinEcran && JSON.stringify(s.cadre) === normal);
    // The browser leaves its full screen a frame or more after it is asked
    // (headless, the page keeps its size meanwhile, so the window may be
    // normal already).
    await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 })
      .catch(() => fail(`the page stayed full screen after ${leave}`));
  }
  // A remote's Escape and F5 one right after the other, before the browser
  // has finished leaving: the page leaves and comes back to full screen, and
  // the window, read after that, fills it. The browser tells of each change a
  // frame late: its word that it left must not take the window out again.
  // (`kubaliaShown` is read when asked: what is read after that is the window then.)
  await page.keyboard.press("F5");
  await until("full screen by F5 again", (s) => s.pleinEcran);
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 })
    .catch(() => fail("F5 again: the page did not go full screen"));
  await page.evaluate(() => {
    window.kubaliaFullScreenChanges = [];
    document.addEventListener("fullscreenchange", () => window.kubaliaFullScreenChanges.push(
      [document.fullscreenElement ? "in" : "out", performance.now()]));
  });
  await page.keyboard.press("Escape");
  await page.keyboard.press("F5");
  await page.waitForFunction(() => {
    const changes = window.kubaliaFullScreenChanges;
    return changes.length >= 2 && changes.at(-2)[0] === "out" && changes.at(-1)[0] === "in";
  }, { timeout: 5000 }).catch(async () => fail("Escape then F5 at once: the page did not leave and come back " +
    `to full screen (${JSON.stringify(await page.evaluate(() => window.kubaliaFullScreenChanges))})`));
  const [fullWidth, fullHeight] = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  s = await until("the window filling the page after Escape then F5 at once",
    (s) => s.pleinEcran && JSON.stringify(s.cadre) === JSON.stringify([0, 0, fullWidth, fullHeight]));
  await page.keyboard.press("Escape");
  s = await until("out of full screen by Escape", (s) => !s.pleinEcran && JSON.stringify(s.cadre) === normal);
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 })
    .catch(() => fail("the page stayed full screen after Escape"));
  if (s.textes.lblNbLancer !== String(throws) || (await notice()))
    fail(`full screen changed the game (${s.textes.lblNbLancer} throws) or was refused: ${await notice()}`);
  const keysSeen = await events();
  if (!keysSeen.includes("keydown F5 true"))
    fail(`F5 went to the browser (it reloads the page): ${keysSeen.join(", ")}`);
  console.log(`web: full screen by F11, F5, Shift+F5 and Escape then F5 at once in a ${page_[0]}×${page_[1]} page`);


  // Full screen belongs to the lesson: after F5, "Suite" (Ctrl+S) opens the
  // 1000-dice window full screen, in the browser's full screen still;
  // Escape ends it there.
  await page.keyboard.press("F5");
  await until("full screen by F5 before Suite", (s) => s.pleinEcran);
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 })
    .catch(() => fail("F5 before Suite: the page did not go full screen"));
  await page.keyboard.down("Control");
  await page.keyboard.press("s");
  await page.keyboard.up("Control");
  s = await until("the 1000-dice window full screen after Suite", (s) => s.fenetre === "frm1000des" && s.pleinEcran);
  await pause(500);
  if (!(await pageFullScreen()))
    fail("Suite in full screen: the page left the browser's full screen");
  await page.keyboard.press("Escape");
  s = await until("the 1000-dice window out of full screen", (s) => s.fenetre === "frm1000des" && !s.pleinEcran);
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 })
    .catch(() => fail("Escape after Suite: the page stayed full screen"));
  console.log("web: full screen kept from the 200-dice window to the 1000-dice window by Suite, left by Escape");

  // The million-dice window through the menu bar, by mouse.
  const menu = Object.keys(s.menus).find((name) => name !== "mnuFichier" && name !== "mnuAide");
  await click("menus", menu);
  await until("the number-of-dice menu", (s) => s.menus.mnuNbrde1M);
  await click("menus", "mnuNbrde1M");
  await until("the million-dice window", (s) => s.fenetre === "frm1Mdes" && s.boutons.Command1);
  await click("boutons", "Command1");
  s = await until("a throw of a million dice", (s) => s.textes.lblNbLancer === "1", 30);
  const left = number(String(s.textes.lblNbRest).split("=").pop());
  if (!(left > 800000 && left < 870000))
    fail(`a million dice, one throw: ${s.textes.lblNbRest}`);
  console.log(`web: a million dice, one throw: ${s.textes.lblNbRest}`);
  await screenshot("1Mdes", [0xff, 0xff, 0xc0], 0.3);

  // "R.A.Z." asks in a dialog; the page goes on while it is up, and "oui"
  // starts afresh.
  await click("boutons", "cmdRAZ");
  await until("the R.A.Z confirmation", (s) => s.dialogue === "frmConfirm" && s.boutons.cmdOK);
  await click("boutons", "cmdOK");
  await until("a fresh game after oui", (s) => s.dialogue === "" && s.fenetre === "frm1Mdes"
    && s.textes.lblNbLancer === undefined && s.boutons.Command1);

  // Back to the start window, "FIN", the closing page, and again.
  await click("menus", "mnuFichier");
  await until("the file menu", (s) => s.menus.mnuFichierQuitter);
  await click("menus", "mnuFichierQuitter");
  await until("the start window again", (s) => s.fenetre === "frmDepart" && s.boutons.cmdfin);
  await click("boutons", "cmdfin");
  await page.waitForFunction(() => !document.getElementById("ferme").hidden, { timeout: 10000 })
    .catch(() => fail("FIN did not show the closing page"));
  const closing = await page.$eval("#ferme h1", (h) => h.textContent);
  if (closing !== "Kubalia est fermé")
    fail(`the closing page says "${closing}"`);
  // Started again as from a page served without https, where the browser
  // has no clipboard: a copy says why nothing was copied.
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "clipboard", { value: undefined });
    Object.defineProperty(window, "isSecureContext", { value: false });
  });
  await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#relancer")]);
  await until("the start window after Relancer", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
  await watchEvents();
  await click("boutons", "cmdLancer");
  await until("the 200-dice window again", (s) => s.fenetre === "frm200des" && s.boutons.Command1);
  await contextEntry("mnuCopierDonnees");
  await page.waitForFunction(() => !document.getElementById("signal").hidden, { timeout: 5000 })
    .catch(() => fail("a copy without a clipboard said nothing"));
  const said = await notice();
  if (!said.startsWith("Le navigateur ne permet de copier dans le presse-papiers que depuis une page ouverte en https"))
    fail(`a copy without a clipboard says "${said}"`);

  if (problems.length)
    fail(`the page reported errors:\n  ${problems.join("\n  ")}`);
  console.log("web: every step passed");
} catch (error) {
  console.error(`web: ${error.message}`);
  if (page)
    await page.screenshot({ path: join(shots, "failure.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
