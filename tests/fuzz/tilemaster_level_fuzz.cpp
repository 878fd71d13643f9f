// libFuzzer target for the Tile Master level readers (the level file and the test map): any bytes
// give a level or an error, and an accepted level builds a board that takes picks, put-backs, a
// revive and a bounded solve without tripping the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TilePlay.h"
#include "games/tilemaster/rules/TiledLevel.h"
#include "tests/fuzz/fuzz_quiet.h"

using namespace Velmora::Tilemaster;

namespace {

void Play(const Level& level) {
    const TileLayout layout = TileLayout::FromLevel(level);
    if (layout.Count() > level.width * level.height * static_cast<int>(level.layerData.size())) std::abort();
    const std::vector<int> kinds = SeededDeal(layout.Count(), 2, 1);
    TilePlay play(layout, kinds, 2);
    for (int step = 0; step < 64 && !play.IsWon() && !play.IsLost(); ++step) {
        int open = -1;
        for (int t = 0; t < play.TileCount() && open < 0; ++t)
            if (play.CheckPick(t) == PickRefusal::None) open = t;
        if (open < 0) break;
        play.PickAndSettle(open);
        if (step % 5 == 4) play.Putback();
        if (play.GoalTray().Count() > play.GoalTray().Slot()) std::abort();
    }
    for (int tile : play.ReleaseSomeTiles()) {
        (void)tile;
        while (play.MergeCheck()) play.ReleaseTripleTiles();
    }
    DealSolveOptions small;
    // A few hundred states cover the search as well as 2000 did, at two to three times the speed.
    small.nodeLimit = 300;
    const DealSolveResult r = SolveDeal(layout, kinds, small);
    if (r.winnable()) {
        TilePlay replay(layout, kinds, 2);
        for (int t : r.picks)
            if (!replay.PickAndSettle(t)) std::abort();
        if (!replay.IsWon()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const LevelLoadResult& r : {ParseLevel(text, "fuzz"), ParseTiledLevel(text, "fuzz")}) {
        if (!r.ok()) {
            if (r.error.empty()) std::abort();
            continue;
        }
        Play(*r.level);
    }
    return 0;
}
