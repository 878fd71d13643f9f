#pragma once
// One text per puzzle: two boards give the same text exactly when one is the other with its tubes
// in another order and its colours renamed. The level check and the generator use it to keep a
// puzzle from shipping twice.
#include <string>

#include "games/sortball/rules/SortBall_Board.h"

namespace Velmora::SortBall {

std::string CanonicalPuzzle(const SortBall_Board& board);

}  // namespace Velmora::SortBall
