// libFuzzer target: any bytes as a Tumbleway level file. The loader must accept or reject with
// a reason, and whatever it accepts must build a board that the track test, a small solve and
// the ball route handle without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/tumbleway/rules/BallRoute.h"
#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/LevelLoader.h"
#include "games/tumbleway/rules/Solver.h"
#include "games/tumbleway/rules/TrackSearch.h"
#include "tests/fuzz/fuzz_quiet.h"

using namespace Velmora::Tumbleway;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelLoadResult loaded = ParseLevel(text, "fuzz");
    if (!loaded) {
        if (loaded.error.empty()) __builtin_trap();
        return 0;
    }
    auto board = Board::FromLevel(*loaded.level);
    if (!board) __builtin_trap();  // the loader accepted what the board refuses
    TrackRoute route;
    if (IsTrackComplete(*board, &route)) {
        BuildBallRoute(*board, route, BoardLayout{board->Width(), board->Height()});
    }
    SolveOptions options;
    options.maxMoves = 3;
    options.maxStates = 2000;
    Solve(*board, options);
    return 0;
}
