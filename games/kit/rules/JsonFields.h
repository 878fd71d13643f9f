#pragma once

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Writes a record's fields into an ordered object under their own names, in the order listed (the
// order of the file the record is read from): `nlohmann::ordered_json j = record;`. What nlohmann's
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE gives its key-sorted json type; put it in the record's
// namespace.
#define VELMORA_JSON_FIELDS_IN_ORDER(Type, ...)                                                 \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }

namespace Velmora::Kit {

// The rows of a JSON array one a line, each after `indent`, commas between: level and table files
// a person can read and whose changes review row by row.
template <class Json>
std::string JsonRowLines(const std::vector<Json>& rows, const std::string& indent) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i)
        text += indent + rows[i].dump() + (i + 1 < rows.size() ? ",\n" : "\n");
    return text;
}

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
