#pragma once
// Command-line work on the shipped levels: `velmora levels verify tilemaster` (quick),
// `velmora levels survey tilemaster` (the winnable share over many deals), `velmora solve
// tilemaster N` and `velmora bench solve tilemaster`.
#include <ostream>
#include <string>

namespace Velmora::Tilemaster {

// Loads every shipped level and checks it: tile count a multiple of 3, 2 to 6 layers, level 1's
// forced tutorial order winning every deal, and the solver winning seeded deals, replayed
// through the game's own pick rule. One line per failing level and a summary (tiles and layers
// per 20 levels). Returns 0 when every level is good.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);

// For every shipped level, `deals` seeded deals: the share the solver wins without aids, and the
// share a player who looks no further than the next pick wins (how much planning a level asks).
// Prints min and mean per 20 levels and every level under 95%.
int SurveyLevels(const std::string& assetsDir, std::ostream& out, int deals = 200);

// Prints the picks that win one seeded deal of level `level` (tile indexes in creation order).
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);

// Times the solver over seeded deals of every shipped level.
int BenchSolve(const std::string& assetsDir, std::ostream& out);

}  // namespace Velmora::Tilemaster
