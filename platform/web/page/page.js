// The page around the game: starts it with its save folder, and makes the
// browser behave like a game console for a small child: the first tap brings
// sound (and, on a touch screen, full screen in landscape where allowed), the
// back button is the game's back key, and the game keeps working offline.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById("loading");
  const loadingBar = document.getElementById("loading-bar");

  // The desktop game's command line: the save folder, and from the address
  // `?ads` (the house ads) and `?seed=N` (the random sequence's seed).
  function gameArguments() {
    const args = ["--store", "/saves/whiskerbay.save"];
    if (params.has("ads")) args.push("--ads");
    if (/^\d+$/.test(params.get("seed") || "")) args.push("--seed", params.get("seed"));
    return args;
  }

  // What the game keeps its design area clear of, in the page's pixels: the
  // screen's safe area (a notch, round corners), read from #safe-area's padding.
  const safeArea = document.getElementById("safe-area");
  function measureKeepClear() {
    const style = getComputedStyle(safeArea);
    Module.keepClear = {
      left: parseFloat(style.paddingLeft) || 0, top: parseFloat(style.paddingTop) || 0,
      right: parseFloat(style.paddingRight) || 0, bottom: parseFloat(style.paddingBottom) || 0,
    };
  }
  window.addEventListener("resize", measureKeepClear);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", measureKeepClear);

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    // The game decodes its own pictures and sounds from the packed files; the
    // loader's own decoding of each of them into the page would only cost
    // start-up time and memory.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: function (text) { console.log(text); },
    // The game's warnings (a save that could not be read...) are not page errors.
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      const m = /\((\d+)\/(\d+)\)/.exec(text);
      if (m) loadingBar.style.width = (100 * m[1] / m[2]) + "%";
    },
    onRuntimeInitialized: function () { loading.classList.add("done"); },
    // The game ended itself (its exit dialog): leave for where the player
    // came from, past the page's own history entry.
    onGameEnded: function () {
      const steps = historyHeld ? -2 : -1;
      historyHeld = false;
      history.go(steps);
    },
  };

  measureKeepClear();

  // Keeps a page of our own on top of the history, so going back stays here
  // and reaches the game as its back key.
  let historyHeld = false;
  function holdHistory() {
    history.pushState({ whiskerbay: true }, "");
    historyHeld = true;
  }
  window.addEventListener("popstate", function () {
    if (!historyHeld) return;
    if (Module._wbBackButton) Module._wbBackButton();
    history.pushState({ whiskerbay: true }, "");
  });

  function resumeSound() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume().catch(function () {});
  }

  function fullScreenLandscape() {
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: "hide" })
      .then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
      })
      .catch(function () {});
  }

  // A hidden tab gets no animation frames, so the game stands still; its sound
  // is held here, as the game only hears of the change on its next frame.
  let soundHeld = false;
  document.addEventListener("visibilitychange", function () {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (document.hidden && audio.state === "running") {
      soundHeld = true;
      audio.suspend().catch(function () {});
    } else if (!document.hidden && soundHeld) {
      soundHeld = false;
      audio.resume().catch(function () {});
    }
  });

  // Browsers start sound, full screen and history entries only from a tap.
  window.addEventListener("pointerdown", function (e) {
    resumeSound();
    if (!historyHeld) holdHistory();
    if (e.pointerType === "touch") fullScreenLandscape();
  }, true);
  window.addEventListener("keydown", resumeSound, true);

  // Nothing of the browser's own over the game: no menu, no drag, no pinch.
  for (const type of ["contextmenu", "dragstart", "selectstart", "gesturestart"]) {
    document.addEventListener(type, function (e) { e.preventDefault(); });
  }
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("the game will not work offline:", error);
    });
  }
})();
