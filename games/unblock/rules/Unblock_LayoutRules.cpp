/*
 * Checks a decoded car map against the table's rules and puts its cars into the order a table row
 * lists them in. Sorting and the order check share one comparison, so a map that has just been
 * sorted passes the order check. The layout check paints the cars onto a board one at a time and
 * returns at the first broken rule, leaving the number of main cars and the listing order for
 * last.
 */
#include "games/unblock/rules/Unblock_LayoutRules.h"

#include <algorithm>
#include <tuple>

#include "games/unblock/rules/Unblock_Board.h"
#include "games/unblock/rules/Unblock_CarKind.h"

namespace Velmora::Unblock {
namespace {

// Horizontal cars first by (row, column), then vertical cars by (column, row).
std::tuple<int, int, int> ListingKey(const Unblock_CarPosition& car) {
    // The leading 0 or 1 outranks the position: a horizontal car at (4, 5) gives {0, 5, 4} and
    // still precedes a vertical car at (0, 0), which gives {1, 0, 0}.
    if (KindOrientation(car.pType) == Orientation::Horizontal) return {0, car.y, car.x};
    return {1, car.x, car.y};
}

bool ListedBefore(const Unblock_CarPosition& a, const Unblock_CarPosition& b) {
    return ListingKey(a) < ListingKey(b);
}

}  // namespace

bool IsInListingOrder(const Unblock_CarMap& map) {
    return std::is_sorted(map.pieces.begin(), map.pieces.end(), ListedBefore);
}

void SortIntoListingOrder(Unblock_CarMap& map) {
    std::stable_sort(map.pieces.begin(), map.pieces.end(), ListedBefore);
}

std::string CheckLayout(const Unblock_CarMap& map, bool requireListingOrder) {
    const int count = static_cast<int>(map.pieces.size());
    if (count < kMinCars || count > kMaxCars) {
        return std::to_string(count) + " cars, not " + std::to_string(kMinCars) + " to " +
               std::to_string(kMaxCars);
    }
    int mainCars = 0;
    Board board;
    for (const Unblock_CarPosition& car : map.pieces) {
        if (!IsKnownKind(car.pType)) return "a car of kind " + std::to_string(car.pType);
        for (const Cell& cell : CarCells(car)) {
            // Must come before the board is indexed with the cell.
            if (!IsOnLot(cell.x, cell.y)) return "a car runs off the lot";
            // Known kinds are 1..5, so a nonzero cell is one an earlier car has painted.
            if (board[cell.y][cell.x] != 0) {
                return "two cars share (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
            }
            board[cell.y][cell.x] = car.pType;
        }
        if (car.pType != kMainCarKind) continue;
        ++mainCars;
        // A main car at kExitAnchorX would already be at the goal, so that column is refused as a
        // start.
        if (car.y != kMainCarRow || car.x < 0 || car.x >= kExitAnchorX) {
            return "main car at (" + std::to_string(car.x) + ", " + std::to_string(car.y) +
                   "), not in row 2 at column 0..3";
        }
    }
    if (mainCars != 1) return std::to_string(mainCars) + " main cars, not one";
    if (requireListingOrder && !IsInListingOrder(map)) return "cars not in listing order";
    return {};
}

}  // namespace Velmora::Unblock
