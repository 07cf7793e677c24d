// SPDX-License-Identifier: GPL-3.0-or-later
// The page a teacher opens carries none of the tests' hooks: no
// `kubaliaEssai` actions, no `kubaliaShown` reading of the screen, no
// "essai" switch in its address (app/web_shown.cpp is built into the test
// page only). The test page is read the same way and must hold them, so
// that a hook renamed or moved cannot make this check pass by missing it.
// Every file of each folder is read, and the compressed copies a host
// serves in their stead too.
// Usage: node test_hooks.mjs RELEASE-PAGE-FOLDER TEST-PAGE-FOLDER
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const [release, test] = process.argv.slice(2);
if (!release || !test) {
  console.error("usage : node test_hooks.mjs DOSSIER-DE-LA-PAGE DOSSIER-DE-LA-PAGE-DE-TEST");
  process.exit(2);
}

const hooks = ["kubaliaEssai", "kubaliaShown"];

// Each file's bytes as the browser gets them: a compressed copy unpacked.
function contents(folder) {
  const files = new Map();
  for (const name of fs.readdirSync(folder)) {
    const bytes = fs.readFileSync(path.join(folder, name));
    if (name.endsWith(".gz"))
      files.set(name, zlib.gunzipSync(bytes));
    else if (name.endsWith(".br"))
      files.set(name, zlib.brotliDecompressSync(bytes));
    else
      files.set(name, bytes);
  }
  return files;
}

// The word "essai" where the page could test its address for it: anywhere
// in a text file, as a string of its own (between two NULs) in the
// program's data. Qt's French catalogue holds no such word.
function hasSwitch(name, bytes) {
  const text = name.replace(/\.(gz|br)$/, "");
  if (text.endsWith(".wasm"))
    return bytes.includes(Buffer.from("\0essai\0", "latin1"));
  if (/\.(png|svg)$/.test(text))
    return false;
  return /essai/i.test(bytes.toString("utf8"));
}

const problems = [];
const releaseFiles = contents(release);
if (!releaseFiles.has("kubalia.wasm") || !releaseFiles.has("kubalia.js"))
  problems.push(`${release} holds no page (kubalia.js, kubalia.wasm)`);
for (const [name, bytes] of releaseFiles) {
  for (const hook of hooks)
    if (bytes.includes(Buffer.from(hook)))
      problems.push(`the page a teacher opens holds the test hook ${hook} (${name})`);
  if (hasSwitch(name, bytes))
    problems.push(`the page a teacher opens holds the test switch "essai" (${name})`);
}

const testFiles = contents(test);
for (const name of ["kubalia.js", "kubalia.wasm"])
  for (const hook of hooks)
    if (!testFiles.get(name)?.includes(Buffer.from(hook)))
      problems.push(`the test page's ${name} has no ${hook}: this check no longer looks for what the hooks are called`);

if (problems.length) {
  for (const problem of problems)
    console.error(`test hooks: ${problem}`);
  process.exit(1);
}
console.log(`test hooks: none in the page (${releaseFiles.size} files), all in the test page (${testFiles.size} files)`);
