#include "games/sortball/rules/SortBallTools.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "games/sortball/rules/SortBall_Canonical.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "games/sortball/rules/SortBall_Play.h"
#include "games/sortball/rules/SortBall_Solver.h"
#include "games/sortball/rules/SortBall_Tutorial.h"
#include "platform/progress.h"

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

struct HundredStats {
    size_t shortest = SIZE_MAX;
    size_t longest = 0;
    size_t total = 0;
    int levels = 0;
    int optimal = 0;
    long expanded = 0;
    double milliseconds = 0;

    void Add(const SolveResult& r) {
        shortest = std::min(shortest, r.moves.size());
        longest = std::max(longest, r.moves.size());
        total += r.moves.size();
        ++levels;
        optimal += r.optimal ? 1 : 0;
        expanded += r.expanded;
    }
};

std::string HundredLabel(size_t hundred) {
    const size_t first = hundred * 100 + 1;
    const size_t last = std::min<size_t>(first + 99, kShippedLevelCount);
    return std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    std::vector<HundredStats> hundreds((kShippedLevelCount + 99) / 100);
    int failures = 0;
    int optimal = 0;
    std::map<std::string, int> puzzles;  // canonical puzzle -> first level that has it
    ProgressLine progress("verifying sortball", kShippedLevelCount);
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        progress.Update(number - 1);
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        auto fail = [&](const std::string& reason) {
            out << "sortball level " << number << ": " << reason << "\n";
            ++failures;
        };
        if (!loaded.ok()) {
            fail(loaded.error);
            continue;
        }
        const SortBall_Board board = SortBall_Board::FromLevel(*loaded.level);
        if (const auto [first, added] = puzzles.emplace(CanonicalPuzzle(board), number); !added) {
            fail("the same puzzle as level " + std::to_string(first->second));
            continue;
        }
        const SolveResult solution = Solve(board);
        if (!solution.solved) {
            fail(solution.error.empty() ? "no solution without the extra tube" : solution.error);
            continue;
        }
        if (const std::string reason = ReplayThroughTaps(number, board, solution.moves); !reason.empty()) {
            fail(reason);
            continue;
        }
        if (number == 1 && !(solution.moves.front() == Movement{0, 1})) {
            fail("the tutorial's first move (tube 1 onto tube 2) does not start the solution");
            continue;
        }
        optimal += solution.optimal ? 1 : 0;
        hundreds[(number - 1) / 100].Add(solution);
    }
    progress.Finish();

    out << "sortball: " << kShippedLevelCount - failures << "/" << kShippedLevelCount << " levels good, "
        << optimal << " shortest; solution length per hundred:";
    for (size_t h = 0; h < hundreds.size(); ++h) {
        const HundredStats& s = hundreds[h];
        out << " " << HundredLabel(h) << " ";
        if (s.levels == 0)
            out << "none";
        else
            out << s.shortest << ".." << s.longest << " (mean " << s.total / s.levels << ")";
        out << (h + 1 < hundreds.size() ? "," : "\n");
    }
    return failures == 0 ? 0 : 1;
}

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, level));
    if (!loaded.ok()) {
        out << "sortball level " << level << ": " << loaded.error << "\n";
        return 1;
    }
    const SolveResult solution = Solve(SortBall_Board::FromLevel(*loaded.level));
    if (!solution.solved) {
        out << "sortball level " << level << ": "
            << (solution.error.empty() ? "no solution without the extra tube" : solution.error) << "\n";
        return 1;
    }
    out << "sortball level " << level << ": " << solution.moves.size() << " moves, "
        << (solution.optimal ? "shortest" : "not proven shortest") << " (from,to; tubes 0-based)\n";
    for (const Movement& m : solution.moves) out << m.previous << "," << m.current << "\n";
    return 0;
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    std::vector<HundredStats> hundreds((kShippedLevelCount + 99) / 100);
    std::vector<SortBall_Board> boards;
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            out << "sortball level " << number << ": " << loaded.error << "\n";
            return 1;
        }
        boards.push_back(SortBall_Board::FromLevel(*loaded.level));
    }
    double totalMs = 0;
    long totalExpanded = 0;
    ProgressLine progress("solving sortball", kShippedLevelCount);
    for (size_t i = 0; i < boards.size(); ++i) {
        progress.Update(static_cast<long>(i));
        const auto start = std::chrono::steady_clock::now();
        const SolveResult solution = Solve(boards[i]);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        HundredStats& s = hundreds[i / 100];
        s.Add(solution);
        s.milliseconds += ms;
        totalMs += ms;
        totalExpanded += solution.expanded;
    }
    progress.Finish();
    for (size_t h = 0; h < hundreds.size(); ++h) {
        const HundredStats& s = hundreds[h];
        out << "sortball solve levels " << HundredLabel(h) << ": " << s.milliseconds << " ms, "
            << s.milliseconds / std::max(1, s.levels) << " ms a level, " << s.expanded
            << " states expanded\n";
    }
    out << "sortball solve total: " << totalMs << " ms for " << boards.size() << " levels, " << totalExpanded
        << " states expanded\n";
    return 0;
}

}  // namespace Velmora::SortBall
