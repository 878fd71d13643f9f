#pragma once
// The inventory slots below the board: dealing one shape per slot, the placeability check of the
// deal and the loss test 2 s after the last drop or clearing.
#include <vector>

#include "games/blockpuzzle/rules/Tutorial.h"
#include "platform/object.h"

namespace Velmora::BlockFit {

class Shape;

class InventoryStored : public Component {
  public:
    static constexpr float kLoseWait = 2.f;

    std::vector<Transform*> inventories;  // the slots; the tutorial hand starts at the second
    std::vector<Shape*> listShapesCurrent;
    int numberShapeCurrent = 0;

    void SpawnInventories();
    void SpawnInventories(const Tutorial& tutorial);
    // Deals the given shapes (one per slot, all draggable where they fit) in place of the deal.
    void SpawnGiven(const std::vector<ShapeData>& shapes);
    // Puts the shapes of the deal and their tiles back into the pool.
    void ClearDeal();
    // The placeability check of every active shape of the deal, then the loss wait (restarted by
    // each call, so the test runs 2 s after the last drop or clearing).
    void SetSafeShape();
    // The placeability check again, then the loss test.
    void CheckLose();
    // The deal is not empty and none of its active shapes can be dragged.
    bool CheckLoseGame() const;
    // Stops a loss wait under way (replay).
    void CancelLoseWait();

  private:
    Routine WaitCheckLose();
    RoutineId loseWait_ = 0;
};

}  // namespace Velmora::BlockFit
