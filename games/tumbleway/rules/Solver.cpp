/*
 * Turns a board into one byte per cell and searches such states breadth first until the track walk
 * succeeds. AppearanceTable gives each distinct look a code and adds the turned looks before the
 * search, so a move only rewrites one or two bytes. StateStore keeps each new state with its
 * parent and the move that made it, in order of discovery, which makes every search layer a
 * contiguous index range. StateView lets GreedyTrackWalk read a state's bytes directly, and a
 * winning state is traced back through its parents to give the moves.
 */
#include "games/tumbleway/rules/Solver.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

#include "games/tumbleway/rules/Side.h"
#include "games/tumbleway/rules/TrackSearch.h"

namespace Velmora::Tumbleway {
namespace {

// What a cell shows: everything the moves and the track test can tell apart.
struct Appearance {
    Openings direction{};
    // Solve sets both flags to false for a locked tile, so the lock needs no field of its own.
    bool canTurn = false;
    bool canSlide = false;
    int forceDirect = -1;
    bool start = false;
    bool finish = false;
    // The tuple holds references into this object and must not outlive it. A field left out here
    // would merge looks that the moves or the walk treat differently.
    auto Key() const { return std::tie(direction, canTurn, canSlide, forceDirect, start, finish); }
    bool operator<(const Appearance& o) const { return Key() < o.Key(); }
};

// Appearances of one level; code 0 is an empty cell, code c > 0 is appearances[c - 1].
class AppearanceTable {
  public:
    // Equal looks share one code, so swapping two identical tiles leaves the state bytes
    // unchanged. Codes would wrap past 255, but Solve returns on a table above 250 before it
    // searches.
    uint8_t CodeOf(const Appearance& a) {
        auto it = codes_.find(a);
        if (it != codes_.end()) return it->second;
        items_.push_back(a);
        uint8_t code = static_cast<uint8_t>(items_.size());
        codes_[a] = code;
        return code;
    }
    // Every turn of a turnable appearance gets a code, so turning is a table look-up.
    void CloseUnderTurns() {
        // The size is read again on each pass because CodeOf appends to items_, and the new looks
        // must be turned too. A turnable corner {1,1,0,0} adds {0,1,1,0}, {0,0,1,1} and {1,0,0,1};
        // the next turn finds the first code again and the growth ends.
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i].canTurn) continue;
            Appearance next = items_[i];
            next.direction = TurnedOpenings(next.direction);
            CodeOf(next);
        }
        // The extra entry stands for code 0, so turned_ is indexed by code and items_ by code - 1.
        // Looks that cannot turn keep 0, the empty cell, so Turned is meant for canTurn codes
        // only.
        turned_.assign(items_.size() + 1, 0);
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i].canTurn) continue;
            Appearance next = items_[i];
            next.direction = TurnedOpenings(next.direction);
            turned_[i + 1] = codes_.at(next);
        }
    }
    const Appearance& Item(uint8_t code) const { return items_[code - 1]; }
    uint8_t Turned(uint8_t code) const { return turned_[code]; }
    size_t Size() const { return items_.size(); }

  private:
    std::vector<Appearance> items_;
    std::map<Appearance, uint8_t> codes_;
    std::vector<uint8_t> turned_;
};

// Adapts a byte state to the view GreedyTrackWalk expects, with codes as keys. It owns nothing, so
// the cells and the table must outlive it. At maps code 0 to -1, the walk's sign for an empty
// cell, and the other queries need a code above 0.
struct StateView {
    const uint8_t* cells;
    const AppearanceTable& table;
    int width, height;
    int Width() const { return width; }
    int Height() const { return height; }
    int At(int x, int y) const { return cells[y * width + x] == 0 ? -1 : cells[y * width + x]; }
    bool Open(int code, int side) const {
        return table.Item(static_cast<uint8_t>(code)).direction[side] != 0;
    }
    int ForceDirect(int code) const { return table.Item(static_cast<uint8_t>(code)).forceDirect; }
    bool IsFinish(int code) const { return table.Item(static_cast<uint8_t>(code)).finish; }
};

// Mixes eight bytes at a time, then the remaining ones as one last word. Different states may
// share a hash, so Insert still compares the bytes.
uint64_t HashBytes(const uint8_t* data, size_t size) {
    uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    uint64_t tail = 0;
    for (; i < size; ++i) tail = (tail << 8) | data[i];
    h = (h ^ tail) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 29);
}

// Every state seen, stored once in an arena, with the move that first reached it.
class StateStore {
  public:
    // The slot count must stay a power of two, because probing masks the hash. A slot holds index
    // + 1, which leaves 0 to mean free.
    explicit StateStore(size_t stride) : stride_(stride) { slots_.assign(1 << 16, 0); }
    size_t Count() const { return parent_.size(); }
    // The pointer is good only until the next successful Insert, which may reallocate the arena.
    const uint8_t* State(uint32_t index) const { return arena_.data() + index * stride_; }
    uint32_t Parent(uint32_t index) const { return parent_[index]; }
    const Move& MoveTo(uint32_t index) const { return move_[index]; }

    // Adds the state unless already seen; returns its index or -1 when it was known.
    int64_t Insert(const uint8_t* state, uint32_t parent, const Move& move) {
        // At most half the slots are in use, so a probe always meets a free one and ends. With
        // 65536 slots, the 32769th state triggers the growth.
        if ((parent_.size() + 1) * 2 > slots_.size()) Grow();
        size_t mask = slots_.size() - 1;
        for (size_t slot = HashBytes(state, stride_) & mask;; slot = (slot + 1) & mask) {
            uint32_t entry = slots_[slot];
            if (entry == 0) {
                uint32_t index = static_cast<uint32_t>(parent_.size());
                arena_.insert(arena_.end(), state, state + stride_);
                parent_.push_back(parent);
                move_.push_back(move);
                slots_[slot] = index + 1;
                return index;
            }
            if (std::memcmp(State(entry - 1), state, stride_) == 0) return -1;
        }
    }

  private:
    // Only the slots are rebuilt; state indices and parent links stay as they are. The stored
    // states are distinct, so finding a free slot needs no byte comparison.
    void Grow() {
        std::vector<uint32_t> bigger(slots_.size() * 2, 0);
        size_t mask = bigger.size() - 1;
        for (uint32_t index = 0; index < parent_.size(); ++index) {
            size_t slot = HashBytes(State(index), stride_) & mask;
            while (bigger[slot] != 0) slot = (slot + 1) & mask;
            bigger[slot] = index + 1;
        }
        slots_.swap(bigger);
    }

    size_t stride_;
    std::vector<uint8_t> arena_;
    std::vector<uint32_t> parent_;
    std::vector<Move> move_;
    std::vector<uint32_t> slots_;
};

}  // namespace

SolveResult Solve(const Board& board, const SolveOptions& options) {
    const int width = board.Width(), height = board.Height();
    const size_t cellCount = static_cast<size_t>(width) * height;
    AppearanceTable table;
    std::vector<uint8_t> initial(cellCount, 0);
    for (const BoardTile& tile : board.Tiles()) {
        Appearance a;
        a.direction = tile.direction;
        a.canTurn = tile.canRotate && !tile.locked;
        a.canSlide = !tile.locked;
        a.forceDirect = tile.forceDirect;
        a.start = tile.startTile;
        a.finish = tile.finishTile;
        initial[tile.Y * width + tile.X] = table.CodeOf(a);
    }
    // Must follow the coding of the last tile, since turned_ covers just the looks known by now.
    table.CloseUnderTurns();

    SolveResult result;
    if (table.Size() > 250 || board.StartIndex() < 0) return result;  // codes must fit a byte

    std::vector<uint8_t> visited(cellCount);
    // The start tile slides like any other unless locked, so its cell is looked up anew in each
    // state. The visited buffer is shared between calls and must be cleared, with the start
    // marked, before the walk.
    auto solved = [&](const uint8_t* cells) {
        int startCell = -1;
        for (size_t c = 0; c < cellCount && startCell < 0; ++c) {
            if (cells[c] != 0 && table.Item(cells[c]).start) startCell = static_cast<int>(c);
        }
        if (startCell < 0) return false;
        std::fill(visited.begin(), visited.end(), 0);
        visited[startCell] = 1;
        return GreedyTrackWalk(StateView{cells, table, width, height}, startCell % width, startCell / width,
                               visited, [](int, int) {});
    };

    StateStore store(cellCount);
    // The initial state gets index 0, and its parent UINT32_MAX marks the end of the chain that
    // finish follows.
    store.Insert(initial.data(), UINT32_MAX, Move{});
    if (solved(initial.data())) {
        result.status = SolveResult::Status::Solved;
        result.statesSeen = 1;
        return result;
    }

    auto finish = [&](uint32_t index) {
        for (uint32_t i = index; store.Parent(i) != UINT32_MAX; i = store.Parent(i))
            result.moves.push_back(store.MoveTo(i));
        std::reverse(result.moves.begin(), result.moves.end());
        result.status = SolveResult::Status::Solved;
        result.statesSeen = store.Count();
        return result;
    };

    std::vector<uint8_t> next(cellCount), current(cellCount);
    size_t layerBegin = 0, layerEnd = 1;
    // Each pass expands the states reached in depth - 1 moves, so the first win found has the
    // fewest moves.
    for (int depth = 1; depth <= options.maxMoves && layerBegin < layerEnd; ++depth) {
        for (size_t index = layerBegin; index < layerEnd; ++index) {
            // Copy: inserting may move the arena.
            std::memcpy(current.data(), store.State(static_cast<uint32_t>(index)), cellCount);
            // Each move is written into next, tried and undone, so next equals current again
            // before the following move.
            std::memcpy(next.data(), current.data(), cellCount);
            auto consider = [&](const Move& move) -> int64_t {
                // A known state was already tested when it was first inserted, so only a new one
                // is walked.
                int64_t added = store.Insert(next.data(), static_cast<uint32_t>(index), move);
                if (added >= 0 && solved(next.data())) return added;
                return -1;
            };
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    uint8_t code = current[y * width + x];
                    if (code == 0) {
                        // Each tile next to this empty cell may slide into it.
                        for (int side = 0; side < kSideCount; ++side) {
                            int nx = x + deltaX[side], ny = y + deltaY[side];
                            if (nx < 0 || nx >= width || ny < 0 || ny >= height) continue;
                            uint8_t neighbour = current[ny * width + nx];
                            if (neighbour == 0 || !table.Item(neighbour).canSlide) continue;
                            next[y * width + x] = neighbour;
                            next[ny * width + nx] = 0;
                            // The move is named from the tile's side, not the gap's: for an empty
                            // cell (1, 1) and side left, the tile at (0, 1) slides right.
                            int64_t hit = consider(SlideMove(nx, ny, OppositeSide(side)));
                            next[y * width + x] = 0;
                            next[ny * width + nx] = neighbour;
                            if (hit >= 0) return finish(static_cast<uint32_t>(hit));
                        }
                    } else if (table.Item(code).canTurn) {
                        next[y * width + x] = table.Turned(code);
                        int64_t hit = consider(TurnMove(x, y));
                        next[y * width + x] = code;
                        if (hit >= 0) return finish(static_cast<uint32_t>(hit));
                    }
                }
            }
            // Checked once per expanded state, so the count can pass the bound by that state's new
            // neighbours.
            if (store.Count() > options.maxStates) {
                result.status = SolveResult::Status::GaveUp;
                result.statesSeen = store.Count();
                return result;
            }
        }
        layerBegin = layerEnd;
        layerEnd = store.Count();
    }
    // An empty layer means every reachable state was tried. A layer still waiting means maxMoves
    // ended the search, so nothing is proven.
    result.status = layerBegin < layerEnd ? SolveResult::Status::GaveUp : SolveResult::Status::Unsolvable;
    result.statesSeen = store.Count();
    return result;
}

}  // namespace Velmora::Tumbleway
