// SPDX-License-Identifier: GPL-3.0-or-later
// A link that opens a study, in Debian's headless Chromium with real input:
// the page's address opens each study of the table (read from
// forms/studies.def); an unknown address and hostile ones (markup, a script,
// a NUL) open the start window with the notice saying why in French, with
// nothing of them run or drawn as markup and no page error; a change of the
// address is followed as a window switch, but not over a game with throws;
// "Copier le lien" copies the page's address with the study's fragment.
// Then the page in an <iframe> of a course page served on another port:
// a click, the remote's key and Enter throw, F5 takes the frame full screen
// through its own permission, and "Copier le lien" reaches the clipboard.
// Usage: node links.mjs URL SCREENSHOT_FOLDER [CHROMIUM]
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, pageTools, pause } from "./kubalia_page.mjs";

const [url, shots, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!url || !shots) {
  console.error("usage: node links.mjs URL SCREENSHOT_FOLDER [CHROMIUM]");
  process.exit(2);
}
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const studies = [...readFileSync(join(root, "forms", "studies.def"), "utf8").matchAll(/^KUBALIA_STUDY\((\w+),/gm)]
  .map((m) => m[1]);
const base = url + (url.includes("?") ? "&" : "?") + "essai";
const profile = mkdtempSync(join(tmpdir(), "kubalia-chromium-"));
const browser = await launchChromium(chromium, profile);
const problems = [];
let page;
let course;

function fail(message) {
  throw new Error(message);
}

function watch(p) {
  p.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  p.on("console", (message) => {
    if (message.type() === "error")
      problems.push(`console: ${message.text()}`);
  });
  // A script run from an address would most likely show itself by a
  // dialog; leaving a game with throws asks, and the test leaves.
  p.on("dialog", async (dialog) => {
    if (dialog.type() === "beforeunload")
      return dialog.accept();
    problems.push(`a dialog opened: ${dialog.message()}`);
    await dialog.dismiss();
  });
}

function notice(frame) {
  return frame.evaluate(() => { const n = document.getElementById("signal"); return n.hidden ? "" : n.textContent; });
}

async function screenshot(p, name) {
  await p.screenshot({ path: join(shots, `${name}.png`) });
}

try {
  if (studies.length < 7)
    fail(`forms/studies.def gave the studies ${JSON.stringify(studies)}`);
  page = await browser.newPage();
  watch(page);
  const { shown, until, click } = pageTools(page);
  await page.setViewport({ width: 1280, height: 800 });
  const origin = new URL(url).origin;
  await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write",
                                                                     "clipboard-sanitized-write"]);

  // Each study opened by the page's address, at the page's start.
  for (const study of studies) {
    await page.goto("about:blank");
    await page.goto(`${base}#${study}`, { waitUntil: "load" });
    const s = await until(`${study} opened by its address`, (s) => s.fenetre === study && s.dialogue === "", 60);
    if (await notice(page))
      fail(`${study} opened with the notice "${await notice(page)}"`);
    if (s.titre !== undefined && !s.titre)
      fail(`${study} opened without a title`);
  }
  console.log(`web: the address opened each study: ${studies.join(", ")}`);

  // Unknown and hostile addresses: the start window and the reason.
  const refused = [
    ["#frmInconnue", "Kubalia ne connaît pas d'étude « frmInconnue »."],
    ["#<img src=x onerror=\"window.kubaliaPirate=1\">", "balisage"],
    ["#frm1Mdes?n0=%3Cb%3E1%3C%2Fb%3E", "balisage"],
    ["#javascript:alert(1)", "script"],
    ["#frm1Mdes%00", "caractères de contrôle"],
    ["#frm1Mdes?n0=5000", "ne prend pas de réglage « n0 »"],
    ["#choix?" + "n0=5000&".repeat(200), "trop longue"],
  ];
  for (const [fragment, reason] of refused) {
    await page.goto("about:blank");
    await page.goto(base + fragment, { waitUntil: "load" });
    await until(`the start window for ${fragment.slice(0, 40)}`, (s) => s.fenetre === "frmDepart" && s.boutons.cmdLancer, 60);
    const said = await notice(page);
    if (!said.includes(reason) || !said.endsWith("Kubalia s'ouvre sur la fenêtre de départ."))
      fail(`the address ${fragment.slice(0, 40)} got the notice "${said}", not one saying "${reason}"`);
    const unsafe = await page.evaluate(() => ({
      pirate: window.kubaliaPirate,
      children: document.getElementById("signal").children.length,
      img: document.querySelectorAll('img[src="x"], b').length,
    }));
    if (unsafe.pirate !== undefined || unsafe.children || unsafe.img)
      fail(`the address ${fragment.slice(0, 40)} left markup or a script in the page: ${JSON.stringify(unsafe)}`);
  }
  await screenshot(page, "lien-inconnu");
  if (problems.length)
    fail(problems.join("; "));
  console.log("web: unknown and hostile addresses opened the start window with the reason, nothing run or drawn");

  // A change of the address while open: followed, but not over throws.
  await page.goto("about:blank");
  await page.goto(`${base}#frm200des`, { waitUntil: "load" });
  let s = await until("frm200des", (s) => s.fenetre === "frm200des" && s.boutons.Command1, 60);
  await page.evaluate(() => { location.hash = "#frm1000des"; });
  s = await until("frm1000des after the address changed", (s) => s.fenetre === "frm1000des" && s.boutons.Command1);
  await click("boutons", "Command1");
  s = await until("a throw of 1000 dice", (s) => s.textes.lblNbLancer === "1");
  await page.evaluate(() => { location.hash = "#frm1Mdes"; });
  await pause(1000);
  s = await shown();
  const kept = await notice(page);
  if (s.fenetre !== "frm1000des" || s.textes.lblNbLancer !== "1" || !kept.includes("une expérience est en cours"))
    fail(`a change of address over a throw left ${s.fenetre}, ${s.textes.lblNbLancer} throws, the notice "${kept}"`);
  await page.goBack();
  await pause(500);
  s = await shown();
  if (s.fenetre !== "frm1000des" || s.textes.lblNbLancer !== "1")
    fail(`"back" over a throw left ${s.fenetre} with ${s.textes.lblNbLancer} throws`);
  console.log("web: a change of the address was followed, and over a throw kept the game and said so");

  // "Copier le lien": the page's own address, the study's fragment after it.
  await page.goto("about:blank");
  await page.goto(`${base}#FRM1MDES`, { waitUntil: "load" });
  s = await until("frm1Mdes", (s) => s.fenetre === "frm1Mdes" && s.boutons.Command1, 60);
  const [x, y, w, h] = s.cadre;
  await page.mouse.click(x + w / 2, y + h / 2, { button: "right" });
  await until("the context menu", (s) => s.menus.mnuCopierLien);
  await click("menus", "mnuCopierLien");
  await until("the context menu closed", (s) => !s.menus.mnuCopierLien);
  let copied = "";
  for (let i = 0; i < 40 && copied !== `${base}#frm1Mdes`; ++i) {
    await pause(50);
    copied = await page.evaluate(() => navigator.clipboard.readText()).catch(() => "");
  }
  if (copied !== `${base}#frm1Mdes`)
    fail(`"Copier le lien" left on the clipboard ${JSON.stringify(copied)}, not ${base}#frm1Mdes`);
  console.log(`web: "Copier le lien" copied ${copied}`);

  // The page in a course page's <iframe>, on another port (another origin),
  // as the README writes it.
  course = createServer((request, response) => {
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
    response.end(`<!doctype html><html lang="fr"><meta charset="utf-8"><title>Cours de physique</title>
<h1 id="titre">La décroissance radioactive</h1>
<iframe src="${base}#frm200des" width="960" height="600" allow="fullscreen; clipboard-write"
        style="border: 0" title="Kubalia"></iframe>
<p><a href="${base}#frm200des">Ouvrir Kubalia</a></p></html>`);
  });
  await new Promise((resolve) => course.listen(0, "127.0.0.1", resolve));
  const courseUrl = `http://127.0.0.1:${course.address().port}/`;
  await browser.defaultBrowserContext().overridePermissions(new URL(courseUrl).origin,
    ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await page.goto(courseUrl, { waitUntil: "load" });
  let frame = null;
  for (let i = 0; i < 200 && !frame; ++i) {
    frame = page.frames().find((f) => f.url().startsWith(base));
    if (!frame)
      await pause(50);
  }
  if (!frame)
    fail("the course page's frame did not load Kubalia");
  const inFrame = pageTools(frame);
  const box = await (await page.$("iframe")).boundingBox();
  const clickIn = async (kind, name, options = {}) => {
    const [cx, cy, cw, ch] = (await inFrame.shown())[kind][name];
    await page.mouse.click(box.x + cx + cw / 2, box.y + cy + ch / 2, options);
  };
  s = await inFrame.until("frm200des in the frame", (s) => s.fenetre === "frm200des" && s.boutons.Command1, 60);
  await clickIn("boutons", "Command1");
  s = await inFrame.until("a throw by a click in the frame", (s) => s.textes.lblNbLancer === "1");
  await page.keyboard.press("PageDown");
  s = await inFrame.until("a throw by PageDown in the frame", (s) => s.textes.lblNbLancer === "2");
  await page.keyboard.press("Enter");
  s = await inFrame.until("a throw by Enter in the frame", (s) => s.textes.lblNbLancer === "3");
  mkdirSync("/tmp/i41-links-shots", { recursive: true });
  await page.screenshot({ path: "/tmp/i41-links-shots/iframe.png" });
  await screenshot(page, "lien-iframe");

  // Full screen through the frame's own permission.
  await page.keyboard.press("F5");
  await frame.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 })
    .catch(() => fail("F5 in the frame: the frame did not go full screen"));
  await inFrame.until("the window full screen in the frame", (s) => s.pleinEcran);
  await page.keyboard.press("Escape");
  await frame.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 })
    .catch(() => fail("Escape in the frame: the frame stayed full screen"));
  s = await inFrame.until("the window back in the frame", (s) => !s.pleinEcran && s.textes.lblNbLancer === "3");

  // "Copier le lien" in the frame: the frame's address, read by the course page.
  const [fx, fy, fw, fh] = s.cadre;
  await page.mouse.click(box.x + fx + fw / 2, box.y + fy + fh / 2, { button: "right" });
  await inFrame.until("the context menu in the frame", (s) => s.menus.mnuCopierLien);
  await clickIn("menus", "mnuCopierLien");
  await inFrame.until("the context menu closed in the frame", (s) => !s.menus.mnuCopierLien);
  const said = await notice(frame);
  if (said)
    fail(`the copy in the frame was refused: "${said}"`);
  await page.click("#titre"); // the course page reads the clipboard when it has the focus
  copied = "";
  for (let i = 0; i < 40 && copied !== `${base}#frm200des`; ++i) {
    await pause(50);
    copied = await page.evaluate(() => navigator.clipboard.readText()).catch((e) => `(${e.message})`);
  }
  if (copied !== `${base}#frm200des`)
    fail(`"Copier le lien" in the frame left ${JSON.stringify(copied)} on the clipboard`);
  s = await inFrame.shown();
  if (s.fenetre !== "frm200des" || s.textes.lblNbLancer !== "3")
    fail(`after the copy the frame shows ${s.fenetre} with ${s.textes.lblNbLancer} throws`);
  if (problems.length)
    fail(problems.join("; "));
  console.log("web: in a course page's frame, a click, PageDown and Enter threw, F5 went full screen and back, " +
              `"Copier le lien" copied ${copied}`);
} catch (error) {
  console.error(`web: ${error.message}`);
  if (page)
    await page.screenshot({ path: join(shots, "links-failure.png") }).catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  if (course)
    course.close();
  rmSync(profile, { recursive: true, force: true });
}
