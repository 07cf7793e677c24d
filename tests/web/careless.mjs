// SPDX-License-Identifier: GPL-3.0-or-later
// Kubalia's page under a careless hand, in headless Chromium, every step a
// real mouse, touch or keyboard event sent through the browser:
//  - the faults once seen in the page, each reproduced as it was met and
//    checked gone: clicks beside an open dialog, keys after a dialog or a
//    menu closes, Space and Enter after a menu opened by a click and closed
//    by Escape, a window taller than the page, Qt's own title bar and its
//    buttons, an upright phone, no right click on a touch screen;
//  - clicks in the page's corners and on the window's edges;
//  - every page size a teacher or a pupil may have, with and without touch:
//    the window fills the page and no control or text lies outside it;
//  - a seeded random run of real input across all the windows, many of its
//    events while a dialog or a menu is open, that fails on any page error
//    or console error, on a page that stops answering, and on a game lost
//    other than by a reset or a window the hand chose.
// Usage: node careless.mjs URL SCREENSHOT_FOLDER [EVENTS] [SEED] [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, shots, eventsArg = "1000", seedArg = String(Date.now() % 1000000),
       chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node careless.mjs URL SCREENSHOT_FOLDER [EVENTS] [SEED] [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
let page, shown, until, click;

function fail(message) {
  throw new Error(message);
}

// The throws of the game on the screen: each study window names its counter
// lblNbLancer (lblNblancer in the sixes window), and the one-die window
// writes "nombre de lancers = N" in it.
function throwsOf(s) {
  const text = s.textes.lblNbLancer ?? s.textes.lblNblancer;
  if (text === undefined)
    return 0;
  const digits = String(text).split("=").pop().replace(/\s/g, "");
  return Number(digits) || 0;
}
// The rows of the program's table of studies (kubaliaEssai.etudes()): each
// window's name, its study and the "Nombre de dés" entries that lead to it.
let studies;
const studyWindow = (s) => s.fenetre !== "frmDepart" && s.fenetre !== "";
const quiet = (s) => s.dialogue === "" && s.menuOuvert === "";

async function openPage(width, height, touch = false, mobile = touch) {
  page = await browser.newPage();
  ({ shown, until, click } = pageTools(page));
  await page.setViewport({ width, height, hasTouch: touch, isMobile: mobile });
  const origin = new URL(url).origin;
  await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write",
                                                                     "clipboard-sanitized-write"]);
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (process.env.CARELESS_TRACE && message.text().startsWith("uncancellable"))
      console.log(message.text());
    if (message.type() === "error")
      problems.push(`console: ${message.text()}`);
  });
  // A tab closed or reloaded with an experiment asks first; the answer here is "stay".
  page.on("dialog", async (dialog) => {
    page.lastDialog = dialog.type();
    await dialog.dismiss().catch(() => {});
  });
  await page.goto(url, { waitUntil: "load" });
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
  // The table of studies, as the program has it: the windows walked below.
  studies ??= await page.evaluate(() => window.kubaliaEssai.etudes());
  // When the program last wrote what shows: a page that stops answering stops
  // writing. The program writes it every 100 ms once asked to.
  await page.evaluate(() => {
    window.kubaliaEssai.suivre();
    let shownNow = window.kubaliaShown;
    Object.defineProperty(window, "kubaliaShown", { configurable: true, get: () => shownNow,
      set: (value) => { shownNow = value; window.kubaliaShownAt = performance.now(); } });
  });
}

function checkProblems(where) {
  if (problems.length)
    fail(`${where}: the page reported errors:\n  ${problems.slice(0, 12).join("\n  ")}`);
}

async function keys(...combination) {
  for (const key of combination.slice(0, -1))
    await page.keyboard.down(key);
  await page.keyboard.press(combination.at(-1));
  for (const key of combination.slice(0, -1).reverse())
    await page.keyboard.up(key);
}

async function openStudy(name) {
  let s = await shown();
  if (s.fenetre === name)
    return s;
  if (s.fenetre === "frmDepart") {
    await click("boutons", "cmdLancer");
    s = await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1);
    if (name === "frm200des")
      return s;
  }
  // Through the "Nombre de dés" menu of a decay window, or the "Suite" chain.
  const numberMenu = Object.keys(s.menus).find((m) => m !== "mnuFichier" && m !== "mnuAide");
  await click("menus", numberMenu);
  s = await until("the number-of-dice menu", (s) => Object.keys(s.menus).length > 3);
  const entry = studies.find((row) => row.fenetre === name)?.entrees.find((e) => s.menus[e]);
  if (entry) {
    await click("menus", entry);
  } else {
    await page.keyboard.press("Escape");
    for (let i = 0; i < 8 && (await shown()).fenetre !== name; ++i) {
      await keys("Control", "s");
      await pause(300);
    }
  }
  return until(`the window ${name}`, (s) => s.fenetre === name && s.dialogue === "");
}

// One throw by the given key (or a click on "lancer") must show.
async function throwsWith(what, act, seconds = 10) {
  const before = throwsOf(await shown());
  await act();
  return until(`a throw by ${what}`, (s) => throwsOf(s) > before, seconds);
}

// The faults once seen, each as it was met.
async function faults() {
  const table = [];
  const passed = (name) => { table.push(name); console.log(`careless: fixed: ${name}`); };

  // 1. Clicks on the chart behind "À propos", then "Aide": each raised
  //    "Maximum call stack size exceeded" and the tenth killed the page.
  let s = await openStudy("frm200des");
  await throwsWith("a click", () => click("boutons", "Command1"));
  const game = throwsOf(await shown());
  for (const entry of ["mnuAideApropos", "mnuAideAide"]) {
    await click("menus", "mnuAide");
    await until("the ? menu", (s) => s.menus[entry]);
    await click("menus", entry);
    s = await until("the dialog", (s) => s.dialogue !== "");
    const [x, y, w, h] = s.cadre;
    for (let i = 0; i < 6; ++i) {
      await page.mouse.click(x + w * (0.1 + 0.05 * i), y + h * 0.85);
      await pause(60);
    }
    await page.touchscreen.tap(x + w * 0.2, y + h * 0.8).catch(() => {});
    s = await until("the dialog still up and active", (s) => s.dialogue !== "" && s.actif === s.dialogue, 5);
    checkProblems(`clicks beside ${s.dialogue}`);
    // It still answers its own keys.
    await page.keyboard.press("Escape");
    s = await until("the dialog closed by Escape", (s) => s.dialogue === "", 5);
    if (s.fenetre !== "frm200des" || throwsOf(s) !== game)
      fail(`clicks beside a dialog changed the game: ${s.fenetre}, ${throwsOf(s)} throws`);
  }
  passed("clicks beside À propos and Aide");

  // 2. After a dialog closes the window has the keys at once: Space,
  //    PageDown and Enter throw; in the start window, the focused button
  //    takes Enter.
  for (const [entry, close] of [["mnuAideAide", "Enter"], ["mnuAideApropos", "click"], ["mnuAideAide", "Escape"]]) {
    await click("menus", "mnuAide");
    await until("the ? menu", (s) => s.menus[entry]);
    await click("menus", entry);
    s = await until("the dialog", (s) => s.dialogue !== "" && s.boutons.Command1);
    if (close === "click")
      await click("boutons", "Command1");
    else
      await page.keyboard.press(close);
    await until("the dialog closed", (s) => s.dialogue === "");
    for (const key of ["Space", "PageDown", "Enter"]) {
      await throwsWith(`${key} right after ${entry} closed by ${close}`, () => page.keyboard.press(key), 5);
      await until("lancer enabled again", (s) => s.boutons.Command1);
    }
  }
  // The information window's message, then the start window's "À propos".
  await click("menus", "mnuFichier");
  await until("the file menu", (s) => s.menus.mnuFichierQuitter);
  await click("menus", "mnuFichierQuitter");
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.dialogue === "");
  await click("boutons", "cmdinfo");
  s = await until("the information window", (s) => s.dialogue === "frmIntroduction" && s.images.Picture1);
  await click("images", "Picture1");
  await until("the display-settings message", (s) => s.dialogue === "msgNoDisplaySettings");
  await page.keyboard.press("Enter");
  s = await until("the information window active again", (s) => s.dialogue === "frmIntroduction"
    && s.actif === "frmIntroduction", 5);
  await page.keyboard.press("Escape");
  await until("the start window active again", (s) => s.dialogue === "" && s.actif === "frmDepart", 5);
  await click("boutons", "cmdApropos");
  await until("À propos from the start window", (s) => s.dialogue === "frmApropos");
  await page.keyboard.press("Escape");
  s = await until("the start window active again", (s) => s.dialogue === "" && s.actif === "frmDepart" && s.focus, 5);
  // The focus is back on "À propos du logiciel": Enter opens it again.
  await page.keyboard.press("Enter");
  await until("Enter on the start window's button", (s) => s.dialogue === "frmApropos", 5);
  await page.keyboard.press("Escape");
  await until("À propos closed", (s) => s.dialogue === "" && s.actif === "frmDepart", 5);
  passed("keys right after Aide, À propos and the display-settings message close");
  // A key pressed right after the click that opens a dialog, without waiting
  // for it, is the dialog's (its Escape, its Enter), not lost on the window
  // beneath it.
  await click("boutons", "cmdApropos");
  await page.keyboard.press("Escape");
  await pause(300);
  await until("À propos opened and closed at once by Escape",
    (s) => s.dialogue === "" && s.actif === "frmDepart", 5);
  await click("boutons", "cmdinfo");
  await until("the information window", (s) => s.dialogue === "frmIntroduction" && s.images.Picture1);
  await click("images", "Picture1");
  await page.keyboard.press("Enter");
  await pause(300);
  await until("the display-settings message opened and closed at once by Enter",
    (s) => s.dialogue === "frmIntroduction" && s.actif === "frmIntroduction", 5);
  await page.keyboard.press("Escape");
  await until("the start window active again", (s) => s.dialogue === "" && s.actif === "frmDepart", 5);
  passed("keys right after a click opened À propos and the display-settings message");
  // The same for a study window: PageDown from the remote right after the
  // click on "Lancer" throws in the 200-dice window, not lost on the start
  // window that the click closed.
  await click("boutons", "cmdLancer");
  await page.keyboard.press("PageDown");
  await until("PageDown right after the click on Lancer, thrown in the 200-dice window",
    (s) => s.fenetre === "frm200des" && s.dialogue === "" && throwsOf(s) === 1, 5);
  passed("a key right after a click opened a study window");

  // 3. "Fichier" by a click, Escape, Space, Enter: Space reopened the menu
  //    and Enter chose "Suite", replacing the 200-dice game.
  s = await openStudy("frm200des");
  await throwsWith("a click", () => click("boutons", "Command1"));
  await click("menus", "mnuFichier");
  await until("the file menu", (s) => s.menus.mnuSuite);
  await page.keyboard.press("Escape");
  await until("the file menu closed", (s) => !s.menus.mnuSuite);
  await throwsWith("Space after the menu", () => page.keyboard.press("Space"), 5);
  await until("lancer enabled again", (s) => s.boutons.Command1);
  await throwsWith("Enter after the menu", () => page.keyboard.press("Enter"), 5);
  s = await shown();
  if (s.fenetre !== "frm200des" || s.menus.mnuSuite)
    fail(`Space and Enter after a menu closed by Escape: ${s.fenetre}, menu open: ${!!s.menus.mnuSuite}`);
  // The right-click menu closed by Escape, and by a click beside it.
  const [x, y, w, h] = s.cadre;
  for (const close of ["Escape", "click"]) {
    await page.mouse.click(x + w / 2, y + h * 0.7, { button: "right" });
    await until("the context menu", (s) => s.menus.mnuCopierDonnees);
    if (close === "Escape")
      await page.keyboard.press("Escape");
    else
      await page.mouse.click(x + w * 0.05, y + h * 0.95);
    await until("the context menu closed", (s) => !s.menus.mnuCopierDonnees);
    await throwsWith(`Space after the context menu closed by ${close}`, () => page.keyboard.press("Space"), 5);
    await until("lancer enabled again", (s) => s.boutons.Command1);
  }
  passed("Space and Enter after a menu opened by a click and closed");

  // 4 and 5. The window is the page: no title bar, no ×, no restore
  //    button; a click where they were changes nothing.
  const inner = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  s = await shown();
  if (JSON.stringify(s.cadre) !== JSON.stringify([0, 0, ...inner]))
    fail(`the window's frame ${s.cadre} is not the page ${inner}`);
  const thrown = throwsOf(s);
  for (const [px, py] of [[inner[0] - 12, 12], [inner[0] - 40, 12], [inner[0] - 70, 12], [inner[0] / 2, 8]]) {
    await page.mouse.click(px, py);
    await pause(150);
    await page.keyboard.press("Escape"); // a menu the click may have opened
  }
  s = await until("the window as it was", (s) => quiet(s));
  if (s.fenetre !== "frm200des" || throwsOf(s) !== thrown || JSON.stringify(s.cadre) !== JSON.stringify([0, 0, ...inner]))
    fail(`clicks where Qt's title bar was changed the window: ${s.fenetre}, ${s.cadre}`);
  const title = await page.title();
  if (title !== "Lancer des dés : avec 200 dés")
    fail(`the page's title is "${title}"`);
  // Closing the tab with throws asks first ("stay" here).
  page.lastDialog = "";
  await page.reload({ waitUntil: "domcontentloaded", timeout: 3000 }).catch(() => {});
  await pause(300);
  if (page.lastDialog !== "beforeunload")
    fail("reloading the page with an experiment under way did not ask first");
  s = await until("the game after staying", (s) => s.fenetre === "frm200des");
  if (throwsOf(s) !== thrown)
    fail(`staying on the page lost the game: ${throwsOf(s)} throws`);
  passed("no title bar, the window is the page, closing the tab asks first");
  checkProblems("the faults");
  return table;
}

// Clicks in each corner and on the edges of the window: nothing is lost.
async function cornersAndEdges() {
  const s0 = await openStudy("frm200des");
  const thrown = throwsOf(s0);
  const [x, y, w, h] = s0.cadre;
  const spots = [[x + 1, y + 1], [x + w - 2, y + 1], [x + 1, y + h - 2], [x + w - 2, y + h - 2],
                 [x + w / 2, y + 1], [x + w / 2, y + h - 2], [x + 1, y + h / 2], [x + w - 2, y + h / 2]];
  for (const [px, py] of spots) {
    await page.mouse.click(px, py);
    await page.keyboard.press("Escape");
    await page.mouse.click(px, py, { button: "right" });
    await pause(100);
    await page.keyboard.press("Escape");
  }
  const s = await until("the window after clicks on its edges", (s) => quiet(s));
  if (s.fenetre !== "frm200des" || throwsOf(s) !== thrown)
    fail(`clicks on the window's edges changed the game: ${s.fenetre}, ${throwsOf(s)} throws`);
  checkProblems("corners and edges");
  console.log("careless: clicks in the corners and on the edges changed nothing");
}

// Every control and text of each window inside the page, at every size:
// the start window and every decay window of the table of studies.
async function sizes() {
  const windows = ["frmDepart", ...studies.filter((row) => row.etude === "decroissance").map((row) => row.fenetre)];
  if (windows.length < 2)
    fail(`the table of studies gave no decay window: ${JSON.stringify(studies)}`);
  const sizesSeen = [];
  for (const [width, height, touch] of [[800, 600, false], [1280, 800, false], [1920, 1080, false],
                                         [3840, 2160, false], [1024, 768, true], [390, 844, true], [844, 390, true]]) {
    if (touch !== Boolean(page.viewport().hasTouch)) {
      // Chromium reloads a page to give it touch: a new one starts afresh.
      await page.close();
      await openPage(width, height, touch);
    } else {
      await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
    }
    for (const name of windows) {
      let s = await until("the page", (s) => s.fenetre !== "");
      if (name === "frmDepart" && s.fenetre !== "frmDepart") {
        await click("menus", "mnuFichier");
        await until("the file menu", (s) => s.menus.mnuFichierQuitter);
        await click("menus", "mnuFichierQuitter");
      } else if (name !== "frmDepart") {
        await openStudy(name);
      }
      s = await until(`${name} filling a ${width}×${height} page`, (s) => s.fenetre === name
        && JSON.stringify(s.cadre) === JSON.stringify([0, 0, width, height]), 20);
      for (const [kind, places] of [["button", s.boutons], ["text", s.placesTextes], ["menu", s.menus]])
        for (const [control, [cx, cy, cw, ch]] of Object.entries(places))
          if (cx < 0 || cy < 0 || cx + cw > width + 1 || cy + ch > height + 1 || cw < 1 || ch < 1)
            fail(`${name} at ${width}×${height}: the ${kind} ${control} lies outside the page (${cx}, ${cy}, ${cw}, ${ch})`);
      if (name === "frm200des") {
        await page.screenshot({ path: join(shots, `careless-${width}x${height}.png`) });
        const hint = await page.evaluate(() => getComputedStyle(document.getElementById("tourner")).display !== "none");
        if (hint !== (width === 390))
          fail(`at ${width}×${height} the line asking to turn the phone is ${hint ? "shown" : "hidden"}`);
        if (touch) {
          // 7. A long press opens the right-click menu; a tap picks an entry.
          const [x, y, w, h] = s.cadre;
          const session = await page.target().createCDPSession();
          await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: x + w / 2, y: y + h * 0.7 }] });
          await pause(800);
          await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
          s = await until("the right-click menu after a long press", (s) => s.menus.mnuCopierDonnees, 5);
          const [mx, my, mw, mh] = s.menus.mnuCopierDonnees;
          await page.touchscreen.tap(mx + mw / 2, my + mh / 2);
          await until("the menu closed after a tap on its entry", (s) => !s.menus.mnuCopierDonnees, 5);
          const text = await page.evaluate(() => navigator.clipboard.readText()).catch(() => "");
          if (!text.startsWith("Lancer\t"))
            fail(`the long press's "Copier les données" left ${JSON.stringify(text.slice(0, 40))}`);
          await session.detach();
        }
      }
    }
    sizesSeen.push(`${width}×${height}${touch ? " (touch)" : ""}`);
  }
  await page.close();
  // A laptop with a touch screen: mouse, keys and fingers.
  await openPage(1280, 800, true, false);
  checkProblems("page sizes");
  console.log(`careless: every control inside the page at ${sizesSeen.join(", ")}; a long press opens the menu`);
}

// A small seeded generator (mulberry32): the same seed, the same run.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The random run. After every event the page must still answer (its hook
// writes again within 5 s); a throw count that goes down, or a window that
// goes with its game, must come from a choice the hand made: a reset
// (R.A.Z., "oui"), a menu entry, Ctrl+S or a start-window button.
async function randomRun(count, seed) {
  const random = generator(seed);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const counts = {};
  const started = Date.now();
  const keyList = [["Space"], ["Enter"], ["Escape"], ["Tab"], ["Shift", "Tab"], ["PageDown"], ["PageUp"],
                   ["ArrowRight"], ["ArrowDown"], ["ArrowLeft"], ["F5"], ["Shift", "F5"], ["F11"], ["."], ["b"],
                   ["Alt", "f"], ["Alt", "n"], ["Alt", "a"], ["Control", "c"], ["Control", "s"], ["ContextMenu"]];
  const session = await page.target().createCDPSession();
  if (process.env.CARELESS_TRACE)
    await page.evaluate(() => {
      const original = Event.prototype.preventDefault;
      Event.prototype.preventDefault = function () {
        if (!this.cancelable)
          console.log(`uncancellable ${this.type} on ${this.target && (this.target.id || this.target.tagName)}: ${new Error().stack}`);
        return original.call(this);
      };
    });
  let s = await shown();
  let whileOpen = 0;
  for (let i = 0; i < count; ++i) {
    const before = s;
    const open = !quiet(before);
    const [x, y, w, h] = before.cadre.length ? before.cadre : [0, 0, 1280, 800];
    const point = () => [x + 2 + random() * (w - 4), y + 2 + random() * (h - 4)];
    const roll = random();
    let kind;
    let chosen = false; // a reset or a window the hand chose
    const onControl = (place) => {
      const [cx, cy, cw, ch] = place;
      return [cx + cw / 2, cy + ch / 2];
    };
    const names = Object.keys(before.boutons).filter((b) => b !== "cmdfin");
    // A point on R.A.Z. is a reset the hand chose, as a click on it is.
    const onReset = ([px, py]) => {
      const place = before.boutons.cmdRAZ;
      return Boolean(place) && px >= place[0] && px <= place[0] + place[2] && py >= place[1] && py <= place[1] + place[3];
    };
    if (roll < 0.25 && names.length) {
      kind = "click on a button";
      const name = pick(names);
      chosen = /^cmd(RAZ|OK|Lancer|Apropos|info)$|^Command[0-9]$/.test(name) && (before.dialogue !== "" || before.fenetre === "frmDepart" || name === "cmdRAZ");
      const [px, py] = onControl(before.boutons[name]);
      await page.mouse.click(px, py);
    } else if (roll < 0.40) {
      kind = "click anywhere";
      const [px, py] = point();
      chosen = open || before.fenetre === "frmDepart" || onReset([px, py]);
      await page.mouse.click(px, py);
    } else if (roll < 0.47) {
      kind = "tap";
      const [px, py] = point();
      chosen = open || before.fenetre === "frmDepart" || onReset([px, py]);
      await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: px, y: py }] });
      await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    } else if (roll < 0.50) {
      kind = "long press";
      const [px, py] = point();
      await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: px, y: py }] });
      await pause(600);
      await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    } else if (roll < 0.55) {
      kind = "right click";
      const [px, py] = point();
      await page.mouse.click(px, py, { button: "right" });
    } else if (roll < 0.65) {
      kind = "click on a menu";
      const menus = Object.keys(before.menus);
      if (menus.length) {
        const name = pick(menus);
        chosen = true;
        const [px, py] = onControl(before.menus[name]);
        await page.mouse.click(px, py);
      }
    } else {
      let combination = pick(keyList);
      // Space or Enter on the start window's "FIN" would end Kubalia, as a
      // click on it would (the hand never clicks it): Tab goes past it instead.
      if ((combination[0] === "Enter" || combination[0] === "Space") && before.focus === "cmdfin" && !open)
        combination = ["Tab"];
      kind = `key ${combination.join("+")}`;
      // Keys in an open menu or dialog choose; Ctrl+S is "Suite"; Space or
      // Enter on a reset or a start-window button press it.
      chosen = open || combination.includes("Control") || combination[0] === "Alt"
        || /^(cmdRAZ|cmdOK|cmdLancer|cmdinfo|cmdApropos|Command[0-9])$/.test(before.focus) && before.fenetre === "frmDepart"
        || before.focus === "cmdRAZ";
      if (combination[0] === "Enter" || combination[0] === "Space")
        chosen ||= before.focus === "cmdRAZ" || before.fenetre === "frmDepart";
      await keys(...combination);
    }
    counts[kind] = (counts[kind] || 0) + 1;
    if (process.env.CARELESS_TRACE)
      console.log(`careless: event ${i}: ${kind} in ${before.fenetre} "${before.dialogue}" "${before.menuOuvert}" ${before.pleinEcran} actif=${before.actif} focus=${before.focus} qt=${before.fenetreQt}`);
    if (open)
      ++whileOpen;
    // The page answers: the hook writes again after the event.
    const sent = await page.evaluate(() => performance.now());
    await page.waitForFunction((t) => window.kubaliaShownAt > t + 100, { timeout: 5000 }, sent)
      .catch(() => fail(`event ${i} (${kind}): the page stopped answering`));
    if (await page.evaluate(() => !document.getElementById("ferme").hidden))
      fail(`event ${i} (${kind}): Kubalia closed`);
    s = await shown();
    const lost = (s.fenetre !== before.fenetre && studyWindow(before) && throwsOf(before) > 0)
      || (s.fenetre === before.fenetre && throwsOf(s) < throwsOf(before));
    if (lost && !chosen)
      fail(`event ${i} (${kind}) lost the game of ${before.fenetre} (${throwsOf(before)} throws; now ${s.fenetre}, ` +
           `${throwsOf(s)}; focus was ${before.focus}, dialog "${before.dialogue}")`);
    checkProblems(`event ${i} (${kind})`);
    // Once nothing is open, the window has the keys again: no dialog or menu
    // that has gone keeps them, and no key waits for a click.
    if (quiet(s) && s.actif !== s.fenetre)
      s = await until(`after event ${i} (${kind}), ${s.fenetre} active again`,
                      (t) => !quiet(t) || t.actif === t.fenetre, 3);
    if (i % 100 === 99)
      console.log(`careless: ${i + 1} events, ${Math.round((Date.now() - started) / 1000)} s, now in ${s.fenetre}`);
  }
  await session.detach();
  const summary = Object.entries(counts).sort().map(([k, n]) => `${k} ${n}`).join(", ");
  console.log(`careless: random run, seed ${seed}: ${count} events in ${Math.round((Date.now() - started) / 1000)} s, ` +
              `${whileOpen} of them with a dialog or a menu open; ${summary}`);
}

try {
  await openPage(1280, 800);
  const fixed = await faults();
  await cornersAndEdges();
  await sizes();
  await randomRun(Number(eventsArg), Number(seedArg));
  checkProblems("the whole visit");
  console.log(`careless: every step passed (${fixed.length} faults checked gone)`);
} catch (error) {
  console.error(`careless: ${error.message}`);
  if (page)
    await page.screenshot({ path: join(shots, "careless-failure.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
