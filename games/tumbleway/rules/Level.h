#pragma once
// The level file model: one JSON object per level, keys exactly these field names (including
// the historical spelling `diretion`), plus where level n lives among the text resources.
#include <string>
#include <vector>

namespace Velmora::Tumbleway {

struct Grid {
    int id = 0;
    int type = 0;
    int x = 0;  // column, 0 at the left
    int y = 0;  // row, 0 at the top (files count rows downward)
    bool locked = false;
    bool start = false;
    bool finish = false;
    int diretion = -1;  // one-way marker: 1 left, 2 right, 3 down, 4 up; anything else none
    bool operator==(const Grid&) const = default;
};

struct Level {
    int col = 0;  // width
    int row = 0;  // height
    std::vector<Grid> grid;
    bool operator==(const Level&) const = default;
};

inline constexpr int kLevelCount = 400;

// "tumbleway/lv17" for 1..200, "tumbleway/lvl250" for 201..400; numbers above 400 load 400
// and numbers below 1 load 1.
std::string LevelResourcePath(int level);
// The file under an assets folder: the resource path plus ".json".
std::string LevelFilePath(const std::string& assetsDir, int level);

// The file's text, written the same way every time so regenerated levels are byte-identical.
std::string LevelToJson(const Level& level);

}  // namespace Velmora::Tumbleway
