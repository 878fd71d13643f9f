/*
 * Picks a shape for a slot by listing the catalogue indexes that fit the board and drawing once
 * from that list, so a single random draw is enough.
 */
#include "games/blockpuzzle/rules/Deal.h"

namespace Velmora::BlockFit {

int DrawShapeIndex(const std::vector<ShapeData>& catalogue, const Grid& board, std::mt19937& random) {
    if (catalogue.empty()) return -1;
    std::vector<int> fitting;
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        if (CheckCanDrag(catalogue[size_t(i)], board)) fitting.push_back(i);
    if (fitting.empty()) {
        std::uniform_int_distribution<int> any(0, static_cast<int>(catalogue.size()) - 1);
        return any(random);
    }
    // The draw is a position in the list of fitting shapes, which is then turned back into a
    // catalogue index.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(fitting.size()) - 1);
    return fitting[size_t(pick(random))];
}

}  // namespace Velmora::BlockFit
