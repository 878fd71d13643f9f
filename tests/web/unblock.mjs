// Wins Unblock's level 1 the way a new player does: by following the game's own tutorial. Each
// step shows a ghost where one car must go and a hand sliding from that car to the ghost; only
// that car can be picked. The test reads the ghost, the hand and the cars from the page, works out
// which car the hand belongs to, and drags it with a finger. The last step drives the main car out.
import { frames, query, waitFor } from "./harness.mjs";

const axisOf = (o) => (o.pageSize[0] >= o.pageSize[1] ? 0 : 1);  // 0 horizontal, 1 vertical
const near = (a, b, tolerance) => Math.abs(a - b) <= tolerance;

// The car of the current step: the same size and axis as its ghost and in line with it. A car
// can only reach the ghost if no other car stands between them, so it is the nearest one in line
// on the side where the hand is (the hand slides from the car to the ghost, over and over).
export function carOfStep(ghost, hand, cars) {
  const axis = axisOf(ghost);
  const across = 1 - axis;
  const tolerance = Math.max(2, ghost.pageSize[across] * 0.1);
  let candidates = cars.filter((c) =>
    c.pageSize && axisOf(c) === axis &&
    near(c.pageSize[axis], ghost.pageSize[axis], tolerance) &&
    near(c.page[across], ghost.page[across], tolerance) &&
    !near(c.page[axis], ghost.page[axis], 1));
  // The hand's own position is on the line from the car's centre to the ghost's (its picture
  // hangs off it, fingertip first).
  const handAt = hand && (hand.origin || hand.page);
  if (handAt && !near(handAt[axis], ghost.page[axis], 1)) {
    const side = Math.sign(handAt[axis] - ghost.page[axis]);
    const onSide = candidates.filter((c) => Math.sign(c.page[axis] - ghost.page[axis]) === side);
    if (onSide.length) candidates = onSide;
  }
  const gap = (c) => Math.abs(c.page[axis] - ghost.page[axis]);
  return candidates.reduce((best, c) => (best === null || gap(c) < gap(best) ? c : best), null);
}

// The drag that moves a car by the cells between it and its ghost: the game moves a car one
// cell for every half cell of finger travel, rounding down, so the finger goes half the way plus
// a fifth of a cell.
export function dragFor(car, ghost) {
  const axis = axisOf(ghost);
  const cell = car.pageSize[1 - axis];  // a car is one cell across
  const distance = ghost.page[axis] - car.page[axis];
  const travel = distance / 2 + Math.sign(distance) * cell * 0.2;
  const to = [...car.page];
  to[axis] += travel;
  return { from: car.page, to };
}

async function dismissTutorialPopup(page, finger) {
  const ok = await query(page, "object:OkButton");
  if (ok && ok.found) {
    await finger.tap(ok.page);
    await frames(page, 30);
  }
}

async function activeObject(page, name) {
  const o = await query(page, `object:${name}`);
  return o && o.found ? o : null;
}

export async function winUnblockLevel(page, finger, { steps = 12, timeout = 15000 } = {}) {
  await dismissTutorialPopup(page, finger);
  for (let step = 0; step < steps; step++) {
    // Either the next step's ghost or, once the main car has left, the win popup.
    const next = await waitFor(page, "objects:", (a) =>
      a.objects.some((o) => o.name === "Ghost" || o.name === "WinPopup"), { timeout, label: "a tutorial ghost or the win popup" });
    if (next.objects.some((o) => o.name === "WinPopup")) break;
    const ghost = next.objects.find((o) => o.name === "Ghost");
    const hand = await activeObject(page, "HandTutorial");
    const cars = next.objects.filter((o) => o.name === "Car");
    const car = carOfStep(ghost, hand, cars);
    if (!car) throw new Error(`no car for the ghost at ${ghost.page} among ${JSON.stringify(cars.map((c) => c.page))}`);
    const { from, to } = dragFor(car, ghost);
    await finger.drag(from, to);
    // The step is done when its ghost has gone (the next one comes after 0.3 s).
    await waitFor(page, "objects:Ghost", (a) => !a.objects.some((o) => near(o.page[0], ghost.page[0], 1) &&
      near(o.page[1], ghost.page[1], 1)), { timeout, label: `step ${step + 1} done (car ${car.page} to ${ghost.page})` });
  }
  return waitFor(page, "object:NextButton", (a) => a.found, { timeout, label: "the win popup's Next button" });
}
