#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "games/onestroke/rules/OneStroke_Generator.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "games/onestroke/rules/OneStroke_Solver.h"

namespace Velmora::OneStroke {
namespace {

std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OneStrokeShippedLevels, EveryLevelIsCleanDrawableAndHintedByARealStroke) {
    int firstRepeat = 0, firstOneWay = 0;
    for (int n = 1; n <= kShippedLevelCount; ++n) {
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(AssetsDir(), n));
        ASSERT_TRUE(r.ok()) << r.error;
        const OneStroke_Level& level = *r.level;
        EXPECT_EQ(CheckGeometry(level), "") << "level " << n;
        EXPECT_EQ(CheckHintPath(level), "") << "level " << n;
        EXPECT_TRUE(OneStroke_Solver(level).Solve().solved) << "level " << n;
        // One badge per repeated pair: only its first entry carries the count.
        std::set<std::pair<std::string, std::string>> badged;
        for (const Edge& e : level.edges) {
            if (e.repeat > 1) EXPECT_TRUE(badged.insert(std::minmax(e.start, e.end)).second) << "level " << n;
            if (e.repeat > 1 && !firstRepeat) firstRepeat = n;
            if (e.locked && !firstOneWay) firstOneWay = n;
        }
        EXPECT_FALSE(level.color.line_tmp.empty());
        if (n <= 20) EXPECT_EQ(CountCrossings(level), 0) << "level " << n;
    }
    EXPECT_EQ(firstRepeat, kLevelRepeat);
    EXPECT_EQ(firstOneWay, kLevelDir);
}

TEST(OneStrokeShippedLevels, RegeneratingFromTheSeedGivesTheSameBytes) {
    const auto levels = GenerateLevels(kShippedLevelSeed, kShippedLevelCount);
    ASSERT_EQ(int(levels.size()), kShippedLevelCount);
    for (int n : {1, 2, 4, kLevelRepeat, kLevelDir, 300, 757, 758})
        EXPECT_EQ(levels[size_t(n - 1)].level.ToJsonText(), ReadFile(LevelFilePath(AssetsDir(), n)))
            << "level " << n;
}

}  // namespace
}  // namespace Velmora::OneStroke
