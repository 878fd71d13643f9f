#pragma once
// Which levels carry a locked branch, caged birds or a bomb: the rows of the feature table and
// its lookups (the first row of the level decides). Bird positions count the level's birds in
// creation order: the branch-key bird from 0, every other bird from 1.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WhatNewOnBranch {
    int whatLevel = 0;
    bool isLockByOne = false;
    int IdChimHaveKey = 0;   // 0-based
    int IdCanhHaveLong = 0;  // branch ID
    bool isBoom = false;
    int IdChimHaveBoom = 0;  // 1-based
    int BoomCountdown = 0;   // seconds
    bool isSingleLock = false;
    std::vector<int> chimHaveLong;  // 1-based
    std::vector<int> chimHaveKey;   // 1-based

    bool operator==(const WhatNewOnBranch&) const = default;
};

class NewTypeTable {
  public:
    std::vector<WhatNewOnBranch> newBranch;

    bool IsLevelLock(int level) const;
    int GetIDcanhLock(int level) const;
    int GetIdChimHaveKey(int level) const;
    bool IsLevelSingleLock(int level) const;
    std::vector<int> SL_GetChimsIDHaveLong(int level) const;
    std::vector<int> SL_GetChimsIDHaveKey(int level) const;
    bool IsLevelBoom(int level) const;
    int Boom_GetChimIDHaveBoom(int level) const;
    int Boom_GetBoomTime(int level) const;

    const WhatNewOnBranch* Row(int level) const;

    std::string ToJsonText() const;
};

// The table file ("Level_Bird_Data/NewTypeGame"): {"newBranch": [rows with the fields above]}.
std::optional<NewTypeTable> ParseNewTypeTable(std::string_view text, std::string* error);

inline constexpr const char* kNewTypeTableResource = "Level_Bird_Data/NewTypeGame";
