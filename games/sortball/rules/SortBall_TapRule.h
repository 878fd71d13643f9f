#pragma once
// What one tap on a tube means, as a pure decision: the scene turns it into tweens and sounds,
// the play state into stack changes.
#include <optional>

#include "games/sortball/rules/SortBall_Board.h"

namespace Velmora::SortBall {

enum class TapAction {
    Ignore,   // nothing changes, the selection included
    Select,   // `tube` becomes the selection; its top ball rises to the mouth
    PutBack,  // the lifted ball of `tube` drops back into it; the selection is cleared
    Move,     // the top ball of `from` goes onto `to`; the selection is cleared
};

struct TapDecision {
    TapAction action = TapAction::Ignore;
    int tube = -1;  // Select, PutBack
    int from = -1;  // Move
    int to = -1;    // Move
    bool operator==(const TapDecision&) const = default;
};

// `selected` is the tube whose top ball is lifted, if any; `tutorialLocked` is true when the tapped
// tube takes part in the tutorial and may not be tapped now. A tap outside the board is ignored.
TapDecision DecideTap(const SortBall_Board& board, std::optional<int> selected, int tapped,
                      bool tutorialLocked);

}  // namespace Velmora::SortBall
