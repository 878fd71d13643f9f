/*
 * Fills in the kit's rules for this game: loading, moves, winning, solving and the checks on a
 * level. The board itself serves as the play state, and IsTrackComplete decides both the initial
 * check and the win. A solved level goes through checkSolution, which replays any tutorial and
 * then widens the move range of its block of fifty. The summary note later prints those ranges
 * from the same shared map.
 */
#include "games/tumbleway/rules/TumblewayTools.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "games/tumbleway/rules/LevelLoader.h"
#include "games/tumbleway/rules/MoveHistory.h"
#include "games/tumbleway/rules/Side.h"
#include "games/tumbleway/rules/Solver.h"
#include "games/tumbleway/rules/TrackSearch.h"
#include "games/tumbleway/rules/TutorialSteps.h"

namespace Velmora::Tumbleway {
namespace {

// The guided slides as board moves; empty when they win exactly at the last one.
std::string CheckTutorial(Board board, int levelNumber) {
    // The board is a copy, so the slides made here do not reach the caller. A level without steps
    // skips the loop and passes.
    auto steps = TutorialStepsFor(levelNumber);
    for (size_t i = 0; i < steps.size(); ++i) {
        const TutorialStep& step = steps[i];
        // Steps count rows from the top and the board from the bottom. On a board 4 high, row 2
        // becomes y 1 and row 3 becomes y 0.
        int x = step.tileX, y = board.Height() - 1 - step.tileY;
        int tx = step.targetX, ty = board.Height() - 1 - step.targetY;
        // Stays -1 when the target is not a direct neighbour, which is reported like a refused
        // slide.
        int side = -1;
        for (int s = 0; s < kSideCount; ++s) {
            if (x + deltaX[s] == tx && y + deltaY[s] == ty) side = s;
        }
        if (side < 0 || !board.Slide(x, y, side))
            return "tutorial step " + std::to_string(i + 1) + " cannot be made";
        bool last = i + 1 == steps.size();
        // One comparison catches both failures: a win before the last step and no win at it.
        if (IsTrackComplete(board) != last) {
            return last ? "the tutorial's last step does not finish the track"
                        : "the track is finished before the tutorial's last step";
        }
    }
    return {};
}

// The layout cell by cell, without the tiles' ids: two files that differ only in tile order or
// ids are the same puzzle.
std::string Canonical(const Board& board) {
    Level level = board.ToLevel();
    // Starting with y and x puts the tiles in cell order whatever their order in the file.
    auto key = [](const Grid& g) {
        return std::tie(g.y, g.x, g.type, g.locked, g.start, g.finish, g.diretion);
    };
    std::sort(level.grid.begin(), level.grid.end(),
              [&](const Grid& a, const Grid& b) { return key(a) < key(b); });
    // Starts with columns by rows, then one entry per tile: a locked type 3 at 2,0 with diretion 0
    // reads "2,0:3L/0".
    std::string text = std::to_string(level.col) + "x" + std::to_string(level.row);
    for (const Grid& g : level.grid)
        text += " " + std::to_string(g.x) + "," + std::to_string(g.y) + ":" + std::to_string(g.type) +
                (g.locked ? "L" : "") + (g.start ? "S" : "") + (g.finish ? "F" : "") + "/" +
                std::to_string(g.diretion);
    return text;
}

}  // namespace

TumblewayRules ShippedRules(const std::string& assetsDir) {
    // Held by shared pointer because two of the lambdas below use it, and copies of the rules keep
    // adding to the same ranges.
    auto fifties = std::make_shared<std::map<int, std::pair<int, int>>>();  // block -> min..max moves
    TumblewayRules r;
    r.game = "tumbleway";
    r.levelCount = kLevelCount;
    r.parallel = true;
    r.load = [assetsDir](int number) {
        Kit::Loaded<Board> out;
        LevelLoadResult loaded = LoadLevel(assetsDir, number);
        // The comma stores the error first and then returns out, with no level set.
        if (!loaded) return out.error = loaded.error, out;
        out.level = Board::FromLevel(*loaded.level, &out.error);
        return out;
    };
    r.validate = [](int, const Board& board) {
        return IsTrackComplete(board) ? std::string("the track is finished before any move") : std::string();
    };
    r.start = [](const Board& board) { return board; };
    r.moves = LegalMoves;
    r.apply = ApplyMove;
    r.won = [](const Board& board) { return IsTrackComplete(board); };
    r.solve = [](const Board& board) {
        const SolveResult solved = Solve(board);
        Kit::Solved<Move> out;
        // The breadth-first search returns a shortest solution, so solved also means optimal. It
        // runs with the default limits of 40 moves and 8,000,000 states.
        out.solved = out.optimal = solved.Solved();
        out.moves = solved.moves;
        out.states = static_cast<long>(solved.statesSeen);
        if (!solved.Solved())
            out.error = solved.status == SolveResult::Status::GaveUp
                            ? "the solver gave up (search too large)"
                            : "no sequence of moves finishes the track";
        return out;
    };
    r.canonical = Canonical;
    r.describe = [](const Board&, const Move& move) { return ToString(move); };
    r.checkSolution = [fifties](int number, const Board& board,
                                const Kit::Solved<Move>& solved) -> std::string {
        const size_t steps = TutorialStepsFor(number).size();
        if (steps > 0) {
            if (std::string problem = CheckTutorial(board, number); !problem.empty()) return problem;
            // The guided slides have just been shown to win, so a shortest solution cannot be
            // longer than them; a different count means a shorter win.
            if (solved.moves.size() != steps)
                return "the tutorial level can be won in fewer moves than its steps";
        }
        const int moves = static_cast<int>(solved.moves.size());
        // Level 50 falls in block 0 and level 51 in block 1. The first level of a block sets both
        // ends of the range, and later ones only widen it.
        auto& range = fifties->try_emplace((number - 1) / 50, moves, moves).first->second;
        range = {std::min(range.first, moves), std::max(range.second, moves)};
        return {};
    };
    r.summaryNote = [fifties] {
        std::string ranges;
        for (int block = 0; block * 50 < kLevelCount; ++block) {
            auto at = fifties->find(block);
            ranges += (block > 0 ? ", " : "") + std::to_string(block * 50 + 1) + "-" +
                      std::to_string(block * 50 + 50) + ": " +
                      (at == fifties->end()
                           ? std::string("none")
                           : std::to_string(at->second.first) + ".." + std::to_string(at->second.second));
        }
        return "proven under the track test; minimum moves per 50 levels: " + ranges;
    };
    return r;
}

}  // namespace Velmora::Tumbleway
