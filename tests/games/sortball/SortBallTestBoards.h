#pragma once
// Small boards written the way a reader pictures them: one list per tube, bottom ball first,
// colour ids from 0.
#include <initializer_list>
#include <string>
#include <vector>

#include "games/sortball/rules/SortBall_Board.h"

namespace Velmora::SortBall::Testing {

inline SortBall_Board MakeBoard(int capacity, std::initializer_list<std::vector<int>> tubes) {
    SortBall_LevelGame level;
    level.tube = static_cast<int>(tubes.size());
    level.max = capacity;
    int t = 0;
    for (const auto& tube : tubes) {
        ++t;
        for (int colour : tube) level.pieces.push_back({0, colour + 1, t, 0});
    }
    return SortBall_Board::FromLevel(level);
}

}  // namespace Velmora::SortBall::Testing
