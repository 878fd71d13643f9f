// Writes the shipped Tile Master levels: tilemaster_generate [assetsDir]
// Each level is read back through the loader before it is written, so a file that lands on disk
// is known to load; the generator kept it only when the deal solver won its sample of deals.
#include <cstdio>
#include <string>

#include "games/kit/rules/WriteFile.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TiledLevel.h"

using namespace Velmora::Tilemaster;

int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : TILEMASTER_ASSETS_DIR;
    const bool report = argc > 2 && std::string(argv[2]) == "--report";
    const auto levels = Velmora::Kit::GenerateWithProgress("tilemaster levels", kShippedLevelSeed,
                                                           kShippedLevelCount, GenerateLevels);
    if (report) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const GeneratedLevel& g = levels[i];
            std::printf(
                "level %zu: %s, %d layers, support %d, pattern %d, %d tiles, won %d/%d (%d undecided)\n",
                i + 1, g.design.silhouette.c_str(), g.design.layers, g.design.support,
                static_cast<int>(g.design.pattern), g.design.TileCount(), g.measured.won, g.measured.deals,
                g.measured.undecided);
        }
    }
    int failures = Velmora::Kit::WriteLevelsReadBack(
        levels, &GeneratedLevel::level,
        [](const std::string& text, int number, const Level& level) {
            return Velmora::Kit::ReadBackProblem(ParseLevel(text, LevelResourceName(number)), level);
        },
        [&](int number) { return LevelFilePath(assetsDir, number); });
    // The test map, through the shared tile-map writer; read back through the test loader.
    const Level test = TestMapLevel();
    const std::string mapText = WriteTiledMap(TiledMapOfLevel(test));
    const LevelLoadResult mapCheck = ParseTiledLevel(mapText, TiledResourceName(1));
    if (!mapCheck.ok() ||
        TileLayout::FromLevel(*mapCheck.level).Count() != TileLayout::FromLevel(test).Count()) {
        std::fprintf(stderr, "the test map does not read back: %s\n", mapCheck.error.c_str());
        ++failures;
    } else if (!Velmora::Kit::WriteLevelText(TiledFilePath(assetsDir, 1), mapText)) {
        ++failures;
    }
    std::printf("tilemaster: wrote %zu levels to %s/Level (%d failures)\n", levels.size() - failures,
                assetsDir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
