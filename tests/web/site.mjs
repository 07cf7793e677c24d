// SPDX-License-Identifier: GPL-3.0-or-later
// Kubalia's site as a teacher meets it, in Debian's headless Chromium: every
// page, from a sub-path of the server, on a laptop and on a phone held
// upright; every link followed (pages, pictures, downloads, the anchors
// they name), nothing fetched from another site, no page error; then the
// button "Ouvrir Kubalia dans le navigateur" clicked, the program's start
// window awaited and one throw made in the 200-dice window, through the
// page's copy of the window that screen readers use (the same buttons).
// Each page is also read as a careful French reader would: no-break spaces
// before ; : ! ? and inside « », no straight double quote, running text at
// most some 80 characters a line, pictures that open full size, and the
// footer at the bottom of the window with nothing under it. The pages a
// school needs are there: downloads with the source archive, the IT
// services, the licence's text, the contact (the one mailto: allowed, the
// release's contact) and the legal notice.
// Usage: node site.mjs SITE-URL SHOTS-FOLDER VERSION CONTACT
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launchChromium } from "./kubalia_page.mjs";

const [site, shots, version, contact] = process.argv.slice(2);
if (!site || !shots || !version || !contact) {
  console.error("usage : node site.mjs ADRESSE-DU-SITE DOSSIER-DES-IMAGES VERSION CONTACT");
  process.exit(2);
}
const origin = new URL(site).origin;
let mailto = false;
const problems = [];

// Run in the page: what a careful reader finds wrong in its French and its
// layout, as sentences.
function readAsFrench() {
  const found = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.parentElement.closest("code, pre, script, style"))
      continue;
    const text = node.textContent;
    const bad = text.match(/.{0,20}( [;:!?](?=\s|$)|« |[^\u00a0]»|"|[^\s\u00a0\u202f([«][;!?](?=\s|$)).{0,20}/);
    if (bad)
      found.push(`French typography: "${bad[0]}"`);
  }
  // Running text: some 80 characters a line at most, the paragraph's width
  // over the mean width of its characters in its own font.
  const ruler = document.createElement("canvas").getContext("2d");
  for (const p of document.querySelectorAll("main p, main li")) {
    if (p.closest("table") || p.querySelector("li"))
      continue;
    const style = getComputedStyle(p);
    const lines = Math.round(p.getBoundingClientRect().height / parseFloat(style.lineHeight));
    const text = p.textContent.replace(/\s+/g, " ").trim();
    ruler.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const perLine = p.clientWidth / (ruler.measureText(text).width / text.length);
    if (lines > 1 && perLine > 85)
      found.push(`lines of about ${Math.round(perLine)} characters: "${text.slice(0, 40)}…"`);
  }
  for (const image of document.querySelectorAll("main img.fenetre"))
    if (!image.closest("a") || image.closest("a").href !== image.src)
      found.push(`the picture ${image.src} does not open full size`);
  const footer = document.querySelector("footer").getBoundingClientRect();
  if (footer.bottom + window.scrollY < document.documentElement.clientHeight - 1 ||
      document.documentElement.scrollHeight - (footer.bottom + window.scrollY) > 1)
    found.push(`the background shows under the footer (${Math.round(footer.bottom)} of ${document.documentElement.clientHeight} px)`);
  return found;
}
const fail = (message) => problems.push(message);

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kubalia-site-"));
const browser = await launchChromium("/usr/bin/chromium", profile);
try {
  const page = await browser.newPage();
  page.on("pageerror", (error) => fail(`page error on ${page.url()}: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      fail(`console on ${page.url()}: ${message.text()}`);
  });
  page.on("request", (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !url.startsWith("data:") && !url.startsWith("blob:"))
      fail(`the site fetched ${url} from another site`);
  });

  // Every page the site links to, each link's target, each anchor.
  const pages = [new URL("index.html", site).href];
  const seen = new Set(pages);
  const targets = new Map();  // url -> where it was linked from
  for (let i = 0; i < pages.length; ++i) {
    const here = pages[i];
    await page.setViewport({ width: 1280, height: 800 });
    const response = await page.goto(here, { waitUntil: "load" });
    if (!response || response.status() !== 200)
      fail(`${here}: HTTP ${response && response.status()}`);
    const links = await page.evaluate(() => [
      ...[...document.querySelectorAll("a[href]")].map((a) => a.href),
      ...[...document.querySelectorAll("img[src]")].map((i) => i.src),
      ...[...document.querySelectorAll("link[href]")].map((l) => l.href),
    ]);
    const broken = await page.evaluate(() => [...document.images].filter((i) => !i.complete || !i.naturalWidth).map((i) => i.src));
    for (const image of broken)
      fail(`${here}: the picture ${image} does not show`);
    for (const link of links) {
      const url = new URL(link);
      if (url.protocol === "mailto:") {
        if (url.pathname !== contact)
          fail(`${here} writes to ${url.pathname}, not to the release's contact ${contact}`);
        mailto = true;
        continue;
      }
      if (url.origin !== origin) {
        fail(`${here} links to another site: ${link}`);
        continue;
      }
      if (url.hash && url.href.split("#")[0] === here.split("#")[0]) {
        const id = decodeURIComponent(url.hash.slice(1));
        if (!(await page.evaluate((id) => !!document.getElementById(id), id)))
          fail(`${here}: the anchor #${id} is not on the page`);
      }
      const bare = url.href.split("#")[0];
      if (!targets.has(bare))
        targets.set(bare, here);
      // The site's own pages; a download is fetched below, never browsed.
      if (bare.endsWith(".html") && !bare.includes("/telechargements/") && !seen.has(bare)) {
        seen.add(bare);
        pages.push(bare);
      }
    }
    const name = path.basename(new URL(here).pathname, ".html");
    for (const problem of await page.evaluate(readAsFrench))
      fail(`${here}: ${problem}`);
    await page.screenshot({ path: path.join(shots, `site-${name}-1280x800.png`) });
    const wide = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    if (wide > 0)
      fail(`${here} is ${wide} px wider than a 1280 px window`);
    // A phone held upright: nothing wider than the screen.
    await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
                         userAgent: await browser.userAgent() });
    await page.goto(here, { waitUntil: "load" });
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    if (overflow > 0)
      fail(`${here} is ${overflow} px wider than a phone's screen`);
    await page.screenshot({ path: path.join(shots, `site-${name}-telephone.png`), fullPage: name === "index" });
  }
  for (const expected of ["index.html", "telechargements.html", "guide.html", "informatique.html", "nouveautes.html",
                          "licence.html", "contact.html", "mentions-legales.html"])
    if (!seen.has(new URL(expected, site).href))
      fail(`no link leads to ${expected}`);
  for (const expected of ["COPYING.txt", `telechargements/kubalia-${version}-source.tar.gz`])
    if (!targets.has(new URL(expected, site).href))
      fail(`no link leads to ${expected}`);
  if (!mailto)
    fail(`no page gives the contact ${contact}`);

  // Every target answers, downloads with their whole file.
  let downloads = 0;
  for (const [url, from] of targets) {
    const answer = await page.evaluate(async (url) => {
      const r = await fetch(url, { cache: "no-store" });
      const body = await r.arrayBuffer();
      return { status: r.status, size: body.byteLength, length: r.headers.get("content-length") };
    }, url);
    if (answer.status !== 200 || answer.size === 0)
      fail(`${url} (linked from ${from}): HTTP ${answer.status}, ${answer.size} bytes`);
    else if (answer.length !== null && Number(answer.length) !== answer.size)
      fail(`${url}: ${answer.size} bytes of ${answer.length}`);
    if (url.includes("/telechargements/"))
      ++downloads;
  }
  if (downloads < 8)
    fail(`only ${downloads} downloads are linked (seven files and SHA256SUMS expected)`);

  // The program itself, opened as a teacher opens it: the big button.
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(new URL("index.html", site).href, { waitUntil: "load" });
  const button = await page.waitForSelector("xpath/.//a[normalize-space()='Ouvrir Kubalia dans le navigateur']");
  await Promise.all([page.waitForNavigation({ waitUntil: "load" }), button.click()]);
  if (!page.url().startsWith(new URL("app/", site).href))
    fail(`the button led to ${page.url()}, not to app/`);
  const mirror = (what, test, seconds) => page.waitForFunction(test, { timeout: seconds * 1000 }).catch(() => {
    throw new Error(`${what}: not seen within ${seconds} s`);
  });
  await mirror("the start window", () => document.getElementById("miroir-titre")?.textContent === 'Bienvenue dans "Kubalia"', 90);
  const press = (name) => page.evaluate((name) => {
    const button = [...document.querySelectorAll("#miroir-boutons button")].find((b) => b.textContent === name);
    if (!button)
      return false;
    button.click();
    return true;
  }, name);
  if (!(await press("2- Décroissance du nombre de dés")))
    fail("the start window has no button \"2- Décroissance du nombre de dés\"");
  await mirror("the 200-dice window's \"lancer\"",
               () => [...document.querySelectorAll("#miroir-boutons button")].some((b) => b.textContent === "lancer"), 30);
  await press("lancer");
  await mirror("one throw", () => (document.getElementById("miroir-compteurs")?.textContent || "").includes("Nombre de lancers : 1 ;"), 30);
  await page.screenshot({ path: path.join(shots, "site-app-200des.png") });
  console.log(`site: ${pages.length} pages, ${targets.size} links followed (${downloads} downloads), the page opens and throws`);
} catch (error) {
  fail(String(error && error.stack || error));
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
if (problems.length) {
  for (const problem of problems)
    console.error(`site: ${problem}`);
  process.exit(1);
}
