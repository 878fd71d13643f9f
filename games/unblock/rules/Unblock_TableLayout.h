#pragma once
// How the 2001 rows of the level table are laid out: row r is data1[r] for r <= 500 (the last
// of these, data1[500], is reached by no level), then data2, data3 and data4 of 500 rows each.
// Level L reads row L - 1 up to 500 and row L from 501 on.
#include <string_view>

namespace Velmora::Unblock {

inline constexpr int kLevelCount = 2000;
inline constexpr int kRowCount = 2001;
inline constexpr int kLevelsPerBlock = 500;
inline constexpr int kUnreachedRow = 500;  // data1[500]

// The row a level reads; levels above 2000 (and, defensively, below 1) read level 1's row.
constexpr int RowOfLevel(int level) {
    if (level < 1 || level > kLevelCount) return 0;
    return level <= kLevelsPerBlock ? level - 1 : level;
}

// The level that reads a row; 0 for data1[500].
constexpr int LevelOfRow(int row) {
    if (row == kUnreachedRow) return 0;
    return row < kUnreachedRow ? row + 1 : row;
}

// Block 0..3 of 500 levels (data1[500] belongs to the first).
constexpr int BlockOfRow(int row) {
    return row <= kUnreachedRow ? 0 : (row - 1) / kLevelsPerBlock;
}

struct MoveBand {
    int low = 0;
    int high = 0;
};

// The minimum-move range of a block: difficulty rises by blocks of 500.
constexpr MoveBand BandOfBlock(int block) {
    constexpr MoveBand bands[] = {{15, 20}, {21, 25}, {26, 30}, {31, 51}};
    return bands[block];
}

// Level 1 is the five-move tutorial; every other row keeps its block's band.
constexpr MoveBand BandOfRow(int row) {
    return row == 0 ? MoveBand{5, 5} : BandOfBlock(BlockOfRow(row));
}

// Rows the game's content fixes verbatim (levels 1 and 2 carry the tutorials); the generator
// fills every other row.
struct GivenRow {
    int row = 0;
    std::string_view text;
};
inline constexpr GivenRow kGivenRows[] = {
    {RowOfLevel(1), "5 2103:342N5X5b5Q4"},
    {RowOfLevel(2), "15 :4;421[244?2F3P5X5"},
    {RowOfLevel(3), "16 21H2=3D5N5Y3[3c3"},
    {kUnreachedRow, "15 0212E221Q2?2S243F3X5b5"},
    {RowOfLevel(502), "23 D2X2E2F132R25403:5G3Y5c3"},
    {RowOfLevel(1501), "33 D2X2O421>25433:3E5Q3[3d3f3"},
    {RowOfLevel(2000), "32 X2Y2F1=4S215;3H3N3Z5d3f3"},
};

// The given text of a row, or empty when the generator makes it.
constexpr std::string_view GivenRowText(int row) {
    for (const GivenRow& given : kGivenRows) {
        if (given.row == row) return given.text;
    }
    return {};
}

}  // namespace Velmora::Unblock
