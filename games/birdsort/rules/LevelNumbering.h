#pragma once
// How Bird Sort counts its levels: indices 1..300 come from files, anything above is generated;
// winning past 300 wraps to 100, and once that has happened the shown number is the index + 201.

inline constexpr int kBirdSortFileLevels = 300;  // MAX_LEVEL
inline constexpr int kBirdSortWrapLevel = 100;
inline constexpr int kBirdSortShownOffset = 201;

struct NextLevelIndex {
    int index = 1;
    bool passedMax = false;  // the index wrapped: wasPassMaxLevel is to be set
};

// The index after winning `index`.
inline NextLevelIndex AfterWin(int index) {
    if (index + 1 > kBirdSortFileLevels) return {kBirdSortWrapLevel, true};
    return {index + 1, false};
}

// The number the player sees for `index`.
inline int ShownLevel(int index, bool wasPassMaxLevel) {
    return wasPassMaxLevel ? index + kBirdSortShownOffset : index;
}

inline bool IsFileLevel(int index) {
    return index >= 1 && index <= kBirdSortFileLevels;
}
