// Wins a level by touch with the moves the game's own robot player would make: the page reports
// the next move as gestures at page positions (query "move"), worked out afresh from what the
// scene shows; the test makes each with real touch events and asks again once the scene is at rest.
// Nothing calls into the game: a gesture the game does not take simply comes back as the next move.
import { frames, waitFor } from "./harness.mjs";

// Plays until the page reports the level won (for Block Puzzle: until `done()` holds, or the game
// is over). Returns the moves made and the kinds of gesture used.
export async function playLevel(page, finger, { maxMoves = 80, timeout = 30000, done = null } = {}) {
  const kinds = new Set();
  for (let moves = 0; ; moves++) {
    if (done && (await done())) return { moves, kinds: [...kinds] };
    const next = await waitFor(page, "move", (a) => a.state !== "wait", { timeout, label: `move ${moves + 1}` });
    if (next.state === "won") return { moves, kinds: [...kinds] };
    if (next.state !== "play") throw new Error(`no robot for this scene: ${JSON.stringify(next)}`);
    if (moves >= maxMoves) throw new Error(`not won after ${moves} moves; next ${JSON.stringify(next)}`);
    for (const gesture of next.gestures) {
      kinds.add(gesture.kind);
      await finger.perform(gesture);
    }
    await frames(page, 2);
  }
}

// Waits until the level in front has a move to make, closing adverts and popups on the way (an
// advert may come between two levels).
export async function waitUntilPlaying(page, finger, label, { timeout = 60000 } = {}) {
  const until = Date.now() + timeout;
  for (;;) {
    const next = await waitFor(page, "move", (a) => a.state === "play", { timeout: Math.max(1, until - Date.now()), label });
    if (!next.gestures.every((g) => g.kind === "close")) return next;
    for (const gesture of next.gestures) await finger.perform(gesture);
    await frames(page, 2);
  }
}
