#include "games/ordering/rules/ORB_Generator.h"

#include <algorithm>
#include <optional>
#include <set>

#include "games/kit/rules/SplitMix.h"

namespace {

// One band of levels: a board shape, and the targets ramping from `first` to `last`.
struct Band {
    int fromLevel, toLevel;
    int col, row;
    int firstTarget, lastTarget;
};

// Levels 1 and 2 are the guided ones; then each shape eases in below where the last one ended.
constexpr Band kBands[] = {
    {3, 50, 3, 3, 4, 22},      // 3 × 3
    {51, 90, 3, 4, 14, 30},    // 3 wide, 4 tall
    {91, 160, 4, 4, 18, 40},   // 4 × 4
    {161, 220, 4, 5, 24, 44},  // 4 wide, 5 tall
    {221, 300, 5, 5, 28, 52},  // 5 × 5
};

// Every fifth level has two holes: shorter paths, but more ways to go wrong.
bool HasTwoHoles(int level) {
    return level >= 10 && level % 5 == 0;
}

using Dice = Velmora::Kit::SplitMix64;

ORB_Board Ordered(const ORB_LevelPlan& plan, Dice& dice) {
    ORB_Board b(plan.col, plan.row);
    const int cells = plan.col * plan.row;
    std::set<int> gaps{cells};  // one hole in the last cell, as a 15-puzzle has
    while (static_cast<int>(gaps.size()) < plan.holes) gaps.insert(1 + dice.Below(cells - 1));
    for (int p = 1; p <= cells; ++p)
        if (!gaps.count(p)) b.Set(ORB_Board::PositionToCell(p, b.W, b.H), p);
    return b;
}

// A random walk of legal flicks that never undoes the flick just made.
struct RandomWalk {
    ORB_Board board;
    ORB_Flick last{{-1, -1}, DraggedDirection::Down};

    void Step(Dice& dice) {
        std::vector<ORB_Flick> flicks = board.LegalFlicks();
        const ORB_Cell lastTo = ORB_Neighbour(last.from, last.dir);
        std::erase_if(flicks, [&](const ORB_Flick& f) {
            return f.from == lastTo && ORB_Neighbour(f.from, f.dir) == last.from;
        });
        if (flicks.empty()) return;
        last = flicks[dice.Below(static_cast<int>(flicks.size()))];
        board.Flick(last);
    }
};

// Walks away from the ordered board one random flick at a time and measures it once the cheap
// estimate says it may have come far enough: kept when within `tolerance` of the target, walked
// on while still short of it, dropped once past it.
std::optional<ORB_GeneratedLevel> Walk(const ORB_LevelPlan& plan, int tolerance, Dice& dice,
                                       const ORB_SolveLimits& limits) {
    RandomWalk walk{Ordered(plan, dice)};
    const ORB_Board& board = walk.board;
    const int slack = 2 + plan.target / 3;  // how far the estimate may fall short of the truth
    for (int step = 1; step <= plan.target * 10; ++step) {
        walk.Step(dice);
        if (step < plan.target - tolerance || ORB_LowerBound(board) + slack < plan.target) continue;
        if (step % 2 == 0) continue;  // measure every other step: near boards measure alike
        ORB_SolveResult solution = ORB_Solve(board, limits);
        if (!solution.solved) return std::nullopt;
        const int d = ORB_Difficulty(solution);
        if (d > plan.target + tolerance) return std::nullopt;
        if (d >= plan.target - tolerance && !board.CheckWin())
            return ORB_GeneratedLevel{board.ToLevel(), std::move(solution)};
    }
    return std::nullopt;
}

ORB_GeneratedLevel Guided(int level) {
    // Level 1: block 8 stands right of the hole; one flick left wins. Level 2: the hole is
    // bottom left; 7 left, then 8 left.
    ORB_Board b(3, 3);
    for (int p = 1; p <= 6; ++p) b.Set(ORB_Board::PositionToCell(p, 3, 3), p);
    if (level == 1) {
        b.Set({0, 0}, 7);
        b.Set({2, 0}, 8);
    } else {
        b.Set({1, 0}, 7);
        b.Set({2, 0}, 8);
    }
    return {b.ToLevel(), ORB_Solve(b, ORB_ShippedLimits())};
}

}  // namespace

ORB_LevelPlan ORB_PlanOf(int level) {
    ORB_LevelPlan plan;
    if (level <= 2) {
        plan.target = level;
        return plan;
    }
    const Band* band = &kBands[std::size(kBands) - 1];
    for (const Band& b : kBands)
        if (level <= b.toLevel) {
            band = &b;
            break;
        }
    plan.col = band->col;
    plan.row = band->row;
    plan.holes = HasTwoHoles(level) ? 2 : 1;
    const int span = std::max(1, band->toLevel - band->fromLevel);
    const int at = std::clamp(level - band->fromLevel, 0, span);
    plan.target = band->firstTarget + (band->lastTarget - band->firstTarget) * at / span;
    if (plan.holes == 2) plan.target = plan.target * 3 / 4;
    return plan;
}

ORB_SolveLimits ORB_ShippedLimits() {
    return ORB_SolveLimits{400'000, 400'000};
}

std::vector<ORB_GeneratedLevel> ORB_GenerateLevels(uint64_t seed, int count,
                                                   const std::function<void(int)>& progress) {
    std::vector<ORB_GeneratedLevel> levels;
    std::set<std::vector<int>> seen;
    const ORB_SolveLimits limits = ORB_ShippedLimits();
    for (int n = 1; n <= count; ++n) {
        if (n <= 2) {
            levels.push_back(Guided(n));
        } else {
            const ORB_LevelPlan plan = ORB_PlanOf(n);
            Dice dice(seed ^ (0x9e3779b97f4a7c15ULL * static_cast<uint64_t>(n)));
            for (int attempt = 0;; ++attempt) {
                // The window widens slowly so that every level ends, near its target.
                const int tolerance = 1 + attempt / 8;
                std::optional<ORB_GeneratedLevel> made = Walk(plan, tolerance, dice, limits);
                if (!made) continue;
                std::vector<int> key{made->level.col, made->level.row};
                for (const ORB_Piece& p : made->level.pieces)
                    key.insert(key.end(), {p.id, p.type, p.possition});
                if (!seen.insert(key).second) continue;
                levels.push_back(std::move(*made));
                break;
            }
        }
        if (progress) progress(n);
    }
    return levels;
}
