#pragma once
// One tile of a shape (pooled): its picture, drop shadow and line highlight, the square it is
// linked to, and its clearing animation.
#include "platform/ui.h"

namespace Velmora::BlockFit {

class Shape;
class SquareBoard;

class ShapeTile : public Component {
  public:
    Transform* rectTransform = nullptr;
    UIImage* image = nullptr;
    SquareBoard* currentSquare = nullptr;
    bool isDestroyed = false;      // its clearing animation is running
    GameObject* shadow = nullptr;  // the drop shadow while it belongs to an offered shape
    int X = 0, Y = 0;              // column and row in its shape grid
    UIImage* highLight = nullptr;  // the line highlight
    Shape* shape = nullptr;
    Color tint = Color::White();  // the shape's colour (the picture is drawn in it)

    void HighLight(bool active);
    void ActiveShadow(bool active);
    // true: fades the picture to 0.7 (the shape cannot be placed); false: back to 1. 0.1 s.
    void SetCanDrag(bool active);
    void SetNativeSize();
    // Takes the linked square: marks it set, becomes its child at its centre.
    void SetNewPosition();
    void ReleaseSquare();
    // The clearing animation: a break effect, a full turn over 1 s while shrinking to 0 over 0.5 s,
    // then back to the pool.
    void DestroyTile();
    // Stops its animation and gives it the look it has when it leaves the pool.
    void ResetLook();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::BlockFit
