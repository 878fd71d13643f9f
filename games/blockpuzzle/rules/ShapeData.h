#pragma once
// One shape of the catalogue: a grid of W columns and H rows, row 0 at the top of the shape, each
// cell true where the shape has a tile.
#include <string>
#include <vector>

namespace Velmora::BlockFit {

struct Row {
    std::vector<bool> column;  // W values
    int size = 0;              // the length of `column`
};

struct ShapeData {
    std::string name;  // authored, for logs and tests ("L3", "I5 vertical")
    int W = 0;
    int H = 0;
    std::vector<Row> board;  // H rows
    int color = 0;           // index into the house palette of pieces

    // H rows of W false values.
    void CreateNewBoard();
    // Every value false.
    void Clear();
    // One line per row, each value written as True or False followed by "-".
    std::vector<std::string> PrintData() const;

    // Whether cell (row i from the top, column j) holds a tile; false outside the grid.
    bool At(int i, int j) const;
    int TileCount() const;

    // Builds a shape from picture rows, top row first: 'X' is a tile, anything else a hole.
    static ShapeData FromPicture(std::string name, int color, const std::vector<std::string>& rows);
};

}  // namespace Velmora::BlockFit
