#pragma once
// The occupancy grid and the move rule that play, the solver and the generator share.
// `board[y][x]` is 0 when the cell is free, else the kind of the car on it (kinds, not car
// identities: it only answers whether a cell is taken). Coordinates: see Unblock_CarKind.h.
#include <array>
#include <vector>

#include "games/unblock/rules/Unblock_CarKind.h"
#include "games/unblock/rules/Unblock_CarMap.h"

namespace Velmora::Unblock {

struct Board {
    std::array<std::array<int, kLotWidth>, kLotHeight> cells{};

    std::array<int, kLotWidth>& operator[](int y) { return cells[y]; }
    const std::array<int, kLotWidth>& operator[](int y) const { return cells[y]; }

    // Off the lot counts as taken, so stepping stops at the edge.
    bool IsFree(int x, int y) const { return IsOnLot(x, y) && cells[y][x] == 0; }
    void Write(const std::vector<Cell>& carCells, int kind);
};

// The lot of a level: every car's kind on its cells. Cells of a malformed car that fall off
// the lot are skipped rather than written out of bounds.
Board BuildBoard(const Unblock_CarMap& map);

// The free range around a car whose anchor is (x, y): the farthest free column to the left
// and right, the farthest free row below and above, walking from the car outwards until the
// first taken cell. A side with no free cell keeps the anchor's value.
struct FreeRange {
    int Left = 0;
    int Right = 0;
    int Up = 0;
    int Down = 0;
};
FreeRange GetLeftRightUpDown(const Board& board, int x, int y, Orientation type, int length);

// Slides a car cell by cell by up to |move| cells (positive: right or up), stopping at the
// first taken cell or the lot's edge; the rest of the travel is dropped. The car's cells are
// lifted off `board` first and written back at the new place, so `board` is current at once.
// Returns the signed number of cells actually travelled. A move of 0 leaves everything as is.
int MoveMatrix(Board& board, std::vector<Cell>& listPos, int pType, int move);

// The release rule: a drag of `dx`, `dy` world units counts its whole length, signed by the
// car's own axis (negative to the left or down), and every half cell of it is one cell of car
// travel, truncated toward zero.
int DragCells(float dx, float dy, Orientation type, float cellSize);

// Where a move of `move` cells would leave a car, without moving it: the anchor MoveMatrix gives
// on a copy of the grid. The drag preview and the release both go through MoveMatrix, so what
// the preview shows is what the release does.
Cell LandingAnchor(const Board& board, std::vector<Cell> listPos, int pType, int move);

// Copies the car's first cell into its anchor and writes its kind onto its cells.
void ApplyPositionToMatrix(Board& board, const std::vector<Cell>& listPos, Unblock_CarPosition& position);

// The win: the main car with its first cell at x = 4 (covering (4, 2) and (5, 2)).
bool IsMainCarOut(int pType, const std::vector<Cell>& listPos);
bool IsMainCarOut(const Unblock_CarPosition& position);

}  // namespace Velmora::Unblock
