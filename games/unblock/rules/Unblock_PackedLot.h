#pragma once
// A compact lot for search: the cars' lanes are fixed, so a state is just each car's offset
// along its lane, three bits per car in one 64-bit word. Car i of the lot is piece i of the
// map it was made from, so a state maps back to a level row without reordering.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "games/kit/rules/VisitedTable.h"
#include "games/unblock/rules/Unblock_CarKind.h"
#include "games/unblock/rules/Unblock_CarMap.h"

namespace Velmora::Unblock {

using LotState = std::uint64_t;
// The searches' visited set: packed lot -> index in the search's own state list.
using StateIndex = Kit::VisitedTable<LotState>;

class PackedLot {
  public:
    // 36 cells hold at most 18 cars of length 2; 18 * 3 bits still fit a word.
    static constexpr int kMaxCars = 18;
    static constexpr int kBitsPerCar = 3;

    // Nothing when the map is not a playable lot (unknown kind, car off the lot or on another,
    // not exactly one main car, too many cars); `error` then says why.
    static std::optional<PackedLot> FromMap(const Unblock_CarMap& map, std::string* error = nullptr);

    int CarCount() const { return carCount_; }
    int MainCar() const { return mainCar_; }
    int Kind(int car) const { return kinds_[car]; }
    LotState Start() const { return start_; }

    int Offset(LotState state, int car) const {
        return static_cast<int>((state >> (kBitsPerCar * car)) & 7u);
    }
    LotState WithOffset(LotState state, int car, int offset) const {
        const int shift = kBitsPerCar * car;
        return (state & ~(LotState{7} << shift)) | (LotState(offset) << shift);
    }
    bool IsGoal(LotState state) const { return Offset(state, mainCar_) == kExitAnchorX; }

    // Bit y * 6 + x is set for every taken cell.
    std::uint64_t Occupancy(LotState state) const {
        std::uint64_t taken = 0;
        for (int car = 0; car < carCount_; ++car) taken |= masks_[car][Offset(state, car)];
        return taken;
    }

    // Calls visit(next, car, delta) for every move of the move metric: one car slid any
    // number of free cells along its lane (delta > 0: right or up).
    template <class Visit>
    void ForEachMove(LotState state, Visit&& visit) const {
        const std::uint64_t taken = Occupancy(state);
        for (int car = 0; car < carCount_; ++car) {
            const int offset = Offset(state, car);
            const std::uint64_t others = taken & ~masks_[car][offset];
            const auto& lane = masks_[car];
            for (int to = offset - 1; to >= 0 && (lane[to] & others) == 0; --to) {
                visit(WithOffset(state, car, to), car, to - offset);
            }
            for (int to = offset + 1; to <= maxOffset_[car] && (lane[to] & others) == 0; ++to) {
                visit(WithOffset(state, car, to), car, to - offset);
            }
        }
    }

    // The cars of a state as a map, in the lot's car order.
    Unblock_CarMap ToMap(LotState state, int minMoves = 0) const;

  private:
    int carCount_ = 0;
    int mainCar_ = 0;
    LotState start_ = 0;
    std::array<int, kMaxCars> kinds_{};
    std::array<int, kMaxCars> laneFixed_{};  // the row of a horizontal car, the column of a vertical one
    std::array<int, kMaxCars> maxOffset_{};
    std::array<std::array<std::uint64_t, kLotWidth>, kMaxCars> masks_{};
};

}  // namespace Velmora::Unblock
