#pragma once
// Boards written the way they look: rows from the top, numbers for blocks, 0 for holes.
#include <initializer_list>
#include <vector>

#include "games/ordering/rules/ORB_Board.h"

inline ORB_Board BoardOf(int w, std::initializer_list<int> readingOrder) {
    const int h = static_cast<int>(readingOrder.size()) / w;
    ORB_Board b(w, h);
    int p = 1;
    for (int id : readingOrder) b.Set(ORB_Board::PositionToCell(p++, w, h), id);
    return b;
}
