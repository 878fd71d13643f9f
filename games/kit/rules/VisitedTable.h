#pragma once
// The searches' visited-state table: open addressing from a packed state (an integer key) to its
// index in the search's own state list. Slots carry the number of the search that wrote them, so
// starting the next search costs nothing (no clearing) and the memory is kept; the table doubles
// at half load.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velmora::Kit {

template <class Key = std::uint64_t>  // an unsigned integer type
class VisitedTable {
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
    std::pair<std::uint32_t, bool> Insert(Key state, std::uint32_t index) {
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

    std::uint32_t Find(Key state) const {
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
        Key state = 0;
        std::uint32_t index = kNone;
        std::uint32_t search = 0;  // 0: never written
    };
    static constexpr std::size_t kInitialSlots = std::size_t{1} << 12;

    std::size_t SlotOf(Key state) const {
        // Fibonacci hashing spreads low-entropy packed states over the table.
        const std::uint64_t s = static_cast<std::uint64_t>(state);
        const std::uint64_t mixed = (s ^ (s >> 29)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> 20) & (slots_.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::uint32_t oldSearch = search_;
        search_ = 1;
        size_ = 0;
        for (const Slot& slot : old)
            if (slot.search == oldSearch) Insert(slot.state, slot.index);
    }

    std::vector<Slot> slots_;
    std::uint32_t search_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Velmora::Kit
