/*
 * Connects the number-chain rules to the kit's level tools. Rules() fills a table of callbacks
 * that load, check, play, solve and compare levels, and the kit's verify, solve and bench drivers
 * work through that table. VerifyLevels wraps the table's solution check to collect chapter
 * figures on the way, and SolveLevel replaces the text that describes a move. SolutionCells leaves
 * the table aside and goes straight from loader to solver. A chain is a list of grid indexes
 * beginning with cell 1, while a move list begins with cell 2.
 */
#include "games/numberconnect/rules/CN_Tools.h"

#include <algorithm>
#include <cstdio>

#include "games/numberconnect/rules/CN_Board.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Solver.h"

namespace Velmora::ChainsNumber {
namespace {

// Level n belongs to chapter index (n - 1) / 30, so level 30 falls in index 0 and level 31 in
// index 1.
constexpr int kChapter = 30;

// Plays `chain` (cell indexes from cell 1) through the step rule; returns the reason it fails.
std::string Replay(const CN_Level& level, const std::vector<int>& chain, bool guided) {
    CN_Board board;
    board.Build(level);
    if (guided) board.StartGuided();
    // Build has already put the chain on its starting cell, so the first entry is only compared
    // and the touches begin at index 1.
    if (chain.empty() || board.Last() != chain.front()) return "the chain does not start at cell 1";
    for (size_t i = 1; i < chain.size(); ++i) {
        // Tested before each touch: a win here means the chain still has cells that the board no
        // longer needs.
        if (board.IsWon()) return "won before the chain's end";
        // Index i holds number i + 1, so a refusal at i = 1 is reported as number 2.
        if (board.Touch(chain[i]) != TouchResult::Accepted)
            return std::string(guided ? "the guided mode" : "the step rule") + " refuses number " +
                   std::to_string(i + 1);
    }
    return board.IsWon() ? std::string() : "the chain does not win";
}

// Sums and extremes over the good levels of one chapter. The minimums start high and the maximums
// at 0 so that the first level added sets both, which holds for sides up to 99. While `levels` is
// 0 the other fields mean nothing.
struct ChapterStats {
    int levels = 0;
    int minCol = 99, maxCol = 0, minRow = 99, maxRow = 0;
    long givens = 0, open = 0, blocked = 0;
    int longestGap = 0;
    long nodes = 0, maxNodes = 0;
};

// Counts the numbers visible at the start. The second pass adds the largest number only where the
// file hides it, so it is never counted twice: with 9 open cells, shown 1 and 4 give 2 + 1 = 3,
// and shown 1, 4 and 9 give 3 + 0 = 3.
int Givens(const CN_Level& level) {
    int n = 0;
    for (const Grid& g : level.grid) n += (g.num != 0 && g.show) ? 1 : 0;
    // The largest number is shown whatever the file says.
    for (const Grid& g : level.grid)
        if (g.num == level.OpenCells() && !g.show) ++n;
    return n;
}

// Finds the longest run of consecutive numbers that are not shown. With 6 open cells and 1 and 4
// shown, 2 and 3 make a run of 2, 5 a run of 1, and 6 counts as shown, so the result is 2. The
// numbers index `shown`, so they must lie in 1..max.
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

// Turns the grid around: the grid tells which number a cell holds, the result tells which cell a
// number lies on. Number 3 at grid index 7 gives chain[2] = 7. A number absent from the grid
// leaves -1 in its place.
std::vector<int> FileChain(const CN_Level& level) {
    std::vector<int> chain(level.OpenCells(), -1);
    for (size_t i = 0; i < level.grid.size(); ++i)
        if (level.grid[i].num) chain[level.grid[i].num - 1] = static_cast<int>(i);
    return chain;
}

// Canonical text of a level: the givens and blocked cells of the grid in each of its mirror images
// (the four of a rectangle, the eight of a square), the smallest of them. Two levels with the same
// text are the same puzzle, seen in a mirror.
std::string Canonical(const CN_Level& level) {
    std::string best;
    // The bits of t choose the image: 1 flips the columns, 2 flips the rows, 4 exchanges x and y
    // first. So t = 5 exchanges the axes and then flips the columns.
    for (int t = 0; t < 8; ++t) {
        const bool swap = t >= 4;
        const int col = swap ? level.row : level.col, row = swap ? level.col : level.row;
        // Exchanging the axes of a rectangle changes its size, so the images from t = 4 on count
        // for squares only.
        if (swap && level.col != level.row) break;
        std::vector<int> cells(static_cast<size_t>(col * row), -1);
        for (const Grid& g : level.grid) {
            int x = swap ? g.y : g.x, y = swap ? g.x : g.y;
            if (t & 1) x = col - 1 - x;
            if (t & 2) y = row - 1 - y;
            if (x < 0 || y < 0 || x >= col || y >= row) continue;
            const bool given = g.num != 0 && (g.show || g.num == level.OpenCells());
            // 0 marks a blocked cell and -1 a blank one. Hidden numbers stay out of the text, so
            // levels that differ only in them compare as equal.
            cells[static_cast<size_t>(y * col + x)] = g.num == 0 ? 0 : given ? g.num : -1;
        }
        // The size in front keeps apart boards with equal cell lists but different shapes, such as
        // 2x6 and 3x4.
        std::string text = std::to_string(col) + "x" + std::to_string(row) + ":";
        for (int c : cells) text += std::to_string(c) + ",";
        if (best.empty() || text < best) best = text;
    }
    return best;
}

CN_Board StartBoard(const CN_Level& level) {
    CN_Board board;
    board.Build(level);
    return board;
}

}  // namespace

Kit::LevelRules<CN_Level, CN_Board, int> Rules(const std::string& assetsDir) {
    Kit::LevelRules<CN_Level, CN_Board, int> rules;
    rules.game = "numberconnect";
    rules.levelCount = kLevelCount;
    // The directory is captured by value, so the table stays usable after the caller's string is
    // gone.
    rules.load = [assetsDir](int number) {
        LevelLoadResult r = LoadLevelFile(LevelFilePath(assetsDir, number));
        return Kit::Loaded<CN_Level>{std::move(r.level), r.error};
    };
    rules.validate = [](int, const CN_Level& level) { return CheckLevel(level); };
    rules.start = StartBoard;
    rules.moves = [](const CN_Board& board) { return board.Steps(); };
    rules.apply = [](CN_Board& board, const int& cell) { return board.Touch(cell) == TouchResult::Accepted; };
    rules.won = [](const CN_Board& board) { return board.IsWon(); };
    rules.solve = [](const CN_Level& level) {
        // Counting to 2 proves the one solution unique; every solution has max - 1 links.
        const CountResult count = CountSolutions(level, 2);
        Kit::Solved<int> solved;
        solved.states = count.nodes;
        if (count.solutions == 0) {
            solved.error = count.exhausted ? "the search ran out" : "no solution";
            return solved;
        }
        solved.solved = true;
        solved.optimal = true;
        // The start board already stands on cell 1, so the moves leave it out: the chain 4, 5, 8
        // becomes the moves 5, 8.
        solved.moves.assign(count.chains[0].begin() + 1, count.chains[0].end());
        // `solved` stays true and the first chain is kept; the second solution is reported through
        // the error text, which checkSolution tests first.
        if (count.solutions > 1) solved.error = "more than one solution";
        return solved;
    };
    rules.canonical = Canonical;
    rules.describe = [](const CN_Board&, const int& cell) { return "cell " + std::to_string(cell); };
    rules.checkSolution = [](int number, const CN_Level& level,
                             const Kit::Solved<int>& solved) -> std::string {
        if (!solved.error.empty()) return solved.error;
        std::vector<int> chain = FileChain(level);
        // The file's first cell is skipped to match the move list. Here the chain has at least one
        // cell, because an unsolved level has already returned with its error.
        if (std::vector<int>(chain.begin() + 1, chain.end()) != solved.moves)
            return "the solution is not the file's chain";
        if (number <= kGuidedLevels) return Replay(level, chain, true);
        return {};
    };
    return rules;
}

// Measures the chapters during the kit's own pass, so no level is solved a second time for them.
// The chapter count is rounded up: 396 levels give (396 + 29) / 30 = 14 chapters, the last holding
// 6 levels.
int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    Kit::LevelRules<CN_Level, CN_Board, int> rules = Rules(assetsDir);
    // The chapters' measures are gathered from the levels that pass every check.
    std::vector<ChapterStats> chapters((kLevelCount + kChapter - 1) / kChapter);
    // Copied before the field is replaced. A wrapper that called rules.checkSolution itself would
    // call itself without end.
    const auto check = rules.checkSolution;
    rules.checkSolution = [&](int number, const CN_Level& level, const Kit::Solved<int>& solved) {
        std::string why = check(number, level, solved);
        // A failing level returns here, before it can touch the chapter's figures.
        if (!why.empty()) return why;
        ChapterStats& s = chapters[static_cast<size_t>((number - 1) / kChapter)];
        const int cells = level.col * level.row;
        ++s.levels;
        s.minCol = std::min(s.minCol, level.col);
        s.maxCol = std::max(s.maxCol, level.col);
        s.minRow = std::min(s.minRow, level.row);
        s.maxRow = std::max(s.maxRow, level.row);
        s.givens += Givens(level);
        s.open += level.OpenCells();
        s.blocked += cells - level.OpenCells();
        s.longestGap = std::max(s.longestGap, LongestGap(level));
        s.nodes += solved.states;
        s.maxNodes = std::max(s.maxNodes, solved.states);
        return why;
    };
    rules.summaryNote = [] { return std::string("each the only solution, which is the file's chain"); };
    const int rc = Kit::Verify(rules, out);
    for (size_t c = 0; c < chapters.size(); ++c) {
        const ChapterStats& s = chapters[c];
        const int first = static_cast<int>(c) * kChapter + 1;
        const int last = std::min(first + kChapter - 1, kLevelCount);
        char line[256];
        // Without a good level the averages below would divide by zero.
        if (s.levels == 0) {
            std::snprintf(line, sizeof line, "  chapter %2zu (%d-%d): no good level\n", c + 1, first, last);
        } else {
            // Averages are per good level, but the given share is taken over all open cells of the
            // chapter: 60 givens in 200 open cells print as 30%.
            std::snprintf(
                line, sizeof line,
                "  chapter %2zu (%3d-%3d): %dx%d..%dx%d, %.0f open cells, %.1f blocked, %.0f%% given, "
                "longest blank run %d, search %ld steps a level (most %ld)\n",
                c + 1, first, last, s.minCol, s.minRow, s.maxCol, s.maxRow,
                static_cast<double>(s.open) / s.levels, static_cast<double>(s.blocked) / s.levels,
                100.0 * static_cast<double>(s.givens) / static_cast<double>(std::max(1L, s.open)),
                s.longestGap, s.nodes / s.levels, s.maxNodes);
        }
        out << line;
    }
    return rc;
}

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    Kit::LevelRules<CN_Level, CN_Board, int> rules = Rules(assetsDir);
    // The chain's cells as a player sees them: column,row from 1 to max.
    const Kit::Loaded<CN_Level> loaded = rules.load(std::clamp(level, 1, kLevelCount));
    // The grid is copied into the callback, which turns a cell index into its position. When the
    // load fails, the plain index description stays. Only this lookup clamps the level number;
    // SolveOne receives it as given.
    if (loaded.level)
        rules.describe = [grid = loaded.level->grid](const CN_Board&, const int& cell) {
            return std::to_string(grid[static_cast<size_t>(cell)].x) + "," +
                   std::to_string(grid[static_cast<size_t>(cell)].y);
        };
    return Kit::SolveOne(rules, level, out);
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    return Kit::BenchSolve(Rules(assetsDir), out);
}

std::vector<std::pair<int, int>> SolutionCells(const std::string& assetsDir, int level) {
    const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, level));
    if (!loaded.ok()) return {};
    // A limit of 1 stops the search at the first solution, since uniqueness does not matter here.
    // Unlike a move list, the result includes cell 1.
    const CountResult count = CountSolutions(*loaded.level, 1);
    if (count.solutions == 0) return {};
    std::vector<std::pair<int, int>> cells;
    for (int cell : count.chains[0])
        cells.emplace_back(loaded.level->grid[cell].x, loaded.level->grid[cell].y);
    return cells;
}

}  // namespace Velmora::ChainsNumber
