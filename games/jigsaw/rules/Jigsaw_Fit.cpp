/*
 * Keeps the counter, the tile and the square in step as overlaps begin, last and end.
 */
#include "games/jigsaw/rules/Jigsaw_Fit.h"

namespace Velmora::Jigsaw::Fit {

void Enter(ShapeState& shape, TileState& tile, SquareState& square, int id) {
    // A tile touching two squares lowers the counter once: while the first is counted, the second
    // is ignored.
    if (!square.FreeFor(shape.idShape) || tile.counted >= 0) return;
    --shape.shapeTileFitSquare;
    tile.counted = id;
    tile.squareApply = id;
    square.highlight = shape.Fits();
}

void Stay(ShapeState& shape, TileState& tile, SquareState& square, int id, bool won) {
    if (square.currentType != TypeSquare::NONE) return;
    if (won) {
        square.highlight = false;
        return;
    }
    if (!square.FreeFor(shape.idShape) || tile.counted != id) return;
    tile.squareApply = id;
    square.highlight = shape.Fits();
}

void Exit(ShapeState& shape, TileState& tile, SquareState& square, int id) {
    if (tile.counted != id) return;
    tile.counted = -1;
    if (tile.squareApply == id) tile.squareApply = -1;
    ++shape.shapeTileFitSquare;
    // A square now fixed or held by another shape keeps its state; only a free one is cleared.
    if (square.FreeFor(shape.idShape)) {
        square.currentType = TypeSquare::NONE;
        square.highlight = false;
    }
}

}  // namespace Velmora::Jigsaw::Fit
