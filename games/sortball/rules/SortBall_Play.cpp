/*
 * Applies taps, undo and the extra tube to one level's state. Tap lets DecideTap judge the board
 * and the selection, then carries out the decision, so the rules stay out of this class. Each move
 * made by a tap is recorded, and Undo takes the records back newest first.
 */
#include "games/sortball/rules/SortBall_Play.h"

#include "games/sortball/rules/SortBall_Limits.h"

namespace Velmora::SortBall {

SortBall_Play::TapResult SortBall_Play::Tap(int tube, bool tutorialLocked) {
    TapResult result;
    result.decision = DecideTap(board_, selection_, tube, tutorialLocked);
    switch (result.decision.action) {
        case TapAction::Ignore:
            break;
        case TapAction::Select:
            selection_ = result.decision.tube;
            break;
        case TapAction::PutBack:
            selection_.reset();
            break;
        case TapAction::Move:
            // The decision carries its own source tube, so the selection can be cleared before the
            // move.
            selection_.reset();
            board_.ApplyMove(result.decision.from, result.decision.to);
            movements_.push_back(Movement{result.decision.from, result.decision.to});
            result.tubeFinished = board_.IsTubeWin(result.decision.to);
            result.won = board_.IsWon();
            break;
    }
    return result;
}

SortBall_Play::UndoResult SortBall_Play::Undo() {
    UndoResult result;
    // With no move to take back, a lifted ball stays selected.
    if (movements_.empty()) return result;
    // Kept before the reset, so the caller learns which ball to drop.
    result.putBack = selection_;
    selection_.reset();
    result.move = movements_.back();
    movements_.pop_back();
    result.undone = board_.UndoMove(result.move);
    return result;
}

bool SortBall_Play::CanAddTube() const {
    return board_.TubeCount() < kExtraTubeLimit;
}

bool SortBall_Play::AddTube() {
    if (!CanAddTube()) return false;
    board_.AddEmptyTube();
    return true;
}

}  // namespace Velmora::SortBall
