#pragma once
// Reads a level file and checks it before a board is built from it: a missing or malformed file,
// a tile outside the board, two tiles on one cell, an unknown tile kind or a start/finish count
// other than one are rejected with the file and the reason (and logged), never built.
#include <optional>
#include <string>
#include <string_view>

#include "games/tumbleway/rules/Level.h"

namespace Velmora::Tumbleway {

inline constexpr int kMaxBoardSide = 12;

struct LevelLoadResult {
    std::optional<Level> level;
    std::string error;  // "<source>: <reason>" when level is empty
    explicit operator bool() const { return level.has_value(); }
};

// Empty when the level can be built; otherwise the first problem found (the board's size, a tile
// outside it or on a taken cell, a type without a template, not exactly one start and finish).
std::string ValidateLevel(const Level& level);

// `source` names the file in the error text.
LevelLoadResult ParseLevel(std::string_view text, const std::string& source);
LevelLoadResult LoadLevelFile(const std::string& path);
// Level n from an assets folder (the resource path plus ".json").
LevelLoadResult LoadLevel(const std::string& assetsDir, int level);

}  // namespace Velmora::Tumbleway
