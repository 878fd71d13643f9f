#pragma once
// The house palette: one calm dark background, one accent per game, and the colours of the
// sortable things (balls, birds, tiles), each of which can also carry a small symbol so that no
// one has to tell pieces apart by colour alone.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/painter.h"

namespace Velmora::Palette {

// The soft vertical background gradient under every game.
constexpr Color kBackgroundTop = Color::Hex(0x1E2A44);
constexpr Color kBackgroundBottom = Color::Hex(0x10131F);
// Panels and popups sit a little lighter than the background; text stays near white.
constexpr Color kPanel = Color::Hex(0x2A3656);
constexpr Color kText = Color::Hex(0xF4F6FB);
constexpr Color kTextMuted = Color::Hex(0xA9B3CC);

// Accents: the ten colours the games take theirs from (each game names its own, see
// games/kit/look/KitArt.h), spread round the colour wheel.
constexpr std::array<Color, 10> kAccents{
    Color::Hex(0xFF9F1C),  // orange
    Color::Hex(0x2EC4B6),  // teal
    Color::Hex(0xE63946),  // red
    Color::Hex(0x9B5DE5),  // purple
    Color::Hex(0x00A6FB),  // sky blue
    Color::Hex(0xF15BB5),  // pink
    Color::Hex(0x8AC926),  // leaf green
    Color::Hex(0xFFCA3A),  // yellow
    Color::Hex(0x3D5AFE),  // indigo
    Color::Hex(0x2DC653),  // green
};
// Shell colours: a calm teal for going on, green for agreeing, sky blue for links.
constexpr Color kCalm = kAccents[1];
constexpr Color kConfirm = kAccents[9];
constexpr Color kLink = kAccents[4];

// Colours of sortable things. Chosen (from the Okabe-Ito set and its usual extensions) so that
// every pair stays apart under protanopia, deuteranopia and tritanopia as well as in normal
// vision, and all are light enough to read on the dark background. The first ones are the
// most distinct, so a level that uses few colours should take them from the front.
constexpr std::array<Color, 12> kPieces{
    Color::Hex(0xE69F00),  // orange
    Color::Hex(0x66CCEE),  // sky blue
    Color::Hex(0x228833),  // green
    Color::Hex(0xF0E442),  // yellow
    Color::Hex(0xDC267F),  // magenta
    Color::Hex(0x0072B2),  // blue
    Color::Hex(0x785EF0),  // violet
    Color::Hex(0xF2F2F2),  // white
    Color::Hex(0xCC79A7),  // pink
    Color::Hex(0x999933),  // olive
    Color::Hex(0x648FFF),  // periwinkle
    Color::Hex(0xC0C0C0),  // silver
};

inline Color Piece(int index) {
    int n = int(kPieces.size());
    return kPieces[size_t(((index % n) + n) % n)];
}

constexpr int kSymbolCount = 12;

}  // namespace Velmora::Palette

namespace Velmora {

// A small symbol that rides on a coloured piece, fitting a square of side size centred on c:
// 0 circle, 1 triangle, 2 square, 3 diamond, 4 star, 5 plus, 6 cross, 7 hexagon, 8 ring,
// 9 heart, 10 crescent, 11 hourglass. Any index is taken modulo the count.
inline void DrawSymbol(Painter& painter, int index, Vec2 c, float size, Color color) {
    const int n = Palette::kSymbolCount;
    index = ((index % n) + n) % n;
    const float r = size * 0.5f;
    auto regular = [&](int sides, float radius, float rotationDeg) {
        std::vector<Vec2> pts;
        for (int i = 0; i < sides; ++i) {
            float a = (rotationDeg - 90.f + 360.f * float(i) / float(sides)) * kDeg2Rad;
            pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * radius);
        }
        return pts;
    };
    RectF box{c.x - r - 1, c.y - r - 1, size + 2, size + 2};
    auto segment = [](Vec2 p, Vec2 a, Vec2 b) {
        Vec2 ab = b - a;
        float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-9f), 0.f, 1.f);
        return Vec2::Distance(p, a + ab * t);
    };
    switch (index) {
        case 0:
            painter.FillCircle(c, r * 0.8f, color);
            break;
        case 1: {
            // Lowered a little so it looks centred: a triangle's weight sits low.
            auto pts = regular(3, r * 1.0f, 0);
            for (Vec2& p : pts) p.y += r * 0.15f;
            painter.FillPolygon(pts, color);
            break;
        }
        case 2:
            painter.FillRoundedRect({c.x - r * 0.72f, c.y - r * 0.72f, r * 1.44f, r * 1.44f}, r * 0.12f,
                                    color);
            break;
        case 3:
            painter.FillPolygon(regular(4, r * 0.95f, 0), color);
            break;
        case 4:
            painter.FillStar(c, r, r * 0.45f, 5, 0, color);
            break;
        case 5:
        case 6: {
            // One union of two bars, so a translucent symbol has no darker middle.
            float turn = index == 5 ? 0.f : 45.f * kDeg2Rad;
            Vec2 u{std::cos(turn), std::sin(turn)}, v{-u.y, u.x};
            float half = r * 0.85f, width = r * 0.2f;
            painter.FillDistanceField(
                box,
                [=](Vec2 p) {
                    return std::min(segment(p, c - u * half, c + u * half),
                                    segment(p, c - v * half, c + v * half)) -
                           width;
                },
                color);
            break;
        }
        case 7:
            painter.FillPolygon(regular(6, r * 0.9f, 0), color);
            break;
        case 8:
            painter.Ring(c, r * 0.65f, r * 0.3f, color);
            break;
        case 9: {
            // Two lobes and a point, as one shape.
            Vec2 left = c + Vec2{-0.42f, -0.25f} * r, right = c + Vec2{0.42f, -0.25f} * r;
            float lobe = r * 0.48f;
            std::vector<Vec2> point{c + Vec2{-0.86f, -0.1f} * r, c + Vec2{0.86f, -0.1f} * r,
                                    c + Vec2{0, 0.85f} * r};
            painter.FillDistanceField(
                box,
                [=](Vec2 p) {
                    float d = std::min(Vec2::Distance(p, left), Vec2::Distance(p, right)) - lobe;
                    // The point: the triangle as the intersection of its three half-planes.
                    Vec2 centre = (point[0] + point[1] + point[2]) / 3.f;
                    float tri = -1e9f;
                    for (int i = 0; i < 3; ++i) {
                        Vec2 a = point[size_t(i)], b = point[size_t((i + 1) % 3)];
                        Vec2 normal = Vec2{b.y - a.y, a.x - b.x}.Normalized();
                        if (Vec2::Dot(centre - a, normal) > 0) normal = -normal;
                        tri = std::max(tri, Vec2::Dot(p - a, normal));
                    }
                    return std::min(d, tri);
                },
                color);
            break;
        }
        case 10: {
            Vec2 bite = c + Vec2{0.38f, -0.22f} * r;
            painter.FillDistanceField(
                box,
                [=](Vec2 p) {
                    return std::max(Vec2::Distance(p, c) - r * 0.85f, -(Vec2::Distance(p, bite) - r * 0.68f));
                },
                color);
            break;
        }
        default: {
            std::vector<Vec2> glass{c + Vec2{-0.72f, -0.85f} * r, c + Vec2{0.72f, -0.85f} * r,
                                    c + Vec2{0.08f, 0},           c + Vec2{0.72f, 0.85f} * r,
                                    c + Vec2{-0.72f, 0.85f} * r,  c + Vec2{-0.08f, 0}};
            painter.FillPolygon(glass, color);
            break;
        }
    }
}

}  // namespace Velmora
