// Writes the shipped Tile Master levels: tilemaster_generate [assetsDir]
// Each level is read back through the loader before it is written, so a file that lands on disk
// is known to load; the generator kept it only when the deal solver won its sample of deals.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/kit/rules/WriteFile.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TiledLevel.h"
#include "platform/progress.h"

using namespace Velmora::Tilemaster;

int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : TILEMASTER_ASSETS_DIR;
    const bool report = argc > 2 && std::string(argv[2]) == "--report";
    Velmora::ProgressLine progress("tilemaster levels", kShippedLevelCount);
    const auto levels =
        GenerateLevels(kShippedLevelSeed, kShippedLevelCount, [&](int done) { progress.Update(done); });
    progress.Finish();

    int failures = 0;
    std::error_code made;
    std::filesystem::create_directories(assetsDir + "/Level", made);
    std::filesystem::create_directories(assetsDir + "/Tiled", made);
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const GeneratedLevel& g = levels[i];
        if (report)
            std::printf(
                "level %d: %s, %d layers, support %d, pattern %d, %d tiles, won %d/%d (%d undecided)\n",
                number, g.design.silhouette.c_str(), g.design.layers, g.design.support,
                static_cast<int>(g.design.pattern), g.design.TileCount(), g.measured.won, g.measured.deals,
                g.measured.undecided);
        const std::string text = g.level.ToJsonText();
        const LevelLoadResult check = ParseLevel(text, LevelResourceName(number));
        if (!check.ok() || !(*check.level == g.level)) {
            std::fprintf(stderr, "level %d does not read back: %s\n", number, check.error.c_str());
            ++failures;
            continue;
        }
        if (!Velmora::Kit::WriteLevelText(LevelFilePath(assetsDir, number), text)) ++failures;
    }
    // The test map, through the shared tile-map writer; read back through the test loader.
    const Level test = TestMapLevel();
    const std::string mapText = WriteTiledMap(TiledMapOfLevel(test));
    const LevelLoadResult mapCheck = ParseTiledLevel(mapText, TiledResourceName(1));
    if (!mapCheck.ok() ||
        TileLayout::FromLevel(*mapCheck.level).Count() != TileLayout::FromLevel(test).Count()) {
        std::fprintf(stderr, "the test map does not read back: %s\n", mapCheck.error.c_str());
        ++failures;
    } else {
        const std::string path = TiledFilePath(assetsDir, 1);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << mapText;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    std::printf("tilemaster: wrote %zu levels to %s/Level (%d failures)\n", levels.size() - failures,
                assetsDir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
