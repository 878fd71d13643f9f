#pragma once
// The branches of a level and the birds on them, as plain data: the move rule, the fly-away of a
// full branch, the keys that open the locked branch and the cages, undo and the extra branch.
// The scene mirrors this state in its branch and bird objects; the solver searches it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/birdsort/rules/GameLevelData.h"
#include "games/birdsort/rules/NewTypeTable.h"

struct BirdSortBird {
    int8_t kind = 0;
    uint8_t id = 0;        // creation index: the bird's 0-based position among all birds of the level
    bool haveKey = false;  // carries the key of the locked branch
    bool isKey = false;    // carries cage key `keyID`
    int8_t keyID = -1;
    bool isLock = false;  // caged in cage `lockID`
    int8_t lockID = -1;
    bool hasBomb = false;
    bool operator==(const BirdSortBird&) const = default;
};

struct BirdSortBranch {
    std::array<BirdSortBird, kBranchCapacity> birds{};  // perching order: birds[count - 1] is the top
    int8_t count = 0;
    bool isLockByOne = false;
    bool operator==(const BirdSortBranch&) const = default;
};

// The birds one move carried and, when it filled its branch with one kind, the birds flying away.
struct BirdSortMoveResult {
    int moved = 0;
    std::array<BirdSortBird, kBranchCapacity> movedBirds{};  // in the order they left (top first)
    bool completed = false;
    std::array<BirdSortBird, kBranchCapacity> flown{};  // the full branch, bottom first
};

// What the keys of flying birds opened.
struct BirdSortOpening {
    bool branchUnlocked = false;
    std::vector<int> cagesOpened;  // lock IDs
};

class BirdSortBoard {
  public:
    static constexpr int kMaxBranches = 16;

    // The file's pieces in order, each on its branch's next perch. The loader has checked them.
    static BirdSortBoard FromLevel(const GameLevelData& level);

    int BranchCount() const { return branchCount_; }
    bool IsValid(int b) const { return b >= 0 && b < branchCount_; }
    const BirdSortBranch& Branch(int b) const { return branches_[b]; }
    BirdSortBranch& Branch(int b) { return branches_[b]; }
    int Count(int b) const { return branches_[b].count; }
    bool IsEmpty(int b) const { return branches_[b].count == 0; }
    bool IsFull(int b) const { return branches_[b].count >= kBranchCapacity; }
    bool IsLocked(int b) const { return branches_[b].isLockByOne; }
    // Kind of the top bird, -1 when empty (GetIdOnTop).
    int TopKind(int b) const;
    bool TopIsCaged(int b) const;
    // GetChimsOnTop: the top bird's kind back to the first other kind or caged bird (0 when the
    // top bird itself is caged).
    int TopGroupSize(int b) const;
    // IsCanhCayWin: exactly four birds, all of one kind.
    bool IsBranchWin(int b) const;
    bool IsWon() const;
    int BirdCount() const;

    // The move of step 7 of the tap rule: from a free, unlocked branch whose top group can move,
    // onto another unlocked branch that has room and is empty or shows the same kind on top.
    bool CanMove(int from, int to) const;
    // Carries the top group (as much of it as fits) bird by bird; a branch left full of one kind
    // empties at once. Nothing changes when the move is not allowed (moved = 0).
    BirdSortMoveResult Move(int from, int to);
    // The keys among flying birds open the locked branch and the matching cages.
    BirdSortOpening OpenWithKeys(const BirdSortBird* birds, int count);
    // Move, then at once the fly-away's openings: the solver's step. The scene opens later, when
    // the birds take off.
    BirdSortMoveResult MoveAndFly(int from, int to);

    // Undo of a record: the `count` top birds of `current` go back onto `previous`, top first.
    // False, and nothing changes, when they are not there or do not fit.
    bool Rewind(int previous, int current, int count);

    // Appends an empty branch; false when the board holds no more.
    bool AddBranch();

    // Set-up of the level's features; each returns a log line, empty when it was applied, or the
    // reason it was skipped (a bird or branch that is not in the level).
    std::string InitLockByOne(int branchId, int keyBird0);
    std::string InitSingleLock(const std::vector<int>& cagedBirds1, const std::vector<int>& keyBirds1);
    std::string InitBoom(int bombBird1);
    int LockBranchId() const { return lockBranchId_; }

    // Finds a bird by creation index; false when it is no longer on a branch.
    bool Find(int id, int& branch, int& slot) const;

    bool operator==(const BirdSortBoard&) const = default;

    void Clear();
    void Push(int b, const BirdSortBird& bird);

  private:
    BirdSortBird Pop(int b);

    std::array<BirdSortBranch, kMaxBranches> branches_{};
    int branchCount_ = 0;
    int lockBranchId_ = -1;
};
