#pragma once
// One Tile Master level as its file holds it ("Level/N"): the grid size and one string of cell
// values per layer, bottom layer first. The values only say where tiles lie; pictures are dealt
// at random on every build.
#include <string>
#include <vector>

namespace Velmora::Tilemaster {

struct Amount {
    int id = 0;
    int amount = 0;
    bool operator==(const Amount&) const = default;
};

struct Level {
    int level = 0;
    int width = 0;   // COL
    int height = 0;  // ROW
    int numberOfType = 0;
    std::vector<Amount> types;
    std::vector<std::string> layerData;

    bool operator==(const Level&) const = default;

    // The file text, with keys in the order above; the generator writes exactly this.
    std::string ToJsonText() const;
};

// Cell value of "no tile" in a layer string.
constexpr int kNoTile = -1;

// Splits a layer string at commas and keeps the items that are whole numbers; anything else
// (the empty item after a trailing comma, stray text) is skipped.
std::vector<int> ParseLayerData(const std::string& layer);

// Writes cell values the way the level files hold them: "0,-1,0".
std::string JoinLayerData(const std::vector<int>& cells);

}  // namespace Velmora::Tilemaster
