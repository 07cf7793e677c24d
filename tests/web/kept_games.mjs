// SPDX-License-Identifier: GPL-3.0-or-later
// "Garder les parties" in the page, by real input in Debian's Chromium: the
// 200-dice window's right-click menu, games thrown and reset by mouse, their
// half-lives in the window's table; then the million-dice window, where
// "oui" in "R.A.Z ?" keeps the game, and a window opened afresh that keeps
// nothing. A page error is a crash.
// Usage: node kept_games.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools } from "./kubalia_page.mjs";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node kept_games.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
let page;

function fail(message) {
  throw new Error(message);
}

try {
  page = await browser.newPage();
  const { shown, until, click } = pageTools(page);
  await page.setViewport({ width: 1280, height: 800 });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      problems.push(`console: ${message.text()}`);
  });

  // The right-click menu in the middle of the window: the entry, off as the
  // window opens, then clicked.
  async function keepGames() {
    const [x, y, w, h] = (await shown()).cadre;
    await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
    const s = await until("\"Garder les parties\" in the right-click menu", (s) => s.menus.mnuGarderParties);
    if (s.coches.includes("mnuGarderParties"))
      fail(`"Garder les parties" was on as ${s.fenetre} opened`);
    await click("menus", "mnuGarderParties");
    await until("the right-click menu closed", (s) => !s.menus.mnuGarderParties);
  }
  // The kept games' lines: a column of the table is one text, a game a line of it.
  const kept = (s) => ["lblPartiesGardees1", "lblPartiesGardees2"]
    .flatMap((name) => (s.textes[name] === undefined ? [] : String(s.textes[name]).split("\n")));
  // A game of `throws` throws by mouse, then the reset `reset` makes; the
  // table then lists one more game, with its half-life, and the mean.
  async function game(throws, reset, decimals) {
    let s = await shown();
    const before = kept(s).length;
    for (let t = 1; t <= throws; ++t) {
      await click("boutons", "Command1");
      s = await until(`throw ${t}`, (s) => s.textes.lblNbLancer === String(t), 30);
    }
    await reset();
    s = await until(`game ${before + 1} kept`, (s) => kept(s).length === before + 1, 30);
    const line = new RegExp(`^Partie ${before + 1} : \\d+[,.]\\d{${decimals}}$`);
    const last = kept(s)[before];
    if (!line.test(last))
      fail(`game ${before + 1} reads "${last}"`);
    const mean = String(s.textes.lblMoyenneParties);
    if (!mean.startsWith("Moyenne : ") || (before > 0 && !/écart type : \d+[,.]\d+$/.test(mean)))
      fail(`the kept games' mean reads "${mean}"`);
    return s;
  }

  await page.goto(url + (url.includes("?") ? "&" : "?") + "essai", { waitUntil: "load" });
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
  await click("boutons", "cmdLancer");
  let s = await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1);
  await keepGames();
  await game(6, () => click("boutons", "cmdRAZ"), 2);
  s = await game(6, () => click("boutons", "cmdRAZ"), 2);
  console.log(`web: 200 dice, two games kept: ${kept(s).join("; ")}; ${s.textes.lblMoyenneParties}`);
  await page.screenshot({ path: join(shots, "parties-200des.png") });

  // The million-dice window by the menu bar: it opens keeping nothing. Its
  // entry in the 200-dice window is named nmuNbr1M, as it was designed.
  const menu = Object.keys(s.menus).find((name) => name !== "mnuFichier" && name !== "mnuAide");
  await click("menus", menu);
  await until("the number-of-dice menu", (s) => s.menus.nmuNbr1M);
  await click("menus", "nmuNbr1M");
  s = await until("the million-dice window", (s) => s.fenetre === "frm1Mdes" && s.boutons.Command1);
  if (kept(s).length)
    fail(`the million-dice window opened with kept games: ${kept(s).join(" ")}`);
  await keepGames();
  const confirmed = async () => {
    await click("boutons", "cmdRAZ");
    await until("the R.A.Z confirmation", (s) => s.dialogue === "frmConfirm" && s.boutons.cmdOK);
    await click("boutons", "cmdOK");
    await until("a fresh game after oui", (s) => s.dialogue === "" && s.textes.lblNbLancer === undefined);
  };
  await game(5, confirmed, 3);
  s = await game(5, confirmed, 3);
  console.log(`web: a million dice, "oui" kept two games: ${kept(s).join("; ")}; ${s.textes.lblMoyenneParties}`);

  // Switched off, the entry forgets them.
  const [x, y, w, h] = s.cadre;
  await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
  await until("the entry ticked in the right-click menu", (s) => s.coches.includes("mnuGarderParties"));
  await click("menus", "mnuGarderParties");
  s = await until("the kept games forgotten", (s) => !s.menus.mnuGarderParties && kept(s).length === 0
    && s.textes.lblMoyenneParties === undefined);

  if (problems.length)
    fail(`the page reported errors:\n  ${problems.join("\n  ")}`);
  console.log("web: kept games, every step passed");
} catch (error) {
  console.error(`web: ${error.message}`);
  if (page)
    await page.screenshot({ path: join(shots, "failure-parties.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
