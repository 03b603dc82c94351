// Runs inside the game's generated script before main(): mounts the save
// folder on IndexedDB and fills it from there, so the game reads its save
// before it builds the first scene. Without IndexedDB (some private windows)
// the game still runs, with saves that last until the page closes.
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountSaves() {
  FS.mkdir("/saves");
  FS.mount(IDBFS, {}, "/saves");
  addRunDependency("saves");
  FS.syncfs(true, function (error) {
    if (error) console.warn("saves are not kept after this visit:", error);
    removeRunDependency("saves");
  });
});
