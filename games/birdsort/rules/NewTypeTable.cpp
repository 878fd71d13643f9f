#include "games/birdsort/rules/NewTypeTable.h"

#include <nlohmann/json.hpp>

#include "platform/json.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WhatNewOnBranch, whatLevel, isLockByOne, IdChimHaveKey,
                                                IdCanhHaveLong, isBoom, IdChimHaveBoom, BoomCountdown,
                                                isSingleLock, chimHaveLong, chimHaveKey)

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
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& r : newBranch) {
        nlohmann::ordered_json j;
        j["whatLevel"] = r.whatLevel;
        j["isLockByOne"] = r.isLockByOne;
        j["IdChimHaveKey"] = r.IdChimHaveKey;
        j["IdCanhHaveLong"] = r.IdCanhHaveLong;
        j["isBoom"] = r.isBoom;
        j["IdChimHaveBoom"] = r.IdChimHaveBoom;
        j["BoomCountdown"] = r.BoomCountdown;
        j["isSingleLock"] = r.isSingleLock;
        j["chimHaveLong"] = r.chimHaveLong;
        j["chimHaveKey"] = r.chimHaveKey;
        rows.push_back(j);
    }
    // One row a line keeps the file readable and its changes reviewable.
    std::string out = "{\"newBranch\": [\n";
    for (size_t i = 0; i < rows.size(); ++i)
        out += "  " + rows[i].dump() + (i + 1 < rows.size() ? ",\n" : "\n");
    return out + "]}\n";
}

std::optional<NewTypeTable> ParseNewTypeTable(std::string_view text, std::string* error) {
    TableFile file;
    if (!Velmora::Json::Parse(text, file, error)) return std::nullopt;
    NewTypeTable table;
    table.newBranch = std::move(file.newBranch);
    return table;
}
