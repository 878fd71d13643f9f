// Bounded random input: rows of any bytes through both decoders, the board and the solver, and
// random rows and pointer gestures through the real scene. Nothing may crash, and what the
// strict decoder accepts must be a lot the game can build.
#include <random>

#include "games/unblock/rules/Unblock_Board.h"
#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_Solver.h"
#include "tests/games/unblock/SceneFixture.h"

namespace Velmora::Unblock::Testing {
namespace {

std::string RandomRow(std::mt19937& random) {
    // Mostly plausible rows (digits, a space, cell codes and kinds), sometimes raw bytes.
    const std::string plausible = "0123456789 :;<=>?@DEFGHINOPQRSXYZ[\\]bcdefg";
    std::string row;
    const int length = std::uniform_int_distribution<int>(0, 40)(random);
    const bool raw = random() % 5 == 0;
    for (int i = 0; i < length; ++i) {
        row.push_back(
            raw ? static_cast<char>(random() % 256)
                : plausible[std::uniform_int_distribution<size_t>(0, plausible.size() - 1)(random)]);
    }
    return row;
}

TEST(UnblockRowFuzz, AnyRowDecodesOrIsRejectedWithAReason) {
    std::mt19937 random(20240611);
    Solver solver;
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string row = i % 2 ? RandomRow(random) : "15 " + RandomRow(random);
        // The game's own reading never fails, and its board never leaves the lot.
        const Unblock_CarMap lenient = DecodeRow(row);
        Board board = BuildBoard(lenient);
        for (const Unblock_CarPosition& piece : lenient.pieces) {
            std::vector<Cell> cells = CarCells(piece);
            MoveMatrix(board, cells, piece.pType, static_cast<int>(random() % 11) - 5);
        }
        const CheckedRow checked = DecodeRowChecked(row);
        if (!checked.map) {
            EXPECT_FALSE(checked.error.empty()) << row;
            continue;
        }
        ++accepted;
        EXPECT_EQ(lenient.pieces, checked.map->pieces) << row;
        const CheckedRow again = DecodeRowChecked(EncodeRow(*checked.map));
        ASSERT_TRUE(again.map) << row;
        EXPECT_EQ(again.map->pieces, checked.map->pieces) << row;
        EXPECT_EQ(again.map->minMoves, checked.map->minMoves) << row;
        const Board strict = BuildBoard(*checked.map);
        int taken = 0;
        for (int y = 0; y < kLotHeight; ++y)
            for (int x = 0; x < kLotWidth; ++x) taken += strict[y][x] != 0;
        int covered = 0;
        for (const Unblock_CarPosition& piece : checked.map->pieces) covered += KindLength(piece.pType);
        EXPECT_EQ(taken, covered) << row << ": cars overlap or leave the lot";
        solver.Solve(*checked.map);  // solvable or not, it must come back
    }
    EXPECT_GT(accepted, 100);
}

using UnblockSceneFuzz = SceneTest;

TEST_F(UnblockSceneFuzz, RandomRowsAndGesturesNeverBreakTheScene) {
    std::mt19937 random(7);
    Start(10);
    for (int i = 0; i < 60; ++i) {
        M().map->data1[RowOfLevel(10)] = RandomRow(random);
        M().SetUp(false, false);
        Frames(3);
        for (int g = 0; g < 4; ++g) {
            const Vec2 from{std::uniform_real_distribution<float>(-5.5f, 5.5f)(random),
                            std::uniform_real_distribution<float>(-5.5f, 6.5f)(random)};
            const Vec2 to = from + Vec2{std::uniform_real_distribution<float>(-6, 6)(random),
                                        std::uniform_real_distribution<float>(-6, 6)(random)};
            Robot::DragWorld(from, to, 3, 1);
        }
        Frames(20);
        // Whatever the row held, the grid only ever holds kinds on cells of the lot.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) EXPECT_GE(Unblock_GameManager::board[y][x], 0);
    }
    Frames(120);  // any win under way plays out
}

}  // namespace
}  // namespace Velmora::Unblock::Testing
