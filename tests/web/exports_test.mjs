// What each site's game exports: the site to host has what the page calls and
// none of the test build's probes, in its wasm's exports and in its loader
// alike; the test site has both.
// Usage: node exports_test.mjs --site DIR --test-site DIR --page-calls A,B,... --probes C,D,...
import fs from "node:fs";
import path from "node:path";
import { check, exitWithResults, scriptArgs } from "./checks.mjs";

const args = scriptArgs();
// The names as C++ gives them (the list the link takes has a leading "_").
const names = (list) => list.split(",").map((n) => n.replace(/^_/, ""));
const pageCalls = names(args["page-calls"]), probes = names(args.probes);

// The game's exports by their C++ names: the loader binds each name the link
// exported to one of the wasm's exports (whose own names are shortened), as
// Module["_name"] = Module["asm"]["short"]. And the loader's text.
function game(site) {
  const file = (ext) => {
    const found = fs.readdirSync(site).filter((n) => new RegExp(`^whiskerbay\\.[0-9a-f]{12}\\.${ext}$`).test(n));
    if (found.length !== 1) throw new Error(`${site}: ${found.length} whiskerbay .${ext} files`);
    return path.join(site, found[0]);
  };
  const wasm = new Set(WebAssembly.Module.exports(new WebAssembly.Module(fs.readFileSync(file("wasm")))).map((e) => e.name));
  const loader = fs.readFileSync(file("js"), "utf8");
  const exports = new Set();
  for (const [, name, short] of loader.matchAll(/Module\["_(\w+)"\]=Module\["asm"\]\["(\w+)"\]/g))
    if (wasm.has(short)) exports.add(name);
  return { exports, loader };
}

const hosted = game(args.site), tested = game(args["test-site"]);
check("the hosted site's wasm exports what the page calls", pageCalls.every((n) => hosted.exports.has(n)),
      pageCalls.filter((n) => !hosted.exports.has(n)).join(", "));
const leaked = probes.filter((n) => hosted.exports.has(n) || hosted.loader.includes(n));
check("the hosted site's wasm and loader name no probe", leaked.length === 0, leaked.join(", "));
const missing = [...pageCalls, ...probes].filter((n) => !tested.exports.has(n));
check("the test site's game exports the page's calls and every probe", missing.length === 0, missing.join(", "));
exitWithResults();
