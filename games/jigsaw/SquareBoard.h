#pragma once
// One board square: a ground square or a block, a UI image with a trigger collider. Tiles of a
// dragged shape report their overlaps here, and the fit rule decides what they mean.
#include <vector>

#include "games/jigsaw/rules/Jigsaw_Fit.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace Velmora::Jigsaw {

class SquareBoard : public Component {
  public:
    UIImage* squareImage = nullptr;
    std::vector<SpritePtr> sprite;  // by value: 0 ground, 2 block
    GameObject* highLight = nullptr;
    int id = -1;  // its place in the pool: how tiles name it
    int x = 0, y = 0;
    SquareState state;

    TypeSquare typeSquare() const { return state.typeSquare; }
    TypeSquare currentType() const { return state.currentType; }
    int shapeCurrent() const { return state.shapeCurrent; }
    bool CanBePlaced() const { return state.CanBePlaced(); }

    void SetValue(int value);
    void SetPosition(float px, float py, float pz);
    // Shows or hides the highlight; only a square whose typeSquare is NONE shows it.
    void SetActiveHighLight(bool active);
    void SetFixedTypeSquare(TypeSquare t) { state.typeSquare = t; }
    void SetTempTypeSquare(TypeSquare t) { state.currentType = t; }
    void SetImage(int value) { SetValue(value); }
    // Frees the square from `shape` (its tile went back into the shape).
    void Release(int shape);

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnDisable() override;
};

}  // namespace Velmora::Jigsaw
