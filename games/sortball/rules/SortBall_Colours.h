#pragma once
// The ball colours of every skin, and the measure they were chosen by: the distance between two
// colours in OKLab (a perceptual space: equal distances look about equally different), taken as
// seen with normal vision and as simulated for the common colour blindnesses. The twelve colours
// maximise the smallest such distance over all pairs, so no two balls become twins for anyone;
// every colour also carries its own symbol on the ball.
#include <array>
#include <cstdint>

namespace Velmora::SortBall {

// 0xRRGGBB, in colour id order. The first colours are the ones early levels use, ordered so that
// every prefix is as far apart as it can be.
inline constexpr std::array<uint32_t, 12> kBallColours{
    0xFF8000,  // orange
    0x009FFF,  // azure
    0xBFFFDF,  // mint white
    0xBF0000,  // red
    0xBFFF00,  // lime
    0x0040FF,  // blue
    0x606080,  // slate
    0x00DFFF,  // cyan
    0xDFBF9F,  // sand
    0x9F00BF,  // purple
    0x609F80,  // sage
    0x9F80BF,  // lavender
};

enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Deuteranopia, Vision::Protanopia,
                                                Vision::Tritanopia};
const char* VisionName(Vision vision);

struct Rgb {
    float r = 0, g = 0, b = 0;  // sRGB, 0..1
};
Rgb FromHex(uint32_t hex);
// How the colour looks to a dichromat (full severity, Machado, Oliveira and Fernandes 2009).
Rgb Simulate(Rgb colour, Vision vision);
// Euclidean distance in OKLab of the two colours as `vision` sees them.
float Distance(Rgb a, Rgb b, Vision vision);

struct ClosestPair {
    float distance = 0;
    int a = 0, b = 0;  // colour ids
};
// The closest pair among the first `count` ball colours as `vision` sees them.
ClosestPair Closest(int count, Vision vision);

}  // namespace Velmora::SortBall
