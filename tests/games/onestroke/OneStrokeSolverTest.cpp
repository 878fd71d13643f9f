#include <gtest/gtest.h>

#include "games/onestroke/rules/OneStroke_Solver.h"
#include "tests/games/onestroke/OneStrokeTestLevels.h"

namespace Velmora::OneStroke {
namespace {

using TestLevels::E;
using TestLevels::Level;

// Replays a path through the rule, as the player would draw it.
bool DrawsTheFigure(const OneStroke_Level& level, const std::vector<std::string>& path) {
    OneStroke_Board board = OneStroke_Board::FromLevel(level);
    if (path.empty() || !board.Touch(path.front())) return false;
    for (size_t k = 1; k < path.size(); ++k)
        if (board.CheckEdge(path[k - 1], path[k]).kind != StepKind::Taken) return false;
    return board.CheckWin();
}

TEST(OneStrokeSolver, HouseStartsOnlyAtItsTwoOddVertices) {
    // Square A B D C with roof C E D and one diagonal A-D: odd vertices are A and C.
    const OneStroke_Level house =
        Level(E("A", "B") + "," + E("B", "D") + "," + E("D", "C") + "," + E("C", "A") + "," + E("C", "E") +
              "," + E("E", "D") + "," + E("A", "D"));
    const SolveResult r = OneStroke_Solver(house).Solve();
    ASSERT_TRUE(r.solved) << r.error;
    EXPECT_EQ(r.starts, (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(DrawsTheFigure(house, r.path));
    EXPECT_FALSE(OneStroke_Solver(house).Solve("B").solved);
}

TEST(OneStrokeSolver, FourOddVerticesNeedARepeat) {
    const std::string arms = E("A", "D") + "," + E("B", "D");
    EXPECT_FALSE(OneStroke_Solver(Level(arms + "," + E("C", "D"))).Solve().solved);  // a claw: 4 odd vertices
    // Drawing one arm twice leaves two odd vertices.
    const OneStroke_Level fixed = Level(arms + "," + E("C", "D", 2));
    const SolveResult r = OneStroke_Solver(fixed).Solve();
    ASSERT_TRUE(r.solved) << r.error;
    EXPECT_EQ(r.path.size(), 5u);
    EXPECT_TRUE(DrawsTheFigure(fixed, r.path));
}

TEST(OneStrokeSolver, OneWayEdgesDecideTheStart) {
    // A one-way cycle can still start anywhere; a one-way tail fixes where the stroke starts.
    const OneStroke_Level cycle =
        Level(E("A", "B", 1, true) + "," + E("B", "C", 1, true) + "," + E("C", "A", 1, true));
    EXPECT_EQ(OneStroke_Solver(cycle).Solve().starts.size(), 3u);
    const OneStroke_Level tail =
        Level(E("A", "B") + "," + E("B", "C") + "," + E("C", "A") + "," + E("D", "A", 1, true));
    const SolveResult r = OneStroke_Solver(tail).Solve();
    ASSERT_TRUE(r.solved) << r.error;
    EXPECT_EQ(r.starts, (std::vector<std::string>{"D"}));
    EXPECT_TRUE(DrawsTheFigure(tail, r.path));
    // Two one-way edges into the same dead end cannot both be drawn.
    EXPECT_FALSE(
        OneStroke_Solver(Level(E("A", "C", 1, true) + "," + E("B", "C", 1, true) + "," + E("A", "B")))
            .Solve()
            .solved);
}

}  // namespace
}  // namespace Velmora::OneStroke
