// Writes the shipped Ordering levels: ordering_generate [assetsDir]
// Every level is solved while it is made and read back through the loader before it is written,
// so a file that lands on disk is known to load and to be winnable.
#include <string>

#include "games/kit/rules/WriteFile.h"
#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelData.h"

int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : ORDERING_ASSETS_DIR;
    return Velmora::Kit::GenerateAndWrite(
        "ordering", kOrderLevelSeed, kOrderShippedLevels, ORB_GenerateLevels, &ORB_GeneratedLevel::level,
        [](const std::string& text, int number, const ORB_LevelData& level) {
            return Velmora::Kit::ReadBackProblem(ORB_ParseLevel(text, ORB_LevelResourceName(number)), level);
        },
        [&](int number) { return ORB_LevelFilePath(assetsDir, number); });
}
