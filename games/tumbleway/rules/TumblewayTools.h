#pragma once
// The level tools over the kit's rules contract: `levels verify tumbleway`, `levels survey
// tumbleway`, `solve tumbleway N` and `bench solve tumbleway`. Moves print as "slide (1, 2) up" /
// "turn (3, 0)", cells as (x, y) with y from the bottom.
#include <string>

#include "games/kit/rules/LevelTools.h"
#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/Move.h"

namespace Velmora::Tumbleway {

using TumblewayRules = Kit::LevelRules<Board, Board, Move>;

// The shipped levels under assetsDir through the board's slides and turns, the track test and the
// solver. Beyond the kit's checks: no level starts with its track finished, and on the tutorial
// levels the guided slides win exactly at their last step and no shorter win exists. The summary
// adds the minimum-moves range per fifty levels.
TumblewayRules ShippedRules(const std::string& assetsDir);

}  // namespace Velmora::Tumbleway
