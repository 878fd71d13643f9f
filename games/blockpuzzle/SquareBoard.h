#pragma once
// One square of the board: its picture, its landing preview, and the overlap counting with the
// tiles of a dragged shape (through the physics' trigger contacts).
#include <vector>

#include "platform/physics.h"
#include "platform/ui.h"

namespace Velmora::BlockFit {

class ShapeTile;

class SquareBoard : public Component {
  public:
    UIImage* square = nullptr;
    SpritePtr normalSp, shadowSp;  // authored; not switched by the game
    Transform* rectTransform = nullptr;
    ShapeTile* currentTile = nullptr;  // the tile over or on it
    UIImage* shadow = nullptr;         // the landing preview
    bool isSet = false;                // a placed tile occupies the square
    int X = 0, Y = 0;

    void SetActive(bool active);
    void SetFitBlock(bool fit) { isSet = fit; }
    // Occupied for the fit test: a placed tile lies on it.
    bool Occupied() const { return isSet && currentTile != nullptr; }

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnDisable() override;

    // Forgets the tiles it has counted (the board is reset).
    void ForgetCounted() { counted_.clear(); }

  private:
    ShapeTile* DraggedTile(Collider2D* other) const;
    // The tiles whose entry took one off their shape's count: only those give it back when they
    // leave, so a square that became free or occupied under a hovering tile cannot skew the count.
    std::vector<ShapeTile*> counted_;
};

}  // namespace Velmora::BlockFit
