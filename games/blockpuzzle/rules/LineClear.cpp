/*
 * Finds the complete rows and columns and empties them in two separate steps. All lines must be
 * found before any is cleared, because emptying a row would break a full column that crosses it.
 */
#include "games/blockpuzzle/rules/LineClear.h"

namespace Velmora::BlockFit {

Lines FullLines(const Grid& board) {
    Lines lines;
    for (int y = 0; y < kBoardSize; ++y) {
        bool full = true;
        for (int x = 0; x < kBoardSize && full; ++x) full = board.Occupied(x, y);
        if (full) lines.rows.push_back(y);
    }
    for (int x = 0; x < kBoardSize; ++x) {
        bool full = true;
        for (int y = 0; y < kBoardSize && full; ++y) full = board.Occupied(x, y);
        if (full) lines.columns.push_back(x);
    }
    return lines;
}

int ClearLines(Grid& board, const Lines& lines) {
    int freed = 0;
    auto clear = [&](int x, int y) {
        // A crossing square is already free when its row is reached, so one row and one column
        // free 19 squares, not 20.
        if (!board.Occupied(x, y)) return;
        board.Set(x, y, false);
        ++freed;
    };
    for (int x : lines.columns)
        for (int y = 0; y < kBoardSize; ++y) clear(x, y);
    for (int y : lines.rows)
        for (int x = 0; x < kBoardSize; ++x) clear(x, y);
    return freed;
}

}  // namespace Velmora::BlockFit
