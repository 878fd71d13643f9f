/*
 * Places one cell of a shape, either in the shape's own grid or on a board square, and keeps the
 * square's record in step. The tile remembers its square as a pool id in state, and squareApply
 * turns that into a pointer on each call. SetFitPosition takes the square and RePosition gives it
 * back.
 */
#include "games/jigsaw/ShapeTile.h"

#include "games/jigsaw/Board.h"
#include "games/jigsaw/PoolingSystem.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/SquareBoard.h"

namespace Velmora::Jigsaw {

SquareBoard* ShapeTile::squareApply() const {
    PoolingSystem* pool = PoolingSystem::Instance();
    return pool ? pool->SquareById(state.squareApply) : nullptr;
}

void ShapeTile::SetPosition(ShapeTileData data, int w, int h) {
    X = data.X;
    Y = data.Y;
    W = w;
    H = h;
    RePosition();
}

void ShapeTile::RePosition() {
    const Point2 p = TileLocalPosition({X, Y}, W, H, sizeUnit / pixelPerUnit);
    transform().anchorMin = transform().anchorMax = {0.5f, 0.5f};
    transform().anchoredPosition = {p.x, p.y};
    // Release acts only if this shape still holds the square, so one taken by another shape keeps
    // its owner.
    if (SquareBoard* square = squareApply(); square && shape) square->Release(shape->idShape);
}

void ShapeTile::SetFitPosition() {
    SquareBoard* square = squareApply();
    if (!square || !shape) return;
    transform().SetPosition(square->transform().position());
    square->state.currentType = TypeSquare::SET;
    square->state.shapeCurrent = shape->idShape;
    square->SetActiveHighLight(false);
}

void ShapeTile::ActiveShadow(bool active) {
    if (shadow) shadow->SetActive(active);
}

void ShapeTile::SetHintShape() {
    if (image && hintTileShape) image->sprite = hintTileShape;
}

SquareBoard* ShapeTile::GetRealPosition(int minX, int minY) const {
    Board* board = Board::Instance();
    // The cell is relative to the shape's corner: minX 2 and X 1 ask for ground x 3.
    return board ? board->GroundAt(minX + X, minY + Y) : nullptr;
}

// A pooled tile may wear the hint picture, so the normal one is put back for its next use.
void ShapeTile::OnDisable() {
    state = TileState{};
    shape = nullptr;
    if (image && normalTileShape) image->sprite = normalTileShape;
}

}  // namespace Velmora::Jigsaw
