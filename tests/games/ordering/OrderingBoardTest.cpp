/*
 * Tests the rules' board with no scene: position numbering, the win test, flicks, drag directions
 * and the conversion to level data and back. BoardOf takes the width and then the blocks row by
 * row from the top, with 0 for a hole, while cells are addressed with y growing upwards, so a
 * board reads upside down against its y values.
 */
#include <gtest/gtest.h>

#include "games/ordering/rules/ORB_Board.h"
#include "tests/games/ordering/OrderingTestBoards.h"

namespace {

using D = DraggedDirection;

TEST(OrderingBoard, PositionsCountFromTheTopLeftWhileYCountsFromTheBottom) {
    // 4 wide, 3 tall: position 1 is the top left cell, position 12 the bottom right.
    EXPECT_EQ(ORB_Board::PositionToCell(1, 4, 3), (ORB_Cell{0, 2}));
    EXPECT_EQ(ORB_Board::PositionToCell(4, 4, 3), (ORB_Cell{3, 2}));
    // The first position of the second row: (5 - 1) / 4 = 1 row below the top row y = 2 gives y =
    // 1, and the remainder 0 gives x.
    EXPECT_EQ(ORB_Board::PositionToCell(5, 4, 3), (ORB_Cell{0, 1}));
    EXPECT_EQ(ORB_Board::PositionToCell(12, 4, 3), (ORB_Cell{3, 0}));
    ORB_Board b(4, 3);
    // Position must undo PositionToCell for every cell of the board.
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(b.Position(ORB_Board::PositionToCell(p, 4, 3)), p);
}

TEST(OrderingBoard, WinTestReadsRowsFromTheTopAndHolesTakeUpNumbers) {
    struct Case {
        const char* what;
        ORB_Board board;
        bool won;
    };
    // A block is home when its number equals its position, and holes are passed over without
    // closing the count. In {1, 2, 3, 4, 0, 6, 7, 8, 0} block 6 is the sixth entry, so the board
    // wins; with 6 moved to the fifth entry it does not.
    const Case cases[] = {
        {"1..8 in order, hole in the last cell", BoardOf(3, {1, 2, 3, 4, 5, 6, 7, 8, 0}), true},
        {"hole on 8's cell, 8 on the last: 8 must stand on position 8",
         BoardOf(3, {1, 2, 3, 4, 5, 6, 7, 0, 8}), false},
        {"final two swapped through the hole", BoardOf(3, {1, 2, 3, 4, 5, 6, 8, 7, 0}), false},
        {"hole first: every block one place early", BoardOf(3, {0, 1, 2, 3, 4, 5, 6, 7, 8}), false},
        {"gap numbering: holes stand on 5 and 9", BoardOf(3, {1, 2, 3, 4, 0, 6, 7, 8, 0}), true},
        {"gap numbering with a hole off its gap", BoardOf(3, {1, 2, 3, 4, 6, 0, 7, 8, 0}), false},
        {"rows read from the top, not from the bottom", BoardOf(3, {7, 8, 0, 4, 5, 6, 1, 2, 3}), false},
        {"a wide board", BoardOf(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.board.CheckWin(), c.won) << c.what;
}

TEST(OrderingBoard, AFlickMovesOneCellIntoAnEmptyNeighbourOnly) {
    // 1 2 3 / 4 0 6 / 7 5 8: the hole is the centre (1, 1).
    const ORB_Board start = BoardOf(3, {1, 2, 3, 4, 0, 6, 7, 5, 8});
    struct Case {
        ORB_Flick flick;
        bool moves;
    };
    // Up adds to y: from (1, 0) it reaches the hole at (1, 1).
    const Case cases[] = {
        {{{1, 0}, D::Up}, true},      // 5 up into the hole
        {{{1, 2}, D::Down}, true},    // 2 down
        {{{0, 1}, D::Right}, true},   // 4 right
        {{{2, 1}, D::Left}, true},    // 6 left
        {{{1, 0}, D::Left}, false},   // onto 7
        {{{0, 0}, D::Down}, false},   // off the board
        {{{2, 2}, D::Right}, false},  // off the board
        {{{1, 1}, D::Down}, false},   // the hole itself has no block
    };
    for (const Case& c : cases) {
        // Each case flicks its own copy, so no case depends on the moves before it.
        ORB_Board b = start;
        EXPECT_EQ(b.Flick(c.flick), c.moves)
            << c.flick.from.x << "," << c.flick.from.y << " " << DirectionName(c.flick.dir);
        if (c.moves) {
            const ORB_Cell to = ORB_Neighbour(c.flick.from, c.flick.dir);
            EXPECT_EQ(b.At(to), start.At(c.flick.from));
            EXPECT_EQ(b.At(c.flick.from), 0);
        } else {
            // A refused flick must leave the whole board as it was, not just the pressed cell.
            EXPECT_EQ(b, start);
        }
    }
    // A centre hole has four neighbours, and each can move in just one way: into the hole.
    EXPECT_EQ(start.LegalFlicks().size(), 4u);
}

TEST(OrderingBoard, DragDirectionTable) {
    struct Case {
        float dx, dy;
        D expected;
    };
    // The drag is horizontal only when |dx| is strictly greater than |dy|; otherwise the sign of
    // dy decides, and anything not above zero is Down. So (2, 1.9) is Right, (2, 2) is Up and (0,
    // 0) is Down. There is no minimum length: 0.01 already counts as Right.
    const Case cases[] =
        {
            {0, 0, D::Down},  // a tap aims down
            {3, 0, D::Right},  {-3, 0, D::Left},     {0, 3, D::Up},
            {0, -3, D::Down},  {2, 1.9f, D::Right},  {-2, 1.9f, D::Left},
            {1.9f, 2, D::Up},  {1.9f, -2, D::Down},  {2, 2, D::Up},      // a tie reads as vertical
            {-2, -2, D::Down}, {0.01f, 0, D::Right}, {30, 1, D::Right},  // a drag three cells long is still
                                                                         // one direction
        };
    for (const Case& c : cases) EXPECT_EQ(GetDragDirection(c.dx, c.dy), c.expected) << c.dx << "," << c.dy;
}

TEST(OrderingBoard, ToLevelGivesHolesTheMissingNumbersAndReadsBack) {
    // The blocks leave 5 and 9 unused. The holes take them in position order: 5 goes to the hole
    // on position 2, and 9 to the one on position 9.
    const ORB_Board b = BoardOf(3, {1, 0, 3, 4, 2, 6, 7, 8, 0});
    const ORB_LevelData level = b.ToLevel();
    ASSERT_EQ(level.pieces.size(), 9u);
    std::vector<ORB_Piece> holes;
    for (const ORB_Piece& p : level.pieces)
        if (p.type == 0) holes.push_back(p);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0], (ORB_Piece{5, 0, 2}));
    EXPECT_EQ(holes[1], (ORB_Piece{9, 0, 9}));
    // Reading back turns type-0 pieces into holes whatever their id, so the borrowed numbers do
    // not appear on the board.
    EXPECT_EQ(ORB_Board::FromLevel(level), b);
}

}  // namespace
