/*
 * Runs Kit::SolveOne and Kit::Verify on level files written to a temporary folder, and checks both
 * the return code and the printed report. Each test writes just the levels it needs, then hands
 * the folder to the tools through ShippedRules. Verify goes over 650 levels whatever the folder
 * holds, so levels without a file count as failures and make up nearly all of the totals.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "games/kit/rules/LevelTools.h"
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
        // Process ids get reused, so a run that was cut short may have left a folder of the same
        // name with old levels in it.
        std::filesystem::remove_all(dir_);
        // An ofstream creates no folders, so this one must exist before Write is called.
        std::filesystem::create_directories(dir_ / "sortball");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // tool opens it.
    void Write(int level, const std::string& text) {
        std::ofstream(LevelFilePath(dir_.string(), level)) << text;
    }

    std::filesystem::path dir_;
};

TEST_F(SortBallTools, SolvePrintsMovesThatWin) {
    const SortBall_LevelGame level = LevelFromBoard(TeachingBoard(2));
    Write(2, level.ToJsonText());
    std::ostringstream out;
    ASSERT_EQ(Kit::SolveOne(ShippedRules(dir_.string()), 2, out), 0);

    // Reads the steps back from the text after the header; dot and comma just swallow the
    // punctuation. The tube numbers go to IsWinningSequence unchanged, so the tool must print them
    // counting from 0, while level files count tubes from 1.
    std::istringstream lines(out.str());
    std::string header;
    std::getline(lines, header);
    EXPECT_NE(header.find("6 moves, shortest"), std::string::npos) << header;
    std::vector<Movement> moves;
    int step = 0, from = 0, to = 0;
    char dot = 0, comma = 0;
    while (lines >> step >> dot >> from >> comma >> to) moves.push_back({from, to});
    EXPECT_EQ(moves.size(), 6u) << out.str();
    EXPECT_TRUE(IsWinningSequence(TeachingBoard(2), moves));
}

TEST_F(SortBallTools, SolveAndVerifyNameTheBrokenLevel) {
    // The ball sits in tube 3 of a level with two tubes, so there is no board to solve.
    Write(1, R"({"tube": 2, "max": 2, "pieces": [{"type": 1, "tube": 3}]})");
    std::ostringstream solveOut;
    EXPECT_EQ(Kit::SolveOne(ShippedRules(dir_.string()), 1, solveOut), 1);
    EXPECT_NE(solveOut.str().find("names tube 3"), std::string::npos) << solveOut.str();

    std::ostringstream verifyOut;
    EXPECT_EQ(Kit::Verify(ShippedRules(dir_.string()), verifyOut), 1);
    const std::string report = verifyOut.str();
    EXPECT_NE(report.find("sortball level 1: "), std::string::npos);
    EXPECT_NE(report.find("sortball level 2: "), std::string::npos);  // missing file
    EXPECT_NE(report.find("sortball verify: 650 levels, 0 good, 650 failures"), std::string::npos) << report;
}

TEST_F(SortBallTools, VerifyRefusesRepeatedUnsolvableAndMisguidedLevels) {
    // Level 1 can be won, but not starting with the tutorial's move (tube 1 onto tube 2).
    Write(1, R"({"tube": 3, "max": 2, "pieces": [{"type": 1, "tube": 1}, {"type": 1, "tube": 2},
                                                {"type": 2, "tube": 2}, {"type": 2, "tube": 3}]})");
    // The one good level: with tube 3 empty it is won in three moves, 1 to 3, 2 to 1, 2 to 3.
    Write(3, R"({"tube": 3, "max": 2, "pieces": [{"type": 1, "tube": 1}, {"type": 2, "tube": 1},
                                                {"type": 2, "tube": 2}, {"type": 1, "tube": 2}]})");
    // Level 3 with its colours renamed and its tubes in another order.
    Write(4, R"({"tube": 3, "max": 2, "pieces": [{"type": 1, "tube": 3}, {"type": 2, "tube": 3},
                                                {"type": 2, "tube": 1}, {"type": 1, "tube": 1}]})");
    // Two full tubes and no room: no move at all.
    Write(5, R"({"tube": 2, "max": 2, "pieces": [{"type": 1, "tube": 1}, {"type": 2, "tube": 1},
                                                {"type": 2, "tube": 2}, {"type": 1, "tube": 2}]})");
    std::ostringstream out;
    EXPECT_EQ(Kit::Verify(ShippedRules(dir_.string()), out), 1);
    const std::string report = out.str();
    EXPECT_NE(report.find("sortball level 1: "), std::string::npos) << report;
    // A good level gets no line of its own in the report.
    EXPECT_EQ(report.find("sortball level 3: "), std::string::npos) << report;
    EXPECT_NE(report.find("sortball level 4: the same puzzle as level 3\n"), std::string::npos) << report;
    EXPECT_NE(report.find("sortball level 5: no solution without the extra tube\n"), std::string::npos)
        << report;
    // Four files were written, so 646 levels are missing; with levels 1, 4 and 5 that makes 649
    // failures. The duplicate is counted among the failures as well as on its own.
    EXPECT_NE(report.find("sortball verify: 650 levels, 1 good, 649 failures, 1 shortest, 1 duplicates"),
              std::string::npos)
        << report;
}

}  // namespace
}  // namespace Velmora::SortBall
