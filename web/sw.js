// Keeps one build of the game for offline play. scripts/web-build.sh writes the build's hash
// below, so a new build is a new worker: the browser installs it, it fetches the new files into
// a cache of its own, takes over and drops the caches of older builds.
"use strict";

const BUILD = "__VELMORA_BUILD__";
const CACHE = "velmora-" + BUILD;
const FILES = [
  "./",
  "index.html",
  "velmora.js",
  "velmora.wasm",
  "velmora.data",
  "manifest.webmanifest",
  "icons/icon-192.png",
  "icons/icon-512.png",
  "icons/icon-maskable-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // "reload" skips the HTTP cache: every file must come from this very build.
    await cache.addAll(FILES.map((url) => new Request(url, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("velmora-") && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// Cache first: the code, the wasm and the data must all be of one build, and the cache holds
// exactly one. Anything not cached goes to the network as usual.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const cached = await cache.match(request, { ignoreSearch: true });
    if (cached) return cached;
    if (request.mode === "navigate") {
      const page = await cache.match("index.html");
      try {
        return await fetch(request);
      } catch (e) {
        if (page) return page;
        throw e;
      }
    }
    return fetch(request);
  })());
});
