#pragma once
// The level file of Ordering ("order/lvl<n>"): one JSON object with the board size, an unused
// time and the pieces. The field names are the file's keys, `possition` included.
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/rules/LevelFile.h"

struct ORB_Piece {
    int id = 0;         // the block's number; for an empty cell, the number the hole takes up
    int type = 0;       // 0 = empty cell, anything else = a block
    int possition = 0;  // the cell, 1.. in reading order (top row first, left to right)
    bool operator==(const ORB_Piece&) const = default;
};

struct ORB_LevelData {
    int col = 0;
    int row = 0;
    int time = 0;
    std::vector<ORB_Piece> pieces;
    bool operator==(const ORB_LevelData&) const = default;

    // The file's text: one piece per line, so the committed files read (and diff) well.
    std::string ToJsonText() const;
};

// Boards larger than this do not fit a phone screen with readable numbers.
constexpr int kOrderMaxSide = 8;

// The level, or "<source>: <reason>".
using ORB_LevelLoadResult = Velmora::Kit::Loaded<ORB_LevelData>;

// Resource name of level `level`: "order/lvl7" (the resource loader adds ".json").
std::string ORB_LevelResourceName(int level);
// The file of that resource under an assets folder.
std::string ORB_LevelFilePath(const std::string& assetsDir, int level);

// Parses and checks a level text. Refused: anything but a JSON object, missing or non-integer
// fields, a side outside 1..kOrderMaxSide, a position outside the board or used twice, and an id
// outside 1..col × row or used twice. An already ordered board is a valid level here (the game
// wins it at the first release); the shipped-level check refuses it.
ORB_LevelLoadResult ORB_ParseLevel(std::string_view text, const std::string& source);

// Reads the file at `path` and parses it; `path` names the file in any error.
ORB_LevelLoadResult ORB_LoadLevelFile(const std::string& path);
