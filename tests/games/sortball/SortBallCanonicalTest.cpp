/*
 * Compares puzzles through the text CanonicalPuzzle gives for a board. Boards that differ only in
 * tube order or colour numbering must give equal text, while a changed stack, number of empty
 * tubes or capacity must change it. Hand-written boards pass through Board and are held against
 * the text of kBase; generated levels are held against one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/sortball/rules/SortBall_Canonical.h"
#include "games/sortball/rules/SortBall_Generator.h"

namespace Velmora::SortBall {
namespace {

// Lists count colours and tubes from 0, a level's pieces from 1, hence both + 1. Balls are given
// bottom first; the position can stay 0 because FromLevel stacks pieces in list order.
SortBall_Board Board(const std::vector<std::vector<int>>& tubes, int capacity) {
    SortBall_LevelGame level;
    level.tube = static_cast<int>(tubes.size());
    level.max = capacity;
    for (size_t t = 0; t < tubes.size(); ++t)
        for (int colour : tubes[t]) level.pieces.push_back({0, colour + 1, static_cast<int>(t) + 1, 0});
    return SortBall_Board::FromLevel(level);
}

const std::vector<std::vector<int>> kBase = {{0, 1, 2, 0}, {2, 2, 1, 0}, {1, 0, 1, 2}, {}, {}};

TEST(SortBallCanonical, SamePuzzleUpToTubeOrderAndColourNames) {
    const std::string base = CanonicalPuzzle(Board(kBase, 4));
    struct Case {
        const char* what;
        std::vector<std::vector<int>> tubes;
    };
    const std::vector<Case> same = {
        {"tubes reordered", {{}, {1, 0, 1, 2}, {0, 1, 2, 0}, {}, {2, 2, 1, 0}}},
        {"colours 0 and 1 swapped", {{1, 0, 2, 1}, {2, 2, 0, 1}, {0, 1, 0, 2}, {}, {}}},
        {"colours rotated and tubes swapped", {{0, 0, 2, 1}, {1, 2, 0, 1}, {2, 1, 2, 0}, {}, {}}},
    };
    for (const Case& c : same) EXPECT_EQ(CanonicalPuzzle(Board(c.tubes, 4)), base) << c.what;

    const std::vector<Case> different = {
        {"two balls swapped inside a tube", {{1, 0, 2, 0}, {2, 2, 1, 0}, {1, 0, 1, 2}, {}, {}}},
        {"a tube turned upside down", {{0, 2, 1, 0}, {2, 2, 1, 0}, {1, 0, 1, 2}, {}, {}}},
        {"one empty tube fewer", {{0, 1, 2, 0}, {2, 2, 1, 0}, {1, 0, 1, 2}, {}}},
    };
    for (const Case& c : different) EXPECT_NE(CanonicalPuzzle(Board(c.tubes, 4)), base) << c.what;
    EXPECT_NE(CanonicalPuzzle(Board(kBase, 5)), base) << "another capacity";
}

TEST(SortBallCanonical, GeneratedLevelsAreAllDifferentPuzzles) {
    std::vector<std::string> seen;
    for (const GeneratedLevel& g : GenerateLevels(kShippedLevelSeed, 45)) {
        const std::string puzzle = CanonicalPuzzle(SortBall_Board::FromLevel(g.level));
        for (size_t k = 0; k < seen.size(); ++k)
            EXPECT_NE(puzzle, seen[k]) << "level " << seen.size() + 1 << " repeats level " << k + 1;
        // Stored only after the comparisons, so a level never meets itself and seen.size() + 1 is
        // its own number in the message.
        seen.push_back(puzzle);
    }
}

}  // namespace
}  // namespace Velmora::SortBall
