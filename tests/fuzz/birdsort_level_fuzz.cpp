// libFuzzer target for Bird Sort's loaders: any bytes give a level, a feature table or a save
// record, or an error; an accepted level with any accepted table builds a board that the tap rule,
// undo and the solver take without tripping the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/birdsort/rules/AllData.h"
#include "games/birdsort/rules/BirdSortPlay.h"
#include "games/birdsort/rules/BirdSortSolver.h"
#include "games/birdsort/rules/GameLevelData.h"
#include "games/birdsort/rules/NewTypeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    ParseAllData(text, &why);
    ParseAllData2(text, &why);
    const auto table = ParseNewTypeTable(text, &why);
    const LevelLoadResult r = ParseLevel(text, "fuzz");
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        if (!table) return 0;
    }
    // The level (or, when only the table parsed, a small fixed one) with the table's features.
    GameLevelData level;
    if (r.ok()) {
        level = *r.level;
    } else {
        level.branch = 3;
        for (int i = 0; i < 8; ++i) level.pieces.push_back({i + 1, i % 2 + 1, i / 4 + 1, i % 4});
    }
    BirdSortPlay play(BirdSortBoard::FromLevel(level));
    if (table)
        for (const WhatNewOnBranch& row : table->newBranch) play.InitNewGameType(*table, row.whatLevel);
    for (int b = 0; b < play.board.BranchCount(); ++b)
        if (play.board.Count(b) > kBranchCapacity) std::abort();
    // A few taps and undos through the rule.
    for (size_t i = 0; i < size && i < 64; ++i) {
        const int b = data[i] % (play.board.BranchCount() + 1);
        if (data[i] & 0x80) {
            play.BackRewind();
        } else {
            BirdSortTapOutcome out = play.OnSelectedAction(b);
            if (out.kind == BirdSortTap::Moved) play.OnChimsFlyAway(out.move);
        }
    }
    BirdSortSolveOptions small;
    small.optimalNodeBudget = 2000;
    small.fallbackNodeBudget = 2000;
    const BirdSortSolveResult solution = SolveBirdSort(play.board, small);
    if (solution.solved && !IsWinningSequence(play.board, solution.moves)) std::abort();
    return 0;
}
