#include "games/ordering/rules/ORB_LevelTools.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>

#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_Solver.h"
#include "games/ordering/rules/ORB_Tutorial.h"
#include "platform/progress.h"

namespace {

constexpr int kBlockOfLevels = 50;

// Plays `moves` the way a player does, through the level-2 guide where it applies. Returns the
// reason when a flick is refused, empty when the moves end on an ordered board.
std::string Replay(int level, ORB_Board board, const std::vector<ORB_Flick>& moves) {
    ORB_Tutorial tutorial;
    if (level == 2) tutorial.Start(ORB_Tutorial::LevelTwoSteps());
    for (size_t i = 0; i < moves.size(); ++i) {
        const ORB_Flick& f = moves[i];
        const std::string where = "move " + std::to_string(i + 1) + " (" + std::to_string(f.from.x) + "," +
                                  std::to_string(f.from.y) + "," + DirectionName(f.dir) + ")";
        if (board.CheckWin()) return where + ": the board is already ordered before it";
        if (!tutorial.CanSelect(f.from)) return where + ": the guide does not let that block be chosen";
        if (!tutorial.OnRelease(board, f.from, f.dir).mayMove) return where + ": the guide refuses the flick";
        if (!board.Flick(f)) return where + ": the flick rule refuses it";
    }
    if (!board.CheckWin()) return "the moves do not order the board";
    return {};
}

struct Block {
    int shortest = INT_MAX, longest = 0, levels = 0, optimal = 0, total = 0, lowestBound = INT_MAX;
    long long expanded = 0;
    double milliseconds = 0;
    void Add(const ORB_SolveResult& r) {
        const int d = ORB_Difficulty(r);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
        total += d;
        ++levels;
        optimal += r.optimal ? 1 : 0;
        expanded += r.expanded;
    }
};

std::string BlockLabel(size_t b) {
    const int first = static_cast<int>(b) * kBlockOfLevels + 1;
    return std::to_string(first) + "-" +
           std::to_string(std::min(first + kBlockOfLevels - 1, kOrderShippedLevels));
}

}  // namespace

std::string ORB_ShippedLevelProblem(const ORB_LevelData& level) {
    const int cells = level.col * level.row;
    if (static_cast<int>(level.pieces.size()) != cells)
        return "has " + std::to_string(level.pieces.size()) + " pieces for " + std::to_string(cells) +
               " cells";
    const ORB_Board board = ORB_Board::FromLevel(level);
    if (board.HoleCount() == 0) return "has no empty cell";
    if (board.CheckWin()) return "is already ordered before the first move";
    return {};
}

std::vector<ORB_Flick> ORB_PlanLevel(int level, const ORB_Board& board) {
    if (level == 2) {
        const auto steps = ORB_Tutorial::LevelTwoSteps();
        std::vector<ORB_Flick> guided;
        for (size_t i = 0; i + 1 < steps.size(); i += 2) guided.push_back({steps[i], DraggedDirection::Left});
        if (Replay(2, board, guided).empty()) return guided;
    }
    ORB_SolveResult r = ORB_Solve(board, ORB_ShippedLimits());
    return r.solved ? r.moves : std::vector<ORB_Flick>{};
}

int ORB_VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    std::vector<Block> blocks((kOrderShippedLevels + kBlockOfLevels - 1) / kBlockOfLevels);
    std::map<std::string, int> shapes;
    int failures = 0, optimal = 0;
    Velmora::ProgressLine progress("verifying ordering", kOrderShippedLevels);
    for (int number = 1; number <= kOrderShippedLevels; ++number) {
        progress.Update(number - 1);
        auto fail = [&](const std::string& reason) {
            out << "ordering level " << number << ": " << reason << "\n";
            ++failures;
        };
        const ORB_LevelLoadResult loaded = ORB_LoadLevelFile(ORB_LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            fail(loaded.error);
            continue;
        }
        if (const std::string problem = ORB_ShippedLevelProblem(*loaded.level); !problem.empty()) {
            fail(problem);
            continue;
        }
        const ORB_Board board = ORB_Board::FromLevel(*loaded.level);
        const ORB_SolveResult solution = ORB_Solve(board, ORB_ShippedLimits());
        if (!solution.solved) {
            fail("the solver finds no solution");
            continue;
        }
        if (const std::string reason = Replay(number, board, solution.moves); !reason.empty()) {
            fail(reason);
            continue;
        }
        if (number == 1 && !(solution.moves.front() == ORB_Flick{{2, 0}, DraggedDirection::Left})) {
            fail("the hand's flick (2,0) to (1,0) does not start the solution");
            continue;
        }
        if (number == 2) {
            const std::vector<ORB_Flick> guided = ORB_PlanLevel(2, board);
            if (guided.size() != 2 || !Replay(2, board, guided).empty() || solution.moves.size() != 2) {
                fail("the two guided steps do not win it");
                continue;
            }
        }
        optimal += solution.optimal ? 1 : 0;
        blocks[(number - 1) / kBlockOfLevels].Add(solution);
        ++shapes[std::to_string(board.W) + "x" + std::to_string(board.H) +
                 (board.HoleCount() > 1 ? " 2 holes" : "")];
    }
    progress.Finish();

    out << "ordering: " << kOrderShippedLevels - failures << "/" << kOrderShippedLevels << " levels proven, "
        << optimal << " shortest, the rest bounded; boards:";
    for (auto& [shape, count] : shapes) out << " " << shape << " " << count << ",";
    out << " solution length (shortest, or lower bound) per 50:";
    for (size_t b = 0; b < blocks.size(); ++b) {
        const Block& s = blocks[b];
        out << " " << BlockLabel(b) << " ";
        if (s.levels == 0)
            out << "none";
        else
            out << s.shortest << ".." << s.longest << " (mean " << s.total / s.levels << ", " << s.optimal
                << " shortest)";
        out << (b + 1 < blocks.size() ? "," : "\n");
    }
    return failures == 0 ? 0 : 1;
}

int ORB_SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    const ORB_LevelLoadResult loaded = ORB_LoadLevelFile(ORB_LevelFilePath(assetsDir, level));
    if (!loaded.ok()) {
        out << "ordering level " << level << ": " << loaded.error << "\n";
        return 1;
    }
    const ORB_Board board = ORB_Board::FromLevel(*loaded.level);
    const ORB_SolveResult r = ORB_Solve(board, ORB_ShippedLimits());
    if (!r.solved) {
        out << "ordering level " << level << ": no solution found\n";
        return 1;
    }
    out << "ordering level " << level << " (" << board.W << "x" << board.H << ", " << board.HoleCount()
        << (board.HoleCount() == 1 ? " hole" : " holes") << "): " << r.moves.size() << " flicks, "
        << (r.optimal ? "shortest" : "no solution shorter than " + std::to_string(r.lowerBound)) << "\n";
    for (const ORB_Flick& f : r.moves)
        out << f.from.x << "," << f.from.y << "," << DirectionName(f.dir) << "\n";
    return 0;
}

int ORB_BenchSolve(const std::string& assetsDir, std::ostream& out) {
    std::vector<Block> blocks((kOrderShippedLevels + kBlockOfLevels - 1) / kBlockOfLevels);
    for (int number = 1; number <= kOrderShippedLevels; ++number) {
        const ORB_LevelLoadResult loaded = ORB_LoadLevelFile(ORB_LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            out << loaded.error << "\n";
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        const ORB_SolveResult r = ORB_Solve(ORB_Board::FromLevel(*loaded.level), ORB_ShippedLimits());
        Block& b = blocks[(number - 1) / kBlockOfLevels];
        b.milliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        b.Add(r);
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        out << "ordering solve " << BlockLabel(i) << ": " << blocks[i].milliseconds / blocks[i].levels
            << " ms/level, " << blocks[i].expanded / blocks[i].levels << " nodes/level\n";
    return 0;
}
