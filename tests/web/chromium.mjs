// What every script that drives the web build in headless Chromium shares: the
// site served on 127.0.0.1 by tools/web/serve.py, and Debian's Chromium started
// through puppeteer-core (pinned in package-lock.json) with its pictures drawn
// by SwiftShader, Chromium's own software renderer, or by Mesa's llvmpipe, the
// desktop builds' software OpenGL, through ANGLE.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium on PATH (set CHROMIUM to its path)");
}

// Serves `site` on a free port; resolves to { server, url, sent }, where
// `sent` lists [path, bytes] of every file body served, when `countBytes`.
export function startServer(site, { countBytes = false } = {}) {
  const server = spawn("python3", [path.join(root, "tools/web/serve.py"), "--site", site, "--port", "0",
                                   ...(countBytes ? ["--count-bytes"] : [])],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const sent = [];
  return new Promise((resolve, reject) => {
    let pending = "";
    server.stdout.on("data", (chunk) => {
      pending += String(chunk);
      const lines = pending.split("\n");
      pending = lines.pop();
      for (const line of lines) {
        const served = /^sent (\S+) (\d+)$/.exec(line);
        if (served) sent.push([served[1], Number(served[2])]);
        const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(line);
        if (m) resolve({ server, url: m[0], sent });
      }
    });
    server.on("exit", (code) => reject(new Error(`the web server stopped (${code})`)));
  });
}

const rasterisers = {
  swiftshader: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  llvmpipe: ["--use-angle=gl-egl", "--ignore-gpu-blocklist"],
};

// Headless Chromium with a profile of its own: { browser, close }, where close
// also removes the profile. `gl` names who draws WebGL: "swiftshader" or
// "llvmpipe". `unpaced`: animation frames as fast as they are drawn, not held
// to the display's 60 Hz (as a desktop program with vsync off).
export async function launchChromium({ gl = "swiftshader", unpaced = false } = {}) {
  if (!rasterisers[gl]) throw new Error(`no such rasteriser: ${gl}`);
  const userData = fs.mkdtempSync(path.join(os.tmpdir(), "wb-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: userData,
    protocolTimeout: 600000,  // a busy machine may take its time
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
           "--no-first-run", ...rasterisers[gl],
           ...(unpaced ? ["--disable-gpu-vsync", "--disable-frame-rate-limit"] : []),
           ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(userData, { recursive: true, force: true });
  };
  return { browser, close };
}

// The WebGL renderer Chromium reports, as a page sees it.
export function webglRenderer(page) {
  return page.evaluate(() => {
    const gl = document.createElement("canvas").getContext("webgl");
    if (!gl) return "no WebGL";
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    return gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
  });
}

// The running scene's class, or "" while the game has not started.
export function sceneOf(page) {
  return page.evaluate(() => (window.Module && Module.calledRun ? Module.ccall("wbSceneName", "string", [], []) : ""));
}

// Waits until the game runs the named scene; false after `timeoutMs`.
export function untilScene(page, name, timeoutMs = 60000) {
  return page.waitForFunction(
    (n) => window.Module && Module.calledRun && Module.ccall("wbSceneName", "string", [], []) === n,
    { timeout: timeoutMs, polling: 100 }, name).then(() => true, () => false);
}

// Taps the named node of the running scene by touch, as a finger on the page.
export async function tapNode(page, name) {
  const at = await page.evaluate((n) => {
    const x = Module.ccall("wbNodeX", "number", ["string"], [n]), y = Module.ccall("wbNodeY", "number", ["string"], [n]);
    // Design units (1096 x 640, origin bottom left) to page pixels.
    return [x / 1096 * innerWidth, (1 - y / 640) * innerHeight];
  }, name);
  if (at.some(Number.isNaN)) throw new Error(`no ${name} on the screen`);
  await page.touchscreen.tap(at[0], at[1]);
}

// Waits until the title's play button has grown in and takes a tap.
export function untilTitleTakesTaps(page, timeoutMs = 60000) {
  return page.waitForFunction(
    () => window.Module && Module.calledRun && Module.ccall("wbSceneName", "string", [], []) === "Home" &&
          Module._wbGameTime() >= 4.0,
    { timeout: timeoutMs, polling: 100 }).then(() => true, () => false);
}
