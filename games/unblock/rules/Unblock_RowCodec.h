#pragma once
// The level row format: "<minMoves> <car codes>", each car two characters: the anchor's cell
// code (the character '0' + 10 * x + y) and the kind digit '1'..'5'.
// Example: "5 2103:342N5X5b5Q4" is level 1 (main car "21" at (0, 2) first).
#include <optional>
#include <string>
#include <string_view>

#include "games/unblock/rules/Unblock_CarMap.h"

namespace Velmora::Unblock {

// The cell code of (x, y); x and y must lie on the lot.
constexpr char CellCode(int x, int y) {
    return static_cast<char>('0' + 10 * x + y);
}

// The game's own reading of a row, for the table it ships: it never fails and never checks.
// A missing or non-numeric move count reads as 0, a missing car part or one shorter than two
// characters gives no cars, and a trailing odd character is ignored.
Unblock_CarMap DecodeRow(std::string_view row);

// A row as the table writes it (the inverse of DecodeRow for valid maps).
std::string EncodeRow(const Unblock_CarMap& map);

struct CheckedRow {
    std::optional<Unblock_CarMap> map;  // set when the row is valid table content
    std::string error;                  // why it is not, otherwise
};

// Strict reading for the verifier and the tests: rejects a row without exactly one space, a
// move count that is not a plain decimal number, an odd trailing character, a character that
// is not a cell code, a kind outside 1..5, and a car that leaves the lot or covers another car.
CheckedRow DecodeRowChecked(std::string_view row);

}  // namespace Velmora::Unblock
