// Writes the shipped Number Connect levels: numberconnect_generate [assetsDir]
// Each level is read back through the loader and its checks before it is written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/kit/rules/WriteFile.h"
#include "games/numberconnect/rules/CN_Generator.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "platform/progress.h"

using namespace Velmora::ChainsNumber;

int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : NUMBERCONNECT_ASSETS_DIR;
    Velmora::ProgressLine progress("numberconnect levels", kLevelCount);
    const auto levels =
        GenerateLevels(kShippedLevelSeed, kLevelCount, [&](int done) { progress.Update(done); });
    progress.Finish();

    std::error_code ignored;
    std::filesystem::create_directories(assetsDir + "/numberschain/Data", ignored);
    int failures = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string text = levels[i].level.ToJsonText();
        const LevelLoadResult check = ParseLevel(text, LevelResourceName(number));
        std::string reason = check.ok() ? CheckLevel(*check.level) : check.error;
        if (reason.empty() && !(*check.level == levels[i].level)) reason = "does not read back the same";
        if (!reason.empty()) {
            std::fprintf(stderr, "level %d: %s\n", number, reason.c_str());
            ++failures;
            continue;
        }
        if (!Velmora::Kit::WriteLevelText(LevelFilePath(assetsDir, number), text)) ++failures;
    }
    std::printf("numberconnect: wrote %zu levels to %s/numberschain/Data (%d failures)\n",
                levels.size() - failures, assetsDir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
