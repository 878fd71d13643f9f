/*
 * Keeps the occupancy grid and carries out car travel on it. A car is handled as a list of cells
 * with its anchor first: BuildBoard writes such lists to the grid, MoveMatrix shifts one along its
 * axis, and ApplyPositionToMatrix copies the new first cell back into the stored position.
 * DragCells turns a drag into a signed cell count, the form of move that MoveMatrix takes.
 */
#include "games/unblock/rules/Unblock_Board.h"

#include <cmath>

namespace Velmora::Unblock {

void Board::Write(const std::vector<Cell>& carCells, int kind) {
    for (const Cell& cell : carCells) {
        if (IsOnLot(cell.x, cell.y)) cells[cell.y][cell.x] = kind;
    }
}

Board BuildBoard(const Unblock_CarMap& map) {
    Board board;
    for (const Unblock_CarPosition& piece : map.pieces) board.Write(CarCells(piece), piece.pType);
    return board;
}

FreeRange GetLeftRightUpDown(const Board& board, int x, int y, Orientation type, int length) {
    FreeRange range{x, x, y, y};
    if (type == Orientation::Vertical) {
        // Starts beyond the car's own cells, so Up is the row its top cell can reach, not its
        // anchor. A car of length 2 at y = 1 with rows 3 to 5 free gets Up = 5, which means an
        // anchor of 4.
        for (int row = y + length; row < kLotHeight && board.IsFree(x, row); ++row) range.Up = row;
        for (int row = y - 1; row >= 0 && board.IsFree(x, row); --row) range.Down = row;
    } else {
        for (int column = x + length; column < kLotWidth && board.IsFree(column, y); ++column)
            range.Right = column;
        for (int column = x - 1; column >= 0 && board.IsFree(column, y); --column) range.Left = column;
    }
    return range;
}

int MoveMatrix(Board& board, std::vector<Cell>& listPos, int pType, int move) {
    if (listPos.empty()) return 0;
    // Without this the cells the car leaves behind would stay marked as taken.
    board.Write(listPos, 0);
    const bool vertical = KindOrientation(pType) == Orientation::Vertical;
    const int step = move > 0 ? 1 : -1;
    int travelled = 0;
    for (int i = 0; i < (move > 0 ? move : -move); ++i) {
        // The cells run in increasing x or y, so the last one leads a positive move and the first
        // one a negative move. Only the cell ahead of the leading one needs checking.
        const Cell& edge = step > 0 ? listPos.back() : listPos.front();
        const Cell ahead = vertical ? Cell{edge.x, edge.y + step} : Cell{edge.x + step, edge.y};
        if (!board.IsFree(ahead.x, ahead.y)) break;
        for (Cell& cell : listPos) (vertical ? cell.y : cell.x) += step;
        travelled += step;
    }
    board.Write(listPos, pType);
    return travelled;
}

int DragCells(float dx, float dy, Orientation type, float cellSize) {
    // Written as a negation so that a NaN size is turned away together with zero and negative
    // ones.
    if (!(cellSize > 0)) return 0;
    float m = std::sqrt(dx * dx + dy * dy);
    if ((type == Orientation::Horizontal && dx < 0) || (type == Orientation::Vertical && dy < 0)) m = -m;
    // With cellSize 1, a horizontal car dragged by (-1.3, 0) gives -1.3 / 0.5 = -2.6, which is cut
    // to -2 cells.
    return static_cast<int>(std::trunc(m / (cellSize * 0.5f)));
}

Cell LandingAnchor(const Board& board, std::vector<Cell> listPos, int pType, int move) {
    if (listPos.empty()) return {};
    Board copy = board;
    // Both the grid and listPos are copies here, so the shift does not reach the caller's car.
    MoveMatrix(copy, listPos, pType, move);
    return listPos.front();
}

void ApplyPositionToMatrix(Board& board, const std::vector<Cell>& listPos, Unblock_CarPosition& position) {
    if (listPos.empty()) return;
    position.x = listPos.front().x;
    position.y = listPos.front().y;
    board.Write(listPos, position.pType);
}

bool IsMainCarOut(int pType, const std::vector<Cell>& listPos) {
    return pType == kMainCarKind && !listPos.empty() && listPos.front().x == kExitAnchorX;
}

bool IsMainCarOut(const Unblock_CarPosition& position) {
    return position.pType == kMainCarKind && position.x == kExitAnchorX;
}

}  // namespace Velmora::Unblock
