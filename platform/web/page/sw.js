// The game's service worker: keeps every file of one build in a cache of its
// own, answers from it (so the game plays with no network after the first
// visit) and, when a new build arrives, takes its files into a new cache.
// Caches belong to this worker's scope, so copies of the game at other paths
// of the same host keep theirs. Every file but the page and this worker is
// named by its content, so a page still open from the build before, or still
// loading, gets its own build's files, from the cache kept for it, and never
// the new build's; the cache of the build before that goes.
// @BUILD@ and @FILES@ are filled in by tools/web/package_site.py.
"use strict";

const BUILD = "@BUILD@";
const FILES = @FILES@;
const PREFIX = "whiskerbay " + self.registration.scope + " ";
const CACHE = PREFIX + BUILD;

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

// This scope's caches, oldest first (the order they were made in).
function ownCaches() {
  return caches.keys().then(function (names) {
    return names.filter(function (n) { return n.startsWith(PREFIX); });
  });
}

self.addEventListener("activate", function (event) {
  event.waitUntil(
    ownCaches()
      .then(function (names) {
        const older = names.filter(function (n) { return n !== CACHE; });
        // The newest of the others is the build before, which open pages may still be loading.
        return Promise.all(older.slice(0, -1).map(function (n) { return caches.delete(n); }));
      })
      .then(function () { return self.clients.claim(); })
  );
});

// The first of this scope's caches, newest first, that holds the request.
function cached(request) {
  return ownCaches().then(function (names) {
    return names.reverse().reduce(function (found, name) {
      return found.then(function (hit) {
        return hit || caches.open(name).then(function (c) { return c.match(request, { ignoreSearch: true }); });
      });
    }, Promise.resolve(undefined));
  });
}

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(
    cached(event.request).then(function (hit) { return hit || fetch(event.request); })
  );
});
