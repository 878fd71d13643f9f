#pragma once
// The state of one level in play: the board, the selected tube and the move records, with the
// tap, undo and extra-tube operations the scene calls. Stacks change the moment a move is
// accepted, so taps and undo during the ball's flight always see the board as recorded.
#include <optional>
#include <vector>

#include "games/sortball/rules/SortBall_Board.h"
#include "games/sortball/rules/SortBall_Movement.h"
#include "games/sortball/rules/SortBall_TapRule.h"

namespace Velmora::SortBall {

class SortBall_Play {
  public:
    SortBall_Play() = default;
    explicit SortBall_Play(SortBall_Board board) : board_(std::move(board)) {}

    struct TapResult {
        TapDecision decision;
        bool tubeFinished = false;  // a Move that completed its destination tube
        bool won = false;           // a Move after which every tube is empty or finished
    };
    TapResult Tap(int tube, bool tutorialLocked = false);

    struct UndoResult {
        bool undone = false;         // false: nothing to undo (show kCannotBackMovementText)
        Movement move{};             // the record taken back: a ball went from `current` to `previous`
        std::optional<int> putBack;  // the selection that was dropped back first
    };
    // Takes back the newest move. A lifted ball is dropped back first, so the scene never moves
    // a ball that is hovering over its tube. Undo never runs the win test.
    UndoResult Undo();

    // The extra tube is offered only below kExtraTubeLimit tubes.
    bool CanAddTube() const;
    // Appends an empty tube when allowed; it is not a move and cannot be undone.
    bool AddTube();

    const SortBall_Board& Board() const { return board_; }
    std::optional<int> Selection() const { return selection_; }
    const std::vector<Movement>& Movements() const { return movements_; }
    bool IsWon() const { return board_.IsWon(); }

  private:
    SortBall_Board board_;
    std::optional<int> selection_;
    std::vector<Movement> movements_;
};

}  // namespace Velmora::SortBall
