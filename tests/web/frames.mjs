// SPDX-License-Identifier: GPL-3.0-or-later
// What a throw costs the browser, frame by frame: clicks "lancer" in a
// window a few times as a hand does (the pointer already on the button, held
// down 100 ms), and prints for each throw the frames the page drew (WebGL
// draws in one animation frame count once) and what Kubalia painted for
// each of its passes of painting: the widgets and their areas.
// Usage: node frames.mjs URL [WINDOW] [THROWS] [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { countDrawnFrames, launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, name = "frm1Mdes", throwsText = "3", chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url) {
  console.error("usage: node frames.mjs URL [WINDOW] [THROWS] [CHROMIUM]");
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kubalia-frames-"));
const browser = await launchChromium(chromium, profile);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const { until } = pageTools(page);
  await countDrawnFrames(page);
  await page.goto(url);
  await until("the start window", (s) => s.fenetre === "frmDepart", 60);
  await page.evaluate((name) => window.kubaliaEssai.ouvrir(name), name);
  const s = await until(`the window ${name}`, (s) => s.fenetre === name && s.boutons.Command1);
  console.log(`${name}: windows the page holds: ${s.fenetresTenues.join(", ")}`);
  const [x, y, w, h] = s.boutons.Command1;
  await page.mouse.move(x + w / 2, y + h / 2);
  await pause(500);
  for (let t = 0; t < Number(throwsText); ++t) {
    await page.evaluate(() => { window.kubaliaPeints = []; window.kubaliaDessins.clear(); });
    await page.mouse.down();
    await pause(100);
    await page.mouse.up();
    await pause(600);
    const [passes, drawn] = await page.evaluate(() => [window.kubaliaPeints, window.kubaliaDessins.size]);
    console.log(`throw ${t + 1}: ${drawn} frames drawn, ${passes.length} passes of painting`);
    passes.forEach((widgets, i) => console.log(`  ${i + 1}: ${widgets.join(", ")}`));
  }
} catch (error) {
  console.error(`frames: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
