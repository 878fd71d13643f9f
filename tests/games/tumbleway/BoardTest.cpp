/*
 * Exercises the rules' board without a scene: lookups, turning, locks, one-way markers, sliding,
 * and undo through MoveHistory. The boards are built from file coordinates, whose rows count down,
 * but queried and moved in board coordinates, whose rows count up, so a tile at file row y is
 * found at row height - 1 - y. Refused moves return false, and the history counts only those that
 * succeeded.
 */
#include <gtest/gtest.h>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/MoveHistory.h"
#include "tests/games/tumbleway/TestLevels.h"

namespace Velmora::Tumbleway {
namespace {

using namespace Testing;

TEST(TumblewayBoard, FileRowsCountDownBoardRowsCountUp) {
    // With four rows, file row 0 becomes board row 3 and file row 1 becomes row 2. That is why the
    // blocker written at (2, 1) is found at (2, 2).
    Board board = MakeBoard(4, 4, {Start(0, 0, kRight), Finish(3, 3, kLeft), Tile(2, 1, kBlocker)});
    EXPECT_TRUE(board.Tile(board.StartIndex()).startTile);
    EXPECT_EQ(board.TileIndexAt(0, 3), board.StartIndex());
    EXPECT_EQ(board.TileIndexAt(3, 0), board.FinishIndex());
    EXPECT_TRUE(board.IsTileExist(2, 2));
    EXPECT_TRUE(board.IsEmptyTile(2, 1));
    EXPECT_FALSE(board.IsEmptyTile(4, 0));  // outside is neither empty nor taken
    EXPECT_FALSE(board.IsTileExist(-1, 0));
    EXPECT_EQ(board.GetTile(7, 7), nullptr);
}

TEST(TumblewayBoard, TurnMovesOpeningsClockwiseAndBackTurnRestoresThem) {
    Board board = MakeBoard(2, 1, {Start(0, 0, kRight), Finish(1, 0, kLeft)});
    // The first board serves only the start tile check at the end; this one has a turnable corner
    // in the middle.
    Board turning =
        MakeBoard(3, 1, {Start(0, 0, kRight), Tile(1, 0, kTurnCornerDownLeft), Finish(2, 0, kLeft)});
    // The reference is into the board, so the checks below see each turn without looking the tile
    // up again.
    const BoardTile& tile = *turning.GetTile(1, 0);
    // Openings are listed left, up, right, down. A clockwise turn moves each one place on, and
    // down wraps round to left.
    ASSERT_EQ(tile.direction, (Openings{1, 0, 0, 1}));
    EXPECT_TRUE(turning.Turn(1, 0));
    EXPECT_EQ(tile.direction, (Openings{1, 1, 0, 0}));  // left and down became up and left
    EXPECT_EQ(tile.quarterTurns, 1);
    EXPECT_TRUE(turning.BackTurn(1, 0));
    EXPECT_EQ(tile.direction, (Openings{1, 0, 0, 1}));
    EXPECT_EQ(tile.quarterTurns, 0);  // the picture is back where it started
    // Four quarter turns make a full circle, so the openings must match the starting ones.
    for (int i = 0; i < 4; ++i) turning.Turn(1, 0);
    EXPECT_EQ(tile.direction, (Openings{1, 0, 0, 1}));
    EXPECT_FALSE(board.Turn(0, 0));  // start tiles do not turn
}

TEST(TumblewayBoard, LocksAreHonouredOnlyBelowTypeEleven) {
    // In board coordinates the three added tiles stand at (0, 0), (2, 0) and (1, 1), which leaves
    // (1, 0) empty. Both slides below aim at that cell, so only the lock can refuse the first one.
    Board board =
        MakeBoard(3, 2,
                  {Start(0, 0, kRight), Finish(2, 0, kLeft), Tile(0, 1, kCornerRightDown, true),
                   Tile(2, 1, kTurnCornerRightDown, true), Tile(1, 0, kTurnStraightHorizontal, true)});
    EXPECT_FALSE(board.Slide(0, 0, kRight));  // locked type 5 stays
    EXPECT_FALSE(board.Turn(1, 1));           // a locked turnable of type 7 neither turns
    EXPECT_TRUE(board.GetTile(1, 1)->locked);
    // The level entry asked for a lock, but the built tile does not carry it, so the slide that
    // follows succeeds.
    EXPECT_FALSE(board.GetTile(2, 0)->locked);  // type 11 ignores the flag
    EXPECT_TRUE(board.Slide(2, 0, kLeft));
    EXPECT_TRUE(board.IsTileExist(1, 0));
}

TEST(TumblewayBoard, OneWayMarkersNeedAnArrowOnTheTemplate) {
    // The file's diretion counts 1 left, 2 right, 3 down and 4 up. A forceDirect of -1 means no
    // marker: the arrow does not fit the template, the template turns, or the number is outside 1
    // to 4.
    struct Case {
        int type;
        int diretion;
        int forceDirect;
    } cases[] = {
        {kStraightVertical, 4, kUp},      {kStraightVertical, 3, kDown}, {kStraightHorizontal, 1, kLeft},
        {kStraightHorizontal, 2, kRight}, {kStraightHorizontal, 4, -1},  // no up arrow on a horizontal
        {kTurnStraightHorizontal, 1, -1}, {kStraightHorizontal, 0, -1},  {kStraightHorizontal, 7, -1},
    };
    for (const Case& c : cases) {
        Board board = MakeBoard(
            3, 1, {Start(0, 0, kRight), Tile(1, 0, c.type, false, c.diretion), Finish(2, 0, kLeft)});
        EXPECT_EQ(board.GetTile(1, 0)->forceDirect, c.forceDirect) << c.type << " / " << c.diretion;
    }
}

TEST(TumblewayBoard, SlidesGoOneCellIntoEmptyCellsOnly) {
    // On the board the straight tile is at (1, 0) between start and finish, the blocker is at (0,
    // 1), and the cell above the straight tile is free.
    Board board = MakeBoard(
        3, 2, {Start(0, 1, kUp), Finish(2, 1, kUp), Tile(1, 1, kStraightHorizontal), Tile(0, 0, kBlocker)});
    EXPECT_FALSE(board.Slide(1, 0, kLeft));  // taken
    EXPECT_FALSE(board.Slide(1, 0, kDown));  // off the board
    EXPECT_TRUE(board.Slide(1, 0, kUp));
    EXPECT_TRUE(board.IsEmptyTile(1, 0));
    EXPECT_EQ(board.GetTile(1, 1)->type, kStraightHorizontal);
    // The tile's own coordinates must move along with the cell lookup.
    EXPECT_EQ(board.GetTile(1, 1)->X, 1);
    EXPECT_EQ(board.GetTile(1, 1)->Y, 1);
}

TEST(TumblewayHistory, FourUndosRestoreTheStartAfterThreeSlidesAndATurn) {
    Board board = MakeBoard(
        3, 3,
        {Start(0, 2, kUp), Finish(2, 2, kUp), Tile(0, 0, kTurnCornerUpRight), Tile(1, 0, kStraightVertical),
         Tile(2, 0, kCornerDownLeft), Tile(0, 1, kBlocker), Tile(2, 1, kTurnStraightVertical)});
    // A separate copy of the starting state, which later moves on the board do not change.
    const Level before = board.ToLevel();
    MoveHistory history;
    // The order matters: the straight tile drops from row 2 through row 1 to row 0, which frees
    // (1, 1) for the blocker sliding in from the left. Undo has to run backwards, because the
    // straight tile can only climb again once the blocker has left that cell.
    ASSERT_TRUE(history.Apply(board, SlideMove(1, 2, kDown)));
    ASSERT_TRUE(history.Apply(board, SlideMove(1, 1, kDown)));
    ASSERT_TRUE(history.Apply(board, SlideMove(0, 1, kRight)));
    ASSERT_TRUE(history.Apply(board, TurnMove(0, 2)));
    EXPECT_EQ(history.Count(), 4);
    EXPECT_NE(board.ToLevel(), before);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(history.Undo(board));
    EXPECT_EQ(board.ToLevel(), before);
    // Turn counts are checked on the tiles themselves, so a tile with the right openings but a
    // leftover count would still fail.
    for (const BoardTile& tile : board.Tiles()) EXPECT_EQ(tile.quarterTurns, 0);
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(history.Undo(board));  // an empty stack changes nothing
    EXPECT_EQ(board.ToLevel(), before);
}

TEST(TumblewayHistory, RefusedMovesPushNoUndoEntry) {
    Board board =
        MakeBoard(3, 1, {Start(0, 0, kRight), Tile(1, 0, kStraightHorizontal), Finish(2, 0, kLeft)});
    // One refusal of each kind: an occupied target, a tile that does not turn, and a cell off the
    // board. An entry for any of them would make a later undo reverse a move that never happened.
    MoveHistory history;
    EXPECT_FALSE(history.Apply(board, SlideMove(1, 0, kRight)));  // taken
    EXPECT_FALSE(history.Apply(board, TurnMove(1, 0)));           // does not turn
    EXPECT_FALSE(history.Apply(board, SlideMove(5, 5, kLeft)));   // no tile there
    EXPECT_EQ(history.Count(), 0);
}

}  // namespace
}  // namespace Velmora::Tumbleway
