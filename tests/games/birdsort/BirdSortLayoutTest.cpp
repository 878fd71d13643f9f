/*
 * Pins the numbers of the branch layout and of the fly-away target, both plain functions that need
 * no scene.
 */
#include <gtest/gtest.h>

#include "games/birdsort/rules/BranchLayout.h"

namespace {

// Even branches hang left and odd ones right. Each side descends in steps of 2.4, as in 2.7, 0.3,
// -2.1 on the left.
TEST(BirdSortLayout, FiveBranchesRiseAroundTheMiddle) {
    const BranchLayout l = LayOutBranches(5, 5.4f, true);
    const float expected[] = {2.7f, 1.8f, 0.3f, -0.6f, -2.1f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(l.WorldY(i), expected[i], 1e-4) << i;
        EXPECT_EQ(l.spots[i].right, i % 2 == 1);
        EXPECT_FLOAT_EQ(l.spots[i].x, i % 2 ? 5.4f : -5.4f);
    }
    EXPECT_NEAR(l.leftHolderY, 2.7f, 1e-4);
    EXPECT_NEAR(l.rightHolderY, 1.8f, 1e-4);
}

TEST(BirdSortLayout, LevelOneKeepsItsRowsWhereTheyArePut) {
    const BranchLayout l = LayOutBranches(3, 5.4f, false);
    EXPECT_FLOAT_EQ(l.WorldY(0), 0.f);
    EXPECT_FLOAT_EQ(l.WorldY(1), 0.f);
    EXPECT_FLOAT_EQ(l.WorldY(2), -1.5f);
}

TEST(BirdSortLayout, BirdsFlyToTheCornerAcross) {
    FlightTarget fromLeft = FlyAwayTarget(false, 5.4f, 9.6f);
    FlightTarget fromRight = FlyAwayTarget(true, 5.4f, 9.6f);
    EXPECT_FLOAT_EQ(fromLeft.x, 8.1f);
    EXPECT_FLOAT_EQ(fromRight.x, -8.1f);
    EXPECT_FLOAT_EQ(fromLeft.y, 14.4f);
}

}  // namespace
