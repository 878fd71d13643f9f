/*
 * Holds the rules for birds on branches as plain data. Move checks CanMove, carries the top group
 * through Pop and Push, and empties a branch it has completed, returning those birds in its
 * result. Since they are then off the board, OpenWithKeys must be given that copy to release the
 * locked branch and the cages; MoveAndFly does both in one step. Push and Pop check no bounds
 * themselves, so their callers test the counts first.
 */
#include "games/birdsort/rules/BirdSortBoard.h"

BirdSortBoard BirdSortBoard::FromLevel(const GameLevelData& level) {
    BirdSortBoard board;
    board.branchCount_ = std::min(level.branch, kMaxBranches);
    int id = 0;
    for (const GameLevelData::Chim& c : level.pieces) {
        const int b = c.branch - 1;
        BirdSortBird bird;
        bird.kind = static_cast<int8_t>(c.type - 1);
        // The id advances for skipped pieces too, so it stays the piece's position in the file.
        // File numbers start at 1: branch 3, type 5 becomes branch 2, kind 4.
        bird.id = static_cast<uint8_t>(id++);
        if (board.IsValid(b) && !board.IsFull(b)) board.Push(b, bird);
    }
    return board;
}

void BirdSortBoard::Clear() {
    *this = BirdSortBoard();
}

void BirdSortBoard::Push(int b, const BirdSortBird& bird) {
    if (b >= branchCount_) branchCount_ = b + 1;
    BirdSortBranch& br = branches_[b];
    br.birds[br.count++] = bird;
}

BirdSortBird BirdSortBoard::Pop(int b) {
    BirdSortBranch& br = branches_[b];
    BirdSortBird bird = br.birds[--br.count];
    // Vacated perches go back to the default bird, because operator== compares whole arrays and
    // leftovers would make equal boards differ.
    br.birds[br.count] = {};
    return bird;
}

int BirdSortBoard::TopKind(int b) const {
    const BirdSortBranch& br = branches_[b];
    return br.count == 0 ? -1 : br.birds[br.count - 1].kind;
}

bool BirdSortBoard::TopIsCaged(int b) const {
    const BirdSortBranch& br = branches_[b];
    return br.count > 0 && br.birds[br.count - 1].isLock;
}

int BirdSortBoard::TopGroupSize(int b) const {
    const BirdSortBranch& br = branches_[b];
    if (br.count == 0) return 0;
    const int kind = br.birds[br.count - 1].kind;
    int n = 0;
    for (int i = br.count - 1; i >= 0; --i) {
        // From bottom to top, kinds 2, 5, 5, 5 give 3; with the second bird caged they give 2.
        if (br.birds[i].kind != kind || br.birds[i].isLock) break;
        ++n;
    }
    return n;
}

bool BirdSortBoard::IsBranchWin(int b) const {
    const BirdSortBranch& br = branches_[b];
    if (br.count != kBranchCapacity) return false;
    // Cages are not looked at: a caged bird can be landed on by its own kind and so become part of
    // a full set.
    for (int i = 1; i < br.count; ++i)
        if (br.birds[i].kind != br.birds[0].kind) return false;
    return true;
}

bool BirdSortBoard::IsWon() const {
    for (int b = 0; b < branchCount_; ++b)
        if (branches_[b].count) return false;
    return true;
}

int BirdSortBoard::BirdCount() const {
    int n = 0;
    for (int b = 0; b < branchCount_; ++b) n += branches_[b].count;
    return n;
}

bool BirdSortBoard::CanMove(int from, int to) const {
    if (!IsValid(from) || !IsValid(to) || from == to) return false;
    if (IsLocked(from) || IsLocked(to) || IsFull(to)) return false;
    // Zero covers both an empty branch and a caged top bird.
    if (TopGroupSize(from) == 0) return false;
    return IsEmpty(to) || TopKind(to) == TopKind(from);
}

BirdSortMoveResult BirdSortBoard::Move(int from, int to) {
    BirdSortMoveResult r;
    if (!CanMove(from, to)) return r;
    const int room = kBranchCapacity - Count(to);
    // The number is fixed before the loop, as each Pop and Push changes the counts. With three
    // alike on top and two birds on the target, room is 2, so two go and one stays.
    r.moved = std::min(TopGroupSize(from), room);
    for (int i = 0; i < r.moved; ++i) {
        r.movedBirds[i] = Pop(from);
        Push(to, r.movedBirds[i]);
    }
    if (IsBranchWin(to)) {
        r.completed = true;
        r.flown = branches_[to].birds;
        branches_[to].birds = {};
        branches_[to].count = 0;
    }
    return r;
}

BirdSortOpening BirdSortBoard::OpenWithKeys(const BirdSortBird* birds, int count) {
    BirdSortOpening o;
    for (int i = 0; i < count; ++i) {
        const BirdSortBird& key = birds[i];
        if (key.haveKey && IsValid(lockBranchId_) && branches_[lockBranchId_].isLockByOne) {
            branches_[lockBranchId_].isLockByOne = false;
            o.branchUnlocked = true;
        }
        if (key.isKey) {
            bool opened = false;
            for (int b = 0; b < branchCount_; ++b)
                for (int s = 0; s < branches_[b].count; ++s) {
                    BirdSortBird& caged = branches_[b].birds[s];
                    // The scan does not stop at the first match, so several birds with one lockID
                    // are freed together while the ID is reported once per key.
                    if (caged.isLock && caged.lockID == key.keyID) caged.isLock = false, opened = true;
                }
            if (opened) o.cagesOpened.push_back(key.keyID);
        }
    }
    return o;
}

BirdSortMoveResult BirdSortBoard::MoveAndFly(int from, int to) {
    BirdSortMoveResult r = Move(from, to);
    if (r.completed) OpenWithKeys(r.flown.data(), kBranchCapacity);
    return r;
}

bool BirdSortBoard::Rewind(int previous, int current, int count) {
    if (!IsValid(previous) || !IsValid(current) || previous == current || count < 1) return false;
    if (Count(current) < count || Count(previous) + count > kBranchCapacity) return false;
    // Popping reverses the order of the move: if A, B (B on top) left as B, A, then A comes back
    // first and B ends on top again.
    for (int i = 0; i < count; ++i) Push(previous, Pop(current));
    return true;
}

bool BirdSortBoard::AddBranch() {
    if (branchCount_ >= kMaxBranches) return false;
    branches_[branchCount_++] = BirdSortBranch{};
    return true;
}

bool BirdSortBoard::Find(int id, int& branch, int& slot) const {
    for (int b = 0; b < branchCount_; ++b)
        for (int s = 0; s < branches_[b].count; ++s)
            if (branches_[b].birds[s].id == id) return branch = b, slot = s, true;
    return false;
}

std::string BirdSortBoard::InitLockByOne(int branchId, int keyBird0) {
    int kb = 0, ks = 0;
    // Both checks come before any write, so a refused set-up leaves the board as it was.
    if (!IsValid(branchId)) return "locked branch " + std::to_string(branchId) + " is not in the level";
    if (!Find(keyBird0, kb, ks)) return "key bird " + std::to_string(keyBird0) + " is not in the level";
    branches_[branchId].isLockByOne = true;
    branches_[kb].birds[ks].haveKey = true;
    lockBranchId_ = branchId;
    return {};
}

std::string BirdSortBoard::InitSingleLock(const std::vector<int>& cagedBirds1,
                                          const std::vector<int>& keyBirds1) {
    std::string skipped;
    int b = 0, s = 0;
    for (size_t n = 0; n < keyBirds1.size(); ++n) {
        if (!Find(keyBirds1[n] - 1, b, s)) {
            skipped += " cage key bird " + std::to_string(keyBirds1[n]);
            continue;
        }
        BirdSortBird& bird = branches_[b].birds[s];
        bird.isKey = true;
        // List position pairs key with cage: the first key bird opens the cage of the first caged
        // bird. Entries count from 1, so {3, 7} marks ids 2 and 6 with keys 0 and 1.
        bird.keyID = static_cast<int8_t>(n);
    }
    for (size_t n = 0; n < cagedBirds1.size(); ++n) {
        if (!Find(cagedBirds1[n] - 1, b, s)) {
            skipped += " caged bird " + std::to_string(cagedBirds1[n]);
            continue;
        }
        BirdSortBird& bird = branches_[b].birds[s];
        bird.isLock = true;
        bird.lockID = static_cast<int8_t>(n);
    }
    return skipped.empty() ? skipped : "not in the level:" + skipped;
}

std::string BirdSortBoard::InitBoom(int bombBird1) {
    int b = 0, s = 0;
    if (!Find(bombBird1 - 1, b, s)) return "bomb bird " + std::to_string(bombBird1) + " is not in the level";
    branches_[b].birds[s].hasBomb = true;
    return {};
}
