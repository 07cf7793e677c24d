// SPDX-License-Identifier: GPL-3.0-or-later
// Where a throw's time goes in the page: Chromium's sampling profiler,
// through the DevTools protocol, over a few throws in one window, then the
// functions that took the most time by themselves (a page linked with
// --profiling-funcs names Kubalia's and Qt's functions; "(program)" is the
// browser's own native work, drawing included). Also the same count over as
// many bare repaints of the window, by the same click on "lancer" as the
// benchmark's floor and asked from the page, and what a throw spends beyond
// the click's repaint, function by function.
// Usage: node profile.mjs URL [WINDOW] [THROWS] [CHROMIUM]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, name = "frm1Mdes", throwsText = "8", chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url) {
  console.error("usage: node profile.mjs URL [WINDOW] [THROWS] [CHROMIUM]");
  process.exit(2);
}
const throws = Number(throwsText);
const profileFolder = mkdtempSync(join(tmpdir(), "kubalia-profile-"));
const browser = await launchChromium(chromium, profileFolder);

// Self time by function, in ms, from a CPU profile.
function selfTimes(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const times = new Map();
  for (let i = 0; i < profile.samples.length; ++i) {
    const node = byId.get(profile.samples[i]);
    const frame = node.callFrame;
    const key = frame.functionName || `(anonymous ${frame.url.split("/").pop()}:${frame.lineNumber})`;
    times.set(key, (times.get(key) || 0) + profile.timeDeltas[i] / 1000);
  }
  return [...times].sort((a, b) => b[1] - a[1]);
}

function report(title, times, count) {
  const total = times.reduce((sum, [, t]) => sum + t, 0);
  const idle = times.filter(([key]) => key === "(idle)").reduce((sum, [, t]) => sum + t, 0);
  console.log(`${title}: ${((total - idle) / count).toFixed(1)} ms busy per step (${count} steps)`);
  for (const [key, t] of times.slice(0, 25))
    console.log(`  ${(t / count).toFixed(2).padStart(8)} ms  ${key}`);
}

try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const { until } = pageTools(page);
  await page.goto(url);
  await until("the start window", (s) => s.fenetre === "frmDepart", 60);
  await page.evaluate((name) => window.kubaliaEssai.ouvrir(name), name);
  let s = await until(`the window ${name}`, (s) => s.fenetre === name && s.boutons.Command1);
  await pause(500);
  const session = await page.target().createCDPSession();
  await session.send("Profiler.enable");
  await session.send("Profiler.setSamplingInterval", { interval: 200 });

  await session.send("Profiler.start");
  for (let t = 0; t < throws; ++t) {
    const [x, y, w, h] = s.boutons.Command1;
    await page.mouse.click(x + w / 2, y + h / 2);
    await pause(600);
    s = await until("the window after a throw", (s) => s.fenetre === name && s.boutons.Command1);
  }
  const thrown = selfTimes((await session.send("Profiler.stop")).profile);
  report(`${name}, a throw then 600 ms`, thrown, throws);

  await session.send("Profiler.start");
  for (let t = 0; t < throws; ++t) {
    const [x, y, w, h] = s.boutons.Command1;
    await page.evaluate(() => window.kubaliaEssai.repeindreAuClic());
    await page.mouse.click(x + w / 2, y + h / 2);
    await pause(600);
  }
  const clicked = selfTimes((await session.send("Profiler.stop")).profile);
  report(`${name}, a click that repaints (the benchmark's floor) then 600 ms`, clicked, throws);
  const beyond = new Map(thrown.filter(([key]) => key !== "(idle)"));
  for (const [key, t] of clicked)
    if (key !== "(idle)")
      beyond.set(key, (beyond.get(key) || 0) - t);
  console.log(`${name}, a throw beyond the click's repaint, by function (ms per step):`);
  for (const [key, t] of [...beyond].sort((a, b) => Math.abs(b[1]) - Math.abs(a[1])).slice(0, 25))
    console.log(`  ${(t / throws).toFixed(2).padStart(8)} ms  ${key}`);

  await session.send("Profiler.start");
  for (let t = 0; t < throws; ++t) {
    await page.evaluate(() => window.kubaliaEssai.repeindre());
    await pause(600);
  }
  report(`${name}, a bare repaint then 600 ms`, selfTimes((await session.send("Profiler.stop")).profile), throws);

  await session.send("Profiler.start");
  await pause(600 * throws);
  report(`${name}, 600 ms idle`, selfTimes((await session.send("Profiler.stop")).profile), throws);
} catch (error) {
  console.error(`profile: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(profileFolder, { recursive: true, force: true });
}
