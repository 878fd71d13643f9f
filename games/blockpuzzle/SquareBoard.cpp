/*
 * Counts the tiles of a dragged shape over a square and shows where the shape would land. Entering
 * takes one off the shape's count and leaving gives it back; once the count is 0, each stay
 * contact links tile and square and shows the preview. A square that is set ignores all three
 * contacts.
 */
#include "games/blockpuzzle/SquareBoard.h"

#include <algorithm>

#include "games/blockpuzzle/Shape.h"
#include "games/blockpuzzle/ShapeTile.h"

namespace Velmora::BlockFit {

void SquareBoard::SetActive(bool active) {
    if (shadow && shadow->gameObject->activeSelf() != active) shadow->gameObject->SetActive(active);
}

ShapeTile* SquareBoard::DraggedTile(Collider2D* other) const {
    if (!other) return nullptr;
    ShapeTile* tile = other->GetComponent<ShapeTile>();
    // Placed tiles have no shape, so they are filtered out here along with tiles being cleared.
    if (!tile || !tile->shape || tile->shape->isRelease || tile->isDestroyed) return nullptr;
    return tile;
}

void SquareBoard::OnTriggerEnter2D(Collider2D* other) {
    if (isSet) return;
    ShapeTile* tile = DraggedTile(other);
    if (!tile) return;
    // A repeated entry of the same tile must not lower the count twice.
    if (std::find(counted_.begin(), counted_.end(), tile) == counted_.end()) {
        counted_.push_back(tile);
        tile->shape->tiles -= 1;
    }
    SetActive(tile->shape->tiles <= 0);
}

void SquareBoard::OnTriggerStay2D(Collider2D* other) {
    if (isSet) return;
    ShapeTile* tile = DraggedTile(other);
    if (!tile) return;
    if (tile->shape->tiles <= 0) {
        currentTile = tile;
        tile->currentSquare = this;
        // The preview shows the shape's colour, faintly.
        if (shadow && tile->image) {
            Color c = tile->tint;
            c.a = 0.45f;
            shadow->color = c;
        }
        SetActive(true);
    } else {
        SetActive(false);
    }
}

void SquareBoard::OnTriggerExit2D(Collider2D* other) {
    if (isSet) return;
    // Does not go through DraggedTile, so a tile that has lost its shape is still removed from the
    // counted list.
    ShapeTile* tile = other ? other->GetComponent<ShapeTile>() : nullptr;
    if (!tile) return;
    auto it = std::find(counted_.begin(), counted_.end(), tile);
    if (it != counted_.end()) {
        counted_.erase(it);
        if (tile->shape) tile->shape->tiles += 1;
    }
    tile->HighLight(false);
    if (tile->currentSquare == this) tile->currentSquare = nullptr;
    currentTile = nullptr;
    SetActive(false);
}

void SquareBoard::OnDisable() {
    counted_.clear();
}

}  // namespace Velmora::BlockFit
