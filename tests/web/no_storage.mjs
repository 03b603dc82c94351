// The game plays wherever the browser lets it, and says when it cannot keep
// progress (its note to the grown-up, on screen): no IndexedDB at all, one
// that will not open, writes that fail.
// And a save whose record an earlier tool wrote with a numeric timestamp is
// read without a page error, its record written back as IDBFS keeps it.
import fs from "node:fs";
import path from "node:path";
import { readPng } from "./png_compare.mjs";
import { putStoredSave, readStoredSave, savesSettled } from "./shared_save.mjs";

// What breaks IndexedDB, run in the page before its own scripts.
const breakages = {
  "no IndexedDB": () => Object.defineProperty(window, "indexedDB", { get: () => undefined }),
  "IndexedDB that will not open": () => {
    IDBFactory.prototype.open = function () { throw new DOMException("not allowed here", "SecurityError"); };
  },
};

// Whether the game's note that progress is not kept (or the small sign it
// leaves) is on the screen.
function noteShown(page) {
  return page.evaluate(() => ["progressNote", "progressSign"].some(
    (name) => !Number.isNaN(Module.ccall("wbNodeX", "number", ["string"], [name]))));
}

// Plays from the title into the boat scene and chooses a boat there.
async function playAWhile(player) {
  await player.untilGameTime(4.0);
  await player.tapNode("playButton");
  await player.untilScene("Play1");
  await player.waitGame(1.2);
  await player.tap(98, 320);
  await player.tap(248, 440);  // boat design 1
  await player.waitGame(1.2);
}

export async function withoutStorage({ browser, url, openPage, Player, check, saveWithCoins }) {
  const viewport = { width: 1096, height: 640 };
  for (const [label, breakage] of Object.entries(breakages)) {
    const context = await browser.createBrowserContext();
    const errors = [];
    const page = await context.newPage();
    await page.evaluateOnNewDocument(breakage);
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.setViewport(viewport);
    await page.goto(`${url}?seed=1`);
    const player = new Player(page, false);
    await player.started();
    await playAWhile(player);
    check(`${label}: the game plays from memory`, (await player.scene()) === "Play1" && (await player.stored("boat")) === 1,
          `scene ${await player.scene()}, boat ${await player.stored("boat")}`);
    check(`${label}: the game says on screen that progress is not kept`, await noteShown(page));
    check(`${label}: no page errors`, errors.length === 0, errors.slice(0, 3).join(" | "));
    await context.close();
  }

  // Writes that fail once the game is running.
  {
    const context = await browser.createBrowserContext();
    const errors = [];
    const page = await openPage(context, url, viewport, errors);
    const player = new Player(page, false);
    await player.started();
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException("the disk is full", "QuotaExceededError"); };
    });
    await playAWhile(player);
    await savesSettled(page);
    check("failing writes: the game plays on", (await player.scene()) === "Play1" && (await player.stored("boat")) === 1);
    check("failing writes: the game says on screen that progress is not kept", await noteShown(page));
    check("failing writes: no page errors", errors.length === 0, errors.slice(0, 3).join(" | "));
    await context.close();
  }

  // A record with a numeric timestamp.
  {
    const context = await browser.createBrowserContext();
    const errors = [];
    const page = await openPage(context, url, viewport, errors);
    await new Player(page, false).started();
    await putStoredSave(page, saveWithCoins(77), { timestamp: "number" });
    await page.reload();
    const player = new Player(page, false);
    await player.started();
    await savesSettled(page);
    const record = await readStoredSave(page);
    check("a numeric timestamp: the save is read without a page error", (await player.stored("coin")) === 77 &&
          errors.length === 0, `coin ${await player.stored("coin")}; ${errors.slice(0, 3).join(" | ")}`);
    check("a numeric timestamp: the record is written back with a date", record && record.dated, JSON.stringify(record));
    await context.close();
  }
}

// A lost WebGL context: the game pauses behind a picture and takes no tap
// while the pictures are gone; once the browser restores the context the page
// starts again with every picture, its progress kept.
export async function lostPictures({ browser, url, openPage, Player, check, out }) {
  const context = await browser.createBrowserContext();
  const errors = [];
  const page = await openPage(context, url, { width: 1096, height: 640 }, errors);
  const player = new Player(page, false);
  await player.started();
  await playAWhile(player);
  await savesSettled(page);
  await page.evaluate(() => { window.__wbLose = Module.ctx.getExtension("WEBGL_lose_context"); window.__wbLose.loseContext(); });
  await page.waitForFunction(() => document.getElementById("goodbye").classList.contains("shown"), { timeout: 5000 });
  const paused = await player.gameTime();
  await player.tap(968, 540);  // the boat scene's next button
  await new Promise((r) => setTimeout(r, 500));
  check("a lost context: the game pauses behind a picture and takes no tap",
        (await player.gameTime()) === paused && (await player.scene()) === "Play1");
  fs.writeFileSync(path.join(out, "lost context.png"), await page.screenshot({ type: "png" }));
  await Promise.all([page.waitForNavigation(), page.evaluate(() => window.__wbLose.restoreContext())]);
  const again = new Player(page, false);
  await again.started();
  await again.untilGameTime(4.0);
  const shot = readPng(await page.screenshot({ type: "png" }));
  let lit = 0;
  for (let i = 0; i < shot.rgba.length; i += 4) if (shot.rgba[i] + shot.rgba[i + 1] + shot.rgba[i + 2] > 60) ++lit;
  check("a lost context: restored, the game draws its pictures again with its progress",
        lit > shot.rgba.length / 8 && (await again.stored("boat")) === 1, `${lit} lit pixels, boat ${await again.stored("boat")}`);
  check("a lost context: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await context.close();
}
