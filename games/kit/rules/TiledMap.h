#pragma once
// The tile-map model: the JSON maps of the Tiled editor (orthogonal tile layers, tile sets named by
// file), as Tile Master's test maps, Jigsaw and Block Puzzle read them. One type, named in each
// namespace that reads it. JSON keys are the field names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct TiledSet {
    int firstgid = 0;  // the first tile id the set covers
    std::string source;
};

struct Layers {
    std::vector<int> data;  // width x height cells, rows from the top, left to right; 0 = empty
    int height = 0;
    int id = 0;
    std::string name;
    int opacity = 1;
    bool visible = true;
    int width = 0;
    int x = 0;
    int y = 0;

    // Cell value at column x, row y (row 0 at the top); 0 outside the layer.
    int At(int column, int row) const;
};

struct TiledMap {
    int compressionlevel = -1;
    int height = 0;  // cells
    bool infinite = false;
    std::vector<Layers> layers;  // bottom layer first
    int nextlayerid = 0;
    int nextobjectid = 0;
    std::string orientation = "orthogonal";
    std::string tiledversion;
    int tileheight = 0;
    std::vector<TiledSet> tilesets;
    int tilewidth = 0;
    std::string type = "map";
    std::string version;
    int width = 0;  // cells
};

// Largest map side the reader takes; real maps are a few dozen cells.
inline constexpr int kTiledMaxSide = 1024;

struct TiledMapReadResult {
    std::optional<TiledMap> map;
    std::string error;  // "<source>: <reason>" when `map` is empty
    bool ok() const { return map.has_value(); }
};

// Parses a map. Missing keys keep the defaults above. Refused, with the reason: text that is not
// JSON or not an object, wrong-typed values, a size below 0 or above kTiledMaxSide, and a layer whose
// `data` does not hold exactly its width x height cells.
TiledMapReadResult ReadTiledMap(std::string_view text, const std::string& source);

// The map as the editor writes it: keys in order, one layer's data on one line. The same map gives
// the same bytes, so generators can commit what they write.
std::string WriteTiledMap(const TiledMap& map);

// Tile Master's test loader and Block Puzzle use these names.
namespace Tilemaster {
using Velmora::Layers;
using Velmora::TiledMap;
using Velmora::TiledSet;
}  // namespace Tilemaster

namespace BlockFit {
using Velmora::Layers;
using Velmora::TiledMap;
using Velmora::TiledSet;
}  // namespace BlockFit

}  // namespace Velmora
