// The tubes and balls of a crowded level grow into the room the layout's rows leave on a phone,
// while every tube stays a finger's width to tap.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/ui.h"
#include "tests/games/sortball/SortBallSceneFixture.h"

namespace Velmora::SortBall::Testing {
namespace {

using SortBallPieceScale = SortBallScene;

TEST_F(SortBallPieceScale, Level650OnAPhoneGrowsToFitItsRowsAndKeepsFingerSizedTubes) {
    struct Shape {
        int w, h;
    };
    for (const Shape s : {Shape{390, 844}, Shape{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Screen::width = s.w;
        Screen::height = s.h;
        Open(650);
        ASSERT_EQ(manager->listTubes.size(), 14u);
        const float pixelsPerUnit = static_cast<float>(s.h) / (2 * Camera::main->orthographicSize);
        const float canvasPerPixel = 1 / Canvas::ScaleFactor();
        auto* first = manager->listTubes.front();
        const float scale = first->pieceScale;
        const float tubeW = first->tubeSprite->size().x, tubeH = first->GetHeight();
        const float ballD = first->ballsInTube.front()->sr->size().x;
        const float touchW = first->hitBox->size().x;
        std::printf(
            "sortball level 650 at %dx%d: scale %.3f; tube %.2f x %.2f world = %.0f x %.0f canvas = %.0f x "
            "%.0f px; ball %.0f px; touch target %.0f px (%.0f canvas) wide\n",
            s.w, s.h, scale, tubeW, tubeH, tubeW * pixelsPerUnit * canvasPerPixel,
            tubeH * pixelsPerUnit * canvasPerPixel, tubeW * pixelsPerUnit, tubeH * pixelsPerUnit,
            ballD * pixelsPerUnit, touchW * pixelsPerUnit, touchW * pixelsPerUnit * canvasPerPixel);
        // Rows 9.1 apart hold a tube of six and a ball lifted above it: 1.18 with the body's
        // authored height per slot, 1.26 with the body closing round the balls.
        if (s.w == 390) EXPECT_GT(scale, 1.25f);
        // A fingertip is about 44 points; the phone's 390 x 844 are points.
        if (s.w == 390) EXPECT_GE(touchW * pixelsPerUnit, 44.f);

        const auto& tubes = manager->listTubes;
        const float topRow = tubes.front()->transform().position().y;
        for (auto* t : tubes) {
            EXPECT_FLOAT_EQ(t->pieceScale, scale);
            EXPECT_NEAR(t->ballsInTube.empty() ? ballD : t->ballsInTube.front()->sr->size().x, ballD, 1e-4f);
            const Vec3 p = t->transform().position();
            // The lifted ball of a lower-row tube stays below the row above.
            if (p.y < topRow) EXPECT_LT(t->HoverPosition().y + ballD / 2, topRow) << "tube " << t->ID;
            // A full tube holds its balls inside the body, and a lifted ball clears the slot it left.
            const float highestTop = t->SlotPosition(t->maxBall - 1).y + ballD / 2;
            EXPECT_LE(highestTop, p.y + t->GetHeight()) << "tube " << t->ID;
            EXPECT_GT(t->HoverPosition().y - ballD / 2, highestTop) << "tube " << t->ID;
            // Outer tubes stay inside the view.
            const float halfWidth = Camera::main->orthographicSize * s.w / s.h;
            EXPECT_LT(std::fabs(p.x) + tubeW / 2, halfWidth) << "tube " << t->ID;
        }
        EXPECT_LT(tubeW, 2.f);  // neighbours 2 apart keep a gap
        EXPECT_TRUE(BallsInPlace());
    }
}

TEST_F(SortBallPieceScale, TheExtraTubeAndAResizeKeepEveryBallInItsSlot) {
    Screen::width = 390;
    Screen::height = 844;
    // Eleven tubes of six: the extra tube makes rows of 7 and 5 instead of 6 and 5.
    SortBall_LevelGame level;
    level.tube = 11;
    level.max = 6;
    for (int t = 0; t < 9; ++t)
        for (int k = 0; k < 6; ++k) level.pieces.push_back({0, (t + k) % 9 + 1, t + 1, k});
    WriteLevelText(5, level.ToJsonText());
    Open(5);
    GrantVideos();
    Tap(0);  // a lifted ball rides along
    Settle();
    ui->AddTubeOnClick();
    Settle();
    ASSERT_EQ(manager->listTubes.size(), 12u);
    EXPECT_TRUE(BallsInPlace());
    Screen::width = 1080;
    Screen::height = 1920;
    Frames(3);
    EXPECT_TRUE(BallsInPlace());
    for (auto* t : manager->listTubes) EXPECT_FLOAT_EQ(t->pieceScale, manager->listTubes.front()->pieceScale);
}

}  // namespace
}  // namespace Velmora::SortBall::Testing
