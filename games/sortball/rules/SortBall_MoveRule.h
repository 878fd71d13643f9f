#pragma once
// The one move rule of the game, shared by the tap rule, the board, the solver and the generator,
// so that "solvable" always means solvable under the rule the player plays by.

namespace Velmora::SortBall {

// What the rule needs to know about a tube.
struct TubeFacts {
    int count = 0;       // balls in the tube
    int topColour = -1;  // colour id of the top ball, -1 when empty
    bool finished = false;
};

// A tube is finished when it holds exactly `capacity` balls of one colour; an empty tube is
// finished only when the capacity is 0.
constexpr bool IsFinishedTube(int count, int capacity, bool allOneColour) {
    return count == capacity && allOneColour;
}

// One top ball may leave a tube that holds balls and is not finished, and land in a different
// tube that has room and is either empty or topped by the same colour. "Has room" means fewer than
// `capacity` balls, so a tube that somehow holds more is never a target either.
constexpr bool CanMoveBall(const TubeFacts& from, const TubeFacts& to, int capacity) {
    if (from.count <= 0 || from.finished) return false;
    if (to.count >= capacity) return false;
    return to.count == 0 || to.topColour == from.topColour;
}

}  // namespace Velmora::SortBall
