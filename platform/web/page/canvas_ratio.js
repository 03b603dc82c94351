// The pixel ratio SDL sizes the canvas's backing store by. Drawing every
// pixel of a dense phone costs more than its frame allows (in Chromium's
// software WebGL the level fell to 49 frames a second at 844x390 ratio 3), so
// SDL is offered a ratio that keeps the backing store within
// MOST_CANVAS_PIXELS, never below 1; the browser scales the canvas up to the
// screen. The game's page and the benchmark's page both load this first.
"use strict";

(function () {
  const MOST_CANVAS_PIXELS = 1600000;
  const own = Object.getOwnPropertyDescriptor(window, "devicePixelRatio") ||
    Object.getOwnPropertyDescriptor(Object.getPrototypeOf(window), "devicePixelRatio");
  if (!own || !own.get) return;
  const screenRatio = function () { return own.get.call(window); };
  Object.defineProperty(window, "devicePixelRatio", {
    configurable: true,
    get: function () {
      // The canvas fills the page (SDL asks before it has sized the canvas).
      const cssPixels = Math.max(1, innerWidth * innerHeight);
      return Math.max(1, Math.min(screenRatio(), Math.sqrt(MOST_CANVAS_PIXELS / cssPixels)));
    },
  });
  // For the benchmark's report and the browser test.
  window.wbCanvasRatio = { mostPixels: MOST_CANVAS_PIXELS, screenRatio: screenRatio };
})();
