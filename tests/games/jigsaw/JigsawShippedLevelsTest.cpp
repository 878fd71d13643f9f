/*
 * Holds the 200 shipped level files to the generator, the solver and the play rules. One test
 * regenerates the levels from the seed and compares their JSON with the files byte for byte.
 * Another loads and solves each file, then runs the verifier over the whole set. The last damages
 * two levels in a scratch copy, so the shipped folder is only ever read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "games/jigsaw/rules/JigsawTools.h"
#include "games/jigsaw/rules/Jigsaw_Generator.h"
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/jigsaw/rules/Jigsaw_Solver.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::Jigsaw {
namespace {

std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line endings as stored, which the byte comparison depends on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(JigsawShippedLevels, RegeneratingFromTheSeedGivesTheSameBytes) {
    const auto levels = GenerateLevels(kLevelSeed, kLevelCount);
    // Checked first because the loop indexes levels[n - 1] up to kLevelCount.
    ASSERT_EQ(levels.size(), static_cast<size_t>(kLevelCount));
    for (int n = 1; n <= kLevelCount; ++n)
        ASSERT_EQ(LevelToJson(levels[n - 1].level), ReadFile(LevelFilePath(AssetsDir(), n))) << "level " << n;
}

TEST(JigsawShippedLevels, TileExactlyAndGrowFromTheTutorialLevels) {
    std::map<int, double> piecesPerBand;
    std::map<std::string, int> designs;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(AssetsDir(), n), LevelResourceName(n));
        ASSERT_TRUE(r.ok()) << r.error;
        const SolveResult s = Solve(*r.level);
        EXPECT_TRUE(s.solved) << n;
        EXPECT_LE(r.level->W, 10);
        EXPECT_LE(r.level->H, 8);
        // Adding a fortieth per level makes each entry the mean shape count of 40 levels: level 40
        // falls in band 39 / 40 = 0, level 41 in band 1, level 200 in band 4.
        piecesPerBand[(n - 1) / 40] += r.level->ShapeCount() / 40.0;
        if (n <= 2) EXPECT_EQ(r.level->ShapeCount(), n + 1) << "the hand tutorial's level " << n;
    }
    for (int band = 1; band < 5; ++band) EXPECT_GT(piecesPerBand[band], piecesPerBand[band - 1]) << band;
    // No level is an earlier one's puzzle again, and both solutions win through the play rules.
    std::ostringstream out;
    EXPECT_EQ(Kit::Verify(ShippedRules(AssetsDir()), out), 0) << out.str();
}

TEST(JigsawShippedLevels, VerifyReportsABrokenLevelByNumber) {
    // A folder of its own: other runs of this test may be going on at the same time.
    Velmora::Testing::ScratchDir scratch;
    const std::filesystem::path dir = scratch.path();
    // copy_file does not create missing folders, so this one must exist before the loop.
    std::filesystem::create_directories(dir / "Jigsaw");
    for (int n = 1; n <= kLevelCount; ++n)
        std::filesystem::copy_file(LevelFilePath(AssetsDir(), n), LevelFilePath(dir.string(), n));
    // Level 5 loses one cell of its last shape: a square would stay bare.
    std::string text = ReadFile(LevelFilePath(dir.string(), 5));
    JigsawLevel level = *ParseLevel(text, "x").level;
    // Only the shape's layer changes. The ground still has the square and the JSON stays well
    // formed, so level 5 fails on its content, while level 9 below fails in parsing.
    auto& last = level.layers.back();
    *std::find_if(last.begin(), last.end(), [](int v) { return v != 0; }) = 0;
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Verify reads it.
    std::ofstream(LevelFilePath(dir.string(), 5), std::ios::trunc) << LevelToJson(level);
    std::ofstream(LevelFilePath(dir.string(), 9), std::ios::trunc) << "{\"width\": 3, \"height\":";
    std::ostringstream out;
    // The result is 1 although two levels fail; the number of failures appears only in the text.
    EXPECT_EQ(Kit::Verify(ShippedRules(dir.string()), out), 1);
    EXPECT_NE(out.str().find("jigsaw level 5: Jigsaw/lvl5: free square"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("jigsaw level 9: Jigsaw/lvl9: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("jigsaw verify: 200 levels, 198 good, 2 failures"), std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace Velmora::Jigsaw
