#pragma once
// Reading and checking a level file. A file the table cannot hold never reaches the game: the
// result carries the source and the reason instead, for the caller to log.
#include <string>
#include <string_view>

#include "games/kit/rules/LevelFile.h"
#include "games/onestroke/rules/OneStroke_Level.h"

namespace Velmora::OneStroke {

inline constexpr int kShippedLevelCount = 758;  // `AllLevel`

// The level, or "<source>: <reason>".
using LevelLoadResult = Kit::Loaded<OneStroke_Level>;

// "onestroke/lvl12" (the resource loader adds ".json").
std::string LevelResourceName(int level);
// "<assetsDir>/onestroke/lvl12.json".
std::string LevelFilePath(const std::string& assetsDir, int level);

// Parses a level text. Refused: text that is not a level object or has wrong-typed keys, no
// vertices, a vertex whose index is outside 0..29 or shared with another vertex, and an edge
// naming a vertex the level does not have (the table and the markers could not hold them).
LevelLoadResult ParseLevel(std::string_view text, const std::string& source);
LevelLoadResult LoadLevelFile(const std::string& path);

}  // namespace Velmora::OneStroke
