// Writes the shipped One Stroke levels: onestroke_generate [assetsDir]
// Every level is read back through the loader and proven again before it is written.
#include <cstdio>
#include <fstream>
#include <string>

#include "games/onestroke/rules/OneStroke_Generator.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "platform/progress.h"

using namespace Velmora::OneStroke;

int main(int argc, char** argv) {
    // The first argument is the assets folder; without it the path built in at compile time is
    // used.
    const std::string assetsDir = argc > 1 ? argv[1] : ONESTROKE_ASSETS_DIR;
    Velmora::ProgressLine progress("onestroke figures", 100);
    const auto levels =
        GenerateLevels(kShippedLevelSeed, kShippedLevelCount, [&](int done) { progress.Update(done); });
    progress.Finish();
    int failures = 0;
    // A short set counts as a failure, yet the levels that were made are still written.
    if (int(levels.size()) != kShippedLevelCount) {
        std::fprintf(stderr, "only %zu levels could be made\n", levels.size());
        ++failures;
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = int(i) + 1;
        const std::string text = levels[i].level.ToJsonText();
        const LevelLoadResult check = ParseLevel(text, LevelResourceName(number));
        // The error text printed below is filled by a refused parse; a level that parses but
        // differs, or whose hint path is faulty, fails with no reason from the loader.
        if (!check.ok() || !(*check.level == levels[i].level) || !CheckHintPath(*check.level).empty()) {
            std::fprintf(stderr, "level %d (%s) does not read back: %s\n", number, levels[i].figure.c_str(),
                         check.error.c_str());
            ++failures;
            continue;
        }
        // Binary mode keeps the text byte for byte, with no line-end translation on Windows.
        std::ofstream out(LevelFilePath(assetsDir, number), std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) ++failures;
        // A second argument, whatever its value, lists the figure behind each level number.
        if (argc > 2) std::printf("%d %s\n", number, levels[i].figure.c_str());
    }
    std::printf("onestroke: wrote %zu levels to %s/onestroke (%d failures)\n", levels.size(),
                assetsDir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
