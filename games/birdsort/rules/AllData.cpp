/*
 * Turns the save records into JSON text and back. Reading goes through ParseObject and then one
 * typed reader per field, each of which takes a missing key as zero or false and refuses a value
 * of the wrong type. The first refusal ends the parse with nullopt and leaves its reason in the
 * caller's error string, if one was given.
 */
#include "games/birdsort/rules/AllData.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "games/kit/rules/JsonFields.h"
#include "platform/json.h"

namespace {

using Json = nlohmann::json;

// Integers, floats and booleans are accepted in place of each other as far as they carry the
// same meaning (0/1 for a flag); anything else refuses the record.
bool ReadInt(const Json& o, const char* key, int& out, std::string* error) {
    auto it = o.find(key);
    if (it == o.end()) return out = 0, true;
    if (it->is_boolean()) return out = it->get<bool>() ? 1 : 0, true;
    if (it->is_number()) {
        double v = it->get<double>();
        // The range is checked on the double because casting a value outside int is undefined. The
        // cast drops a fraction, so 2.9 reads as 2 and -2.9 as -2.
        if (std::isfinite(v) && v >= -2147483648.0 && v <= 2147483647.0)
            return out = static_cast<int>(v), true;
    }
    if (error) *error = std::string(key) + ": not a whole number";
    return false;
}

bool ReadBool(const Json& o, const char* key, bool& out, std::string* error) {
    auto it = o.find(key);
    if (it == o.end()) return out = false, true;
    if (it->is_boolean()) return out = it->get<bool>(), true;
    if (it->is_number()) return out = it->get<double>() != 0, true;
    if (error) *error = std::string(key) + ": not true or false";
    return false;
}

bool ReadFloat(const Json& o, const char* key, float& out, std::string* error) {
    auto it = o.find(key);
    if (it == o.end()) return out = 0, true;
    // Booleans are refused here, unlike in ReadInt.
    if (it->is_number()) {
        double v = it->get<double>();
        if (std::isfinite(v)) return out = static_cast<float>(v), true;
    }
    if (error) *error = std::string(key) + ": not a number";
    return false;
}

bool ParseObject(std::string_view text, Json& root, std::string* error) {
    if (!Velmora::Json::ParseDocument(text, root, error)) return false;
    // An array or a bare number is valid JSON too, but a lookup by key finds nothing in it, so
    // without this check it would read as a record of zeros.
    if (root.is_object()) return true;
    if (error) *error = "not a JSON object";
    return false;
}

}  // namespace

VELMORA_JSON_FIELDS_IN_ORDER(AllData, coin, level, keyLamp, vib, sfx, music, timeStart, canShowRate,
                             wasUseFirstBranch, wasFirstGame, wasPassMaxLevel, MAXLEVEL)

std::optional<AllData> ParseAllData(std::string_view text, std::string* error) {
    Json root;
    if (!ParseObject(text, root, error)) return std::nullopt;
    AllData d;
    // The && chain stops at the first bad field, so the error names that one. Each read overwrites
    // the struct's default: {"coin":5} gives level 0, not 1.
    bool ok = ReadInt(root, "coin", d.coin, error) && ReadInt(root, "level", d.level, error) &&
              ReadInt(root, "keyLamp", d.keyLamp, error) && ReadInt(root, "vib", d.vib, error) &&
              ReadInt(root, "sfx", d.sfx, error) && ReadInt(root, "music", d.music, error) &&
              ReadFloat(root, "timeStart", d.timeStart, error) &&
              ReadBool(root, "canShowRate", d.canShowRate, error) &&
              ReadBool(root, "wasUseFirstBranch", d.wasUseFirstBranch, error) &&
              ReadBool(root, "wasFirstGame", d.wasFirstGame, error) &&
              ReadBool(root, "wasPassMaxLevel", d.wasPassMaxLevel, error) &&
              ReadInt(root, "MAXLEVEL", d.MAXLEVEL, error);
    if (!ok) return std::nullopt;
    return d;
}

std::optional<AllData2> ParseAllData2(std::string_view text, std::string* error) {
    Json root;
    if (!ParseObject(text, root, error)) return std::nullopt;
    AllData2 d;
    if (!ReadInt(root, "MaxLevel", d.MaxLevel, error)) return std::nullopt;
    return d;
}

std::string ToJsonText(const AllData& d) {
    // ordered_json keeps the keys in insertion order; plain nlohmann::json would sort them.
    return nlohmann::ordered_json(d).dump();
}
