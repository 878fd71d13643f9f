// The hub's scrolling game list as a finger sees it: which game buttons are inside the list's
// window, how to drag the list until a game is there, and each game's own way back (its Home
// button, read from what the page reports as tappable).
import { frames, query, waitFor } from "./harness.mjs";

// The collection in the hub's order.
export const GAMES = ["Tumbleway", "Ordering", "Unblock", "Tile Master", "Jigsaw", "Sort Ball", "Bird Sort",
  "One Stroke", "Number Connect", "Block Puzzle"];

// The list's window on the page: [top, bottom, centre x] in CSS pixels.
async function listWindow(page) {
  const list = await query(page, "object:GameList");
  if (!list || !list.found || !list.pageSize) throw new Error(`the hub has no GameList: ${JSON.stringify(list)}`);
  return { top: list.page[1] - list.pageSize[1] / 2, bottom: list.page[1] + list.pageSize[1] / 2, x: list.page[0] };
}

const labels = async (page) => (await query(page, "objects:Name")).objects.filter((o) => o.text && o.pageSize);

// The list at rest: the pop-in has ended and a fling has run out, so the labels stay where they
// are over several frames. Counted in frames, not in time.
export async function settledLabels(page, { maxChecks = 400 } = {}) {
  let previous = null;
  for (let check = 0; check < maxChecks; check++) {
    await frames(page, 6);
    const now = await labels(page);
    const same = previous && previous.length === now.length && now.every((o, i) =>
      o.text === previous[i].text && Math.abs(o.page[1] - previous[i].page[1]) < 0.5 &&
      Math.abs(o.pageSize[1] - previous[i].pageSize[1]) < 0.5);
    if (same && now.length > 0) return now;
    previous = now;
  }
  throw new Error(`the game list never came to rest: ${JSON.stringify(previous?.map((o) => [o.text, o.page]))}`);
}

// Drags the list by touch until `name`'s button is well inside its window; returns where to tap
// and how many drags it took.
export async function revealGame(page, finger, name, { maxDrags = 12 } = {}) {
  for (let drag = 0; ; drag++) {
    const win = await listWindow(page);
    const all = await settledLabels(page);
    const label = all.find((o) => o.text === name);
    if (!label) throw new Error(`the hub lists no "${name}": ${all.map((o) => o.text)}`);
    // A whole label's height of margin: a tap there hits the card, not the list's edge.
    const margin = Math.max(label.pageSize[1], 30);
    const y = label.page[1];
    if (y > win.top + margin && y < win.bottom - margin) return { at: label.page, drags: drag };
    if (drag >= maxDrags) throw new Error(`"${name}" still outside the list (${y} not in ${win.top}..${win.bottom}) after ${drag} drags`);
    // Drag within the window, at most a third of its height at a time (plus the fling).
    const centre = (win.top + win.bottom) / 2;
    const reach = (win.bottom - win.top) / 3;
    const shift = Math.max(-reach, Math.min(reach, centre - y));
    const from = [win.x, centre - shift / 2];
    await finger.drag(from, [win.x, from[1] + shift]);
  }
}

// The game's own Home button: a tappable named "Home" or "HomeButton", on the page and enabled;
// the topmost one when a screen has several.
export async function homeButton(page) {
  const all = (await query(page, "tappables")).tappables;
  const homes = all.filter((b) => b.interactable && /(^|\/)(Home|HomeButton)$/.test(b.path) && b.page &&
    b.page[0] > 0 && b.page[1] > 0);
  if (!homes.length) {
    throw new Error(`no Home button among ${all.map((b) => b.path + (b.interactable ? "" : " (disabled)")).join(", ")}`);
  }
  return homes.reduce((a, b) => (b.page[1] < a.page[1] ? b : a));
}
