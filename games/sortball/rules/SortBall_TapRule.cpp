/*
 * Judges a tap from the board and the selection alone and changes neither; the caller applies the
 * answer. Without a selection a tap can only select, and with one it puts back, moves or is
 * ignored.
 */
#include "games/sortball/rules/SortBall_TapRule.h"

namespace Velmora::SortBall {

TapDecision DecideTap(const SortBall_Board& board, std::optional<int> selected, int tapped,
                      bool tutorialLocked) {
    const TapDecision ignore{};
    if (!board.IsValidTube(tapped) || tutorialLocked) return ignore;
    if (selected && !board.IsValidTube(*selected)) selected.reset();

    if (!selected) {
        // A finished tube is never a source; an empty one has nothing to lift.
        if (board.IsTubeWin(tapped) || board.Count(tapped) == 0) return ignore;
        return {TapAction::Select, tapped};
    }
    const int source = *selected;
    if (source == tapped) {
        if (board.Count(tapped) == 0) return ignore;
        return {TapAction::PutBack, tapped};
    }
    // A full target is settled before CanMove is asked, and the ball goes back to its own tube.
    if (board.IsFull(tapped) && board.Count(source) > 0) return {TapAction::PutBack, source};
    if (board.Count(source) == 0) return ignore;
    if (board.CanMove(source, tapped)) return {TapAction::Move, -1, source, tapped};
    return {TapAction::PutBack, source};
}

}  // namespace Velmora::SortBall
