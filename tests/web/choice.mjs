// SPDX-License-Identifier: GPL-3.0-or-later
// "Dés au choix" in the page, in headless Chromium, each step a real mouse
// or keyboard event: reached from the 200-dice window's "Nombre de dés"
// ("Autres dés…"); N0 = 0 typed and refused with its French message; a
// throw, then N0 = 5000 and k = 12 typed, which wait for R.A.Z. (the page
// says so) while PageDown from a box throws the game on the screen (and
// "lancer" takes the focus, the box its text kept); R.A.Z.
// and the game of 5000 twelve-face dice played to its end with PageDown;
// carbon 14 picked in "Noyau" with the keyboard, R.A.Z., a quarter of the
// nuclei typed and the age read. A page error is a failure.
// Usage: node choice.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node choice.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
let page, shown, until, click;
const PENDING = "Les nouveaux réglages s'appliqueront au prochain R.A.Z.";

function fail(message) {
  throw new Error(message);
}

// A click in the box, its text selected and typed over, key by key.
async function typeIn(name, text) {
  await click("champs", name);
  await until(`the focus in ${name}`, (s) => s.focus === name);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text, { delay: 30 });
  return until(`${JSON.stringify(text)} in ${name}`, (s) => s.valeurs[name] === text);
}
const throws = (s) => Number(s.textes.lblNbLancer);

try {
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
  await click("boutons", "cmdLancer");
  await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.menus.mnuNombreDes);
  await click("menus", "mnuNombreDes");
  await until("the menu 'Nombre de dés'", (s) => s.menus.mnuAutresDes);
  await click("menus", "mnuAutresDes");
  let s = await until("Dés au choix", (s) => s.fenetre === "frmDesChoix" && s.champs.txtN0 && s.boutons.Command1);
  if (s.valeurs.txtN0 !== "1000" || s.valeurs.txtFaces !== "6" || s.champs.txtAge)
    fail(`the window opens with ${JSON.stringify(s.valeurs)}`);

  await typeIn("txtN0", "0");
  await until("N0 = 0 refused", (s) => s.textes.lblMessageN0 === "Le nombre de dés doit être un entier de 1 à 10 000 000.");
  if ((await shown()).textes.lblReglages !== undefined)
    fail("a refused N0 waits for R.A.Z. as if accepted");

  await click("boutons", "Command1");
  await until("throw 1", (s) => throws(s) === 1);
  await typeIn("txtN0", "5000");
  s = await typeIn("txtFaces", "12");
  await until("the notice that R.A.Z. applies them", (s) => s.textes.lblReglages === PENDING);
  await page.keyboard.press("PageDown");
  s = await until("PageDown from the box throws", (s) => throws(s) === 2);
  // The remote's button takes the focus, as after any press of the remote.
  if (s.valeurs.txtFaces !== "12" || s.focus !== "Command1" || s.textes.lblNbAvant === "5000")
    fail(`after PageDown in a box: ${JSON.stringify({ valeurs: s.valeurs, focus: s.focus })}`);

  await click("boutons", "cmdRAZ");
  s = await until("R.A.Z. applies 5000 dice", (s) => s.textes.lblNbAvant === "5000" && s.textes.lblReglages === undefined);
  if (s.textes["Label4(1)"] !== "5000" || s.textes["Label4(5)"] !== "80")
    fail(`the axes read ${s.textes["Label4(1)"]} and ${s.textes["Label4(5)"]}`);
  await until("the focus on lancer", (s) => s.focus === "Command1");
  for (let n = 1; ; ++n) {
    await page.keyboard.press("PageDown");
    s = await until(`throw ${n}`, (s) => throws(s) === n);
    if (s.textes.Label5 !== undefined)
      break;
    if (n > 1000)
      fail("5000 twelve-face dice still in play after 1000 throws");
  }
  if (s.textes["lbl1(0)"] !== "Nombre de 12 lors du dernier lancer : ")
    fail(`the last throw's caption reads ${s.textes["lbl1(0)"]}`);
  console.log(`choice: 5000 twelve-face dice typed, applied at R.A.Z., over after ${throws(s)} throws`);

  await click("champs", "cboNoyau");
  await pause(300);
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  s = await until("carbon 14 chosen", (s) => s.valeurs.txtDuree === "871" && s.valeurs.txtFaces === "10");
  await click("boutons", "cmdRAZ");
  await until("the time axis of carbon 14", (s) => s.textes["Label4(4)"] === "Temps (milliers d'années)" && s.champs.txtAge);
  await typeIn("txtAge", "0.25");
  s = await until("the age read", (s) => s.textes.lblAge === "Âge : 11 460 ans");
  await page.screenshot({ path: join(shots, "choice-carbone-14.png") });
  console.log(`choice: carbon 14 from the keyboard, a quarter left reads "${s.textes.lblAge}"`);
  if (problems.length)
    fail(`the page reported errors:\n  ${problems.join("\n  ")}`);
  console.log("choice: every step passed");
} catch (error) {
  console.error(`choice: ${error.message}`);
  if (page)
    await page.screenshot({ path: join(shots, "choice-failure.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
