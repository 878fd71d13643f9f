#pragma once
// One accepted move as plain data: the tube the ball left and the tube it went to, both 0-based
// indexes into the level's tube list (file tube k is index k - 1). The robot player, the solver and
// undo all speak in these.

namespace Velmora::SortBall {

struct Movement {
    int previous = 0;  // source tube
    int current = 0;   // destination tube
    bool operator==(const Movement&) const = default;
};

}  // namespace Velmora::SortBall
