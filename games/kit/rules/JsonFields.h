#pragma once

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Velmora::Kit {

// Reads `object[key]` as an int for the level loaders; returns the reason when it is missing (and
// required) or not a whole number that fits an int. A missing optional key leaves `value` as it is.
inline std::optional<std::string> ReadJsonInt(const nlohmann::json& object, const char* key, bool required,
                                              int& value) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) return std::string("missing \"") + key + "\"";
        return std::nullopt;
    }
    if (!it->is_number_integer()) return std::string("\"") + key + "\" is not a whole number";
    if (it->is_number_unsigned()) {
        const auto v = it->get<unsigned long long>();
        if (v > static_cast<unsigned long long>(INT_MAX)) return std::string("\"") + key + "\" is too large";
        value = static_cast<int>(v);
    } else {
        const auto v = it->get<long long>();
        if (v < INT_MIN || v > INT_MAX) return std::string("\"") + key + "\" is out of range";
        value = static_cast<int>(v);
    }
    return std::nullopt;
}

}  // namespace Velmora::Kit
