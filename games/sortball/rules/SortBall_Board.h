#pragma once
// The tubes of a level as stacks of colour ids, with the move, its undo, the extra tube and the
// win test. No drawing: the scene mirrors this state in its tube and ball objects.
#include <vector>

#include "games/sortball/rules/SortBall_LevelGame.h"
#include "games/sortball/rules/SortBall_MoveRule.h"
#include "games/sortball/rules/SortBall_Movement.h"

namespace Velmora::SortBall {

class SortBall_Board {
  public:
    using Tube = std::vector<int>;  // colour ids (file `type` - 1), bottom ball first

    SortBall_Board() = default;
    SortBall_Board(int tubeCount, int capacity);

    // Applies the level's pieces in file order, each pushed on top of its tube. Pieces naming a
    // tube outside the level or a colour below 1 are skipped; the loader refuses such files.
    static SortBall_Board FromLevel(const SortBall_LevelGame& level);

    int TubeCount() const { return static_cast<int>(tubes_.size()); }
    int Capacity() const { return capacity_; }
    const Tube& Balls(int tube) const { return tubes_[tube]; }
    const std::vector<Tube>& Tubes() const { return tubes_; }
    bool IsValidTube(int tube) const { return tube >= 0 && tube < TubeCount(); }

    int Count(int tube) const { return static_cast<int>(tubes_[tube].size()); }
    int TopColour(int tube) const { return tubes_[tube].empty() ? -1 : tubes_[tube].back(); }
    bool IsFull(int tube) const { return Count(tube) >= capacity_; }
    bool IsTubeWin(int tube) const;
    TubeFacts Facts(int tube) const;

    // Every tube empty or finished.
    bool IsWon() const;

    bool CanMove(int from, int to) const;
    // Moves one top ball when the rule allows it; false (and nothing changes) otherwise.
    bool ApplyMove(int from, int to);
    // Puts the top ball of `move.current` back onto `move.previous`, at once and without the rule:
    // this may make a finished tube unfinished again. False when the record cannot be reversed
    // (a tube outside the board, nothing in `current`, or no room in `previous`).
    bool UndoMove(const Movement& move);

    // Appends an empty tube of the level's capacity (the extra tube).
    void AddEmptyTube() { tubes_.emplace_back(); }

    bool operator==(const SortBall_Board&) const = default;

  private:
    std::vector<Tube> tubes_;
    int capacity_ = 0;
};

}  // namespace Velmora::SortBall
