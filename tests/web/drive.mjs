// SPDX-License-Identifier: GPL-3.0-or-later
// Opens Kubalia's page in headless Chromium and uses it as a teacher would,
// every step a real mouse or keyboard event sent through the browser: the
// start window shows, "2- Décroissance du nombre de dés" opens the 200-dice
// window, "lancer" throws by mouse and by Enter, the "Nombre de dés" menu
// opens the million-dice window, which throws, asks "R.A.Z ?" in a dialog
// that does not block the page and resets on "oui"; "FIN" ends on the
// closing page, whose button starts Kubalia again. What shows is read from
// the page's `kubaliaShown` (the program's visible texts and the places of
// its controls, with "?essai" in the address) and from screenshots.
// Usage: node drive.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node drive.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: "new",
  args: ["--no-sandbox", "--disable-gpu", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--no-first-run", "--disable-quic", `--user-data-dir=${profile}`],
});
const problems = [];
let page;

function fail(message) {
  throw new Error(message);
}

async function shown() {
  const json = await page.evaluate(() => window.kubaliaShown || "");
  return json ? JSON.parse(json) : null;
}

// Waits until `test` holds of what shows; fails with `what` after `seconds`.
async function until(what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await shown();
    if (last && test(last))
      return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  fail(`${what}: not seen within ${seconds} s; last seen ${JSON.stringify(last && {
    fenetre: last.fenetre, dialogue: last.dialogue, textes: last.textes })}`);
}

async function click(kind, name) {
  const s = await shown();
  const place = s && s[kind][name];
  if (!place)
    fail(`${name} is not on the screen (${kind}: ${Object.keys((s && s[kind]) || {}).join(" ")})`);
  const [x, y, w, h] = place;
  await page.mouse.click(x + w / 2, y + h / 2);
}

// Share of the screenshot's pixels in `colour` ([r, g, b]), counted by the
// browser itself from the PNG.
async function share(png, colour) {
  const counter = await browser.newPage();
  try {
    return await counter.evaluate(async (data, [r, g, b]) => {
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
  } finally {
    await counter.close();
  }
}

async function screenshot(name, colour, least) {
  const png = await page.screenshot({ type: "png" });
  writeFileSync(join(shots, `${name}.png`), png);
  const part = await share(png, colour);
  console.log(`web: ${name}.png, ${(100 * part).toFixed(1)} % of pixels in rgb(${colour})`);
  if (part < least)
    fail(`${name}: the window is not drawn (${(100 * part).toFixed(1)} % of its colour, at least ${100 * least} % expected)`);
}

const number = (text) => Number(String(text).replace(/\s/g, ""));

try {
  page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      problems.push(`console: ${message.text()}`);
  });

  // The start window, and the time it takes to show.
  const started = Date.now();
  await page.goto(url + (url.includes("?") ? "&" : "?") + "essai", { waitUntil: "load" });
  const loaded = Date.now() - started;
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
  console.log(`web: load event ${loaded} ms, start window ${Date.now() - started} ms after navigation`);
  await screenshot("depart", [0xc0, 0xff, 0xff], 0.3);

  // The 200-dice window: a click on "lancer", then Enter on it.
  await click("boutons", "cmdLancer");
  let s = await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1);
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

  // The million-dice window through the menu bar, by mouse.
  const menu = Object.keys(s.menus).find((name) => name !== "mnuFichier" && name !== "mnuAide");
  await click("menus", menu);
  await until("the number-of-dice menu", (s) => s.menus.nmuNbr1M);
  await click("menus", "nmuNbr1M");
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
  await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#relancer")]);
  await until("the start window after Relancer", (s) => s.fenetre === "frmDepart", 60);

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
