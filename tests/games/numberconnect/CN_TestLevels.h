#pragma once
// Small levels drawn as number tables: one entry per cell, row by row; a negative entry is a given
// number, 0 a blocked cell.
#include <cstdlib>
#include <vector>

#include "games/numberconnect/rules/CN_Level.h"

namespace Velmora::ChainsNumber::Testing {

inline CN_Level Drawn(int col, int row, const std::vector<int>& cells) {
    CN_Level level;
    level.col = col;
    level.row = row;
    for (int i = 0; i < col * row; ++i)
        level.grid.push_back(Grid{i, std::abs(cells[i]), i % col, i / col, cells[i] < 0});
    return level;
}

// 3 x 3, a snake: 1 2 3 / 6 5 4 / 7 8 9, with 1, 5 and 9 given.
inline CN_Level Snake() {
    return Drawn(3, 3, {-1, 2, 3, 6, -5, 4, 7, 8, -9});
}

}  // namespace Velmora::ChainsNumber::Testing
