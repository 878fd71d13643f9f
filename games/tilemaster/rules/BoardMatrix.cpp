/*
 * Keeps the layered grid in one flat vector and finds which cells of the neighbouring layers
 * overlap a given one. Reads outside the grid give kNoCell and writes there are dropped, so
 * callers need not check bounds.
 */
#include "games/tilemaster/rules/BoardMatrix.h"

namespace Velmora::Tilemaster {

BoardMatrix::BoardMatrix(int layers, int rows, int columns)
    : layers_(layers),
      rows_(rows),
      columns_(columns),
      cells_(static_cast<size_t>(layers) * rows * columns, kNoCell) {}

int BoardMatrix::At(int x, int y, int z) const {
    if (z < 0 || z >= layers_ || !CheckHasInBoard(x, y)) return kNoCell;
    return cells_[Index(x, y, z)];
}

void BoardMatrix::Set(const TilePlace& p, int tile) {
    if (p.Z < 0 || p.Z >= layers_ || !CheckHasInBoard(p.X, p.Y)) return;
    cells_[Index(p.X, p.Y, p.Z)] = tile;
}

std::vector<TilePlace> BoardMatrix::PlacesAbove(const TilePlace& p) const {
    std::vector<TilePlace> places;
    if (p.Z + 1 >= layers_) return places;
    // A tile at column 2, row 3 of layer 0 uses offsets 0..3 and gets (1,2), (2,2), (2,3) and
    // (1,3) of layer 1.
    const int first = p.Z % 2 == 0 ? 0 : 4;
    for (int i = first; i < first + 4; ++i) {
        const TilePlace q{p.X + dirX[i], p.Y + dirY[i], p.Z + 1};
        if (CheckHasInBoard(q.X, q.Y)) places.push_back(q);
    }
    return places;
}

std::vector<TilePlace> BoardMatrix::PlacesUnder(const TilePlace& p) const {
    std::vector<TilePlace> places;
    if (p.Z <= 0) return places;
    // The parity is that of p's own layer, which makes this the inverse of PlacesAbove: (1,2) on
    // layer 1 reaches (2,3) on layer 0.
    const int first = p.Z % 2 == 0 ? 0 : 4;
    for (int i = first; i < first + 4; ++i) {
        const TilePlace q{p.X + dirX[i], p.Y + dirY[i], p.Z - 1};
        if (CheckHasInBoard(q.X, q.Y)) places.push_back(q);
    }
    return places;
}

bool BoardMatrix::IsUncovered(const TilePlace& p) const {
    // On the top layer the list is empty and the answer is true. The cell at p itself is not
    // looked at.
    for (const TilePlace& q : PlacesAbove(p))
        if (At(q) != kNoCell) return false;
    return true;
}

}  // namespace Velmora::Tilemaster
