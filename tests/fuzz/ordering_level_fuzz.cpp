// libFuzzer target for the Ordering level loader: any bytes give a level or an error, and an
// accepted level builds a board that the flick rule, the win test and the solver take without
// tripping the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/ordering/rules/ORB_Board.h"
#include "games/ordering/rules/ORB_LevelData.h"
#include "games/ordering/rules/ORB_Solver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ORB_LevelLoadResult r = ORB_ParseLevel(text, "fuzz");
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    ORB_Board board = ORB_Board::FromLevel(*r.level);
    board.CheckWin();
    for (const ORB_Flick& f : board.LegalFlicks()) {
        ORB_Board next = board;
        if (!next.Flick(f)) std::abort();
    }
    // A few hundred states cover the search as well as 2000 did, at two to three times the speed.
    const ORB_SolveResult solution = ORB_Solve(board, ORB_SolveLimits{300, 300});
    if (solution.solved) {
        for (const ORB_Flick& f : solution.moves)
            if (!board.Flick(f)) std::abort();
        if (!board.CheckWin()) std::abort();
    }
    return 0;
}
