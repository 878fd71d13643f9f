// The collection in a phone-sized Chromium: it loads and fills the screen, the hub appears, a
// tap opens Unblock, level 1 is won by its tutorial by touch, the coins rise by 50 and survive a
// reload; every game is opened from the hub, its first level won by touch with the moves its robot
// reports through the page (frame rates printed), Next, Home, and every game's progress survives a
// reload; then the cached visit's timing, offline play and the rest. Screenshots go to
// VELMORA_WEB_ARTIFACTS.
//
//   node --test tests/web/web.test.mjs      (scripts/web-test.sh builds, installs and runs it)
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { serve } from "./serve.mjs";
import { Finger, PHONE, evaluate, frames, launchBrowser, phoneContext, query, waitFor, waitForScene, watchPage } from "./harness.mjs";
import { decodePng, frameStats } from "./png.mjs";
import { GAMES, homeButton, revealGame, settledLabels } from "./hub.mjs";
import { winSortBallLevel } from "./sortball.mjs";
import { winUnblockLevel } from "./unblock.mjs";
import { playLevel, waitUntilPlaying } from "./play.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const DIST = process.env.VELMORA_WEB_DIST || path.resolve(here, "../../web-dist");
const ARTIFACTS = process.env.VELMORA_WEB_ARTIFACTS || path.resolve(here, "../../build/web-artifacts");
mkdirSync(ARTIFACTS, { recursive: true });

const STARTUP_SCENE = "Loading";
const HUB_SCENE = "Menu";
const COIN_KEY = "GM COIN";
const UNBLOCK_LEVEL_KEY = "Unblock LEVEL";

let site, browser;
before(async () => {
  site = await serve(DIST);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

// A screenshot saved as an artefact, and how it looks at a glance.
async function snapshot(page, name) {
  const png = await page.screenshot();
  writeFileSync(path.join(ARTIFACTS, name), png);
  const image = decodePng(png);
  return { ...frameStats(image), width: image.width, height: image.height };
}

function assertDrawn(stats, what) {
  assert.equal(stats.width, PHONE.width * PHONE.deviceScaleFactor, `${what}: screenshot width`);
  assert.ok(stats.colours > 200, `${what}: only ${stats.colours} colours: the frame looks blank`);
  assert.ok(stats.darkShare < 0.2, `${what}: ${(stats.darkShare * 100).toFixed(1)}% black: WebGL drew nothing`);
}

// The hub's game buttons: the button names the game in its "Name" label.
async function gameButtons(page) {
  const labels = (await query(page, "objects:Name")).objects.filter((o) => o.text);
  const inside = (o) => o.page[0] > 0 && o.page[0] < PHONE.width && o.page[1] > 0 && o.page[1] < PHONE.height;
  return labels.filter(inside).map((o) => ({ name: o.text, at: o.page }));
}

async function coins(page) {
  return (await query(page, `pref:${COIN_KEY}`)).int;
}

// Everything of ours a finger can tap on this screen is at least 120 canvas units (43 CSS pixels
// on a 390-pixel-wide phone) both ways. The advert banner is the ad network's creative, not ours:
// its buttons are only reported.
const FINGER = 120 * PHONE.width / 1080 - 0.5;
async function assertFingerSized(page, screen, t) {
  const small = (await query(page, "tappables")).tappables
    .filter((b) => b.interactable && Math.min(...b.pageSize) < FINGER)
    .map((b) => `${b.path} ${b.pageSize[0]}x${b.pageSize[1]}`);
  const advert = small.filter((b) => b.startsWith("AdBanner/"));
  if (advert.length) t.diagnostic(`${screen}: advert buttons under a finger's size: ${advert.join(", ")}`);
  assert.deepEqual(small.filter((b) => !b.startsWith("AdBanner/")), [],
    `${screen}: buttons smaller than a finger (${FINGER.toFixed(1)} px)`);
}

// The tab goes to the background and comes back: the app pauses and resumes at once.
async function hideAndShowTab(page) {
  const setHidden = (hidden) => evaluate(page, (h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  const hidden = await query(page, "state");
  await setHidden(false);
  const shown = await query(page, "state");
  return { hidden: hidden.paused, shown: shown.paused };
}

// Waits until the hub is up and its buttons are laid out.
async function openHub(page) {
  await waitForScene(page, HUB_SCENE, 30000);
  await waitFor(page, "objects:Name", (a) => a.objects.some((o) => o.text), { label: "the hub's game buttons" });
  await settledLabels(page);  // the list's pop-in, one button after another, has ended
}

describe("the collection in a phone browser", () => {
  let context, page, log;
  before(async () => {
    context = await phoneContext(browser);
    page = await context.newPage();
    log = watchPage(page);
    // Watch the loading bar from the first paint on.
    await page.addInitScript(() => {
      window.velmoraBarWidths = [];
      new MutationObserver(() => {
        const fill = document.getElementById("bar-fill");
        if (fill) window.velmoraBarWidths.push(parseFloat(fill.style.width) || 0);
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ["style"] });
    });
  });
  after(async () => {
    if (process.exitCode) console.log(log.slice(-60).join("\n"));
    await context?.close();
  });

  test("the page loads, the start-up screen fills the phone, the hub appears", async (t) => {
    await page.goto(site.url);
    const first = await waitFor(page, "state", (s) => s.frame > 2, { timeout: 30000, label: "the first frames" });
    assert.equal(first.scene, STARTUP_SCENE);
    const shape = await evaluate(page, () => {
      const c = document.getElementById("canvas").getBoundingClientRect();
      return {
        state: document.body.dataset.state,
        overlayHidden: document.getElementById("overlay").classList.contains("hidden"),
        buffer: [canvas.width, canvas.height],
        box: [c.left, c.top, c.width, c.height],
        scrollable: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth,
        bar: window.velmoraBarWidths,
      };
    });
    assert.equal(shape.state, "running");
    assert.ok(shape.overlayHidden, "the loading overlay is gone");
    assert.ok(shape.bar.length > 0 && Math.max(...shape.bar) === 100, `the loading bar filled: ${shape.bar}`);
    // The whole viewport, at the device's pixel ratio, and nothing to scroll.
    assert.deepEqual(shape.box, [0, 0, PHONE.width, PHONE.height]);
    assert.deepEqual(shape.buffer, [PHONE.width * 3, PHONE.height * 3]);
    assert.equal(shape.scrollable, false);
    assert.deepEqual([first.screen.width, first.screen.height], [PHONE.width * 3, PHONE.height * 3]);
    // Nobody has touched the page yet (a screenshot counts as a touch): the sound is held back.
    assert.equal(await evaluate(page, () => navigator.userActivation.hasBeenActive), false);
    assert.equal(first.audio, "suspended");
    await frames(page, 20);
    assertDrawn(await snapshot(page, "startup.png"), "start-up screen");

    await openHub(page);
    assertDrawn(await snapshot(page, "hub.png"), "hub");
    const buttons = await gameButtons(page);
    assert.ok(buttons.length > 0, "the hub shows game buttons");
    await assertFingerSized(page, "hub", t);
  });

  test("a tap on Unblock opens it, level 1 is won by touch and pays 50 coins", async (t) => {
    const unblock = (await gameButtons(page)).find((b) => b.name === "Unblock");
    if (!unblock) {
      t.skip("this build's hub has no Unblock button");
      return;
    }
    const before = await coins(page);
    const finger = await Finger.on(page);
    await finger.tap(unblock.at);
    await waitForScene(page, "Unblock");
    // The first touch started the sound.
    await waitFor(page, "state", (s) => s.audio === "running", { timeout: 5000, label: "audio running after the first touch" });
    await frames(page, 60);
    assertDrawn(await snapshot(page, "unblock.png"), "Unblock");
    await assertFingerSized(page, "Unblock", t);
    assert.deepEqual(await hideAndShowTab(page), { hidden: true, shown: false }, "paused while the tab is hidden");

    const next = await winUnblockLevel(page, finger);
    await frames(page, 40);  // the popup's entrance
    assertDrawn(await snapshot(page, "unblock-won.png"), "the win popup");
    await assertFingerSized(page, "the win popup", t);
    await waitFor(page, `pref:${COIN_KEY}`, (a) => a.int === before + 50, { label: "50 coins more" });
    assert.equal(await coins(page), before + 50, "exactly 50 coins for the win");

    // Next: level 2 starts and becomes the highest level reached.
    await finger.tap((await query(page, "object:NextButton")).page ?? next.page);
    await waitFor(page, `pref:${UNBLOCK_LEVEL_KEY}`, (a) => a.int === 2, { label: "level 2 stored" });
    await waitFor(page, "object:NextButton", (a) => !a.found, { label: "the win popup closed" });
  });

  test("after a reload the coins and the level are still there", async (t) => {
    const saved = await coins(page);
    const level = (await query(page, `pref:${UNBLOCK_LEVEL_KEY}`)).int;
    await page.reload();
    await openHub(page);
    assert.equal(await coins(page), saved);
    assert.equal((await query(page, `pref:${UNBLOCK_LEVEL_KEY}`)).int, level);
    // What the player sees: the hub's coin count.
    assert.equal((await query(page, "object:Amount")).text, String(saved));
    if (level > 0) {
      const label = (await query(page, "objects:Level")).objects.map((o) => o.text);
      assert.ok(label.some((x) => x && x.startsWith(`${level}/`)), `a game button shows ${level}/...: ${label}`);
    } else {
      t.diagnostic("no Unblock progress in this build: only the coins were checked");
    }
    // The tab is closed and the game opened again.
    const again = await context.newPage();
    await page.close();
    page = again;
    await page.goto(site.url);
    await openHub(page);
    assert.equal(await coins(page), saved);
    assert.equal((await query(page, `pref:${UNBLOCK_LEVEL_KEY}`)).int, level);
  });
});

// What the hub shows of each game under its name: "N/M" (level reached of M) or "BEST n".
async function hubProgress(page) {
  const objects = (await query(page, "objects:")).objects;
  const cardOf = (o) => o.path.slice(0, o.path.lastIndexOf("/"));
  const shown = {};
  // Every card's labels have the same path: the one nearest the name on the page is its own.
  for (const name of objects.filter((o) => o.name === "Name" && o.text)) {
    const levels = objects.filter((o) => o.name === "Level" && o.text && cardOf(o) === cardOf(name));
    const gap = (o) => Math.hypot(o.page[0] - name.page[0], o.page[1] - name.page[1]);
    shown[name.text] = levels.length ? levels.reduce((a, b) => (gap(b) < gap(a) ? b : a)).text : null;
  }
  return shown;
}

// The engine's frames per second over `seconds`, counted by the page's clock.
async function frameRate(page, seconds) {
  return evaluate(page, (s) => new Promise((resolve) => {
    const start = performance.now(), frames0 = window.Module.velmoraEngineFrames;
    setTimeout(() => resolve((window.Module.velmoraEngineFrames - frames0) * 1000 / (performance.now() - start)), s * 1000);
  }), seconds);
}

// Which WebGL renderer the browser gave the page (on this machine: the software path).
async function webglRenderer(page) {
  return evaluate(page, () => {
    const gl = document.createElement("canvas").getContext("webgl2");
    if (!gl) return "no WebGL 2";
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
  });
}

// The gesture each game is played with. Block Puzzle has no levels and pays its score at game
// over: its first cleared lines show that it responds.
const GESTURES = {
  "Tumbleway": "slide", "Ordering": "flick", "Unblock": "drag", "Tile Master": "tap", "Jigsaw": "drag",
  "Sort Ball": "tap", "Bird Sort": "tap", "One Stroke": "drag", "Number Connect": "drag", "Block Puzzle": "drag",
};
const ENDLESS = "Block Puzzle";

describe("every game from the hub, by touch", () => {
  let context, page, log, first;
  const rates = [];
  before(async () => {
    context = await phoneContext(browser);
    page = await context.newPage();
    log = watchPage(page);
    await page.goto(site.url);
    await openHub(page);
    first = await hubProgress(page);
  });
  after(async () => {
    if (process.exitCode) console.log(log.slice(-60).join("\n"));
    if (rates.length) {
      const renderer = await webglRenderer(page).catch((e) => `unknown (${e.message})`);
      for (const line of rates) console.log(line);
      console.log(`web-frames: drawn by Chromium's WebGL 2 on "${renderer}" (no GPU here: the software path)`);
    }
    await context?.close();
  });

  test("the hub lists the ten games in order", async () => {
    assert.deepEqual((await settledLabels(page)).map((o) => o.text), GAMES);
  });

  // One game after another in the same page, as a player would: the list is dragged until the
  // game is in reach, a tap opens it, its first level is won by touch with the moves its robot
  // reports, the coins rise, and its own Home button leads back to a hub that shows the list, the
  // coins and the progress.
  for (const [index, name] of GAMES.entries()) {
    test(`${name}: opened by a tap, level 1 won by touch and paid, Next, and back to the hub by its Home button`,
      { timeout: 180000 }, async (t) => {
        const finger = await Finger.on(page);
        const file = `game-${String(index + 1).padStart(2, "0")}-${name.toLowerCase().replace(/ /g, "-")}`;
        const { at, drags } = await revealGame(page, finger, name);
        if (drags > 0) {
          t.diagnostic(`${name}: the list dragged ${drags} times to reach it`);
          assertDrawn(await snapshot(page, `${file}-list.png`), `the hub scrolled to ${name}`);
        }
        // The last game lies below the first screen: only a drag brings it in reach.
        if (name === GAMES.at(-1)) assert.ok(drags > 0, `${name} was in reach without scrolling`);
        const before = await coins(page);
        await finger.tap(at);
        await waitForScene(page, name, 60000);
        // Its own buttons are up once something on the screen takes taps.
        await waitFor(page, "tappables", (a) => a.tappables.some((b) => /(^|\/)(Home|HomeButton)$/.test(b.path)),
          { timeout: 30000, label: `${name}'s Home button` });
        await frames(page, 60);  // the scene's entrance
        assertDrawn(await snapshot(page, `${file}.png`), name);
        const fps = await frameRate(page, 2);
        const state = await query(page, "state");
        rates.push(`web-frames: ${name.padEnd(15)} level 1: ${fps.toFixed(1).padStart(5)} frames/s, engine logic ` +
          `${state.logicMs} ms/frame, drawn at ${state.screen.width}x${state.screen.height}`);

        const score = async () => Number((await query(page, "object:Score")).text) || 0;
        const scoreBefore = name === ENDLESS ? await score() : 0;
        const played = await playLevel(page, finger, name === ENDLESS ? { done: async () => (await score()) > scoreBefore } : {});
        assert.ok(played.moves > 0, `${name}: won without a move`);
        // Its own kind of gesture, besides the taps that put a popup away.
        assert.ok(played.kinds.includes(GESTURES[name]) && played.kinds.every((k) => k === GESTURES[name] || k === "close"),
          `${name}: played by ${played.kinds}, not by ${GESTURES[name]}`);
        await frames(page, 40);  // the win screen's entrance
        assertDrawn(await snapshot(page, `${file}-won.png`), `${name} won`);
        if (name === ENDLESS) {
          t.diagnostic(`${name}: ${played.moves} drops, score ${await score()} (coins come at game over)`);
        } else {
          const paid = await waitFor(page, `pref:${COIN_KEY}`, (a) => a.int > before, { timeout: 30000, label: `${name}: coins for the win` });
          t.diagnostic(`${name}: won in ${played.moves} moves (${played.kinds}), paid ${paid.int - before} coins`);
        }

        // Next, as a player goes on: the second level comes up and the robot has a move again.
        const won = await query(page, "move");  // where Next is now, the win screen at rest
        if (name !== ENDLESS) assert.equal(won.state, "won", `${name}: still won: ${JSON.stringify(won)}`);
        if (name !== ENDLESS && won.gestures.length) {
          for (const gesture of won.gestures) await finger.perform(gesture);
          await waitUntilPlaying(page, finger, `${name}: level 2 in play`);
        }

        // A tap that comes while the win popup is still leaving lands on its dim, as it would for a
        // player, who then taps again: so does the test, while the game's scene is still up.
        const button = await homeButton(page);
        for (let tries = 1; ; ++tries) {
          await finger.tap(button.page);
          const reached = await waitForScene(page, HUB_SCENE, 20000).then(() => null, (e) => e);
          if (!reached) break;
          const still = (await query(page, "state")).scene === name;
          if (!still || tries === 3)
            throw new Error(`${name}: Home (${button.path} at ${button.page}) did not lead to the hub after ${tries} taps: ${reached.message}`);
          t.diagnostic(`${name}: Home tapped again, the game's screen had not taken the tap`);
        }
        const back = await settledLabels(page);
        assert.deepEqual(back.map((o) => o.text), GAMES, `${name}: the hub lists every game again`);
        assert.equal((await query(page, "object:Amount")).text, String(await coins(page)), `${name}: the hub shows the coins`);
        const shown = (await hubProgress(page))[name];
        if (name !== ENDLESS) assert.notEqual(shown, first[name], `${name}: the hub shows the progress (was ${first[name]})`);
        t.diagnostic(`${name}: the hub shows ${shown} (was ${first[name]})`);
        assertDrawn(await snapshot(page, `${file}-home.png`), `the hub after ${name}`);
      });
  }

  test("after a reload every game's progress and the coins are still there", async () => {
    const saved = { coins: await coins(page), shown: await hubProgress(page) };
    await page.reload();
    await openHub(page);
    assert.equal(await coins(page), saved.coins);
    assert.deepEqual(await hubProgress(page), saved.shown);
  });
});

describe("Sort Ball's first level, by touch", () => {
  test("the guide's taps win it and pay coins", { timeout: 180000 }, async (t) => {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    const log = watchPage(page);
    try {
      await page.goto(site.url);
      await openHub(page);
      const before = await coins(page);
      const finger = await Finger.on(page);
      await finger.tap((await revealGame(page, finger, "Sort Ball")).at);
      await waitForScene(page, "Sort Ball", 60000);
      await winSortBallLevel(page, finger);
      await frames(page, 40);  // the popup's entrance
      assertDrawn(await snapshot(page, "sortball-won.png"), "Sort Ball's win popup");
      const paid = await waitFor(page, `pref:${COIN_KEY}`, (a) => a.int > before, { timeout: 30000, label: "coins for the win" });
      t.diagnostic(`Sort Ball level 1 paid ${paid.int - before} coins`);
    } catch (e) {
      console.log(log.slice(-40).join("\n"));
      throw e;
    } finally {
      await context.close();
    }
  });
});

describe("a second visit, from the browser's cache", () => {
  test("first drawn frame and the hub, timed from navigation (printed, not judged)", { timeout: 180000 }, async (t) => {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    try {
      // From the page's own clock (zero at navigation): the first engine frame, and the first
      // animation frame on which the hub is the scene.
      await page.addInitScript(() => {
        const seen = (window.velmoraTimes = {});
        const watch = () => {
          const m = window.Module;
          if (m && m.velmoraEngineFrames > 0 && seen.firstFrame === undefined) seen.firstFrame = performance.now();
          if (seen.firstFrame !== undefined && m && typeof m._velmora_query === "function") {
            const scene = JSON.parse(m.ccall("velmora_query", "string", ["string"], ["state"])).scene;
            if (scene === "Menu") {
              seen.hub = performance.now();
              return;
            }
          }
          requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
      });
      await page.goto(site.url);
      await openHub(page);
      await evaluate(page, async () => { await navigator.serviceWorker.ready; });
      const controlled = () => evaluate(page, () => !!navigator.serviceWorker.controller);
      await page.reload();
      await openHub(page);
      assert.ok(await controlled(), "the second visit is served by the service worker");
      const times = await evaluate(page, () => window.velmoraTimes);
      assert.ok(times.firstFrame > 0 && times.hub > times.firstFrame, `times seen: ${JSON.stringify(times)}`);
      // The loading screen's bar fills for 5 s from its first frame; the hub should follow at once.
      const afterFill = times.hub - times.firstFrame - 5000;
      const line = `web-timing: cached visit: first drawn frame ${times.firstFrame.toFixed(0)} ms after navigation ` +
        `(target 1000: ${times.firstFrame < 1000 ? "within" : "OVER"}), the hub at ${times.hub.toFixed(0)} ms, ` +
        `${afterFill.toFixed(0)} ms after the loading screen's 5 s fill ended`;
      console.log(line);
      t.diagnostic(line);
    } finally {
      await context.close();
    }
  });
});

describe("saved data in the browser", () => {
  test("damaged or wrong-typed values are logged and read as defaults; other pages' keys are left alone", async () => {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    const log = watchPage(page);
    try {
      await page.goto(site.url + "manifest.webmanifest");  // the origin, without the app
      await evaluate(page, () => {
        localStorage.setItem("velmora:PLAYER GM", "i:1");
        localStorage.setItem("velmora:GM COIN", "i:12abc");        // damaged
        localStorage.setItem("velmora:Unblock LEVEL", "s:seven");  // another type
        localStorage.setItem("another-page", "theirs");
      });
      await page.goto(site.url);
      await openHub(page);
      assert.equal((await query(page, "object:Amount")).text, "0");
      const unblock = (await query(page, "objects:Level")).objects.map((o) => o.text).filter(Boolean);
      assert.ok(unblock.some((x) => x.startsWith("0/")), `a fresh level count: ${unblock}`);
      assert.ok(log.some((l) => l.includes('"GM COIN" has a damaged value')), "the damage is logged");
      assert.ok(log.some((l) => l.includes('"Unblock LEVEL" does not hold an int')), "the wrong type is logged");
      assert.equal(await evaluate(page, () => localStorage.getItem("another-page")), "theirs");
    } finally {
      await context.close();
    }
  });
});

describe("the hub's links in a browser", () => {
  test("Share puts the text on the clipboard (no share sheet here) and Rate opens the store in a new tab", async (t) => {
    const context = await phoneContext(browser);
    const store = "https://play.velmora.example/store/apps/details?id=com.velmora.puzzles";
    await context.route("https://play.velmora.example/**", (route) => route.fulfill({ body: "store", contentType: "text/plain" }));
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: site.url });
    const page = await context.newPage();
    try {
      await page.goto(site.url);
      await openHub(page);
      const finger = await Finger.on(page);
      const hasShareSheet = await evaluate(page, () => typeof navigator.share === "function");
      await finger.tap((await query(page, "object:ShareButton")).page);
      if (!hasShareSheet) {
        const text = await page.waitForFunction(async () => {
          const t = await navigator.clipboard.readText();
          return t.startsWith("This game is awesome!! ") ? t : null;
        }, null, { timeout: 5000 });
        assert.equal(await text.jsonValue(), "This game is awesome!! https://velmora.example/get");
      } else {
        t.diagnostic("this browser has a share sheet: the clipboard path was not taken");
      }
      const opened = context.waitForEvent("page", { timeout: 10000 });
      await finger.tap((await query(page, "object:RateButton")).page);
      const tab = await opened;
      await tab.waitForLoadState();
      assert.equal(tab.url(), store);
    } finally {
      await context.close();
    }
  });
});

describe("offline after the first visit", () => {
  test("a reload with the network cut still reaches the hub and opens a game", async () => {
    const offlineSite = await serve(DIST);
    const context = await phoneContext(browser);
    const page = await context.newPage();
    const log = watchPage(page);
    try {
      await page.goto(offlineSite.url);
      await openHub(page);
      // The service worker has cached this build once it is active.
      const cached = await evaluate(page, async () => {
        const registration = await navigator.serviceWorker.ready;
        const names = await caches.keys();
        const cache = await caches.open(names.find((n) => n.startsWith("velmora-")));
        const keys = (await cache.keys()).map((r) => new URL(r.url).pathname);
        return { active: !!registration.active, keys };
      });
      assert.ok(cached.active, "a service worker is active");
      for (const file of ["/velmora.js", "/velmora.wasm", "/velmora.data", "/index.html"]) {
        assert.ok(cached.keys.includes(file), `${file} is cached: ${cached.keys}`);
      }
      // The browser would offer to install it: manifest, icons, worker, start page all fit.
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
      // A test browser's profile is a private window, where nothing installs; nothing else may fail.
      const errors = installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito");
      assert.deepEqual(errors, [], "installable as an app");
      const manifest = await (await fetch(offlineSite.url + "manifest.webmanifest")).json();
      assert.equal(manifest.display, "standalone");
      assert.equal(manifest.orientation, "portrait");

      await context.setOffline(true);
      await new Promise((resolve) => offlineSite.server.close(resolve));  // and nobody to answer
      offlineSite.server.closeAllConnections?.();
      await page.reload();
      await openHub(page);
      await snapshot(page, "hub-offline.png");

      const buttons = await gameButtons(page);
      assert.ok(buttons.length > 0, "the offline hub shows game buttons");
      // A mouse is a pointer too (a desktop browser): a click opens the game.
      await page.mouse.click(...buttons[0].at);
      const state = await waitFor(page, "state", (s) => s.scene !== HUB_SCENE, { label: `the game "${buttons[0].name}"` });
      assert.equal(state.scene, buttons[0].name);
      await frames(page, 30);
      assertDrawn(await snapshot(page, "game-offline.png"), `${buttons[0].name} offline`);
    } catch (e) {
      console.log(log.slice(-60).join("\n"));
      throw e;
    } finally {
      await context.close();
      offlineSite.server.close();  // a listening server would keep the test run alive
      offlineSite.server.closeAllConnections?.();
    }
  });
});

describe("a phone too slow for its screen", () => {
  test("draws at a lower scale and still plays by touch", async () => {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    const log = watchPage(page);
    try {
      await page.goto(site.url);
      await openHub(page);
      const unblock = (await gameButtons(page)).find((b) => b.name === "Unblock");
      const finger = await Finger.on(page);
      await finger.tap(unblock.at);
      await waitForScene(page, "Unblock");
      // A slow phone: 30 ms of other work in every frame, so frames miss the display's refresh.
      await evaluate(page, () => {
        window.velmoraTestBusy = true;
        const busy = () => {
          if (!window.velmoraTestBusy) return;
          const until = performance.now() + 30;
          while (performance.now() < until) {}
          requestAnimationFrame(busy);
        };
        requestAnimationFrame(busy);
      });
      const slow = await waitFor(page, "state", (s) => s.screen.dpi < PHONE.deviceScaleFactor,
        { timeout: 30000, label: "a lower drawing scale" });
      await evaluate(page, () => { window.velmoraTestBusy = false; });
      assert.ok(slow.screen.dpi >= 1.5, `drawing scale ${slow.screen.dpi}`);
      const canvas = await evaluate(page, () => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]);
      assert.deepEqual(canvas, [slow.screen.width, slow.screen.height, PHONE.width, PHONE.height]);
      await frames(page, 10);
      assertDrawn(await snapshot(page, "unblock-lower-scale.png"), "Unblock at a lower scale");
      await winUnblockLevel(page, finger);
    } catch (e) {
      console.log(log.slice(-40).join("\n"));
      throw e;
    } finally {
      await context.close();
    }
  });
});

describe("a viewport that changes size", () => {
  test("the drawing follows it and taps still land where the page says", async () => {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    try {
      await page.goto(site.url);
      await openHub(page);
      // Another phone, or the URL bar sliding away: a new CSS size at the same pixel ratio.
      const size = { width: 412, height: 780 };
      await page.setViewportSize(size);
      const state = await waitFor(page, "state",
        (s) => s.screen.width === size.width * PHONE.deviceScaleFactor && s.page.height === size.height,
        { label: "the drawing at the new size" });
      assert.equal(state.screen.height, size.height * PHONE.deviceScaleFactor);
      await settledLabels(page);  // laid out again for the new size
      const buttons = await gameButtons(page);
      const game = buttons.find((b) => b.name === "Unblock") || buttons[0];
      assert.ok(game.at[0] < size.width && game.at[1] < size.height, `${game.name} on the page: ${game.at}`);
      await (await Finger.on(page)).tap(game.at);
      await waitForScene(page, game.name);
    } finally {
      await context.close();
    }
  });
});

describe("a new build", () => {
  test("replaces the one a visitor's browser keeps, at the next visit", async () => {
    // A copy of the build that can be changed under the running page.
    const dir = mkdtempSync(path.join(tmpdir(), "velmora-web-update-"));
    cpSync(DIST, dir, { recursive: true });
    const copy = await serve(dir);
    const context = await phoneContext(browser);
    const page = await context.newPage();
    try {
      await page.goto(copy.url);
      await openHub(page);
      const cacheNames = () => evaluate(page, async () => {
        await navigator.serviceWorker.ready;
        return (await caches.keys()).filter((n) => n.startsWith("velmora-"));
      });
      const [first] = await cacheNames();
      assert.ok(first, "the first visit is cached");

      // The next build: another page and another worker stamp.
      const page1 = readFileSync(path.join(dir, "index.html"), "utf8");
      writeFileSync(path.join(dir, "index.html"), page1.replace("</head>", '<meta name="velmora-test" content="next build">\n</head>'));
      const worker = readFileSync(path.join(dir, "sw.js"), "utf8");
      writeFileSync(path.join(dir, "sw.js"), worker.replace(/const BUILD = "[^"]*"/, 'const BUILD = "next-build"'));

      // The next visits still start the kept build; the browser fetches the new worker meanwhile,
      // which keeps the new files and drops the old ones.
      const switched = (names) => names.length === 1 && names[0] === "velmora-next-build";
      let names = [];
      for (let visit = 0; visit < 3 && !switched(names); visit++) {
        await page.reload();
        await openHub(page);
        const until = Date.now() + 10000;
        for (names = await cacheNames(); !switched(names) && Date.now() < until; names = await cacheNames()) {
          await page.waitForTimeout(200);
        }
      }
      assert.deepEqual(names, ["velmora-next-build"], "the new build's cache replaced the old one");
      await page.reload();
      assert.equal(await page.getAttribute('meta[name="velmora-test"]', "content"), "next build",
        "the next visit shows the new build");
      await openHub(page);
    } finally {
      await context.close();
      copy.server.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

describe("browsers that cannot run it", () => {
  // What the browser lacks, and what the page must then say instead of hanging on its loader.
  const cases = [
    ["WebAssembly", () => { delete window.WebAssembly; }, /no WebAssembly/],
    ["WebGL 2", () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
      };
    }, /WebGL 2 is turned off or missing/],
  ];
  for (const [missing, remove, message] of cases) {
    test(`without ${missing} the page says so`, async () => {
      const context = await phoneContext(browser);
      const page = await context.newPage();
      try {
        await page.addInitScript(remove);
        await page.goto(site.url);
        await page.waitForFunction(() => document.body.dataset.state === "error", null, { timeout: 10000 });
        assert.match(await page.textContent("#status"), message);
        assert.equal(await page.isVisible("#overlay"), true);
      } finally {
        await context.close();
      }
    });
  }
});
