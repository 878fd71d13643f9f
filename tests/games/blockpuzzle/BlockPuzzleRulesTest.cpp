/*
 * Tests the block puzzle's rules without a scene: where squares and shape tiles sit, where a shape
 * fits, which lines clear, what is dealt and which move the greedy player picks. Fitting is the
 * base for the rest, since the deal must offer shapes that fit and the greedy choice weighs the
 * places where they do. Boards are written as pictures with the top row first, while board rows
 * count from the bottom, so the first text line is row 9 and the last is row 0.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "games/blockpuzzle/rules/BoardGeometry.h"
#include "games/blockpuzzle/rules/Deal.h"
#include "games/blockpuzzle/rules/GreedyChoice.h"
#include "games/blockpuzzle/rules/LineClear.h"
#include "tests/games/blockpuzzle/BlockPuzzleTestBoards.h"

namespace Velmora::BlockFit {
namespace {

using Testing::Board;
using Testing::Full;
using Testing::Named;

TEST(BlockPuzzleGeometry, SquaresAndShapeTilesSitWhereTheBoardNeedsThem) {
    BoardGeometry g;  // 10 x 10, 91, no spacing, no padding
    // Positions are centres measured from the middle of the board: ten squares of 91 span 910, so
    // the first centre lies at -455 + 45.5 = -409.5.
    EXPECT_EQ(g.SquarePosition(0, 0), (Vec2{-409.5f, -409.5f}));
    EXPECT_EQ(g.SquarePosition(9, 9), (Vec2{409.5f, 409.5f}));
    // Measured from square (0, 0) instead of the middle: 3 x 91 = 273 and 2 x 91 = 182.
    EXPECT_EQ(g.GetPosInRect(3, 2), (Vec2{273, 182}));
    // A vertical bar of three: row 0 on top.
    EXPECT_EQ(g.TilePosition(1, 3, 0, 0), (Vec2{0, 91}));
    // The arguments are width, height, row and column. Shape rows count downward, unlike board
    // rows, so a higher row means a lower y.
    EXPECT_EQ(g.TilePosition(1, 3, 1, 0), (Vec2{0, 0}));
    EXPECT_EQ(g.TilePosition(1, 3, 2, 0), (Vec2{0, -91}));
    // The 2 x 2 square.
    EXPECT_EQ(g.TilePosition(2, 2, 0, 0), (Vec2{-45.5f, 45.5f}));
    EXPECT_EQ(g.TilePosition(2, 2, 1, 1), (Vec2{45.5f, -45.5f}));
    // Spacing and paddings (hundredths of a unit) shift board and shapes alike.
    BoardGeometry p;
    p.spacing = 9;
    p.paddingX = 1000;
    p.paddingY = -500;
    // The step is 91 + 9 = 100, so the first centre is at -4.5 x 100 = -450. The paddings are
    // subtracted: 1000 hundredths move x by -10, and -500 move y by +5.
    EXPECT_EQ(p.SquarePosition(0, 0), (Vec2{-450 - 10, -450 + 5}));
    EXPECT_EQ(p.TilePosition(1, 1, 0, 0), (Vec2{-10, 5}));
}

TEST(BlockPuzzleShapeData, AuthoringOperations) {
    ShapeData s;
    s.W = 3;
    s.H = 2;
    // Builds H rows of W empty cells, so both sizes must be set beforehand.
    s.CreateNewBoard();
    ASSERT_EQ(s.board.size(), 2u);
    EXPECT_EQ(s.board[0].size, 3);
    s.board[1].column[2] = true;
    EXPECT_TRUE(s.At(1, 2));
    // Row 2 does not exist in a shape two rows high; At answers false instead of reading past the
    // rows.
    EXPECT_FALSE(s.At(2, 0));  // outside
    EXPECT_EQ(s.PrintData(), (std::vector<std::string>{"False-False-False-", "False-False-True-"}));
    s.Clear();
    EXPECT_EQ(s.TileCount(), 0);
}

// One row of the table: a board and a shape as pictures, and the first place expected, where
// nullopt means that the shape fits nowhere. A Fit names the board row under the shape's top row
// and the board column under its left column.
struct FitCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> shape;
    std::optional<Fit> first;
};

class BlockPuzzleFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(BlockPuzzleFitTest, FindsTheFirstFreePlace) {
    const FitCase& c = GetParam();
    ShapeData shape = ShapeData::FromPicture("test", 0, c.shape);
    Grid board = Board(c.board);
    EXPECT_EQ(FirstFit(shape, board), c.first);
    // The yes-or-no check has to agree with the search, both when a place exists and when none
    // does.
    EXPECT_EQ(CheckCanDrag(shape, board), c.first.has_value());
    if (c.first) {
        EXPECT_TRUE(FitsAt(shape, board, *c.first));
    }
}

const std::vector<std::string> kEmpty(10, "..........");
// One hole of three in row 2, the rest full.
const std::vector<std::string> kHoleOfThree = {"##########", "##########", "##########", "##########",
                                               "##########", "##########", "##########", "###...####",
                                               "##########", "##########"};

// The last argument turns each case's name into part of the test name, so the names must be free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, BlockPuzzleFitTest,
    ::testing::Values(
        // The search starts with the top row on board row 9 and the left column on 0.
        FitCase{"EmptyBoardTopLeft", kEmpty, {"XX", "XX"}, Fit{9, 0}},
        FitCase{"TallestThatFits", kEmpty, {"X", "X", "X", "X", "X", "X", "X", "X", "X", "X"}, Fit{9, 0}},
        FitCase{"TallerThanTheBoard",
                kEmpty,
                {"X", "X", "X", "X", "X", "X", "X", "X", "X", "X", "X"},
                std::nullopt},
        FitCase{"WiderThanTheBoard", kEmpty, {"XXXXXXXXXXX"}, std::nullopt},
        FitCase{"OnlyTheHole", kHoleOfThree, {"XXX"}, Fit{2, 3}},
        FitCase{"TooLongForTheHole", kHoleOfThree, {"XXXX"}, std::nullopt},
        FitCase{"HolesOfTheShapeMayLieOnTiles",
                {"#.........", "..........", "..........", "..........", "..........", "..........",
                 "..........", "..........", "..........", ".........."},
                {".X", "XX"},
                Fit{9, 0}},
        FitCase{"FullBoard", std::vector<std::string>(10, "##########"), {"X"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlockPuzzleLines, ARowAndAColumnAtOnceScore200AndTheirCrossingClearsOnce) {
    Grid board = Board({"....#.....", "....#.....", "....#.....", "....#.....", "....#.....", "....#.....",
                        "##########", "....#.....", "....#.....", "....#....."});
    Lines lines = FullLines(board);
    EXPECT_EQ(lines.rows, std::vector<int>{3});
    EXPECT_EQ(lines.columns, std::vector<int>{4});
    // Each full line scores 100, whatever the crossing: one row and one column make 200.
    EXPECT_EQ(LineScore(lines), 200);
    // Ten squares and ten squares share one, so 19 tiles are removed, not 20.
    EXPECT_EQ(ClearLines(board, lines), 19);
    EXPECT_EQ(board.FreeCount(), 100);

    Grid two = Board({"##########", "##########", "#.........", "..........", "..........", "..........",
                      "..........", "..........", "..........", ".........."});
    // Rows are reported in rising order, although the picture shows row 9 first.
    EXPECT_EQ(FullLines(two).rows, (std::vector<int>{8, 9}));
    EXPECT_EQ(LineScore(FullLines(two)), 200);
    EXPECT_TRUE(FullLines(Grid{}).empty());
    EXPECT_EQ(LineScore(FullLines(Grid{})), 0);
}

TEST(BlockPuzzleDeal, EveryDrawnShapeFitsTheBoardAsItStands) {
    std::mt19937 random(3);
    const auto& shapes = ShapeCatalogue();
    // Boards from sparse to one free square.
    for (int fill = 0; fill <= 99; fill += 9) {
        for (int trial = 0; trial < 20; ++trial) {
            Grid board;
            std::vector<int> order(100);
            // Shuffling the numbers 0 to 99 and taking the first few gives squares without
            // repeats, so the board holds exactly fill tiles. Number 57 splits into 7 and 5.
            for (int i = 0; i < 100; ++i) order[size_t(i)] = i;
            std::shuffle(order.begin(), order.end(), random);
            for (int i = 0; i < fill; ++i) board.Set(order[size_t(i)] % 10, order[size_t(i)] / 10, true);
            int drawn = DrawShapeIndex(shapes, board, random);
            ASSERT_GE(drawn, 0);
            EXPECT_TRUE(CheckCanDrag(shapes[size_t(drawn)], board)) << shapes[size_t(drawn)].name;
        }
    }
    // One free square: only the single square fits.
    Grid one = Full();
    one.Set(6, 2, false);
    EXPECT_EQ(shapes[size_t(DrawShapeIndex(shapes, one, random))].name, "Dot");
    // Nothing fits: the draw still ends with some shape.
    EXPECT_GE(DrawShapeIndex(shapes, Full(), random), 0);
    EXPECT_EQ(DrawShapeIndex({}, Grid{}, random), -1);
}

TEST(BlockPuzzleGreedy, ClearsFirstThenKeepsTheBoardOpen) {
    // Row 0 lacks three squares: the line of three clears it; the square cannot.
    Grid board = Board({"..........", "..........", "..........", "..........", "..........", "..........",
                        "..........", "..........", "..........", "###...####"});
    // The null entry is a slot with nothing to offer. It is passed over but still counted, so the
    // chosen slot is 2.
    std::vector<const ShapeData*> offered{&Named("Square 2x2"), nullptr, &Named("I3 horizontal")};
    auto move = ChooseGreedyMove(offered, board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slot, 2);
    // The picture's last line is row 0, and its gap begins at column 3.
    EXPECT_EQ(move->at, (Fit{0, 3}));
    EXPECT_EQ(move->lines, 1);
    // Without a clear, a corner keeps the board more open than the middle.
    auto lone = ChooseGreedyMove({&Named("Square 2x2")}, Grid{});
    ASSERT_TRUE(lone);
    Grid corner, middle;
    // Both squares go onto boards of their own that start empty, so the openness differs only
    // through the place chosen.
    Place(Named("Square 2x2"), corner, lone->at);
    Place(Named("Square 2x2"), middle, Fit{5, 4});
    EXPECT_GT(Openness(corner), Openness(middle));
    EXPECT_FALSE(ChooseGreedyMove({&Named("Dot")}, Full()));
    // Having only empty slots gives no move, just like having no room on the board.
    EXPECT_FALSE(ChooseGreedyMove({nullptr, nullptr}, Grid{}));
}

}  // namespace
}  // namespace Velmora::BlockFit
