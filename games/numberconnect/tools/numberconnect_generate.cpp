// Writes the shipped Number Connect levels: numberconnect_generate [assetsDir]
// Each level is read back through the loader and its checks before it is written.
#include <string>

#include "games/kit/rules/WriteFile.h"
#include "games/numberconnect/rules/CN_Generator.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"

using namespace Velmora::ChainsNumber;

int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : NUMBERCONNECT_ASSETS_DIR;
    return Velmora::Kit::GenerateAndWrite(
        "numberconnect", kShippedLevelSeed, kLevelCount, GenerateLevels, &GeneratedLevel::level,
        [](const std::string& text, int number, const CN_Level& level) {
            const LevelLoadResult check = ParseLevel(text, LevelResourceName(number));
            const std::string why = Velmora::Kit::ReadBackProblem(check, level);
            return why.empty() ? CheckLevel(*check.level) : why;
        },
        [&](int number) { return LevelFilePath(assetsDir, number); });
}
