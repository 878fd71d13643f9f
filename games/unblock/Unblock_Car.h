#pragma once
// One car on the lot: its cells, the pick that arms it and the release that slides it. The car
// turns a drag into cells, steps through the occupancy grid with the rules' move rule and
// animates the result; the win test runs when its slide has finished.
#include <vector>

#include "games/unblock/rules/Unblock_CarKind.h"
#include "games/unblock/rules/Unblock_CarPosition.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace Velmora::Unblock {

class Unblock_Car : public Component {
  public:
    enum class TYPE { HORIZONTAL = 0, VERTICLE = 1 };
    using Point = Cell;

    // The decoded map's piece: play keeps its anchor current.
    Unblock_CarPosition* position = nullptr;
    TYPE type = TYPE::HORIZONTAL;
    SpriteRenderer* sr = nullptr;
    BoxCollider2D* box = nullptr;
    std::vector<Point> listPos;  // cells covered, anchor first
    Vec2 startPosition{};        // world position when the level was built
    bool selected = false;       // armed by a pick, disarmed by the next slide
    int Left = 0, Right = 0, Up = 0, Down = 0;

    void Awake() override;

    // Stores the piece and builds its cells from its kind (none for an unknown kind).
    void Init(Unblock_CarPosition& pos);
    void SetPosition(Vec2 p) { startPosition = p; }
    Vec2 GetPosition() const { return startPosition; }
    // Cells along its axis, from the drawn size.
    int GetSize() const;
    int Kind() const { return position ? position->pType : 0; }
    bool IsMainCar() const { return Kind() == kMainCarKind; }

    // Pick: arm and look up the free range.
    void OnStartMove();
    // Release: a drag of `magnitude` world units along the car's axis (signed) moves one cell for
    // every half cell of pointer travel.
    void Move(float magnitude);
    // Steps up to |move| cells, updates the grid at once and slides there in 0.2 s.
    void MoveMatrix(int move);
    void ApplyPositionToMatrix();
    // At the end of a slide: the main car at the exit drives out and opens the win popup.
    void CheckWinOfMainCar();

    // World position of the bottom-left corner of the car's current anchor cell.
    Vec2 RestingPosition() const;
    // World centre of the car as drawn now.
    Vec2 Centre() const;
};

}  // namespace Velmora::Unblock
