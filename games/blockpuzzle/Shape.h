#pragma once
// One offered shape (pooled): built in an inventory slot from a shape grid, dragged 200 canvas
// units above the finger, dropped onto free squares or sent back to its slot.
#include <vector>

#include "games/blockpuzzle/rules/BoardGrid.h"
#include "games/blockpuzzle/rules/ShapeData.h"
#include "platform/ui.h"

namespace Velmora::BlockFit {

class ShapeTile;
class SquareBoard;

class Shape : public Component {
  public:
    static constexpr float kDragLift = 200;  // canvas units above the finger
    static constexpr float kRestScale = 0.5f;

    Transform* rectTransform = nullptr;
    Vec2 offset{0, 0};  // authored shift of the dragged shape
    Canvas* canvas = nullptr;
    std::vector<ShapeTile*> shapeTiles;
    ShapeData shapeData;
    Transform* parent = nullptr;  // its inventory slot
    int tiles = 0;                // tiles not yet over a free square while dragged
    bool canDrag = true;
    bool isRelease = false;  // placed
    bool dragging = false;

    // The dealing form: draws a shape that fits the board and builds it (the flag has no effect).
    void CreateShape(Transform* slot, bool isExactly);
    void CreateShape(Transform* slot, const ShapeData& data, bool canDragShape);
    void RequestShape(const ShapeData& data, int W, int H);

    // The fit test against the board's squares.
    bool CheckCanDrag(const std::vector<std::vector<SquareBoard*>>& matrix) const;
    void CheckSafeShape();

    void ActiveShadow(bool active);
    void NewPosition();
    void ReleaseSquares();
    void SetCanDrag(bool active);

    int PointerHandlerMask() const override { return kHandlesDrag; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnEnable() override;

    // Where the dragged shape goes for a pointer at this screen point (in its parent's space).
    Vec2 DragPosition(Vec2 screen) const;

  private:
    // Every tile over a distinct free square: links the tiles the trigger contacts have not
    // linked yet. False (nothing linked anew) when a tile is not over a free square.
    bool LinkAllTiles();
    void BackToSlot();
};

}  // namespace Velmora::BlockFit
