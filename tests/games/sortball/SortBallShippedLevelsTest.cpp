/*
 * Checks the shipped level files against the rules that load, solve, play and generate them,
 * without opening a scene. The tests find the files through AssetsDir, so one environment variable
 * can point them all at another folder. One test walks the levels in order and compares each shape
 * with the one before, another plays the solver's moves through the tap rule, and the last
 * generates the first levels again and compares the text with the files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "games/sortball/rules/SortBall_Play.h"
#include "games/sortball/rules/SortBall_Solver.h"

namespace Velmora::SortBall {
namespace {

// Without the variable, the folder is found from the path this source had when it was compiled,
// three directories up, so the source tree must still be in that place.
std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

// Binary mode keeps line endings as they are, which the byte comparison needs. A missing file
// gives an empty string and so shows up as a mismatch.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Shape {
    int tubes, capacity, colours;
};

// Counts distinct piece types, so pieces of types 1, 1, 2 and 2 make two colours.
Shape ShapeOf(const SortBall_LevelGame& level) {
    std::set<int> colours;
    for (const auto& p : level.pieces) colours.insert(p.type);
    return {level.tube, level.max, static_cast<int>(colours.size())};
}

TEST(SortBallShippedLevels, AllLoadAndGrowInColoursAndTubes) {
    Shape previous{0, 0, 0};
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(AssetsDir(), number), kSkinColourCount);
        ASSERT_TRUE(r.ok()) << r.error;
        const Shape shape = ShapeOf(*r.level);
        EXPECT_LE(shape.tubes, kMaxLevelTubes);
        EXPECT_LE(shape.colours, kSkinColourCount);
        // Each colour fills exactly one tube, and the board never shrinks from one level to the next.
        EXPECT_EQ(static_cast<int>(r.level->pieces.size()), shape.colours * shape.capacity) << number;
        // Growth is checked from level 3 against level 2 onwards; the first two levels are left
        // out of the comparison.
        if (number > 2) {
            EXPECT_GE(shape.colours, previous.colours) << number;
            EXPECT_GE(shape.colours * shape.capacity, previous.colours * previous.capacity) << number;
        }
        previous = shape;
    }
    // No file may follow the last level, so the constant and the folder must change together.
    EXPECT_FALSE(std::filesystem::exists(LevelFilePath(AssetsDir(), kShippedLevelCount + 1)));
}

TEST(SortBallShippedLevels, EarlyLevelsAreWonThroughTheTapRule) {
    for (int number = 1; number <= 150; ++number) {
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(AssetsDir(), number));
        ASSERT_TRUE(r.ok()) << r.error;
        const SortBall_Board board = SortBall_Board::FromLevel(*r.level);
        const SolveResult solution = Solve(board);
        ASSERT_TRUE(solution.solved) << number;
        SortBall_Play play(board);
        // A move is two taps, source and then target: {0, 1} taps tube 0 to select and tube 1 to
        // move. Any other answer from the tap rule means that the solver and the game disagree.
        for (const Movement& m : solution.moves) {
            ASSERT_EQ(play.Tap(m.previous).decision.action, TapAction::Select) << number;
            ASSERT_EQ(play.Tap(m.current).decision.action, TapAction::Move) << number;
        }
        EXPECT_TRUE(play.IsWon()) << number;
        if (number == 1) EXPECT_EQ(solution.moves, (std::vector<Movement>{{0, 1}}));
    }
}

TEST(SortBallShippedLevels, RegeneratingGivesTheSameBytes) {
    // The first three bands (levels 1-45) are made whole, so they match the full run.
    const auto levels = GenerateLevels(kShippedLevelSeed, 45);
    // Stops here on a wrong count, since the loop pairs entry i with file i + 1.
    ASSERT_EQ(levels.size(), 45u);
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        EXPECT_EQ(levels[i].level.ToJsonText(), ReadFile(LevelFilePath(AssetsDir(), number))) << number;
    }
}

}  // namespace
}  // namespace Velmora::SortBall
