// Writes the shipped Sort Ball levels: sortball_generate [assetsDir]
// Each level is solved while it is made and read back through the loader before it is written,
// so a file that lands on disk is known to load and to be winnable.
#include <string>

#include "games/kit/rules/WriteFile.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"

using namespace Velmora::SortBall;

int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : SORTBALL_ASSETS_DIR;
    return Velmora::Kit::GenerateAndWrite(
        "sortball", kShippedLevelSeed, kShippedLevelCount, GenerateLevels, &GeneratedLevel::level,
        [](const std::string& text, int number, const SortBall_LevelGame& level) {
            return Velmora::Kit::ReadBackProblem(ParseLevel(text, LevelResourceName(number)), level);
        },
        [&](int number) { return LevelFilePath(assetsDir, number); });
}
