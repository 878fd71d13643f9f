/*
 * Finds where shapes go by trying positions one at a time. ForEachFit walks them in a fixed order
 * and asks FitsAt about each; FirstFit stops it at the first hit, while AllFits lets it run to the
 * end. Place does not test the fit again, so callers pass it a position that one of these searches
 * returned.
 */
#include "games/blockpuzzle/rules/BoardGrid.h"

namespace Velmora::BlockFit {

int Grid::FreeCount() const {
    int n = 0;
    for (const auto& row : cells)
        for (bool c : row) n += c ? 0 : 1;
    return n;
}

bool FitsAt(const ShapeData& shape, const Grid& board, Fit at) {
    for (int i = 0; i < shape.H; ++i)
        for (int j = 0; j < shape.W; ++j) {
            // Holes may lie over occupied squares. With {"X.", "XX"} at row 4, column 2, only (2,
            // 4), (2, 3) and (3, 3) are tested.
            if (!shape.At(i, j)) continue;
            int x = at.column + j, y = at.row - i;
            if (!board.Inside(x, y) || board.Occupied(x, y)) return false;
        }
    return true;
}

namespace {
// The callback returns false to stop the search. The bounds keep the whole W x H box on the board:
// a vertical line of three has top rows 9 to 2 and columns 0 to 9, so 80 positions.
template <class OnFit>
void ForEachFit(const ShapeData& shape, const Grid& board, OnFit&& onFit) {
    const int last = kBoardSize - 1;
    if (shape.H - 1 > last || shape.W > kBoardSize) return;
    for (int r = last; r >= shape.H - 1; --r)
        for (int k = 0; k <= kBoardSize - shape.W; ++k)
            if (FitsAt(shape, board, {r, k}) && !onFit(Fit{r, k})) return;
}
}  // namespace

std::optional<Fit> FirstFit(const ShapeData& shape, const Grid& board) {
    std::optional<Fit> found;
    ForEachFit(shape, board, [&](Fit f) {
        found = f;
        return false;
    });
    return found;
}

std::vector<Fit> AllFits(const ShapeData& shape, const Grid& board) {
    std::vector<Fit> fits;
    ForEachFit(shape, board, [&](Fit f) {
        fits.push_back(f);
        return true;
    });
    return fits;
}

void Place(const ShapeData& shape, Grid& board, Fit at) {
    for (auto [x, y] : CoveredSquares(shape, at)) board.Set(x, y, true);
}

std::vector<std::array<int, 2>> CoveredSquares(const ShapeData& shape, Fit at) {
    std::vector<std::array<int, 2>> out;
    for (int i = 0; i < shape.H; ++i)
        for (int j = 0; j < shape.W; ++j)
            if (shape.At(i, j)) out.push_back({at.column + j, at.row - i});
    return out;
}

}  // namespace Velmora::BlockFit
