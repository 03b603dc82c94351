// What every browser test script shares beside the browser itself: its
// --name value arguments, its checks printed as they are made, and its exit
// status from them.

// The arguments as { name: value } from --name value pairs.
export function scriptArgs() {
  return Object.fromEntries(process.argv.slice(2).reduce(
    (pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
}

const results = [];

export function check(name, ok, detail = "") {
  results.push({ name, ok });
  console.log(`${ok ? "PASS" : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
}

// Prints how many checks passed and failed, and exits: failed when any did.
export function exitWithResults() {
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}
