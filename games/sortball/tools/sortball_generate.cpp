// Writes the shipped Sort Ball levels: sortball_generate [assetsDir]
// Each level is solved while it is made and read back through the loader before it is written,
// so a file that lands on disk is known to load and to be winnable.
#include <cstdio>
#include <fstream>
#include <string>

#include "games/kit/rules/WriteFile.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "platform/progress.h"

using namespace Velmora::SortBall;

int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : SORTBALL_ASSETS_DIR;
    Velmora::ProgressLine progress("sortball levels", kShippedLevelCount);
    const auto levels =
        GenerateLevels(kShippedLevelSeed, kShippedLevelCount, [&](int done) { progress.Update(done); });
    progress.Finish();

    int failures = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string text = levels[i].level.ToJsonText();
        const LevelLoadResult check = ParseLevel(text, LevelResourceName(number));
        if (!check.ok() || !(*check.level == levels[i].level)) {
            std::fprintf(stderr, "level %d does not read back: %s\n", number, check.error.c_str());
            ++failures;
            continue;
        }
        if (!Velmora::Kit::WriteLevelText(LevelFilePath(assetsDir, number), text)) ++failures;
    }
    std::printf("sortball: wrote %zu levels to %s/sortball (%d failures)\n", levels.size() - failures,
                assetsDir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
