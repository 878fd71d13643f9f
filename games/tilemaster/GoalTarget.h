#pragma once
// The goal tray: picked tiles line up in it with equal kinds side by side; after each layout the
// merge check takes out three alike in one of three styles; a full tray with no triple loses.
// The order and the capacity are the rule state's (Board::play); this lays them out and animates.
#include <vector>

#include "platform/ui.h"

namespace Velmora::Tilemaster {

class Tile;
class Board;

class GoalTarget : public Component {
  public:
    static constexpr int SlotTotal = 7;

    Transform* startPos = nullptr;  // slot 0
    GameObject* AddNewSlotBtn = nullptr;
    GameObject* extraSlotWell = nullptr;  // the eighth slot's well, shown once it is bought
    int currentSlot = 0;
    int order = -200;
    std::vector<Tile*> tiles;  // tray order
    Vec3 current{};

    int Slot() const;
    void Start() override;

    // Empties the tray, seven slots again, the extra-slot button back.
    void Clear();
    void MoveTileToPos(Tile* tile, bool ads);
    void SortTiles(Tile* tile, bool ads);
    bool CheckCanGroup3Tiles(Tile* tile) const;
    Vec2 GetNextPos(int slot) const;
    // True when a click may still go to the tray (fewer tiles than slots).
    bool CheckLose() const;
    void AddNewSlot();
    // A tile pulled in by the revive: no capacity check, no lose check.
    void AddToRelease_ForADS(Tile* tile);

    void StyleDisapear_Merge0(Tile* left, Tile* right, Tile* center, int mergIndex);
    void StyleDisapear_Merge1(Tile* left, Tile* right, Tile* center, int mergIndex);
    void StyleDisapear_Merge2(Tile* left, Tile* right, Tile* center, int mergIndex);

  private:
    // Mirrors the rule state's tray order into `tiles`.
    void SyncTiles();
    // Every tray tile to its slot; `then` runs when the moves finish.
    void Layout(float seconds, std::function<void()> then = {});
    void MergeCheck(bool ads);
    void PlayEffects(int type, Tile* a, Tile* b, Tile* c);
    void Finish(Tile* left, Tile* right, Tile* center);
};

}  // namespace Velmora::Tilemaster
