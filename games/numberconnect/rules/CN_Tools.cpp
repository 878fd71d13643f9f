#include "games/numberconnect/rules/CN_Tools.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "games/numberconnect/rules/CN_Board.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Solver.h"
#include "platform/progress.h"

namespace Velmora::ChainsNumber {
namespace {

constexpr int kChapter = 30;

// Plays `chain` (cell indexes from cell 1) through the step rule; returns the reason it fails.
std::string Replay(const CN_Level& level, const std::vector<int>& chain, bool guided) {
    CN_Board board;
    board.Build(level);
    if (guided) board.StartGuided();
    if (chain.empty() || board.Last() != chain.front()) return "the chain does not start at cell 1";
    for (size_t i = 1; i < chain.size(); ++i) {
        if (board.IsWon()) return "won before the chain's end";
        if (board.Touch(chain[i]) != TouchResult::Accepted)
            return std::string(guided ? "the guided mode" : "the step rule") + " refuses number " +
                   std::to_string(i + 1);
    }
    return board.IsWon() ? std::string() : "the chain does not win";
}

struct ChapterStats {
    int levels = 0;
    int minCells = 1 << 30, maxCells = 0;
    int minCol = 99, maxCol = 0, minRow = 99, maxRow = 0;
    long givens = 0, open = 0, blocked = 0;
    int longestGap = 0;
    long nodes = 0, maxNodes = 0;
};

int Givens(const CN_Level& level) {
    int n = 0;
    for (const Grid& g : level.grid) n += (g.num != 0 && g.show) ? 1 : 0;
    // The largest number is shown whatever the file says.
    for (const Grid& g : level.grid)
        if (g.num == level.OpenCells() && !g.show) ++n;
    return n;
}

int LongestGap(const CN_Level& level) {
    const int max = level.OpenCells();
    std::vector<char> shown(max + 1, 0);
    for (const Grid& g : level.grid)
        if (g.num) shown[g.num] = g.show || g.num == max;
    int longest = 0, run = 0;
    for (int n = 1; n <= max; ++n) {
        run = shown[n] ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

std::vector<int> FileChain(const CN_Level& level) {
    std::vector<int> chain(level.OpenCells(), -1);
    for (size_t i = 0; i < level.grid.size(); ++i)
        if (level.grid[i].num) chain[level.grid[i].num - 1] = static_cast<int>(i);
    return chain;
}

}  // namespace

int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    std::vector<ChapterStats> chapters((kLevelCount + kChapter - 1) / kChapter);
    int failures = 0;
    long totalNodes = 0;
    ProgressLine progress("verifying numberconnect", kLevelCount);
    for (int number = 1; number <= kLevelCount; ++number) {
        progress.Update(number - 1);
        auto fail = [&](const std::string& reason) {
            out << "numberconnect level " << number << ": " << reason << "\n";
            ++failures;
        };
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            fail(loaded.error);
            continue;
        }
        const CN_Level& level = *loaded.level;
        if (const std::string reason = CheckLevel(level); !reason.empty()) {
            fail(reason);
            continue;
        }
        const CountResult count = CountSolutions(level, 2);
        if (count.solutions != 1) {
            fail(count.solutions == 0 ? "no solution" : "more than one solution");
            continue;
        }
        if (count.chains[0] != FileChain(level)) {
            fail("the solution is not the file's chain");
            continue;
        }
        if (const std::string reason = Replay(level, count.chains[0], false); !reason.empty()) {
            fail(reason);
            continue;
        }
        if (number <= kGuidedLevels) {
            if (const std::string reason = Replay(level, count.chains[0], true); !reason.empty()) {
                fail(reason);
                continue;
            }
        }
        ChapterStats& s = chapters[(number - 1) / kChapter];
        const int cells = level.col * level.row;
        ++s.levels;
        s.minCells = std::min(s.minCells, cells);
        s.maxCells = std::max(s.maxCells, cells);
        s.minCol = std::min(s.minCol, level.col);
        s.maxCol = std::max(s.maxCol, level.col);
        s.minRow = std::min(s.minRow, level.row);
        s.maxRow = std::max(s.maxRow, level.row);
        s.givens += Givens(level);
        s.open += level.OpenCells();
        s.blocked += cells - level.OpenCells();
        s.longestGap = std::max(s.longestGap, LongestGap(level));
        s.nodes += count.nodes;
        s.maxNodes = std::max(s.maxNodes, count.nodes);
        totalNodes += count.nodes;
    }
    progress.Finish();

    for (size_t c = 0; c < chapters.size(); ++c) {
        const ChapterStats& s = chapters[c];
        const int first = static_cast<int>(c) * kChapter + 1;
        const int last = std::min(first + kChapter - 1, kLevelCount);
        char line[256];
        if (s.levels == 0) {
            std::snprintf(line, sizeof line, "  chapter %2zu (%d-%d): no good level\n", c + 1, first, last);
        } else {
            std::snprintf(
                line, sizeof line,
                "  chapter %2zu (%3d-%3d): %dx%d..%dx%d, %.0f open cells, %.1f blocked, %.0f%% given, "
                "longest blank run %d, search %ld steps a level (most %ld)\n",
                c + 1, first, last, s.minCol, s.minRow, s.maxCol, s.maxRow,
                static_cast<double>(s.open) / s.levels, static_cast<double>(s.blocked) / s.levels,
                100.0 * s.givens / std::max(1L, s.open), s.longestGap, s.nodes / s.levels, s.maxNodes);
        }
        out << line;
    }
    out << "numberconnect: " << kLevelCount - failures << "/" << kLevelCount
        << " levels good, each with exactly one solution; " << totalNodes << " search steps in all\n";
    return failures == 0 ? 0 : 1;
}

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, level));
    if (!loaded.ok()) {
        out << "numberconnect level " << level << ": " << loaded.error << "\n";
        return 1;
    }
    const CountResult count = CountSolutions(*loaded.level, 2);
    if (count.solutions == 0) {
        out << "numberconnect level " << level << ": no solution\n";
        return 1;
    }
    const CN_Level& l = *loaded.level;
    out << "numberconnect level " << level << ": " << l.col << "x" << l.row << ", " << l.OpenCells()
        << " cells, " << Givens(l) << " given, " << (count.solutions == 1 ? "unique" : "not unique") << " ("
        << count.nodes << " search steps); cells x,y from 1 to " << l.OpenCells() << "\n";
    for (int cell : count.chains[0]) out << l.grid[cell].x << "," << l.grid[cell].y << "\n";
    return 0;
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    std::vector<CN_Level> levels;
    for (int number = 1; number <= kLevelCount; ++number) {
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            out << "numberconnect level " << number << ": " << loaded.error << "\n";
            return 1;
        }
        levels.push_back(*loaded.level);
    }
    double total = 0;
    for (size_t first = 0; first < levels.size(); first += kChapter) {
        const auto start = std::chrono::steady_clock::now();
        long nodes = 0;
        const size_t last = std::min(levels.size(), first + kChapter);
        for (size_t i = first; i < last; ++i) nodes += CountSolutions(levels[i], 2).nodes;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        out << "numberconnect count levels " << first + 1 << "-" << last << ": " << ms << " ms, " << nodes
            << " search steps\n";
    }
    out << "numberconnect count total: " << total << " ms for " << levels.size() << " levels\n";
    return 0;
}

std::vector<std::pair<int, int>> SolutionCells(const std::string& assetsDir, int level) {
    const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, level));
    if (!loaded.ok()) return {};
    const CountResult count = CountSolutions(*loaded.level, 1);
    if (count.solutions == 0) return {};
    std::vector<std::pair<int, int>> cells;
    for (int cell : count.chains[0])
        cells.emplace_back(loaded.level->grid[cell].x, loaded.level->grid[cell].y);
    return cells;
}

}  // namespace Velmora::ChainsNumber
