#pragma once
// Command-line work on the game's content and rules: `velmora levels verify blockpuzzle` checks the
// shape catalogue and the tutorial map; `velmora bench blockpuzzle` times the fit test, the
// placeability check and the line preview's scan.
#include <optional>
#include <ostream>
#include <string>

#include "games/blockpuzzle/rules/BoardGrid.h"

namespace Velmora::BlockFit {

// The tutorial map's file under an assets folder.
std::string TutorialMapFile(const std::string& assetsDir, int level = 1);

// Reads a tutorial map text into the board it describes; nothing (and why) when it is broken.
std::optional<Grid> ReadTutorialBoard(const std::string& text, const std::string& source, std::string* error);

// Checks the catalogue (every shape well formed, fits an empty board, the single square present)
// and the tutorial (the map loads and matches the authored board, no line is full at the start,
// the draggable shape dropped over the hand's square clears a line, the others fit afterwards).
// One summary line, one line per fault. 0 when all is good.
int VerifyContent(const std::string& assetsDir, std::ostream& out);

// The rules' costs in microseconds per call on boards met in play.
int BenchRules(std::ostream& out);

}  // namespace Velmora::BlockFit
