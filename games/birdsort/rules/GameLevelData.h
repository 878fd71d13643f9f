#pragma once
// A Bird Sort level file ("Level_Bird_Data/lvl7"): the branch count and every bird in perching
// order. A bad file never reaches the board: the loader says which file and why instead.
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/rules/LevelFile.h"

inline constexpr int kBirdKinds = 17;      // kinds 0..16 have a drawing
inline constexpr int kBranchCapacity = 4;  // maxChim
inline constexpr int kMaxLevelBranches =
    13;  // the most a level file may ask for (one more fits: the extra branch)

struct GameLevelData {
    struct Chim {
        int id = 0;
        int type = 1;    // kind + 1
        int branch = 1;  // branch index + 1
        int possition = 0;
        bool operator==(const Chim&) const = default;
    };
    int branch = 0;
    int max = kBranchCapacity;
    std::vector<Chim> pieces;

    bool operator==(const GameLevelData&) const = default;
    std::string ToJsonText() const;
};

// The level, or "<source>: <reason>".
using LevelLoadResult = Velmora::Kit::Loaded<GameLevelData>;

// "Level_Bird_Data/lvl7"; the resource loader adds ".json".
std::string LevelResourceName(int level);
std::string LevelFilePath(const std::string& assetsDir, int level);

// Refused: not a JSON object, missing or non-integer fields, a branch count outside
// 1..kMaxLevelBranches, a piece naming a missing branch or a kind without a drawing, a branch
// given more than four birds, a kind whose count is not a multiple of four (it could never fly
// away) and a level without birds (nothing to play).
LevelLoadResult ParseLevel(std::string_view text, const std::string& source);
