// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog of the page, at every page size the browser stage tries, with
// a mouse and with a finger, in headless Chromium with real input: each one
// opens whole inside the page and centred in it, with no title bar (its
// buttons answered a mouse, never a finger), every control inside it; each
// of its buttons closes it by a click or a tap as it should, and Escape
// closes it where it takes Escape; a phone turned with a help open keeps it
// whole and centred; on a 4K page a dialog and the menu bar are larger than
// on a 1280 x 800 one by the page's own ratio. Every fault seen is listed,
// with a picture of the page, before the run fails.
// Usage: node dialogs.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node dialogs.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
  process.exit(2);
}

// The page sizes of the browser stage (careless.mjs), each with and without touch.
const SIZES = [[800, 600], [1280, 800], [1920, 1080], [3840, 2160], [1024, 768], [390, 844], [844, 390]];
// Each window with the dialogs it opens: how to open each one, the buttons
// that close it (one per visit, in turn) and whether Escape closes it.
// "R.A.Z ?" takes no Escape, as designed; its "oui" gives a fresh window.
const GROUPS = [
  { window: "frmDepart", dialogs: [
    { name: "frmIntroduction", open: ["boutons", "cmdinfo"], close: ["cmdOK"], escape: true,
      // The picture opens the message that the page cannot open the display settings.
      inside: { name: "msgNoDisplaySettings", open: ["images", "Picture1"], close: ["cmdOK"], escape: true } },
    { name: "frmApropos", open: ["boutons", "cmdApropos"], close: ["Command1"], escape: true },
  ] },
  { window: "frm200des", dialogs: [{ name: "frmAide", menu: "mnuAideAide", close: ["Command1"], escape: true }] },
  { window: "frm1Mdes", dialogs: [{ name: "frmConfirm", open: ["boutons", "cmdRAZ"], close: ["cmdNo", "cmdOK"], escape: false }] },
  { window: "frmalea1de", dialogs: [{ name: "frmAidealea", menu: "mnuAideAide", close: ["Command1"], escape: true }] },
  { window: "frm1Mdesdivers", dialogs: [{ name: "frmAideDiversDes", menu: "mnuAideAide", close: ["Command1"], escape: true }] },
];

const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
const faults = [];
const pictured = new Set();
let page, shown, until, touch = false;
let visits = 0;

async function openPage(width, height, withTouch) {
  touch = withTouch;
  page = await browser.newPage();
  ({ shown, until } = pageTools(page));
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      problems.push(`console: ${message.text()}`);
  });
  page.on("dialog", async (dialog) => { await dialog.dismiss().catch(() => {}); });
  await page.goto(url + (url.includes("?") ? "&" : "?") + "essai", { waitUntil: "load" });
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
}

function checkProblems(where) {
  if (problems.length)
    throw new Error(`${where}: the page reported errors:\n  ${problems.slice(0, 12).join("\n  ")}`);
}

// A click, or a tap with a finger, in the middle of a place of a reading.
async function press([x, y, w, h]) {
  if (touch)
    await page.touchscreen.tap(x + w / 2, y + h / 2);
  else
    await page.mouse.click(x + w / 2, y + h / 2);
}

async function pressNamed(kind, name, what) {
  const s = await shown();
  const place = s[kind][name];
  if (!place)
    throw new Error(`${what}: ${name} is not on the screen (${kind}: ${Object.keys(s[kind]).join(" ")})`);
  await press(place);
}

async function fault(message, picture) {
  faults.push(message);
  if (picture && !pictured.has(picture)) {
    pictured.add(picture);
    await page.screenshot({ path: join(shots, `dialogs-${picture}.png`) });
  }
}

const where = (width, height) => `${width}×${height}${touch ? " (touch)" : ""}`;

// The window filling a page of this size, no dialog up.
async function fill(name, width, height) {
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  return until(`${name} filling a page of ${where(width, height)}`, (s) => s.fenetre === name && s.dialogue === ""
    && JSON.stringify(s.cadre) === JSON.stringify([0, 0, width, height]));
}

async function goTo(name) {
  let s = await shown();
  if (s.fenetre === name)
    return;
  if (s.fenetre !== "frmDepart") {
    await pressNamed("menus", "mnuFichier", "the file menu");
    await until("the file menu", (s) => s.menus.mnuFichierQuitter);
    await pressNamed("menus", "mnuFichierQuitter", "Quitter");
    s = await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer);
    if (name === "frmDepart")
      return;
  }
  const button = { frmalea1de: "Command2", frm200des: "cmdLancer", frm1Mdes: "cmdLancer", frm1Mdesdivers: "Command1" }[name];
  await pressNamed("boutons", button, `the way to ${name}`);
  if (name === "frm1Mdes") {
    s = await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.menus.mnuAide);
    const numberMenu = Object.keys(s.menus).find((m) => m !== "mnuFichier" && m !== "mnuAide");
    await pressNamed("menus", numberMenu, "the number-of-dice menu");
    s = await until("the number-of-dice menu", (s) => s.menus.nmuNbr1M || s.menus.mnuNbrde1M);
    await pressNamed("menus", s.menus.nmuNbr1M ? "nmuNbr1M" : "mnuNbrde1M", "a million dice");
  }
  await until(`the window ${name}`, (s) => s.fenetre === name && s.dialogue === "");
}

async function open(dialog) {
  if (dialog.menu) {
    await pressNamed("menus", "mnuAide", "the ? menu");
    await until("the ? menu", (s) => s.menus[dialog.menu]);
    await pressNamed("menus", dialog.menu, "Aide");
  } else {
    await pressNamed(dialog.open[0], dialog.open[1], `the way to ${dialog.name}`);
  }
  return until(`${dialog.name} open`, (s) => s.dialogue === dialog.name && s.cadreDialogue.length === 4);
}

// The dialog whole inside the page, centred, without a title bar, every
// control inside it; returns its frame.
async function inside(name, width, height, s, picture) {
  const at = `${name} at ${where(width, height)}`;
  const [x, y, w, h] = s.cadreDialogue;
  if (x < 0 || y < 0 || x + w > width + 1 || y + h > height + 1)
    await fault(`${at}: the dialog lies outside the page (${x}, ${y}, ${w}, ${h})`, picture);
  if (Math.abs(x + w / 2 - width / 2) > 2 || Math.abs(y + h / 2 - height / 2) > 2)
    await fault(`${at}: the dialog is not centred (${x}, ${y}, ${w}, ${h})`, picture);
  if (JSON.stringify(s.cadreDialogue) !== JSON.stringify(s.clientDialogue))
    await fault(`${at}: the dialog has a title bar (frame ${s.cadreDialogue}, client ${s.clientDialogue})`, picture);
  const [cx, cy, cw, ch] = s.clientDialogue;
  for (const [control, [px, py, pw, ph]] of Object.entries(s.controlesDialogue))
    if (px < Math.max(0, cx) || py < Math.max(0, cy) || px + pw > Math.min(width, cx + cw) + 1
        || py + ph > Math.min(height, cy + ch) + 1 || pw < 1 || ph < 1)
      await fault(`${at}: ${control} lies outside the page or the dialog (${px}, ${py}, ${pw}, ${ph})`, picture);
  return s.cadreDialogue;
}

// Closes the dialog by one of its buttons or by Escape; `back` is what shows
// afterwards (the window, or the dialog under a message).
async function close(dialog, how, back, at) {
  if (how === "Escape") {
    await page.keyboard.press("Escape");
  } else {
    await pressNamed("controlesDialogue", how, `${dialog.name} at ${at}`);
  }
  await until(`${dialog.name} closed by ${how} at ${at}`, (s) => s.dialogue === back, 10)
    .catch(async (error) => { await fault(error.message, `${dialog.name}-${how}`); await page.keyboard.press("Escape"); });
}

const frames = {};
const menuHeights = {};

async function visit(group, width, height) {
  const windowShown = await fill(group.window, width, height);
  if (windowShown.menus.mnuFichier)
    menuHeights[`${width}x${height}`] = windowShown.menus.mnuFichier[3];
  const at = where(width, height);
  for (const dialog of group.dialogs) {
    let s = await open(dialog);
    const picture = `${dialog.name}-${width}x${height}${touch ? "-touch" : ""}`;
    const frame = await inside(dialog.name, width, height, s, picture);
    if (!touch)
      frames[`${dialog.name} ${width}x${height}`] = frame;
    if ((width === 390 || width === 844) && touch && !pictured.has(picture)) {
      pictured.add(picture);
      await page.screenshot({ path: join(shots, `dialogs-${picture}.png`) });
    }
    if (dialog.inside) {
      await pressNamed(dialog.inside.open[0], dialog.inside.open[1], `the way to ${dialog.inside.name}`);
      s = await until(`${dialog.inside.name} open`, (s) => s.dialogue === dialog.inside.name && s.cadreDialogue.length === 4);
      await inside(dialog.inside.name, width, height, s, `${dialog.inside.name}-${width}x${height}`);
      const how = visits % 2 ? "Escape" : dialog.inside.close[0];
      await close(dialog.inside, how, dialog.name, at);
    }
    if (!dialog.escape) {
      // Escape leaves it up, as designed: it asks for "oui" or "non".
      await page.keyboard.press("Escape");
      await pause(200);
      if ((await shown()).dialogue !== dialog.name)
        await fault(`${dialog.name} at ${at}: Escape closed it`, `${dialog.name}-escape`);
    }
    const ways = dialog.escape ? [...dialog.close, "Escape"] : dialog.close;
    const how = ways[visits % ways.length];
    await close(dialog, how, "", at);
    if ((await shown()).dialogue !== "")
      await page.keyboard.press("Escape");
    ++visits;
  }
}

// A phone turned with the decay help open: the help follows, whole and centred.
async function turnWithHelpOpen() {
  const group = GROUPS.find((g) => g.window === "frm200des");
  await goTo(group.window);
  await fill(group.window, 390, 844);
  await open(group.dialogs[0]);
  await page.setViewport({ width: 844, height: 390, hasTouch: touch, isMobile: touch });
  const s = await until("the help after the phone turned", (s) => s.dialogue === "frmAide"
    && JSON.stringify(s.cadre) === JSON.stringify([0, 0, 844, 390]) && s.cadreDialogue.length === 4);
  await pause(300);
  await inside("frmAide turned to 844×390", 844, 390, await shown(), "frmAide-turned");
  await page.screenshot({ path: join(shots, "dialogs-frmAide-turned.png") });
  await close(group.dialogs[0], "Command1", "", "844×390 after turning");
  return s;
}

try {
  for (const withTouch of [false, true]) {
    await openPage(SIZES[0][0], SIZES[0][1], withTouch);
    for (const group of GROUPS) {
      await goTo(group.window);
      for (const [width, height] of SIZES)
        await visit(group, width, height);
      checkProblems(`the dialogs of ${group.window}`);
    }
    if (withTouch)
      await turnWithHelpOpen();
    await page.close();
    console.log(`dialogs: every dialog at ${SIZES.map(([w, h]) => `${w}×${h}`).join(", ")}`
                + (withTouch ? " with a finger, and a phone turned with a help open" : " with a mouse"));
  }
  // A 4K page is 2.7 times a 1280 x 800 one by its tighter side (2160 / 800).
  for (const group of GROUPS)
    for (const { name } of group.dialogs) {
      const small = frames[`${name} 1280x800`];
      const large = frames[`${name} 3840x2160`];
      if (small && large && (large[2] < small[2] * 2.6 || large[3] < small[3] * 2.6))
        faults.push(`${name}: ${large[2]}×${large[3]} at 3840×2160 against ${small[2]}×${small[3]} at 1280×800, `
                    + "not 2.7 times as large");
    }
  if (menuHeights["3840x2160"] < menuHeights["1280x800"] * 2)
    faults.push(`the menu bar is ${menuHeights["3840x2160"]} px tall at 3840×2160 against ${menuHeights["1280x800"]} px `
                + "at 1280×800");
  checkProblems("the whole visit");
  if (faults.length)
    throw new Error(`${faults.length > 1 ? "faults" : "a fault"} seen:\n  ${faults.join("\n  ")}`);
  console.log("dialogs: every dialog whole, centred and closed by its buttons at every page size, "
              + "larger with the page, with the menu bar");
} catch (error) {
  console.error(`dialogs: ${error.message}`);
  if (page && !page.isClosed())
    await page.screenshot({ path: join(shots, "dialogs-failure.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
