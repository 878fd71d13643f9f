/*
 * Turns the feature table's JSON text into rows, answers questions about them by level number, and
 * writes them back as text. Text passes through three gates in order: the document parse,
 * CheckNumbers on the raw values, then the conversion to typed rows, and the first to fail ends
 * the read with no table. The lookups keep no index: each call scans newBranch from the front.
 * Yes-or-no lookups give false for a level without a matching row, number lookups -1 and list
 * lookups an empty list.
 */
#include "games/birdsort/rules/NewTypeTable.h"

#include <nlohmann/json.hpp>

#include "games/kit/rules/JsonFields.h"
#include "platform/json.h"

// A row's fields in the file's order, read (missing keys keep their defaults) and written alike.
#define WHAT_NEW_FIELDS                                                                           \
    whatLevel, isLockByOne, IdChimHaveKey, IdCanhHaveLong, isBoom, IdChimHaveBoom, BoomCountdown, \
        isSingleLock, chimHaveLong, chimHaveKey
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WhatNewOnBranch, WHAT_NEW_FIELDS)
VELMORA_JSON_FIELDS_IN_ORDER(WhatNewOnBranch, WHAT_NEW_FIELDS)
#undef WHAT_NEW_FIELDS

namespace {
struct TableFile {
    std::vector<WhatNewOnBranch> newBranch;
};
// With this reader a missing newBranch key leaves the list empty instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TableFile, newBranch)

// nlohmann casts a fraction or an out-of-range number to int without a word (and a huge one is
// undefined behaviour), so the whole-number keys are checked before the record is read.
std::string CheckNumbers(const nlohmann::json& doc) {
    if (!doc.is_object()) return {};  // the record reader names the wrong kind
    auto rows = doc.find("newBranch");
    if (rows == doc.end() || !rows->is_array()) return {};
    // Only the verdict of each check matters here; the conversion reads the values again.
    int ignored = 0;
    for (size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        // A row of the wrong kind is left to the conversion, like a newBranch that is not an
        // array.
        if (!row.is_object()) continue;
        // The index counts from 0, so a bad number in the second row is reported under
        // "newBranch[1]: ".
        const std::string where = "newBranch[" + std::to_string(i) + "]: ";
        for (const char* key :
             {"whatLevel", "IdChimHaveKey", "IdCanhHaveLong", "IdChimHaveBoom", "BoomCountdown"})
            if (auto why = Velmora::Kit::ReadJsonInt(row, key, false, ignored)) return where + *why;
        for (const std::string key : {"chimHaveLong", "chimHaveKey"}) {
            auto list = row.find(key);
            if (list == row.end() || !list->is_array()) continue;
            for (size_t k = 0; k < list->size(); ++k) {
                const std::string name = key + "[" + std::to_string(k) + "]";
                // ReadJsonInt takes an object and a key, so each list element is wrapped in an
                // object of its own, keyed by its label, such as "chimHaveKey[2]".
                const nlohmann::json one = {{name, (*list)[k]}};
                if (auto why = Velmora::Kit::ReadJsonInt(one, name.c_str(), false, ignored))
                    return where + *why;
            }
        }
    }
    return {};
}
}  // namespace

// The pointer leads into newBranch, so adding or removing rows can leave it dangling.
const WhatNewOnBranch* NewTypeTable::Row(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level) return &row;
    return nullptr;
}

bool NewTypeTable::IsLevelLock(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level && row.isLockByOne) return true;
    return false;
}

// Takes the level's first row without looking at isLockByOne. A row that only carries a bomb still
// gives its IdCanhHaveLong, 0 by default, so ask IsLevelLock first.
int NewTypeTable::GetIDcanhLock(int level) const {
    const WhatNewOnBranch* row = Row(level);
    return row ? row->IdCanhHaveLong : -1;
}

// Position 0 is a real bird here, which is why a missing row gives -1.
int NewTypeTable::GetIdChimHaveKey(int level) const {
    const WhatNewOnBranch* row = Row(level);
    return row ? row->IdChimHaveKey : -1;
}

bool NewTypeTable::IsLevelSingleLock(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level && row.isSingleLock) return true;
    return false;
}

std::vector<int> NewTypeTable::SL_GetChimsIDHaveLong(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level && row.isSingleLock) return row.chimHaveLong;
    return {};
}

// Stops at the same row as SL_GetChimsIDHaveLong, the level's first with isSingleLock set, so both
// lists describe one row.
std::vector<int> NewTypeTable::SL_GetChimsIDHaveKey(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level && row.isSingleLock) return row.chimHaveKey;
    return {};
}

bool NewTypeTable::IsLevelBoom(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level && row.isBoom) return true;
    return false;
}

int NewTypeTable::Boom_GetChimIDHaveBoom(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level && row.isBoom) return row.IdChimHaveBoom;
    return -1;
}

// Uses the same test as Boom_GetChimIDHaveBoom, so the seconds and the bird come from one row.
int NewTypeTable::Boom_GetBoomTime(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level && row.isBoom) return row.BoomCountdown;
    return -1;
}

std::string NewTypeTable::ToJsonText() const {
    // One row a line keeps the file readable and its changes reviewable.
    const std::vector<nlohmann::ordered_json> rows(newBranch.begin(), newBranch.end());
    // The rows are ordered_json because plain nlohmann::json would sort the keys by name and lose
    // the field order.
    return "{\"newBranch\": [\n" + Velmora::Kit::JsonRowLines(rows, "  ") + "]}\n";
}

std::optional<NewTypeTable> ParseNewTypeTable(std::string_view text, std::string* error) {
    nlohmann::json doc;
    if (!Velmora::Json::ParseDocument(text, doc, error)) return std::nullopt;
    if (std::string why = CheckNumbers(doc); !why.empty()) {
        // The caller may pass no error string.
        if (error) *error = why;
        return std::nullopt;
    }
    TableFile file;
    if (!Velmora::Json::Convert(doc, file, error)) return std::nullopt;
    NewTypeTable table;
    table.newBranch = std::move(file.newBranch);
    return table;
}
