// libFuzzer target: any bytes as a One Stroke level file. The loader must accept or refuse with a
// reason; whatever it accepts must fit the pair-count table (every vertex index in 0..29 and its
// own, every edge naming a vertex), and the board, the hint check and the solver must handle it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/onestroke/rules/OneStroke_Board.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "games/onestroke/rules/OneStroke_Solver.h"
#include "tests/fuzz/fuzz_quiet.h"

using namespace Velmora::OneStroke;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelLoadResult loaded = ParseLevel(text, "fuzz");
    if (!loaded.ok()) {
        if (loaded.error.empty()) __builtin_trap();
        return 0;
    }
    const OneStroke_Level& level = *loaded.level;
    for (const Vertice& v : level.vertices) {
        if (!IsTableIndex(ConvertStringToNumber(v.id))) __builtin_trap();
        // Two vertices share an index only when they are the same id (the later marker replaces).
        for (const Vertice& w : level.vertices)
            if (ConvertStringToNumber(w.id) == ConvertStringToNumber(v.id) && w.id != v.id) __builtin_trap();
    }
    for (const Edge& e : level.edges)
        if (!level.FindVertex(e.start) || !level.FindVertex(e.end)) __builtin_trap();
    OneStroke_Board board = OneStroke_Board::FromLevel(level);
    (void)CheckHintPath(level);
    const SolveResult solved = OneStroke_Solver(level).Solve();
    if (solved.solved) {
        // The stroke the solver reports is one the step rule accepts and that wins.
        if (solved.path.empty() || !board.Touch(solved.path.front())) __builtin_trap();
        for (size_t k = 1; k < solved.path.size(); ++k)
            if (board.CheckEdge(solved.path[k - 1], solved.path[k]).kind != StepKind::Taken) __builtin_trap();
        if (!board.CheckWin()) __builtin_trap();
    }
    return 0;
}
