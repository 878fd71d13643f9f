#pragma once
// The level tools over the kit's rules contract: `levels verify sortball`, `levels survey
// sortball`, `solve sortball N` and `bench solve sortball`. Moves print as 0-based "from,to" tube
// indexes (file tube k is index k - 1): the robot player's input.
#include <string>

#include "games/kit/rules/LevelTools.h"
#include "games/sortball/rules/SortBall_Board.h"
#include "games/sortball/rules/SortBall_Movement.h"

namespace Velmora::SortBall {

using SortBallRules = Kit::LevelRules<SortBall_Board, SortBall_Board, Movement>;

// The shipped levels (1..650) under assetsDir through the move rule and the solver, without the
// extra tube. Two levels are the same puzzle up to colour renaming and tube order
// (CanonicalPuzzle). Beyond the kit's checks, the solution is played again the way the player
// plays it, two taps a move through the tap rule and (on level 1) the tutorial's gates, and level
// 1's solution starts with the tutorial's move. The summary adds the solution lengths per hundred
// levels.
SortBallRules ShippedRules(const std::string& assetsDir);

}  // namespace Velmora::SortBall
