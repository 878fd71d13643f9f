#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "games/sortball/rules/SortBallTools.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "games/sortball/rules/SortBall_Solver.h"

namespace Velmora::SortBall {
namespace {

class SortBallTools : public ::testing::Test {
  protected:
    void SetUp() override {
        // ctest runs every case as its own process at the same time: each needs its own folder.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("sortball_tools_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "sortball");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Write(int level, const std::string& text) {
        std::ofstream(LevelFilePath(dir_.string(), level)) << text;
    }

    std::filesystem::path dir_;
};

TEST_F(SortBallTools, SolvePrintsMovesThatWin) {
    const SortBall_LevelGame level = LevelFromBoard(TeachingBoard(2));
    Write(2, level.ToJsonText());
    std::ostringstream out;
    ASSERT_EQ(SolveLevel(dir_.string(), 2, out), 0);

    std::istringstream lines(out.str());
    std::string header;
    std::getline(lines, header);
    EXPECT_NE(header.find("6 moves, shortest"), std::string::npos) << header;
    std::vector<Movement> moves;
    int from = 0, to = 0;
    char comma = 0;
    while (lines >> from >> comma >> to) moves.push_back({from, to});
    EXPECT_TRUE(IsWinningSequence(TeachingBoard(2), moves));
}

TEST_F(SortBallTools, SolveAndVerifyNameTheBrokenLevel) {
    Write(1, R"({"tube": 2, "max": 2, "pieces": [{"type": 1, "tube": 3}]})");
    std::ostringstream solveOut;
    EXPECT_EQ(SolveLevel(dir_.string(), 1, solveOut), 1);
    EXPECT_NE(solveOut.str().find("names tube 3"), std::string::npos) << solveOut.str();

    std::ostringstream verifyOut;
    EXPECT_EQ(VerifyLevels(dir_.string(), verifyOut), 1);
    const std::string report = verifyOut.str();
    EXPECT_NE(report.find("sortball level 1: "), std::string::npos);
    EXPECT_NE(report.find("sortball level 2: "), std::string::npos);  // missing file
    EXPECT_NE(report.find("sortball: 0/650 levels good"), std::string::npos);
}

TEST_F(SortBallTools, VerifyRefusesALevelThatRepeatsAnEarlierPuzzle) {
    Write(3, R"({"tube": 3, "max": 2, "pieces": [{"type": 1, "tube": 1}, {"type": 2, "tube": 1},
                                                {"type": 2, "tube": 2}, {"type": 1, "tube": 2}]})");
    // Level 3 with its colours renamed and its tubes in another order.
    Write(4, R"({"tube": 3, "max": 2, "pieces": [{"type": 1, "tube": 3}, {"type": 2, "tube": 3},
                                                {"type": 2, "tube": 1}, {"type": 1, "tube": 1}]})");
    std::ostringstream out;
    EXPECT_EQ(VerifyLevels(dir_.string(), out), 1);
    EXPECT_NE(out.str().find("sortball level 4: the same puzzle as level 3"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("sortball level 3: "), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Velmora::SortBall
