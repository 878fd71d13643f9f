// Benchmarks of the browser build, printed as one line each (no pass/fail: figures to follow):
//   size    the bytes a browser downloads to start (page, js, wasm, data) as sent with gzip;
//           target: under 5 MB
//   frames  engine frames per second over 10 s on the Unblock screen (or the first game the
//           hub offers when Unblock is not in the build) in headless Chromium as a phone; target 60
//
//   node tests/web/bench.mjs [size] [frames]     (scripts/web-bench.sh builds first)
import path from "node:path";
import { request } from "node:http";
import { fileURLToPath } from "node:url";

import { serve } from "./serve.mjs";
import { Finger, PHONE, frames, launchBrowser, phoneContext, query, waitFor, waitForScene } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const DIST = process.env.VELMORA_WEB_DIST || path.resolve(here, "../../web-dist");
const which = process.argv.slice(2);
const wants = (name) => which.length === 0 || which.includes(name);
const MB = 1024 * 1024;

function fetchGzipped(url) {
  return new Promise((resolve, reject) => {
    const req = request(url, { headers: { "Accept-Encoding": "gzip" } }, (res) => {
      let bytes = 0;
      res.on("data", (chunk) => (bytes += chunk.length));
      res.on("end", () => resolve({ status: res.statusCode, bytes, encoding: res.headers["content-encoding"] || "none" }));
    });
    req.on("error", reject);
    req.end();
  });
}

async function sizeBench(site) {
  const files = ["index.html", "velmora.js", "velmora.wasm", "velmora.data"];
  let total = 0;
  const parts = [];
  for (const f of files) {
    const r = await fetchGzipped(site.url + f);
    if (r.status !== 200 || r.encoding !== "gzip") throw new Error(`${f}: status ${r.status}, encoding ${r.encoding}`);
    total += r.bytes;
    parts.push(`${f} ${(r.bytes / 1024).toFixed(0)} KiB`);
  }
  const verdict = total < 5 * MB ? "under" : "OVER";
  console.log(`web-size: ${(total / MB).toFixed(2)} MiB with gzip (${verdict} the 5 MiB target): ${parts.join(", ")}`);
}

async function framesBench(site) {
  const browser = await launchBrowser();
  try {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    await page.goto(site.url);
    await waitForScene(page, "Menu", 30000);
    const labels = await waitFor(page, "objects:Name", (a) => a.objects.some((o) => o.text), { label: "game buttons" });
    await frames(page, 30);
    const games = (await query(page, "objects:Name")).objects.filter((o) => o.text);
    const target = games.find((g) => g.text === "Unblock") || games[0];
    void labels;
    const finger = await Finger.on(page);
    await finger.tap(target.page);
    await waitForScene(page, target.text);
    // Past the entrance animations, and until the drawing scale has held for 5 s (a device that
    // cannot draw every pixel in time steps it down first).
    let width = -1, since = Date.now();
    for (const until = Date.now() + 40000; Date.now() < until && Date.now() - since < 5000;) {
      const s = await query(page, "state");
      if (s.screen.width !== width) {
        width = s.screen.width;
        since = Date.now();
      }
      await page.waitForTimeout(250);
    }
    const result = await page.evaluate(async (seconds) => {
      const samples = [];
      const start = performance.now();
      const frames0 = window.Module.velmoraEngineFrames;
      let last = start;
      await new Promise((resolve) => {
        const tick = (now) => {
          samples.push(now - last);
          last = now;
          if (now - start >= seconds * 1000) resolve();
          else requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
      });
      const elapsed = (performance.now() - start) / 1000;
      return { fps: (window.Module.velmoraEngineFrames - frames0) / elapsed, elapsed, samples };
    }, 10);
    const state = await query(page, "state");
    const sorted = result.samples.slice(1).sort((a, b) => a - b);
    const p95 = sorted[Math.floor(sorted.length * 0.95)] || 0;
    const verdict = result.fps >= 58 ? "holds" : "BELOW";
    console.log(`web-frames: ${result.fps.toFixed(1)} frames/s over ${result.elapsed.toFixed(1)} s on "${target.text}" ` +
      `(${verdict} 60), 95th percentile frame ${p95.toFixed(1)} ms, engine logic ${state.logicMs} ms/frame, ` +
      `drawn at ${state.screen.width}x${state.screen.height} pixels (${state.screen.dpi.toFixed(2)} per CSS pixel, ` +
      `the phone has ${PHONE.deviceScaleFactor})`);
  } finally {
    await browser.close();
  }
}

const site = await serve(DIST);
try {
  if (wants("size")) await sizeBench(site);
  if (wants("frames")) await framesBench(site);
} finally {
  site.server.close();
}
