// The web build in headless Chromium, as a player meets it: on a phone held
// sideways (844x390, touch) and on a desktop (1280x720, mouse). It serves the
// site on 127.0.0.1, checks the splash and the title against `./game shot` of
// the same moments, plays through touch, buys a design with coins from a save,
// reloads, listens for sound, hides the page, goes offline, presses the back
// button, taps with two fingers, holds the phone upright, turns all sound off
// with the page's switch (kept across a reload), uses the game's own back
// button in full screen, plays in two tabs that share one save, hears the
// first real touch, quits and comes back, changes scenes on a slow phone, and
// fails on any console error.
// Usage: node browser_test.mjs --site DIR --shot WHISKERBAY-SHOT --sim WHISKERBAY-SIM --out DIR [--only SCENARIO]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launchChromium, startServer } from "./chromium.mjs";
import { check, exitWithResults, scriptArgs } from "./checks.mjs";
import { readPng, compareImages } from "./png_compare.mjs";
import { putStoredSave, savesSettled, twoTabs } from "./shared_save.mjs";
import { firstTouch } from "./first_touch.mjs";
import { quitStaysOnPage } from "./goodbye.mjs";
import { lostPictures, withoutStorage } from "./no_storage.mjs";
import { sceneChanges } from "./scene_changes.mjs";

const args = scriptArgs();
fs.mkdirSync(args.out, { recursive: true });

// A picture matches when at most this share of its pixels differs from the
// screenshot tool's by more than this much in some colour channel: the
// browser's GPU rasteriser filters and blends a little differently.
const PIXEL_TOLERANCE = 48;
const MISMATCH_SHARE = 0.04;

// A save with `coins` coins, written by the desktop simulator in the format
// both builds share.
function saveWithCoins(coins) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "wb-save-"));
  const file = path.join(dir, "whiskerbay.save");
  execFileSync(args.sim, ["--store", file, "-"], { input: `set coin ${coins}\n`, stdio: ["pipe", "ignore", "inherit"] });
  return fs.readFileSync(file);
}

function shot(seconds, width, height) {
  const file = path.join(args.out, `shot-${seconds.toFixed(3)}-${width}x${height}.png`);
  execFileSync(args.shot, ["--at", String(seconds), "--size", `${width}x${height}`, file], { stdio: "inherit" });
  return readPng(fs.readFileSync(file));
}

// Sound reaching the speakers: every node connected to the output is also
// connected to an analyser the test reads.
function listenToOutput() {
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const context = target.context;
      if (!context.__wbAnalyser) context.__wbAnalyser = context.createAnalyser();
      connect.call(this, context.__wbAnalyser);
      window.__wbAnalysers = (window.__wbAnalysers || new Set()).add(context.__wbAnalyser);
    }
    return connect.call(this, target, ...rest);
  };
}

// The loudest sample reaching the output over `reads` looks 50 ms apart.
function loudness(page, reads) {
  return page.evaluate(async (count) => {
    let peak = 0;
    const samples = new Float32Array(2048);
    for (let i = 0; i < count; ++i) {
      for (const a of window.__wbAnalysers || []) {
        a.getFloatTimeDomainData(samples);
        for (const s of samples) peak = Math.max(peak, Math.abs(s));
      }
      await new Promise((r) => setTimeout(r, 50));
    }
    return peak;
  }, reads);
}

class Player {
  constructor(page, touch) {
    this.page = page;
    this.touch = touch;
  }
  gameTime() { return this.page.evaluate(() => (window.Module && Module._wbGameTime && Module.calledRun ? Module._wbGameTime() : -1)); }
  scene() { return this.page.evaluate(() => Module.ccall("wbSceneName", "string", [], [])); }
  stored(key) { return this.page.evaluate((k) => Module.ccall("wbStoredInt", "number", ["string", "number"], [k, -1]), key); }
  async waitUntil(what, test, timeoutMs = 60000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  async started() { await this.waitUntil("the game to start", async () => (await this.gameTime()) >= 0); }
  async untilGameTime(seconds) { await this.waitUntil(`game time ${seconds}`, async () => (await this.gameTime()) >= seconds); }
  async waitGame(seconds) { await this.untilGameTime((await this.gameTime()) + seconds); }
  async untilScene(name) { await this.waitUntil(`scene ${name}`, async () => (await this.scene()) === name); }
  // Design units (origin bottom left) to page pixels, where the game draws them.
  async toPage(x, y) {
    return this.page.evaluate((dx, dy) => {
      const canvas = Module.canvas, perPixel = canvas.clientWidth / canvas.width;
      return [Module._wbCanvasX(dx, dy) * perPixel, Module._wbCanvasY(dx, dy) * perPixel];
    }, x, y);
  }
  async tap(x, y) {
    const [px, py] = await this.toPage(x, y);
    if (this.touch) await this.page.touchscreen.tap(px, py);
    else await this.page.mouse.click(px, py);
  }
  async tapNode(name) {
    const at = await this.page.evaluate((n) => [Module.ccall("wbNodeX", "number", ["string"], [n]),
                                                Module.ccall("wbNodeY", "number", ["string"], [n])], name);
    if (at.some(Number.isNaN)) throw new Error(`no ${name} on the screen`);
    await this.tap(at[0], at[1]);
  }
  // From the boat scene, settled: design 1 chosen, on to the rod scene, and
  // its list of designs opened.
  async boatToRodList() {
    await this.tap(98, 320);
    await this.tap(248, 560);
    await this.waitGame(1.2);
    await this.tap(968, 540);
    await this.untilScene("Play1a");
    await this.waitGame(1.2);
    await this.tap(98, 320);
    await this.waitGame(0.6);
  }
}

async function comparePictures(player, label, seconds, width, height) {
  await player.untilGameTime(seconds);
  // The picture of one exact moment: the frames wait while it is taken.
  await player.page.evaluate(() => Module._wbHoldFrames(1));
  const at = await player.gameTime();
  const png = await player.page.screenshot({ type: "png" });
  await player.page.evaluate(() => Module._wbHoldFrames(0));
  fs.writeFileSync(path.join(args.out, `${label}.png`), png);
  const seen = readPng(png);
  const expected = shot(at, width, height);
  const { share, worst } = compareImages(seen, expected, PIXEL_TOLERANCE);
  check(`${label} looks as ./game shot draws it`, share <= MISMATCH_SHARE,
        `${(share * 100).toFixed(2)}% of pixels off by more than ${PIXEL_TOLERANCE} (at most ${MISMATCH_SHARE * 100}%), worst ${worst}`);
}

async function openPage(browser, url, viewport, errors) {
  const page = await browser.newPage();  // in the browser's own context, or in one it made
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(listenToOutput);
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(`${url}?seed=1`);  // the seed ./game shot plays with
  return page;
}

async function phone(browser, url, server) {
  const errors = [];
  const page = await openPage(browser, url, { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 1 }, errors);
  const player = new Player(page, true);
  await player.started();
  await comparePictures(player, "phone splash", 1.0, 844, 390);
  await comparePictures(player, "phone title", 4.0, 844, 390);
  check("phone: the title scene runs", (await player.scene()) === "Home");

  // Coins in the save, as if earned before; the page reads them on reload.
  await putStoredSave(page, saveWithCoins(120));
  await page.reload();
  await player.started();
  check("phone: the save's coins are read before the first scene", (await player.stored("coin")) === 120);
  await player.untilGameTime(4.0);

  // The first tap: the play button, by touch, starts the sound too.
  await player.tapNode("playButton");
  await player.untilScene("Play1");
  check("phone: touching play opens the boat scene", true);
  await player.waitGame(1.2);
  const loudest = await loudness(page, 40);
  check("phone: sound plays after the first tap", loudest > 1e-3, `peak ${loudest.toFixed(4)}`);

  // Buy the locked rod design 2 (50 coins) as the desktop walk does.
  await player.boatToRodList();
  await player.tap(248, 260);
  await player.waitGame(1.1);
  await player.tap(118, 70);
  await player.waitGame(0.5);
  const coins = await player.stored("coin"), bought = await player.stored("stick1");
  check("phone: a locked design is bought with stored coins", coins === 70 && bought === 50, `coin ${coins}, stick1 ${bought}`);
  await savesSettled(page);
  await page.reload();
  await player.started();
  const kept = [await player.stored("coin"), await player.stored("stick1")];
  check("phone: coins and purchase survive a reload", kept[0] === 70 && kept[1] === 50, `coin ${kept[0]}, stick1 ${kept[1]}`);

  // A hidden page: no game time passes and no sound plays. A tap on open
  // water first brings the title's music.
  await player.untilGameTime(4.0);
  await player.tap(548, 120);
  const music = await loudness(page, 20);
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());  // the tap's full screen
  const cdp = await page.createCDPSession();
  const { windowId } = await cdp.send("Browser.getWindowForTarget");
  await cdp.send("Browser.setWindowBounds", { windowId, bounds: { windowState: "normal" } });
  await cdp.send("Browser.setWindowBounds", { windowId, bounds: { windowState: "minimized" } });
  await player.waitUntil("the page to be hidden", () => page.evaluate(() => document.hidden), 5000).catch(() => {});
  const hidden = await page.evaluate(() => document.hidden);
  const before = await player.gameTime();
  const audioClock = () => page.evaluate(() => [...(window.__wbAnalysers || [])].map((a) => a.context.currentTime));
  const clockBefore = await audioClock();
  await new Promise((r) => setTimeout(r, 1000));
  const clockAfter = await audioClock();
  const after = await player.gameTime();
  await cdp.send("Browser.setWindowBounds", { windowId, bounds: { windowState: "normal" } });
  check("phone: a hidden page advances no game time", hidden && after === before,
        `hidden ${hidden}, game time ${before.toFixed(3)} then ${after.toFixed(3)}`);
  // No sound is made while the audio clock stands.
  check("phone: a hidden page plays no sound", music > 1e-3 && clockBefore.length > 0 &&
        clockAfter.every((t, i) => t === clockBefore[i]),
        `peak ${music.toFixed(4)} shown; audio clock ${clockBefore} then ${clockAfter} hidden`);
  await player.waitUntil("the game to go on", async () => (await player.gameTime()) > after, 5000);

  // The browser's back button is the game's back key: from the boat to the title.
  await player.tapNode("playButton");
  await player.untilScene("Play1");
  await player.waitGame(1.2);
  await page.evaluate(() => history.back());
  await player.untilScene("Home").then(() => true, () => false)
    .then((ok) => check("phone: the back button acts as the back key", ok));
  check("phone: going back stays on the page", page.url().startsWith(url));

  // The grown-up's sound switch: all sound off, and still off after a reload.
  await player.waitGame(1.5);
  const heard = await loudness(page, 10);
  const switchShown = () => page.$eval("#sound", (b) => b.getAttribute("aria-pressed"));
  await page.tap("#sound");
  await player.waitGame(0.6);
  const silenced = await loudness(page, 20);
  check("phone: the sound switch silences the game", heard > 1e-3 && silenced < 1e-4 && (await switchShown()) === "false",
        `peak ${heard.toFixed(4)} before, ${silenced.toFixed(5)} after; switch ${await switchShown()}`);
  await page.waitForFunction(() => !Module.savePersist || !Module.savePersist.busy);
  await page.reload();
  await player.started();
  await player.untilGameTime(4.0);
  await player.tap(548, 120);  // the first tap, which would bring the title's music
  await player.waitGame(1.0);
  const afterReload = await loudness(page, 20);
  check("phone: the sound stays off after a reload", afterReload < 1e-4 && (await switchShown()) === "false",
        `peak ${afterReload.toFixed(5)}; switch ${await switchShown()}`);
  await page.tap("#sound");
  await player.waitGame(1.0);
  const backOn = await loudness(page, 20);
  check("phone: the switch turns the sound on again", backOn > 1e-3 && (await switchShown()) === "true",
        `peak ${backOn.toFixed(4)}`);

  // In full screen a touch screen has no browser back button: the game draws
  // its own in the corner, and it leads back as the back key does.
  await player.tapNode("playButton");  // a touch, which asks for full screen
  await player.untilScene("Play1");
  const fullScreen = await player.waitUntil("full screen", () => page.evaluate(() => Boolean(document.fullscreenElement)),
                                            5000).then(() => true, () => false);
  await player.waitGame(1.2);
  await player.tap(34, 608);
  const leftBoat = await player.untilScene("Home").then(() => true, () => false);
  check("phone: in full screen the game's own back button leads back", fullScreen && leftBoat,
        `full screen ${fullScreen}, scene ${await player.scene()}`);
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());

  // Offline: the service worker serves the whole game with the server stopped,
  // and a dense screen that fetched the sharper pictures once gets them again.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await player.waitUntil("the service worker to control the page",
                         () => page.evaluate(() => Boolean(navigator.serviceWorker.controller)), 10000);
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  await page.reload();
  await player.started();
  const denseIn = () => player.waitUntil("the sharper pictures", () => page.evaluate(() =>
    Module.FS.analyzePath("/assets/2x").exists && Module.FS.readdir("/assets/2x").length > 2), 20000)
    .then(() => true, () => false);
  check("dense phone: the sharper pictures arrive online", await denseIn());
  const denseWarnings = [];
  page.on("console", (m) => { if (m.text().includes("sharper pictures")) denseWarnings.push(m.text()); });
  server.kill();
  // Only the service worker's cache may answer, not the browser's own.
  await (await page.createCDPSession()).send("Network.clearBrowserCache");
  await page.reload();
  await player.started();
  await player.untilGameTime(4.0).then(() => true, () => false)
    .then(async (ok) => check("phone: the game plays with the server stopped", ok && (await player.scene()) === "Home"));
  check("dense phone: offline, the sharper pictures come from the service worker", await denseIn() &&
        denseWarnings.length === 0, denseWarnings.join(" | "));
  check("phone: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await page.close();
}

async function desktop(browser, url) {
  const errors = [];
  const page = await openPage(browser, url, { width: 1280, height: 720, hasTouch: true }, errors);
  const player = new Player(page, false);
  await player.started();
  await comparePictures(player, "desktop splash", 1.0, 1280, 720);
  await comparePictures(player, "desktop title", 4.0, 1280, 720);
  // What the browser keeps and composites for every frame: an opaque canvas
  // of colour alone, one canvas pixel to a pixel of the page.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { ...Module.ctx.getContextAttributes(), width: c.width, height: c.height,
             pageWidth: c.clientWidth * devicePixelRatio, pageHeight: c.clientHeight * devicePixelRatio };
  });
  check("desktop: the canvas is opaque, with no depth, stencil or multisampled buffer, at the page's resolution",
        !canvas.alpha && !canvas.depth && !canvas.stencil && !canvas.antialias &&
        canvas.width === canvas.pageWidth && canvas.height === canvas.pageHeight, JSON.stringify(canvas));

  // Two fingers: the first on open water, a second on play while it is down.
  // Only the first counts, so play is not pressed; afterwards nothing is left
  // pressed and the next tap works.
  const [wx, wy] = await player.toPage(548, 120);
  const [px, py] = await player.toPage(848, 320);
  const cdp = await page.createCDPSession();
  const send = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const first = { x: wx, y: wy, id: 1 }, second = { x: px, y: py, id: 2 };
  await send("touchStart", [first]);
  await send("touchStart", [first, second]);
  await send("touchEnd", [first]);
  await send("touchEnd", []);
  await player.waitGame(1.5);
  const sceneAfter = await player.scene();
  await player.tapNode("playButton");
  const next = await player.untilScene("Play1").then(() => "Play1", async () => player.scene());
  check("desktop: a second finger during a tap changes nothing", sceneAfter === "Home" && next === "Play1",
        `after two fingers ${sceneAfter}, after a tap on play ${next}`);
  // A browser with its own back button (out of the full screen the touches
  // above asked for): the game draws none, and its corner is the scene's.
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  await player.waitUntil("the end of full screen", () => page.evaluate(() => !document.fullscreenElement), 5000);
  await player.waitGame(1.2);
  await player.tap(34, 608);
  await player.waitGame(1.5);
  const stayed = await player.scene();
  check("desktop: no back button of the game's own where the browser has one", stayed === "Play1", `scene ${stayed}`);
  check("desktop: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await page.close();
}

// A phone held sideways with its notch (47 px of safe-area inset) on the left,
// then on the right: on the title, whose buttons sit nearest the edges, no
// item a touch would press lies inside the inset. And a dense phone's canvas
// keeps within the page's cap on its pixels.
const NOTCH = 47;
async function notchedPhone(browser, url) {
  const errors = [];
  const page = await openPage(browser, url, { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }, errors);
  const cdp = await page.createCDPSession();
  const player = new Player(page, true);
  const nearest = (side) => page.evaluate((s) => Module._wbTappableMargin(s) * Module.canvas.clientWidth / Module.canvas.width, side);
  // A phone far from the design's shape (margins beside it anyway), and a
  // screen of nearly its shape, where only the inset makes room.
  const screens = [[844, 390, 3], [960, 560, 2]];
  for (const [[width, height, ratio], [side, name, insets]] of screens.flatMap((v) =>
    [[v, [0, "left", { left: NOTCH }]], [v, [2, "right", { right: NOTCH }]]])) {
    await page.setViewport({ width, height, isMobile: true, hasTouch: true, deviceScaleFactor: ratio });
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
    await page.reload();
    await player.started();
    const inset = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById("safe-area")).paddingLeft) +
                                           parseFloat(getComputedStyle(document.getElementById("safe-area")).paddingRight));
    check(`notched ${width}x${height} (${name}): the page reads the safe area`, inset === NOTCH, `${inset} px`);
    await player.untilGameTime(4.0);
    // The frames after a resize have the new fit; a moment later the probe reads it.
    await player.waitGame(0.2);
    const title = await nearest(side);
    check(`notched ${width}x${height} (${name}): nothing tappable on the title under the notch`, title >= NOTCH, `nearest item ${title.toFixed(1)} px from the ${name} edge`);
  }
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  await page.reload();
  await player.started();
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, wbCanvasRatio.mostPixels]);
  check("dense phone: the canvas's backing store keeps within the cap", canvas[0] * canvas[1] <= canvas[2] * 1.01,
        `${canvas[0]}x${canvas[1]}, cap ${canvas[2]} pixels`);
  check("notched phone: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await page.close();
}

// A phone held upright shows the "turn me sideways" picture over the game.
async function portrait(browser, url) {
  const errors = [];
  const page = await openPage(browser, url, { width: 390, height: 844, isMobile: true, hasTouch: true }, errors);
  await new Player(page, true).started();
  const cover = await page.evaluate(() => {
    const box = document.getElementById("turn").getBoundingClientRect();
    return getComputedStyle(document.getElementById("turn")).display !== "none" &&
           box.width >= innerWidth && box.height >= innerHeight;
  });
  check("portrait phone: a picture asks to turn the phone, over the whole game", cover);
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true });
  const gone = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display === "none");
  check("portrait phone: turned sideways, the game shows", gone);
  check("portrait phone: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await page.close();
}

const { server, url } = await startServer(args.site);
const { browser, close } = await launchChromium({ gl: "swiftshader" });
// --only NAME runs one scenario (while working on it).
const scenarios = {
  tabs: () => twoTabs({ browser, url, openPage, Player, check, saveWithCoins }),
  touch: () => firstTouch({ browser, url, check }),
  storage: () => withoutStorage({ browser, url, openPage, Player, check, saveWithCoins }),
  context: () => lostPictures({ browser, url, openPage, Player, check, out: args.out }),
  quit: () => quitStaysOnPage({ browser, url, openPage, Player, check, out: args.out }),
  changes: () => sceneChanges({ browser, url, openPage, Player, check }),
  desktop: () => desktop(browser, url),
  portrait: () => portrait(browser, url),
  notch: () => notchedPhone(browser, url),  // before the phone's walk, which stops the server
  phone: () => phone(browser, url, server),  // last: it stops the server
};
try {
  for (const [name, run] of Object.entries(scenarios)) {
    if (!args.only || args.only === name) await run();
  }
} catch (error) {
  check("the browser test ran to its end", false, String(error.stack || error));
  for (const [i, page] of (await browser.pages()).entries()) {
    await page.screenshot({ path: path.join(args.out, `at-failure-${i}.png`) }).catch(() => {});
    // Where the page stood: its files, its scene and its loading screen.
    console.log(`page ${i} at failure:`, await page.evaluate(() => JSON.stringify({
      firstFilesIn: window.Module && Module.wbFirstFilesIn, laterFilesIn: window.Module && Module.wbLaterFilesIn,
      started: window.Module && Module.calledRun, loading: document.getElementById("loading").className,
      controlled: Boolean(navigator.serviceWorker.controller),
    })).catch((e) => String(e)));
  }
} finally {
  await close();
  server.kill();
}
exitWithResults();
