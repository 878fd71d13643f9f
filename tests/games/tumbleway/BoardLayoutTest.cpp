/*
 * Pins the arithmetic that places a board around the world origin, and the choice of resource name
 * for a level number. The layout tests compare cell positions whose offset is half the column and
 * row counts.
 */
#include <gtest/gtest.h>

#include "games/tumbleway/rules/BoardLayout.h"
#include "games/tumbleway/rules/Level.h"

namespace Velmora::Tumbleway {
namespace {

TEST(TumblewayLayout, FourByFourIsCentredWithOneUnitCells) {
    BoardLayout layout{4, 4};
    EXPECT_EQ(layout.Offset(), Vec2(2, 2));
    // The file's top-left cell (0, 0) is board cell (0, 3).
    EXPECT_EQ(layout.FileCellOrigin(0, 0), Vec3(-2, 1, 0));
    // Column 0 and row 3 less the offset of 2 give (-2, 1); the centre adds half a cell on both
    // axes.
    EXPECT_EQ(layout.CellOrigin(0, 3), Vec3(-2, 1, 0));
    EXPECT_EQ(layout.CellCentre(0, 3), Vec2(-1.5f, 1.5f));
    EXPECT_EQ(layout.BackdropScale(), Vec3(2.6f, 2.6f, 0));
}

TEST(TumblewayLayout, FiveColumnsBySixRows) {
    BoardLayout layout{5, 6};
    EXPECT_EQ(layout.Offset(), Vec2(2.5f, 3));
    EXPECT_EQ(layout.CellOrigin(0, 0), Vec3(-2.5f, -3, 0));
    EXPECT_EQ(layout.CellCentre(4, 5), Vec2(2, 2.5f));
    // Each cell adds 0.65 to its side: 5 * 0.65 = 3.25 and 6 * 0.65 = 3.9.
    Vec3 scale = layout.BackdropScale();
    EXPECT_FLOAT_EQ(scale.x, 3.25f);
    EXPECT_FLOAT_EQ(scale.y, 3.9f);
    EXPECT_EQ(scale.z, 0);
    // The camera widens with the column count, not the row count.
    EXPECT_FLOAT_EQ(layout.CameraOrthographicSize(1080, 1920), (6 * 1920.f / 1080) * 0.5f * 0.9f + 1);
    // The 6 in the formula equals this board's row count too, so a narrower board with the same
    // rows shows that columns count.
    EXPECT_GT(layout.CameraOrthographicSize(1080, 1920),
              (BoardLayout{4, 6}).CameraOrthographicSize(1080, 1920));
}

TEST(TumblewayLayout, CellSizeFollowsSizeOfUnit) {
    // Cells are two units wide here while the offset stays 2: 1 * 2 - 2 = 0.
    BoardLayout layout{4, 4, 200, 100};
    EXPECT_EQ(layout.CellOrigin(1, 1), Vec3(0, 0, 0));
    EXPECT_EQ(layout.CellCentre(1, 1), Vec2(1, 1));
}

TEST(TumblewayLevelPaths, NumbersPickTheirResource) {
    // The prefix changes after 200, and numbers outside 1 to 400 clamp to the nearest end.
    struct Case {
        int level;
        const char* path;
    } cases[] = {{1, "tumbleway/lv1"},      {150, "tumbleway/lv150"},  {200, "tumbleway/lv200"},
                 {201, "tumbleway/lvl201"}, {250, "tumbleway/lvl250"}, {400, "tumbleway/lvl400"},
                 {401, "tumbleway/lvl400"}, {0, "tumbleway/lv1"}};
    for (const Case& c : cases) EXPECT_EQ(LevelResourcePath(c.level), c.path) << c.level;
    EXPECT_EQ(LevelFilePath("assets", 250), "assets/tumbleway/lvl250.json");
}

}  // namespace
}  // namespace Velmora::Tumbleway
