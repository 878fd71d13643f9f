#include <gtest/gtest.h>

#include "games/jigsaw/rules/Jigsaw_Geometry.h"
#include "games/jigsaw/rules/Jigsaw_Level.h"
#include "games/jigsaw/rules/Jigsaw_Play.h"
#include "games/jigsaw/rules/Jigsaw_Shape.h"
#include "tests/games/jigsaw/JigsawTestLevels.h"

namespace Velmora::Jigsaw {
namespace {

TEST(JigsawLevel, FirstDataRowIsTheTopRow) {
    JigsawLevel level{3, 2, {{1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}}};
    JigsawPlay play(level);
    ASSERT_EQ(play.squares.size(), 6u);
    // Built in data order: the first three squares form row y = 1.
    EXPECT_EQ(play.squareCells[0], (Cell{0, 1}));
    EXPECT_EQ(play.squareCells[2], (Cell{2, 1}));
    EXPECT_EQ(play.squareCells[3], (Cell{0, 0}));
    const ShapeModel s = ReadShape(level.layers[2], level.H, level.W, 0);
    EXPECT_EQ(s.minY, 1);
    EXPECT_EQ(s.minX, 0);
}

TEST(JigsawLevel, BlockOverGroundIsFixedAndNoShapeCanUseIt) {
    JigsawPlay play(TestLevels::FromRows({"aa#", "bbb"}));
    const int under = play.SquareAt(2, 1);
    ASSERT_GE(under, 0);
    EXPECT_EQ(play.squares[under].typeSquare, TypeSquare::FIXED);
    // The two-cell shape moved one to the right would need the block's square.
    EXPECT_FALSE(play.Place(0, {1, 1}));
    EXPECT_EQ(play.shapes[0].shapeTileFitSquare, 2);
    EXPECT_TRUE(play.Place(0, {0, 1}));
}

TEST(JigsawLevel, ShapeOffsetsComeFromItsLayer) {
    // A 5 x 3 layer whose only cells are (2, 1) and (3, 1).
    std::vector<int> layer(15, 0);
    layer[1 * 5 + 2] = 7;  // row 1 from the top is y = 1
    layer[1 * 5 + 3] = 7;
    const ShapeModel s = ReadShape(layer, 3, 5, 4);
    ASSERT_EQ(s.cells.size(), 2u);
    EXPECT_EQ(s.cells[0], (ShapeTileData{0, 0}));
    EXPECT_EQ(s.cells[1], (ShapeTileData{1, 0}));
    EXPECT_EQ(s.minX, 2);
    EXPECT_EQ(s.minY, 1);
    EXPECT_EQ(s.w(), 2);
    EXPECT_EQ(s.h(), 1);
    EXPECT_EQ(s.idShape, 4);
}

TEST(JigsawLevel, ScaleBeginFitsTheStoreBoxAndNeverExceedsTheCap) {
    struct Case {
        int w, h;
        float scale;
    } cases[] = {
        {2, 3, 0.45f},                 // 166 x 249: 230/166 and 230/249 both above 0.45
        {3, 3, 0.45f},                 // 249: 0.924
        {6, 1, 230.0f / (6 * 83.0f)},  // 498 wide: 0.4618 -> 0.45
        {7, 2, 230.0f / (7 * 83.0f)},  // 581 wide: 0.396
        {2, 8, 230.0f / (8 * 83.0f)},  // 664 tall: 0.346
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScaleBegin(c.w, c.h), std::min(c.scale, 0.45f)) << c.w << "x" << c.h;
}

TEST(JigsawLevel, TilesAreCentredInTheirShape) {
    // A 3-wide shape: the middle column sits on the centre (integer halving would shift it).
    EXPECT_FLOAT_EQ(TileLocalPosition({1, 0}, 3, 1, 83).x, 0);
    EXPECT_FLOAT_EQ(TileLocalPosition({0, 0}, 2, 2, 83).x, -41.5f);
    EXPECT_FLOAT_EQ(TileLocalPosition({0, 1}, 2, 2, 83).y, 41.5f);
}

TEST(JigsawLevel, GeometryFitsAndCentresTheGrid) {
    const BoardGeometry g = ComputeGeometry(1000, 600, 83, 1, 10, 5);
    EXPECT_FLOAT_EQ(g.scale, std::min(1000 / 830.0f, 600 / 415.0f));
    const Point2 first = g.SquarePosition(0, 0, 1), last = g.SquarePosition(9, 4, 1);
    EXPECT_NEAR(first.x + last.x, 0, 1e-3);
    EXPECT_NEAR(first.y + last.y, 0, 1e-3);
    EXPECT_NEAR(last.x - first.x, 9 * g.sizeBlock, 1e-3);
}

TEST(JigsawLevel, ValidationNamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> rows;
        std::string expected;  // a piece of the message; empty: valid
    } cases[] = {
        {{"aab", "abb"}, ""},
        {{"aao", "abb"}, "is in no shape"},  // would be "won" with a square left bare
        {{"a#b", "abb"}, ""},
    };
    for (const Case& c : cases) {
        const std::string error = ValidateLevel(TestLevels::FromRows(c.rows));
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.rows[0];
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    JigsawLevel onBlock = TestLevels::FromRows({"a#", "aa"});
    onBlock.layers[2][1] = 1;  // the shape also claims the block's square
    EXPECT_NE(ValidateLevel(onBlock).find("not on free ground"), std::string::npos);
    JigsawLevel twice = TestLevels::FromRows({"ab", "ab"});
    twice.layers[3][0] = 1;  // shape b also takes a's top square
    EXPECT_NE(ValidateLevel(twice).find("also shape"), std::string::npos);
    JigsawLevel shortLayer = TestLevels::FromRows({"ab", "ab"});
    shortLayer.layers[3].pop_back();
    EXPECT_NE(ValidateLevel(shortLayer).find("values, not 4"), std::string::npos);
    JigsawLevel noShapes{2, 1, {{1, 1}, {0, 0}}};
    EXPECT_NE(ValidateLevel(noShapes), "");
}

}  // namespace
}  // namespace Velmora::Jigsaw
