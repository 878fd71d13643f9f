/*
 * Checks DecideTap by running a table of taps against one fixed board and comparing each returned
 * decision with the one in the row. Small helpers build the expected decisions, and the board is
 * made anew for each row, so no row can affect another. A separate test covers a tube that starts
 * with more balls than its capacity.
 */
#include <gtest/gtest.h>

#include <optional>

#include "games/sortball/rules/SortBall_TapRule.h"
#include "tests/games/sortball/SortBallTestBoards.h"

namespace Velmora::SortBall {
namespace {

using Testing::MakeBoard;

// Capacity 3: a mixed tube, a lone ball of the same top colour, a finished tube, an empty tube and
// a full tube that is not finished.
SortBall_Board Fixture() {
    // Tubes list their bottom ball first, so tube 0 shows colour 1 on top and tube 4 shows colour
    // 2. The table refers to these tubes by index, so changing one changes the meaning of several
    // rows.
    return MakeBoard(3, {{0, 1}, {1}, {0, 0, 0}, {}, {2, 1, 2}});
}

struct TapCase {
    const char* name;
    std::optional<int> selected;
    int tapped;
    bool locked;
    TapDecision expected;
};

class SortBallTapRule : public ::testing::TestWithParam<TapCase> {};

TEST_P(SortBallTapRule, Decides) {
    const TapCase& c = GetParam();
    EXPECT_EQ(DecideTap(Fixture(), c.selected, c.tapped, c.locked), c.expected);
}

const TapDecision kIgnore{};
TapDecision Select(int t) {
    return {TapAction::Select, t};
}
TapDecision PutBack(int t) {
    return {TapAction::PutBack, t};
}
// A move leaves the second field at -1 and names its tubes in the last two; Select and PutBack do
// the opposite.
TapDecision Move(int from, int to) {
    return {TapAction::Move, -1, from, to};
}

// From tube 4 to tube 1 the tops are 2 and 1, so the ball goes back. The lambda turns each name
// into a test name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SortBallTapRule,
    ::testing::Values(TapCase{"SelectsATubeWithBalls", std::nullopt, 0, false, Select(0)},
                      TapCase{"SelectsAFullUnfinishedTube", std::nullopt, 4, false, Select(4)},
                      TapCase{"FinishedTubeIsNeverASource", std::nullopt, 2, false, kIgnore},
                      TapCase{"EmptyTubeHasNothingToLift", std::nullopt, 3, false, kIgnore},
                      TapCase{"TutorialLockIgnoresTheTap", std::nullopt, 0, true, kIgnore},
                      TapCase{"TutorialLockGuardsTheTargetToo", 0, 1, true, kIgnore},
                      TapCase{"TappingTheSelectionPutsItBack", 0, 0, false, PutBack(0)},
                      TapCase{"OntoTheSameColour", 0, 1, false, Move(0, 1)},
                      TapCase{"IntoAnEmptyTube", 0, 3, false, Move(0, 3)},
                      TapCase{"FullTargetPutsTheBallBack", 0, 4, false, PutBack(0)},
                      TapCase{"FinishedTargetIsFullToo", 0, 2, false, PutBack(0)},
                      TapCase{"DifferentColourPutsTheBallBack", 4, 1, false, PutBack(4)},
                      TapCase{"EmptySelectionStaysAsItIs", 3, 0, false, kIgnore},
                      TapCase{"EmptySelectionAndFullTarget", 3, 4, false, kIgnore},
                      TapCase{"EmptySelectionTappedAgain", 3, 3, false, kIgnore},
                      TapCase{"TapOutsideTheBoard", 0, 9, false, kIgnore},
                      TapCase{"SelectionOutsideTheBoardCountsAsNone", 7, 0, false, Select(0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortBallMoveRule, NeverFillsPastCapacityEvenFromAnOverFullStart) {
    // Boards built from unchecked data may hold more than the capacity; such a tube is no target.
    SortBall_Board board = MakeBoard(2, {{0}, {0, 0, 0}});
    // Tube 1 holds three balls with room for two and the colours match, so only the count can
    // refuse the move. A test for "exactly full" would let it through.
    EXPECT_FALSE(board.CanMove(0, 1));
    EXPECT_EQ(DecideTap(board, 0, 1, false), PutBack(0));
}

}  // namespace
}  // namespace Velmora::SortBall
