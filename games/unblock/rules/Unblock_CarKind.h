#pragma once
// The lot's coordinates and the five car kinds.
//
// Coordinates: cell (x, y) with x the column 0..5 from the left and y the row 0..5 from the
// BOTTOM, so (0, 0) is the bottom-left cell and a larger y is higher on screen. Boards are
// indexed [y][x].
//
// Kinds: 1 main car and 2 are horizontal, length 2; 3 is vertical, length 2; 4 is horizontal,
// length 3; 5 is vertical, length 3. A car's anchor is its left-most cell (horizontal) or its
// bottom-most cell (vertical); its cells run from the anchor in increasing x (horizontal) or
// increasing y (vertical). A positive move is to the right or up, a negative one left or down.
//
// The main car lies in row 2 and is out when its anchor reaches x = 4 (cells (4, 2), (5, 2)).
#include <vector>

#include "games/unblock/rules/Unblock_CarPosition.h"

namespace Velmora::Unblock {

inline constexpr int kLotWidth = 6;
inline constexpr int kLotHeight = 6;
inline constexpr int kMainCarKind = 1;
inline constexpr int kMainCarRow = 2;
inline constexpr int kExitAnchorX = 4;

enum class Orientation { Horizontal = 0, Vertical = 1 };

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

constexpr bool IsKnownKind(int kind) {
    return kind >= 1 && kind <= 5;
}

// Cells a car of this kind covers; 0 for an unknown kind.
constexpr int KindLength(int kind) {
    switch (kind) {
        case 1:
        case 2:
        case 3:
            return 2;
        case 4:
        case 5:
            return 3;
        default:
            return 0;
    }
}

constexpr Orientation KindOrientation(int kind) {
    return (kind == 3 || kind == 5) ? Orientation::Vertical : Orientation::Horizontal;
}

constexpr bool IsOnLot(int x, int y) {
    return x >= 0 && x < kLotWidth && y >= 0 && y < kLotHeight;
}

// The cells a car covers, anchor first, then along its axis (the car's `listPos`).
// An unknown kind covers nothing.
std::vector<Cell> CarCells(const Unblock_CarPosition& car);

}  // namespace Velmora::Unblock
