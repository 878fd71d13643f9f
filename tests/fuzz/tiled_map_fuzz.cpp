// libFuzzer target for the tile-map reader: any bytes give a map or an error; an accepted map's
// layers hold exactly their cells, and writing it reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/kit/rules/TiledMap.h"

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TiledMapReadResult r = ReadTiledMap(text, "fuzz");
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    for (const Layers& layer : r.map->layers) {
        if (layer.data.size() != static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height))
            std::abort();
        for (int y = 0; y < layer.height; ++y)
            for (int x = 0; x < layer.width; ++x) (void)layer.At(x, y);
    }
    const std::string written = WriteTiledMap(*r.map);
    const TiledMapReadResult again = ReadTiledMap(written, "again");
    if (!again.ok() || WriteTiledMap(*again.map) != written) std::abort();
    return 0;
}
