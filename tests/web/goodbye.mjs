// Quitting in a page that cannot close itself: the exit dialog's yes shows the
// page's goodbye over the paused game, with and without a page before it in
// the history, and never leaves for that page; a tap brings the game back
// where it was, running again.
import fs from "node:fs";
import path from "node:path";

export async function quitStaysOnPage({ browser, url, openPage, Player, check, out }) {
  for (const before of [null, "data:text/html,<title>another site</title>"]) {
    const label = before ? "quit with a page before it" : "quit in a fresh tab";
    const context = await browser.createBrowserContext();
    const errors = [];
    const game = await openPage(context, url, { width: 1096, height: 640 }, errors);
    if (before) {
      await game.goto(before);
      await game.goto(`${url}?seed=1`);
    }
    const player = new Player(game, false);
    await player.started();
    await player.untilGameTime(4.0);
    await game.keyboard.press("Escape");  // the back key: the exit dialog
    await player.waitGame(0.5);
    const historyLength = await game.evaluate(() => history.length);
    await player.tapNode("yesButton");
    const shown = await player.waitUntil("the goodbye", () => game.evaluate(
      () => document.getElementById("goodbye").classList.contains("shown")), 5000).then(() => true, () => false);
    const paused = await player.gameTime();
    await new Promise((r) => setTimeout(r, 500));
    const still = await player.gameTime();
    fs.writeFileSync(path.join(out, `${label}.png`), await game.screenshot({ type: "png" }));
    check(`${label}: a goodbye over the paused game, on the page`,
          shown && still === paused && game.url().startsWith(url) && (await game.evaluate(() => history.length)) === historyLength,
          `goodbye ${shown}, game time ${paused} then ${still}, at ${game.url()}`);
    await game.mouse.click(548, 320);
    await player.waitUntil("the game again", async () => (await player.gameTime()) > still + 0.5, 5000)
      .then(() => true, () => false)
      .then(async (back) => check(`${label}: a tap brings the game back where it was`,
        back && (await player.scene()) === "Home" &&
        !(await game.evaluate(() => document.getElementById("goodbye").classList.contains("shown"))),
        `scene ${await player.scene()}`));
    check(`${label}: no console errors`, errors.length === 0, errors.slice(0, 3).join(" | "));
    await context.close();
  }
}
