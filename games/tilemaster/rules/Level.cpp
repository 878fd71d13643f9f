/*
 * Writes a level as its file text and converts layer strings to cell values and back.
 */
#include "games/tilemaster/rules/Level.h"

#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Velmora::Tilemaster {

std::string Level::ToJsonText() const {
    // The ordered variant keeps keys in the order they are added; the plain json type would sort
    // them by name.
    nlohmann::ordered_json root;
    root["level"] = level;
    root["width"] = width;
    root["height"] = height;
    root["numberOfType"] = numberOfType;
    root["types"] = nlohmann::ordered_json::array();
    for (const Amount& a : types) root["types"].push_back({{"id", a.id}, {"amount", a.amount}});
    root["layerData"] = layerData;
    return root.dump(1) + "\n";
}

std::vector<int> ParseLayerData(const std::string& layer) {
    std::vector<int> values;
    size_t start = 0;
    // The <= lets an empty last item be visited; start then passes the size and the loop ends.
    // "0,-1, 5,x," yields 0, -1 and 5.
    while (start <= layer.size()) {
        size_t comma = layer.find(',', start);
        if (comma == std::string::npos) comma = layer.size();
        std::string item = layer.substr(start, comma - start);
        // Surrounding blanks are tolerated; anything else that is not a whole number is skipped.
        const size_t first = item.find_first_not_of(" \t\r\n");
        const size_t last = item.find_last_not_of(" \t\r\n");
        if (first != std::string::npos) {
            item = item.substr(first, last - first + 1);
            char* end = nullptr;
            // strtol sets errno on overflow but never clears it, so an old error would reject a
            // good number.
            errno = 0;
            const long v = std::strtol(item.c_str(), &end, 10);
            // The end test rejects "12a" instead of reading 12, and the range test matters where
            // long is wider than int.
            if (end && *end == '\0' && errno == 0 && v >= -2147483647L && v <= 2147483647L)
                values.push_back(static_cast<int>(v));
        }
        start = comma + 1;
    }
    return values;
}

std::string JoinLayerData(const std::vector<int>& cells) {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(cells[i]);
    }
    return text;
}

}  // namespace Velmora::Tilemaster
