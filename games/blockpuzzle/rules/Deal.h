#pragma once
// Drawing the shape of one inventory slot: uniform over the catalogue, redrawn until it fits the
// board as it stands (the other shapes of the deal are not taken into account).
#include <random>
#include <vector>

#include "games/blockpuzzle/rules/BoardGrid.h"

namespace Velmora::BlockFit {

// The index of the drawn shape. Drawing again until a shape fits is the same as drawing uniformly
// among the shapes that fit, which is what this does, so it always ends. When no shape of the
// catalogue fits at all, it draws among all of them (that shape shows greyed out and the game
// ends). -1 for an empty catalogue.
int DrawShapeIndex(const std::vector<ShapeData>& catalogue, const Grid& board, std::mt19937& random);

}  // namespace Velmora::BlockFit
