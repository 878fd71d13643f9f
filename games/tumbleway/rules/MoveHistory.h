#pragma once
// Applies moves to a board and keeps the undo stack: each entry reverses exactly one accepted
// slide or turn, back to the level's start. A refused move pushes nothing, so undo never
// reverses a move that did not happen.
#include <vector>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/Move.h"

namespace Velmora::Tumbleway {

class MoveHistory {
  public:
    bool Apply(Board& board, const Move& move);
    // Reverses the last accepted move; false (and no change) when the stack is empty.
    bool Undo(Board& board);
    int Count() const { return static_cast<int>(moves_.size()); }
    void Clear() { moves_.clear(); }
    const std::vector<Move>& Moves() const { return moves_; }

  private:
    std::vector<Move> moves_;
};

}  // namespace Velmora::Tumbleway
