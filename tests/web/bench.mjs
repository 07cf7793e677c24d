// SPDX-License-Identifier: GPL-3.0-or-later
// The page's speed, measured as a teacher meets it in headless Chromium at
// 1280×800 (software WebGL, loopback): for each study window, the time from
// the input event of a real click on "lancer" to the browser's first frame
// after Kubalia painted the new counters, thrown again once the screen is
// still; beside it the floor, the same window repainted whole with nothing
// changed by the same real click on "lancer" (a test-only action of the test page
// takes that one click and repaints instead of throwing), so that the input's
// own way through the browser and Qt is on both sides; the floor asked from
// the page without a click, as earlier runs gave it; the frames the page drew
// per throw (animation frames with WebGL draws) and the main thread's time
// per throw and per click floor (Chromium's own count, which frames do not
// round). Then
// the time from navigation to the start window, cold (a new profile) and
// warm (the same profile again), and the page's weight: raw, gzip -9, and
// as a host sends it with tools/web's gzip and Brotli copies.
// Usage: node bench.mjs URL WEB_FOLDER [THROWS] [CHROMIUM]
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { countDrawnFrames, launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, web, throwsText = "20", chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !web) {
  console.error("usage: node bench.mjs URL WEB_FOLDER [THROWS] [CHROMIUM]");
  process.exit(2);
}
const throws = Number(throwsText);
// The rows of the table the page times, in this order and under these
// labels; every other row of the program's table of studies is timed after
// them under its name, but for the few set aside here, with the reason.
const labels = [["frm200des", "200 dés"], ["frm1000des", "1000 dés"], ["frm1Mdes", "un million de dés"],
                ["frm1Mdesdivers", "6 contre 10 faces"], ["frmalea100des", "100 dés, les 6"]];
const untimed = {
  frmalea1de: "its die rolls over ten ticks of a timer: no one frame shows a throw",
  frmalea100deshisto: "its throw is the hundred dice's, timed in frmalea100des",
};
function timedWindows(studies) {
  const names = studies.map((row) => row.fenetre);
  for (const name of [...labels.map(([named]) => named), ...Object.keys(untimed)])
    if (!names.includes(name))
      throw new Error(`${name} is no study of the program's table (bench.mjs: labels, untimed)`);
  const others = names.filter((name) => !labels.some(([named]) => named === name) && !(name in untimed));
  return [...labels, ...others.map((name) => [name, name])];
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => value.toFixed(0).padStart(6);

const profile = mkdtempSync(join(tmpdir(), "kubalia-bench-"));
const browser = await launchChromium(chromium, profile);

// The start window, from navigation: read every 10 ms.
async function startWindow(page) {
  const started = Date.now();
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await page.waitForFunction(() => {
    const shown = window.kubaliaShown && JSON.parse(window.kubaliaShown);
    return shown && shown.fenetre === "frmDepart" && shown.boutons.cmdLancer;
  }, { polling: 10, timeout: 60000 });
  return Date.now() - started;
}

// Until the page has drawn nothing for `quiet` ms.
async function still(page, quiet) {
  await page.evaluate((quiet) => new Promise((resolve) => {
    let frames = window.kubaliaDessins.size;
    let since = performance.now();
    const look = () => {
      if (window.kubaliaDessins.size !== frames) {
        frames = window.kubaliaDessins.size;
        since = performance.now();
      }
      if (performance.now() - since >= quiet)
        resolve();
      else
        setTimeout(look, 10);
    };
    look();
  }), quiet);
}

async function taskSeconds(page) {
  return (await page.metrics()).TaskDuration;
}

async function open(page, until, name) {
  await page.evaluate((name) => window.kubaliaEssai.ouvrir(name), name);
  return until(`the window ${name}`, (s) => s.fenetre === name && s.dialogue === "" && s.boutons.Command1);
}

let failed = false;
try {
  // The throws and the floor, one window after the other in one page.
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const { until } = pageTools(page);
  await countDrawnFrames(page);
  await startWindow(page);
  const windows = timedWindows(await page.evaluate(() => window.kubaliaEssai.etudes()));
  await page.evaluate(() => {
    window.addEventListener("pointerup", (e) => { window.kubaliaClic = e.timeStamp; }, true);
  });
  const rows = [];
  for (const [name, label] of windows) {
    let s = await open(page, until, name);
    await still(page, 300);
    const times = [];
    const frames = [];
    const tasks = [];
    // A bare repaint after each throw: throws and floors taken turn about,
    // so that the shared machine's drift moves both alike.
    const floors = [];
    const asked = [];
    const floorTasks = [];
    const clickFloor = async (x, y) => {
      await page.evaluate(() => { window.kubaliaVu = 0; window.kubaliaClic = 0; window.kubaliaEssai.repeindreAuClic(); });
      const before = await taskSeconds(page);
      await page.mouse.click(x, y);
      await page.waitForFunction(() => window.kubaliaVu > 0 && window.kubaliaClic > 0, { polling: 10, timeout: 10000 });
      await still(page, 250);
      floorTasks.push(1000 * (await taskSeconds(page) - before));
      floors.push(await page.evaluate(() => window.kubaliaVu - window.kubaliaClic));
    };
    const askedFloor = async () => {
      const since = await page.evaluate(() => {
        window.kubaliaVu = 0;
        const now = performance.now();
        window.kubaliaEssai.repeindre();
        return now;
      });
      await page.waitForFunction(() => window.kubaliaVu > 0, { polling: 10, timeout: 10000 });
      asked.push(await page.evaluate(() => window.kubaliaVu) - since);
      await still(page, 100);
    };
    for (let t = 0; t < throws; ++t) {
      if (!s.boutons.Command1) {
        // The dice ran out (the button goes): the same window afresh.
        await page.evaluate(() => window.kubaliaEssai.ouvrir("frmDepart"));
        await until("the start window", (s) => s.fenetre === "frmDepart");
        s = await open(page, until, name);
        await still(page, 300);
      }
      const [x, y, w, h] = s.boutons.Command1;
      await page.evaluate(() => { window.kubaliaVu = 0; window.kubaliaClic = 0; window.kubaliaImages = 0; window.kubaliaDessins.clear(); });
      const before = await taskSeconds(page);
      await page.mouse.click(x + w / 2, y + h / 2);
      await page.waitForFunction(() => window.kubaliaVu > 0 && window.kubaliaClic > 0, { polling: 10, timeout: 30000 })
        .catch(async () => { throw new Error(`${name}, throw ${t + 1}: no frame seen after the click (${JSON.stringify(await page.evaluate(() => [window.kubaliaClic, window.kubaliaVu, window.kubaliaImages]))})`); });
      await still(page, 250);
      tasks.push(1000 * (await taskSeconds(page) - before));
      const [clicked, seen, drawn] = await page.evaluate(() => [window.kubaliaClic, window.kubaliaVu, window.kubaliaDessins.size]);
      times.push(seen - clicked);
      frames.push(drawn);
      s = await until("the window after a throw", (s) => s.fenetre === name);
      await askedFloor();
      await clickFloor(x + w / 2, y + h / 2);
      s = await until("the window after a click floor", (s) => s.fenetre === name);
    }
    rows.push({ label, first: times[0], median: median(times), max: Math.max(...times), floor: median(floors),
                asked: median(asked), frames: median(frames), task: median(tasks), floorTask: median(floorTasks) });
  }
  await page.close();

  // From navigation to the start window: a new profile each time (cold),
  // then the same one again (warm: the browser's cache and the service worker).
  const cold = [];
  const warm = [];
  for (let run = 0; run < 3; ++run) {
    const context = await browser.createIncognitoBrowserContext();
    const fresh = await context.newPage();
    await fresh.setViewport({ width: 1280, height: 800 });
    cold.push(await startWindow(fresh));
    await pause(1500); // the service worker keeps the files meanwhile
    warm.push(await startWindow(fresh));
    await context.close();
  }

  const files = readdirSync(web).filter((file) => statSync(join(web, file)).isFile() && !/\.(gz|br)$/.test(file));
  let raw = 0;
  let gzip = 0;
  // As a host sends them: tools/web's gzip and Brotli copies, where it made them.
  let served = 0;
  let brotli = 0;
  const copy = (file, ending, size) => existsSync(join(web, file + ending)) ? statSync(join(web, file + ending)).size : size;
  for (const file of files) {
    const data = readFileSync(join(web, file));
    raw += data.length;
    gzip += gzipSync(data, { level: 9 }).length;
    served += copy(file, ".gz", data.length);
    brotli += copy(file, ".br", data.length);
  }
  const wasm = readFileSync(join(web, "kubalia.wasm"));
  const mb = (bytes) => (bytes / 1e6).toFixed(2);

  console.log(`Page benchmark: 1280×800, headless Chromium, software WebGL; ${throws} throws per window, in ms`);
  console.log("                                         floor           main thread");
  console.log("window              first median    max  click  ratio  asked  frames  throw  floor  ratio");
  for (const row of rows)
    console.log(`${row.label.padEnd(18)}${ms(row.first)} ${ms(row.median)} ${ms(row.max)} ${ms(row.floor)}` +
                `  ${(row.median / row.floor).toFixed(2).padStart(5)} ${ms(row.asked)}  ${String(row.frames).padStart(6)}` +
                ` ${ms(row.task)} ${ms(row.floorTask)}  ${(row.task / row.floorTask).toFixed(2).padStart(5)}`);
  console.log(`start window after navigation: cold ${cold.join(", ")} ms, warm ${warm.join(", ")} ms` +
              ` (medians ${median(cold)}, ${median(warm)})`);
  console.log(`page: ${mb(raw)} MB raw, ${mb(gzip)} MB gzip -9, ${mb(served)} MB in tools/web's gzip copies, ` +
              `${mb(brotli)} MB Brotli (kubalia.wasm ${mb(wasm.length)} MB raw, ` +
              `${mb(gzipSync(wasm, { level: 9 }).length)} MB gzip -9)`);
} catch (error) {
  console.error(`bench: ${error.message}`);
  failed = true;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exitCode = failed ? 1 : 0;
