/*
 * Plays the one-stroke rules without a scene: a level is written as a list of edges, FromLevel
 * turns it into a table of crossings still owed, and the tests draw on that. Touch sets the first
 * vertex, CheckEdge spends a crossing and moves the head, UndoMovement takes the newest action
 * back, and CheckWin holds once nothing is owed. FindStep gives the verdict on a step without
 * taking it. The hint tests need no board of their own: they read the edge list as the path to
 * draw.
 */
#include <gtest/gtest.h>

#include "games/onestroke/rules/OneStroke_Board.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "tests/games/onestroke/OneStrokeTestLevels.h"

namespace Velmora::OneStroke {
namespace {

using TestLevels::E;
using TestLevels::Level;

// Letters count from A = 0 and digit ids are read as decimal numbers, so A and 0 share index 0.
// With more than one letter the index is not built up from all of them: AB gives 1, the same as B.
TEST(OneStrokeVertexIndex, LettersDigitsAndNumbers) {
    const std::pair<const char*, int> cases[] = {{"A", 0}, {"B", 1},   {"C", 2},   {"Z", 25}, {"0", 0},
                                                 {"7", 7}, {"12", 12}, {"29", 29}, {"AB", 1}};
    for (auto [id, index] : cases) EXPECT_EQ(ConvertStringToNumber(id), index) << id;
    // Long ids saturate instead of overflowing, and land outside the table.
    EXPECT_FALSE(IsTableIndex(ConvertStringToNumber("999999999999999999999")));
    // Lower-case letters are not folded to upper case; they fall outside the table.
    EXPECT_FALSE(IsTableIndex(ConvertStringToNumber("a")));
}

TEST(OneStrokeBoard, SeveralEntriesOfAPairKeepTheLargestRepeatInBothCells) {
    // The lists vary both the order of the counts and the direction of the entries. Keeping the
    // last entry would give 1 for the second list, and adding them up would give 3; only the
    // largest gives 2 in all four.
    for (const std::string& edges :
         {E("A", "B", 1) + "," + E("A", "B", 2), E("A", "B", 2) + "," + E("A", "B", 1),
          E("A", "B", 1) + "," + E("B", "A", 2), E("B", "A", 2) + "," + E("A", "B", 1)}) {
        const OneStroke_Board board = OneStroke_Board::FromLevel(Level(edges));
        EXPECT_EQ(board.Count(0, 1), 2) << edges;
        EXPECT_EQ(board.Count(1, 0), 2) << edges;
        EXPECT_TRUE(board.HasBadge(0, 1));
    }
    const OneStroke_Board plain = OneStroke_Board::FromLevel(Level(E("A", "B", 1)));
    // A badge marks a pair to be crossed more than once, so a single crossing has none.
    EXPECT_FALSE(plain.HasBadge(0, 1));
}

TEST(OneStrokeBoard, RepeatZeroIsDrawnButNeverOwed) {
    OneStroke_Board board = OneStroke_Board::FromLevel(Level(E("A", "B", 1) + "," + E("C", "D", 0)));
    EXPECT_EQ(board.Count(2, 3), 0);
    // C-D is in the level but has no crossings to spend, so it can't be walked, and the win below
    // comes with A-B alone.
    EXPECT_EQ(board.FindStep("C", "D").kind, StepKind::Refused);
    board.Touch("A");
    EXPECT_EQ(board.CheckEdge("A", "B").kind, StepKind::Taken);
    EXPECT_TRUE(board.CheckWin());
}

TEST(OneStrokeBoard, TriangleIsWonByGoingRound) {
    OneStroke_Board board =
        OneStroke_Board::FromLevel(Level(E("A", "B") + "," + E("B", "C") + "," + E("C", "A")));
    ASSERT_TRUE(board.Touch("A"));
    // The refused touch leaves the stroke starting at A, as the path at the end shows.
    EXPECT_FALSE(board.Touch("B"));  // a stroke already exists
    EXPECT_FALSE(board.CheckWin());
    EXPECT_EQ(board.CheckEdge("A", "A").kind, StepKind::Refused);
    EXPECT_EQ(board.CheckEdge("A", "D").kind, StepKind::Refused);  // no such edge
    EXPECT_EQ(board.CheckEdge("A", "B").kind, StepKind::Taken);
    EXPECT_EQ(board.CheckEdge("B", "A").kind, StepKind::Refused);  // already drawn
    EXPECT_EQ(board.CheckEdge("B", "C").kind, StepKind::Taken);
    EXPECT_FALSE(board.CheckWin());
    EXPECT_EQ(board.CheckEdge("C", "A").kind, StepKind::Taken);
    EXPECT_TRUE(board.CheckWin());
    EXPECT_EQ(board.Path(), (std::vector<std::string>{"A", "B", "C", "A"}));
    // The first touch has an undo entry too: one touch and three steps make 4. The refused steps
    // in between added none.
    EXPECT_EQ(board.UndoDepth(), 4u);
}

TEST(OneStrokeBoard, StepsFromTheHeadItselfKeepTheirUndo) {
    // Current() refers into the path that the step grows: the undo entry must not lose it.
    OneStroke_Board board = OneStroke_Board::FromLevel(
        Level(E("A", "B") + "," + E("B", "C") + "," + E("C", "D") + "," + E("D", "E") + "," + E("E", "A")));
    ASSERT_TRUE(board.Touch("A"));
    // The fifth step closes the ring, so A is in the path twice and the head ends where it began.
    for (const char* next : {"B", "C", "D", "E", "A"})
        ASSERT_EQ(board.CheckEdge(board.Current(), next).kind, StepKind::Taken) << next;
    EXPECT_TRUE(board.CheckWin());
    // Undo runs newest first, and each entry must name the vertex its step left: E for E-A, then D
    // for D-E, down to A for A-B. The entry of the first touch is still on the stack afterwards.
    for (const char* back : {"E", "D", "C", "B", "A"}) {
        const std::optional<StrokeAction> undone = board.UndoMovement();
        ASSERT_TRUE(undone);
        EXPECT_EQ(undone->from, back);
    }
}

TEST(OneStrokeBoard, RepeatedPairCountsDownAndUndoGivesTheCrossingBack) {
    OneStroke_Board board = OneStroke_Board::FromLevel(Level(E("A", "B", 2)));
    board.Touch("A");
    ASSERT_EQ(board.CheckEdge("A", "B").kind, StepKind::Taken);
    EXPECT_EQ(board.Count(0, 1), 1);
    ASSERT_EQ(board.CheckEdge("B", "A").kind, StepKind::Taken);  // the count is shared by both ways
    EXPECT_EQ(board.Count(0, 1), 0);
    EXPECT_EQ(board.Count(1, 0), 0);
    EXPECT_EQ(board.CheckEdge("A", "B").kind, StepKind::Refused);  // a third crossing
    EXPECT_TRUE(board.CheckWin());
    // Undoing B-A puts the head back on B and raises the shared count from 0 to 1 in both cells.
    // The win goes with it, since CheckWin follows the counts as they are now.
    const auto undone = board.UndoMovement();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->kind, StrokeAction::Kind::Step);
    EXPECT_EQ(undone->from, "B");
    EXPECT_EQ(undone->to, "A");
    EXPECT_EQ(board.Count(0, 1), 1);
    EXPECT_EQ(board.Count(1, 0), 1);
    EXPECT_EQ(board.Current(), "B");
    EXPECT_FALSE(board.CheckWin());
}

TEST(OneStrokeBoard, OneWayEdgeOnlyFromItsStart) {
    OneStroke_Board board =
        OneStroke_Board::FromLevel(Level(E("A", "B", 1, true) + "," + E("B", "C") + "," + E("C", "A")));
    // Nothing has been touched yet, so FindStep judges the edge itself and not where the head is.
    // It also spends nothing: A-B is still owed once further down.
    EXPECT_EQ(board.FindStep("B", "A").kind, StepKind::OneWayBackwards);
    EXPECT_EQ(board.FindStep("A", "B").kind, StepKind::Taken);
    board.Touch("C");
    // Starting with C-B leads to a dead end: from B the only edge left is A-B, against its
    // direction.
    ASSERT_EQ(board.CheckEdge("C", "B").kind, StepKind::Taken);
    EXPECT_EQ(board.CheckEdge("B", "A").kind, StepKind::OneWayBackwards);
    EXPECT_EQ(board.Count(0, 1), 1);  // refused steps change nothing
    // What the game does next: the popup, then undo of the last step.
    ASSERT_TRUE(board.UndoMovement());
    // The refused step left no undo entry, so a single undo removes C-B and not the attempt at
    // B-A.
    EXPECT_EQ(board.Current(), "C");
    EXPECT_EQ(board.Count(1, 2), 1);
    // The other way round the figure draws it.
    ASSERT_EQ(board.CheckEdge("C", "A").kind, StepKind::Taken);
    ASSERT_EQ(board.CheckEdge("A", "B").kind, StepKind::Taken);
    ASSERT_EQ(board.CheckEdge("B", "C").kind, StepKind::Taken);
    EXPECT_TRUE(board.CheckWin());
    // A drawn one-way edge tried backwards still says so.
    EXPECT_EQ(board.FindStep("B", "A").kind, StepKind::OneWayBackwards);
}

TEST(OneStrokeBoard, UndoStepsBackToNothingThenHasNothingToUndo) {
    OneStroke_Board board = OneStroke_Board::FromLevel(Level(E("A", "B") + "," + E("B", "C")));
    board.Touch("A");
    board.CheckEdge("A", "B");
    ASSERT_TRUE(board.UndoMovement());
    // The second undo reaches the first touch, which has a kind of its own and carries its vertex
    // in `to`. After it the board has no head, and the next undo returns nothing.
    const auto first = board.UndoMovement();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, StrokeAction::Kind::FirstVertex);
    EXPECT_EQ(first->to, "A");
    EXPECT_FALSE(board.HasCurrent());
    EXPECT_EQ(board.UndoDepth(), 0u);
    EXPECT_FALSE(board.UndoMovement());
    EXPECT_EQ(board.Count(0, 1), 1);
    // A new stroke may start anywhere.
    EXPECT_TRUE(board.Touch("C"));
}

// The only pair has repeat 0, so nothing is owed from the start. CheckWin looks at the counts
// alone and holds even before a vertex is touched.
TEST(OneStrokeBoard, EmptyTableIsWonAtTheFirstTouch) {
    OneStroke_Board board = OneStroke_Board::FromLevel(Level(E("A", "B", 0)));
    EXPECT_TRUE(board.CheckWin());
}

TEST(OneStrokeHint, WalksTheEdgeListAndChecksItIsAStroke) {
    const OneStroke_Level good = Level(E("A", "B") + "," + E("B", "C") + "," + E("C", "A"));
    // The path is the start of the first entry followed by the end of each one, so three edges
    // give four vertices. CheckHintPath returns an empty text when that path draws the whole
    // figure, else a message.
    EXPECT_EQ(HintPath(good), (std::vector<std::string>{"A", "B", "C", "A"}));
    EXPECT_EQ(CheckHintPath(good), "");
    // Each entry must start where the one before it ends.
    EXPECT_NE(CheckHintPath(Level(E("A", "B") + "," + E("C", "B") + "," + E("C", "A"))), "");
    // A repeated pair listed once per crossing, the count on its first entry.
    EXPECT_EQ(CheckHintPath(Level(E("A", "B", 2) + "," + E("B", "A") + "," + E("A", "C"))), "");
    // Listing it once leaves a crossing undrawn.
    EXPECT_NE(CheckHintPath(Level(E("A", "B", 2) + "," + E("B", "C"))), "");
    // A one-way pair walked back by its later entry.
    EXPECT_NE(CheckHintPath(Level(E("A", "C", 2, true) + "," + E("C", "A"))).find("one-way"),
              std::string::npos);
}

}  // namespace
}  // namespace Velmora::OneStroke
