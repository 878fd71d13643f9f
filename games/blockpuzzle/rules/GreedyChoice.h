#pragma once
// The robot player's choice: among the offered shapes and every place each one fits, the move
// that clears the most lines and, after that, leaves the board most open (few boundaries between
// free and occupied squares, few free squares shut in on all four sides).
#include <optional>
#include <vector>

#include "games/blockpuzzle/rules/BoardGrid.h"

namespace Velmora::BlockFit {

struct GreedyMove {
    int slot = -1;
    Fit at;
    int lines = 0;  // lines the move clears
};

// `offered[s]` is the shape in slot s, or nullptr when that slot is used up. Nothing when no
// offered shape fits anywhere.
std::optional<GreedyMove> ChooseGreedyMove(const std::vector<const ShapeData*>& offered, const Grid& board);

// The openness term of the choice (higher is more open), for tests.
int Openness(const Grid& board);

}  // namespace Velmora::BlockFit
