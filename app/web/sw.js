// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files so that Kubalia opens without a network after a
// first visit. The version, stamped by tools/web from the files' contents,
// names the cache: a new build replaces the old files at its first visit.
"use strict";
const cache = "kubalia-@VERSION@";
const files = ["./", "index.html", "qtloader.js", "kubalia.js", "kubalia.wasm", "manifest.webmanifest",
               "kubalia.svg", "kubalia-128.png", "kubalia-256.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cache).then((c) => c.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("kubalia-") && n !== cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The network first, so a teacher online always gets the newest build; the
// kept copy when there is no network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).origin === location.origin) {
      const copy = response.clone();
      caches.open(cache).then((c) => c.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, { ignoreSearch: true })));
});
