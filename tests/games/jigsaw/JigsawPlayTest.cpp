#include <gtest/gtest.h>

#include "games/jigsaw/rules/Jigsaw_Play.h"
#include "tests/games/jigsaw/JigsawTestLevels.h"

namespace Velmora::Jigsaw {
namespace {

// Three shapes over a 4 x 2 board:  aabb
//                                   accb   (b: 3 cells, c: a domino)
JigsawLevel Board() {
    return TestLevels::FromRows({"aabb", "accb"});
}

TEST(JigsawPlay, DropWithATileOffTheBoardGoesBackToTheStore) {
    JigsawPlay play(Board());
    // Shape a (3 cells, an L) with its bottom-left on (3, 0): two tiles land outside.
    EXPECT_FALSE(play.Place(0, {3, 0}));
    EXPECT_EQ(play.shapes[0].shapeTileFitSquare, 3);
    for (const SquareState& s : play.squares) {
        EXPECT_EQ(s.shapeCurrent, -1);
        EXPECT_FALSE(s.highlight);
    }
}

TEST(JigsawPlay, HoverLightsTheSquaresOnlyWhileTheWholeShapeFits) {
    JigsawPlay play(Board());
    play.PickUp(2);
    play.Hover(2, Cell{1, 0});  // c on its place
    EXPECT_TRUE(play.squares[play.SquareAt(1, 0)].highlight);
    EXPECT_TRUE(play.squares[play.SquareAt(2, 0)].highlight);
    play.Hover(2, Cell{3, 0});  // one tile off the board
    EXPECT_FALSE(play.squares[play.SquareAt(3, 0)].highlight);
    EXPECT_EQ(play.shapes[2].shapeTileFitSquare, 1);
}

TEST(JigsawPlay, DropOntoASquareHeldByAnotherShapeDoesNotFit) {
    JigsawPlay play(Board());
    ASSERT_TRUE(play.Place(2, {1, 0}));  // c holds (1, 0) and (2, 0)
    // b's solution place is free, but one cell to the left it would need c's (2, 0).
    EXPECT_FALSE(play.Place(1, {1, 0}));
    EXPECT_EQ(play.shapes[1].shapeTileFitSquare, 3);
    EXPECT_EQ(play.squares[play.SquareAt(2, 0)].shapeCurrent, 2);
}

TEST(JigsawPlay, PickingUpAPlacedShapeFreesItsSquaresAndDroppingItBackFits) {
    JigsawPlay play(Board());
    ASSERT_TRUE(play.Place(2, {1, 0}));
    play.PickUp(2);
    play.Hover(2, std::nullopt);
    EXPECT_EQ(play.squares[play.SquareAt(1, 0)].shapeCurrent, -1);
    EXPECT_EQ(play.squares[play.SquareAt(1, 0)].currentType, TypeSquare::NONE);
    EXPECT_EQ(play.shapes[2].shapeTileFitSquare, 2);
    // Another shape may use them now, and c goes back to where it was.
    EXPECT_TRUE(play.Place(2, {1, 0}));
    EXPECT_EQ(play.squares[play.SquareAt(2, 0)].currentType, TypeSquare::SET);
}

TEST(JigsawPlay, PickUpAndDropInPlaceKeepsTheCount) {
    JigsawPlay play(Board());
    ASSERT_TRUE(play.Place(2, {1, 0}));
    // Lifted and put down without leaving the squares: no overlap ended, the count stays right.
    EXPECT_TRUE(play.Place(2, {1, 0}));
    EXPECT_EQ(play.shapes[2].shapeTileFitSquare, 0);
}

TEST(JigsawPlay, TheLastFittingShapeRaisesTheWinOnce) {
    JigsawPlay play(Board());
    EXPECT_TRUE(play.Place(0, {0, 0}));
    EXPECT_TRUE(play.Place(1, {2, 0}));
    EXPECT_FALSE(play.won);
    EXPECT_TRUE(play.Place(2, {1, 0}));
    EXPECT_TRUE(play.won);
    EXPECT_EQ(play.winsRaised, 1);
    EXPECT_FALSE(play.CheckWin());
    EXPECT_EQ(play.winsRaised, 1);
    // Once won, shapes no longer move.
    EXPECT_FALSE(play.Place(2, {0, 0}));
    EXPECT_EQ(play.squares[play.SquareAt(1, 0)].shapeCurrent, 2);
}

TEST(JigsawPlay, HintSendsTheShapeInItsWayBackToTheStore) {
    JigsawPlay play(Board());
    // c parked on a's bottom-left and (1, 0): a is the first unplaced shape, so the hint takes it.
    ASSERT_TRUE(play.Place(2, {0, 0}));
    std::vector<int> back;
    EXPECT_EQ(play.Hint(&back), 0);
    ASSERT_EQ(back, std::vector<int>{2});
    EXPECT_EQ(play.shapes[2].shapeTileFitSquare, 2);  // its tile count: it must be placed again
    EXPECT_EQ(play.squares[play.SquareAt(1, 0)].shapeCurrent, -1);
    EXPECT_EQ(play.squares[play.SquareAt(0, 0)].shapeCurrent, 0);
    EXPECT_EQ(play.squares[play.SquareAt(0, 0)].typeSquare, TypeSquare::FIXED);
    EXPECT_FALSE(play.won);
    EXPECT_TRUE(play.Place(1, {2, 0}));
    EXPECT_FALSE(play.won);
    EXPECT_TRUE(play.Place(2, {1, 0}));
    EXPECT_TRUE(play.won);
}

TEST(JigsawPlay, AHintedShapeIgnoresDragsAndItsSquaresLeaveTheFitTest) {
    JigsawPlay play(Board());
    ASSERT_EQ(play.Hint(), 0);
    EXPECT_TRUE(play.shapes[0].isFixedShape);
    EXPECT_FALSE(play.Place(0, {1, 0}));
    EXPECT_EQ(play.squares[play.SquareAt(0, 1)].shapeCurrent, 0);
    EXPECT_EQ(play.shapes[0].shapeTileFitSquare, 0);
    // c over a's hinted square (1, 1) cannot count it.
    play.PickUp(2);
    play.Hover(2, Cell{1, 1});
    EXPECT_EQ(play.shapes[2].shapeTileFitSquare, 1);
    // Hints keep going: the next one takes b, then c, and the last one wins.
    EXPECT_EQ(play.Hint(), 1);
    EXPECT_EQ(play.Hint(), 2);
    EXPECT_TRUE(play.won);
    EXPECT_EQ(play.Hint(), -1);
}

TEST(JigsawFit, AnEndedOverlapThatWasNeverCountedChangesNothing) {
    // The physics may report an overlap ending for a pair it never reported starting (a square
    // re-used from the pool, a square fixed by a hint): the counter must stay within its tiles.
    ShapeState shape{0, 2, 2, false};
    TileState tile;
    SquareState square;
    Fit::Exit(shape, tile, square, 5);
    EXPECT_EQ(shape.shapeTileFitSquare, 2);
    Fit::Enter(shape, tile, square, 5);
    Fit::Enter(shape, tile, square, 6);  // a second square for the same tile is not counted twice
    EXPECT_EQ(shape.shapeTileFitSquare, 1);
    square.typeSquare = TypeSquare::FIXED;
    Fit::Exit(shape, tile, square, 5);
    EXPECT_EQ(shape.shapeTileFitSquare, 2);
    EXPECT_EQ(tile.squareApply, -1);
}

}  // namespace
}  // namespace Velmora::Jigsaw
