// libFuzzer target for the Jigsaw level reader: any bytes give a level or an error, and an accepted
// level is won by its own solution, by hints alone and (for boards of a usual size) by the
// solver's tiling, through the play rules, without tripping the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/jigsaw/rules/Jigsaw_Play.h"
#include "games/jigsaw/rules/Jigsaw_Solver.h"

using namespace Velmora::Jigsaw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LevelLoadResult r = ParseLevel(text, "fuzz");
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    const JigsawLevel& level = *r.level;
    JigsawPlay own(level);
    for (int s = 0; s < level.ShapeCount(); ++s)
        if (!own.Place(s, {own.models[s].minX, own.models[s].minY})) std::abort();
    if (!own.won || own.winsRaised != 1) std::abort();
    JigsawPlay hinted(level);
    for (int s = 0; s < level.ShapeCount(); ++s)
        if (hinted.Hint() < 0) std::abort();
    if (!hinted.won) std::abort();
    if (level.FreeCount() <= 60) {
        const SolveResult solved = Solve(level, 4);
        if (!solved.solved) std::abort();
        JigsawPlay replay(level);
        for (size_t s = 0; s < solved.anchors.size(); ++s)
            if (!replay.Place(static_cast<int>(s), solved.anchors[s])) std::abort();
        if (!replay.won) std::abort();
    }
    return 0;
}
