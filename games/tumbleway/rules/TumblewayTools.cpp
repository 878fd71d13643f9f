#include "games/tumbleway/rules/TumblewayTools.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <ostream>
#include <thread>
#include <vector>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/LevelLoader.h"
#include "games/tumbleway/rules/MoveHistory.h"
#include "games/tumbleway/rules/Side.h"
#include "games/tumbleway/rules/Solver.h"
#include "games/tumbleway/rules/TrackSearch.h"
#include "games/tumbleway/rules/TutorialSteps.h"
#include "platform/progress.h"

namespace Velmora::Tumbleway {
namespace {

// The guided slides as board moves; empty problem when they win exactly at the last one.
std::string CheckTutorial(Board board, int levelNumber) {
    auto steps = TutorialStepsFor(levelNumber);
    for (size_t i = 0; i < steps.size(); ++i) {
        const TutorialStep& step = steps[i];
        int x = step.tileX, y = board.Height() - 1 - step.tileY;
        int tx = step.targetX, ty = board.Height() - 1 - step.targetY;
        int side = -1;
        for (int s = 0; s < kSideCount; ++s) {
            if (x + deltaX[s] == tx && y + deltaY[s] == ty) side = s;
        }
        if (side < 0 || !board.Slide(x, y, side))
            return "tutorial step " + std::to_string(i + 1) + " cannot be made";
        bool last = i + 1 == steps.size();
        if (IsTrackComplete(board) != last) {
            return last ? "the tutorial's last step does not finish the track"
                        : "the track is finished before the tutorial's last step";
        }
    }
    return {};
}

LevelCheck Failed(std::string problem) {
    LevelCheck check;
    check.problem = std::move(problem);
    return check;
}

template <class Work>
void ForEachLevel(int count, Work work) {
#ifdef __EMSCRIPTEN__
    // No threads in the browser build.
    for (int level = 1; level <= count; ++level) work(level);
    return;
#endif
    std::atomic<int> next{1};
    unsigned threads = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (int level = next++; level <= count; level = next++) work(level);
        });
    }
    for (auto& thread : pool) thread.join();
}

}  // namespace

LevelCheck CheckLevel(const Level& level, int levelNumber) {
    std::string error;
    auto board = Board::FromLevel(level, &error);
    if (!board) return Failed(error);
    if (IsTrackComplete(*board)) return Failed("the track is finished before any move");
    SolveResult solved = Solve(*board);
    if (!solved.Solved()) {
        return Failed(solved.status == SolveResult::Status::GaveUp
                          ? "the solver gave up (search too large)"
                          : "no sequence of moves finishes the track");
    }
    Board replay = *board;
    MoveHistory history;
    for (const Move& move : solved.moves) {
        if (!history.Apply(replay, move))
            return Failed("the solver's move " + ToString(move) + " is refused");
    }
    if (!IsTrackComplete(replay)) return Failed("the solver's moves do not finish the track");
    if (!TutorialStepsFor(levelNumber).empty()) {
        if (std::string problem = CheckTutorial(*board, levelNumber); !problem.empty())
            return Failed(problem);
        if (solved.moves.size() != TutorialStepsFor(levelNumber).size()) {
            return Failed("the tutorial level can be won in fewer moves than its steps");
        }
    }
    LevelCheck check;
    check.ok = true;
    check.minMoves = static_cast<int>(solved.moves.size());
    check.statesSeen = solved.statesSeen;
    return check;
}

int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    std::vector<LevelCheck> checks(kLevelCount + 1);
    ProgressLine progress("tumbleway: verifying levels", kLevelCount);
    std::atomic<int> done{0};
    ForEachLevel(kLevelCount, [&](int level) {
        auto loaded = LoadLevel(assetsDir, level);
        checks[level] = loaded ? CheckLevel(*loaded.level, level) : Failed(loaded.error);
        progress.Update(++done);
    });
    progress.Finish();

    int failures = 0;
    std::string ranges;
    for (int first = 1; first <= kLevelCount; first += 50) {
        int low = INT_MAX, high = INT_MIN;
        for (int level = first; level < first + 50 && level <= kLevelCount; ++level) {
            if (!checks[level].ok) continue;
            low = std::min(low, checks[level].minMoves);
            high = std::max(high, checks[level].minMoves);
        }
        ranges += (first > 1 ? ", " : "") + std::to_string(first) + "-" + std::to_string(first + 49) + ": " +
                  (low <= high ? std::to_string(low) + ".." + std::to_string(high) : std::string("none"));
    }
    for (int level = 1; level <= kLevelCount; ++level) {
        if (checks[level].ok) continue;
        ++failures;
        out << "tumbleway level " << level << ": " << checks[level].problem << "\n";
    }
    out << "tumbleway: " << (kLevelCount - failures) << " of " << kLevelCount
        << " levels proven under the track test; minimum moves per 50 levels: " << ranges << "\n";
    return failures == 0 ? 0 : 1;
}

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    auto loaded = LoadLevel(assetsDir, level);
    if (!loaded) {
        out << "tumbleway level " << level << ": " << loaded.error << "\n";
        return 1;
    }
    std::string error;
    auto board = Board::FromLevel(*loaded.level, &error);
    if (!board) {
        out << "tumbleway level " << level << ": " << error << "\n";
        return 1;
    }
    SolveResult solved = Solve(*board);
    if (!solved.Solved()) {
        out << "tumbleway level " << level << ": no solution found\n";
        return 1;
    }
    out << "tumbleway level " << level << " (" << board->Width() << " x " << board->Height()
        << "; cells as (x, y) with y from the bottom): " << solved.moves.size() << " moves\n";
    for (size_t i = 0; i < solved.moves.size(); ++i)
        out << "  " << (i + 1) << ". " << ToString(solved.moves[i]) << "\n";
    return 0;
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    using Clock = std::chrono::steady_clock;
    double total = 0, slowest = 0;
    int slowestLevel = 0, failures = 0;
    size_t states = 0;
    ProgressLine progress("tumbleway: solving", kLevelCount);
    for (int level = 1; level <= kLevelCount; ++level) {
        auto loaded = LoadLevel(assetsDir, level);
        std::optional<Board> board = loaded ? Board::FromLevel(*loaded.level) : std::nullopt;
        if (!board) {
            ++failures;
            continue;
        }
        auto begin = Clock::now();
        SolveResult solved = Solve(*board);
        double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        if (!solved.Solved()) ++failures;
        states += solved.statesSeen;
        total += seconds;
        if (seconds > slowest) slowest = seconds, slowestLevel = level;
        progress.Update(level);
    }
    progress.Finish();
    out << "tumbleway solve: " << kLevelCount << " levels in " << total << " s (mean "
        << total / kLevelCount * 1e3 << " ms, slowest level " << slowestLevel << " at " << slowest * 1e3
        << " ms), " << states << " states, " << (total > 0 ? states / total : 0) << " states/s, " << failures
        << " failures\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace Velmora::Tumbleway
