// The first touch is heard: on a fresh page, one touch through the DevTools
// protocol's touch input, as a finger makes it, starts the sound. The page is
// read through the protocol without the user gesture page.evaluate lends, so
// nothing but the touch can count as the player's gesture.
export async function firstTouch({ browser, url, check }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
  const cdp = await page.createCDPSession();
  const read = async (expression) =>
    (await cdp.send("Runtime.evaluate", { expression, returnByValue: true, userGesture: false })).result.value;
  const until = async (what, expression, timeoutMs) => {
    const end = Date.now() + timeoutMs;
    while (!(await read(expression))) {
      if (Date.now() > end) return false;
      await new Promise((r) => setTimeout(r, 50));
    }
    return true;
  };
  await page.goto(`${url}?seed=1`);
  await until("the title", "window.Module && Module.calledRun && Module._wbGameTime() >= 4", 60000);
  const audioState = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";
  const before = await read(`[navigator.userActivation.hasBeenActive, ${audioState}]`);
  // The play button's centre on the page, through the game's own fit of its design to the canvas.
  const [x, y] = await read(`(() => {
    const dx = Module.ccall("wbNodeX", "number", ["string"], ["playButton"]);
    const dy = Module.ccall("wbNodeY", "number", ["string"], ["playButton"]);
    const perPixel = Module.canvas.clientWidth / Module.canvas.width;
    return [Module._wbCanvasX(dx, dy) * perPixel, Module._wbCanvasY(dx, dy) * perPixel];
  })()`);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  const running = await until("the sound", `(${audioState}) === "running"`, 3000);
  const fullScreen = await read("Boolean(document.fullscreenElement)");
  check("first touch: one real touch starts the sound (and full screen)",
        before[0] === false && before[1] === "suspended" && running && fullScreen,
        `before: activated ${before[0]}, audio ${before[1]}; after one touch: audio ${await read(audioState)}, full screen ${fullScreen}`);
  await context.close();
}
