/*
 * Checks the level reader and the board geometry with plain text and numbers, no scene needed.
 * Level text goes through ParseLevel, which hands back either a level or an error that starts with
 * the name given by the caller. The layout tests feed screen sizes, graph sizes and points
 * straight to the functions and compare world units or degrees. The tests share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/onestroke/rules/OneStroke_Layout.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "tests/games/onestroke/OneStrokeTestLevels.h"

namespace Velmora::OneStroke {
namespace {

using TestLevels::E;
using TestLevels::Text;

TEST(OneStrokeLevelLoader, ReadsTheFileFormat) {
    const LevelLoadResult r = ParseLevel(Text(E("A", "B", 3, true)), "test");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.level->edges.size(), 1u);
    EXPECT_EQ(r.level->edges[0], (Edge{"A", "B", 3, true, 1}));
    EXPECT_EQ(r.level->vertices.size(), 5u);
    EXPECT_EQ(r.level->graph, (Graph{200, 300}));
    EXPECT_EQ(r.level->color.line_tmp, "5c6f99");
    // The writer's text reads back to the same level.
    const LevelLoadResult again = ParseLevel(r.level->ToJsonText(), "again");
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(*again.level, *r.level);
}

// The first failing rule decides the message, so each case breaks one thing and names a fragment
// of the error it must produce.
TEST(OneStrokeLevelLoader, RefusesWhatTheTableCannotHold) {
    // Tail shared by the vertex cases. It is valid by itself, so the refusal can only come from
    // the vertices put before it. Letters and digits name the same slots: "A" is index 0, which is
    // why "A" next to "0" clashes and "30" falls just past the end.
    const std::string v = R"("graph": {"width": 100, "height": 100}, "edges": [])";
    const std::pair<std::string, const char*> cases[] = {
        {"not json", "syntax"},
        {"[1, 2]", "object"},
        {R"({"vertices": [], )" + v + "}", "no vertices"},
        {R"({"vertices": [{"id": "A", "x": "left", "y": 0}], )" + v + "}", "number"},
        {R"({"vertices": [{"id": "a", "x": 0, "y": 0}], )" + v + "}", "outside 0..29"},
        {R"({"vertices": [{"id": "30", "x": 0, "y": 0}], )" + v + "}", "outside 0..29"},
        {R"({"vertices": [{"id": "A", "x": 0, "y": 0}, {"id": "0", "x": 1, "y": 0}], )" + v + "}",
         "share index"},
        {Text(E("A", "Q")), "does not have"},
        // Numbers the records cannot hold (found by fuzzing: a huge id was converted to int).
        {Text(R"({"start": "A", "end": "B", "repeat": 1, "id": 8e95})"), "id is not a whole number"},
        {Text(R"({"start": "A", "end": "B", "repeat": 1, "id": 99999999999})"), "id is outside"},
        {Text(R"({"start": "A", "end": "B", "repeat": 1.5})"), "repeat is not a whole number"},
        {Text(R"({"start": "A", "end": "B", "repeat": -1})"), "repeat is outside 0..99"},
        {Text(R"({"start": "A", "end": "B", "repeat": 18446744073709551615})"), "repeat is outside"},
        {R"({"vertices": [{"id": "A", "x": 1e300, "y": 0}], )" + v + "}", "x is out of range"},
        {R"({"vertices": [{"id": "A", "x": 0, "y": 0}], "graph": {"width": -1e40}})",
         "width is out of range"},
    };
    for (const auto& [text, reason] : cases) {
        const LevelLoadResult r = ParseLevel(text, "lvl9");
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_NE(r.error.find("lvl9: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
    }
    // A file that can't be opened comes back as a failed result too, so callers need only the one
    // ok() check.
    EXPECT_FALSE(LoadLevelFile("/nonexistent/onestroke/lvl1.json").ok());
    EXPECT_EQ(LevelResourceName(12), "onestroke/lvl12");
}

// The numbers fit a fixed half width of 5.4 units: 5.4 * 2400 / 1080 = 12. On the 1536x2048 screen
// that would give 7.2, but the half height doesn't drop below 9.6. The factor is a sixth of the
// half height, 9.6 / 6 = 1.6.
TEST(OneStrokeLayout, CameraAndScreenFactorOnPhoneSizes) {
    EXPECT_FLOAT_EQ(CameraHalfHeight(1080, 1920), 9.6f);
    EXPECT_FLOAT_EQ(ScreenFactor(1080, 1920), 1.6f);
    EXPECT_FLOAT_EQ(CameraHalfHeight(1080, 2400), 12.0f);
    EXPECT_FLOAT_EQ(ScreenFactor(1080, 2400), 2.0f);
    EXPECT_FLOAT_EQ(CameraHalfHeight(1536, 2048), 9.6f);  // wider than 9:16
}

TEST(OneStrokeLayout, DrawingAreaIsCentredAndLevelFourSitsHigher) {
    const Graph g{200, 300};
    const Vertice centre{"A", 100, 150};
    EXPECT_EQ(VertexWorldPosition(centre, g, 1, 1.6f), (Point{0, 0}));
    const Vertice corner{"B", 0, 0};
    // Graph units are taken from the centre, divided by 100 and scaled: (0 - 100) / 100 * 2 = -2
    // and (0 - 150) / 100 * 2 = -3.
    const Point p = VertexWorldPosition(corner, g, 7, 2.f);
    EXPECT_FLOAT_EQ(p.x, -2.f);
    EXPECT_FLOAT_EQ(p.y, -3.f);
    for (int other : {1, 3, 5, 758}) {
        const Point raised = VertexWorldPosition(corner, g, kRaisedLevel, 1.6f);
        const Point normal = VertexWorldPosition(corner, g, other, 1.6f);
        EXPECT_FLOAT_EQ(raised.x, normal.x);
        EXPECT_FLOAT_EQ(raised.y - normal.y, 1.6f);
    }
}

// Zero degrees points up and the angle grows anticlockwise, so left is 90 and right is -90.
// Straight down is expected as -180; +180 would look the same but fail here.
TEST(OneStrokeLayout, ArrowPointsFromStartToEnd) {
    EXPECT_FLOAT_EQ(ArrowRotation({0, 0}, {0, 1}), 0.f);
    EXPECT_FLOAT_EQ(ArrowRotation({1, 0}, {0, 0}), 90.f);
    EXPECT_FLOAT_EQ(ArrowRotation({0, 0}, {1, 0}), -90.f);
    EXPECT_FLOAT_EQ(ArrowRotation({0, 1}, {0, 0}), -180.f);  // pointing down
    EXPECT_EQ(Midpoint({0, 0}, {2, 4}), (Point{1, 2}));
}

}  // namespace
}  // namespace Velmora::OneStroke
