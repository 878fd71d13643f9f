/*
 * Measures how different two ball colours look to a given kind of vision. Simulate takes a colour
 * to linear light, applies the matrix for that vision and encodes the result as sRGB again.
 * Distance converts both results to OKLab and takes the straight line between them, and Closest
 * repeats this over every pair in a prefix of the palette.
 */
#include "games/sortball/rules/SortBall_Colours.h"

#include <algorithm>
#include <cmath>

namespace Velmora::SortBall {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Linear-RGB simulation matrices at severity 1.0.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                              {-0.078411f, 0.930809f, 0.147602f},
                              {0.004733f, 0.691367f, 0.303900f}}};

// Undoes the sRGB encoding, because the matrices here work on linear light. Near black the curve
// is a straight line, above that a power: 0.5 becomes about 0.214.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToGamma(float c) {
    // The matrices can push a channel outside 0..1. Pure red under deuteranopia gets a blue of
    // -0.01182, which is cut to 0 here so that the result is a colour a screen can show.
    c = std::clamp(c, 0.f, 1.f);
    return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

std::array<float, 3> Linear(Rgb c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
}

std::array<float, 3> OkLab(Rgb c) {
    const auto [r, g, b] = Linear(c);
    // The weights of each row add up to 1, so a grey gives equal l, m and s. The last two results
    // then come out at about 0, and greys differ in lightness alone.
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Tritanopia:
            return "tritanopia";
        default:
            return "normal vision";
    }
}

Rgb FromHex(uint32_t hex) {
    // Each byte is shifted down, masked and scaled to 0..1: 0xFF8000 gives r = 1, g = 128 / 255,
    // about 0.502, and b = 0.
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.f, static_cast<float>((hex >> 8) & 0xFF) / 255.f,
            static_cast<float>(hex & 0xFF) / 255.f};
}

Rgb Simulate(Rgb colour, Vision vision) {
    const Matrix* m = vision == Vision::Deuteranopia ? &kDeuteranopia
                      : vision == Vision::Protanopia ? &kProtanopia
                      : vision == Vision::Tritanopia ? &kTritanopia
                                                     : nullptr;
    // Normal vision has no matrix, so the colour goes back untouched and picks up no rounding from
    // the trip through linear light.
    if (!m) return colour;
    const auto v = Linear(colour);
    float out[3];
    for (int i = 0; i < 3; ++i) out[i] = (*m)[i][0] * v[0] + (*m)[i][1] * v[1] + (*m)[i][2] * v[2];
    return {ToGamma(out[0]), ToGamma(out[1]), ToGamma(out[2])};
}

float Distance(Rgb a, Rgb b, Vision vision) {
    const auto p = OkLab(Simulate(a, vision));
    const auto q = OkLab(Simulate(b, vision));
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

ClosestPair Closest(int count, Vision vision) {
    // The starting distance is larger than any real one, so the first pair always replaces it.
    // With a count below 2 there is no pair, and the result stays at 1e9 with both ids 0.
    ClosestPair best{1e9f, 0, 0};
    count = std::min<int>(count, static_cast<int>(kBallColours.size()));
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            const float d = Distance(FromHex(kBallColours[a]), FromHex(kBallColours[b]), vision);
            // The strict comparison keeps the earlier pair when two are equally close.
            if (d < best.distance) best = {d, a, b};
        }
    return best;
}

}  // namespace Velmora::SortBall
