// The browser's figures for the bench (bench/peer/run_peer.py --sections web),
// in headless Chromium, one JSON line each:
//   peer   wbpeer in a page (bench/web, built into build-web/bench-site): the
//          program's own JSON line of frame times, with the WebGL renderer;
//   start  the game's own page (build-web/site) on a first visit, a fresh
//          profile: the time from navigation to the end of the first
//          animation frame that drew (and to the game's files all in, and to
//          the program compiled with its files unpacked), and
//          every file body downloaded, before that frame and once the service
//          worker has cached the game;
//   phone  the game's test page (build-web/test-site: the same page and
//          game, with the probes that read its time and scene) as a slow
//          phone meets it (Chromium's emulation: 1.6 Mbit/s down, 150 ms
//          round trip, the CPU slowed 4 times), a
//          fresh profile, the files compressed as tools/web/serve.py sends
//          them, the service worker bypassed (its own fetches would escape
//          the emulated network): when the splash is on screen, when the
//          game draws its first frame, when the title takes taps, the bytes
//          arrived before each; then the longest frame of two scene changes
//          (title to boat, boat back to the title), at the display's 60 Hz.
// Usage: node browser_bench.mjs peer --site DIR --gl llvmpipe|swiftshader --size WxH [--ratio R] [--paced]
//                                   -- WBPEER-ARGS...
//        (--ratio: the page's pixel ratio; --paced: frames held to the display's 60 Hz)
//        node browser_bench.mjs start|phone --site DIR --gl llvmpipe|swiftshader --size WxH
import { launchChromium, startServer, webglRenderer } from "../../tests/web/chromium.mjs";

const [mode, ...rest] = process.argv.slice(2);
const split = rest.indexOf("--");
const own = split < 0 ? rest : rest.slice(0, split);
const passed = split < 0 ? [] : rest.slice(split + 1);
const options = Object.fromEntries(own.flatMap((a, i) => (a.startsWith("--") ? [[a.slice(2), own[i + 1]]] : [])));
const [width, height] = (options.size || "1096x640").split("x").map(Number);
const paced = own.includes("--paced");
const RUN_TIMEOUT_MS = 900000;

async function peer(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: Number(options.ratio || 1) });
  const args = [...passed, "--size", `${width}x${height}`].join(" ");
  await page.goto(`${url}?args=${encodeURIComponent(args)}`);
  await page.waitForFunction(() => window.wbpeer.status !== null, { timeout: RUN_TIMEOUT_MS, polling: 200 });
  const { lines, errors, status } = await page.evaluate(() => window.wbpeer);
  const result = lines.find((line) => line.startsWith("{"));
  if (status !== 0 || !result) throw new Error(`wbpeer ${args}: exit status ${status}, no result\n${errors.join("\n")}`);
  const cap = await page.evaluate(() => window.wbCanvasRatio && window.wbCanvasRatio.mostPixels);
  return { ...JSON.parse(result), canvas_cap: cap, webgl: await webglRenderer(page), browser: await browser.version() };
}

// Marks when the loader has the program compiled and its files unpacked (the
// page's Module.onRuntimeInitialized, just before main), and the end of the
// first animation frame that drew anything.
function stampFirstDrawnFrame() {
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => module,
    set: (value) => {
      const ready = value.onRuntimeInitialized;
      value.onRuntimeInitialized = function (...args) {
        window.__wbRuntimeReadyMs = performance.now();
        return ready && ready.apply(this, args);
      };
      module = value;
    },
  });
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    const bind = context.prototype.bindFramebuffer;
    context.prototype.bindFramebuffer = function (target, framebuffer) {
      this.__wbIntoCanvas = !framebuffer;
      return bind.call(this, target, framebuffer);
    };
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = context.prototype[name];
      context.prototype[name] = function (...args) {
        // Only drawing into the canvas itself counts, not into a texture.
        if (this.__wbIntoCanvas !== false && window.__wbFirstFrameMs === undefined) {
          window.__wbFirstFrameMs = null;
          // Microtasks run once the frame's script has returned to the browser.
          queueMicrotask(() => { window.__wbFirstFrameMs = performance.now(); });
        }
        return draw.apply(this, args);
      };
    }
  }
}

async function start(browser, url, sent) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(stampFirstDrawnFrame);
  await page.goto(`${url}?seed=1`);
  const firstFrameMs = await (await page.waitForFunction(() => window.__wbFirstFrameMs, { timeout: RUN_TIMEOUT_MS }))
    .jsonValue();
  const beforeFirstFrame = sent.reduce((sum, [, bytes]) => sum + bytes, 0);
  // When the game's loader, program and data had all arrived.
  const filesInMs = await page.evaluate(() => Math.max(...performance.getEntriesByType("resource")
    .filter((e) => /(whiskerbay|first|second|later)\.[0-9a-f]{12}\.(js|wasm|pack)$/.test(e.name)).map((e) => e.responseEnd)));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), { timeout: 60000 }).catch(() => {});
  await new Promise((r) => setTimeout(r, 500));  // the last bodies' lines from the server
  const files = {};
  for (const [file, bytes] of sent) files[file] = (files[file] || 0) + bytes;
  const runtimeReadyMs = await page.evaluate(() => window.__wbRuntimeReadyMs);
  return { first_frame_ms: firstFrameMs, files_in_ms: filesInMs, runtime_ready_ms: runtimeReadyMs,
           bytes_before_first_frame: beforeFirstFrame,
           bytes_first_visit: sent.reduce((sum, [, bytes]) => sum + bytes, 0), files,
           webgl: await webglRenderer(page), browser: await browser.version() };
}

// Game time at which the title takes taps: the splash's 1.5 s hold, then
// 1.2 s for the play button to grow in. The time the page's own splash
// picture was on screen before the game started counts as the hold's (the
// game runs that much of its splash at once), so this is the same moment of
// the game as on the desktop.
const TITLE_TAKES_TAPS_AT = 2.7;

// Stamps, in the page's own clock: the animation frame after the page's
// splash picture arrived (its first frame on screen), and the first frame
// whose game time has the title taking taps; and keeps every animation
// frame's start, for the frame times of scene changes.
function stampStagedLoad(titleAt) {
  document.addEventListener("load", (e) => {
    if (e.target.id === "splash" && window.__wbSplashMs === undefined)
      requestAnimationFrame(() => { window.__wbSplashMs = performance.now(); });
  }, true);
  window.__wbFrames = [];
  const watch = (now) => {
    window.__wbFrames.push(now);
    const m = window.Module;
    if (window.__wbTitleMs === undefined && m && m.calledRun && m._wbGameTime() >= titleAt &&
        m.ccall("wbSceneName", "string", [], []) === "Home")
      window.__wbTitleMs = performance.now();
    requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
}

const SLOW_PHONE = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

async function phone(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
  await page.setBypassServiceWorker(true);
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", SLOW_PHONE);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.evaluateOnNewDocument(stampFirstDrawnFrame);
  await page.evaluateOnNewDocument(stampStagedLoad, TITLE_TAKES_TAPS_AT);
  // The bytes (bodies as sent, compressed) that had arrived by a moment of the page's clock.
  const bytesBy = (ms) => page.evaluate((t) => performance.getEntriesByType("navigation")
    .concat(performance.getEntriesByType("resource"))
    .filter((e) => e.responseEnd <= t).reduce((sum, e) => sum + e.encodedBodySize, 0), ms);
  const stamps = {};
  await page.goto(`${url}?seed=1`, { waitUntil: "domcontentloaded" });
  for (const [key, global] of [["splash_ms", "__wbSplashMs"], ["first_frame_ms", "__wbFirstFrameMs"],
                               ["title_ms", "__wbTitleMs"]]) {
    stamps[key] = await (await page.waitForFunction((g) => window[g], { timeout: RUN_TIMEOUT_MS, polling: 20 },
                                                    global)).jsonValue();
    stamps[key.replace("_ms", "_bytes")] = await bytesBy(stamps[key]);
  }
  // Two scene changes, each timed over the 3 s that hold its fade and the
  // next scene's first frames, once every file is in.
  await page.waitForFunction(() => window.Module.wbLaterFilesIn, { timeout: RUN_TIMEOUT_MS });
  const longestFrame = async (act) => {
    const from = await page.evaluate(() => window.__wbFrames.length);
    await act();
    await new Promise((r) => setTimeout(r, 3000));
    return page.evaluate((i) => {
      const f = window.__wbFrames.slice(i);
      return Math.max(...f.slice(1).map((t, k) => t - f[k]));
    }, from);
  };
  const tapPlay = () => page.evaluate(() => {
    const x = Module.ccall("wbNodeX", "number", ["string"], ["playButton"]);
    const y = Module.ccall("wbNodeY", "number", ["string"], ["playButton"]);
    return [x / 1096 * innerWidth, (1 - y / 640) * innerHeight];
  }).then(([x, y]) => page.touchscreen.tap(x, y));
  const toBoat = await longestFrame(tapPlay);
  const boat = await page.evaluate(() => Module.ccall("wbSceneName", "string", [], []));
  const toTitle = await longestFrame(() => page.evaluate(() => Module._wbBackButton()));
  const title = await page.evaluate(() => Module.ccall("wbSceneName", "string", [], []));
  if (boat !== "Play1" || title !== "Home") throw new Error(`scene changes went to ${boat}, then ${title}`);
  return { ...stamps, title_to_boat_longest_frame_ms: toBoat, boat_to_title_longest_frame_ms: toTitle,
           bytes_whole_game: await bytesBy(Infinity), browser: await browser.version() };
}

const runs = { peer, start, phone };
if (!runs[mode]) {
  console.error("usage: browser_bench.mjs peer|start|phone --site DIR --gl llvmpipe|swiftshader --size WxH [-- WBPEER-ARGS]");
  process.exit(2);
}
const { server, url, sent } = await startServer(options.site, { countBytes: mode === "start" });
// Frames as fast as they are drawn, as the desktop rows run with vsync off,
// unless paced (the phone always is).
const { browser, close } = await launchChromium({ gl: options.gl, unpaced: !paced && mode !== "phone" });
let status = 0;
try {
  console.log(JSON.stringify(await runs[mode](browser, url, sent)));
} catch (error) {
  console.error(`browser_bench: ${error.stack || error}`);
  status = 1;
} finally {
  await close();
  server.kill();
}
process.exit(status);
