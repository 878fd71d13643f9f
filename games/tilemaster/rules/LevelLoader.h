#pragma once
// Reading and checking a level file. A bad file never reaches the board: the result carries the
// file's name and the reason instead, for the caller to log.
#include <string>
#include <string_view>

#include "games/kit/rules/LevelFile.h"
#include "games/tilemaster/rules/Level.h"

namespace Velmora::Tilemaster {

// Bounds a level must keep: the board fits a phone screen and the layers stay few.
constexpr int kMaxGridSide = 24;
constexpr int kMaxLayers = 12;

// The level, or "<source>: <reason>".
using LevelLoadResult = Kit::Loaded<Level>;

// Resource name of level `number`: "Level/12". The resource loader adds ".json".
std::string LevelResourceName(int number);
// Where that resource lies under an assets folder: "<assetsDir>/Level/12.json".
std::string LevelFilePath(const std::string& assetsDir, int number);

// Parses and checks a level text. Refused: text that is not a JSON object, a missing or
// out-of-range `width` or `height`, `layerData` that is not a list of 1..kMaxLayers strings, and
// a layer whose whole numbers are not `width` x `height` cell values. `level`, `numberOfType` and
// `types` are read when present and not needed.
LevelLoadResult ParseLevel(std::string_view text, const std::string& source);

// The checks above on a level made elsewhere (the test loader's): the grid's sides, the layer
// count and every layer holding width x height whole numbers.
LevelLoadResult CheckLevel(Level level, const std::string& source);

// Reads the file at `path` and parses it; `path` names the file in any error.
LevelLoadResult LoadLevelFile(const std::string& path);

}  // namespace Velmora::Tilemaster
