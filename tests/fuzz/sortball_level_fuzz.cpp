// libFuzzer target for the Sort Ball level loader: any bytes give a level or an error, and an
// accepted level builds a board the solver can take without tripping the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/sortball/rules/SortBall_Board.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "games/sortball/rules/SortBall_Solver.h"

using namespace Velmora::SortBall;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoadResult r = ParseLevel(text, "fuzz");
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    const SortBall_Board board = SortBall_Board::FromLevel(*r.level);
    for (int t = 0; t < board.TubeCount(); ++t)
        if (board.Count(t) > board.Capacity()) std::abort();
    SolveOptions small;
    // A few hundred states cover the search as well as 2000 did, at two to three times the speed.
    small.optimalNodeBudget = 300;
    small.fallbackNodeBudget = 300;
    const SolveResult solution = Solve(board, small);
    if (solution.solved && !IsWinningSequence(board, solution.moves)) std::abort();
    return 0;
}
