// SPDX-License-Identifier: GPL-3.0-or-later
// "Enregistrer les données…" in the page, with real clicks in Debian's
// headless Chromium: in the bar chart of the sixes, 20 series thrown, the
// right-click menu's entry makes the browser download kubalia-nombre-de-6.csv
// (into a folder of this run); its bytes are what a French spreadsheet
// opens: UTF-8's byte-order mark, the French header, ';' between cells, CR
// LF, and the mean, variance and standard deviation that the window shows
// written with a decimal comma, whatever the browser's language (Chromium
// runs in English here, so the window writes points). The game is as it was
// and the keys go on throwing.
// Usage: node save.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node save.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const downloads = mkdtempSync(join(tmpdir(), "kubalia-telechargements-"));
const browser = await launchChromium(chromium, profile, ["--lang=en-US"]);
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
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });

  await page.goto(url + (url.includes("?") ? "&" : "?") + "essai", { waitUntil: "load" });
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.Command2, 60);
  await click("boutons", "Command2");
  await until("the one-die window", (s) => s.fenetre === "frmalea1de");
  for (const next of ["frmalea100des", "frmalea100deshisto"]) {
    await page.keyboard.down("Control");
    await page.keyboard.press("s");
    await page.keyboard.up("Control");
    await until(`${next} after Suite`, (s) => s.fenetre === next && s.dialogue === "");
  }
  await click("boutons", "Command2"); // "20 Lancers"
  let s = await until("20 series", (s) => s.textes.lblNblancer === "20" && s.boutons.Command1);
  const statistics = ["lblmoyenne", "lblvariance", "lblecarttype"].map((name) => s.textes[name]);
  if (!statistics.every((value) => /^\d+[.,]\d{3}$/.test(value)))
    fail(`the window shows the statistics ${JSON.stringify(statistics)}`);
  const tally = s.textes;

  const [x, y, w, h] = s.cadre;
  await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
  await until("the context menu", (s) => s.menus.mnuEnregistrerDonnees);
  await click("menus", "mnuEnregistrerDonnees");
  await until("the context menu closed", (s) => !s.menus.mnuEnregistrerDonnees);

  const file = join(downloads, "kubalia-nombre-de-6.csv");
  for (let i = 0; i < 100 && !existsSync(file); ++i)
    await pause(50);
  if (!existsSync(file))
    fail(`no kubalia-nombre-de-6.csv downloaded (the folder holds ${JSON.stringify(readdirSync(downloads))})`);
  const bytes = readFileSync(file);
  if (!bytes.subarray(0, 3).equals(Buffer.from([0xef, 0xbb, 0xbf])))
    fail(`the file does not start with UTF-8's byte-order mark: ${JSON.stringify([...bytes.subarray(0, 8)])}`);
  const text = bytes.subarray(3).toString("utf8");
  const rows = text.split("\r\n");
  const comma = (value) => value.replace(".", ",");
  const blank = rows.indexOf("");
  const seen = [rows[0], rows[1], ...rows.slice(blank + 1)];
  const wanted = ["Nombre de 6;Effectif", "0;0", `Moyenne;${comma(statistics[0])}`,
                  `Variance;${comma(statistics[1])}`, `Ecart type;${comma(statistics[2])}`, ""];
  if (JSON.stringify(seen) !== JSON.stringify(wanted))
    fail(`the file's header, first row and statistics are ${JSON.stringify(seen)}, not ${JSON.stringify(wanted)}`);
  if (text.includes("\t") || text.replace(/\r\n/g, "").includes("\n") || !text.endsWith("\r\n"))
    fail(`the file is not semicolons and CR LF: ${JSON.stringify(text)}`);
  const counts = rows.slice(1, blank).map((row) => Number(row.split(";")[1]));
  if (counts.reduce((a, b) => a + b, 0) !== 20)
    fail(`the file's counts add up to ${counts.reduce((a, b) => a + b, 0)}, not the 20 series`);
  console.log(`web: downloaded kubalia-nombre-de-6.csv (${bytes.length} bytes): byte-order mark, semicolons, ` +
              `CR LF; the window's mean ${statistics[0]} is ${comma(statistics[0])} in it`);

  // The game as it was, and the keys back on the window: PageDown throws.
  s = await shown();
  if (s.fenetre !== "frmalea100deshisto" || s.textes.lblNblancer !== "20" || s.textes.lblmoyenne !== tally.lblmoyenne)
    fail(`after the download the window shows ${JSON.stringify({ fenetre: s.fenetre, lancers: s.textes.lblNblancer })}`);
  await page.keyboard.press("PageDown");
  await until("PageDown after the download", (s) => Number(s.textes.lblNblancer) > 20);
  if (problems.length)
    fail(problems.join("; "));
  console.log("web: after the download the game was as it was, and PageDown threw");
} catch (error) {
  console.error(`web: ${error.message}`);
  if (page)
    await page.screenshot({ path: join(shots, "save-failure.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
  rmSync(downloads, { recursive: true, force: true });
}
