/*
 * Looks one move ahead: each fitting drop is played on a copy of the board, its lines are cleared,
 * and the result is scored. Openness rates the board that remains.
 */
#include "games/blockpuzzle/rules/GreedyChoice.h"

#include "games/blockpuzzle/rules/LineClear.h"

namespace Velmora::BlockFit {

int Openness(const Grid& board) {
    // The board's edge counts as occupied.
    auto blocked = [&](int x, int y) { return !board.Inside(x, y) || board.Occupied(x, y); };
    // Both passes start at -1 to count the border too. An empty board has two changes in each of
    // its 10 rows and 10 columns, giving -40.
    int transitions = 0, shutIn = 0;
    for (int y = 0; y < kBoardSize; ++y)
        for (int x = -1; x < kBoardSize; ++x) transitions += blocked(x, y) != blocked(x + 1, y);
    for (int x = 0; x < kBoardSize; ++x)
        for (int y = -1; y < kBoardSize; ++y) transitions += blocked(x, y) != blocked(x, y + 1);
    for (int y = 0; y < kBoardSize; ++y)
        for (int x = 0; x < kBoardSize; ++x)
            if (!blocked(x, y) && blocked(x - 1, y) && blocked(x + 1, y) && blocked(x, y - 1) &&
                blocked(x, y + 1))
                ++shutIn;
    return -transitions - 6 * shutIn;
}

std::optional<GreedyMove> ChooseGreedyMove(const std::vector<const ShapeData*>& offered, const Grid& board) {
    std::optional<GreedyMove> best;
    long bestValue = 0;
    for (int s = 0; s < static_cast<int>(offered.size()); ++s) {
        const ShapeData* shape = offered[size_t(s)];
        if (!shape) continue;
        for (Fit f : AllFits(*shape, board)) {
            Grid after = board;
            Place(*shape, after, f);
            Lines lines = FullLines(after);
            ClearLines(after, lines);
            // Clearing comes first; bigger shapes placed while there is room keep small ones for later.
            long value = 1000L * lines.count() + 10L * Openness(after) + shape->TileCount();
            // Values are often negative, so the first move is taken whatever its value. Ties keep
            // the earlier move: lower slot, then higher row, then lower column.
            if (!best || value > bestValue) {
                best = GreedyMove{s, f, lines.count()};
                bestValue = value;
            }
        }
    }
    return best;
}

}  // namespace Velmora::BlockFit
