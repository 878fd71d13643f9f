#pragma once
// The shapes new deals are drawn from (`StoredShape.datas`): the single square, dominoes, straight
// lines of 3, 4 and 5 both ways, the 2 x 2 and 3 x 3 squares, the corners of 3 and 5 in their four
// turns, T in its four turns, S and Z in their two. Each family has its own palette colour.
#include <vector>

#include "games/blockpuzzle/rules/ShapeData.h"

namespace Velmora::BlockFit {

const std::vector<ShapeData>& ShapeCatalogue();

}  // namespace Velmora::BlockFit
