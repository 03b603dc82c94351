// Runs inside the game's generated script before main(): keeps the save folder
// in IndexedDB, as one save shared by every tab of the game on this site.
//
// The records are those emscripten's IDBFS writes (a database named after the
// folder, its "FILE_DATA" store, one record per file under its full path with
// its timestamp, mode and contents), so the saves of earlier builds are read
// as they stand and an earlier build still reads ours.
//
// Before main() the folder is filled from IndexedDB. After that, each save the
// game completes is merged into the save as IndexedDB holds it at that moment:
// under a lock (the Web Locks API; where it is absent, the read-write
// transaction itself keeps the tabs apart), the game applies its own changes
// since it last read the save to the latest values, and the result goes back in
// the same transaction. The other tabs hear of it at once (BroadcastChannel)
// and merge it in, as every tab also does when it gets focus.
//
// Without IndexedDB (some private windows), when it cannot be opened, or when
// a write fails, the game plays on from memory and the player is told that
// progress is not kept this time.
Module.preRun = Module.preRun || [];
Module.preRun.push(function keepSavesInIndexedDb() {
  "use strict";
  const args = Module.arguments || [];
  const saveFile = args[args.indexOf("--store") + 1];
  const folder = saveFile.slice(0, saveFile.lastIndexOf("/"));
  const STORE = "FILE_DATA";
  const DB_VERSION = 21;  // the version IDBFS opens
  const OPEN_TIMEOUT_MS = 5000;
  const LOCK = "whiskerbay-save " + saveFile;
  // What the page (and a test) can read: whether a merge is on its way, and
  // whether the save is kept.
  const saves = Module.saves = { busy: false, kept: true };
  let db = null;
  let merging = false;  // the game's own save during a merge is written by that merge
  let again = false;
  let channel = null;
  // Each file's bytes as IndexedDB last held them for this page.
  const kept = new Map();

  function notKept(why) {
    console.warn("progress is not kept this time:", why);
    saves.kept = false;
    Module._wbSavesKept(0);
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      const factory = typeof indexedDB !== "undefined" ? indexedDB : null;
      if (!factory) return reject(new Error("this browser keeps no IndexedDB here"));
      const timer = setTimeout(function () { reject(new Error("IndexedDB did not open")); }, OPEN_TIMEOUT_MS);
      const request = factory.open(folder, DB_VERSION);
      request.onupgradeneeded = function () {
        const files = request.result.objectStoreNames.contains(STORE)
          ? request.transaction.objectStore(STORE) : request.result.createObjectStore(STORE);
        if (!files.indexNames.contains("timestamp")) files.createIndex("timestamp", "timestamp", { unique: false });
      };
      request.onsuccess = function () { clearTimeout(timer); resolve(request.result); };
      request.onerror = function (e) { e.preventDefault(); clearTimeout(timer); reject(request.error); };
    });
  }

  function inFolder(path) { return typeof path === "string" && path.startsWith(folder + "/"); }

  // A file of the folder as IDBFS keeps it.
  function recordOf(path) {
    const stat = FS.stat(path);
    return { timestamp: new Date(), mode: stat.mode, contents: FS.readFile(path) };
  }

  // Fills the folder; records whose timestamp is not a date (written by
  // something else than IDBFS) are read all the same and written back mended.
  function loadFolder() {
    return new Promise(function (resolve, reject) {
      const mended = [];
      const transaction = db.transaction(STORE, "readonly");
      transaction.objectStore(STORE).openCursor().onsuccess = function (event) {
        const cursor = event.target.result;
        if (!cursor) return;
        const path = cursor.primaryKey, record = cursor.value || {};
        if (inFolder(path) && record.contents instanceof Uint8Array) {
          FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
          FS.writeFile(path, record.contents);
          kept.set(path, record.contents);
          if (!(record.timestamp instanceof Date)) mended.push(path);
        }
        cursor.continue();
      };
      transaction.oncomplete = function () { resolve(mended); };
      transaction.onabort = function () { reject(transaction.error); };
    });
  }

  function writeBack(paths) {
    return new Promise(function (resolve, reject) {
      const transaction = db.transaction(STORE, "readwrite");
      const files = transaction.objectStore(STORE);
      try {
        for (const path of paths) files.put(recordOf(path), path);
      } catch (error) {
        transaction.abort();
      }
      transaction.oncomplete = resolve;
      transaction.onabort = function () { reject(transaction.error); };
    });
  }

  // The folder's files a merge writes: every regular file but the working ones
  // whose bytes differ from IndexedDB's (for the save: from the latest save).
  function changedFiles(latestSave) {
    return FS.readdir(folder)
      .map(function (name) { return folder + "/" + name; })
      .filter(function (path) {
        if (!FS.isFile(FS.stat(path).mode) || /\.(tmp|lock)$/.test(path)) return false;
        return !sameBytes(FS.readFile(path), path === saveFile ? latestSave : kept.get(path));
      });
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // Hands the latest save to the game, which merges its changes into it and
  // saves the result (unless it keeps no durable save at all).
  function mergeIntoGame(latest) {
    const length = latest ? latest.length : -1;
    const buffer = Module._wbSaveBuffer(length);
    if (buffer && length > 0) HEAPU8.set(latest, buffer);
    merging = true;
    try {
      Module._wbMergeSave(length);
    } finally {
      merging = false;
    }
  }

  // One read, merge and write, in a single read-write transaction.
  function mergeOnce() {
    return new Promise(function (resolve) {
      const written = new Map();
      const transaction = db.transaction(STORE, "readwrite");
      const files = transaction.objectStore(STORE);
      const read = files.get(saveFile);
      read.onsuccess = function () {
        const latest = read.result && read.result.contents instanceof Uint8Array ? read.result.contents : null;
        mergeIntoGame(latest);
        try {
          for (const path of changedFiles(latest)) {
            const record = recordOf(path);
            files.put(record, path);
            written.set(path, record.contents);
          }
        } catch (error) {
          transaction.abort();  // nothing of it is kept
        }
      };
      transaction.oncomplete = function () {
        Module._wbMergeWritten();
        if (!saves.kept) Module._wbSavesKept(1);
        saves.kept = true;
        written.forEach(function (bytes, path) { kept.set(path, bytes); });
        if (written.has(saveFile) && channel) channel.postMessage("saved");
        resolve();
      };
      // A failed request aborts the whole transaction: nothing of it is kept.
      transaction.onabort = function () {
        notKept(transaction.error || "the save could not be written");
        resolve();
      };
    });
  }

  // Merges now, or once the merge on its way is done: a request made meanwhile
  // runs one more merge, so the last change always lands.
  function requestMerge() {
    if (!db || merging) return;
    if (saves.busy) {
      again = true;
      return;
    }
    saves.busy = true;
    again = false;
    const locked = navigator.locks ? navigator.locks.request(LOCK, mergeOnce) : mergeOnce();
    locked.catch(notKept).then(function () {
      saves.busy = false;
      if (again) requestMerge();
    });
  }
  Module.mergeSave = requestMerge;

  function listenToOtherTabs() {
    if (typeof BroadcastChannel !== "undefined") {
      channel = new BroadcastChannel(LOCK);
      channel.onmessage = requestMerge;
    }
    window.addEventListener("focus", requestMerge);
    document.addEventListener("visibilitychange", function () { if (!document.hidden) requestMerge(); });
  }

  FS.mkdirTree(folder);
  addRunDependency("saves");
  openDatabase()
    .then(function (opened) {
      db = opened;
      return loadFolder();
    })
    .then(function (mended) {
      listenToOtherTabs();
      removeRunDependency("saves");
      if (mended.length) return writeBack(mended).catch(notKept);
    })
    .catch(function (error) {
      // The game plays from memory, told so once it runs.
      db = null;
      Module.postRun = (Module.postRun || []).concat(function () { notKept(error); });
      removeRunDependency("saves");
    });
});
