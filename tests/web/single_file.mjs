// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a teacher meets it on a USB stick, in Debian's headless
// Chromium from file: addresses, with no server: the page in one file
// (kubalia-VERSION.html) opens, shows the start window and throws once in
// the 200-dice window, fetching nothing but itself and what it holds; the
// web zip's index.html opened the same way says in French what to do
// instead, never to reload. No page error either way. Given the page
// build's CMakeCache.txt, the About window opened from the start window must
// give the contact the build was made for ("Courriel : ..."), or a
// developer's build's notice when it was made for none.
// Usage: node single_file.mjs SINGLE.html PAGE-FOLDER/index.html SHOTS-FOLDER [CMakeCache.txt]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium } from "./kubalia_page.mjs";

const [single, folderPage, shots, cache] = process.argv.slice(2);
if (!single || !folderPage || !shots) {
  console.error("usage : node single_file.mjs FICHIER-UNIQUE.html DOSSIER/index.html DOSSIER-DES-IMAGES");
  process.exit(2);
}
const problems = [];
const fail = (message) => problems.push(message);
let aboutText = "";
if (cache) {
  const contact = (fs.readFileSync(cache, "utf8").match(/^KUBALIA_CONTACT:STRING=(.*)$/m) || [])[1] || "";
  aboutText = contact ? `Courriel : ${contact}` : "Version de développement";
}
const singleUrl = pathToFileURL(path.resolve(single)).href;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kubalia-single-"));
const browser = await launchChromium("/usr/bin/chromium", profile);
try {
  const page = await browser.newPage();
  page.on("pageerror", (error) => fail(`page error on ${page.url()}: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      fail(`console on ${page.url()}: ${message.text()}`);
  });
  // A file: page may read nothing beside it: the one file asks for itself only.
  page.on("request", (request) => {
    const url = request.url();
    if (page.url().startsWith(singleUrl) && url !== singleUrl && !url.startsWith("data:") && !url.startsWith("blob:"))
      fail(`the single file fetched ${url}`);
  });
  await page.setViewport({ width: 1280, height: 800 });

  const mirror = (what, test, seconds, ...args) => page.waitForFunction(test, { timeout: seconds * 1000 }, ...args).catch(() => {
    throw new Error(`${what}: not seen within ${seconds} s (the page says: ${JSON.stringify(
      (document.getElementById("etat") || {}).textContent)})`);
  });
  const press = (name) => page.evaluate((name) => {
    const button = [...document.querySelectorAll("#miroir-boutons button")].find((b) => b.textContent === name);
    if (!button)
      return false;
    button.click();
    return true;
  }, name);

  await page.goto(singleUrl, { waitUntil: "load", timeout: 90000 });
  await page.waitForFunction(() => document.getElementById("miroir-titre")?.textContent === 'Bienvenue dans "Kubalia"',
                             { timeout: 90000 }).catch(async () => {
    throw new Error(`the single file shows no start window; it says ${JSON.stringify(
      await page.evaluate(() => document.getElementById("etat").textContent))}`);
  });
  if (aboutText) {
    // The page a teacher opens carries no test hook: the About window is
    // read where a screen reader reads it, in the page's copy of the window.
    if (!(await press("À propos du logiciel")))
      fail("the start window has no button \"À propos du logiciel\"");
    await mirror("the About window's contact", (text) =>
      (document.getElementById("miroir-textes")?.textContent || "").includes(text), 30, aboutText);
    await page.screenshot({ path: path.join(shots, "fichier-unique-apropos.png") });
    if (!(await press("OK")))
      fail("the About window has no button \"OK\"");
    await mirror("the start window again", () =>
      document.getElementById("miroir-titre")?.textContent === 'Bienvenue dans "Kubalia"', 30);
  }
  if (!(await press("2- Décroissance du nombre de dés")))
    fail("the start window has no button \"2- Décroissance du nombre de dés\"");
  await mirror("the 200-dice window's \"lancer\"",
               () => [...document.querySelectorAll("#miroir-boutons button")].some((b) => b.textContent === "lancer"), 30);
  await press("lancer");
  await mirror("one throw", () => (document.getElementById("miroir-compteurs")?.textContent || "").includes("Nombre de lancers : 1 ;"), 30);
  await page.screenshot({ path: path.join(shots, "fichier-unique-200des.png") });

  // The folder's page from a disk: the French way out, shown at once. In a
  // tab of its own: the program's page asks before it is left.
  const folder = await browser.newPage();
  folder.on("pageerror", (error) => fail(`page error on ${folder.url()}: ${error.message}`));
  await page.close();
  await folder.setViewport({ width: 1280, height: 800 });
  await folder.goto(pathToFileURL(path.resolve(folderPage)).href, { waitUntil: "load" });
  const said = await folder.waitForFunction(() => {
    const text = document.getElementById("etat").textContent;
    return text.includes("kubalia-") && text || null;
  }, { timeout: 10000 }).then((h) => h.jsonValue()).catch(async () =>
    folder.evaluate(() => document.getElementById("etat").textContent));
  for (const expected of [/un seul fichier/, /serveur web/, /kubalia-[0-9.]+\.html/])
    if (!expected.test(said))
      fail(`the folder's page opened from a disk does not say ${expected}: ${JSON.stringify(said)}`);
  if (/Rechargez/.test(said))
    fail(`the folder's page opened from a disk says to reload: ${JSON.stringify(said)}`);
  await folder.screenshot({ path: path.join(shots, "dossier-depuis-un-disque.png") });
  console.log("single file: opens from file:, throws once; the folder's page from a disk says what to do");
} catch (error) {
  fail(String(error && error.stack || error));
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
if (problems.length) {
  for (const problem of problems)
    console.error(`single file: ${problem}`);
  process.exit(1);
}
