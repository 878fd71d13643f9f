#pragma once
// When two levels are the same puzzle. Pictures are dealt anew on every build, so a board is a
// family of deals: two levels whose boards match here play alike whatever they are dealt.
#include <string>

#include "games/tilemaster/rules/TileLayout.h"

namespace Velmora::Tilemaster {

// The same text for two levels a player cannot tell apart but by the pictures they are dealt: the
// same cells up to moving the whole board and its mirror images (left-right, top-bottom, both:
// the covering rule looks at the four overlapping cells, which mirror onto each other), the same
// count of picture kinds to deal from (8 or 10, by the level number), and the tutorial or not.
std::string BoardKey(const TileLayout& layout, int number);

}  // namespace Velmora::Tilemaster
