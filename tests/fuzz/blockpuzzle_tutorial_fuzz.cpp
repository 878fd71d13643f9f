// libFuzzer target for the tutorial board reader: any bytes give a 10 x 10 board or a reason, and
// an accepted board is exactly what the map's first layer marks (entry y * 10 + x above 0).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/blockpuzzle/rules/BlockPuzzleTools.h"
#include "games/kit/rules/TiledMap.h"

using namespace Velmora;
using namespace Velmora::BlockFit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto board = ReadTutorialBoard(text, "fuzz", &error);
    if (!board) {
        if (error.empty()) std::abort();
        return 0;
    }
    const TiledMapReadResult map = ReadTiledMap(text, "fuzz");
    if (!map.ok() || map.map->layers.empty() || map.map->width != 10 || map.map->height != 10) std::abort();
    const auto& cells = map.map->layers[0].data;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (board->Occupied(x, y) != (cells[size_t(y * 10 + x)] > 0)) std::abort();
    return 0;
}
