// Benchmarks of the browser build, printed as one line each (no pass/fail: figures to follow):
//   size    the bytes a first visit downloads (page, js, wasm, data, worker, manifest, icons) as
//           sent with gzip, per file and in all; target: under 4 MB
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

// What a first visit downloads: the page and everything its service worker keeps (the app, its
// manifest and icons) plus the worker itself, each as sent.
const DOWNLOADED = ["index.html", "velmora.js", "velmora.wasm", "velmora.data", "sw.js", "manifest.webmanifest",
  "icons/icon-192.png", "icons/icon-512.png", "icons/icon-maskable-512.png"];
const SIZE_TARGET = 4e6;

async function sizeBench(site) {
  let total = 0;
  const parts = [];
  for (const f of DOWNLOADED) {
    const r = await fetchGzipped(site.url + f);
    if (r.status !== 200) throw new Error(`${f}: status ${r.status}`);
    // Text and code go out compressed; PNGs are compressed already.
    if (!f.endsWith(".png") && r.encoding !== "gzip") throw new Error(`${f}: sent without gzip (${r.encoding})`);
    total += r.bytes;
    parts.push([f, r.bytes, r.encoding]);
  }
  for (const [f, bytes, encoding] of parts) {
    console.log(`web-size:   ${f.padEnd(28)} ${String(bytes).padStart(9)} B  ${(bytes / 1e6).toFixed(3)} MB  (${encoding})`);
  }
  const verdict = total < SIZE_TARGET ? "under" : "OVER";
  console.log(`web-size: ${total} B = ${(total / 1e6).toFixed(2)} MB in all as sent (${verdict} the 4 MB target), ${parts.length} files`);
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
