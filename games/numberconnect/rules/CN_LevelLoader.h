#pragma once
// Reading a level file and checking it. A file that cannot be read safely never reaches the board:
// the result carries the file's name and the reason instead, for the caller to log.
#include <string>
#include <string_view>

#include "games/kit/rules/LevelFile.h"
#include "games/numberconnect/rules/CN_Level.h"

namespace Velmora::ChainsNumber {

// The level, or "<source>: <reason>".
using LevelLoadResult = Kit::Loaded<CN_Level>;

// Resource name of level `level` (1-based): level 1 is "numberschain/Data/lvl5".
std::string LevelResourceName(int level);
// Where that resource lies under an assets folder: "<assetsDir>/numberschain/Data/lvl5.json".
std::string LevelFilePath(const std::string& assetsDir, int level);

// Parses a level text. Refused, because the board could not be built from it safely: text that is
// not a JSON object, `col` or `row` outside 1..kMaxSide, a cell that is not an object, a missing or
// non-integer `num`, `x` or `y`, a `show` that is not true or false, a number outside 0..kMaxNumber
// and a cell outside the grid. The chain itself is not checked here (see CheckLevel): a level
// with a gap in its numbers loads and simply cannot be won.
LevelLoadResult ParseLevel(std::string_view text, const std::string& source);

// Reads the file at `path` and parses it; `path` names the file in any error.
LevelLoadResult LoadLevelFile(const std::string& path);

// The rules a shipped level keeps: every grid position exactly once, the numbers 1..max each
// once (max = open cells, at most kMaxNumber), cell 1 shown, and each number's cell a neighbour
// of the one before. Returns the first broken rule, empty when the level is sound.
std::string CheckLevel(const CN_Level& level);

}  // namespace Velmora::ChainsNumber
