#pragma once
// Small hand-made boards for the Tumbleway tests, written in file coordinates (row from the top)
// like the shipped files.
#include <cstdlib>
#include <string>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/Level.h"
#include "games/tumbleway/rules/Side.h"
#include "games/tumbleway/rules/TileCatalogue.h"

namespace Velmora::Tumbleway::Testing {

inline Grid Tile(int x, int y, int type, bool locked = false, int diretion = -1) {
    return {0, type, x, y, locked, false, false, diretion};
}
inline Grid Start(int x, int y, int openSide) {
    return {0, EndTypeForSide(openSide), x, y, true, true, false, -1};
}
inline Grid Finish(int x, int y, int openSide) {
    return {0, EndTypeForSide(openSide), x, y, true, false, true, -1};
}

inline Level MakeLevel(int col, int row, std::vector<Grid> grid) {
    for (size_t i = 0; i < grid.size(); ++i) grid[i].id = static_cast<int>(i);
    return {col, row, std::move(grid)};
}

inline Board MakeBoard(int col, int row, std::vector<Grid> grid) {
    std::string error;
    auto board = Board::FromLevel(MakeLevel(col, row, std::move(grid)), &error);
    if (!board) {
        std::fprintf(stderr, "test board refused: %s\n", error.c_str());
        std::abort();
    }
    return *board;
}

// The shipped assets: the folder CTest passes in, else the source tree's.
inline std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/")) + "/assets";
}

}  // namespace Velmora::Tumbleway::Testing
