#include "games/birdsort/rules/AutoGenLevel.h"

#include <algorithm>

#include "games/birdsort/rules/BirdSortSolver.h"

BirdSortBoard AutoGenDraw::Board() const {
    BirdSortBoard board;
    for (int b = 0; b < branchCount; ++b) board.AddBranch();
    for (size_t i = 0; i < kinds.size(); ++i) {
        BirdSortBird bird;
        bird.kind = static_cast<int8_t>(kinds[i]);
        bird.id = static_cast<uint8_t>(i);
        board.Push(branchOf[i], bird);
    }
    return board;
}

std::vector<int> DefaultIdHaven() {
    std::vector<int> ids;
    for (int k = 0; k < kBirdKinds; ++k) ids.push_back(k);
    return ids;
}

AutoGenDraw DrawAutoGenLevel(const BirdSortRange& range, std::vector<int> idHaven) {
    AutoGenDraw draw;
    const int a = range(0, 10);
    draw.branchCount = a <= 5 ? 11 : 9;
    // GenID: the kinds of the level, four of each, and the branch each group of four is dealt to.
    std::vector<int> idGenerate;
    std::vector<int> recordBranch;
    for (int b = 0; b <= draw.branchCount - 3 && idHaven.size() > 1; ++b) {
        const int at = range(0, static_cast<int>(idHaven.size()) - 1);
        const int kind = idHaven[at];
        idHaven.erase(idHaven.begin() + at);
        for (int i = 0; i < 4; ++i) {
            idGenerate.push_back(kind);
            recordBranch.push_back(b);
        }
    }
    // GetGenID per record: a random entry, never the last one until it is all that is left.
    for (int b : recordBranch) {
        int kind;
        if (idGenerate.size() == 1) {
            kind = idGenerate.front();
            idGenerate.clear();
        } else {
            const int at = range(0, static_cast<int>(idGenerate.size()) - 1);
            kind = idGenerate[at];
            idGenerate.erase(idGenerate.begin() + at);
        }
        draw.kinds.push_back(kind);
        draw.branchOf.push_back(b);
    }
    return draw;
}

AutoGenResult AutoGenLevel(const BirdSortRange& range, const std::vector<int>& idHaven) {
    AutoGenResult result;
    BirdSortSolveOptions options;
    options.optimalNodeBudget = 0;
    options.fallbackNodeBudget = kAutoGenNodeBudget;
    for (int attempt = 1; attempt <= kAutoGenMaxAttempts; ++attempt) {
        result.draw = DrawAutoGenLevel(range, idHaven);
        result.attempts = attempt;
        BirdSortSolveResult solved = SolveBirdSort(result.draw.Board(), options);
        if (solved.solved) {
            result.proven = true;
            return result;
        }
        if (attempt == 1) {
            result.firstUnproven = true;
            result.firstUnwinnable = solved.exhausted;
        }
    }
    // Never seen in practice; still no player may be dealt a level without a way out: the same
    // kinds, each alone on its branch, are always winnable.
    AutoGenDraw sorted = result.draw;
    std::vector<int> kinds = result.draw.kinds;
    std::sort(kinds.begin(), kinds.end());
    sorted.kinds = kinds;
    result.draw = sorted;
    return result;
}
