/*
 * Plays moves on a board and takes them back. Apply stores a move only after the board accepts it,
 * and Undo pops the newest one and plays its opposite, so it needs the board as that move left it.
 */
#include "games/tumbleway/rules/MoveHistory.h"

#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {

bool ApplyMove(Board& board, const Move& move) {
    return move.kind == MoveKind::Turn ? board.Turn(move.x, move.y) : board.Slide(move.x, move.y, move.side);
}

std::vector<Move> LegalMoves(const Board& board) {
    std::vector<Move> moves;
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x) {
            if (!board.IsTileExist(x, y)) continue;
            for (int side = 0; side < kSideCount; ++side)
                if (board.CanSlide(x, y, side)) moves.push_back(SlideMove(x, y, side));
            if (board.CanTurn(x, y)) moves.push_back(TurnMove(x, y));
        }
    return moves;
}

bool MoveHistory::Apply(Board& board, const Move& move) {
    const bool applied = ApplyMove(board, move);
    if (applied) moves_.push_back(move);
    return applied;
}

// Undoing a slide of (1, 2) up starts from (1, 3), where the tile now stands, and slides it down.
bool MoveHistory::Undo(Board& board) {
    if (moves_.empty()) return false;
    Move last = moves_.back();
    moves_.pop_back();
    if (last.kind == MoveKind::Turn) return board.BackTurn(last.x, last.y);
    // The tile now stands one cell across `side`; it goes back the other way.
    return board.Slide(last.x + deltaX[last.side], last.y + deltaY[last.side], OppositeSide(last.side));
}

}  // namespace Velmora::Tumbleway
