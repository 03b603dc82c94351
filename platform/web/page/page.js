// The page around the game: starts it with its save folder, and makes the
// browser behave like a game console for a small child: the first tap brings
// sound (and, on a touch screen, full screen in landscape where allowed), the
// back button is the game's back key, quitting says goodbye on the page, and
// the game keeps working offline.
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
    // The game ended itself (its exit dialog) and stands paused. A page the
    // script did not open cannot close itself, and going back would leave for
    // whatever site came before: the page says goodbye instead, and the next
    // tap brings the game back where it was.
    onGameEnded: function () {
      window.close();
      holdSound(true);
      goodbye.classList.add("shown");
    },
  };

  const goodbye = document.getElementById("goodbye");
  goodbye.addEventListener("click", function () {
    goodbye.classList.remove("shown");
    holdSound(false);
    Module._wbComeBack();
  });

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
  // is held here, as the game only hears of the change on its next frame. So
  // it is while the page says goodbye.
  let soundHeld = false;
  function holdSound(hold) {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (hold && audio.state === "running") {
      soundHeld = true;
      audio.suspend().catch(function () {});
    } else if (!hold && soundHeld) {
      soundHeld = false;
      audio.resume().catch(function () {});
    }
  }
  document.addEventListener("visibilitychange", function () {
    holdSound(document.hidden || goodbye.classList.contains("shown"));
  });

  // Browsers start sound, full screen and history entries only from what
  // they count as the player's own gesture: a key, a mouse button pressed, or
  // a touch lifted (in Chromium a touch's start does not count).
  function playerGesture(touch) {
    resumeSound();
    if (!historyHeld) holdHistory();
    if (touch) fullScreenLandscape();
  }
  window.addEventListener("pointerdown", function (e) {
    if (e.pointerType === "mouse") playerGesture(false);
  }, true);
  window.addEventListener("pointerup", function (e) {
    if (e.pointerType !== "mouse") playerGesture(e.pointerType === "touch");
  }, true);
  window.addEventListener("touchend", function () { playerGesture(true); }, true);
  window.addEventListener("keydown", function () { playerGesture(false); }, true);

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
