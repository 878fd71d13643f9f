#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TilemasterTools.h"

namespace Velmora::Tilemaster {
namespace {

std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TilemasterShippedLevels, EveryLevelVerifies) {
    std::ostringstream out;
    EXPECT_EQ(VerifyLevels(AssetsDir(), out), 0) << out.str();
    EXPECT_NE(out.str().find("200/200 levels good"), std::string::npos) << out.str();
}

TEST(TilemasterShippedLevels, TheGeneratorWritesTheShippedBytesAgain) {
    // The first stretch is enough to catch a drifting generator; the whole run takes seconds more.
    const auto levels = GenerateLevels(kShippedLevelSeed, 30);
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        EXPECT_EQ(levels[i].level.ToJsonText(), ReadFile(LevelFilePath(AssetsDir(), number)))
            << "level " << number;
    }
}

TEST(TilemasterShippedLevels, CountsRiseAndLayersSpanTwoToSix) {
    int firstTiles = 0, lastTiles = 0;
    std::set<int> layers;
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        const auto loaded = LoadLevelFile(LevelFilePath(AssetsDir(), number));
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        const TileLayout layout = TileLayout::FromLevel(*loaded.level);
        layers.insert(layout.HEI());
        if (number >= 2 && number <= 11) firstTiles += layout.Count();
        if (number > kShippedLevelCount - 10) lastTiles += layout.Count();
    }
    EXPECT_LE(firstTiles / 10, 40);
    EXPECT_GE(lastTiles / 10, 130);
    EXPECT_EQ(*layers.begin(), 2);
    EXPECT_EQ(*layers.rbegin(), 6);
}

}  // namespace
}  // namespace Velmora::Tilemaster
