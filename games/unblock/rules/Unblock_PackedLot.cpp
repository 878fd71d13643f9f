/*
 * Turns a car map into a lot with its per-car tables worked out up front, and turns packed states
 * back into maps. The conversion stores a cell mask for each offset a car can take, so a search
 * can test for collisions with bit operations alone. Cars are validated in piece order, and the
 * first fault ends the conversion without a lot.
 */
#include "games/unblock/rules/Unblock_PackedLot.h"

namespace Velmora::Unblock {
namespace {

// Cell (2, 3) is bit 3 * 6 + 2 = 20. The one is 64 bits wide because shifts reach 35, past a
// 32-bit int.
std::uint64_t CellBit(int x, int y) {
    return std::uint64_t{1} << (y * kLotWidth + x);
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

std::optional<PackedLot> PackedLot::FromMap(const Unblock_CarMap& map, std::string* error) {
    const int count = static_cast<int>(map.pieces.size());
    // Checked before the loop, which writes to arrays of kMaxCars entries.
    if (count > kMaxCars) {
        Fail(error, std::to_string(count) + " cars do not fit the lot");
        return std::nullopt;
    }
    PackedLot lot;
    lot.carCount_ = count;
    int mainCars = 0;
    std::uint64_t taken = 0;
    for (int car = 0; car < count; ++car) {
        const Unblock_CarPosition& piece = map.pieces[car];
        const std::string name = "car " + std::to_string(car);
        if (!IsKnownKind(piece.pType)) {
            Fail(error, name + " has kind " + std::to_string(piece.pType) + ", not 1..5");
            return std::nullopt;
        }
        const bool vertical = KindOrientation(piece.pType) == Orientation::Vertical;
        const int length = KindLength(piece.pType);
        // `along` is the coordinate a move changes and becomes the car's offset; `across` stays
        // fixed for the whole search. A vertical car at (2, 3) has along 3 and across 2.
        const int along = vertical ? piece.y : piece.x;
        const int across = vertical ? piece.x : piece.y;
        // A car of length 2 in a lane of six cells gets 4, so its offsets 0..4 fit the three bits
        // a state has for them.
        const int maxOffset = (vertical ? kLotHeight : kLotWidth) - length;
        if (across < 0 || across >= (vertical ? kLotWidth : kLotHeight) || along < 0 || along > maxOffset) {
            Fail(error, name + " at (" + std::to_string(piece.x) + ", " + std::to_string(piece.y) +
                            ") runs off the lot");
            return std::nullopt;
        }
        lot.kinds_[car] = piece.pType;
        lot.laneFixed_[car] = across;
        lot.maxOffset_[car] = maxOffset;
        // Entries past maxOffset stay zero; ForEachMove stops at maxOffset_ and does not read
        // them.
        for (int offset = 0; offset <= maxOffset; ++offset) {
            std::uint64_t mask = 0;
            for (int i = 0; i < length; ++i) {
                mask |= vertical ? CellBit(across, offset + i) : CellBit(offset + i, across);
            }
            lot.masks_[car][offset] = mask;
        }
        // Only the start position is compared with the earlier cars, since masks of other offsets
        // may overlap theirs.
        if ((taken & lot.masks_[car][along]) != 0) {
            Fail(error, name + " at (" + std::to_string(piece.x) + ", " + std::to_string(piece.y) +
                            ") covers another car");
            return std::nullopt;
        }
        taken |= lot.masks_[car][along];
        lot.start_ = lot.WithOffset(lot.start_, car, along);
        if (piece.pType == kMainCarKind) {
            ++mainCars;
            lot.mainCar_ = car;
        }
    }
    // IsGoal looks at the single index mainCar_, so the lot needs exactly one main car.
    if (mainCars != 1) {
        Fail(error, std::to_string(mainCars) + " main cars instead of one");
        return std::nullopt;
    }
    return lot;
}

// Reverses the along/across split of FromMap: a vertical car with lane 2 and offset 3 is at (2, 3)
// again. A state holds no move count, so the caller supplies it.
Unblock_CarMap PackedLot::ToMap(LotState state, int minMoves) const {
    Unblock_CarMap map;
    map.minMoves = minMoves;
    for (int car = 0; car < carCount_; ++car) {
        const int offset = Offset(state, car);
        const bool vertical = KindOrientation(kinds_[car]) == Orientation::Vertical;
        map.pieces.emplace_back(1, vertical ? laneFixed_[car] : offset, vertical ? offset : laneFixed_[car],
                                kinds_[car]);
    }
    return map;
}

}  // namespace Velmora::Unblock
