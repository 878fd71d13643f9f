#pragma once
// One level file: its tube count, the tube capacity and every ball in stacking order.
#include <string>
#include <vector>

namespace Velmora::SortBall {

struct SortBall_LevelGame {
    // One ball of the level. `type` and `tube` are 1-based as in the file; `id` and `possition`
    // are kept for the file's sake only: the order of `pieces` alone decides the stacking.
    struct Ball {
        int id = 0;
        int type = 1;
        int tube = 1;
        int possition = 0;
        bool operator==(const Ball&) const = default;
    };

    int tube = 0;
    int max = 0;
    std::vector<Ball> pieces;

    bool operator==(const SortBall_LevelGame&) const = default;

    // The file text in the shipped layout: one piece per line, keys in the order above, so that
    // the generator writes the same bytes every time.
    std::string ToJsonText() const;
};

}  // namespace Velmora::SortBall
