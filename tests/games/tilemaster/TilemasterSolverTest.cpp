#include <gtest/gtest.h>

#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/TilePlay.h"
#include "tests/games/tilemaster/TilemasterTestBoards.h"

namespace Velmora::Tilemaster {
namespace {

using Testing::MakeLayout;

// Replays the solver's picks through the pick rule.
bool Wins(const TileLayout& layout, const std::vector<int>& kinds, const std::vector<int>& picks) {
    TilePlay play(layout, kinds, 5);
    for (int t : picks)
        if (!play.PickAndSettle(t) || play.IsLost()) return false;
    return play.IsWon();
}

TEST(TilemasterSolver, FindsTheOrderThatKeepsTheTrayFree) {
    // A stack of four columns two layers deep: grabbing the open tiles in the wrong order fills
    // the tray, taking them by kind does not.
    const TileLayout layout = MakeLayout({{"########"}, {"#######."}});
    ASSERT_EQ(layout.Count(), 15);
    const std::vector<int> kinds = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    const DealSolveResult r = SolveDeal(layout, kinds);
    ASSERT_TRUE(r.winnable());
    EXPECT_EQ(r.picks.size(), 15u);
    EXPECT_TRUE(Wins(layout, kinds, r.picks));
}

TEST(TilemasterSolver, ProvesADealLostWhenEveryOrderFillsTheTray) {
    // One column of nine tiles, each layer covering the one below (odd layers sit half a cell
    // down and right, so the column alternates between cell (0, 0) and its odd neighbour): the
    // order is forced from the top, tile 8 first.
    std::vector<std::vector<std::string>> layers;
    for (int z = 0; z < 9; ++z) layers.push_back({"#.", ".."});
    const TileLayout layout = MakeLayout(layers);
    ASSERT_EQ(layout.Count(), 9);
    for (int t = 0; t + 1 < 9; ++t) ASSERT_EQ(layout.Above(t), std::vector<int>{t + 1});
    EXPECT_EQ(SolveDeal(layout, {3, 3, 3, 2, 2, 2, 1, 1, 1}).verdict, DealSolveResult::Verdict::Winnable);
    // From the top: 1, 2, ..., 7 differ, so the seventh pick fills the tray.
    const std::vector<int> lost = {1, 1, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(SolveDeal(layout, lost).verdict, DealSolveResult::Verdict::Unwinnable);
    DealSolveOptions eight;
    eight.slot = 8;
    EXPECT_EQ(SolveDeal(layout, lost, eight).verdict, DealSolveResult::Verdict::Unwinnable);
}

TEST(TilemasterSolver, PlansFromAPositionInPlay) {
    const TileLayout layout = Testing::FlatRow(9);
    const std::vector<int> kinds = {1, 2, 3, 1, 2, 3, 1, 2, 3};
    std::vector<bool> taken(9, false);
    taken[0] = taken[1] = true;  // the tray holds kinds 1 and 2
    const DealSolveResult r = SolveFrom(layout, kinds, taken);
    ASSERT_TRUE(r.winnable());
    EXPECT_EQ(r.picks.size(), 7u);
    TilePlay play(layout, kinds, 5);
    ASSERT_TRUE(play.PickAndSettle(0));
    ASSERT_TRUE(play.PickAndSettle(1));
    for (int t : r.picks) ASSERT_TRUE(play.PickAndSettle(t));
    EXPECT_TRUE(play.IsWon());
}

}  // namespace
}  // namespace Velmora::Tilemaster
