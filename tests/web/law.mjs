// SPDX-License-Identifier: GPL-3.0-or-later
// The randomness windows' law entries in the page, in headless Chromium, each
// step a real mouse, touch or keyboard event: in the hundred-dice window
// "Fréquences" from the right-click menu, then throws, the frequencies
// shown and copied; in the sixes chart "Loi binomiale" from a right click
// and "Intervalle de fluctuation à 95 %" from a long press, then a series
// of 200: the law's red marks and the interval's navy bounds are drawn (their
// pixels counted in a screenshot), "Séries dans l'intervalle : … sur 200
// (… %)" shows, and the copy holds both. A page error is a failure.
// Usage: node law.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node law.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
let page, shown, until, click;

function fail(message) {
  throw new Error(message);
}
const decimal = (text) => Number(String(text).replace(",", "."));

// Pixels of the window in each colour ([r, g, b]), counted by the page itself.
async function pixels(name, colours) {
  const [x, y, width, height] = (await shown()).cadre;
  const png = await page.screenshot({ type: "png", clip: { x, y, width, height }, captureBeyondViewport: false });
  writeFileSync(join(shots, `${name}.png`), png);
  return page.evaluate(async (data, colours) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const seen = context.getImageData(0, 0, image.width, image.height).data;
    return colours.map(([r, g, b]) => {
      let same = 0;
      for (let i = 0; i < seen.length; i += 4)
        if (seen[i] === r && seen[i + 1] === g && seen[i + 2] === b)
          ++same;
      return same;
    });
  }, png.toString("base64"), colours);
}

// Opens the window's right-click menu, by a right click or a long press of
// a finger, and picks an entry of it the same way.
async function contextEntry(name, by) {
  const [x, y, w, h] = (await shown()).cadre;
  const at = { x: x + w / 2, y: y + h * 0.45 };
  const session = await page.target().createCDPSession();
  if (by === "long press") {
    await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
    await pause(800);
    await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  } else {
    await page.mouse.click(at.x, at.y, { button: "right" });
  }
  const s = await until(`the right-click menu by ${by}`, (s) => s.menus.mnuCopierDonnees && s.menus[name]);
  const [mx, my, mw, mh] = s.menus[name];
  if (by === "long press")
    await page.touchscreen.tap(mx + mw / 2, my + mh / 2);
  else
    await page.mouse.click(mx + mw / 2, my + mh / 2);
  await until("the menu closed", (s) => !s.menus.mnuCopierDonnees && s.menuOuvert === "");
  await session.detach();
}

async function copied() {
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyC");
  await page.keyboard.up("Control");
  await pause(300);
  return page.evaluate(() => navigator.clipboard.readText());
}

try {
  page = await browser.newPage();
  ({ shown, until, click } = pageTools(page));
  // A laptop with a touch screen: mouse, keys and fingers.
  await page.setViewport({ width: 1280, height: 800, hasTouch: true, isMobile: false });
  await browser.defaultBrowserContext().overridePermissions(new URL(url).origin,
    ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      problems.push(`console: ${message.text()}`);
  });
  await page.goto(url + (url.includes("?") ? "&" : "?") + "essai", { waitUntil: "load" });
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.Command2, 60);
  await click("boutons", "Command2");
  await until("the one-die window", (s) => s.fenetre === "frmalea1de" && s.boutons.Command1);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyS");
  await page.keyboard.up("Control");
  let s = await until("the hundred-dice window", (s) => s.fenetre === "frmalea100des" && s.boutons.Command1);
  if (s.textes.lblFrequences !== undefined)
    fail("the frequencies show before \"Fréquences\" is chosen");

  await contextEntry("mnuFrequences", "right click");
  for (const throws of [1, 2]) {
    await until("lancer", (s) => s.boutons.Command1);
    await click("boutons", "Command1");
    const caption = new RegExp(`^Fréquences sur ${throws} lancers? \\(${100 * throws} dés\\) ; ` +
                               "probabilité de chaque face : 1/6 ≈ 0[,.]167$");
    s = await until(`the frequencies over ${throws} throws`, (s) => caption.test(s.textes.lblFrequences || ""));
  }
  const frequencies = [0, 1, 2, 3, 4, 5].map((k) => decimal(s.textes[`lblFrequence(${k})`]));
  if (frequencies.some((f) => !(f > 0.05 && f < 0.35)) || Math.abs(frequencies.reduce((a, b) => a + b) - 1) > 0.0035)
    fail(`the frequencies read ${frequencies}`);
  let text = await copied();
  if (!text.includes("\nFace\tDés sur 2 lancers\tFréquence\tProbabilité\n"))
    fail(`the copy holds no frequencies: ${JSON.stringify(text.slice(-200))}`);
  console.log(`law: the hundred-dice window's frequencies ${frequencies.join(" ")}, copied`);

  await page.keyboard.down("Control");
  await page.keyboard.press("KeyS");
  await page.keyboard.up("Control");
  await until("the sixes chart", (s) => s.fenetre === "frmalea100deshisto" && s.boutons.Command3);
  const red = [0xff, 0x00, 0x00];
  const navy = [0x00, 0x00, 0x80];
  const [redBefore, navyBefore] = await pixels("law-before", [red, navy]);
  if (redBefore !== 0 || navyBefore !== 0)
    fail(`the chart shows red or navy before any entry: ${redBefore} and ${navyBefore} pixels`);
  await contextEntry("mnuLoiBinomiale", "right click");
  await contextEntry("mnuIntervalleFluctuation", "long press");
  await click("boutons", "Command3");
  const live = /^Séries dans l'intervalle : (\d+) sur 200 \((\d+[,.]\d) %\)$/;
  s = await until("the series inside the interval", (s) => live.test(s.textes.lblSeriesDansIntervalle || ""));
  const [, inside, share] = s.textes.lblSeriesDansIntervalle.match(live);
  // Inside [10 ; 24] with probability 0.957: 200 throws give fewer than 175 with probability 6e-7 (the binomial tail of B(200, 0.957)).
  if (!(Number(inside) >= 175 && Number(inside) <= 200) || Math.abs(decimal(share) - Number(inside) / 2) > 0.051)
    fail(`after 200 throws: ${s.textes.lblSeriesDansIntervalle}`);
  if (!/^Intervalle de fluctuation à 95 % : \[10 ; 24\], P = 0[,.]957$/.test(s.textes.lblIntervalleFluctuation))
    fail(`the interval reads ${s.textes.lblIntervalleFluctuation}`);
  if (s.textes.lblLoiBinomiale !== "Loi binomiale B(100 ; 1/6) : effectifs attendus")
    fail(`the law's legend reads ${s.textes.lblLoiBinomiale}`);
  await pause(300); // the frame after the series
  const [redAfter, navyAfter] = await pixels("law", [red, navy]);
  // Some twenty marks of 3 pixels by a dozen, the legend; two bounds of some 250 pixels.
  if (redAfter < 300 || navyAfter < 400)
    fail(`the law's marks or the interval's bounds are not drawn: ${redAfter} red, ${navyAfter} navy pixels`);
  text = await copied();
  if (!text.startsWith("Nombre de 6\tEffectif\tEffectif attendu (loi binomiale)\n") ||
      !text.includes(`\nSéries dans l'intervalle\t${inside}\nSéries jouées\t200\n`))
    fail(`the copy lacks the law: ${JSON.stringify(text.slice(0, 80))} … ${JSON.stringify(text.slice(-200))}`);
  console.log(`law: the sixes chart's law and interval drawn (${redAfter} red, ${navyAfter} navy pixels), ` +
              `${s.textes.lblSeriesDansIntervalle}, copied`);
  if (problems.length)
    fail(`the page reported errors:\n  ${problems.join("\n  ")}`);
  console.log("law: every step passed");
} catch (error) {
  console.error(`law: ${error.message}`);
  if (page)
    await page.screenshot({ path: join(shots, "law-failure.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
