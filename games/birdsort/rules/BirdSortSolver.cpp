/*
 * Searches for a sequence of moves that empties the board, best first by moves made plus a
 * weighted BirdSortLowerBound. Nodes keep only a parent and a move; Replay rebuilds the board from
 * the root when a node is taken up. StateKey merges equivalent positions, and the best map keeps
 * the fewest moves known for each. SolveBirdSort runs Search with weight 1 if that has a budget,
 * then with weights 2 and 4, until one wins or runs out of positions.
 */
#include "games/birdsort/rules/BirdSortSolver.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

namespace {

// A bird as the search tells birds apart: kind and the features still in force.
uint64_t BirdCode(const BirdSortBird& b) {
    // Adding 1 keeps kind 0 apart from an empty perch. Kinds 0 to 16 fit bits 0 to 4, the key ID
    // bits 6 to 9 and the cage ID bits 10 to 13: kind 4 in cage 2 gives 5 + 3 * 1024 = 3077. The
    // id and hasBomb are left out, as no move rule reads them.
    uint64_t code = static_cast<uint64_t>(b.kind) + 1;
    if (b.haveKey) code |= 1u << 5;
    if (b.isKey) code |= static_cast<uint64_t>((b.keyID & 7) + 1) << 6;
    if (b.isLock) code |= static_cast<uint64_t>((b.lockID & 7) + 1) << 10;
    return code;  // 14 bits
}

uint64_t BranchCode(const BirdSortBranch& br) {
    uint64_t code = 0;
    // Four birds of 14 bits fill bits 0 to 55, which leaves bit 56 for the lock.
    for (int i = 0; i < br.count; ++i) code |= BirdCode(br.birds[i]) << (14 * i);
    return code | static_cast<uint64_t>(br.isLockByOne) << 56;
}

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Branch order does not matter to the rule (the locked branch carries its own mark), so states
// that differ only in it are one state.
uint64_t StateKey(const BirdSortBoard& board) {
    std::array<uint64_t, BirdSortBoard::kMaxBranches> codes{};
    const int n = board.BranchCount();
    for (int b = 0; b < n; ++b) codes[b] = BranchCode(board.Branch(b));
    // Mix chains the codes, so their order would change the hash; sorting removes it.
    std::sort(codes.begin(), codes.begin() + n);
    uint64_t h = 0x51ed27u;
    for (int b = 0; b < n; ++b) h = Mix(h ^ codes[b]);
    return h;
}

struct Node {
    // Index into the node list, -1 for the root; an index stays good when the vector grows.
    int parent;
    int8_t from, to;
    int16_t g;
};

struct Open {
    int f, g, node;
    bool operator<(const Open& o) const {
        // priority_queue hands out its largest element, so the comparison is turned round to get
        // the smallest f.
        if (f != o.f) return f > o.f;
        return g < o.g;  // deeper first among equals
    }
};

// The legal moves worth trying: every empty unlocked branch is alike, so only the first is tried,
// and moving a branch's whole content onto an empty branch changes nothing.
void Moves(const BirdSortBoard& board, std::vector<BirdSortSolveMove>& out) {
    out.clear();
    int firstEmpty = -1;
    for (int b = 0; b < board.BranchCount(); ++b)
        if (board.IsEmpty(b) && !board.IsLocked(b)) {
            firstEmpty = b;
            break;
        }
    for (int from = 0; from < board.BranchCount(); ++from) {
        if (board.IsEmpty(from) || board.IsLocked(from)) continue;
        const int group = board.TopGroupSize(from);
        if (group == 0) continue;
        for (int to = 0; to < board.BranchCount(); ++to) {
            if (to == from) continue;
            if (board.IsEmpty(to)) {
                if (to != firstEmpty || group == board.Count(from)) continue;
            }
            if (board.CanMove(from, to)) out.push_back({from, to});
        }
    }
}

struct Search {
    // A reference, so the board given must outlive the search.
    const BirdSortBoard& root;
    int weight;
    // Counts nodes stored, the root included, not nodes expanded.
    long budget;
    long expanded = 0;
    bool exhausted = false;
    std::vector<BirdSortSolveMove> solution;

    BirdSortBoard Replay(const std::vector<Node>& nodes, int index,
                         std::vector<BirdSortSolveMove>& path) const {
        path.clear();
        for (int i = index; nodes[i].parent >= 0; i = nodes[i].parent)
            path.push_back({nodes[i].from, nodes[i].to});
        std::reverse(path.begin(), path.end());
        BirdSortBoard board = root;
        for (const auto& m : path) board.MoveAndFly(m.from, m.to);
        return board;
    }

    bool Run() {
        std::vector<Node> nodes;
        std::unordered_map<uint64_t, int16_t> best;
        std::priority_queue<Open> open;
        nodes.push_back({-1, 0, 0, 0});
        best[StateKey(root)] = 0;
        open.push({weight * BirdSortLowerBound(root), 0, 0});
        std::vector<BirdSortSolveMove> path, moves;
        while (!open.empty()) {
            Open top = open.top();
            open.pop();
            BirdSortBoard board = Replay(nodes, top.node, path);
            if (board.IsWon()) {
                solution = path;
                return true;
            }
            const uint64_t key = StateKey(board);
            if (best[key] < top.g) continue;  // reached again more cheaply since
            ++expanded;
            Moves(board, moves);
            for (const auto& m : moves) {
                BirdSortBoard next = board;
                next.MoveAndFly(m.from, m.to);
                const uint64_t k = StateKey(next);
                const int g = top.g + 1;
                auto it = best.find(k);
                if (it != best.end() && it->second <= g) continue;
                // Returning with exhausted still false tells the caller that the search gave up,
                // not that it ran out of positions.
                if (static_cast<long>(nodes.size()) >= budget) return false;
                best[k] = static_cast<int16_t>(g);
                nodes.push_back({top.node, static_cast<int8_t>(m.from), static_cast<int8_t>(m.to),
                                 static_cast<int16_t>(g)});
                open.push({g + weight * BirdSortLowerBound(next), g, static_cast<int>(nodes.size()) - 1});
            }
        }
        exhausted = true;
        return false;
    }
};

}  // namespace

int BirdSortLowerBound(const BirdSortBoard& board) {
    std::array<int, kBirdKinds + 1> runs{};
    std::array<bool, kBirdKinds + 1> bottom{};
    for (int b = 0; b < board.BranchCount(); ++b) {
        const BirdSortBranch& br = board.Branch(b);
        for (int i = 0; i < br.count; ++i) {
            const int k = br.birds[i].kind;
            if (i == 0) bottom[k] = true;
            if (i == 0 || br.birds[i - 1].kind != k) ++runs[k];
        }
    }
    // Joining r runs of a kind counts r - 1 moves, plus one if the kind sits at no branch bottom,
    // since a full set has to start on an empty branch. Branches 1, 2, 2 and 2, 1 give 1 for each
    // kind, so 2.
    int h = 0;
    for (int k = 0; k <= kBirdKinds; ++k)
        if (runs[k]) h += runs[k] - 1 + (bottom[k] ? 0 : 1);
    return h;
}

BirdSortSolveResult SolveBirdSort(const BirdSortBoard& board, const BirdSortSolveOptions& options) {
    BirdSortSolveResult result;
    if (board.IsWon()) {
        result.solved = result.optimal = true;
        return result;
    }
    if (options.optimalNodeBudget > 0) {
        Search s{board, 1, options.optimalNodeBudget};
        bool ok = s.Run();
        result.expanded += s.expanded;
        if (ok) {
            result.solved = result.optimal = true;
            result.moves = std::move(s.solution);
            return result;
        }
        if (s.exhausted) {
            result.exhausted = true;
            return result;
        }
    }
    for (int weight : {2, 4}) {
        // Each weight starts afresh with the full budget. For g 10 and bound 3, f is 16 at weight
        // 2 and 22 at weight 4, so the bound counts for more.
        Search s{board, weight, options.fallbackNodeBudget};
        bool ok = s.Run();
        result.expanded += s.expanded;
        if (ok) {
            result.solved = true;
            result.moves = std::move(s.solution);
            return result;
        }
        // Another weight changes the order of the search, not the moves tried, so going on would
        // find nothing new.
        if (s.exhausted) {
            result.exhausted = true;
            return result;
        }
    }
    return result;
}

bool IsWinningSequence(BirdSortBoard board, const std::vector<BirdSortSolveMove>& moves) {
    // The board is a copy, so the caller's stays as it is. One move that carries nothing fails the
    // whole sequence.
    for (const auto& m : moves) {
        if (board.MoveAndFly(m.from, m.to).moved == 0) return false;
    }
    return board.IsWon();
}
