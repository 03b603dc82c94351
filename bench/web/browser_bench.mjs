// The browser's figures for the bench (bench/peer/run_peer.py --sections web),
// in headless Chromium, one JSON line each:
//   peer   wbpeer in a page (bench/web, built into build-web/bench-site): the
//          program's own JSON line of frame times, with the WebGL renderer;
//   start  the game's own page (build-web/site) on a first visit, a fresh
//          profile: the time from navigation to the end of the first
//          animation frame that drew (and to the game's files all in, and to
//          the program compiled with its files unpacked), and
//          every file body downloaded, before that frame and once the service
//          worker has cached the game.
// Usage: node browser_bench.mjs peer --site DIR --gl llvmpipe|swiftshader --size WxH [--ratio R] [--paced]
//                                   -- WBPEER-ARGS...
//        (--ratio: the page's pixel ratio; --paced: frames held to the display's 60 Hz)
//        node browser_bench.mjs start --site DIR --gl llvmpipe|swiftshader --size WxH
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
    .filter((e) => /whiskerbay\.(js|wasm|data)$/.test(e.name)).map((e) => e.responseEnd)));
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

const runs = { peer, start };
if (!runs[mode]) {
  console.error("usage: browser_bench.mjs peer|start --site DIR --gl llvmpipe|swiftshader --size WxH [-- WBPEER-ARGS]");
  process.exit(2);
}
const { server, url, sent } = await startServer(options.site, { countBytes: mode === "start" });
// Frames as fast as they are drawn, as the desktop rows run with vsync off, unless paced.
const { browser, close } = await launchChromium({ gl: options.gl, unpaced: !paced });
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
