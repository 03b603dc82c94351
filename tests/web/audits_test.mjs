// Outside audits of the game's page in headless Chromium: Lighthouse
// (accessibility at least 95, best practices 100, on its mobile settings) and
// axe-core on the running title (no violation above minor), both pinned in
// package-lock.json.
// Usage: node audits_test.mjs --site DIR --out DIR
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import lighthouse from "lighthouse";
import { launchChromium, startServer, untilScene } from "./chromium.mjs";
import { check, exitWithResults, scriptArgs } from "./checks.mjs";

const args = scriptArgs();
fs.mkdirSync(args.out, { recursive: true });
const LIGHTHOUSE_LEAST = { accessibility: 0.95, "best-practices": 1.0 };
const AXE_ALLOWED_IMPACTS = new Set(["minor"]);

async function lighthouseAudit(browser, url) {
  const port = Number(new URL(browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(url, {
    port, output: "json", logLevel: "error", onlyCategories: Object.keys(LIGHTHOUSE_LEAST), maxWaitForLoad: 30000,
  });
  fs.writeFileSync(path.join(args.out, "lighthouse.json"), JSON.stringify(lhr, null, 1));
  for (const [category, least] of Object.entries(LIGHTHOUSE_LEAST)) {
    const { score, auditRefs } = lhr.categories[category];
    const failing = auditRefs.filter((a) => a.weight > 0 && lhr.audits[a.id].score !== null && lhr.audits[a.id].score < 1)
      .map((a) => a.id);
    check(`Lighthouse ${category} at least ${least * 100}`, score >= least,
          `${Math.round(score * 100)}${failing.length ? ", short on " + failing.join(", ") : ""}`);
  }
}

async function axeAudit(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true });
  await page.goto(url);
  await untilScene(page, "Home");
  const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
  await page.addScriptTag({ path: axePath });
  const violations = await page.evaluate(async () => (await window.axe.run()).violations
    .map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.length })));
  const serious = violations.filter((v) => !AXE_ALLOWED_IMPACTS.has(v.impact));
  check("axe-core: no violation above minor on the title", serious.length === 0, JSON.stringify(violations));
  await page.close();
}

const { server, url } = await startServer(args.site);
const { browser, close } = await launchChromium({ gl: "swiftshader" });
try {
  await axeAudit(browser, url);
  await lighthouseAudit(browser, url);
} catch (error) {
  check("the audits ran to their end", false, String(error.stack || error));
} finally {
  await close();
  server.kill();
}
exitWithResults();
