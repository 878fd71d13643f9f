#pragma once
// The goal tray's rule: picked tiles line up with equal kinds side by side; three alike next to
// each other leave it. Tiles are named by their board index; the tray keeps their kinds.
#include <optional>
#include <vector>

namespace Velmora::Tilemaster {

struct TrayTile {
    int tile = 0;
    int kind = 0;
    bool operator==(const TrayTile&) const = default;
};

// Three alike that left the tray: `left`, `center`, `right` stood at k, k + 1, k + 2.
struct TrayTriple {
    int left = 0, center = 0, right = 0;
    int mergIndex = 0;  // the centre's slot, k + 1
};

class Tray {
  public:
    static constexpr int SlotTotal = 7;

    // Empties the tray and returns it to SlotTotal slots.
    void Clear();
    int Slot() const { return slot_; }
    int Count() const { return static_cast<int>(tiles_.size()); }
    bool IsFull() const { return Count() >= slot_; }
    const std::vector<TrayTile>& Tiles() const { return tiles_; }
    int CountOfKind(int kind) const;

    // Where a tile of `kind` goes: right after the first tile of that kind whose right
    // neighbour is of another kind; at the end when the kind ends the tray or is not in it.
    int InsertIndex(int kind) const;
    // True when exactly two tiles of `kind` are in the tray (counted before an insertion).
    bool CheckCanGroup3Tiles(int kind) const;
    // Inserts at InsertIndex and returns the index. No capacity check: the caller decides.
    int Insert(TrayTile t);
    // Takes a tile out wherever it stands; false when it is not in the tray.
    bool Remove(int tile);
    bool Contains(int tile) const;
    // The merge check: the first k with three alike at k, k + 1, k + 2 leaves the tray.
    std::optional<TrayTriple> TakeTriple();

    // The extra slot: one more, once (only while the tray has SlotTotal slots).
    bool AddSlot();

  private:
    std::vector<TrayTile> tiles_;
    int slot_ = SlotTotal;
};

}  // namespace Velmora::Tilemaster
