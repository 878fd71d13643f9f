/*
 * Builds and reads a shape's tile grid. FromPicture sets the size, allocates an empty grid through
 * CreateNewBoard and then fills in the tiles.
 */
#include "games/blockpuzzle/rules/ShapeData.h"

#include <algorithm>

namespace Velmora::BlockFit {

// Replaces any earlier grid. W and H must be set first; negative values count as 0.
void ShapeData::CreateNewBoard() {
    board.assign(static_cast<size_t>(std::max(H, 0)),
                 Row{std::vector<bool>(static_cast<size_t>(std::max(W, 0))), std::max(W, 0)});
}

void ShapeData::Clear() {
    for (Row& row : board) std::fill(row.column.begin(), row.column.end(), false);
}

std::vector<std::string> ShapeData::PrintData() const {
    std::vector<std::string> lines;
    for (const Row& row : board) {
        std::string line;
        // A row with a tile and then a hole gives "True-False-", including the final dash.
        for (bool value : row.column) line += value ? "True-" : "False-";
        lines.push_back(std::move(line));
    }
    return lines;
}

bool ShapeData::At(int i, int j) const {
    if (i < 0 || j < 0 || i >= static_cast<int>(board.size())) return false;
    const std::vector<bool>& row = board[static_cast<size_t>(i)].column;
    // The column is checked against this row's real length rather than W, so a row shorter than W
    // reads as holes.
    return j < static_cast<int>(row.size()) && row[static_cast<size_t>(j)];
}

int ShapeData::TileCount() const {
    int n = 0;
    for (const Row& row : board)
        n += static_cast<int>(std::count(row.column.begin(), row.column.end(), true));
    return n;
}

ShapeData ShapeData::FromPicture(std::string name, int color, const std::vector<std::string>& rows) {
    ShapeData s;
    s.name = std::move(name);
    s.color = color;
    s.H = static_cast<int>(rows.size());
    // The longest row sets the width. Shorter rows are filled up with holes on the right, because
    // the new grid starts out all false.
    for (const std::string& r : rows) s.W = std::max(s.W, static_cast<int>(r.size()));
    s.CreateNewBoard();
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) s.board[i].column[j] = rows[i][j] == 'X';
    return s;
}

}  // namespace Velmora::BlockFit
