// Scene changes on a slow phone (the CPU slowed 4 times): the title's idle
// frames have every picture of the game registered before play is touched,
// and coming back to the title decodes none of its pictures again (kept from
// before). How long their frames take is the bench's to measure.
import { untilTitleTakesTaps } from "./chromium.mjs";

const pictureCounts = (page) => page.evaluate(() => {
  const files = Module.FS.readdir("/assets").filter((n) => /\.(png|jpg)$/.test(n));
  return { files: files.length, known: Module._wbPicturesKnown(), decoded: Module._wbPicturesDecoded() };
});

export async function sceneChanges({ browser, url, openPage, Player, check }) {
  const context = await browser.createBrowserContext();
  const errors = [];
  const page = await openPage(context, url, { width: 844, height: 390, isMobile: true, hasTouch: true }, errors);
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const player = new Player(page, true);
  await player.started();
  await untilTitleTakesTaps(page);
  await page.waitForFunction(() => Module.wbLaterFilesIn, { timeout: 60000 });
  const registered = await page.waitForFunction(() => {
    const files = Module.FS.readdir("/assets").filter((n) => /\.(png|jpg)$/.test(n)).length;
    return Module._wbPicturesKnown() >= files;
  }, { timeout: 30000, polling: 200 }).then(() => true, () => false);
  const before = await pictureCounts(page);
  check("slow phone: the title's idle frames register every picture before play is touched", registered,
        `${before.known} known of ${before.files} picture files`);

  await player.tapNode("playButton");
  await player.untilScene("Play1");
  await player.waitGame(2.0);
  const onBoat = await pictureCounts(page);
  await page.evaluate(() => Module._wbBackButton());
  await player.untilScene("Home");
  await player.waitGame(2.0);
  const backOnTitle = await pictureCounts(page);
  check("slow phone: back on the title, none of its pictures is decoded again",
        onBoat.decoded > before.decoded && backOnTitle.decoded === onBoat.decoded,
        `${onBoat.decoded - before.decoded} decoded for the boat, ${backOnTitle.decoded - onBoat.decoded} for the title`);
  check("slow phone: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await context.close();
}
