/*
 * Keeps the picked tiles in one vector whose order is the tray's order from left to right. An
 * insertion places a tile beside its kind, and TakeTriple, a separate call, removes three
 * neighbours alike and closes the gap.
 */
#include "games/tilemaster/rules/Tray.h"

#include <algorithm>

namespace Velmora::Tilemaster {

void Tray::Clear() {
    tiles_.clear();
    slot_ = SlotTotal;
}

int Tray::CountOfKind(int kind) const {
    return static_cast<int>(
        std::count_if(tiles_.begin(), tiles_.end(), [&](const TrayTile& t) { return t.kind == kind; }));
}

int Tray::InsertIndex(int kind) const {
    // With kinds 4, 4, 9 a new 4 goes to index 2 and a new 9 to index 3. Comparing i + 1 with the
    // size, not i with size - 1, keeps an empty tray's unsigned size from wrapping.
    for (size_t i = 0; i + 1 < tiles_.size(); ++i)
        if (tiles_[i].kind == kind && tiles_[i + 1].kind != kind) return static_cast<int>(i) + 1;
    return Count();
}

bool Tray::CheckCanGroup3Tiles(int kind) const {
    return CountOfKind(kind) == 2;
}

int Tray::Insert(TrayTile t) {
    const int at = InsertIndex(t.kind);
    tiles_.insert(tiles_.begin() + at, t);
    return at;
}

bool Tray::Remove(int tile) {
    auto it = std::find_if(tiles_.begin(), tiles_.end(), [&](const TrayTile& t) { return t.tile == tile; });
    if (it == tiles_.end()) return false;
    tiles_.erase(it);
    return true;
}

bool Tray::Contains(int tile) const {
    return std::any_of(tiles_.begin(), tiles_.end(), [&](const TrayTile& t) { return t.tile == tile; });
}

std::optional<TrayTriple> Tray::TakeTriple() {
    for (size_t k = 0; k + 2 < tiles_.size(); ++k) {
        if (tiles_[k].kind != tiles_[k + 1].kind || tiles_[k].kind != tiles_[k + 2].kind) continue;
        TrayTriple t{tiles_[k].tile, tiles_[k + 1].tile, tiles_[k + 2].tile, static_cast<int>(k) + 1};
        tiles_.erase(tiles_.begin() + static_cast<long>(k), tiles_.begin() + static_cast<long>(k) + 3);
        return t;
    }
    return std::nullopt;
}

bool Tray::AddSlot() {
    // The slots go from 7 to 8 once; at 8 this refuses until Clear resets them.
    if (slot_ > SlotTotal) return false;
    ++slot_;
    return true;
}

}  // namespace Velmora::Tilemaster
