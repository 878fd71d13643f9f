#pragma once
// A Jigsaw level file: a tile-map JSON document (the kit's TiledMap) read into the level model, and
// the model written back as a tile map.
#include <optional>
#include <string>

#include "games/jigsaw/rules/Jigsaw_Level.h"
#include "games/kit/rules/TiledMap.h"

namespace Velmora::Jigsaw {

struct LevelLoadResult {
    std::optional<JigsawLevel> level;
    std::string error;  // "Jigsaw/lvl7: layer 3 has 20 values, not 24"
    bool ok() const { return level.has_value(); }
};

// Parses and validates a level text; `source` names it in the error.
LevelLoadResult ParseLevel(const std::string& text, const std::string& source);
// The level a map describes, checked (every layer W x H, the rules of ValidateLevel).
LevelLoadResult LevelFromTiledMap(const TiledMap& map, const std::string& source);
TiledMap LevelToTiledMap(const JigsawLevel& level);
// The tile-map document of a level.
std::string LevelToJson(const JigsawLevel& level);
// assetsDir + "/Jigsaw/lvl" + n + ".json"
std::string LevelFilePath(const std::string& assetsDir, int level);
LevelLoadResult LoadLevelFile(const std::string& path, const std::string& source);

}  // namespace Velmora::Jigsaw
