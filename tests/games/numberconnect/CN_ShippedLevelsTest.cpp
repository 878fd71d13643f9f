/*
 * Runs the level files in the assets folder through the loader, the rule check, the solver and the
 * generator, with no scene involved. The first test walks the levels in order and carries a
 * running cell total from one chapter to the next; the others regenerate a few levels to compare
 * with the files, and count the solutions of the guided ones. They share no state, only the way
 * AssetsDir finds the folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/numberconnect/rules/CN_Generator.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Solver.h"

namespace Velmora::ChainsNumber {
namespace {

// The fallback starts from this source file's own path, so it works only while the source tree
// stands where it was compiled; VELMORA_ASSETS overrides it.
std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

// Binary mode leaves line endings alone, so the comparison is byte for byte. A file that cannot be
// opened gives an empty string, and a missing level then shows as a text mismatch.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uniqueness of every level is `velmora levels verify numberconnect`'s work; here every file
// keeps the format's rules and the sizes grow toward the largest grid.
TEST(CN_ShippedLevels, AllKeepTheRulesAndGrow) {
    int previousChapterCells = 0;
    int chapterCells = 0;
    for (int number = 1; number <= kLevelCount; ++number) {
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(AssetsDir(), number));
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_EQ(CheckLevel(*r.level), "") << "level " << number;
        EXPECT_LE(r.level->col, 10);
        EXPECT_LE(r.level->row, 12);
        chapterCells += r.level->OpenCells();
        // Only sums over 30 levels are compared, so a single level may be smaller than the one
        // before it. Levels after the last multiple of 30, 391 to 396, are summed but not
        // compared.
        if (number % 30 == 0) {
            EXPECT_GT(chapterCells, previousChapterCells) << "chapter ending at " << number;
            previousChapterCells = chapterCells;
            chapterCells = 0;
        }
    }
    EXPECT_FALSE(std::ifstream(LevelFilePath(AssetsDir(), 0)).good());  // lvl4: not a level
    EXPECT_FALSE(std::ifstream(LevelFilePath(AssetsDir(), kLevelCount + 1)).good());
}

TEST(CN_ShippedLevels, RegeneratingGivesTheSameBytes) {
    for (int number : {1, 2, 61, 396}) {
        const std::string text = GenerateLevel(number, kShippedLevelSeed).level.ToJsonText();
        EXPECT_EQ(text, ReadFile(LevelFilePath(AssetsDir(), number))) << "level " << number;
    }
}

TEST(CN_ShippedLevels, GuidedLevelsAreSmall) {
    for (int number = 1; number <= kGuidedLevels; ++number) {
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(AssetsDir(), number));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.level->OpenCells(), 16);
        // A limit of 2 is enough to tell a unique solution from several without counting them all.
        EXPECT_EQ(CountSolutions(*r.level, 2).solutions, 1);
    }
}

}  // namespace
}  // namespace Velmora::ChainsNumber
