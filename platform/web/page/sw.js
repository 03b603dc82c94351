// The game's service worker: keeps every file of one build in a cache of its
// own, answers from it (so the game plays with no network after the first
// visit) and, when a new build arrives, replaces the old cache whole.
// @BUILD@ and @FILES@ are filled in by tools/web/package_site.py.
"use strict";

const BUILD = "@BUILD@";
const FILES = @FILES@;
const CACHE = "whiskerbay-" + BUILD;

self.addEventListener("install", function (event) {
  // Each file is checked with the server (a file this visit already has costs
  // no second download) so the cache holds exactly this build.
  event.waitUntil(
    caches.open(CACHE)
      .then(function (cache) {
        return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: "no-cache" }); }));
      })
      .then(function () { return self.skipWaiting(); })
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches.keys()
      .then(function (names) {
        return Promise.all(names.filter(function (n) { return n.startsWith("whiskerbay-") && n !== CACHE; })
          .map(function (n) { return caches.delete(n); }));
      })
      .then(function () { return self.clients.claim(); })
  );
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
        return hit || fetch(event.request);
      });
    })
  );
});
