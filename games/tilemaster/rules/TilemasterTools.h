#pragma once
// The level tools over the kit's rules contract: `levels verify tilemaster`, `levels survey
// tilemaster`, `solve tilemaster N` and `bench solve tilemaster`. Every build deals the pictures
// anew, so a level is proved on one seeded deal (the one `solve` prints); a move is a tile index
// in creation order.
#include <ostream>
#include <string>
#include <vector>

#include "games/kit/rules/LevelTools.h"
#include "games/tilemaster/rules/TilePlay.h"

namespace Velmora::Tilemaster {

// Levels per line of the verify summary, the survey and bench solve, and the label of group g
// (from 0): "1-20".
constexpr int kToolGroup = 20;
std::string ToolGroupLabel(int group);

struct TileLevel {
    int number = 0;
    TileLayout layout;
    std::vector<int> kinds;  // the proved deal: SeededDeal(tiles, number, kVerifySeed)
};
constexpr uint64_t kVerifySeed = 7;

using TilemasterRules = Kit::LevelRules<TileLevel, TilePlay, int>;

// The shipped levels under assetsDir. Beyond the kit's checks: a tile count that is a multiple of
// 3, 2 to 6 layers with none empty, on level 1 (and the test map that stands in for it) few enough
// tiles that the hand's forced order wins whatever the deal, which it does over 100 deals, and the
// solver's picks playing out on two more seeded deals wherever it wins them. A level whose board
// repeats an earlier one (BoardKey) is the same puzzle again. The summary adds tiles and layers
// per kToolGroup levels.
TilemasterRules ShippedRules(const std::string& assetsDir);

// The survey's own measures: for every shipped level, `deals` seeded deals: the share the solver
// wins without aids, the same picking only tiles nothing is drawn over, and the share a player
// who looks no further than the next pick wins (how much planning a level asks). Min and mean per
// kToolGroup levels and every level under its target.
int SurveyDeals(const std::string& assetsDir, std::ostream& out, int deals = 200);

}  // namespace Velmora::Tilemaster
