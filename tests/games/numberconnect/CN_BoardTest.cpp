#include <gtest/gtest.h>

#include "games/numberconnect/rules/CN_Board.h"
#include "tests/games/numberconnect/CN_TestLevels.h"

namespace Velmora::ChainsNumber {
namespace {

using Testing::Drawn;
using Testing::Snake;

// Builds `level` and returns the board; `at(x, y)` finds a cell.
struct Fixture {
    CN_Board board;
    explicit Fixture(const CN_Level& level) { board.Build(level); }
    int at(int x, int y) const { return board.CellAt(x, y); }
    int shows(int x, int y) const { return board.Cells()[at(x, y)].idNumberTemp; }
    TouchResult touch(int x, int y) { return board.Touch(at(x, y)); }
};

TEST(CN_Board, NeighbourTestTakesTheEightSurroundingCells) {
    const struct {
        int dx, dy;
        bool near;
    } cases[] = {{1, 0, true},  {0, 1, true},   {1, 1, true}, {-1, 1, true},
                 {2, 0, false}, {0, -2, false}, {2, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CN_Board::CheckSafeConnect(3, 3, 3 + c.dx, 3 + c.dy), c.near) << c.dx << c.dy;
}

TEST(CN_Board, BuildCountsOpenCellsAndStartsTheChainAtOne) {
    // 5 x 5 with 2 blocked cells: 23 open cells, "MAX: 23", 22 links to draw.
    std::vector<int> cells(25);
    for (int i = 0; i < 25; ++i) cells[i] = i + 1;
    cells[0] = -1;
    cells[23] = 0;
    cells[24] = 0;
    Fixture f(Drawn(5, 5, cells));
    EXPECT_EQ(f.board.MaxNumber(), 23);
    EXPECT_EQ(f.board.CountNumber(), 22);
    ASSERT_EQ(f.board.Chain().size(), 1u);
    EXPECT_EQ(f.board.Last(), f.at(0, 0));
    EXPECT_EQ(f.board.TutorialQueue().size(), 22u);
    EXPECT_EQ(f.board.TutorialQueue().front(), f.at(1, 0));
    EXPECT_TRUE(f.board.Cells()[f.at(4, 4)].locked);
}

TEST(CN_Board, TheLargestNumberIsAlwaysGiven) {
    // 1 2 / 4 3 with 4 not marked as shown in the file.
    Fixture f(Drawn(2, 2, {-1, 2, 4, 3}));
    const CN_Cell& end = f.board.Cells()[f.at(0, 1)];
    EXPECT_TRUE(end.show);
    EXPECT_EQ(end.idNumberTemp, 4);
    EXPECT_TRUE(f.board.NumberOnBoard(4));
    // From 1 the cell showing 4 is refused, the blank neighbour takes 2.
    EXPECT_EQ(f.touch(0, 1), TouchResult::Refused);
    EXPECT_EQ(f.touch(1, 0), TouchResult::Accepted);
    EXPECT_EQ(f.touch(1, 1), TouchResult::Accepted);
    EXPECT_EQ(f.shows(1, 1), 3);
    EXPECT_FALSE(f.board.IsWon());
    EXPECT_EQ(f.touch(0, 1), TouchResult::Accepted);
    EXPECT_TRUE(f.board.IsWon());
    EXPECT_EQ(f.board.CountNumber(), 0);
}

TEST(CN_Board, StepRuleOnBlankAndGivenCells) {
    Fixture f(Snake());  // 1 2 3 / 6 5 4 / 7 8 9, 1, 5, 9 given
    // A cell two columns away is not a neighbour; a blank diagonal neighbour takes 2.
    EXPECT_EQ(f.touch(2, 0), TouchResult::Ignored);
    EXPECT_EQ(f.touch(0, 0), TouchResult::Ignored);  // the chain's own end
    EXPECT_EQ(f.touch(0, 1), TouchResult::Accepted);
    EXPECT_EQ(f.shows(0, 1), 2);
    EXPECT_EQ(f.board.UndoCount(), 1);
    ASSERT_TRUE(f.board.Undo());
    EXPECT_EQ(f.shows(0, 1), -1);
    EXPECT_FALSE(f.board.NumberOnBoard(2));
    // 1 -> 2 -> 3 -> 4: then 5 is given, so a blank neighbour cannot take it...
    EXPECT_EQ(f.touch(1, 0), TouchResult::Accepted);
    EXPECT_EQ(f.touch(2, 0), TouchResult::Accepted);
    EXPECT_EQ(f.touch(2, 1), TouchResult::Accepted);
    EXPECT_EQ(f.touch(1, 2), TouchResult::Refused);
    EXPECT_EQ(f.shows(1, 2), -1);
    // ...nor a given number other than 5, nor a cell already in the chain; the cell showing 5 can.
    EXPECT_EQ(f.touch(2, 2), TouchResult::Refused);
    EXPECT_EQ(f.touch(2, 0), TouchResult::Refused);
    EXPECT_EQ(f.touch(1, 1), TouchResult::Accepted);
    EXPECT_EQ(f.board.Chain().size(), 5u);
    // From 5, the given 1 already in the chain is refused.
    EXPECT_EQ(f.touch(0, 0), TouchResult::Refused);
}

TEST(CN_Board, UndoReversesStepsNewestFirst) {
    Fixture f(Snake());
    EXPECT_FALSE(f.board.Undo());  // only cell 1: nothing to undo
    EXPECT_EQ(f.board.Chain().size(), 1u);
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {2, 1}, {1, 1}})
        ASSERT_EQ(f.touch(x, y), TouchResult::Accepted);
    EXPECT_EQ(f.board.CountNumber(), 4);
    ASSERT_TRUE(f.board.Undo());  // off the given 5: it keeps its number
    EXPECT_EQ(f.shows(1, 1), 5);
    EXPECT_TRUE(f.board.NumberOnBoard(5));
    EXPECT_EQ(f.board.Last(), f.at(2, 1));
    ASSERT_TRUE(f.board.Undo());  // 4 was written: blank again, and 4 free for another cell
    EXPECT_EQ(f.shows(2, 1), -1);
    EXPECT_FALSE(f.board.NumberOnBoard(4));
    EXPECT_EQ(f.board.CountNumber(), 6);
    EXPECT_EQ(f.board.UndoCount(), 2);
}

TEST(CN_Board, HintPulseFollowsTheNextNumber) {
    Fixture f(Snake());
    EXPECT_EQ(f.board.EffectCell(), f.at(1, 0));  // the cell of 2
    f.touch(1, 0);
    EXPECT_EQ(f.board.EffectCell(), f.at(2, 0));
    f.board.Undo();
    EXPECT_EQ(f.board.EffectCell(), f.at(1, 0));
}

TEST(CN_Board, GuidedModeTakesOnlyTheSolutionAndRefusesUndo) {
    Fixture f(Snake());
    f.board.StartGuided();
    EXPECT_EQ(f.touch(0, 1), TouchResult::Refused);  // a free neighbour, but not the solution's
    EXPECT_EQ(f.touch(1, 0), TouchResult::Accepted);
    EXPECT_EQ(f.shows(1, 0), 2);
    EXPECT_FALSE(f.board.Undo());
    EXPECT_EQ(f.board.Chain().size(), 2u);
    EXPECT_EQ(f.board.TutorialQueue().front(), f.at(2, 0));
    for (auto [x, y] : {std::pair{2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}})
        ASSERT_EQ(f.touch(x, y), TouchResult::Accepted) << x << "," << y;
    EXPECT_TRUE(f.board.IsWon());
    EXPECT_TRUE(f.board.TutorialQueue().empty());
}

TEST(CN_Board, HintClearsTheChainThenGuides) {
    Fixture f(Snake());
    // A wrong start: 1 -> (0,1) as 2 -> (1,1)? refused (5 given) -> (1,0) as 3.
    ASSERT_EQ(f.touch(0, 1), TouchResult::Accepted);
    ASSERT_EQ(f.touch(1, 0), TouchResult::Accepted);
    ASSERT_TRUE(f.board.StartHint());
    EXPECT_TRUE(f.board.Guided());
    EXPECT_EQ(f.board.Chain().size(), 1u);
    EXPECT_EQ(f.board.UndoCount(), 0);
    EXPECT_EQ(f.shows(0, 1), -1);
    EXPECT_EQ(f.shows(1, 0), -1);
    EXPECT_EQ(f.board.CountNumber(), 8);
    EXPECT_EQ(f.board.EffectCell(), f.at(1, 0));
    EXPECT_EQ(f.touch(0, 1), TouchResult::Refused);
    EXPECT_EQ(f.touch(1, 0), TouchResult::Accepted);
    EXPECT_FALSE(f.board.StartHint());  // a second hint changes nothing
    EXPECT_EQ(f.board.Chain().size(), 2u);
}

TEST(CN_Board, BrokenLevelsBuildWithoutHarm) {
    // No cell 1: no chain, every touch ignored. A gap in the numbers: the queue skips it.
    Fixture none(Drawn(2, 1, {2, -3}));
    EXPECT_EQ(none.board.Last(), -1);
    EXPECT_EQ(none.touch(1, 0), TouchResult::Ignored);
    EXPECT_FALSE(none.board.Undo());
    Fixture gap(Drawn(3, 1, {-1, 2, 4}));
    EXPECT_EQ(gap.board.TutorialQueue().size(), 1u);  // 4 lies above the count of open cells
    EXPECT_EQ(gap.board.CellAt(5, 0), -1);
    EXPECT_EQ(gap.board.Touch(99), TouchResult::Ignored);
    // Cell 1 not shown (found by the fuzzer): it starts the chain blank, and the chain can never
    // come back onto it, so the links left never go below 0.
    Fixture blankStart(Drawn(3, 1, {2, 1, 3}));
    EXPECT_EQ(blankStart.touch(0, 0), TouchResult::Accepted);
    EXPECT_EQ(blankStart.touch(1, 0), TouchResult::Refused);
    EXPECT_EQ(blankStart.board.Chain().size(), 2u);
    EXPECT_GE(blankStart.board.CountNumber(), 0);
}

}  // namespace
}  // namespace Velmora::ChainsNumber
