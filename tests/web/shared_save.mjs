// The browser test's saves: two tabs of the game sharing one save, and saves
// in IndexedDB as earlier builds (emscripten's IDBFS) wrote them.
// Each scenario runs in a browser context of its own, so it starts with no
// save and leaves none behind.

// Puts `bytes` in IndexedDB as the save file's record, as IDBFS keeps it:
// the database named after the save folder, one record per file by its path.
export function putStoredSave(page, bytes, { timestamp = "date" } = {}) {
  return page.evaluate((content, stamp) => new Promise((resolve, reject) => {
    const open = indexedDB.open("/saves", 21);
    open.onupgradeneeded = () => {
      open.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", { unique: false });
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction("FILE_DATA", "readwrite");
      const record = { timestamp: stamp === "date" ? new Date() : Date.now(), mode: 33188,
                       contents: new Uint8Array(content) };
      transaction.objectStore("FILE_DATA").put(record, "/saves/whiskerbay.save");
      transaction.oncomplete = () => { open.result.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  }), [...bytes], timestamp);
}

// The save file's record in IndexedDB: its timestamp's kind and its text.
export function readStoredSave(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/saves", 21);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const read = open.result.transaction("FILE_DATA", "readonly").objectStore("FILE_DATA").get("/saves/whiskerbay.save");
      read.onsuccess = () => {
        open.result.close();
        const r = read.result;
        resolve(r ? { dated: r.timestamp instanceof Date, text: new TextDecoder().decode(r.contents) } : null);
      };
      read.onerror = () => reject(read.error);
    };
  }));
}

// Waits until the page's merges into the shared save are done.
export function savesSettled(page) {
  return page.waitForFunction(() => Module.saves && !Module.saves.busy);
}

// Two tabs of one browser buy, watch the reward video and collect its coins
// in turn; each tab sees the other's coins, and in the end the save holds
// every purchase and the sum of every tab's coins.
export async function twoTabs({ browser, url, openPage, Player, check, saveWithCoins }) {
  const context = await browser.createBrowserContext();
  const errors = [];
  const viewport = { width: 1096, height: 640 };
  const pageA = await openPage(context, url, viewport, errors);
  await putStoredSave(pageA, saveWithCoins(60));
  await pageA.reload();
  const pageB = await openPage(context, url, viewport, errors);
  const a = new Player(pageA, false), b = new Player(pageB, false);
  await a.started();
  await b.started();
  const both = async (key) => [await a.stored(key), await b.stored(key)];

  // Each tab to the rod scene's list: title, boat (design 1 chosen), rod.
  async function toRodScene(player) {
    await player.page.bringToFront();
    await player.untilGameTime(4.0);
    await player.tapNode("playButton");
    await player.untilScene("Play1");
    await player.waitGame(1.2);
    await player.boatToRodList();
  }
  // Touches the locked design at height `y` of the open list and buys it.
  async function buy(player, y) {
    await player.tap(248, y);
    await player.waitGame(1.1);
    await player.tapNode("buyButton");
    await player.waitGame(0.5);
    await savesSettled(player.page);
  }
  // Touches a design too dear for the coins there are, watches the video the
  // store offers, and closes the store once the credit is collected.
  async function watchReward(player, y) {
    await player.tap(248, y);
    await player.waitGame(1.1);
    await player.tapNode("buyButton");
    await player.waitGame(1.0);
    const scene = await player.scene(), coins = await player.stored("coin");
    await player.tapNode("storeButtons[0]");  // the video
    // The video plays over the scene for some seconds; back in the scene,
    // its next collection adds the credit.
    await player.waitUntil("the video's coins", async () => (await player.stored("coin")) === coins + 100, 30000);
    await player.untilScene(scene);
    await player.waitGame(0.5);
    await player.tapNode("storeButtons[1]");  // close
    await player.waitGame(0.5);
    await savesSettled(player.page);
  }

  await toRodScene(a);
  await buy(a, 260);  // rod design 2, 50 coins: 10 left
  check("two tabs: the first tab buys with the save's coins", (await a.stored("coin")) === 10 && (await a.stored("stick1")) === 50);

  await toRodScene(b);
  await b.waitGame(0.3);
  check("two tabs: the second tab shows the first tab's coins and purchase",
        JSON.stringify(await both("coin")) === "[10,10]" && (await b.stored("stick1")) === 50,
        `coin ${await both("coin")}, stick1 ${await b.stored("stick1")}`);
  await watchReward(b, 140);  // rod design 3 costs 60: the video's 100 first
  await buy(b, 140);  // then rod design 3: 50 left

  await a.page.bringToFront();
  await a.waitGame(0.3);
  check("two tabs: the first tab, back in front, has the second's coins", (await a.stored("coin")) === 50,
        `coin ${await both("coin")}`);
  await a.tap(248, 260);  // the rod bought first, chosen
  await a.waitGame(1.1);
  await a.tap(998, 540);  // on to the hook scene
  await a.untilScene("Play1b");
  await a.waitGame(1.2);
  await a.tap(98, 320);
  await a.waitGame(0.6);
  await buy(a, 260);  // hook design 2, 50 coins: none left
  await watchReward(a, 140);  // hook design 3 costs 60: the video's 100 first
  await buy(a, 140);  // then hook design 3: 40 left

  await b.page.bringToFront();
  await b.waitGame(0.3);
  const expected = { coin: 40, stick1: 50, stick2: 60, hook1: 50, hook2: 60 };
  const seen = {};
  for (const key of Object.keys(expected)) seen[key] = await both(key);
  check("two tabs: both tabs end with every purchase and the sum of the coins",
        Object.entries(expected).every(([key, value]) => seen[key][0] === value && seen[key][1] === value),
        JSON.stringify(seen));
  await pageB.close();
  await pageA.reload();
  await a.started();
  const kept = {};
  for (const key of Object.keys(expected)) kept[key] = await a.stored(key);
  check("two tabs: a reload reads them all back", JSON.stringify(kept) === JSON.stringify(expected), JSON.stringify(kept));
  check("two tabs: no console errors", errors.length === 0, errors.slice(0, 3).join(" | "));
  await context.close();
}
