// The level tools over the kit's contract, on seeded table rows: what verify refuses, what it only
// notes, and the solution `solve` prints.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "games/kit/rules/LevelTools.h"
#include "games/unblock/rules/UnblockTools.h"
#include "games/unblock/rules/Unblock_TableLayout.h"

namespace Velmora::Unblock {
namespace {

// The shipped rules over these rows in place of the table (level n reads rows[n]).
UnblockRules SeededRules(std::map<int, std::string> rows) {
    UnblockRules r = ShippedRules();
    r.firstNumber = 1;
    r.levelCount = static_cast<int>(rows.size());
    r.load = [rows](int number) { return ReadRow(RowOfLevel(number), rows.at(number)); };
    return r;
}

TEST(UnblockTools, VerifyRefusesBrokenRowsAndNotesAGivenCount) {
    const std::map<int, std::string> rows = {
        {1, "5 2103:342N5X5b5Q4"},
        {2, "16 :4;421[244?2F3P5X5"},  // given: its true minimum is 15, kept as a note
        {3, "16 21H2=3D5N5Y3[3c3"},
        {4, "15 04O2P1[2>2?4]21543;5E5Q3b5"},
        {5, "17 04O2P1[2>2?4]21543;5E5Q3b5"},  // level 4's cars under another count
        {6, "17 21:3=3D3Q3X3b5e5"},            // two trucks fill column 5: no way out
        {7, "18 :2N2;4Y221=2H4I2]20333>3P3Z3d5"},
        {8, "17 N212<1G4H2\\252I425=3D3O3Y3b3d3"},
        {9, "15 21X5"},
        {10, "15 21X"},
    };
    std::ostringstream out;
    EXPECT_EQ(Kit::Verify(SeededRules(rows), out), 1);
    const std::string report = out.str();
    for (int good : {1, 2, 3, 4})
        EXPECT_EQ(report.find("unblock level " + std::to_string(good) + ": "), std::string::npos) << report;
    for (const char* line : {
             "unblock level 5: the same puzzle as level 4\n",
             "unblock level 6: no solution\n",
             "unblock level 7: states minMoves 18, the solver needs 15\n",
             "unblock level 8: easier than the generated row before it\n",
             "unblock level 10: \"15 21X\": ",
             "unblock verify: 10 levels, 4 good, 6 failures, 4 shortest, 1 duplicates, moves 5..16 (mean "
             "12); 1 notes",
             "  note: given level 2 \"16 :4;421[244?2F3P5X5\" states minMoves 16, the solver needs 15 (kept "
             "as given)",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_NE(report.find("unblock level 9: "), std::string::npos) << report;  // too few cars
}

TEST(UnblockTools, TheUnreachedRowIsCheckedAndSolvePrintsEachCarsMove) {
    const UnblockRules rules = ShippedRules();
    EXPECT_EQ(rules.Name(0), "row 500 (data1[500])");
    ASSERT_TRUE(rules.load(0).level);
    EXPECT_EQ(rules.load(0).level->row, kUnreachedRow);

    std::ostringstream out;
    ASSERT_EQ(Kit::SolveOne(rules, 1, out), 0);
    // Level 1's tutorial: the main car waits for the trucks, then drives out.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')).rfind("unblock level 1: 5 moves, shortest, ", 0), 0u)
        << out.str();
    EXPECT_NE(out.str().find("  5. car 0 (kind 1 at (0, 2)) right 4 cells  [0 +4]\n"), std::string::npos)
        << out.str();
    std::ostringstream none;
    EXPECT_EQ(Kit::SolveOne(rules, kLevelCount + 1, none), 2);
}

}  // namespace
}  // namespace Velmora::Unblock
