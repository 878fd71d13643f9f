/*
 * Runs one level's taps and undo on top of BirdSortBoard. A tap may change previosChoose or
 * attempt a move from it, and a successful move adds an undo record. Completing a branch takes its
 * birds off the board at once, but their keys act only when the caller passes that move result to
 * OnChimsFlyAway.
 */
#include "games/birdsort/rules/BirdSortPlay.h"

std::vector<std::string> BirdSortPlay::InitNewGameType(const NewTypeTable& table, int level) {
    std::vector<std::string> log;
    // The three features are independent: a failed one is logged and the next is still set up.
    if (table.IsLevelLock(level)) {
        const int key = table.GetIdChimHaveKey(level);
        log.push_back("chim key " + std::to_string(key));
        if (std::string e = board.InitLockByOne(table.GetIDcanhLock(level), key); !e.empty())
            log.push_back("Error: level " + std::to_string(level) + ": " + e);
    }
    if (table.IsLevelSingleLock(level)) {
        std::string e =
            board.InitSingleLock(table.SL_GetChimsIDHaveLong(level), table.SL_GetChimsIDHaveKey(level));
        if (!e.empty()) log.push_back("Error: level " + std::to_string(level) + ": " + e);
    }
    if (table.IsLevelBoom(level)) {
        if (std::string e = board.InitBoom(table.Boom_GetChimIDHaveBoom(level)); !e.empty())
            log.push_back("Error: level " + std::to_string(level) + ": " + e);
    }
    return log;
}

BirdSortTapOutcome BirdSortPlay::OnSelectedAction(int b) {
    BirdSortTapOutcome out;
    out.previous = previosChoose;
    out.selected = previosChoose;
    if (!board.IsValid(b)) return out;
    const int s = previosChoose;
    // The order of the checks decides the outcome. A locked branch returns before previosChoose is
    // touched, so the selection survives the tap.
    if (board.IsLocked(b)) {
        out.kind = BirdSortTap::Locked;
        out.log = "This Branch have been Looked";
        return out;
    }
    // Only a first tap is refused for a caged top; with a selection, such a branch can still be
    // the target.
    if (s < 0 && board.TopIsCaged(b)) {
        out.kind = BirdSortTap::CagedTop;
        return out;
    }
    if (s < 0) {
        if (board.IsEmpty(b)) {
            out.kind = BirdSortTap::Empty;
            out.log = "This is No Chim";
            out.selected = previosChoose = -1;
            return out;
        }
        out.kind = BirdSortTap::Selected;
        out.selected = previosChoose = b;
        return out;
    }
    if (b == s) {
        out.kind = BirdSortTap::SelfTouch;
        out.log = "Self Touch";
        out.selected = previosChoose = -1;
        return out;
    }
    // Comes before the kind comparison: a full branch of the matching kind has no room, so it
    // takes the selection instead of a move.
    if (board.IsFull(b)) {
        out.kind = BirdSortTap::FullChange;
        out.log = "Canh Cay Full And Change To Previos";
        out.selected = previosChoose = b;
        return out;
    }
    if (!board.IsEmpty(b) && board.TopKind(b) != board.TopKind(s)) {
        out.kind = BirdSortTap::OtherChange;
        out.selected = previosChoose = b;
        return out;
    }
    out.move = board.Move(s, b);
    out.selected = previosChoose = -1;
    // Happens when the selected branch has a caged top, which the two changes of selection above
    // do not check for.
    if (out.move.moved == 0) {
        out.kind = BirdSortTap::NothingMoved;
        return out;
    }
    out.kind = BirdSortTap::Moved;
    listMovements.push_back(BirdSortMovement{s, b, out.move.moved, false});
    // Clearing after the push drops the completing move's own record as well.
    if (out.move.completed) listMovements.clear();
    out.won = board.IsWon();
    if (out.won) out.log = kBirdSortWinLog;
    return out;
}

BirdSortOpening BirdSortPlay::OnChimsFlyAway(const BirdSortMoveResult& move) {
    if (!move.completed) return {};
    return board.OpenWithKeys(move.flown.data(), kBranchCapacity);
}

bool BirdSortPlay::CanRewind() const {
    if (listMovements.empty()) return false;
    const BirdSortMovement& m = listMovements.back();
    if (!board.IsValid(m.previos) || !board.IsValid(m.current)) return false;
    return board.Count(m.current) >= m.chimMoves && board.Count(m.previos) + m.chimMoves <= kBranchCapacity;
}

bool BirdSortPlay::BackRewind(BirdSortMovement* undone) {
    if (!CanRewind()) return false;
    const BirdSortMovement m = listMovements.back();
    if (!board.Rewind(m.previos, m.current, m.chimMoves)) return false;
    // The record goes only after the board has accepted the undo.
    listMovements.pop_back();
    if (undone) *undone = m;
    return true;
}

std::vector<BirdSortMark> BirdSortPlay::Marks(int xetID, int except) const {
    std::vector<BirdSortMark> marks(board.BranchCount(), BirdSortMark::None);
    for (int b = 0; b < board.BranchCount(); ++b) {
        if (b == except || board.IsEmpty(b)) continue;
        marks[b] = board.TopKind(b) == xetID ? BirdSortMark::Same : BirdSortMark::Different;
    }
    return marks;
}
