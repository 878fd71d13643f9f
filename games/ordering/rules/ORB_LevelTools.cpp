/*
 * Checks, solves and measures the shipped levels by handing the kit's level tools a set of
 * callbacks. A level is loaded, validated against its place in the generator's plan, solved, then
 * replayed as a player would play it. The callbacks share two heap objects: solve stores its full
 * result under the level's text, and checkSolution reads it back to feed the summary. So solve
 * must run before checkSolution for the same level, and the summary is complete only after the
 * last check.
 */
#include "games/ordering/rules/ORB_LevelTools.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_Solver.h"
#include "games/ordering/rules/ORB_Tutorial.h"

namespace {

// Sets both the table size and the ranges printed in the summary, so the two stay in step.
constexpr int kBlockOfLevels = 50;

// Gives for example "2,0,Left" for the block in the third column of the bottom row.
std::string Describe(const ORB_Flick& f) {
    return std::to_string(f.from.x) + "," + std::to_string(f.from.y) + "," + DirectionName(f.dir);
}

// What verify measures beyond the kit's counts: shapes, and lengths per fifty levels.
struct Measures {
    struct Block {
        // INT_MAX lets the first level added set the minimum; Note tests `levels` first, so it
        // never prints that start value.
        int shortest = INT_MAX, longest = 0, levels = 0, optimal = 0, total = 0;
    };
    std::map<std::string, int> shapes;
    // Rounds up so that a last, partly filled block still gets a slot: (300 + 49) / 50 = 6.
    std::vector<Block> blocks =
        std::vector<Block>((kOrderShippedLevels + kBlockOfLevels - 1) / kBlockOfLevels);
    int bounded = 0;

    void Add(int number, const ORB_Board& board, const ORB_SolveResult& r) {
        // Boards with several holes are counted apart from one-hole boards of the same size.
        ++shapes[std::to_string(board.W) + "x" + std::to_string(board.H) +
                 (board.HoleCount() > 1 ? " 2 holes" : "")];
        // Levels 1 to 50 fall in block 0 and level 51 opens block 1; numbers past the table count
        // in the last block.
        const size_t at = std::min(blocks.size() - 1, static_cast<size_t>((number - 1) / kBlockOfLevels));
        Block& b = blocks[at];
        // This is a proven lower bound when the solution is not known to be shortest, so the
        // totals and means can mix both kinds.
        const int d = ORB_Difficulty(r);
        b.shortest = std::min(b.shortest, d);
        b.longest = std::max(b.longest, d);
        b.total += d;
        ++b.levels;
        b.optimal += r.optimal ? 1 : 0;
        bounded += r.optimal ? 0 : 1;
    }

    std::string Note() const {
        std::string note = "boards";
        for (const auto& [shape, count] : shapes) note += " " + shape + " " + std::to_string(count) + ",";
        // Turns the comma after the last shape into the semicolon that closes the list.
        note.back() = ';';
        note += " " + std::to_string(bounded) +
                " bounded by IDA*'s deepest round; length (shortest, or lower bound) per 50:";
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& b = blocks[i];
            const int first = static_cast<int>(i) * kBlockOfLevels + 1;
            note += " " + std::to_string(first) + "-" + std::to_string(first + kBlockOfLevels - 1) + " ";
            if (b.levels == 0) {
                note += "none";
            } else {
                // The mean is a whole-number division, so lengths 4 and 7 give 5.
                note += std::to_string(b.shortest) + ".." + std::to_string(b.longest) + " (mean " +
                        std::to_string(b.total / b.levels) + ", " + std::to_string(b.optimal) + " shortest)";
            }
            if (i + 1 < blocks.size()) note += ",";
        }
        return note;
    }
};

}  // namespace

// Takes the board by value, so the caller's board is untouched by the replay. The guide is asked
// on every level but started only on level 2.
std::string ORB_ReplayAsPlayer(int level, ORB_Board board, const std::vector<ORB_Flick>& moves) {
    ORB_Tutorial tutorial;
    if (level == 2) tutorial.Start(ORB_Tutorial::LevelTwoSteps());
    for (size_t i = 0; i < moves.size(); ++i) {
        const ORB_Flick& f = moves[i];
        const std::string where = "move " + std::to_string(i + 1) + " (" + Describe(f) + ")";
        // Tested before each flick so that moves left over after the win are refused: a win on
        // move 3 of 5 is reported at move 4.
        if (board.CheckWin()) return where + ": the board is already ordered before it";
        if (!tutorial.CanSelect(f.from)) return where + ": the guide does not let that block be chosen";
        // The guide must see the board as it stands before the flick, so this call precedes Flick.
        if (!tutorial.OnRelease(board, f.from, f.dir).mayMove) return where + ": the guide refuses the flick";
        if (!board.Flick(f)) return where + ": the flick rule refuses it";
    }
    if (!board.CheckWin()) return "the moves do not order the board";
    return {};
}

std::string ORB_ShippedLevelProblem(const ORB_LevelData& level) {
    const int cells = level.col * level.row;
    // The parser already refuses two pieces on one position, so for a parsed level an equal count
    // means every cell is covered.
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
        // Takes every second entry, starting with the first, as the cell to flick left; the
        // entries between are skipped. Writing `i + 1 < size` also keeps an empty list from
        // wrapping below zero.
        for (size_t i = 0; i + 1 < steps.size(); i += 2) guided.push_back({steps[i], DraggedDirection::Left});
        // The guided flicks count only if they win on this very board; otherwise level 2 is solved
        // like the others.
        if (ORB_ReplayAsPlayer(2, board, guided).empty()) return guided;
    }
    ORB_SolveResult r = ORB_Solve(board, ORB_ShippedLimits());
    // The moves win but need not be the shortest, since a solved result may come from the weighted
    // search.
    return r.solved ? r.moves : std::vector<ORB_Flick>{};
}

ORB_LevelRules ORB_ShippedLevelRules(const std::string& assetsDir) {
    // Shared ownership keeps both objects alive inside the callbacks after this function returns.
    auto measures = std::make_shared<Measures>();
    auto bounds = std::make_shared<std::map<std::string, ORB_SolveResult>>();  // last solve per board
    ORB_LevelRules rules;
    rules.game = "ordering";
    rules.levelCount = kOrderShippedLevels;
    rules.load = [assetsDir](int number) {
        ORB_LevelLoadResult r = ORB_LoadLevelFile(ORB_LevelFilePath(assetsDir, number));
        return Velmora::Kit::Loaded<ORB_LevelData>{std::move(r.level), std::move(r.error)};
    };
    rules.validate = [](int number, const ORB_LevelData& level) {
        if (std::string problem = ORB_ShippedLevelProblem(level); !problem.empty()) return problem;
        const ORB_LevelPlan plan = ORB_PlanOf(number);
        const ORB_Board board = ORB_Board::FromLevel(level);
        // Level 10, for example, must be 3 × 3 with two holes. The planned target length is not
        // compared here.
        if (level.col != plan.col || level.row != plan.row || board.HoleCount() != plan.holes)
            return "is " + std::to_string(level.col) + "x" + std::to_string(level.row) + " with " +
                   std::to_string(board.HoleCount()) + " holes, not its place's " + std::to_string(plan.col) +
                   "x" + std::to_string(plan.row) + " with " + std::to_string(plan.holes);
        return std::string{};
    };
    rules.start = [](const ORB_LevelData& level) { return ORB_Board::FromLevel(level); };
    rules.moves = [](const ORB_Board& board) { return board.LegalFlicks(); };
    rules.apply = [](ORB_Board& board, const ORB_Flick& f) { return board.Flick(f); };
    rules.won = [](const ORB_Board& board) { return board.CheckWin(); };
    // The kit's result is filled without the lower bound, so the whole solver result is kept aside
    // for checkSolution.
    rules.solve = [bounds](const ORB_LevelData& level) {
        const ORB_SolveResult r = ORB_Solve(ORB_Board::FromLevel(level), ORB_ShippedLimits());
        (*bounds)[level.ToJsonText()] = r;
        Velmora::Kit::Solved<ORB_Flick> s;
        s.solved = r.solved;
        s.optimal = r.optimal;
        s.moves = r.moves;
        s.states = static_cast<long>(r.expanded);
        if (!r.solved) s.error = "the solver finds no solution";
        return s;
    };
    // Numbers are not interchangeable and a mirror image is another puzzle: the board itself.
    rules.canonical = [](const ORB_LevelData& level) {
        const ORB_Board b = ORB_Board::FromLevel(level);
        std::string key = std::to_string(b.W) + "x" + std::to_string(b.H) + ":";
        // Holes read as 0, so the numbers carried by empty-cell pieces do not affect the key. The
        // guided level 1 board gives "3x3:1,2,3,4,5,6,7,0,8,".
        for (int p = 1; p <= b.W * b.H; ++p)
            key += std::to_string(b.At(ORB_Board::PositionToCell(p, b.W, b.H))) + ",";
        return key;
    };
    rules.describe = [](const ORB_Board&, const ORB_Flick& f) { return Describe(f); };
    rules.checkSolution = [measures, bounds](int number, const ORB_LevelData& level,
                                             const Velmora::Kit::Solved<ORB_Flick>& solution) {
        const ORB_Board board = ORB_Board::FromLevel(level);
        // Replays the planned moves rather than the `solution` passed in; except for a winning
        // guide on level 2, planning runs the solver again.
        if (std::string why = ORB_ReplayAsPlayer(number, board, ORB_PlanLevel(number, board)); !why.empty())
            return "a player cannot win it that way: " + why;
        // `front()` needs at least one move, which a solved board that is not yet ordered has.
        if (number == 1 && !(solution.moves.front() == ORB_Flick{{2, 0}, DraggedDirection::Left}))
            return std::string("the hand's flick (2,0) to (1,0) does not start the solution");
        // Both the plan and the solver's own solution must be two flicks long, so the guide leads
        // along a shortest-length path.
        if (number == 2 && (ORB_PlanLevel(2, board).size() != 2 || solution.moves.size() != 2))
            return std::string("the two guided steps do not win it");
        // Looks up what solve stored for the same text; an absent key would insert a default
        // result and count that instead.
        measures->Add(number, board, (*bounds)[level.ToJsonText()]);
        return std::string{};
    };
    // Builds the text when called, from whatever has been added by then.
    rules.summaryNote = [measures] { return measures->Note(); };
    return rules;
}

// Fresh rules mean fresh counters, so repeated runs do not add up.
int ORB_VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    return Velmora::Kit::Verify(ORB_ShippedLevelRules(assetsDir), out);
}

int ORB_SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    const ORB_LevelRules rules = ORB_ShippedLevelRules(assetsDir);
    const int rc = Velmora::Kit::SolveOne(rules, level, out);
    // Where the shortest length is not proven, say how short a solution could at best be.
    if (rc == 0) {
        // Loads and solves once more because SolveOne hands back only a return code; the level is
        // dereferenced on the strength of that code being 0.
        const Velmora::Kit::Loaded<ORB_LevelData> loaded = rules.load(level);
        const ORB_SolveResult r = ORB_Solve(ORB_Board::FromLevel(*loaded.level), ORB_ShippedLimits());
        if (!r.optimal)
            out << "ordering level " << level << ": no solution is shorter than " << r.lowerBound << "\n";
    }
    return rc;
}

int ORB_BenchSolve(const std::string& assetsDir, std::ostream& out) {
    return Velmora::Kit::BenchSolve(ORB_ShippedLevelRules(assetsDir), out);
}

int ORB_SurveyLevels(const std::string& assetsDir, std::ostream& out) {
    return Velmora::Kit::Survey(ORB_ShippedLevelRules(assetsDir), out, {1, 10, 300, 10});
}
