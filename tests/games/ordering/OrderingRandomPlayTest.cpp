// Bounded random sessions through the real scene: taps, drags of any length and direction,
// presses off the board, Replay and Skip at any moment. After each gesture settles the blocks,
// the matrix and the rules' board agree, every block stands on its cell, and a win shows only for
// an ordered board.
#include <gtest/gtest.h>

#include <random>

#include "tests/games/ordering/OrderingSceneFixture.h"

namespace OrderingTesting {
namespace {

using OrderingRandomPlay = OrderingScene;

::testing::AssertionResult InStep(const ORB_GameManager& m) {
    int blocks = 0;
    for (int y = 0; y < m.H; ++y)
        for (int x = 0; x < m.W; ++x) {
            ORB_Block* b = m.BlockAt(x, y);
            if (m.board.At({x, y}) != (b ? b->ID : 0))
                return ::testing::AssertionFailure()
                       << "cell " << x << "," << y << ": board and matrix differ";
            if (!b) continue;
            ++blocks;
            if (b->X != x || b->Y != y)
                return ::testing::AssertionFailure()
                       << "block " << b->ID << " thinks it is at " << b->X << "," << b->Y;
            if (Vec2::Distance(b->transform().position().xy(), m.GetPosOnGrid(x, y)) > 1e-3f)
                return ::testing::AssertionFailure() << "block " << b->ID << " is off its cell";
        }
    if (blocks != m.W * m.H - m.board.HoleCount())
        return ::testing::AssertionFailure() << "blocks went missing";
    if (m.WIN == 1 && !m.board.CheckWin())
        return ::testing::AssertionFailure() << "won with the board out of order";
    return ::testing::AssertionSuccess();
}

TEST_F(OrderingRandomPlay, RandomGesturesKeepTheBlocksAndTheRulesInStep) {
    // Two holes on a 3 x 3 board: many moves, and wins come by chance now and then.
    for (int level = 4; level <= 40; ++level) WriteLevel(level, BoardOf(3, {1, 2, 3, 4, 0, 6, 7, 5, 0}));
    Open(4);
    GrantVideos();
    std::mt19937 random(7);
    auto pick = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    int wins = 0;
    for (int step = 0; step < 400; ++step) {
        if (m->win->gameObject->activeSelf()) {
            ++wins;
            Robot::WaitFor([this] { return m->win->Settled(); }, 3.f);
            m->win->Next();
            Settle();
            continue;
        }
        const int roll = std::uniform_int_distribution<int>(0, 99)(random);
        if (roll < 3) {
            m->Replay();
        } else if (roll < 5) {
            m->Skip();
        } else {
            const Vec2 from = Cell(0, 0) + Vec2{pick(-1.5f, 3.5f), pick(-1.5f, 3.5f)};
            const float length = roll < 20 ? 0.f : pick(0.1f, 3.f);
            const float angle = pick(0, 2 * kPi);
            Robot::DragWorld(from, from + Vec2{std::cos(angle), std::sin(angle)} * length, 3, 0);
        }
        if (step % 3 == 0) {  // let some gestures land on blocks still sliding
            Settle();
            ASSERT_TRUE(InStep(*m)) << "after gesture " << step;
        }
    }
    Settle();
    EXPECT_TRUE(InStep(*m));
    EXPECT_GT(wins, 0);
}

}  // namespace
}  // namespace OrderingTesting
