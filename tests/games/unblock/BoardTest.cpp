#include <gtest/gtest.h>

#include <vector>

#include "games/unblock/rules/Unblock_Board.h"
#include "games/unblock/rules/Unblock_Map.h"
#include "games/unblock/rules/Unblock_Solver.h"

namespace Velmora::Unblock {
namespace {

class UnblockLevel1Board : public ::testing::Test {
  protected:
    Unblock_CarMap map = Unblock_Map().getLevel(1);
    Board board = BuildBoard(map);

    // Slides car `index` of the level like play does: MoveMatrix, then the anchor follows.
    int Slide(int index, int move) {
        Unblock_CarPosition& car = map.pieces[index];
        std::vector<Cell> cells = CarCells(car);
        const int travelled = MoveMatrix(board, cells, car.pType, move);
        ApplyPositionToMatrix(board, cells, car);
        return travelled;
    }
};

TEST_F(UnblockLevel1Board, HoldsEachCarsKindOnItsCells) {
    // Top line is row 5, as the lot is drawn.
    const int expected[6][6] = {
        {0, 0, 0, 0, 0, 0},  // y = 5
        {2, 2, 0, 0, 0, 0},  // y = 4
        {0, 0, 0, 4, 4, 4},  // y = 3
        {1, 1, 0, 5, 5, 5},  // y = 2
        {3, 3, 0, 5, 5, 5},  // y = 1
        {3, 3, 0, 5, 5, 5},  // y = 0
    };
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(board[y][x], expected[5 - y][x]) << "(" << x << ", " << y << ")";
    }
}

TEST(UnblockCarCells, FollowFromTheAnchorByKind) {
    EXPECT_EQ(CarCells({1, 0, 2, 1}), (std::vector<Cell>{{0, 2}, {1, 2}}));
    EXPECT_EQ(CarCells({1, 1, 4, 2}), (std::vector<Cell>{{1, 4}, {2, 4}}));
    EXPECT_EQ(CarCells({1, 5, 0, 3}), (std::vector<Cell>{{5, 0}, {5, 1}}));
    EXPECT_EQ(CarCells({1, 3, 3, 4}), (std::vector<Cell>{{3, 3}, {4, 3}, {5, 3}}));
    EXPECT_EQ(CarCells({1, 2, 1, 5}), (std::vector<Cell>{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_TRUE(CarCells({1, 2, 1, 0}).empty());
    EXPECT_TRUE(CarCells({1, 2, 1, 6}).empty());
}

TEST_F(UnblockLevel1Board, FreeRangeWalksOutToTheFirstTakenCell) {
    const FreeRange truck = GetLeftRightUpDown(board, 3, 3, Orientation::Horizontal, 3);
    EXPECT_EQ(truck.Left, 0);
    EXPECT_EQ(truck.Right, 3);  // already against the right edge
    const FreeRange mainCar = GetLeftRightUpDown(board, 0, 2, Orientation::Horizontal, 2);
    EXPECT_EQ(mainCar.Left, 0);
    EXPECT_EQ(mainCar.Right, 2);  // (3, 2) is taken
    const FreeRange column0 = GetLeftRightUpDown(board, 0, 0, Orientation::Vertical, 2);
    EXPECT_EQ(column0.Up, 0);  // the main car sits right above
    EXPECT_EQ(column0.Down, 0);
}

TEST_F(UnblockLevel1Board, StepsStopAtTheFirstTakenCellAndDropTheRest) {
    EXPECT_EQ(Slide(0, 4), 1);  // main car: (2, 2) is free, (3, 2) is not
    EXPECT_EQ(map.pieces[0].x, 1);
    EXPECT_EQ(board[2][0], 0);
    EXPECT_EQ(board[2][2], 1);
    EXPECT_EQ(Slide(4, 2), 0);  // the truck above blocks column 3 at once
    EXPECT_EQ(Slide(7, 1), 0);  // the lot's edge
    EXPECT_EQ(Slide(7, -9), -3);
    EXPECT_EQ(map.pieces[7].x, 0);
    EXPECT_EQ(board[3][0], 4);
    EXPECT_EQ(board[3][5], 0);
    EXPECT_EQ(Slide(4, 9), 3);  // column 3 is open now, up to the top edge
    EXPECT_EQ(map.pieces[4].y, 3);
}

TEST_F(UnblockLevel1Board, ZeroMoveLeavesTheBoardAsItWas) {
    const Board before = board;
    EXPECT_EQ(Slide(5, 0), 0);
    EXPECT_EQ(board.cells, before.cells);
    EXPECT_EQ(map.pieces[5].y, 0);
}

TEST(UnblockMoveMatrix, CarWithoutCellsDoesNothing) {
    Board board;
    std::vector<Cell> none;
    EXPECT_EQ(MoveMatrix(board, none, 7, 3), 0);
    EXPECT_EQ(board.cells, Board{}.cells);
}

TEST_F(UnblockLevel1Board, TutorialScriptWinsOnlyWhenTheMainCarReachesColumn4) {
    // Script A: car 7 -> (0, 3); cars 4, 5, 6 up to row 3; the main car to (4, 2).
    EXPECT_EQ(Slide(7, -3), -3);
    for (int car : {4, 5, 6}) EXPECT_EQ(Slide(car, 3), 3);
    EXPECT_EQ(Slide(0, 3), 3);
    EXPECT_FALSE(IsMainCarOut(map.pieces[0])) << "x = 3 still needs one cell";
    EXPECT_FALSE(IsMainCarOut(1, CarCells(map.pieces[0])));
    EXPECT_EQ(Slide(0, 5), 1);
    EXPECT_TRUE(IsMainCarOut(map.pieces[0]));
    EXPECT_TRUE(IsMainCarOut(1, CarCells(map.pieces[0])));
}

TEST(UnblockWin, OnlyTheMainCarAtColumn4) {
    EXPECT_TRUE(IsMainCarOut({1, 4, 2, 1}));
    EXPECT_FALSE(IsMainCarOut({1, 3, 2, 1}));
    EXPECT_FALSE(IsMainCarOut({1, 4, 2, 2}));  // another horizontal car there is no win
    EXPECT_FALSE(IsMainCarOut(1, {}));
}

// The tutorial of level 2 drives the player through 16 slides; each must travel exactly to
// its target under the move rule, or the tutorial would stall.
TEST(UnblockTutorial, Level2ScriptPlaysOutUnderTheMoveRule) {
    const Unblock_CarMap map = Unblock_Map().getLevel(2);
    struct Step {
        int car, x, y;
    };
    const std::vector<Step> script = {{0, 0, 0}, {1, 0, 1}, {5, 4, 5}, {7, 3, 0}, {4, 3, 4}, {6, 2, 4},
                                      {3, 0, 3}, {6, 2, 2}, {4, 0, 4}, {5, 0, 5}, {7, 3, 3}, {8, 4, 3},
                                      {0, 3, 0}, {1, 3, 1}, {6, 2, 0}, {2, 4, 2}};
    std::vector<Unblock_CarPosition> cars = map.pieces;
    std::vector<CarMove> moves;
    for (const Step& step : script) {
        Unblock_CarPosition& car = cars[step.car];
        const bool vertical = KindOrientation(car.pType) == Orientation::Vertical;
        moves.push_back({step.car, vertical ? step.y - car.y : step.x - car.x});
        car.x = step.x;
        car.y = step.y;
    }
    std::string error;
    EXPECT_TRUE(PlaysOut(map, moves, &error)) << error;
}

}  // namespace
}  // namespace Velmora::Unblock
