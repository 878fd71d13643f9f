/*
 * Reads tile maps from JSON text into TiledMap and writes them back as text with a fixed layout.
 * Reading goes in stages, each of which can end it with a reason: text size, parsing, a check of
 * the raw numbers in the JSON tree, conversion to the record, then sides and cell counts. The
 * number check has to come before the conversion, because afterwards a bad value can no longer be
 * told from a good one. Writing builds the text by hand and makes no checks of its own, so the
 * caller supplies a consistent map.
 */
#include "games/kit/rules/TiledMap.h"

#include <nlohmann/json.hpp>

#include "platform/json.h"

namespace Velmora {

// Only the listed keys are read, others are ignored, and an absent key takes its value from a
// default-built object, such as "orthogonal" for orientation. The macros sit in the types' own
// namespace so that nlohmann finds the generated functions by argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TiledSet, firstgid, source)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Layers, data, height, id, name, opacity, visible, width, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TiledMap, compressionlevel, height, infinite, layers,
                                                nextlayerid, nextobjectid, orientation, tiledversion,
                                                tileheight, tilesets, tilewidth, type, version, width)

namespace {

// A map is a few kilobytes; anything far larger is not a map.
constexpr size_t kMaxMapTextBytes = 8 << 20;

// Zero is allowed, so a map that leaves out its size is still accepted, as an empty one.
bool SizeOk(int side) {
    return side >= 0 && side <= kTiledMaxSide;
}

TiledMapReadResult Fail(const std::string& source, const std::string& reason) {
    return TiledMapReadResult{std::nullopt, source + ": " + reason};
}

// dump() adds the surrounding quotes, escapes quotes, backslashes and control characters, and
// throws on text that is not valid UTF-8.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

// nlohmann casts a float or an out-of-range number to int without a word (and a huge float is
// undefined behaviour), so whole-number keys are checked before the record is read.
bool IsInt(const nlohmann::json& value) {
    // The library counts unsigned values as integers too, so they must be settled here:
    // 18446744073709551615 read as long long would become -1 and pass the range test below.
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= 2147483647ull;
    if (value.is_number_integer()) {
        const long long v = value.get<long long>();
        return v >= -2147483648ll && v <= 2147483647ll;
    }
    return false;
}

std::string CheckInts(const nlohmann::json& object, std::initializer_list<const char*> keys,
                      const std::string& where) {
    for (const char* key : keys) {
        auto it = object.find(key);
        // An absent key passes, since the record then keeps its default.
        if (it != object.end() && !IsInt(*it)) return where + key + ": not a whole number in range";
    }
    return {};
}

// Returns the first problem with its path, such as "layers[2].data[5]: not a tile id", or an empty
// string. Lists that are absent or of the wrong kind are passed over here and left to the
// conversion.
std::string CheckNumbers(const nlohmann::json& map) {
    std::string error = CheckInts(
        map,
        {"compressionlevel", "height", "nextlayerid", "nextobjectid", "tileheight", "tilewidth", "width"},
        "");
    if (!error.empty()) return error;
    if (auto layers = map.find("layers"); layers != map.end() && layers->is_array()) {
        for (size_t i = 0; i < layers->size(); ++i) {
            const nlohmann::json& layer = (*layers)[i];
            if (!layer.is_object()) continue;  // the record reader names the wrong kind
            const std::string where = "layers[" + std::to_string(i) + "].";
            error = CheckInts(layer, {"height", "id", "width", "x", "y"}, where);
            if (!error.empty()) return error;
            if (auto opacity = layer.find("opacity");
                opacity != layer.end() &&
                (!opacity->is_number() || !(opacity->get<double>() >= 0.0) || opacity->get<double>() > 1.0)) {
                return where + "opacity: not a number in 0..1";
            }
            if (auto data = layer.find("data"); data != layer.end() && data->is_array()) {
                for (size_t c = 0; c < data->size(); ++c) {
                    if (!IsInt((*data)[c])) return where + "data[" + std::to_string(c) + "]: not a tile id";
                }
            }
        }
    }
    if (auto sets = map.find("tilesets"); sets != map.end() && sets->is_array()) {
        for (size_t i = 0; i < sets->size(); ++i) {
            if (!(*sets)[i].is_object()) continue;
            error = CheckInts((*sets)[i], {"firstgid"}, "tilesets[" + std::to_string(i) + "].");
            if (!error.empty()) return error;
        }
    }
    return {};
}

}  // namespace

int Layers::At(int column, int row) const {
    // The column needs its own test against width: in a layer 5 wide, column 5 of row 0 would
    // otherwise give index 5, which is the first cell of row 1.
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    const size_t index = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    // This guards a layer that did not come through the reader, whose data may be shorter than
    // width x height.
    return index < data.size() ? data[index] : 0;
}

TiledMapReadResult ReadTiledMap(std::string_view text, const std::string& source) {
    // Tested before parsing, so oversized text never builds a JSON tree.
    if (text.size() > kMaxMapTextBytes) return Fail(source, "file too large for a map");
    nlohmann::json document;
    std::string error;
    if (!Json::ParseDocument(text, document, &error)) return Fail(source, error);
    if (!document.is_object()) return Fail(source, "not a JSON object");
    if (std::string bad = CheckNumbers(document); !bad.empty()) return Fail(source, bad);
    TiledMap map;
    if (!Json::Convert(document, map, &error)) return Fail(source, error);
    if (!SizeOk(map.width) || !SizeOk(map.height)) {
        return Fail(source, "map size " + std::to_string(map.width) + " x " + std::to_string(map.height) +
                                " outside 0.." + std::to_string(kTiledMaxSide));
    }
    for (size_t i = 0; i < map.layers.size(); ++i) {
        const Layers& layer = map.layers[i];
        const std::string where = "layer " + std::to_string(i) + " (\"" + layer.name + "\")";
        // With both sides held to 0..1024, the product below is at most 1048576 and no negative
        // side turns into a huge size_t.
        if (!SizeOk(layer.width) || !SizeOk(layer.height)) return Fail(source, where + ": size out of range");
        const size_t cells = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
        // A 3 x 2 layer needs exactly 6 cells; a layer without data passes only when one of its
        // sides is 0.
        if (layer.data.size() != cells) {
            return Fail(source, where + ": " + std::to_string(layer.data.size()) + " cells for " +
                                    std::to_string(layer.width) + " x " + std::to_string(layer.height));
        }
    }
    return TiledMapReadResult{std::move(map), {}};
}

std::string WriteTiledMap(const TiledMap& map) {
    std::string out = "{ \"compressionlevel\":" + std::to_string(map.compressionlevel) + ",\n";
    out += " \"height\":" + std::to_string(map.height) + ",\n";
    out += std::string(" \"infinite\":") + (map.infinite ? "true" : "false") + ",\n";
    out += " \"layers\":[";
    for (size_t i = 0; i < map.layers.size(); ++i) {
        const Layers& l = map.layers[i];
        // The separator goes before each layer but the first, so no comma trails and an empty list
        // comes out as [].
        out += i == 0 ? "\n" : ",\n";
        out += "        {\n         \"data\":[";
        for (size_t c = 0; c < l.data.size(); ++c) {
            if (c > 0) out += ", ";
            out += std::to_string(l.data[c]);
        }
        out += "],\n";
        out += "         \"height\":" + std::to_string(l.height) + ",\n";
        out += "         \"id\":" + std::to_string(l.id) + ",\n";
        out += "         \"name\":" + Quoted(l.name) + ",\n";
        out += "         \"opacity\":" + std::to_string(l.opacity) + ",\n";
        // The record has no field for this key, so the text is constant here and the reader
        // ignores it.
        out += "         \"type\":\"tilelayer\",\n";
        out += std::string("         \"visible\":") + (l.visible ? "true" : "false") + ",\n";
        out += "         \"width\":" + std::to_string(l.width) + ",\n";
        out += "         \"x\":" + std::to_string(l.x) + ",\n";
        out += "         \"y\":" + std::to_string(l.y) + "\n        }";
    }
    out += "],\n";
    out += " \"nextlayerid\":" + std::to_string(map.nextlayerid) + ",\n";
    out += " \"nextobjectid\":" + std::to_string(map.nextobjectid) + ",\n";
    out += " \"orientation\":" + Quoted(map.orientation) + ",\n";
    out += " \"renderorder\":\"right-down\",\n";
    out += " \"tiledversion\":" + Quoted(map.tiledversion) + ",\n";
    out += " \"tileheight\":" + std::to_string(map.tileheight) + ",\n";
    out += " \"tilesets\":[";
    for (size_t i = 0; i < map.tilesets.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += "        {\n         \"firstgid\":" + std::to_string(map.tilesets[i].firstgid) + ",\n";
        out += "         \"source\":" + Quoted(map.tilesets[i].source) + "\n        }";
    }
    out += "],\n";
    out += " \"tilewidth\":" + std::to_string(map.tilewidth) + ",\n";
    out += " \"type\":" + Quoted(map.type) + ",\n";
    out += " \"version\":" + Quoted(map.version) + ",\n";
    out += " \"width\":" + std::to_string(map.width) + "\n}\n";
    return out;
}

}  // namespace Velmora
