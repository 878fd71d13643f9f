#pragma once
// The test loader: a level drawn in the Tiled editor ("Tiled/lvl1") read through the shared
// tile-map model. Every non-empty cell of a layer becomes a tile; the editor's tile ids do not
// matter, since pictures are dealt at random.
#include <string>
#include <string_view>

#include "games/kit/rules/TiledMap.h"
#include "games/tilemaster/rules/LevelLoader.h"

namespace Velmora::Tilemaster {

// Resource name of test map `pLevel`: "Tiled/lvl1".
std::string TiledResourceName(int pLevel);
std::string TiledFilePath(const std::string& assetsDir, int pLevel);

// One layer string per map layer, bottom first: "0" for a non-zero cell, "-1" for an empty one,
// every value followed by a comma (the last too). `height` and `width` come from the map.
Level LevelFromTiledMap(const TiledMap& map);

// Reads a map text and turns it into a level. Refused, with the reason: what the map reader
// refuses, a layer whose size is not the map's, and whatever the level checks refuse.
LevelLoadResult ParseTiledLevel(std::string_view text, const std::string& source);

// The map a level's layers make (tile id 1 for a tile), as the generator writes the test map.
TiledMap TiledMapOfLevel(const Level& level);

}  // namespace Velmora::Tilemaster
