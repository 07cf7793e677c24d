// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tests share: Debian's headless Chromium started as they all
// start it, and the reading of the page's `kubaliaShown` (the program's
// visible texts and the places of its controls, in the test page
// tools/web --test-page makes, made when read).
import puppeteer from "puppeteer-core";

export const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// `more`: further switches for Chromium (its language ...).
export function launchChromium(chromium, profile, more = []) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: "new",
    args: ["--no-sandbox", "--disable-gpu", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run", "--disable-quic", `--user-data-dir=${profile}`, ...more],
  });
}

// `shown()` reads what shows; `until(what, test, seconds)` waits until `test`
// holds of it and throws with `what` and the last reading otherwise;
// `click(kind, name)` clicks the middle of a control named in a reading.
export function pageTools(page) {
  async function shown() {
    const json = await page.evaluate(() => window.kubaliaShown || "");
    return json ? JSON.parse(json) : null;
  }
  async function until(what, test, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    let last = null;
    while (Date.now() < end) {
      last = await shown();
      if (last && test(last))
        return last;
      await pause(50);
    }
    throw new Error(`${what}: not seen within ${seconds} s; last seen ${JSON.stringify(last && {
      fenetre: last.fenetre, dialogue: last.dialogue, actif: last.actif, focus: last.focus, textes: last.textes })}`);
  }
  async function click(kind, name) {
    const s = await shown();
    const place = s && s[kind][name];
    if (!place)
      throw new Error(`${name} is not on the screen (${kind}: ${Object.keys((s && s[kind]) || {}).join(" ")})`);
    const [x, y, w, h] = place;
    await page.mouse.click(x + w / 2, y + h / 2);
  }
  return { shown, until, click };
}

// Counts, from the page's next load, the animation frames in which it drew
// with WebGL (all its draws in one frame count once): what the browser is
// made to draw. `window.kubaliaDessins.size` reads it; `.clear()` starts again.
export function countDrawnFrames(page) {
  return page.evaluateOnNewDocument(() => {
    window.kubaliaDessins = new Set();
    let frame = 0;
    const next = () => { ++frame; requestAnimationFrame(next); };
    requestAnimationFrame(next);
    for (const type of [self.WebGLRenderingContext, self.WebGL2RenderingContext])
      for (const call of ["drawArrays", "drawElements"]) {
        const original = type.prototype[call];
        type.prototype[call] = function (...args) {
          window.kubaliaDessins.add(frame);
          return original.apply(this, args);
        };
      }
  });
}
