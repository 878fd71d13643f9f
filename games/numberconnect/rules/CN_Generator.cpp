/*
 * Turns a seed and a level number into one finished level. PlanFor draws the targets, PlaceBlocks
 * and FindPath shape the board and lay the solution chain, and GenerateLevel then settles the
 * givens by asking CountSolutions about one candidate level after another. Once the path is found
 * it stays fixed, and just the set of givens changes. Blocks, path and givens of a level draw from
 * one shared CN_Random, so adding, dropping or reordering a draw shifts the choices after it and
 * changes the levels.
 */
#include "games/numberconnect/rules/CN_Generator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Random.h"
#include "games/numberconnect/rules/CN_Solver.h"

namespace Velmora::ChainsNumber {
namespace {

// A uniqueness proof that needs more steps than this is not wanted: the level gets another given.
constexpr long kNodeBudget = 120000;

// The salt gives PlanFor (1) and GenerateLevel (2) separate random streams for the same level, so
// a changed draw in one does not shift the draws of the other. Overflow wraps, the arithmetic
// being unsigned.
std::uint64_t LevelSeed(std::uint64_t seed, int number, int salt) {
    return seed * 1000003ull + static_cast<std::uint64_t>(number) * 7919ull +
           static_cast<std::uint64_t>(salt);
}

struct Grid2 {
    int col;
    int row;
    std::vector<char> open;  // row-major
    // Positions outside the grid count as not open, so the neighbour scans need no edge tests of
    // their own.
    bool Open(int x, int y) const { return x >= 0 && x < col && y >= 0 && y < row && open[y * col + x]; }
    int OpenNeighbours(int x, int y) const {
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && Open(x + dx, y + dy)) ++n;
        return n;
    }
};

// Blocks `count` cells (often mirrored left to right, for a tidier board) so that the open cells
// hang together and each has at least two open neighbours.
bool PlaceBlocks(Grid2& g, int count, CN_Random& rng) {
    const bool mirror = rng.Below(3) != 0;
    int placed = 0;
    for (int tries = 0; placed < count && tries < count * 40; ++tries) {
        const int x = rng.Below(g.col);
        const int y = rng.Below(g.row);
        std::vector<int> cells{y * g.col + x};
        // The middle column of an odd width is its own mirror image and stays a single cell. A
        // pair begun at count - 1 ends one over: with 5 wanted and 4 placed, 6 are blocked.
        if (mirror && g.col - 1 - x != x) cells.push_back(y * g.col + (g.col - 1 - x));
        bool free = true;
        for (int c : cells) free = free && g.open[c];
        if (!free || placed + static_cast<int>(cells.size()) > count + 1) continue;
        for (int c : cells) g.open[c] = 0;
        bool fine = true;
        // A cell inside the chain needs one neighbour to come from and another to leave to, so a
        // block that leaves some open cell with fewer is taken back.
        for (int yy = 0; yy < g.row && fine; ++yy)
            for (int xx = 0; xx < g.col && fine; ++xx)
                if (g.Open(xx, yy) && g.OpenNeighbours(xx, yy) < 2) fine = false;
        if (fine) {
            // The open cells must stay in one piece.
            std::vector<char> seen(g.open.size(), 0);
            std::vector<int> stack;
            int total = 0, reached = 0;
            for (size_t i = 0; i < g.open.size(); ++i)
                if (g.open[i]) {
                    ++total;
                    // The stack is empty just for the first open cell, so the flood has a single
                    // start.
                    if (stack.empty() && !seen[i]) {
                        stack.push_back(static_cast<int>(i));
                        seen[i] = 1;
                    }
                }
            while (!stack.empty()) {
                const int a = stack.back();
                stack.pop_back();
                ++reached;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x2 = a % g.col + dx, y2 = a / g.col + dy;
                        if ((dx || dy) && g.Open(x2, y2) && !seen[y2 * g.col + x2]) {
                            seen[y2 * g.col + x2] = 1;
                            stack.push_back(y2 * g.col + x2);
                        }
                    }
            }
            fine = reached == total;
        }
        if (!fine) {
            for (int c : cells) g.open[c] = 1;
            continue;
        }
        placed += static_cast<int>(cells.size());
    }
    // On false the grid keeps the blocks placed so far; the caller has to reopen it before another
    // try.
    return placed >= count;
}

// A king-move path through every open cell: Warnsdorff's rule (go where the fewest onward moves
// are left) with some noise, restarted from other cells until one covers the grid.
std::vector<int> FindPath(const Grid2& g, CN_Random& rng) {
    std::vector<int> openCells;
    for (int i = 0; i < g.col * g.row; ++i)
        if (g.open[i]) openCells.push_back(i);
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::vector<char> used(g.open.size(), 0);
        std::vector<int> path{openCells[rng.Below(static_cast<int>(openCells.size()))]};
        used[path[0]] = 1;
        // At 1.6 a cell with 3 onward moves can beat one with 2 (3.1 against 3.5). At 0.6 the
        // noise just breaks ties, since 2 onward moves score below 2.6.
        const double noise = attempt < 200 ? 1.6 : 0.6;
        while (path.size() < openCells.size()) {
            const int at = path.back();
            int best = -1;
            double bestScore = 1e9;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % g.col + dx, y = at / g.col + dy;
                    if (!(dx || dy) || !g.Open(x, y) || used[y * g.col + x]) continue;
                    int onward = 0;
                    for (int ey = -1; ey <= 1; ++ey)
                        for (int ex = -1; ex <= 1; ++ex)
                            if ((ex || ey) && g.Open(x + ex, y + ey) && !used[(y + ey) * g.col + x + ex])
                                ++onward;
                    // A dead end scores at least 100, so it loses to a cell that leads on, yet it
                    // can still be picked: the last cell of a full path has no onward moves.
                    const double score = onward == 0 ? 100.0 + rng.Unit() : onward + rng.Unit() * noise;
                    if (score < bestScore) {
                        bestScore = score;
                        best = y * g.col + x;
                    }
                }
            if (best < 0) break;
            used[best] = 1;
            path.push_back(best);
        }
        if (path.size() == openCells.size()) return path;
    }
    return {};
}

// Cells are listed row by row, so a cell's place in the list equals its index in `path`; blocked
// cells keep number 0.
CN_Level MakeLevel(const Grid2& g, const std::vector<int>& path, const std::set<int>& givens) {
    CN_Level level;
    level.col = g.col;
    level.row = g.row;
    std::vector<int> number(g.open.size(), 0);
    for (size_t k = 0; k < path.size(); ++k) number[path[k]] = static_cast<int>(k) + 1;
    for (int y = 0; y < g.row; ++y)
        for (int x = 0; x < g.col; ++x) {
            const int i = y * g.col + x;
            level.grid.push_back(Grid{i, number[i], x, y, number[i] != 0 && givens.count(number[i]) > 0});
        }
    return level;
}

// Counts the blanks between neighbouring givens: {1, 4, 9} has stretches of 2 and 4, so the result
// is 4. Blanks outside the first and last given are not seen, which is why 1 and max must stay in
// the set.
int LongestGap(const std::set<int>& givens) {
    int longest = 0, previous = 0;
    for (int n : givens) {
        if (previous) longest = std::max(longest, n - previous - 1);
        previous = n;
    }
    return longest;
}

}  // namespace

LevelPlan PlanFor(int number, std::uint64_t seed) {
    CN_Random rng(LevelSeed(seed, number, 1));
    LevelPlan plan;
    if (number <= kGuidedLevels) return plan;
    // Runs from 0 at level 1 to 1 at level 396. There the plan is 10 x 12 cells, no blocks or 10
    // to 24 of them, gaps of up to 15 and a share of 0.28.
    const double t = static_cast<double>(number - 1) / (kLevelCount - 1);
    plan.col = std::clamp(4 + static_cast<int>(std::floor(t * 6.999 + rng.Unit() * 0.8 - 0.5)), 4, 10);
    plan.row = std::clamp(plan.col + static_cast<int>(std::floor(t * 2.5 + rng.Unit() * 1.2)), plan.col, 12);
    if (number > 45 && rng.Below(4) != 0) {
        const double share = (0.04 + 0.10 * t) * (0.6 + 0.8 * rng.Unit());
        plan.blocked = std::max(1, static_cast<int>(std::lround(plan.col * plan.row * share)));
    }
    plan.maxGap = static_cast<int>(std::lround(3 + 12 * t));
    plan.minShare = 0.6 - 0.32 * t;
    return plan;
}

GeneratedLevel GenerateLevel(int number, std::uint64_t seed) {
    const LevelPlan plan = PlanFor(number, seed);
    CN_Random rng(LevelSeed(seed, number, 2));
    Grid2 g{plan.col, plan.row, {}};
    std::vector<int> path;
    // Repeats until a path is found, with no limit on the tries. The random state carries on from
    // one try to the next, so a retry does not replay the same draws.
    for (int attempt = 0; path.empty(); ++attempt) {
        g.open.assign(plan.col * plan.row, 1);
        // A board that refuses its blocks or its path is tried afresh, with fewer blocks after a while.
        if (!PlaceBlocks(g, attempt < 20 ? plan.blocked : plan.blocked / 2, rng)) continue;
        path = FindPath(g, rng);
    }
    const int max = static_cast<int>(path.size());

    std::set<int> givens{1, max};
    for (int k = 1;;) {
        // Each step leaves between about half of maxGap and maxGap blanks: a maxGap of 3 steps by
        // 3 or 4, leaving 2 or 3. The last stretch, up to max, cannot exceed maxGap either.
        k += rng.Between((plan.maxGap + 1) / 2 + 1, plan.maxGap + 1);
        if (k >= max) break;
        givens.insert(k);
    }

    // Add givens until the solution is the only one.
    CountResult count;
    for (;;) {
        count = CountSolutions(MakeLevel(g, path, givens), 2, kNodeBudget);
        // A single solution found before the budget ran out proves nothing, so both conditions are
        // needed.
        if (!count.exhausted && count.solutions == 1) break;
        if (!count.exhausted && count.solutions == 0)
            break;  // cannot happen: `path` solves it; verify says so
        if (count.exhausted) {
            // Too costly to prove: split the longest stretch of blanks.
            int previous = 0, bestFrom = 1, bestLength = -1;
            for (int n : givens) {
                if (previous && n - previous > bestLength) {
                    bestLength = n - previous;
                    bestFrom = previous;
                }
                previous = n;
            }
            // With givens 1 and 9 and nothing between, the length is 8 and the new given is 1 + 4
            // = 5.
            givens.insert(bestFrom + bestLength / 2);
            continue;
        }
        // Both chains are cell indexes of the level built row by row, so they compare with `path`.
        const std::vector<int>& other = count.chains[0] == path ? count.chains[1] : count.chains[0];
        // Position k of a chain holds number k + 1. Chains that part at positions 4 and 5 offer
        // numbers 5 and 6, and the one picked is pinned to its cell in `path`.
        std::vector<int> differ;
        for (int k = 0; k < max; ++k)
            if (other[k] != path[k]) differ.push_back(k + 1);
        givens.insert(differ[rng.Below(static_cast<int>(differ.size()))]);
    }

    // Thin the givens while the solution stays unique and no stretch grows beyond the plan.
    std::vector<int> order(givens.begin(), givens.end());
    // Shuffled through CN_Random because std::shuffle may give another order with another library.
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[rng.Below(static_cast<int>(i))]);
    // A floor for the thinning, not a target: 120 open cells at 0.28 give 34, and a set that is
    // already that small is left alone.
    const size_t keep = static_cast<size_t>(std::ceil(plan.minShare * max));
    for (int n : order) {
        if (givens.size() <= keep) break;
        if (n == 1 || n == max) continue;
        std::set<int> fewer = givens;
        fewer.erase(n);
        // The cheap gap test goes before the search, which may take up to kNodeBudget steps.
        if (LongestGap(fewer) > plan.maxGap) continue;
        const CountResult c = CountSolutions(MakeLevel(g, path, fewer), 2, kNodeBudget);
        // A given also stays when the search runs out of budget. `count` follows the accepted set,
        // so the nodes returned belong to the final givens.
        if (!c.exhausted && c.solutions == 1) {
            givens = std::move(fewer);
            count = c;
        }
    }
    return GeneratedLevel{MakeLevel(g, path, givens), count.nodes};
}

std::vector<GeneratedLevel> GenerateLevels(std::uint64_t seed, int count,
                                           const std::function<void(int)>& progress) {
    std::vector<GeneratedLevel> levels;
    levels.reserve(count);
    // Levels do not depend on one another, so a smaller count yields the same first levels.
    for (int number = 1; number <= count; ++number) {
        levels.push_back(GenerateLevel(number, seed));
        if (progress) progress(number);
    }
    return levels;
}

}  // namespace Velmora::ChainsNumber
