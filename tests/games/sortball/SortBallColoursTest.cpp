#include <gtest/gtest.h>

#include <cstdio>

#include "games/sortball/rules/SortBall_Colours.h"
#include "games/sortball/rules/SortBall_Generator.h"

namespace Velmora::SortBall {
namespace {

// Prints the closest pair for every vision; the smallest of them is the palette's figure.
TEST(SortBallColours, EveryPairStaysApartForNormalAndRedGreenBlindVision) {
    float smallest = 1e9f;
    for (Vision vision : kVisions) {
        const ClosestPair pair = Closest(static_cast<int>(kBallColours.size()), vision);
        std::printf("sortball colours, %s: closest %06X / %06X, OKLab distance %.3f\n", VisionName(vision),
                    kBallColours[pair.a], kBallColours[pair.b], pair.distance);
        if (vision != Vision::Tritanopia) smallest = std::min(smallest, pair.distance);
        // Tritanopia is rare; it gets a lower floor, still far from twins.
        EXPECT_GE(pair.distance, vision == Vision::Tritanopia ? 0.04f : 0.09f) << VisionName(vision);
    }
    std::printf("sortball colours: smallest OKLab distance %.3f (normal, deuteranopia, protanopia)\n",
                smallest);
}

TEST(SortBallColours, TheLevelsNeedNoMoreColoursThanThePalette) {
    for (const LevelBand& band : LevelBands())
        EXPECT_LE(band.colours, static_cast<int>(kBallColours.size())) << "levels " << band.firstLevel;
}

TEST(SortBallColours, SimulationKeepsGreysAndSeparatesRedGreenOnlyForNormalVision) {
    const Rgb grey{0.5f, 0.5f, 0.5f};
    for (Vision vision : kVisions) {
        const Rgb g = Simulate(grey, vision);
        EXPECT_NEAR(g.r, 0.5f, 0.01f) << VisionName(vision);
        EXPECT_NEAR(g.b, 0.5f, 0.01f) << VisionName(vision);
    }
    // A red and a green of equal lightness, the classic confusion pair.
    const Rgb red = FromHex(0xB05A3C), green = FromHex(0x6E7A32);
    EXPECT_GT(Distance(red, green, Vision::Normal), 0.1f);
    EXPECT_LT(Distance(red, green, Vision::Deuteranopia), 0.06f);
}

}  // namespace
}  // namespace Velmora::SortBall
