/*
 * Turns tile-map text into a checked level and a level back into tile-map text. Loading goes from
 * LoadLevelFile through ParseLevel to LevelFromTiledMap, and a level is handed out only when
 * ValidateLevel returns no reason against it; otherwise the result carries an error and no level.
 * Writing goes through LevelToTiledMap and does no checking.
 */
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"

#include "games/kit/rules/LevelFile.h"
#include "platform/json.h"

namespace Velmora::Jigsaw {

LevelLoadResult LevelFromTiledMap(const TiledMap& map, const std::string& source) {
    auto fail = [&](const std::string& why) { return LevelLoadResult{std::nullopt, source + ": " + why}; };
    JigsawLevel level;
    level.W = map.width;
    level.H = map.height;
    for (size_t i = 0; i < map.layers.size(); ++i) {
        const Layers& layer = map.layers[i];
        // This compares the size a layer declares; ValidateLevel later compares the number of
        // values it really holds.
        if (layer.width != map.width || layer.height != map.height)
            return fail("layer " + std::to_string(i) + " is " + std::to_string(layer.width) + " x " +
                        std::to_string(layer.height) + ", the map " + std::to_string(map.width) + " x " +
                        std::to_string(map.height));
        level.layers.push_back(layer.data);
    }
    if (std::string why = ValidateLevel(level); !why.empty()) return fail(why);
    return LevelLoadResult{std::move(level), {}};
}

LevelLoadResult ParseLevel(const std::string& text, const std::string& source) {
    TiledMapReadResult read = ReadTiledMap(text, source);
    // The reader's error is passed on unchanged, without the source prefix that fail adds below.
    if (!read.ok()) return LevelLoadResult{std::nullopt, read.error};
    return LevelFromTiledMap(*read.map, source);
}

TiledMap LevelToTiledMap(const JigsawLevel& level) {
    TiledMap map;
    map.width = level.W;
    map.height = level.H;
    map.tilewidth = map.tileheight = 83;
    map.tiledversion = "1.8.2";
    map.version = "1.8";
    map.tilesets.push_back({1, "jigsaw.tsx"});
    for (size_t i = 0; i < level.layers.size(); ++i) {
        Layers layer;
        layer.data = level.layers[i];
        layer.width = level.W;
        layer.height = level.H;
        layer.id = static_cast<int>(i) + 1;
        // Shape names count from 1, so layer index 2 is "shape 1", while ValidateLevel's messages
        // call the same one shape 0.
        layer.name = i == 0 ? "ground" : i == 1 ? "blocks" : "shape " + std::to_string(i - 1);
        map.layers.push_back(std::move(layer));
    }
    // Layer ids run from 1, so five layers use 1 to 5 and the next id is 6.
    map.nextlayerid = static_cast<int>(level.layers.size()) + 1;
    map.nextobjectid = 1;
    return map;
}

std::string LevelToJson(const JigsawLevel& level) {
    return WriteTiledMap(LevelToTiledMap(level));
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    return Kit::LevelFileUnder(assetsDir, LevelResourceName(level));
}

LevelLoadResult LoadLevelFile(const std::string& path, const std::string& source) {
    return Kit::LoadLevelFile(
        path,
        [](std::string_view text, const std::string& name) { return ParseLevel(std::string(text), name); },
        "no such file " + path, source);
}

}  // namespace Velmora::Jigsaw
