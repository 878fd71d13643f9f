// Writes the shipped Ordering levels: ordering_generate [assetsDir]
// Every level is solved while it is made and read back through the loader before it is written,
// so a file that lands on disk is known to load and to be winnable.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelData.h"
#include "platform/progress.h"

int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : ORDERING_ASSETS_DIR;
    std::filesystem::create_directories(assetsDir + "/order");
    Velmora::ProgressLine progress("ordering levels", kOrderShippedLevels);
    const auto levels =
        ORB_GenerateLevels(kOrderLevelSeed, kOrderShippedLevels, [&](int done) { progress.Update(done); });
    progress.Finish();

    int failures = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string text = levels[i].level.ToJsonText();
        const ORB_LevelLoadResult check = ORB_ParseLevel(text, ORB_LevelResourceName(number));
        if (!check.ok() || !(*check.level == levels[i].level)) {
            std::fprintf(stderr, "level %d does not read back: %s\n", number, check.error.c_str());
            ++failures;
            continue;
        }
        const std::string path = ORB_LevelFilePath(assetsDir, number);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    std::printf("ordering: wrote %zu levels to %s/order (%d failures)\n", levels.size() - failures,
                assetsDir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
