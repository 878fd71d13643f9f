/*
 * Converts between level rows and car maps, with two readers of different strictness. DecodeRow
 * takes what it can from the text, while DecodeRowChecked stops at the first fault and returns a
 * message instead of a map. Both split an anchor character into tens and units the same way, and
 * EncodeRow joins them again, so a valid map keeps its cars and their order through a round trip.
 */
#include "games/unblock/rules/Unblock_RowCodec.h"

#include <array>
#include <charconv>

#include "games/unblock/rules/Unblock_CarKind.h"

namespace Velmora::Unblock {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string DescribeCar(std::size_t index, std::string_view code) {
    return "car " + std::to_string(index) + " " + Quoted(code);
}

}  // namespace

Unblock_CarMap DecodeRow(std::string_view row) {
    Unblock_CarMap map;
    const std::size_t space = row.find(' ');
    // Without a space this takes the whole row, so a row that is only a number still yields its
    // move count.
    const std::string_view countPart = row.substr(0, space);
    int count = 0;
    // Parsing stops at the first character that is not a digit, so "12a" reads as 12. On failure
    // minMoves keeps its default.
    if (std::from_chars(countPart.data(), countPart.data() + countPart.size(), count).ec == std::errc{}) {
        map.minMoves = count;
    }
    if (space == std::string_view::npos) return map;

    std::string_view cars = row.substr(space + 1);
    // Drops anything after a second space; if there is none, find returns npos and the rest is
    // kept whole.
    cars = cars.substr(0, cars.find(' '));
    // Written as i + 1 < size because size() - 1 would wrap around for an empty car part.
    for (std::size_t i = 0; i + 1 < cars.size(); i += 2) {
        // The cast keeps bytes above 127 from turning negative where char is signed. For 'b', 98 -
        // 48 = 50, so the anchor is (5, 0).
        const int v = static_cast<unsigned char>(cars[i]) - '0';
        const char kindChar = cars[i + 1];
        // A character that is not a digit becomes kind 0, which is no known kind, and the car is
        // still added.
        const int kind = (kindChar >= '0' && kindChar <= '9') ? kindChar - '0' : 0;
        map.pieces.emplace_back(1, v / 10, v % 10, kind);
    }
    return map;
}

// Checks nothing: anchors must lie on the lot and kinds must be a single digit, or the row will
// not read back as the same map.
std::string EncodeRow(const Unblock_CarMap& map) {
    std::string row = std::to_string(map.minMoves);
    row += ' ';
    for (const Unblock_CarPosition& piece : map.pieces) {
        row += CellCode(piece.x, piece.y);
        row += static_cast<char>('0' + piece.pType);
    }
    return row;
}

CheckedRow DecodeRowChecked(std::string_view row) {
    CheckedRow result;
    const std::size_t space = row.find(' ');
    if (space == std::string_view::npos) {
        result.error = "no space between the move count and the cars";
        return result;
    }
    if (row.find(' ', space + 1) != std::string_view::npos) {
        result.error = "more than one space";
        return result;
    }

    const std::string_view countPart = row.substr(0, space);
    int count = 0;
    const auto parsed = std::from_chars(countPart.data(), countPart.data() + countPart.size(), count);
    // from_chars accepts a minus sign, so this test is what refuses "-5". A number too large for
    // an int passes here and is caught by parsed.ec.
    const bool allDigits =
        !countPart.empty() && countPart.find_first_not_of("0123456789") == std::string_view::npos;
    if (!allDigits || parsed.ec != std::errc{} || parsed.ptr != countPart.data() + countPart.size()) {
        result.error = "move count " + Quoted(countPart) + " is not a number";
        return result;
    }

    const std::string_view cars = row.substr(space + 1);
    if (cars.size() % 2 != 0) {
        result.error = "odd trailing character " + Quoted(cars.substr(cars.size() - 1)) + " after the cars";
        return result;
    }

    Unblock_CarMap map;
    map.minMoves = count;
    // Which car covers each cell, to name both cars of an overlap.
    std::array<std::array<int, kLotWidth>, kLotHeight> owner{};
    // Car 0 is a valid owner, so free cells need -1 rather than the zero from initialization.
    for (auto& line : owner) line.fill(-1);

    for (std::size_t i = 0; i < cars.size(); i += 2) {
        const std::size_t index = i / 2;
        const std::string_view code = cars.substr(i, 2);
        const int v = static_cast<unsigned char>(code[0]) - '0';
        const int x = v / 10;
        const int y = v % 10;
        // Units run to 9 but rows end at 5, so codes between valid ones fail here: '6' gives x 0,
        // y 6.
        if (v < 0 || !IsOnLot(x, y)) {
            result.error =
                DescribeCar(index, code) + ": " + Quoted(code.substr(0, 1)) + " is not a cell code";
            return result;
        }
        const int kind = code[1] - '0';
        if (code[1] < '0' || code[1] > '9' || !IsKnownKind(kind)) {
            result.error = DescribeCar(index, code) + ": kind " + Quoted(code.substr(1, 1)) + " is not 1..5";
            return result;
        }
        const Unblock_CarPosition piece(1, x, y, kind);
        for (const Cell& cell : CarCells(piece)) {
            // Has to precede the lookup in `owner`, which the cell indexes.
            if (!IsOnLot(cell.x, cell.y)) {
                result.error = DescribeCar(index, code) + ": kind " + std::to_string(kind) + " at (" +
                               std::to_string(x) + ", " + std::to_string(y) + ") runs off the lot";
                return result;
            }
            int& taken = owner[cell.y][cell.x];
            if (taken >= 0) {
                result.error = DescribeCar(index, code) + " covers (" + std::to_string(cell.x) + ", " +
                               std::to_string(cell.y) + "), already taken by car " + std::to_string(taken);
                return result;
            }
            taken = static_cast<int>(index);
        }
        map.pieces.push_back(piece);
    }
    // The number of cars, the main car and the listing order are not looked at here, so a row with
    // an empty car part gives a map without cars; CheckLayout covers those rules.
    result.map = std::move(map);
    return result;
}

}  // namespace Velmora::Unblock
