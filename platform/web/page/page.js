// The page around the game: starts it with its save folder, and makes the
// browser behave like a game console for a small child: the first tap brings
// sound (and, on a touch screen, full screen in landscape where allowed), the
// back button is the game's back key (and where there is none, in full screen
// or installed on a touch screen, the game draws its own), a grown-up's sound
// switch turns all of its sound off, quitting says goodbye on the page, and
// the game keeps working offline.
// It fetches the game's files in stages: the splash picture, shown by the
// page at once, with the program; the files the title shows before it takes
// taps; those it needs only after a touch (its music, the gate of its links);
// then the rest, while the title plays.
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

  // This build's files (filled in by tools/web/package_site.py): the program,
  // the splash picture and the packs of assets in the order they are fetched:
  // what the title shows, what it needs after a touch, and the rest.
  const build = JSON.parse(document.getElementById("build").textContent);
  const [firstPack, secondPack, laterPack] = build.packs;

  // Fetches a pack, moving the loading bar as its bytes come in (unless told
  // not to); resolves to its bytes.
  async function fetchPack(pack, moveBar = true) {
    const total = pack.files.reduce(function (sum, f) { return sum + f[1]; }, 0);
    const response = await fetch(pack.url);
    if (!response.ok) throw new Error(pack.url + ": " + response.status);
    const bytes = new Uint8Array(total);
    const reader = response.body.getReader();
    for (let at = 0; ;) {
      const { done, value } = await reader.read();
      if (done && at === total) return bytes;
      if (done || at + value.length > total) throw new Error(pack.url + ": not the files this page lists");
      bytes.set(value, at);
      at += value.length;
      if (moveBar) showProgress(at / total);
    }
  }

  // Puts a pack's files into the game's asset folder.
  function unpack(pack, bytes) {
    let at = 0;
    for (const [name, size] of pack.files) {
      Module.FS.writeFile("/assets/" + name, bytes.subarray(at, at + size));
      at += size;
    }
  }

  function showProgress(share) {
    loadingBar.style.width = (100 * share) + "%";
    loading.setAttribute("aria-valuenow", String(Math.round(100 * share)));
  }

  // A pack, fetched until it is in: a scene that needs it waits for it.
  function fetchPackUntilIn(pack) {
    return fetchPack(pack).catch(function (error) {
      console.warn("some of the game's files did not arrive; trying again:", error);
      return new Promise(function (resolve) { setTimeout(resolve, PACK_RETRY_MS); }).then(function () {
        return fetchPackUntilIn(pack);
      });
    });
  }
  const PACK_RETRY_MS = 2000;

  // The second files, fetched once the first are in, and the later ones after them.
  function fetchSecondFiles() {
    showProgress(0);
    fetchPackUntilIn(secondPack).then(function (bytes) {
      unpack(secondPack, bytes);
      Module.wbSecondFilesIn = true;
      fetchLaterFiles();
    });
  }
  function fetchLaterFiles() {
    showProgress(0);
    fetchPackUntilIn(laterPack).then(function (bytes) {
      unpack(laterPack, bytes);
      Module.wbLaterFilesIn = true;
      keepForOffline();
      fetchDenseFiles();
    });
  }

  // The service worker, once the page has every file: the files it keeps
  // then come from the browser's cache, and never compete with the page's
  // own downloads on a first visit.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("the game will not work offline:", error);
    });
  }

  // The splash picture's bytes, for the game, once the page has shown it
  // (then from the browser's cache: it is named by its content).
  const splash = document.getElementById("splash");
  const splashLoaded = new Promise(function (resolve) {
    if (splash.complete) resolve();
    else splash.addEventListener("load", resolve, { once: true });
  });
  // The margins' copy of the picture, from the browser's cache once it is in
  // (asked for sooner, the picture would be downloaded twice side by side).
  splashLoaded.then(function () { splash.style.backgroundImage = "url(" + build.splash[1] + ")"; });
  const splashFile = splashLoaded.then(function () { return fetch(build.splash[1]); }).then(function (response) {
    if (!response.ok) throw new Error(build.splash[1] + ": " + response.status);
    return response.arrayBuffer();
  });

  // When the page's splash picture went on screen (the animation frame after
  // it arrived): the game counts the time since toward its splash's hold.
  let splashShownAt = null;
  splashLoaded.then(function () {
    requestAnimationFrame(function () { splashShownAt = performance.now(); });
  });

  // The title's files follow the program, rather than share the network with it.
  let programIn;
  const firstFiles = new Promise(function (resolve) { programIn = resolve; }).then(function () {
    return fetchPackUntilIn(firstPack);
  });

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
    // The program, compiled as it downloads.
    instantiateWasm: function (imports, receive) {
      const program = fetch(build.wasm);
      program.then(function (response) { return response.clone().arrayBuffer(); }).then(programIn, programIn);
      WebAssembly.instantiateStreaming(program, imports).then(function (made) {
        receive(made.instance, made.module);
      }, function (error) { console.error("the game's program did not start:", error); });
      return {};
    },
    // The game starts with its splash picture alone; the title waits for the
    // first pack, the gate for the second, and every other scene for the
    // later one, which follows them.
    preRun: [function () {
      // Made before any file arrives: the packs may come before the splash picture.
      Module.FS.mkdirTree("/assets");
      Module.addRunDependency("splash");
      splashFile.then(function (bytes) {
        Module.FS.writeFile("/assets/" + build.splash[0], new Uint8Array(bytes));
        Module.removeRunDependency("splash");
      }, function (error) { console.error("the game's files did not arrive:", error); });
      firstFiles.then(function (bytes) {
        unpack(firstPack, bytes);
        Module.wbFirstFilesIn = true;
        fetchSecondFiles();
      });
    }],
    print: function (text) { console.log(text); },
    // The game's warnings (a save that could not be read...) are not page errors.
    printErr: function (text) { console.warn(text); },
    onRuntimeInitialized: function () {
      loading.classList.add("done");
      // The game draws its first frame in the next animation frame; the
      // page's splash goes in the one after.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          splash.classList.add("done");
          loading.classList.remove("over-splash");
        });
      });
    },
    wbSplashShownSeconds: function () {
      return splashShownAt === null ? 0 : (performance.now() - splashShownAt) / 1000;
    },
    // A scene waits for its files behind the loading screen.
    wbShowLoading: function (shown) {
      loading.classList.toggle("done", !shown);
    },
    // The game says whether its sound is on (at its start, and whenever it
    // changes, by this page's switch or the M key); from then on it listens.
    onSoundChanged: function (on) {
      soundSwitch.setAttribute("aria-pressed", String(on));
      soundSwitch.title = on ? "Sound on: tap to turn all sound off" : "Sound off: tap to turn the sound on";
      offerBackButton();
    },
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
    if (goodbye.classList.contains("waiting")) return;
    goodbye.classList.remove("shown");
    holdSound(false);
    Module._wbComeBack();
  });

  // A lost WebGL context (the GPU reset, or the browser took it back) loses
  // every picture: the game pauses at once behind the sleeping cat, so no tap
  // acts on a scene the player cannot see. Once the browser gives the context
  // back, the page starts again with every picture; the save, merged at every
  // change, keeps all progress.
  canvas.addEventListener("webglcontextlost", function (e) {
    e.preventDefault();  // so that the browser restores it
    Module._wbPause();
    holdSound(true);
    goodbye.classList.add("shown", "waiting");
    goodbye.setAttribute("aria-label", "A moment, please: the pictures are coming back");
  });
  canvas.addEventListener("webglcontextrestored", function () {
    (function reloadOnceSaved() {
      if (Module.saves && Module.saves.busy) setTimeout(reloadOnceSaved, 50);
      else location.reload();
    })();
  });

  measureKeepClear();

  // The pictures drawn at twice their size, fetched only where the canvas is
  // dense enough for the game to draw them: 1.3 canvas pixels or more to a
  // unit of its 1096 x 640 design (the game's renderer decides the same way).
  // Until they are in, and wherever they do not arrive, the game draws its
  // plain pictures.
  const DENSE_FROM = 1.3;
  function fetchDenseFiles() {
    const dense = build.dense;
    const unit = devicePixelRatio * Math.min(innerWidth / 1096, innerHeight / 640);
    if (!dense || unit < DENSE_FROM) return;
    fetchPack(dense, false).then(function (bytes) {
      Module.FS.mkdirTree("/assets/2x");
      unpack(dense, bytes);
    }, function (error) { console.warn("the sharper pictures did not arrive:", error); });
  }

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

  // The sound switch: the game keeps the choice with its save.
  const soundSwitch = document.getElementById("sound");
  soundSwitch.addEventListener("click", function () {
    if (Module._wbSetSound) Module._wbSetSound(soundSwitch.getAttribute("aria-pressed") === "true" ? 0 : 1);
  });

  // A touch screen in full screen or as an installed app shows no browser
  // back button and may offer no back gesture: there the game draws its own.
  function needsBackButton() {
    const touch = navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches;
    const installed = matchMedia("(display-mode: standalone), (display-mode: fullscreen)").matches ||
                      navigator.standalone === true;
    return touch && (installed || Boolean(document.fullscreenElement));
  }
  function offerBackButton() {
    if (Module._wbShowBackButton) Module._wbShowBackButton(needsBackButton() ? 1 : 0);
  }
  document.addEventListener("fullscreenchange", offerBackButton);
  matchMedia("(display-mode: standalone)").addEventListener("change", offerBackButton);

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

  // Saves are kept through the browser's clean-ups of storage where it grants this.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

})();
