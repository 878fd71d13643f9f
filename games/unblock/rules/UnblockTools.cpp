/*
 * Adapts the level table, the move rule and the solver to the kit's level tools. ShippedRules
 * fills a rules object with callbacks: load decodes a row, validate checks its layout and move
 * count, solve searches it, and start, moves, apply and won play it on a LotPlay. Callbacks share
 * the read-only table and a Notes object, which validate and checkSolution fill and summaryNote
 * prints. Validate compares a generated row with the last one it saw in the same block, so its
 * calls have to follow row order.
 */
#include "games/unblock/rules/UnblockTools.h"

#include <algorithm>
#include <array>
#include <memory>

#include "games/unblock/rules/Unblock_CarKind.h"
#include "games/unblock/rules/Unblock_LayoutRules.h"
#include "games/unblock/rules/Unblock_Map.h"
#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_TableLayout.h"

namespace Velmora::Unblock {
namespace {

std::string BlockName(int block) {
    // Blocks count from 0 but levels from 1, hence the + 1 here and the - 1 on the last level.
    const int first = block * kLevelsPerBlock + 1;
    return std::to_string(first) + "-" + std::to_string(first + kLevelsPerBlock - 1);
}

std::string DirectionOf(int kind, int delta) {
    if (KindOrientation(kind) == Orientation::Vertical) return delta > 0 ? "up" : "down";
    return delta > 0 ? "right" : "left";
}

// The move rule: the car travels its whole delta through free cells (MoveMatrix), else nothing
// changes.
bool Play(LotPlay& lot, const CarMove& move) {
    // The index is checked before lot.cars is read with it, and a zero delta is refused because it
    // would otherwise pass as a completed move.
    if (move.car < 0 || move.car >= static_cast<int>(lot.cars.size()) || move.delta == 0) return false;
    Unblock_CarPosition& car = lot.cars[move.car];
    std::vector<Cell> cells = CarCells(car);
    // The slide runs on copies of the grid and the cells. With 2 free cells and a delta of 3,
    // MoveMatrix returns 2, the test fails and lot keeps its old state.
    Board board = lot.board;
    if (MoveMatrix(board, cells, car.pType, move.delta) != move.delta) return false;
    lot.board = board;
    // Brings the car's anchor up to date; the grid already holds the kind on these cells, so
    // writing it again changes nothing there.
    ApplyPositionToMatrix(lot.board, cells, car);
    return true;
}

// Every car's every reachable slide, nearest first.
std::vector<CarMove> Moves(const LotPlay& lot) {
    std::vector<CarMove> moves;
    for (int car = 0; car < static_cast<int>(lot.cars.size()); ++car)
        for (int way : {1, -1})
            for (int cells = 1; cells < kLotWidth; ++cells) {
                // Each length starts again from the unmoved lot. Once one length is blocked every
                // longer one is too, so the first failure ends this direction.
                LotPlay probe = lot;
                if (!Play(probe, {car, way * cells})) break;
                moves.push_back({car, way * cells});
            }
    return moves;
}

// What the verify summary adds: the minMoves range of each block and the kept given rows.
struct Notes {
    std::array<int, 4> lowest{99, 99, 99, 99}, highest{-1, -1, -1, -1};
    std::array<int, 4> lastGenerated{0, 0, 0, 0};
    std::vector<std::string> kept;
};

}  // namespace

Kit::Loaded<TableRow> ReadRow(int row, std::string_view text) {
    Kit::Loaded<TableRow> out;
    CheckedRow checked = DecodeRowChecked(text);
    // The comma operator stores the message first and then yields out, so a failed read returns
    // the reason without a decoded row.
    if (!checked.map) return out.error = "\"" + std::string(text) + "\": " + checked.error, out;
    out.level = TableRow{row, std::string(text), std::move(*checked.map), !GivenRowText(row).empty()};
    return out;
}

UnblockRules ShippedRules() {
    // Shared pointers keep the table and the notes alive inside the callbacks after this function
    // has returned.
    auto table = std::make_shared<const Unblock_Map>();
    auto notes = std::make_shared<Notes>();
    auto rowOf = [](int number) { return number == 0 ? kUnreachedRow : RowOfLevel(number); };
    UnblockRules r;
    r.game = "unblock";
    r.firstNumber = 0;
    r.levelCount = kLevelCount;
    r.parallel = true;
    r.name = [](int number) {
        return number == 0 ? "row " + std::to_string(kUnreachedRow) + " (data1[500])"
                           : "level " + std::to_string(number);
    };
    r.load = [table, rowOf](int number) { return ReadRow(rowOf(number), table->Row(rowOf(number))); };
    r.validate = [notes](int, const TableRow& t) -> std::string {
        if (std::string broken = CheckLayout(t.map, t.row != 0); !broken.empty()) return broken;
        const MoveBand band = BandOfRow(t.row);
        if (t.map.minMoves < band.low || t.map.minMoves > band.high)
            return "minMoves " + std::to_string(t.map.minMoves) + " outside " + std::to_string(band.low) +
                   ".." + std::to_string(band.high);
        // Given rows are fixed, so they neither face the rising check nor change the value the
        // next generated row is compared with.
        if (t.given) return {};
        // Starts at 0, so the first generated row of a block has nothing to fall below.
        int& last = notes->lastGenerated[BlockOfRow(t.row)];
        const bool easier = t.map.minMoves < last;
        // Updated even when the row is easier, so each row is compared with its direct
        // predecessor: counts of 12, 10, 11 report only the 10.
        last = t.map.minMoves;
        return easier ? "easier than the generated row before it" : "";
    };
    r.start = [](const TableRow& t) { return LotPlay{t.map.pieces, BuildBoard(t.map)}; };
    r.moves = Moves;
    r.apply = Play;
    r.won = [](const LotPlay& lot) {
        return std::any_of(lot.cars.begin(), lot.cars.end(),
                           [](const Unblock_CarPosition& car) { return IsMainCarOut(car); });
    };
    r.solve = [](const TableRow& t) {
        thread_local Solver solver;  // keeps its buffers between levels
        Solution solution = solver.Solve(t.map);
        Kit::Solved<CarMove> out;
        // A solved level is also reported as optimal; checkSolution relies on that when it holds
        // the number of moves against minMoves.
        out.solved = out.optimal = solution.solved;
        out.moves = std::move(solution.moves);
        out.states = static_cast<long>(solution.statesVisited);
        out.error = solution.error;
        return out;
    };
    // The cars alone, sorted: the stated count and the listing order do not make another puzzle.
    r.canonical = [](const TableRow& t) {
        // Skips the stated count and the space after it, which leaves two characters per car.
        // Pairs "b2" and "a1" would come out as "a1b2", the same text as when they are listed the
        // other way round.
        std::string codes = t.text.substr(t.text.find(' ') + 1);
        std::vector<std::string> cars;
        for (size_t i = 0; i + 1 < codes.size(); i += 2) cars.push_back(codes.substr(i, 2));
        std::sort(cars.begin(), cars.end());
        std::string text;
        for (const std::string& car : cars) text += car;
        return text;
    };
    r.describe = [](const LotPlay& lot, const CarMove& move) {
        const Unblock_CarPosition& car = lot.cars[move.car];
        const int cells = move.delta > 0 ? move.delta : -move.delta;
        // The plus sign is added by hand because to_string writes a sign only for negative
        // numbers: car 3 moved by 2 ends in "[3 +2]", moved by -2 in "[3 -2]".
        return "car " + std::to_string(move.car) + " (kind " + std::to_string(car.pType) + " at (" +
               std::to_string(car.x) + ", " + std::to_string(car.y) + ")) " +
               DirectionOf(car.pType, move.delta) + " " + std::to_string(cells) +
               (cells == 1 ? " cell" : " cells") + "  [" + std::to_string(move.car) + " " +
               (move.delta > 0 ? "+" : "") + std::to_string(move.delta) + "]";
    };
    // Copies the name function into the capture, so the callback does not refer to the local r.
    r.checkSolution = [notes, name = r.name](int number, const TableRow& t,
                                             const Kit::Solved<CarMove>& solved) -> std::string {
        const int needs = static_cast<int>(solved.moves.size());
        if (needs != t.map.minMoves) {
            const std::string why = "states minMoves " + std::to_string(t.map.minMoves) +
                                    ", the solver needs " + std::to_string(needs);
            if (!t.given) return why;
            notes->kept.push_back("given " + name(number) + " \"" + t.text + "\" " + why +
                                  " (kept as given)");
        }
        // Row 0 stays out of the block ranges. The counts gathered are the stated ones, which for
        // a kept given row can differ from the solver's.
        if (t.row != 0) {
            const int block = BlockOfRow(t.row);
            notes->lowest[block] = std::min(notes->lowest[block], t.map.minMoves);
            notes->highest[block] = std::max(notes->highest[block], t.map.minMoves);
        }
        return {};
    };
    // Reads what checkSolution has gathered, so it has to run after the levels are checked. A
    // block without a checked level would print as 99..-1.
    r.summaryNote = [notes, table] {
        std::string s = std::to_string(notes->kept.size()) + " notes; minMoves";
        for (int block = 0; block < 4; ++block)
            s += (block == 0 ? " " : ", ") + BlockName(block) + ": " + std::to_string(notes->lowest[block]) +
                 ".." + std::to_string(notes->highest[block]);
        s += " (level 1: " + std::to_string(table->getLevel(1).minMoves) + ")";
        for (const std::string& note : notes->kept) s += "\n  note: " + note;
        return s;
    };
    return r;
}

}  // namespace Velmora::Unblock
