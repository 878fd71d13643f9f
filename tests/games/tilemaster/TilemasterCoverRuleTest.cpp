#include <gtest/gtest.h>

#include "games/tilemaster/rules/BoardMatrix.h"
#include "games/tilemaster/rules/TileLayout.h"
#include "tests/games/tilemaster/TilemasterTestBoards.h"

namespace Velmora::Tilemaster {
namespace {

using Testing::MakeLayout;

TEST(TilemasterCoverRule, AnOddTileCoversTheFourEvenCellsItOverlaps) {
    // Layer 1 (odd) holds one tile at (2, 2); layer 0 is full.
    const TileLayout layout = MakeLayout({{"######", "######", "######", "######", "######"},
                                          {"......", "......", "..#...", "......", "......"}});
    const BoardMatrix& m = layout.Full();
    struct Case {
        int x, y;
        bool uncovered;
    };
    for (Case c : {Case{2, 2, false},
                   {3, 2, false},
                   {2, 3, false},
                   {3, 3, false},
                   {4, 2, true},
                   {1, 2, true},
                   {2, 1, true},
                   {2, 4, true}}) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(m.IsUncovered({c.x, c.y, 0}), c.uncovered);
    }
    EXPECT_TRUE(m.IsUncovered({2, 2, 1}));  // the top layer is always open
}

TEST(TilemasterCoverRule, AnEvenTileCoversTheFourOddCellsUpAndLeftOfIt) {
    // Layer 2 (even) at (2, 2) lies on odd cells (1, 1), (2, 1), (1, 2) and (2, 2).
    const TileLayout layout = MakeLayout({{".....", ".....", ".....", ".....", "....."},
                                          {"#####", "#####", "#####", "#####", "....."},
                                          {".....", ".....", "..#..", ".....", "....."}});
    const BoardMatrix& m = layout.Full();
    for (TilePlace p : {TilePlace{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}}) EXPECT_FALSE(m.IsUncovered(p));
    for (TilePlace p : {TilePlace{3, 2, 1}, {2, 3, 1}, {0, 0, 1}, {3, 1, 1}}) EXPECT_TRUE(m.IsUncovered(p));
    EXPECT_EQ(layout.Under(layout.Full().At(2, 2, 2)).size(), 4u);
}

TEST(TilemasterCoverRule, OnlyTheLayerDirectlyAboveCounts) {
    // Layer 0 at (0, 0) has nothing over it in layer 1 (its offsets there are (-1,-1), (0,-1),
    // (0,0), (-1,0): only (0,0) is on the grid, and it is empty), while layer 2 holds a tile
    // right above it.
    const TileLayout layout =
        MakeLayout({{"#..", "...", "..."}, {"...", "..#", "..."}, {"#..", "...", "..."}});
    EXPECT_TRUE(layout.Full().IsUncovered({0, 0, 0}));
    EXPECT_TRUE(layout.Above(0).empty());
    // Offsets that leave the grid are ignored: of the odd tile at (2, 1), only (2, 1) and (2, 2)
    // of layer 2 are on the grid.
    EXPECT_EQ(layout.Full().PlacesAbove({2, 1, 1}), (std::vector<TilePlace>{{2, 1, 2}, {2, 2, 2}}));
    EXPECT_TRUE(layout.Full().IsUncovered({2, 1, 1}));
}

TEST(TilemasterCoverRule, TilesAreCreatedLayerByLayerRowByRowAndPlacedWithTheOddShift) {
    const TileLayout layout = MakeLayout({{"##", "##"}, {"#.", ".."}});
    ASSERT_EQ(layout.Count(), 5);
    EXPECT_EQ(layout.Place(0), (TilePlace{0, 0, 0}));
    EXPECT_EQ(layout.Place(1), (TilePlace{1, 0, 0}));
    EXPECT_EQ(layout.Place(2), (TilePlace{0, 1, 0}));
    EXPECT_EQ(layout.Place(4), (TilePlace{0, 0, 1}));
    EXPECT_EQ(layout.TilesPerLayer(), (std::vector<int>{4, 1}));

    // s = 100: a 2 x 2 grid is centred, the odd tile sits 47.5 right of and below the even one.
    const Vec2 even = TileAnchoredPosition({0, 0, 0}, 2, 2, 100);
    const Vec2 odd = TileAnchoredPosition({0, 0, 1}, 2, 2, 100);
    EXPECT_FLOAT_EQ(even.x, -50);
    EXPECT_FLOAT_EQ(even.y, 50);
    EXPECT_FLOAT_EQ(odd.x, -2.5f);
    EXPECT_FLOAT_EQ(odd.y, 2.5f);
    EXPECT_FLOAT_EQ(TileAnchoredPosition({2, 0, 0}, 3, 1, 100).x, 100);  // odd widths centre too

    // The scale rule: 0.9 x the tighter of the two fits.
    EXPECT_FLOAT_EQ(BoardScale({900, 1200}, 100, 9, 10), 0.9f);
    EXPECT_FLOAT_EQ(BoardScale({900, 500}, 100, 9, 10), 0.45f);
}

}  // namespace
}  // namespace Velmora::Tilemaster
