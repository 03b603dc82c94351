// Under node the WebAssembly programs see the shell's environment
// (WB_ASSET_DIR and the like), as the desktop programs do.
Module.preRun = Module.preRun || [];
Module.preRun.push(function useShellEnvironment() { Object.assign(ENV, process.env); });
