#pragma once
// Visited set of the searches: open addressing from a packed state to its index in the
// search's own state list. Slots carry the number of the search that wrote them, so starting
// the next search costs nothing (no clearing) and the memory is kept; the table doubles at
// half load, so a cluster of a few hundred thousand states costs a few megabytes.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "games/unblock/rules/Unblock_PackedLot.h"

namespace Velmora::Unblock {

class StateIndex {
  public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // Forgets every state.
    void Reset() {
        if (slots_.empty()) slots_.assign(kInitialSlots, Slot{});
        if (++search_ == 0) {  // the stamp wrapped: clear for real once in four billion searches
            slots_.assign(slots_.size(), Slot{});
            search_ = 1;
        }
        size_ = 0;
    }

    // The index stored for `state`, storing `index` when it is new; second tells which.
    std::pair<std::uint32_t, bool> Insert(LotState state, std::uint32_t index) {
        if (slots_.empty()) Reset();
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = SlotOf(state);; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.search != search_) {
                slot = Slot{state, index, search_};
                ++size_;
                return {index, true};
            }
            if (slot.state == state) return {slot.index, false};
        }
    }

    std::uint32_t Find(LotState state) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = SlotOf(state);; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.search != search_) return kNone;
            if (slot.state == state) return slot.index;
        }
    }

    std::size_t Size() const { return size_; }
    std::size_t MemoryBytes() const { return slots_.capacity() * sizeof(Slot); }

  private:
    struct Slot {
        LotState state = 0;
        std::uint32_t index = kNone;
        std::uint32_t search = 0;  // 0: never written
    };
    static constexpr std::size_t kInitialSlots = std::size_t{1} << 12;

    std::size_t SlotOf(LotState state) const {
        // Fibonacci hashing spreads the low-entropy packed offsets over the table.
        const std::uint64_t mixed = (state ^ (state >> 29)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> 20) & (slots_.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::uint32_t oldSearch = search_;
        search_ = 1;
        size_ = 0;
        for (const Slot& slot : old) {
            if (slot.search == oldSearch) Insert(slot.state, slot.index);
        }
    }

    std::vector<Slot> slots_;
    std::uint32_t search_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Velmora::Unblock
