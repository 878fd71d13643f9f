// Drives the built page in the system's Chromium as a phone: 390 x 844 CSS pixels at a pixel
// ratio of 3, with touch. The page is read only through its query hook (velmora_query) and
// touched only through the browser's own input events, so every tap and drag goes through the
// browser, SDL and the engine's input routing exactly like a finger.
import { chromium } from "playwright-core";
import { existsSync } from "node:fs";

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3 };

export function chromiumPath() {
  const candidates = [process.env.VELMORA_CHROMIUM, "/usr/bin/chromium"].filter(Boolean);
  for (const c of candidates) if (existsSync(c)) return c;
  throw new Error("no Chromium: apt-get install chromium (never a downloaded browser)");
}

// Playwright gives every launch a fresh temporary profile of its own.
export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // Root cannot use Chromium's sandbox; everyone else keeps it.
    chromiumSandbox: process.getuid ? process.getuid() !== 0 : true,
    // Playwright lets pages play sound without a gesture; a phone does not.
    ignoreDefaultArgs: ["--autoplay-policy=no-user-gesture-required"],
    args: [
      // WebGL and compositing both in the GPU process on SwiftShader (there is no GPU here).
      // With --disable-gpu the page's thread reads every frame back for a software compositor
      // and is so busy that the browser starves its service-worker update checks.
      "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
      "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync",
      // As on a phone: no sound until the player has touched the page.
      "--autoplay-policy=document-user-activation-required",
    ],
  });
}

export async function phoneContext(browser) {
  return browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
    serviceWorkers: "allow",
  });
}

// Collects the page's console and errors, printed when a step fails.
export function watchPage(page) {
  const lines = [];
  page.on("console", (m) => lines.push(`[${m.type()}] ${m.text()}`));
  page.on("pageerror", (e) => lines.push(`[pageerror] ${e.message}`));
  return lines;
}

// Runs `fn(arg)` in the page without giving it a user gesture: Playwright's own evaluate marks
// the page as touched, and a browser then lets it start sound before the player has done anything.
const sessions = new WeakMap();
export async function evaluate(page, fn, arg) {
  let cdp = sessions.get(page);
  if (!cdp) {
    cdp = await page.context().newCDPSession(page);
    sessions.set(page, cdp);
    page.on("close", () => sessions.delete(page));
  }
  const { result, exceptionDetails } = await cdp.send("Runtime.evaluate", {
    expression: `(${fn.toString()})(${JSON.stringify(arg ?? null)})`,
    awaitPromise: true,
    returnByValue: true,
    userGesture: false,
  });
  if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
  return result.value;
}

// One answer of the query hook, or null while the app is not running yet.
export async function query(page, what) {
  return evaluate(page, (w) => {
    const m = window.Module;
    if (!m || !m.calledRun || typeof m._velmora_query !== "function") return null;
    return JSON.parse(m.ccall("velmora_query", "string", ["string"], [w]));
  }, what);
}

// Polls the query hook until `accept(answer)` holds; the last answer is in the error otherwise.
export async function waitFor(page, what, accept, { timeout = 20000, label = what } = {}) {
  const until = Date.now() + timeout;
  let last = null;
  for (;;) {
    try {
      last = await query(page, what);
      if (last !== null && accept(last)) return last;
    } catch (e) {
      last = { threw: String(e) };
    }
    if (Date.now() > until) throw new Error(`timed out waiting for ${label}; last answer ${JSON.stringify(last)}`);
    await page.waitForTimeout(50);
  }
}

export const waitForScene = (page, scene, timeout = 20000) =>
  waitFor(page, "state", (s) => s.scene === scene, { timeout, label: `scene "${scene}"` });

// Resolves once the engine has drawn `count` more frames.
export async function frames(page, count = 1) {
  await evaluate(page, (n) => new Promise((resolve) => {
    const start = window.Module.velmoraEngineFrames || 0;
    const check = () => ((window.Module.velmoraEngineFrames || 0) >= start + n ? resolve() : setTimeout(check, 4));
    check();
  }), count);
}

// Touches through the browser's input pipeline (Chrome DevTools Protocol touch events, the same
// path a phone's touchscreen takes), one engine frame between the steps as a finger would.
export class Finger {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }
  static async on(page) {
    return new Finger(page, await page.context().newCDPSession(page));
  }
  async tap([x, y]) {
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await frames(this.page, 2);
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await frames(this.page, 2);
  }
  async drag([x0, y0], [x1, y1], steps = 12) {
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: x0, y: y0 }] });
    await frames(this.page, 2);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      const point = { x: x0 + (x1 - x0) * t, y: y0 + (y1 - y0) * t };
      await this.cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [point] });
      await frames(this.page, 1);
    }
    await frames(this.page, 2);
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await frames(this.page, 2);
  }
  // A gesture as the page's query hook reports it ("move"): a tap on one point, or a press on the
  // first point, moves through the others (`steps` a leg, or legs of at most `stepPage` pixels),
  // `hold` frames still, and a release; one engine frame between the touch events.
  async perform(gesture) {
    const points = gesture.page;
    if (points.length === 1) return this.tap(points[0]);
    const touch = (type, [x, y]) => this.cdp.send("Input.dispatchTouchEvent",
      { type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
    await touch("touchStart", points[0]);
    await frames(this.page, 1);
    for (let k = 1; k < points.length; k++) {
      const [x0, y0] = points[k - 1], [x1, y1] = points[k];
      const steps = gesture.steps > 0 ? gesture.steps
        : Math.max(1, Math.ceil(Math.hypot(x1 - x0, y1 - y0) / Math.max(gesture.stepPage, 0.5)));
      for (let i = 1; i <= steps; i++) {
        await touch("touchMove", [x0 + (x1 - x0) * (i / steps), y0 + (y1 - y0) * (i / steps)]);
        await frames(this.page, 1);
      }
    }
    if (gesture.hold > 0) await frames(this.page, gesture.hold);
    await touch("touchEnd", points.at(-1));
    await frames(this.page, 2);
  }
}
