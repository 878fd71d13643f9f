#pragma once
// One level file: the grid's size and its cells. Field names are the file's keys.
#include <string>
#include <vector>

namespace Velmora::ChainsNumber {

// One cell. `num` is the cell's place in the solution chain (1..max), 0 for a blocked cell;
// `show` marks a given number.
struct Grid {
    int id = 0;
    int num = 0;
    int x = 0;
    int y = 0;
    bool show = false;
    bool operator==(const Grid&) const = default;
};

struct CN_Level {
    int col = 0;
    int row = 0;
    std::vector<Grid> grid;

    bool operator==(const CN_Level&) const = default;

    // Count of cells that are not blocked: the largest number of the chain.
    int OpenCells() const;
    // The file text in the shipped layout, one cell per line, so that the generator writes the
    // same bytes every time.
    std::string ToJsonText() const;
};

}  // namespace Velmora::ChainsNumber
