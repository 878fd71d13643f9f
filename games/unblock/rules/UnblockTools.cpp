#include "games/unblock/rules/UnblockTools.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ostream>
#include <set>
#include <string>

#include "games/unblock/rules/Unblock_CarKind.h"
#include "games/unblock/rules/Unblock_LayoutRules.h"
#include "games/unblock/rules/Unblock_Map.h"
#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_Solver.h"
#include "games/unblock/rules/Unblock_TableLayout.h"
#include "platform/progress.h"

namespace Velmora::Unblock {
namespace {

std::string RowName(int row) {
    const int level = LevelOfRow(row);
    if (level == 0) return "row " + std::to_string(row) + " (data1[500])";
    return "level " + std::to_string(level);
}

std::string BlockName(int block) {
    const int first = block * kLevelsPerBlock + 1;
    return std::to_string(first) + "-" + std::to_string(first + kLevelsPerBlock - 1);
}

std::string DirectionOf(int kind, int delta) {
    if (KindOrientation(kind) == Orientation::Vertical) return delta > 0 ? "up" : "down";
    return delta > 0 ? "right" : "left";
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

}  // namespace

int VerifyLevels(std::ostream& out) {
    const Unblock_Map table;
    Solver solver;
    int failures = 0;
    int notes = 0;
    int valid = 0;
    std::array<int, 4> lowest{99, 99, 99, 99};
    std::array<int, 4> highest{-1, -1, -1, -1};
    std::array<int, 4> lastGenerated{0, 0, 0, 0};
    std::set<std::string> layouts;
    auto fail = [&](int row, const std::string& why) {
        ++failures;
        out << "unblock: " << RowName(row) << " \"" << table.Row(row) << "\": " << why << "\n";
    };

    ProgressLine progress("verifying unblock", kRowCount);
    for (int row = 0; row < kRowCount; ++row) {
        progress.Update(row);
        const std::string& text = table.Row(row);
        const bool given = !GivenRowText(row).empty();
        const CheckedRow checked = DecodeRowChecked(text);
        if (!checked.map) {
            fail(row, checked.error);
            continue;
        }
        const Unblock_CarMap& map = *checked.map;
        if (std::string broken = CheckLayout(map, row != 0); !broken.empty()) {
            fail(row, broken);
            continue;
        }
        const int block = BlockOfRow(row);
        const MoveBand band = BandOfRow(row);
        if (map.minMoves < band.low || map.minMoves > band.high) {
            fail(row, "minMoves " + std::to_string(map.minMoves) + " outside " + std::to_string(band.low) +
                          ".." + std::to_string(band.high));
            continue;
        }
        if (!layouts.insert(text.substr(text.find(' ') + 1)).second) {
            fail(row, "the same layout as an earlier row");
            continue;
        }
        if (!given) {
            if (map.minMoves < lastGenerated[block]) fail(row, "easier than the generated row before it");
            lastGenerated[block] = map.minMoves;
        }

        const Solution solution = solver.Solve(map);
        if (!solution.solved) {
            fail(row, "no solution");
            continue;
        }
        std::string playError;
        if (!PlaysOut(map, solution.moves, &playError)) {
            fail(row, "the solver's solution does not play out: " + playError);
            continue;
        }
        if (solution.minMoves != map.minMoves) {
            const std::string why = "states minMoves " + std::to_string(map.minMoves) +
                                    ", the solver needs " + std::to_string(solution.minMoves);
            if (!given) {
                fail(row, why);
                continue;
            }
            ++notes;
            out << "unblock: note: given " << RowName(row) << " \"" << text << "\" " << why
                << " (kept as given)\n";
        }
        ++valid;
        if (row != 0) {
            lowest[block] = std::min(lowest[block], map.minMoves);
            highest[block] = std::max(highest[block], map.minMoves);
        }
    }
    progress.Finish();

    out << "unblock: " << kRowCount << " rows, " << valid << " valid, " << failures << " failures, " << notes
        << " notes; minMoves";
    for (int block = 0; block < 4; ++block) {
        out << (block == 0 ? " " : ", ") << BlockName(block) << ": " << lowest[block] << ".."
            << highest[block];
    }
    out << " (level 1: " << table.getLevel(1).minMoves << ")\n";
    return failures == 0 ? 0 : 1;
}

int SolveLevel(int level, std::ostream& out) {
    if (level < 1) {
        out << "unblock: no level " << level << " (levels start at 1)\n";
        return 2;
    }
    const Unblock_Map table;
    const std::string& text = table.RowOfLevelText(level);
    const CheckedRow checked = DecodeRowChecked(text);
    if (!checked.map) {
        out << "unblock: level " << level << " \"" << text << "\": " << checked.error << "\n";
        return 1;
    }
    Solver solver;
    const Solution solution = solver.Solve(*checked.map);
    if (!solution.solved) {
        out << "unblock: level " << level << " \"" << text << "\" has no solution"
            << (solution.error.empty() ? "" : ": " + solution.error) << "\n";
        return 1;
    }
    out << "unblock level " << level << " \"" << text << "\": " << solution.minMoves << " moves (stated "
        << checked.map->minMoves << "), " << solution.statesVisited << " states searched\n";
    std::vector<Unblock_CarPosition> cars = checked.map->pieces;
    for (std::size_t i = 0; i < solution.moves.size(); ++i) {
        const CarMove& move = solution.moves[i];
        Unblock_CarPosition& car = cars[move.car];
        const int cells = move.delta > 0 ? move.delta : -move.delta;
        out << "  " << (i + 1) << ". car " << move.car << " (kind " << car.pType << " at (" << car.x << ", "
            << car.y << ")) " << DirectionOf(car.pType, move.delta) << " " << cells
            << (cells == 1 ? " cell" : " cells") << "  [" << move.car << " " << (move.delta > 0 ? "+" : "")
            << move.delta << "]\n";
        (KindOrientation(car.pType) == Orientation::Vertical ? car.y : car.x) += move.delta;
    }
    return 0;
}

int BenchSolve(std::ostream& out) {
    const Unblock_Map table;
    Solver solver;
    std::size_t states = 0;
    int unsolved = 0;
    int longest = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int level = 1; level <= kLevelCount; ++level) {
        const Solution solution = solver.Solve(table.getLevel(level));
        states += solution.statesVisited;
        if (!solution.solved) ++unsolved;
        longest = std::max(longest, solution.minMoves);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out << "unblock: solved " << (kLevelCount - unsolved) << "/" << kLevelCount << " levels in " << seconds
        << " s, " << states << " states, " << static_cast<long>(states / std::max(seconds, 1e-9))
        << " states/s, longest " << longest << " moves, peak RSS " << PeakResidentKilobytes() / 1024
        << " MB\n";
    return unsolved == 0 ? 0 : 1;
}

}  // namespace Velmora::Unblock
