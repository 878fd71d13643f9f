// libFuzzer target for the Number Connect level loader: any bytes give a level or an error, and an
// accepted level builds a board that touches, undo, the hint and a short solution count can take
// without tripping the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/numberconnect/rules/CN_Board.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Solver.h"

using namespace Velmora::ChainsNumber;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoadResult r = ParseLevel(text, "fuzz");
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    const CN_Level& level = *r.level;
    (void)CheckLevel(level);
    CN_Board board;
    board.Build(level);
    const int cells = static_cast<int>(board.Cells().size());
    // The input's own bytes pick the touched cells, with an undo or a hint now and then.
    for (size_t i = 0; i < size && cells > 0; ++i) {
        const uint8_t b = data[i];
        if (b == 0xFE)
            board.Undo();
        else if (b == 0xFD)
            board.StartHint();
        else
            board.Touch(b % cells);
        if (board.CountNumber() < 0) std::abort();
    }
    const CountResult count = CountSolutions(level, 2, 2000);
    if (count.solutions < 0 || count.solutions > 2) std::abort();
    return 0;
}
