#pragma once
// The hint hand walks the edge list in file order: edges[0].start, edges[0].end, edges[1].end, ...
// It shows a real stroke only when the file lists its edges in stroke order.
#include <string>
#include <vector>

#include "games/onestroke/rules/OneStroke_Level.h"

namespace Velmora::OneStroke {

// The vertices the hand visits, in order (empty for a level without edges).
std::vector<std::string> HintPath(const OneStroke_Level& level);

// Empty when the hint path is a winning stroke under the step rule and every edge starts where
// the one before it ends; otherwise why not.
std::string CheckHintPath(const OneStroke_Level& level);

}  // namespace Velmora::OneStroke
