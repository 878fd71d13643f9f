#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/sortball/rules/SortBall_Layout.h"

namespace Velmora::SortBall {
namespace {

// Tubes per row, read off the positions (rows are runs of equal y).
std::vector<int> RowSizes(const TubeLayout& layout) {
    std::vector<int> rows;
    for (size_t i = 0; i < layout.positions.size(); ++i) {
        if (i == 0 || layout.positions[i].y != layout.positions[i - 1].y) rows.push_back(0);
        ++rows.back();
    }
    return rows;
}

struct RowCase {
    int tubes;
    int columns;
    std::vector<int> rows;
    bool cameraGrows;
};

TEST(SortBallLayout, RowsColumnsAndCameraByTubeCount) {
    const float g = 9.6f;
    const int m = 4;
    const std::vector<RowCase> cases = {
        {1, 5, {1}, false},    {5, 5, {5}, false},    {6, 5, {5, 1}, false}, {7, 5, {5, 2}, false},
        {8, 6, {6, 2}, true},  {11, 6, {6, 5}, true}, {12, 7, {7, 5}, true}, {13, 7, {7, 6}, true},
        {14, 8, {8, 6}, true}, {15, 8, {8, 7}, true},
    };
    for (const RowCase& c : cases) {
        TubeLayout layout = LayoutTubes(c.tubes, m, g);
        SCOPED_TRACE(c.tubes);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(RowSizes(layout), c.rows);
        EXPECT_FLOAT_EQ(layout.cameraSize, c.cameraGrows ? 13.6f : g);
        // Every row is centred on x = 0 with tubes 2 apart.
        EXPECT_FLOAT_EQ(layout.positions.front().x, 1.0f - static_cast<float>(c.rows.front()));
        if (c.rows.size() == 2) {
            EXPECT_FLOAT_EQ(layout.positions.front().y, 1.4f * m / 4.2f);
            EXPECT_FLOAT_EQ(layout.positions.back().y, 1.4f * m / 4.2f - (0.7f + 1.4f * m));
        }
    }
}

TEST(SortBallLayout, OneRowOfFourStandsBelowTheMiddle) {
    const float g = OneRowCameraSize(1080, 1920);
    EXPECT_FLOAT_EQ(g, 9.6f);
    TubeLayout layout = LayoutTubes(4, 4, g);
    const std::vector<float> xs = {-3, -1, 1, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(layout.positions[i].x, xs[i]);
        EXPECT_FLOAT_EQ(layout.positions[i].y, -g / 4.2f);
    }
}

TEST(SortBallLayout, CameraForTallScreensAndTheCap) {
    const float tall = OneRowCameraSize(1080, 2400);  // aspect 0.45: 10.8 units across
    EXPECT_FLOAT_EQ(tall, 10.8f / (2 * 0.45f));
    EXPECT_FLOAT_EQ(OneRowCameraSize(1920, 1080), 9.6f);
    EXPECT_FLOAT_EQ(LayoutTubes(12, 4, tall).cameraSize, 15.0f);  // 12 + 4 capped at 15
    EXPECT_TRUE(LayoutTubes(0, 4, tall).positions.empty());
}

TEST(SortBallLayout, TallerScreensShowTheRowsAsWideAsNineBySixteen) {
    struct Screen {
        float w, h;
    };
    const Screen screens[] = {{1080, 1920}, {390, 844}, {1080, 2400}, {720, 1600}, {1920, 1080}};
    for (const Screen& s : screens)
        for (int tubes : {4, 7, 8, 12, 13, 15})
            for (int capacity : {4, 6}) {
                SCOPED_TRACE(std::to_string(int(s.w)) + "x" + std::to_string(int(s.h)) + ", " +
                             std::to_string(tubes) + " tubes of " + std::to_string(capacity));
                const float aspect = s.w / s.h;
                const float table = LayoutTubes(tubes, capacity, OneRowCameraSize(s.w, s.h)).cameraSize;
                const float size = CameraSizeForScreen(tubes, capacity, s.w, s.h);
                const float portraitAcross = LayoutTubes(tubes, capacity, 9.6f).cameraSize * 2 * 0.5625f;
                EXPECT_GE(size, table);
                EXPECT_GE(size * 2 * aspect, portraitAcross - 1e-3f);
                // 9:16 and wider screens keep the table's sizes.
                if (aspect >= 0.5625f) EXPECT_FLOAT_EQ(size, table);
            }
    // 390 x 844 with rows of 8: the capped 15 shows 13.9 units across, too few for the row's 15.2.
    EXPECT_FLOAT_EQ(LayoutTubes(15, 6, OneRowCameraSize(390, 844)).cameraSize, 15.0f);
    EXPECT_NEAR(CameraSizeForScreen(15, 6, 390, 844) * 2 * 390 / 844, 15 * 2 * 0.5625f, 1e-3f);
}

// Two rows: the pieces grow until a ball lifted out of a lower-row tube (at the mouth of its body)
// would touch the row above; the body then stops there, still round every ball of a full tube and
// with the lifted ball clear of the one it left. One row keeps the authored body height per slot.
TEST(SortBallLayout, PiecesGrowIntoTheRowGapAndTheLiftedBallStaysClear) {
    const TubeShape shape{1.2f, 1.1f, 0.55f, 0.92f, 1.0f};
    const float aspect = 390.f / 844;
    for (int tubes : {3, 7, 10, 14}) {
        for (int capacity : {3, 4, 5, 6}) {
            SCOPED_TRACE(std::to_string(tubes) + " tubes of " + std::to_string(capacity));
            const TubeLayout layout = LayoutTubes(tubes, capacity, OneRowCameraSize(390, 844));
            const float camera = CameraSizeForScreen(tubes, capacity, 390, 844);
            const PieceSize piece = FitPieces(layout, capacity, camera, aspect, shape);
            const float s = piece.scale;
            EXPECT_GE(s, 1.f);
            EXPECT_LT(shape.width * s, 2 - 0.29f);  // neighbours keep a gap
            const float top = layout.positions.front().y, bottom = layout.positions.back().y;
            const float hoverTop = shape.pivotY * s + piece.bodyHeight + shape.ballDiameter / 2 * s;
            const float fullTop =
                (shape.pivotY + (capacity - 1) * shape.ballPitch + shape.ballDiameter / 2) * s;
            EXPECT_LE(fullTop, piece.bodyHeight + 1e-4f);
            EXPECT_GT(hoverTop - shape.ballDiameter * s, fullTop);  // the lifted ball clears its slot
            if (top > bottom) {
                EXPECT_LE(hoverTop, top - bottom - 0.1f + 1e-4f);
                EXPECT_LE(piece.bodyHeight, shape.slotHeight * capacity * s + 1e-4f);
            } else {
                EXPECT_FLOAT_EQ(piece.bodyHeight, shape.slotHeight * capacity * s);
            }
        }
    }
    // Level 650's shape: fourteen tubes of six. With the authored body it stopped at 1.18.
    const TubeLayout layout = LayoutTubes(14, 6, OneRowCameraSize(390, 844));
    const PieceSize piece = FitPieces(layout, 6, CameraSizeForScreen(14, 6, 390, 844), aspect, shape);
    EXPECT_NEAR(piece.scale, 9.0f / 7.11f, 1e-3f);
}

}  // namespace
}  // namespace Velmora::SortBall
