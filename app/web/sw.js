// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files so that Kubalia opens without a network after a
// first visit. The version, stamped by tools/web from the files' contents,
// names the cache; tools/web also writes in the page's files, those it has
// put in the folder.
"use strict";
const cache = "kubalia-@VERSION@";
const files = ["./", "@FILES@"];

self.addEventListener("install", (event) => {
  // From the server itself, not from the browser's cache of the previous build.
  const fresh = files.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(cache).then((c) => c.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("kubalia-") && n !== cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept copy first: a visit after the first starts without waiting for
// the network. A new build is fetched by the browser's own check of this
// script at each visit: the new worker keeps the new files whole under the
// new version, takes over, and the next visit starts on it. Files are never
// replaced one by one: the program's .js and .wasm must come from one build.
// Without a copy (a file this version does not keep), the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(caches.open(cache)
    .then((c) => c.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
