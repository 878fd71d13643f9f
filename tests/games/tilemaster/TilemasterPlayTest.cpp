#include <gtest/gtest.h>

#include <random>

#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/PictureDeal.h"
#include "games/tilemaster/rules/TilePlay.h"
#include "tests/games/tilemaster/TilemasterTestBoards.h"

namespace Velmora::Tilemaster {
namespace {

using Testing::FlatRow;
using Testing::MakeLayout;

constexpr int kNotTutorial = 5;

TEST(TilemasterPlay, ASeventhTileWithoutATripleFillsTheTray) {
    TilePlay play(FlatRow(12), {1, 2, 3, 4, 5, 6, 7, 1, 1, 2, 2, 3}, kNotTutorial);
    for (int t = 0; t < 7; ++t) {
        ASSERT_TRUE(play.Pick(t).accepted());
        EXPECT_FALSE(play.MergeCheck());
    }
    EXPECT_TRUE(play.TrayIsFull());
    EXPECT_TRUE(play.IsLost());
    EXPECT_EQ(play.CheckPick(7), PickRefusal::TrayFull);  // further clicks are ignored
    EXPECT_FALSE(play.Pick(7).accepted());
    EXPECT_EQ(play.GoalTray().Count(), 7);
}

TEST(TilemasterPlay, ASeventhTileThatCompletesATripleDoesNotLose) {
    TilePlay play(FlatRow(9), {2, 3, 4, 5, 1, 1, 1, 2, 2}, kNotTutorial);
    for (int t = 0; t < 6; ++t) ASSERT_TRUE(play.PickAndSettle(t));
    const PickResult seventh = play.Pick(6);
    ASSERT_TRUE(seventh.accepted());
    EXPECT_TRUE(seventh.formsTriple);
    EXPECT_EQ(play.CheckPick(7), PickRefusal::TrayFull);  // until the merge check has run
    ASSERT_TRUE(play.MergeCheck());
    play.ReleaseTripleTiles();
    EXPECT_FALSE(play.IsLost());
    EXPECT_EQ(play.GoalTray().Count(), 4);
    EXPECT_TRUE(play.Pick(7).accepted());
}

TEST(TilemasterPlay, TheEighthSlotHoldsAnEighthTile) {
    TilePlay play(FlatRow(12), {1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 2, 2}, kNotTutorial);
    EXPECT_TRUE(play.AddNewSlot());
    EXPECT_FALSE(play.AddNewSlot());
    for (int t = 0; t < 7; ++t) ASSERT_TRUE(play.PickAndSettle(t));
    EXPECT_FALSE(play.IsLost());
    ASSERT_TRUE(play.PickAndSettle(7));
    EXPECT_TRUE(play.IsLost());
    // A new build of the level has seven slots again.
    TilePlay again(FlatRow(12), {1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 2, 2}, kNotTutorial);
    EXPECT_EQ(again.GoalTray().Slot(), Tray::SlotTotal);
}

TEST(TilemasterPlay, PutBackUndoesPicksInReverseButNotAMerge) {
    // Two layers: the odd tile on top covers the four below it.
    const TileLayout layout = MakeLayout({{"###", "##."}, {"#..", "..."}});
    TilePlay play(layout, {1, 2, 3, 1, 2, 1}, kNotTutorial);
    const int top = 5;
    EXPECT_FALSE(play.CanPutBack());  // nothing picked yet
    EXPECT_EQ(play.CheckPick(0), PickRefusal::Covered);
    ASSERT_TRUE(play.PickAndSettle(top));
    EXPECT_TRUE(play.Tile(0).IsShow);
    ASSERT_TRUE(play.PickAndSettle(2));
    EXPECT_EQ(play.Putback(), 2);
    EXPECT_EQ(play.Putback(), top);
    EXPECT_FALSE(play.Putback());
    EXPECT_EQ(play.matrix().At(0, 0, 1), top);
    EXPECT_FALSE(play.Tile(0).IsShow);  // covered again
    EXPECT_EQ(play.GoalTray().Count(), 0);

    // A pick that merged cannot be put back, and trying changes nothing.
    ASSERT_TRUE(play.PickAndSettle(top));
    ASSERT_TRUE(play.PickAndSettle(0));
    ASSERT_TRUE(play.PickAndSettle(3));
    EXPECT_TRUE(play.Tile(3).merged);
    EXPECT_FALSE(play.CanPutBack());
    EXPECT_FALSE(play.Putback());
    EXPECT_EQ(play.numberTiles(), 3);
}

TEST(TilemasterPlay, ClearingTheLastTripleWinsOnce) {
    TilePlay play(FlatRow(3), {4, 4, 4}, kNotTutorial);
    ASSERT_TRUE(play.Pick(0).accepted());
    ASSERT_TRUE(play.Pick(1).accepted());
    ASSERT_TRUE(play.Pick(2).accepted());
    ASSERT_TRUE(play.MergeCheck());
    EXPECT_FALSE(play.MergeCheck());
    EXPECT_TRUE(play.ReleaseTripleTiles());
    EXPECT_TRUE(play.IsWon());
    EXPECT_FALSE(play.IsLost());
    EXPECT_EQ(play.currentTotalDestroyTiles(), 3);
}

TEST(TilemasterPlay, TheTutorialWalksBackFromTheLastTileAndFollowsAPutBack) {
    // Level 1's pyramid: six below, two on them, one on top.
    const TileLayout layout = MakeLayout({{"###", "###"}, {"##.", "..."}, {"...", ".#."}});
    TilePlay play(layout, {11, 12, 13, 11, 12, 13, 11, 12, 13}, 1);
    ASSERT_TRUE(play.IsTutorial());
    EXPECT_EQ(play.TutorialTile(), 8);  // the last tile created, not one past it
    ASSERT_TRUE(play.PickAndSettle(8));
    EXPECT_EQ(play.TutorialTile(), 7);
    EXPECT_TRUE(play.Tile(6).IsShow);
    EXPECT_EQ(play.CheckPick(6), PickRefusal::NotTheTutorialTile);  // open, but not the hand's
    ASSERT_TRUE(play.PickAndSettle(7));
    // Putting the tile back brings the hand back to it, so the level stays winnable.
    EXPECT_EQ(play.Putback(), 7);
    EXPECT_EQ(play.TutorialTile(), 7);
    while (play.TutorialTile() >= 0 && !play.IsWon()) ASSERT_TRUE(play.PickAndSettle(play.TutorialTile()));
    EXPECT_TRUE(play.IsWon());
}

// Plays picks at random (the open tile list in random order, avoiding nothing) until the tray
// fills, then revives, until the board is clear. Every revive must leave a game to go on with.
TEST(TilemasterPlay, AReviveAlwaysLeavesAGameToGoOnWith) {
    const Design design = StackDesign("heart", 4, 2, LayerPattern::Full);
    const TileLayout layout = TileLayout::FromCells(design.columns, design.rows, design.cells);
    ASSERT_GT(layout.Count(), 60);
    int revives = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937_64 rng(seed);
        TilePlay play(layout, SeededDeal(layout.Count(), 6, seed), kNotTutorial);
        for (int guard = 0; !play.IsWon() && guard < 2000; ++guard) {
            if (play.IsLost()) {
                const int trayBefore = play.GoalTray().Count();
                const std::vector<int> pulled = play.ReleaseSomeTiles(5);
                ++revives;
                ASSERT_FALSE(pulled.empty());
                for (int t : pulled) {
                    EXPECT_TRUE(play.Tile(t).IsReleased);
                    EXPECT_EQ(play.matrix().At(play.Tile(t).place), BoardMatrix::kNoCell);
                }
                int merges = 0;
                for (size_t i = 0; i < pulled.size(); ++i)
                    if (play.MergeCheck()) {
                        ++merges;
                        play.ReleaseTripleTiles();
                    }
                EXPECT_FALSE(play.MergeCheck());  // one check per pulled tile is enough
                EXPECT_LE(play.GoalTray().Count(), trayBefore - 5);
                EXPECT_GE(merges, 2);
                // Open tiles remain, or the revive itself cleared the board.
                bool canPick = false;
                for (int t = 0; t < play.TileCount() && !canPick; ++t)
                    canPick = play.CheckPick(t) == PickRefusal::None;
                ASSERT_TRUE(play.IsWon() || canPick);
                continue;
            }
            std::vector<int> open;
            for (int t = 0; t < play.TileCount(); ++t)
                if (play.CheckPick(t) == PickRefusal::None) open.push_back(t);
            ASSERT_FALSE(open.empty());
            ASSERT_TRUE(play.PickAndSettle(open[rng() % open.size()]));
        }
        EXPECT_TRUE(play.IsWon());
        EXPECT_EQ(play.currentTotalDestroyTiles(), layout.Count());
    }
    EXPECT_GT(revives, 40);  // random play loses often: the revive path is well exercised
}

}  // namespace
}  // namespace Velmora::Tilemaster
