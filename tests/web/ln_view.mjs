// SPDX-License-Identifier: GPL-3.0-or-later
// The ln N view in the page, as a teacher turns it on: the 200-dice window,
// a right click on its chart, "Échelle logarithmique (ln N)", throws by
// mouse; the axis is relabelled, the fit and the law show and follow every
// throw; R.A.Z. drops them; the entry again gives the design's axis back.
// A page error is a failure.
//
//   node ln_view.mjs URL [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools } from "./kubalia_page.mjs";

const [url, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url) {
  console.error("usage: node ln_view.mjs URL [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
let status = 0;
try {
  const page = await browser.newPage();
  const { shown, until, click } = pageTools(page);
  await page.setViewport({ width: 1280, height: 800 });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  await page.goto(url + (url.includes("?") ? "&" : "?") + "essai", { waitUntil: "load" });
  await until("the start window", (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
  await click("boutons", "cmdLancer");
  await until("the 200-dice window", (s) => s.fenetre === "frm200des" && s.boutons.Command1);

  // A right click low on the chart's left, where no control stands.
  async function chooseLn() {
    const [x, y, w, h] = (await shown()).cadre;
    await page.mouse.click(x + w * 0.1, y + h * 0.85, { button: "right" });
    await until("the right-click menu with the ln N entry", (s) => s.menus.mnuEchelleLog);
    await click("menus", "mnuEchelleLog");
    await until("the menu closed", (s) => !s.menus.mnuEchelleLog);
  }
  await chooseLn();
  await until("the axis in ln N", (s) => s.textes["Label4(3)"] === "ln N (dés restants)");
  let fits = new Set();
  for (let t = 1; t <= 6; ++t) {
    await until(`lancer offered for throw ${t}`, (s) => s.boutons.Command1);
    await click("boutons", "Command1");
    const s = await until(`throw ${t}`, (s) => s.textes.lblNbLancer === String(t) && s.textes.lblLnN6);
    if (!/^ln N = 5[,.]\d\d − 0[,.]\d{3,} × n$/.test(s.textes.lblLnN6))
      throw new Error(`after throw ${t} the fit reads "${s.textes.lblLnN6}"`);
    if (!/^λ mesuré : 0[,.]\d{3,} ± 0[,.]\d{3,} par lancer ; théorie : ln\(6\/5\) = 0[,.]18\d+$/.test(s.textes.lblLambda6))
      throw new Error(`after throw ${t} the law reads "${s.textes.lblLambda6}"`);
    fits.add(s.textes.lblLnN6);
  }
  if (fits.size < 2)
    throw new Error(`the fit did not follow the throws: ${[...fits].join(" | ")}`);
  const s = await shown();
  console.log(`web: ln N view, 6 throws: "${s.textes.lblLnN6}"; "${s.textes.lblLambda6}"`
              + (s.textes.lblDemiVieMesuree6 ? `; "${s.textes.lblDemiVieMesuree6}"` : ""));

  await click("boutons", "cmdRAZ");
  await until("no fit after R.A.Z.", (s) => s.textes.lblNbLancer === "0" && !s.textes.lblLnN6
              && s.textes["Label4(3)"] === "ln N (dés restants)");
  await chooseLn();
  await until("the design's axis again", (s) => s.textes["Label4(3)"] === "Nombre de dés restants");
  if (problems.length)
    throw new Error(problems.join("\n"));
  console.log("web: ln N view followed the throws and R.A.Z., and went off again");
} catch (error) {
  console.error(`FAILED: ${error.message}`);
  status = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(status);
