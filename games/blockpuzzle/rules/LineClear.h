#pragma once
// Full rows and columns, what they score, and clearing them.
#include <vector>

#include "games/blockpuzzle/rules/BoardGrid.h"

namespace Velmora::BlockFit {

constexpr int kPointsPerLine = 100;

struct Lines {
    std::vector<int> rows;     // full rows, ascending y
    std::vector<int> columns;  // full columns, ascending x
    bool empty() const { return rows.empty() && columns.empty(); }
    int count() const { return static_cast<int>(rows.size() + columns.size()); }
    bool operator==(const Lines&) const = default;
};

Lines FullLines(const Grid& board);

// 100 points per full row or column; a square where a row and a column cross counts for both.
inline int LineScore(const Lines& lines) {
    return lines.count() * kPointsPerLine;
}

// Frees every square of the lines; a crossing square is freed once. Returns the squares freed.
int ClearLines(Grid& board, const Lines& lines);

}  // namespace Velmora::BlockFit
