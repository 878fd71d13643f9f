/*
 * Reads a tile map saved by the Tiled editor into the shared model, writes it out and reads it
 * again, then feeds the reader damaged maps. The reader returns either a map or an error text that
 * starts with the name passed in, so a test checks `ok()` before it touches the map. Keys that are
 * absent keep the model's defaults, while a present key with a wrong type, range or cell count
 * refuses the whole map.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "games/kit/rules/TiledMap.h"

namespace Velmora {
namespace {

// Checked at compile time: the games' own names must be the very same types as the shared ones, so
// a map read here can be handed to either game without conversion.
static_assert(std::is_same_v<Tilemaster::TiledMap, TiledMap> && std::is_same_v<BlockFit::Layers, Layers> &&
              std::is_same_v<BlockFit::TiledSet, TiledSet>);

// A map as the editor saves it, with keys the model does not keep ("renderorder", a layer "type").
constexpr const char* kEditorMap = R"({ "compressionlevel":-1,
 "height":2, "infinite":false,
 "layers":[
        { "data":[1, 0, 3, 0, 5, 6], "height":2, "id":1, "name":"Tile Layer 1", "opacity":1,
          "type":"tilelayer", "visible":true, "width":3, "x":0, "y":0 },
        { "data":[0, 0, 0, 0, 7, 0], "height":2, "id":2, "name":"top", "opacity":1,
          "type":"tilelayer", "visible":true, "width":3, "x":0, "y":0 }],
 "nextlayerid":3, "nextobjectid":1, "orientation":"orthogonal", "renderorder":"right-down",
 "tiledversion":"1.8.2", "tileheight":100,
 "tilesets":[ { "firstgid":1, "source":"tiles.tsx" }],
 "tilewidth":100, "type":"map", "version":"1.8", "width":3 })";

TEST(TiledMap, ReadsAnEditorMapAndWritesItBackToTheSameModel) {
    const TiledMapReadResult read = ReadTiledMap(kEditorMap, "Tiled/lvl1");
    ASSERT_TRUE(read.ok()) << read.error;
    const TiledMap& map = *read.map;
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 2);
    ASSERT_EQ(map.layers.size(), 2u);
    EXPECT_EQ(map.layers[0].name, "Tile Layer 1");
    // Cells are stored row by row from the top, so column 2 of row 1 is data[1 * 3 + 2], the 6. In
    // the second layer, column 1 of row 1 is data[4], the 7.
    EXPECT_EQ(map.layers[0].At(2, 0), 3);  // top row, right column
    EXPECT_EQ(map.layers[0].At(0, 1), 0);
    EXPECT_EQ(map.layers[0].At(2, 1), 6);
    EXPECT_EQ(map.layers[1].At(1, 1), 7);
    EXPECT_EQ(map.layers[0].At(3, 0), 0);  // outside the layer
    EXPECT_EQ(map.layers[0].At(-1, 0), 0);
    ASSERT_EQ(map.tilesets.size(), 1u);
    EXPECT_EQ(map.tilesets[0].source, "tiles.tsx");

    const std::string written = WriteTiledMap(map);
    const TiledMapReadResult again = ReadTiledMap(written, "written");
    ASSERT_TRUE(again.ok()) << again.error;
    // Compares two written texts, not the editor's text, because the model drops keys it does not
    // keep. Writing what was read back must change nothing.
    EXPECT_EQ(WriteTiledMap(*again.map), written);
    EXPECT_EQ(again.map->layers[1].data, map.layers[1].data);
    EXPECT_EQ(again.map->tiledversion, "1.8.2");
}

TEST(TiledMap, MissingKeysKeepTheirDefaults) {
    // A size of 0 by 0 is accepted, and so is a map without layers.
    const TiledMapReadResult read = ReadTiledMap(R"({"width":0,"height":0})", "m");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.map->layers.empty());
    EXPECT_EQ(read.map->orientation, "orthogonal");
}

TEST(TiledMap, RefusesDamagedMapsWithTheReason) {
    struct Case {
        const char* text;
        // A fragment that must occur in the error; the full text may say more.
        const char* reason;
    };
    // Sizes may run from 0 to 1024, and a layer must have width times height cells, so 2 cells for
    // 3 x 1 are refused. Numbers such as 1e300 or 99999999999 must be turned away before they
    // become an int, which could not hold them. Faults in a list name the entry, counted from 0.
    const Case cases[] = {
        {"", "m: "},
        {"{\"width\":", "m: line 1"},
        {"[1,2]", "not a JSON object"},
        {R"({"width":"3"})", "width: not a whole number"},
        {R"({"width":2.5})", "width: not a whole number"},
        {R"({"width":-1,"height":1})", "outside 0..1024"},
        {R"({"width":1,"height":5000})", "outside 0..1024"},
        {R"({"height":99999999999})", "height: not a whole number in range"},
        {R"({"layers":[{"data":[1,2],"width":3,"height":1}]})", "layer 0 (\"\"): 2 cells for 3 x 1"},
        {R"({"layers":[{"data":[1,1e300,1],"width":3,"height":1}]})", "layers[0].data[1]: not a tile id"},
        {R"({"layers":[{"data":[1,"x"],"width":2,"height":1}]})", "layers[0].data[1]"},
        {R"({"layers":[{"data":[],"width":-2,"height":0}]})", "layer 0 (\"\"): size out of range"},
        {R"({"layers":{"data":[]}})", "layers"},
        {R"({"layers":[{"visible":"yes"}]})", "layers"},
        {R"({"tilesets":[{"firstgid":0.5}]})", "tilesets[0].firstgid"},
    };
    for (const Case& c : cases) {
        const TiledMapReadResult read = ReadTiledMap(c.text, "m");
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.text << " -> " << read.error;
        // Finding the prefix at position 0 means that the error begins with the map's name.
        EXPECT_EQ(read.error.rfind("m: ", 0), 0u) << read.error;
    }
}

}  // namespace
}  // namespace Velmora
