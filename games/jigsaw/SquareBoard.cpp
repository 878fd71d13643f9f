/*
 * Turns trigger contacts between shape tiles and a board square into fit state and a highlight.
 * Each callback finds the tile, lets the Fit rule work on the shape, tile and square states
 * together, then shows the highlight the rule left behind. Release undoes the claim that
 * ShapeTile::SetFitPosition wrote into the square.
 */
#include "games/jigsaw/SquareBoard.h"

#include "games/jigsaw/Board.h"
#include "games/jigsaw/Jigsaw_Art.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/ShapeTile.h"

namespace Velmora::Jigsaw {
namespace {

// The tile of a shape behind a collider, when that shape can still be dragged or is being hinted.
ShapeTile* TileOf(Collider2D* other) {
    if (!other) return nullptr;
    ShapeTile* tile = other->gameObject->GetComponent<ShapeTile>();
    // ShapeTile::OnDisable clears the owner, so a tile that was switched off is ignored.
    return tile && tile->shape ? tile : nullptr;
}

}  // namespace

void SquareBoard::SetValue(int value) {
    if (!squareImage || value < 0 || value >= static_cast<int>(sprite.size())) return;
    squareImage->sprite = sprite[static_cast<size_t>(value)];
    // Its design size: the pictures are painted at kArtScale times it.
    squareImage->transform().sizeDelta = {float(Art::kSquarePixels), float(Art::kSquarePixels)};
}

void SquareBoard::SetPosition(float px, float py, float) {
    transform().anchoredPosition = {px, py};
}

void SquareBoard::SetActiveHighLight(bool active) {
    // The result is stored back, so a square whose typeSquare is FIXED loses a highlight the Fit
    // rule asked for.
    state.highlight = active && state.typeSquare == TypeSquare::NONE;
    if (highLight) highLight->SetActive(state.highlight);
}

void SquareBoard::Release(int shape) {
    // Another shape may hold the square by now, and its claim must stay.
    if (state.shapeCurrent != shape) return;
    state.shapeCurrent = -1;
    state.currentType = TypeSquare::NONE;
}

void SquareBoard::OnTriggerEnter2D(Collider2D* other) {
    ShapeTile* tile = TileOf(other);
    if (!tile) return;
    Fit::Enter(tile->shape->fit, tile->state, state, id);
    SetActiveHighLight(state.highlight);
}

void SquareBoard::OnTriggerStay2D(Collider2D* other) {
    ShapeTile* tile = TileOf(other);
    if (!tile) return;
    Fit::Stay(tile->shape->fit, tile->state, state, id, Board::state == Board::STATE::WIN);
    SetActiveHighLight(state.highlight);
}

void SquareBoard::OnTriggerExit2D(Collider2D* other) {
    ShapeTile* tile = TileOf(other);
    if (!tile) return;
    Fit::Exit(tile->shape->fit, tile->state, state, id);
    SetActiveHighLight(state.highlight);
}

void SquareBoard::OnDisable() {
    // The id is kept, since tiles look the square up by it.
    state = SquareState{};
    if (highLight) highLight->SetActive(false);
}

}  // namespace Velmora::Jigsaw
