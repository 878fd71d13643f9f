#pragma once
// Reading and checking a level file. A bad file never reaches the board: the result carries the
// file's name and the reason instead, for the caller to log (these rules have no logger of their own).
#include <string>
#include <string_view>

#include "games/kit/rules/LevelFile.h"
#include "games/sortball/rules/SortBall_LevelGame.h"
#include "games/sortball/rules/SortBall_Limits.h"

namespace Velmora::SortBall {

// The level, or "<source>: <reason>".
using LevelLoadResult = Kit::Loaded<SortBall_LevelGame>;

// Resource name of level `level` (1-based): "sortball/lvl7". The resource loader adds ".json".
std::string LevelResourceName(int level);
// Where that resource lies under an assets folder: "<assetsDir>/sortball/lvl7.json".
std::string LevelFilePath(const std::string& assetsDir, int level);

// Parses and checks a level text. Refused: text that is not a JSON object, missing or non-integer
// fields, a tube count outside 1..kMaxLevelTubes, a capacity below 1, a piece naming a tube outside
// the level or a colour outside the skin's `spriteCount` sprites, an over-full tube, a colour whose
// ball count is not a multiple of the capacity (no tube of it could ever finish) and a level that is
// empty or already solved (no move could ever trigger the win).
LevelLoadResult ParseLevel(std::string_view text, const std::string& source,
                           int spriteCount = kSkinColourCount);

// Reads the file at `path` and parses it; `path` names the file in any error.
LevelLoadResult LoadLevelFile(const std::string& path, int spriteCount = kSkinColourCount);

}  // namespace Velmora::SortBall
