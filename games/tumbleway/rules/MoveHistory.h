#pragma once
// Applies moves to a board and keeps the undo stack: each entry reverses exactly one accepted
// slide or turn, back to the level's start. A refused move pushes nothing, so undo never
// reverses a move that did not happen.
#include <vector>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/Move.h"

namespace Velmora::Tumbleway {

// Plays one move on the board; false (and no change) when the board refuses it.
bool ApplyMove(Board& board, const Move& move);
// Every move the board allows: each tile's slides into an empty neighbour, and its turn.
std::vector<Move> LegalMoves(const Board& board);

class MoveHistory {
  public:
    bool Apply(Board& board, const Move& move);
    // Records a move that the caller has already made on the board (a tile that turns itself).
    void Record(const Move& move) { moves_.push_back(move); }
    // Reverses the last accepted move; false (and no change) when the stack is empty.
    bool Undo(Board& board);
    int Count() const { return static_cast<int>(moves_.size()); }
    bool Empty() const { return moves_.empty(); }
    size_t size() const { return moves_.size(); }
    bool empty() const { return moves_.empty(); }
    // The last move, to be reversed next (nullptr when none).
    const Move* Last() const { return moves_.empty() ? nullptr : &moves_.back(); }
    // Forgets the last move without touching the board (its reversal was made elsewhere).
    void Drop() {
        if (!moves_.empty()) moves_.pop_back();
    }
    void Clear() { moves_.clear(); }
    const std::vector<Move>& Moves() const { return moves_; }

  private:
    std::vector<Move> moves_;
};

}  // namespace Velmora::Tumbleway
