#pragma once
// A shape: its tiles, the fit counter the board's squares drive, and the three places it can be
// (the store, the finger, the board). Dragging goes through the UI's drag events.
#include <vector>

#include "games/jigsaw/rules/Jigsaw_Fit.h"
#include "games/jigsaw/rules/Jigsaw_Shape.h"
#include "platform/ui.h"

namespace Velmora::Jigsaw {

class Board;
class ShapeTile;

// The shape rides this far above the finger while dragged.
inline constexpr float kDragLift = 200;

class Shape : public Component {
  public:
    int idShape = 0;
    std::vector<ShapeTileData> shapeTileDatas;
    std::vector<ShapeTile*> shapeTiles;
    int minX = 999, minY = 999, maxX = 0, maxY = 0;
    Vec2 sizeDelta{0, 0};
    Vec2 scaleBegin{1, 1};
    ShapeState fit;  // the counter shapeTileFitSquare and isFixedShape
    CanvasGroup* group = nullptr;

    // Where it sits in the store.
    Transform* storeParent = nullptr;
    int storeSibling = 0;
    Vec2 storePosition{0, 0};

    int shapeTileFitSquare() const { return fit.shapeTileFitSquare; }
    bool isFixedShape() const { return fit.isFixedShape; }
    bool dragging() const { return dragging_; }

    void RequestShape(const std::vector<int>& vertex, int H, int W, int id);
    // Back to the store: every tile into its place in the shape, the squares released.
    void RePositionTiles();
    // Snap: every tile with a square moves onto it and takes it.
    void NewPositionTiles();
    void ActiveShadow(bool active);
    // The paid hint: onto its solution place for good, sending back any shape in the way.
    void HintShape(Board* board);
    Routine WaitWin();
    Vec3 GetFromPositionInTutorial() const;
    Vec3 GetTargetPositionInTutorial() const;

    int PointerHandlerMask() const override { return kHandlesDrag; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnDisable() override;

  private:
    bool dragging_ = false;
};

}  // namespace Velmora::Jigsaw
