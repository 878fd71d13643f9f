/*
 * Tests the shipped level files from three sides. Each file is loaded and put through the geometry
 * check, the hint check and the solver; a sample is compared with what the generator makes from
 * the shipped seed; and Kit::Verify runs over a deliberately spoiled copy, where it must name each
 * fault. Levels are read from AssetsDir(), and only the copy in the scratch folder is changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "games/onestroke/rules/OneStrokeTools.h"
#include "games/onestroke/rules/OneStroke_Generator.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "games/onestroke/rules/OneStroke_Solver.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::OneStroke {
namespace {

// VELMORA_ASSETS wins when set; otherwise the path climbs three folders from this source file to
// the assets folder beside tests.
std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

// A file that cannot be opened reads as an empty string, so a missing level shows up as a failed
// comparison. Binary mode keeps line endings untranslated, which a byte-for-byte comparison needs.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OneStrokeShippedLevels, EveryLevelIsCleanDrawableAndHintedByARealStroke) {
    // Levels count from 1, so 0 can stand for "none seen yet".
    int firstRepeat = 0, firstOneWay = 0;
    for (int n = 1; n <= kShippedLevelCount; ++n) {
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(AssetsDir(), n));
        ASSERT_TRUE(r.ok()) << r.error;
        const OneStroke_Level& level = *r.level;
        // Both checks return their complaint as text, so an empty string means the level passed
        // and a failure prints the reason.
        EXPECT_EQ(CheckGeometry(level), "") << "level " << n;
        EXPECT_EQ(CheckHintPath(level), "") << "level " << n;
        EXPECT_TRUE(OneStroke_Solver(level).Solve().solved) << "level " << n;
        // One badge per repeated pair: only its first entry carries the count.
        std::set<std::pair<std::string, std::string>> badged;
        for (const Edge& e : level.edges) {
            // minmax puts the two names in order, so A-B and B-A give the same key and a second
            // badge on the pair fails the insert.
            if (e.repeat > 1) EXPECT_TRUE(badged.insert(std::minmax(e.start, e.end)).second) << "level " << n;
            if (e.repeat > 1 && !firstRepeat) firstRepeat = n;
            if (e.locked && !firstOneWay) firstOneWay = n;
        }
        EXPECT_FALSE(level.color.line_tmp.empty());
        if (n <= 20) EXPECT_EQ(CountCrossings(level), 0) << "level " << n;
    }
    // The first appearance must fall exactly on the constant: a repeat or one-way edge one level
    // early fails just as one level late does.
    EXPECT_EQ(firstRepeat, kLevelRepeat);
    EXPECT_EQ(firstOneWay, kLevelDir);
}

TEST(OneStrokeShippedLevels, RegeneratingFromTheSeedGivesTheSameBytes) {
    const auto levels = GenerateLevels(kShippedLevelSeed, kShippedLevelCount);
    ASSERT_EQ(int(levels.size()), kShippedLevelCount);
    // Level n sits at index n - 1, which the size check above keeps in range. A change to the
    // generator or to the JSON writer shows up here as a difference.
    for (int n : {1, 2, 4, kLevelRepeat, kLevelDir, 300, 757, 758})
        EXPECT_EQ(levels[size_t(n - 1)].level.ToJsonText(), ReadFile(LevelFilePath(AssetsDir(), n)))
            << "level " << n;
}

}  // namespace
}  // namespace Velmora::OneStroke

namespace Velmora::OneStroke {
namespace {

TEST(OneStrokeVerify, NamesARepeatedPuzzleABrokenHintAndAnEarlyOneWayEdge) {
    Velmora::Testing::ScratchDir scratch;  // a folder of its own: runs at the same time do not meet
    const std::filesystem::path dir = scratch.path();
    std::filesystem::create_directories(dir / "onestroke");
    for (int n = 1; n <= kShippedLevelCount; ++n)
        std::filesystem::copy_file(LevelFilePath(AssetsDir(), n), LevelFilePath(dir.string(), n));
    // Level 3 as level 2 again; level 5 with its edges out of stroke order; level 7 one-way too early.
    std::filesystem::copy_file(LevelFilePath(AssetsDir(), 2), LevelFilePath(dir.string(), 3),
                               std::filesystem::copy_options::overwrite_existing);
    OneStroke_Level five = *LoadLevelFile(LevelFilePath(AssetsDir(), 5)).level;
    // The figure keeps the same edges; only their order in the list changes, which is enough to
    // break the hint.
    std::swap(five.edges.front(), five.edges.back());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Verify reads it.
    std::ofstream(LevelFilePath(dir.string(), 5)) << five.ToJsonText();
    OneStroke_Level seven = *LoadLevelFile(LevelFilePath(AssetsDir(), 7)).level;
    seven.edges.front().locked = true;
    std::ofstream(LevelFilePath(dir.string(), 7)) << seven.ToJsonText();

    std::ostringstream out;
    // The result is a status and not a count: three spoiled levels still give 1.
    EXPECT_EQ(Kit::Verify(ShippedRules(dir.string()), out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("onestroke level 3: the same puzzle as level 2"), std::string::npos) << text;
    EXPECT_NE(text.find("onestroke level 5: hint: "), std::string::npos) << text;
    EXPECT_NE(text.find("onestroke level 7: a one-way edge before levelDir"), std::string::npos) << text;
    EXPECT_NE(text.find("755 good, 3 failures"), std::string::npos) << text;
}

}  // namespace
}  // namespace Velmora::OneStroke
