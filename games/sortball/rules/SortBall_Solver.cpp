/*
 * Looks for a winning list of moves by best-first search. Solve checks that the board fits the
 * packed form, then runs Search with growing weights on the bound until one attempt gives a usable
 * path. Search works on canonical states, whose tubes are sorted, so boards that differ just in
 * tube order count as one; StateStore keeps each such state with its parent and depth. Sorting
 * loses the real tube numbers, so PathToMoves replays the path on the actual board to recover
 * them.
 */
#include "games/sortball/rules/SortBall_Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>

#include "games/sortball/rules/SortBall_MoveRule.h"

namespace Velmora::SortBall {
namespace {

// A tube packed into 32 bits: slot k (0 = bottom) in bits 4k..4k+3 as colour id + 1, 0 = free.
using PackedTube = uint32_t;
using PackedState = std::array<PackedTube, kSolverMaxTubes>;

// Shifts until nothing is left, which counts the balls because a ball's code is never 0 and a
// stack has no gaps: 0x21 holds two.
int PackedCount(PackedTube t) {
    int n = 0;
    while (t != 0) {
        ++n;
        t >>= 4;
    }
    return n;
}

// Undoes the + 1 of the packing: slot 1 of 0x21 is colour 1, and a free slot gives -1.
int PackedAt(PackedTube t, int slot) {
    return static_cast<int>((t >> (4 * slot)) & 0xF) - 1;
}

struct Puzzle {
    int tubes = 0;
    int capacity = 0;
    std::array<int, kSolverMaxColours> keptTubesOfColour{};  // tubes a colour fills when solved
};

TubeFacts PackedFacts(PackedTube t, int capacity) {
    TubeFacts f;
    f.count = PackedCount(t);
    f.topColour = f.count ? PackedAt(t, f.count - 1) : -1;
    // Stays true for an empty tube, which still is not finished, since its count of 0 differs from
    // a capacity of at least 1.
    bool oneColour = true;
    for (int k = 1; k < f.count; ++k) oneColour = oneColour && PackedAt(t, k) == PackedAt(t, 0);
    f.finished = IsFinishedTube(f.count, capacity, oneColour);
    return f;
}

// Lower bound on the moves left: balls above a tube's bottom run of one colour must all move, and
// of a colour's bottom runs only as many can stay as tubes that colour fills in the end.
int Bound(const PackedState& s, const Puzzle& p) {
    int bound = 0;
    std::array<std::array<int, kSolverMaxTubes>, kSolverMaxColours> runs;
    std::array<int, kSolverMaxColours> runCount{};
    for (int i = 0; i < p.tubes; ++i) {
        const PackedTube t = s[i];
        const int count = PackedCount(t);
        if (count == 0) continue;
        const int bottom = PackedAt(t, 0);
        int run = 1;
        while (run < count && PackedAt(t, run) == bottom) ++run;
        // Bottom to top A A B A has a run of 2, so the upper 2 balls are counted; the last A must
        // leave as well, to free the B below it.
        bound += count - run;
        runs[bottom][runCount[bottom]++] = run;
    }
    for (int c = 0; c < kSolverMaxColours; ++c) {
        const int n = runCount[c];
        const int kept = p.keptTubesOfColour[c];
        if (n <= kept) continue;
        auto& r = runs[c];
        // Longest runs first, so the ones charged are the shortest and the bound never exceeds the
        // real need. Runs of 3, 2 and 1 with one kept tube add 2 + 1 = 3.
        std::sort(r.begin(), r.begin() + n, std::greater<int>());
        for (int k = kept; k < n; ++k) bound += r[k];
    }
    return bound;
}

// Sorts just the tubes in use; the entries beyond them stay 0, so whole arrays can be compared
// later.
void Canonicalise(PackedState& s, int tubes) {
    std::sort(s.begin(), s.begin() + tubes);
}

// Depends on the order of the tubes, so a state must be canonical before it is looked up.
uint64_t HashState(const PackedTube* key, int tubes) {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < tubes; ++i) {
        h ^= key[i];
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

// Every state seen, stored once: its canonical tubes, the state it was reached from and its depth.
class StateStore {
  public:
    // The table size starts as a power of two and doubles from there, which lets a mask stand in
    // for the remainder.
    explicit StateStore(int tubes) : tubes_(tubes), slots_(1 << 16, kEmpty) {}

    size_t Size() const { return parent_.size(); }
    const PackedTube* Key(uint32_t node) const { return &keys_[static_cast<size_t>(node) * tubes_]; }
    uint32_t Parent(uint32_t node) const { return parent_[node]; }
    int Depth(uint32_t node) const { return depth_[node]; }
    // Changing the depth also outdates the node's earlier open entries, which Search recognises by
    // their old depth.
    void Reparent(uint32_t node, uint32_t parent, int depth) {
        parent_[node] = parent;
        depth_[node] = static_cast<uint16_t>(depth);
    }

    // Returns the node of `key`, adding it when new (`added` tells which).
    uint32_t FindOrAdd(const PackedState& key, uint32_t parent, int depth, bool& added) {
        // Keeps the table at most half full, so the probing below is sure to meet an empty slot
        // and end.
        if ((Size() + 1) * 2 > slots_.size()) Grow();
        size_t mask = slots_.size() - 1;
        for (size_t i = HashState(key.data(), tubes_) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == kEmpty) {
                const auto node = static_cast<uint32_t>(Size());
                keys_.insert(keys_.end(), key.begin(), key.begin() + tubes_);
                parent_.push_back(parent);
                depth_.push_back(static_cast<uint16_t>(depth));
                slots_[i] = node;
                added = true;
                return node;
            }
            // Equal hashes do not prove equal states, so the tubes themselves are compared.
            if (std::equal(key.begin(), key.begin() + tubes_, Key(slots_[i]))) {
                added = false;
                return slots_[i];
            }
        }
    }

  private:
    // Marks a free slot, so it can never serve as a node number.
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;

    // Places the node numbers anew under the wider mask. The nodes keep their numbers, so parents
    // and open entries stay valid, and no keys need comparing because each state is stored once.
    void Grow() {
        std::vector<uint32_t> bigger(slots_.size() * 2, kEmpty);
        size_t mask = bigger.size() - 1;
        for (uint32_t node = 0; node < Size(); ++node) {
            size_t i = HashState(Key(node), tubes_) & mask;
            while (bigger[i] != kEmpty) i = (i + 1) & mask;
            bigger[i] = node;
        }
        slots_.swap(bigger);
    }

    int tubes_;
    // All keys end to end, tubes_ words per node: with 5 tubes, node 2 starts at word 10. A
    // pointer from Key is invalid once a state is added, as the vector may move.
    std::vector<PackedTube> keys_;
    std::vector<uint32_t> parent_;
    std::vector<uint16_t> depth_;
    // Hash table of node numbers, which index the vectors above.
    std::vector<uint32_t> slots_;
};

struct OpenEntry {
    int priority;
    int depth;
    uint32_t node;
    // Lowest priority first, then the deepest, then the oldest: a total order, so the search runs
    // the same on every standard library.
    bool operator<(const OpenEntry& o) const {
        // The priority queue pops its largest entry, so the comparisons are turned round: a higher
        // priority number counts as smaller.
        if (priority != o.priority) return priority > o.priority;
        if (depth != o.depth) return depth < o.depth;
        return node > o.node;
    }
};

struct SearchOutcome {
    bool solved = false;
    std::vector<PackedState> path;  // canonical states from the start to the goal
    // States taken up for expansion, including one at which the budget ends the search.
    long expanded = 0;
    long stored = 0;
};

// Best-first search on g + weight * bound; weight 1 is A*, which with this admissible bound returns
// a shortest path once the goal leaves the open list.
SearchOutcome Search(const PackedState& start, const Puzzle& p, int weight, long nodeBudget) {
    SearchOutcome out;
    StateStore store(p.tubes);
    std::priority_queue<OpenEntry> open;
    bool added = false;
    // The root is node 0 and its own parent, so a walk along the parents must stop at it
    // explicitly.
    const uint32_t root = store.FindOrAdd(start, 0, 0, added);
    open.push({weight * Bound(start, p), 0, root});

    while (!open.empty()) {
        const OpenEntry entry = open.top();
        open.pop();
        if (entry.depth != store.Depth(entry.node)) continue;  // a shorter way here was found later
        // A copy, because adding states below may move the stored keys.
        PackedState state{};
        std::copy(store.Key(entry.node), store.Key(entry.node) + p.tubes, state.begin());
        const int here = Bound(state, p);
        // A bound of 0 means the level is won: no tube mixes colours, and no colour uses more
        // tubes than its balls exactly fill, so each of those is full.
        if (here == 0) {
            out.solved = true;
            for (uint32_t n = entry.node;; n = store.Parent(n)) {
                PackedState s{};
                std::copy(store.Key(n), store.Key(n) + p.tubes, s.begin());
                out.path.push_back(s);
                if (n == root) break;
            }
            std::reverse(out.path.begin(), out.path.end());
            break;
        }
        ++out.expanded;
        // Checked once per state, before its moves are tried, so the store can pass the budget by
        // the successors of one state.
        if (static_cast<long>(store.Size()) >= nodeBudget) break;

        std::array<TubeFacts, kSolverMaxTubes> facts;
        for (int i = 0; i < p.tubes; ++i) facts[i] = PackedFacts(state[i], p.capacity);
        for (int from = 0; from < p.tubes; ++from) {
            bool triedEmptyTarget = false;
            for (int to = 0; to < p.tubes; ++to) {
                if (to == from || !CanMoveBall(facts[from], facts[to], p.capacity)) continue;
                if (facts[to].count == 0) {
                    // All empty tubes lead to the same canonical state; a lone ball moved into an
                    // empty tube leads back to this one.
                    if (triedEmptyTarget || facts[from].count == 1) continue;
                    triedEmptyTarget = true;
                }
                PackedState next = state;
                const int fromCount = facts[from].count;
                // Lifts the top ball's 4 bits: from 0x21 it takes 2 and leaves 0x1.
                const PackedTube ball = (next[from] >> (4 * (fromCount - 1))) & 0xF;
                next[from] &= ~(PackedTube{0xF} << (4 * (fromCount - 1)));
                next[to] |= ball << (4 * facts[to].count);
                // Reorders the tubes of next, so from and to have no meaning in it afterwards;
                // facts still describes state.
                Canonicalise(next, p.tubes);
                const int depth = entry.depth + 1;
                const uint32_t node = store.FindOrAdd(next, entry.node, depth, added);
                if (!added) {
                    // A known state is worth another entry only when this way is shorter; then it
                    // gets the new parent and is queued again.
                    if (store.Depth(node) <= depth) continue;
                    store.Reparent(node, entry.node, depth);
                }
                open.push({depth + weight * Bound(next, p), depth, node});
            }
        }
    }
    out.stored = static_cast<long>(store.Size());
    return out;
}

// Needs a board within the solver's limits, which Solve checks first. The + 1 tells colour 0 from
// a free slot: colours 0 and 3 from the bottom pack to 0x41.
PackedState PackBoard(const SortBall_Board& board) {
    PackedState s{};
    for (int i = 0; i < board.TubeCount(); ++i) {
        const auto& balls = board.Balls(i);
        for (size_t k = 0; k < balls.size(); ++k) s[i] |= static_cast<PackedTube>(balls[k] + 1) << (4 * k);
    }
    return s;
}

// Turns a path of canonical states back into moves between the board's real tubes.
bool PathToMoves(const SortBall_Board& board, const std::vector<PackedState>& path,
                 std::vector<Movement>& moves) {
    SortBall_Board current = board;
    // Step 0 is the starting board itself, so the first move is the one that leads to step 1.
    for (size_t step = 1; step < path.size(); ++step) {
        bool found = false;
        for (int from = 0; from < current.TubeCount() && !found; ++from) {
            for (int to = 0; to < current.TubeCount() && !found; ++to) {
                if (!current.CanMove(from, to)) continue;
                SortBall_Board next = current;
                next.ApplyMove(from, to);
                PackedState packed = PackBoard(next);
                Canonicalise(packed, next.TubeCount());
                // Several moves may match, for instance into different empty tubes. The first will
                // do, since the boards they give differ just in tube order.
                if (packed == path[step]) {
                    moves.push_back({from, to});
                    current = std::move(next);
                    found = true;
                }
            }
        }
        if (!found) return false;
    }
    // Confirms the win on the real board instead of relying on the packed search.
    return current.IsWon();
}

}  // namespace

// Replays the moves under the board's own rule and fails at the first one refused. An empty list
// wins exactly when the board is already won.
bool IsWinningSequence(const SortBall_Board& board, const std::vector<Movement>& moves) {
    SortBall_Board current = board;
    for (const Movement& m : moves)
        if (!current.ApplyMove(m.previous, m.current)) return false;
    return current.IsWon();
}

SolveResult Solve(const SortBall_Board& board, const SolveOptions& options) {
    SolveResult result;
    // These limits come before any packing, because tubes, slots and colours all index fixed-size
    // storage.
    if (board.TubeCount() < 1 || board.TubeCount() > kSolverMaxTubes || board.Capacity() < 1 ||
        board.Capacity() > kSolverMaxCapacity) {
        result.error = "the solver holds 1 to " + std::to_string(kSolverMaxTubes) + " tubes of 1 to " +
                       std::to_string(kSolverMaxCapacity) + " balls";
        return result;
    }
    Puzzle puzzle;
    puzzle.tubes = board.TubeCount();
    puzzle.capacity = board.Capacity();
    std::array<int, kSolverMaxColours> colourCount{};
    for (int i = 0; i < board.TubeCount(); ++i) {
        if (board.Count(i) > board.Capacity()) {
            result.error = "tube " + std::to_string(i + 1) + " is over-full";
            return result;
        }
        for (int c : board.Balls(i)) {
            if (c < 0 || c >= kSolverMaxColours) {
                result.error = "the solver holds colour ids 0 to " + std::to_string(kSolverMaxColours - 1);
                return result;
            }
            ++colourCount[c];
        }
    }
    for (int c = 0; c < kSolverMaxColours; ++c) {
        // Leaves solved false without setting an error: the board is readable but cannot be won.
        if (colourCount[c] % puzzle.capacity != 0) return result;  // no tube of this colour can finish
        // 8 balls at a capacity of 4 keep 2 tubes, and a colour that does not occur keeps none.
        puzzle.keptTubesOfColour[c] = colourCount[c] / puzzle.capacity;
    }
    // Already won, so the empty move list is the shortest answer.
    if (board.IsWon()) {
        result.solved = result.optimal = true;
        return result;
    }

    const PackedState start = [&] {
        PackedState s = PackBoard(board);
        Canonicalise(s, puzzle.tubes);
        return s;
    }();
    struct Attempt {
        int weight;
        long budget;
    };
    // Weight 1 looks for a shortest solution. Weights 3 and 12 follow the bound more greedily,
    // giving up that promise to find some solution within their budget.
    const Attempt attempts[] = {
        {1, options.optimalNodeBudget}, {3, options.fallbackNodeBudget}, {12, options.fallbackNodeBudget}};
    for (const Attempt& attempt : attempts) {
        // A budget of 0 or less switches its attempt off.
        if (attempt.budget <= 0) continue;
        SearchOutcome outcome = Search(start, puzzle, attempt.weight, attempt.budget);
        // Adds up the work of all attempts made, whereas stored is taken from an attempt that
        // reached the goal.
        result.expanded += outcome.expanded;
        if (!outcome.solved) continue;
        result.stored = outcome.stored;
        // A replay that failed in an earlier attempt may have left part of its moves here.
        result.moves.clear();
        if (!PathToMoves(board, outcome.path, result.moves)) continue;
        result.solved = true;
        result.optimal = attempt.weight == 1;
        break;
    }
    return result;
}

}  // namespace Velmora::SortBall
