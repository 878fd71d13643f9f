#pragma once
// One cell of a shape: its image, its shadow, its trigger collider and the square it would snap onto.
#include "games/jigsaw/rules/Jigsaw_Fit.h"
#include "games/jigsaw/rules/Jigsaw_Shape.h"
#include "platform/ui.h"

namespace Velmora::Jigsaw {

class Shape;
class SquareBoard;

class ShapeTile : public Component {
  public:
    float sizeUnit = kShapeCell;
    float pixelPerUnit = 1;
    int X = 0, Y = 0, W = 1, H = 1;
    GameObject* shadow = nullptr;
    Transform* rectt = nullptr;
    UIImage* image = nullptr;
    SpritePtr hintTileShape, normalTileShape;
    Shape* shape = nullptr;
    TileState state;

    // The square it would snap onto, or none.
    SquareBoard* squareApply() const;

    void SetPosition(ShapeTileData data, int w, int h);
    // Back to its place in the shape; the square it sat on is released.
    void RePosition();
    // Onto its square: the square is taken by the shape.
    void SetFitPosition();
    void ActiveShadow(bool active);
    void SetHintShape();
    // The ground square of this tile at the shape's solution place.
    SquareBoard* GetRealPosition(int minX, int minY) const;

    void OnDisable() override;
};

}  // namespace Velmora::Jigsaw
