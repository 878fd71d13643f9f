/*
 * Drives BirdSortPlay tap by tap on small boards and checks the outcome of each tap, the
 * selection, the undo records and the birds left behind. A first tap selects a branch in
 * previosChoose and a second one moves birds, changes the selection or is refused. A move that
 * fills a branch with one kind empties it on the board at once, but locks and cages open only when
 * that move is handed to OnChimsFlyAway. In the board lists the last bird is the top one, and a
 * branch holds four.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/birdsort/rules/BirdSortPlay.h"
#include "tests/games/birdsort/BirdSortTestBoards.h"

namespace {

// 0: three 5s on top of a 1; 1: a 5 on a 2 (two free places); 2: empty; 3: full, top 5;
// 4: a single 2.
BirdSortBoard Fixture() {
    return MakeBirdBoard({{1, 5, 5, 5}, {2, 5}, {}, {2, 1, 3, 5}, {2}});
}

// One tap and what it must lead to. A selection of -1 means that no branch is selected, and moved
// is the number of birds that cross, with 0 also meaning that no undo record is made.
struct TapCase {
    const char* name;
    int selected;
    int tapped;
    BirdSortTap kind;
    int selectedAfter;
    int moved;
};

class BirdSortTapRule : public ::testing::TestWithParam<TapCase> {};

TEST_P(BirdSortTapRule, Decides) {
    const TapCase& c = GetParam();
    BirdSortPlay play(Fixture());
    // The selection is set directly, so each case tests a single tap and does not depend on an
    // earlier one working.
    play.previosChoose = c.selected;
    BirdSortTapOutcome out = play.OnSelectedAction(c.tapped);
    EXPECT_EQ(out.kind, c.kind);
    EXPECT_EQ(out.selected, c.selectedAfter);
    EXPECT_EQ(play.previosChoose, c.selectedAfter);
    EXPECT_EQ(out.move.moved, c.moved);
    EXPECT_EQ(play.listMovements.size(), c.moved ? 1u : 0u);
    // Guarded because back() on an empty list is undefined, and a tap that moves nothing leaves
    // the list empty.
    if (c.moved)
        EXPECT_EQ(play.listMovements.back(), (BirdSortMovement{c.selected, c.tapped, c.moved, false}));
}

// Covers each way a tap on the fixture can end. A full branch takes the selection even though its
// top 5 matches, while branch 1 has two free places and so takes two of the three 5s. After a move
// the selection is back to -1.
INSTANTIATE_TEST_SUITE_P(
    Table, BirdSortTapRule,
    ::testing::Values(TapCase{"EmptyBranchSelectsNothing", -1, 2, BirdSortTap::Empty, -1, 0},
                      TapCase{"NothingSelectedSelects", -1, 0, BirdSortTap::Selected, 0, 0},
                      TapCase{"SelfTouchDeselects", 0, 0, BirdSortTap::SelfTouch, -1, 0},
                      TapCase{"FullBranchTakesTheSelectionEvenWhenItsTopMatches", 0, 3,
                              BirdSortTap::FullChange, 3, 0},
                      TapCase{"OtherKindTakesTheSelection", 0, 4, BirdSortTap::OtherChange, 4, 0},
                      TapCase{"PartOfTheGroupFits", 0, 1, BirdSortTap::Moved, -1, 2},
                      TapCase{"WholeGroupOntoAnEmptyBranch", 0, 2, BirdSortTap::Moved, -1, 3},
                      TapCase{"SingleBirdOntoEmpty", 4, 2, BirdSortTap::Moved, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BirdSortMoveRule, BirdsThatDoNotFitStayBehind) {
    BirdSortPlay play(Fixture());
    play.OnSelectedAction(0);
    BirdSortTapOutcome out = play.OnSelectedAction(1);
    EXPECT_EQ(Kinds(play.board, 0), (std::vector<int>{1, 5}));
    // Full, but with a 2 at the bottom, so it does not count as completed.
    EXPECT_EQ(Kinds(play.board, 1), (std::vector<int>{2, 5, 5, 5}));
    EXPECT_FALSE(out.move.completed);
}

TEST(BirdSortMoveRule, CompletionEmptiesTheUndoRecords) {
    // The 5 on branch 3 lies under a 1, which must go to the empty branch first. Two moves are on
    // record by then, and the third completes branch 1 and drops them all, so play can't be
    // rewound past a completion. The four 1s remain.
    BirdSortPlay play(MakeBirdBoard({{1, 5}, {5, 5}, {}, {5, 1}, {1, 1}}));
    play.OnSelectedAction(0);
    play.OnSelectedAction(1);  // one 5 across: recorded
    ASSERT_EQ(play.listMovements.size(), 1u);
    play.OnSelectedAction(3);
    play.OnSelectedAction(2);  // the 1 off branch 3
    play.OnSelectedAction(3);
    BirdSortTapOutcome out = play.OnSelectedAction(1);  // the last 5: branch 1 is full and flies away
    ASSERT_TRUE(out.move.completed);
    EXPECT_TRUE(play.listMovements.empty());
    EXPECT_FALSE(play.CanRewind());
    EXPECT_FALSE(play.BackRewind());
    EXPECT_EQ(play.board.BirdCount(), 4);
}

TEST(BirdSortMoveRule, WinIsDeclaredWhenTheLastBranchEmpties) {
    BirdSortPlay play(MakeBirdBoard({{3, 3, 3}, {3}, {}}));
    play.OnSelectedAction(1);
    BirdSortTapOutcome out = play.OnSelectedAction(0);
    EXPECT_TRUE(out.won);
    EXPECT_STREQ(out.log, kBirdSortWinLog);
    EXPECT_TRUE(play.board.IsWon());
}

TEST(BirdSortMoveRule, NoWinWhileBirdsRemain) {
    // Branch 2 starts out full of one kind but no move has completed it, so its birds stay and
    // hold back the win.
    BirdSortPlay play(MakeBirdBoard({{3, 3, 3}, {3}, {2, 2, 2, 2}}));
    play.OnSelectedAction(1);
    BirdSortTapOutcome out = play.OnSelectedAction(0);
    EXPECT_TRUE(out.move.completed);
    EXPECT_FALSE(out.won);
}

TEST(BirdSortMoveRule, UndoPutsTheBirdsBack) {
    BirdSortPlay play(Fixture());
    // A copy, because the taps below change the play's board in place.
    const BirdSortBoard before = play.board;
    play.OnSelectedAction(0);
    play.OnSelectedAction(2);
    BirdSortMovement undone;
    ASSERT_TRUE(play.BackRewind(&undone));
    // The record reads from branch 0 to branch 2, three birds.
    EXPECT_EQ(undone, (BirdSortMovement{0, 2, 3, false}));
    EXPECT_EQ(Kinds(play.board, 0), Kinds(before, 0));
    EXPECT_TRUE(play.board.IsEmpty(2));
    EXPECT_FALSE(play.BackRewind());  // nothing left to undo
}

TEST(BirdSortMoveRule, CompletedBranchTakesBirdsAgain) {
    BirdSortPlay play(MakeBirdBoard({{1, 5, 5}, {5, 5}, {1, 1, 1}}));
    play.OnSelectedAction(0);
    // OnChimsFlyAway is not called here: the branch is already empty on the board after the move
    // itself and can take the next bird.
    ASSERT_TRUE(play.OnSelectedAction(1).move.completed);
    EXPECT_TRUE(play.board.IsEmpty(1));
    play.OnSelectedAction(0);
    EXPECT_EQ(play.OnSelectedAction(1).kind, BirdSortTap::Moved);
    EXPECT_EQ(Kinds(play.board, 1), (std::vector<int>{1}));
}

// The three openings: a locked branch, a caged bird and both keys only act when their bird flies.
TEST(BirdSortFeatures, LockedBranchOpensWhenItsKeyBirdFliesAway) {
    // Branch 2 is locked; the key rides on the lone 4 of branch 4 (bird 7, counted from 0).
    BirdSortPlay play(MakeBirdBoard({{4, 4, 4}, {}, {6, 6}, {6, 6}, {4}}));
    // An empty string means the lock was set; otherwise the string gives the reason it was
    // refused.
    ASSERT_EQ(play.board.InitLockByOne(2, 7), "");
    EXPECT_EQ(play.OnSelectedAction(2).kind, BirdSortTap::Locked);
    EXPECT_EQ(play.OnSelectedAction(3).kind, BirdSortTap::Selected);
    BirdSortTapOutcome refused = play.OnSelectedAction(2);
    EXPECT_EQ(refused.kind, BirdSortTap::Locked);
    EXPECT_STREQ(refused.log, "This Branch have been Looked");
    EXPECT_EQ(play.previosChoose, 3);  // the selection stays
    // Branch 3 is still selected after the refusal, so this tap deselects it. The next tap can
    // then select branch 4.
    play.OnSelectedAction(3);
    play.OnSelectedAction(4);
    BirdSortTapOutcome fly = play.OnSelectedAction(0);
    ASSERT_TRUE(fly.move.completed);
    EXPECT_TRUE(play.board.IsLocked(2));  // opens when the birds take off, not before
    // The completing move carries the birds that left, and the key is found among them.
    EXPECT_TRUE(play.OnChimsFlyAway(fly.move).branchUnlocked);
    EXPECT_FALSE(play.board.IsLocked(2));
    // With the lock gone, the two 6s join the two on branch 2 and complete it.
    play.OnSelectedAction(3);
    EXPECT_TRUE(play.OnSelectedAction(2).move.completed);
}

TEST(BirdSortFeatures, CagedBirdEndsTheGroupAndOpensWithItsKey) {
    // Bird 2 (counted from 1) is caged under a free 3; bird 9, the lone 5, carries its key.
    BirdSortPlay play(MakeBirdBoard({{2, 3, 3}, {3, 3}, {}, {5, 5, 5}, {5}}));
    ASSERT_EQ(play.board.InitSingleLock({2}, {9}), "");
    // Both upper birds are 3s, but the caged one ends the group, so only the free one on top can
    // move.
    EXPECT_EQ(play.board.TopGroupSize(0), 1);
    play.OnSelectedAction(0);
    EXPECT_EQ(play.OnSelectedAction(1).move.moved, 1);
    EXPECT_EQ(play.OnSelectedAction(0).kind, BirdSortTap::CagedTop);
    EXPECT_EQ(play.previosChoose, -1);
    // Selected another way, a caged top still carries nothing.
    play.OnSelectedAction(3);
    // A tap that hands the selection over does not look at the cage, unlike a first tap, which
    // refused this branch above. The attempt to move then carries nothing and leaves the one
    // earlier undo record alone.
    EXPECT_EQ(play.OnSelectedAction(0).kind, BirdSortTap::OtherChange);
    EXPECT_EQ(play.OnSelectedAction(2).kind, BirdSortTap::NothingMoved);
    EXPECT_EQ(play.listMovements.size(), 1u);
    play.OnSelectedAction(4);
    BirdSortTapOutcome fly = play.OnSelectedAction(3);
    ASSERT_TRUE(fly.move.completed);
    EXPECT_EQ(play.OnChimsFlyAway(fly.move).cagesOpened, (std::vector<int>{0}));
    // The freed 3 joins the three on branch 1, which proves that the cage is open for moves too.
    play.OnSelectedAction(0);
    EXPECT_TRUE(play.OnSelectedAction(1).move.completed);
}

TEST(BirdSortFeatures, TableRowsCountTheBranchKeyFromZeroAndOtherBirdsFromOne) {
    NewTypeTable table;
    WhatNewOnBranch row;
    row.whatLevel = 9;
    row.isLockByOne = true;
    row.IdCanhHaveLong = 1;
    // Counted from zero, so 2 is the third bird, whereas the 2 in chimHaveLong and in
    // IdChimHaveBoom is the second. The branch in IdCanhHaveLong also counts from zero.
    row.IdChimHaveKey = 2;
    row.isSingleLock = true;
    row.chimHaveLong = {2};
    row.chimHaveKey = {5};
    row.isBoom = true;
    row.IdChimHaveBoom = 2;
    row.BoomCountdown = 3;
    table.newBranch = {row};
    BirdSortPlay play(MakeBirdBoard({{0, 1, 2}, {3}, {4, 5}}));
    const auto log = play.InitNewGameType(table, 9);
    ASSERT_EQ(log, (std::vector<std::string>{"chim key 2"}));
    const BirdSortBranch& b0 = play.board.Branch(0);
    // A branch key sets haveKey, while a cage key sets isKey on its bird; the two are separate
    // flags.
    EXPECT_TRUE(b0.birds[2].haveKey);  // the third bird
    EXPECT_TRUE(b0.birds[1].isLock);   // the second bird
    EXPECT_TRUE(b0.birds[1].hasBomb);
    EXPECT_TRUE(play.board.Branch(2).birds[0].isKey);  // the fifth
    EXPECT_TRUE(play.board.IsLocked(1));
}

// The lookups return the row's numbers whether or not the lock is switched on, so a valid branch
// number does not mean a locked branch; IsLevelLock tells that. Level 5 has no row and gives -1.
TEST(BirdSortFeatures, ARowWithoutTheLockFlagStillAnswersItsLookups) {
    NewTypeTable table;
    WhatNewOnBranch row;
    row.whatLevel = 4;
    row.IdCanhHaveLong = 1;
    row.IdChimHaveKey = 0;
    table.newBranch = {row};
    EXPECT_FALSE(table.IsLevelLock(4));
    EXPECT_EQ(table.GetIDcanhLock(4), 1);
    EXPECT_EQ(table.GetIdChimHaveKey(4), 0);
    EXPECT_EQ(table.GetIDcanhLock(5), -1);
    EXPECT_EQ(table.Boom_GetBoomTime(4), -1);
    BirdSortPlay play(MakeBirdBoard({{0}, {1}}));
    EXPECT_TRUE(play.InitNewGameType(table, 4).empty());
    EXPECT_FALSE(play.board.IsLocked(1));
}

// The board has three birds on two branches. Branch 5 and bird 40 do not exist, cage number 0 lies
// below the first bird when counting from one, and bomb bird 4 is one past the last.
TEST(BirdSortFeatures, RowsNamingMissingBirdsAreSkippedWithAReason) {
    BirdSortPlay play(MakeBirdBoard({{0, 1}, {2}}));
    EXPECT_NE(play.board.InitLockByOne(5, 0), "");
    EXPECT_NE(play.board.InitLockByOne(1, 40), "");
    EXPECT_NE(play.board.InitSingleLock({0}, {9}), "");
    EXPECT_NE(play.board.InitBoom(4), "");
    // Branch 1 exists but its key bird did not, so the refused call must leave it open; locked, it
    // would have no key to free it.
    EXPECT_FALSE(play.board.IsLocked(1));
}

}  // namespace
