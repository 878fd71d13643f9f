// Wins Sort Ball's level 1 the way a new player does: by following its guide. A hand appears over
// one tube ("Click to select"), then over another ("Click to move"); the test taps the tube under
// the hand each time, read from the page, until the win popup's Next button is up.
import { query, waitFor } from "./harness.mjs";

export async function winSortBallLevel(page, finger, { steps = 8, timeout = 20000 } = {}) {
  for (let step = 0; step < steps; step++) {
    const seen = await waitFor(page, "objects:", (a) =>
      a.objects.some((o) => o.name === "Hand" || o.name === "NextButton"), { timeout, label: "Sort Ball's guiding hand or the win popup" });
    if (seen.objects.some((o) => o.name === "NextButton")) break;
    const hand = seen.objects.find((o) => o.name === "Hand");
    const handAt = hand.origin || hand.page;
    // A tube's drawn body; the hand hangs off its own tube, the one nearest it across.
    const tubes = seen.objects.filter((o) => o.name === "Body" && o.pageSize);
    if (!tubes.length) throw new Error("no tubes on the page");
    const tube = tubes.reduce((a, b) => (Math.abs(b.page[0] - handAt[0]) < Math.abs(a.page[0] - handAt[0]) ? b : a));
    await finger.tap(tube.page);
    // The step is done once the hand has left that tube (it moves on, or the level is won).
    await waitFor(page, "objects:", (a) => a.objects.some((o) => o.name === "NextButton") ||
      !a.objects.some((o) => o.name === "Hand" && Math.abs((o.origin || o.page)[0] - handAt[0]) < 30),
    { timeout, label: `step ${step + 1}: the hand leaves the tube at ${tube.page}` });
  }
  return waitFor(page, "object:NextButton", (a) => a.found, { timeout, label: "Sort Ball's win popup Next button" });
}
