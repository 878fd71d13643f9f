/*
 * Builds the tubes from a level's pieces and then changes them one ball at a time, the back of
 * each vector being the top of the tube. CanMove checks both indexes before Facts reads the tubes
 * and leaves the decision to CanMoveBall. ApplyMove rests on that answer, while UndoMove makes its
 * own checks.
 */
#include "games/sortball/rules/SortBall_Board.h"

#include <algorithm>

namespace Velmora::SortBall {

// A negative count becomes zero before the cast, which would otherwise turn it into a huge size.
SortBall_Board::SortBall_Board(int tubeCount, int capacity)
    : tubes_(static_cast<size_t>(std::max(tubeCount, 0))), capacity_(capacity) {}

SortBall_Board SortBall_Board::FromLevel(const SortBall_LevelGame& level) {
    SortBall_Board board(level.tube, level.max);
    for (const auto& piece : level.pieces) {
        if (piece.tube < 1 || piece.tube > board.TubeCount() || piece.type < 1) continue;
        // Files count tubes and colours from 1, the board from 0: a piece of type 2 in tube 3
        // becomes colour 1 on tubes_[2].
        board.tubes_[piece.tube - 1].push_back(piece.type - 1);
    }
    return board;
}

bool SortBall_Board::IsTubeWin(int tube) const {
    const Tube& balls = tubes_[tube];
    bool oneColour = std::all_of(balls.begin(), balls.end(), [&](int c) { return c == balls.front(); });
    return IsFinishedTube(Count(tube), capacity_, oneColour);
}

TubeFacts SortBall_Board::Facts(int tube) const {
    return TubeFacts{Count(tube), TopColour(tube), IsTubeWin(tube)};
}

bool SortBall_Board::IsWon() const {
    // Empty tubes are passed over before IsTubeWin is asked, so a board with no balls counts as
    // won.
    for (int t = 0; t < TubeCount(); ++t)
        if (!tubes_[t].empty() && !IsTubeWin(t)) return false;
    return true;
}

bool SortBall_Board::CanMove(int from, int to) const {
    if (!IsValidTube(from) || !IsValidTube(to) || from == to) return false;
    return CanMoveBall(Facts(from), Facts(to), capacity_);
}

bool SortBall_Board::ApplyMove(int from, int to) {
    if (!CanMove(from, to)) return false;
    tubes_[to].push_back(tubes_[from].back());
    tubes_[from].pop_back();
    return true;
}

bool SortBall_Board::UndoMove(const Movement& move) {
    if (!IsValidTube(move.previous) || !IsValidTube(move.current) || move.previous == move.current)
        return false;
    if (tubes_[move.current].empty() || IsFull(move.previous)) return false;
    tubes_[move.previous].push_back(tubes_[move.current].back());
    tubes_[move.current].pop_back();
    return true;
}

}  // namespace Velmora::SortBall
