#include "games/tumbleway/rules/MoveHistory.h"

#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {

bool MoveHistory::Apply(Board& board, const Move& move) {
    bool applied =
        move.kind == MoveKind::Turn ? board.Turn(move.x, move.y) : board.Slide(move.x, move.y, move.side);
    if (applied) moves_.push_back(move);
    return applied;
}

bool MoveHistory::Undo(Board& board) {
    if (moves_.empty()) return false;
    Move last = moves_.back();
    moves_.pop_back();
    if (last.kind == MoveKind::Turn) return board.BackTurn(last.x, last.y);
    // The tile now stands one cell across `side`; it goes back the other way.
    return board.Slide(last.x + deltaX[last.side], last.y + deltaY[last.side], OppositeSide(last.side));
}

}  // namespace Velmora::Tumbleway
