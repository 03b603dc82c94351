// The site as a static host serves it (docs/hosting.md), in headless Chromium
// on a phone-sized touch viewport:
// - from a sub-path, every file sent as its brotli sibling, the game plays
//   from the title to the boat scene;
// - two copies at two sub-paths of one host, each a different build, both
//   play offline once visited;
// - an update that lands while the old page loads, its CPU slowed 30 times:
//   the page loads only its own build's files (the server no longer has
//   them), plays, and runs the new build once reloaded;
// - with the later files held back, the title plays on the first ones and a
//   tap on play waits behind the loading screen, then opens the boat scene;
// - with the splash picture held back until the first pack is in, the game
//   still starts and plays.
// Usage: node hosting_test.mjs --site DIR --out DIR
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launchChromium, startServer, tapNode, untilScene, untilTitleTakesTaps } from "./chromium.mjs";
import { check, exitWithResults, scriptArgs } from "./checks.mjs";

const args = scriptArgs();
fs.mkdirSync(args.out, { recursive: true });
const PHONE = { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };

// A build of its own from the site, as a later build would be: its page
// script of other content, and its later pack too (its first two files
// swapped round), so both have other names, as the page and the worker list
// them; and a worker of another build name (so another cache). `mark`: 12 hex
// digits in the new files' names.
function anotherBuild(site, into, mark) {
  fs.cpSync(site, into, { recursive: true });
  const read = (name) => fs.readFileSync(path.join(into, name));
  let html = read("index.html").toString();
  const buildJson = /<script type="application\/json" id="build">(.*?)<\/script>/s.exec(html)[1];
  const build = JSON.parse(buildJson), later = build.packs.at(-1);
  const pageJs = /page\.[0-9a-f]{12}\.js/.exec(html)[0], laterPack = later.url;
  const renamed = (name) => name.replace(/[0-9a-f]{12}/, mark);

  fs.writeFileSync(path.join(into, renamed(pageJs)), Buffer.concat([read(pageJs), Buffer.from(`\n// ${mark}\n`)]));
  const bytes = read(laterPack), [a, b] = later.files;
  fs.writeFileSync(path.join(into, renamed(laterPack)),
                   Buffer.concat([bytes.subarray(a[1], a[1] + b[1]), bytes.subarray(0, a[1]), bytes.subarray(a[1] + b[1])]));
  later.files = [b, a, ...later.files.slice(2)];
  later.url = renamed(laterPack);
  html = html.replace(buildJson, JSON.stringify(build)).replaceAll(pageJs, renamed(pageJs));
  fs.writeFileSync(path.join(into, "index.html"), html);
  const sw = read("sw.js").toString().replace(/const BUILD = "[^"]*"/, `const BUILD = "${mark}"`)
    .replaceAll(pageJs, renamed(pageJs)).replaceAll(laterPack, renamed(laterPack));
  fs.writeFileSync(path.join(into, "sw.js"), sw);
  // The old files go, and the changed ones' compressed siblings, which would be stale (these few go out plain).
  for (const name of [pageJs, laterPack, "index.html", "sw.js"])
    for (const suffix of [".br", ".gz", ...([pageJs, laterPack].includes(name) ? [""] : [])])
      fs.rmSync(path.join(into, name + suffix));
  return into;
}

// The names of the files one page's build loads (its page, script, program
// and packs), from the page itself.
function buildFiles(site) {
  const html = fs.readFileSync(path.join(site, "index.html"), "utf8");
  const build = JSON.parse(/<script type="application\/json" id="build">(.*?)<\/script>/s.exec(html)[1]);
  const named = [...html.matchAll(/(?:src|href)="([^"]+)"/g)].map((m) => m[1]);
  return new Set([...named, build.wasm, ...build.packs.map((p) => p.url)]);
}

async function newPhonePage(browser, errors) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("error", (e) => { errors.push(`the page crashed: ${e}`); console.log(`the page crashed: ${e}`); });
  return page;
}

async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), { timeout: 20000 })
    .then(() => true, () => false);
}

async function subPathCompressed(browser, url) {
  const errors = [];
  const page = await newPhonePage(browser, errors);
  const encodings = {};
  page.on("response", (r) => {
    const name = new URL(r.url()).pathname.split("/").pop() || "index.html";
    encodings[name] = r.headers()["content-encoding"] || "none";
  });
  await page.setBypassServiceWorker(true);  // every file from the server
  await page.goto(`${url}games/whiskerbay/`);
  const title = await untilTitleTakesTaps(page);
  await tapNode(page, "playButton");
  const boat = await untilScene(page, "Play1", 30000);
  check("sub-path: the game plays from /games/whiskerbay/, title to boat", title && boat);
  const files = Object.keys(encodings).filter((n) => /\.(js|wasm|pack|css|html)$/.test(n));
  const plain = files.filter((n) => encodings[n] !== "br");
  check("sub-path: every page, script, program and pack came as its brotli sibling",
        files.length >= 6 && plain.length === 0, plain.map((n) => `${n}: ${encodings[n]}`).join(", "));
  check("sub-path: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await page.close();
}

async function twoCopiesOffline(browser, url, server) {
  const errors = [];
  const copies = ["games/whiskerbay/", "games/whiskerbay-beta/"];
  const pages = [];
  for (const copy of copies) {
    const page = await newPhonePage(browser, errors);
    await page.goto(`${url}${copy}`);
    await untilScene(page, "Home");
    check(`two copies: ${copy} is under its own service worker`, await controlled(page));
    pages.push(page);
  }
  const cacheNames = await pages[0].evaluate(() => caches.keys());
  server.kill();
  for (const [i, page] of pages.entries()) {
    await page.bringToFront();  // a page behind another gets no frames
    await page.reload();
    check(`two copies: ${copies[i]} plays with the server stopped`, await untilTitleTakesTaps(page, 30000),
          `caches ${JSON.stringify(cacheNames)}`);
  }
  check("two copies: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  for (const page of pages) await page.close();
}

async function updateUnderSlowPage(browser, site, root) {
  const folder = path.join(root, "update");
  fs.cpSync(site, folder, { recursive: true });
  const oldFiles = buildFiles(folder), newSite = anotherBuild(site, path.join(root, "update-new"), "beefbeef0000");
  const newFiles = buildFiles(newSite);
  const { server, url } = await startServer(root);
  const errors = [];
  const page = await newPhonePage(browser, errors);
  try {
    await page.goto(`${url}update/`);
    await untilScene(page, "Home");
    check("update: the old build is under its service worker", await controlled(page));

    // The new build replaces the old on the server, whose files are gone.
    fs.rmSync(folder, { recursive: true });
    fs.cpSync(newSite, folder, { recursive: true });
    // The old page loads again, its CPU slowed 30 times; as it starts, the
    // browser looks for an update and the new worker takes over.
    const cdp = await page.createCDPSession();
    const versions = new Map();
    cdp.on("ServiceWorker.workerVersionUpdated", ({ versions: vs }) => {
      for (const v of vs) versions.set(v.versionId, v.status);
    });
    await cdp.send("ServiceWorker.enable");
    const before = new Set(versions.keys());
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 30 });
    const asked = [];
    let laterAskedAt = null;
    page.on("request", (r) => {
      asked.push(new URL(r.url()).pathname.split("/").pop());
      if (/later\.[0-9a-f]{12}\.pack$/.test(r.url())) laterAskedAt ??= Date.now();
    });
    // Once the old page is in (its script has run), the browser looks for an update.
    await page.reload({ waitUntil: "domcontentloaded", timeout: 300000 });
    const oldPage = await page.evaluate(() => [...document.scripts].every((s) => !s.src.includes("beefbeef0000")));
    await cdp.send("ServiceWorker.updateRegistration", { scopeURL: `${url}update/` });
    let takenOverAt = null;
    for (const end = Date.now() + 120000; takenOverAt === null && Date.now() < end;) {
      if ([...versions].some(([id, status]) => !before.has(id) && status === "activated")) takenOverAt = Date.now();
      else await new Promise((r) => setTimeout(r, 50));
    }
    // Home, then the boat scene, which needs the later pack, fetched once
    // the game runs.
    const played = await untilTitleTakesTaps(page, 300000) && (await tapNode(page, "playButton"), true) &&
                   await untilScene(page, "Play1", 300000);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    check("update: the new worker took over while the old page was still starting",
          oldPage && takenOverAt !== null && laterAskedAt !== null && takenOverAt < laterAskedAt,
          !oldPage ? "the reload already had the new page" : takenOverAt === null ? "it never took over" :
            `it took over ${laterAskedAt === null ? "and the later files were never asked for" :
                            `${laterAskedAt - takenOverAt} ms before the later files were asked for`}`);
    const loaded = asked.filter((n) => oldFiles.has(n) || newFiles.has(n));
    const mixed = loaded.filter((n) => newFiles.has(n) && !oldFiles.has(n));
    check("update: the old page, its CPU slowed 30 times, plays on its own build's files alone",
          played && mixed.length === 0, `played ${played}, new build's files asked for: ${mixed.join(", ") || "none"}`);
    await page.reload();
    const newPage = await page.evaluate(() => [...document.scripts].some((s) => s.src.includes("beefbeef0000")));
    check("update: once reloaded, the page runs the new build", newPage && await untilScene(page, "Home"));
    check("update: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  } finally {
    await page.close();
    server.kill();
  }
}

// Holds back the page's requests for files matching `pattern` (the service
// worker bypassed, so the page itself asks) until the returned function is called.
async function holdBack(page, pattern) {
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  page.on("request", (r) => {
    if (pattern.test(r.url())) released.then(() => r.continue());
    else r.continue();
  });
  return release;
}

async function laterFilesHeld(browser, url) {
  const errors = [];
  const page = await newPhonePage(browser, errors);
  const release = await holdBack(page, /later\.[0-9a-f]{12}\.pack$/);
  await page.goto(`${url}games/whiskerbay/`);
  const title = await untilTitleTakesTaps(page);
  check("held back: the title plays on the first files alone", title);
  await tapNode(page, "playButton");
  await new Promise((r) => setTimeout(r, 2000));
  const waiting = await page.evaluate(() => ({
    scene: Module.ccall("wbSceneName", "string", [], []),
    loading: getComputedStyle(document.getElementById("loading")).display !== "none",
  }));
  await page.screenshot({ path: path.join(args.out, "waiting for the later files.png") });
  check("held back: play waits on the title behind the loading screen", waiting.scene === "Home" && waiting.loading,
        JSON.stringify(waiting));
  release();
  const boat = await untilScene(page, "Play1", 30000);
  const hidden = await page.evaluate(() => getComputedStyle(document.getElementById("loading")).display === "none");
  check("held back: once they arrive the boat scene opens and the loading screen goes", boat && hidden);
  check("held back: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await page.close();
}

// The splash picture held back until the first pack is in (a cache or a
// busy network may answer in any order): the game still starts and plays.
async function splashLast(browser, url) {
  const errors = [];
  const page = await newPhonePage(browser, errors);
  const release = await holdBack(page, /Splash\.[0-9a-f]{12}\.png$/);
  page.on("requestfinished", (r) => {
    if (/first\.[0-9a-f]{12}\.pack$/.test(r.url())) setTimeout(release, 500);
  });
  await page.goto(`${url}games/whiskerbay/`);
  check("splash last: the title plays", await untilTitleTakesTaps(page));
  check("splash last: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await page.close();
}

// One host: the site at /games/whiskerbay/, and another build of it at
// /games/whiskerbay-beta/.
const root = fs.mkdtempSync(path.join(os.tmpdir(), "wb-host-"));
fs.mkdirSync(path.join(root, "games"));
fs.cpSync(args.site, path.join(root, "games", "whiskerbay"), { recursive: true });
anotherBuild(args.site, path.join(root, "games", "whiskerbay-beta"), "0b0b0b0b0b0b");
const { server, url } = await startServer(root);
const { browser, close } = await launchChromium({ gl: "swiftshader" });
try {
  await subPathCompressed(browser, url);
  await laterFilesHeld(browser, url);
  await splashLast(browser, url);
  await twoCopiesOffline(browser, url, server);
  await updateUnderSlowPage(browser, args.site, root);
} catch (error) {
  check("the hosting test ran to its end", false, String(error.stack || error));
  for (const [i, page] of (await browser.pages()).entries())
    await page.screenshot({ path: path.join(args.out, `at-failure-${i}.png`) }).catch(() => {});
} finally {
  await close();
  server.kill();
  fs.rmSync(root, { recursive: true, force: true });
}
exitWithResults();
