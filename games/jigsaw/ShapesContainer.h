#pragma once
// The store: the level's shapes in layer order, laid out in rows inside its rectangle, sliding in
// from the right at every build.
#include <vector>

#include "platform/ui.h"

namespace Velmora::Jigsaw {

class Shape;

class ShapesContainer : public Component {
  public:
    std::vector<Shape*> listShapes;
    Transform* storeShapes = nullptr;
    Vec2 restPosition{0, 0};  // the store's place on screen, kept when the scene starts
    float slideSeconds = 0.45f;

    void Awake() override;
    void ClearAllShapes();
    Shape* CreatNewShape(const std::vector<int>& layer, int H, int W, int idShape);
    // Every shape's counter is 0 or less.
    bool CheckWin() const;
    void AnimationShapesContainer();
    Routine WaitForTut();
    // Places every shape in its slot: rows in layer order, as many side by side as fit, centred.
    void LayoutStore();
    Shape* FirstUnplaced() const;
};

}  // namespace Velmora::Jigsaw
