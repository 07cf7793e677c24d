// SPDX-License-Identifier: GPL-3.0-or-later
// "Répéter l'expérience…" in the page, with real clicks in Debian's headless
// Chromium: in the 200-dice window after two throws, a right click opens
// the menu, its entry the dialog; "1 000" and "Lancer les
// parties" play 6 000 games in slices while the page keeps drawing (the
// progress text is read as it moves), then the mean and deviation of the
// half-lives and the slope show; "10 000" then "Annuler" in the middle stop
// at once; Escape closes the dialog, the window's game is as it was and
// PageDown throws. The time of the 6 000 games is printed.
// Usage: node repeat.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node repeat.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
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

  await page.goto(url + (url.includes("?") ? "&" : "?") + "essai", { waitUntil: "load" });
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
  await click("boutons", "cmdLancer");
  await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1);
  for (const n of ["1", "2"]) {
    await click("boutons", "Command1");
    await until(`throw ${n}`, (s) => s.textes.lblNbLancer === n && s.boutons.Command1);
  }
  const before = await shown();

  const [x, y, w, h] = before.cadre;
  await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
  await until("the context menu", (s) => s.menus.mnuRepeterExperience);
  await click("menus", "mnuRepeterExperience");
  let s = await until("the dialog", (s) => s.dialogue === "frmRepeter" && s.boutons.cmdLancerParties);
  if (s.textes.Label1 !== "Des parties entières de 200 dés à six faces, chacune jusqu'au dernier dé")
    fail(`the dialog's title line says ${JSON.stringify(s.textes.Label1)}`);

  await click("boutons", "optParties1000");
  await click("boutons", "cmdLancerParties");
  const began = Date.now();
  const seen = new Set();
  for (;;) {
    s = await shown();
    const said = s.textes.lblProgression || "";
    if (said.startsWith("Parties jouées : "))
      seen.add(said);
    if (said === "Parties jouées : 6 000 sur 6 000" && /^1 000 parties/.test(s.textes.lblMoyenne || ""))
      break;
    if (Date.now() - began > 180000)
      fail(`6 000 games did not end within 180 s; seen ${JSON.stringify([...seen])}`);
    await pause(50);
  }
  const seconds = (Date.now() - began) / 1000;
  if (seen.size < 3)
    fail(`the page read only ${JSON.stringify([...seen])} while the games ran: the dialog did not answer`);
  // The decimals follow the page's locale (Chromium's here may be English):
  // one separator, the same in every number.
  const spread = /^1 000 parties de 200 dés\. Moyenne : \d([,.])\d\d lancers ; écart type : 0([,.])\d\d$/
    .exec(s.textes.lblMoyenne || "");
  const slope = /^Pente mesurée : −0([,.])\d\d ; 1\/√N₀ prédit −0([,.])5 /.exec(s.textes.lblPente || "");
  if (!spread || !slope || new Set([spread[1], spread[2], slope[1], slope[2]]).size !== 1)
    fail(`the dialog says ${JSON.stringify([s.textes.lblMoyenne, s.textes.lblPente])}`);
  console.log(`web: 6 000 games (1 000 of 200 dice, 1 000 of each N0 from 100 to 1 000 000) in ${seconds.toFixed(1)} s, ` +
              `${seen.size} progress texts read meanwhile; ${s.textes.lblMoyenne}; ${s.textes.lblPente}`);
  await page.screenshot({ path: join(shots, "repeat-dialog.png") });

  await click("boutons", "optParties10000");
  await click("boutons", "cmdLancerParties");
  await until("games under way", (s) => /^Parties jouées : [1-9][0-9 ]* sur 60 000$/.test(s.textes.lblProgression || ""), 60);
  await click("boutons", "cmdAnnuler");
  s = await until("the run cancelled", (s) => (s.textes.lblProgression || "").startsWith("Annulé après "));
  const said = s.textes.lblProgression;
  await pause(500);
  s = await shown();
  if (s.textes.lblProgression !== said || s.textes.lblMoyenne)
    fail(`after Annuler the dialog went on: ${JSON.stringify([said, s.textes.lblProgression, s.textes.lblMoyenne])}`);
  console.log(`web: Annuler in the middle said "${said}" and nothing more was played`);

  await page.keyboard.press("Escape");
  s = await until("the dialog closed", (s) => s.dialogue === "" && s.fenetre === "frm200des");
  if (JSON.stringify(s.textes) !== JSON.stringify(before.textes))
    fail("the repeated games changed the window's game");
  await page.keyboard.press("PageDown");
  await until("PageDown after the dialog", (s) => s.textes.lblNbLancer === "3");
  if (problems.length)
    fail(problems.join("; "));
  console.log("web: after the dialog the window's game was as it was, and PageDown threw");
} catch (error) {
  console.error(`web: ${error.message}`);
  if (page)
    await page.screenshot({ path: join(shots, "repeat-failure.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
