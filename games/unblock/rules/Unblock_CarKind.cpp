/*
 * Lists a car's cells from its anchor along its axis: kind 4 at (1, 3) gives (1, 3), (2, 3) and
 * (3, 3).
 */
#include "games/unblock/rules/Unblock_CarKind.h"

namespace Velmora::Unblock {

std::vector<Cell> CarCells(const Unblock_CarPosition& car) {
    std::vector<Cell> cells;
    const int length = KindLength(car.pType);
    const bool vertical = KindOrientation(car.pType) == Orientation::Vertical;
    for (int i = 0; i < length; ++i) {
        cells.push_back(vertical ? Cell{car.x, car.y + i} : Cell{car.x + i, car.y});
    }
    return cells;
}

}  // namespace Velmora::Unblock
