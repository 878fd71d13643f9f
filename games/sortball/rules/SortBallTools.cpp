/*
 * Fills in the callbacks through which the kit's tools load, play, solve and describe the levels.
 * A board serves both as the level and as the state of play, so most callbacks are thin calls into
 * the board or the solver. Each solution passed to checkSolution is replayed as taps, and if it
 * holds, its length goes into a table shared with summaryNote. The summary therefore has something
 * to print only after levels have been checked.
 */
#include "games/sortball/rules/SortBallTools.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "games/sortball/rules/SortBall_Canonical.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "games/sortball/rules/SortBall_Play.h"
#include "games/sortball/rules/SortBall_Solver.h"
#include "games/sortball/rules/SortBall_Tutorial.h"

namespace Velmora::SortBall {
namespace {

// Plays `moves` the way the player does, two taps each, through the tap rule and (on level 1)
// the tutorial's gates. Returns the reason when a tap is not taken as intended, empty when the
// level ends won.
std::string ReplayThroughTaps(int levelNumber, const SortBall_Board& board,
                              const std::vector<Movement>& moves) {
    SortBall_Play play(board);
    SortBall_Tutorial tutorial;
    tutorial.Start(levelNumber, board.TubeCount());
    for (size_t i = 0; i < moves.size(); ++i) {
        const Movement& m = moves[i];
        const std::string where = "move " + std::to_string(i + 1) + " (" + std::to_string(m.previous) + "," +
                                  std::to_string(m.current) + ")";
        // The tutorial is asked for its lock before each tap and told of the tap only once it is
        // accepted, so a refused tap ends the replay without changing the tutorial's step.
        auto select = play.Tap(m.previous, tutorial.IsLocked(m.previous));
        if (select.decision.action != TapAction::Select)
            return where + ": the source tube cannot be selected";
        tutorial.OnSelected(m.previous);
        auto land = play.Tap(m.current, tutorial.IsLocked(m.current));
        if (land.decision.action != TapAction::Move) return where + ": the tap rule refuses it";
        tutorial.OnMovedOnto(m.current);
    }
    if (!play.IsWon()) return "the moves do not win the level";
    return {};
}

// Solution lengths of one hundred levels.
struct Hundred {
    // The shortest length starts at the largest value so that the first level always replaces it.
    // While `levels` is 0 it means nothing, and the summary prints "none" instead.
    size_t shortest = SIZE_MAX, longest = 0, total = 0;
    int levels = 0;
};

}  // namespace

SortBallRules ShippedRules(const std::string& assetsDir) {
    // The division rounds up so that a part-filled last hundred gets its own entry: 650 levels
    // give 749 / 100 = 7. The table is shared by pointer because two of the callbacks use it after
    // this function has returned.
    auto hundreds = std::make_shared<std::vector<Hundred>>((kShippedLevelCount + 99) / 100);
    SortBallRules r;
    r.game = "sortball";
    r.levelCount = kShippedLevelCount;
    r.parallel = true;
    // The directory is captured by value, since the callback outlives the caller's string.
    r.load = [assetsDir](int number) {
        Kit::Loaded<SortBall_Board> out;
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        if (loaded.ok())
            out.level = SortBall_Board::FromLevel(*loaded.level);
        else
            out.error = loaded.error;
        return out;
    };
    r.start = [](const SortBall_Board& board) { return board; };
    r.moves = [](const SortBall_Board& board) {
        return Kit::PairMoves<Movement>(board.TubeCount(),
                                        [&](int from, int to) { return board.CanMove(from, to); });
    };
    r.apply = [](SortBall_Board& board, const Movement& m) { return board.ApplyMove(m.previous, m.current); };
    r.won = [](const SortBall_Board& board) { return board.IsWon(); };
    r.solve = [](const SortBall_Board& board) {
        SolveResult solved = Solve(board);
        Kit::Solved<Movement> out;
        out.solved = solved.solved;
        out.optimal = solved.optimal;
        out.moves = std::move(solved.moves);
        out.states = solved.expanded;
        // The text is set whether or not a solution was found, so only `solved` tells the two
        // cases apart.
        out.error = solved.error.empty() ? "no solution without the extra tube" : solved.error;
        return out;
    };
    r.canonical = CanonicalPuzzle;
    r.describe = [](const SortBall_Board&, const Movement& m) {
        return std::to_string(m.previous) + "," + std::to_string(m.current);
    };
    r.checkSolution = [hundreds](int number, const SortBall_Board& board,
                                 const Kit::Solved<Movement>& solved) -> std::string {
        // An empty string means the check passed. A level that fails either check returns here and
        // is left out of the length table.
        if (std::string why = ReplayThroughTaps(number, board, solved.moves); !why.empty()) return why;
        if (number == 1 && (solved.moves.empty() || !(solved.moves.front() == Movement{0, 1})))
            return "the tutorial's first move (tube 1 onto tube 2) does not start the solution";
        // Level numbers start at 1, so 1 is taken off first: level 100 lands in entry 0 and level
        // 101 in entry 1.
        Hundred& h = (*hundreds)[(number - 1) / 100];
        h.shortest = std::min(h.shortest, solved.moves.size());
        h.longest = std::max(h.longest, solved.moves.size());
        h.total += solved.moves.size();
        ++h.levels;
        return {};
    };
    r.summaryNote = [hundreds] {
        std::string s = "solution length per hundred:";
        for (size_t i = 0; i < hundreds->size(); ++i) {
            const Hundred& h = (*hundreds)[i];
            // The last range stops at the final level: entry 6 starts at 601 and ends at 650, not
            // 700.
            const size_t first = i * 100 + 1, last = std::min<size_t>(first + 99, kShippedLevelCount);
            // The mean is a whole number, rounded down, and the test for zero levels keeps the
            // division from running on an empty hundred.
            s += " " + std::to_string(first) + "-" + std::to_string(last) + " " +
                 (h.levels == 0 ? std::string("none")
                                : std::to_string(h.shortest) + ".." + std::to_string(h.longest) + " (mean " +
                                      std::to_string(h.total / h.levels) + ")") +
                 (i + 1 < hundreds->size() ? "," : "");
        }
        return s;
    };
    return r;
}

}  // namespace Velmora::SortBall
