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
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TableFile, newBranch)
}  // namespace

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

int NewTypeTable::GetIDcanhLock(int level) const {
    const WhatNewOnBranch* row = Row(level);
    return row ? row->IdCanhHaveLong : -1;
}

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

int NewTypeTable::Boom_GetBoomTime(int level) const {
    for (const auto& row : newBranch)
        if (row.whatLevel == level && row.isBoom) return row.BoomCountdown;
    return -1;
}

std::string NewTypeTable::ToJsonText() const {
    // One row a line keeps the file readable and its changes reviewable.
    const std::vector<nlohmann::ordered_json> rows(newBranch.begin(), newBranch.end());
    return "{\"newBranch\": [\n" + Velmora::Kit::JsonRowLines(rows, "  ") + "]}\n";
}

std::optional<NewTypeTable> ParseNewTypeTable(std::string_view text, std::string* error) {
    TableFile file;
    if (!Velmora::Json::Parse(text, file, error)) return std::nullopt;
    NewTypeTable table;
    table.newBranch = std::move(file.newBranch);
    return table;
}
