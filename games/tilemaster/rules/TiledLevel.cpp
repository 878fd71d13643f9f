/*
 * Converts between tile maps and the game's Level, in both directions. Reading runs from text
 * through the shared map model to one string per layer and then through the level checks; the
 * first stage that fails returns its reason and the later ones do not run. Writing goes back from
 * layer strings to a map. Only whether a cell holds a tile survives either way.
 */
#include "games/tilemaster/rules/TiledLevel.h"

namespace Velmora::Tilemaster {

std::string TiledResourceName(int pLevel) {
    return "Tiled/lvl" + std::to_string(pLevel);
}

std::string TiledFilePath(const std::string& assetsDir, int pLevel) {
    return assetsDir + "/" + TiledResourceName(pLevel) + ".json";
}

Level LevelFromTiledMap(const TiledMap& map) {
    Level level;
    level.width = map.width;
    level.height = map.height;
    for (const Layers& layer : map.layers) {
        std::string data;
        // Cells 5, 0, 2 become "0,-1,0,": a map marks an empty cell with 0, a level with -1.
        for (int value : layer.data) data += value != 0 ? "0," : "-1,";
        level.layerData.push_back(std::move(data));
    }
    return level;
}

LevelLoadResult ParseTiledLevel(std::string_view text, const std::string& source) {
    const TiledMapReadResult read = ReadTiledMap(text, source);
    if (!read.ok()) return LevelLoadResult{std::nullopt, read.error};
    const TiledMap& map = *read.map;
    for (size_t i = 0; i < map.layers.size(); ++i) {
        const Layers& layer = map.layers[i];
        // Checked before the conversion, because the resulting level carries just the map's width
        // and height and a layer's own size would be lost.
        if (layer.width != map.width || layer.height != map.height)
            return LevelLoadResult{std::nullopt, source + ": layer " + std::to_string(i + 1) + " is " +
                                                     std::to_string(layer.width) + " x " +
                                                     std::to_string(layer.height) + ", the map is " +
                                                     std::to_string(map.width) + " x " +
                                                     std::to_string(map.height)};
    }
    return CheckLevel(LevelFromTiledMap(map), source);
}

TiledMap TiledMapOfLevel(const Level& level) {
    TiledMap map;
    map.width = level.width;
    map.height = level.height;
    map.tilewidth = map.tileheight = 100;
    map.tiledversion = "1.10.2";
    map.version = "1.10";
    map.tilesets.push_back(TiledSet{1, "tiles.tsx"});
    for (size_t i = 0; i < level.layerData.size(); ++i) {
        Layers layer;
        layer.id = static_cast<int>(i) + 1;
        layer.name = "Layer " + std::to_string(i + 1);
        layer.width = level.width;
        layer.height = level.height;
        for (int value : ParseLayerData(level.layerData[i])) layer.data.push_back(value == kNoTile ? 0 : 1);
        map.layers.push_back(std::move(layer));
    }
    // Layer ids run from 1, so three layers take 1 to 3 and the next free id is 4.
    map.nextlayerid = static_cast<int>(map.layers.size()) + 1;
    return map;
}

}  // namespace Velmora::Tilemaster
