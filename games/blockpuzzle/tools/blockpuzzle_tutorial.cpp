// Writes the tutorial map (assets/BlockPuzzle/Tutorial/tutorial1.json) from the authored tutorial
// board. The map stores its rows from the top, and the game fills the board's bottom row from the
// map's first row, so the file holds the board's row 0 first: upside down in the editor.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "games/blockpuzzle/rules/BlockPuzzleTools.h"
#include "games/blockpuzzle/rules/Tutorial.h"
#include "games/kit/rules/TiledMap.h"

using namespace Velmora::BlockFit;

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : BLOCKPUZZLE_ASSETS_DIR;
    const Grid board = TutorialPictureGrid();
    Velmora::Layers layer;
    layer.id = 1;
    layer.name = "Board";
    layer.width = layer.height = kBoardSize;
    for (int y = 0; y < kBoardSize; ++y)
        for (int x = 0; x < kBoardSize; ++x) layer.data.push_back(board.Occupied(x, y) ? 1 : 0);
    Velmora::TiledMap map;
    map.width = map.height = kBoardSize;
    map.tilewidth = map.tileheight = 91;
    map.layers.push_back(layer);
    map.nextlayerid = 2;
    map.nextobjectid = 1;
    map.tiledversion = "1.10.2";
    map.version = "1.10";
    map.tilesets.push_back({1, "blocks.tsx"});
    const std::string file = TutorialMapFile(assets);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out << Velmora::WriteTiledMap(map);
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return 1;
    }
    std::cout << "wrote " << file << "\n";
    return 0;
}
