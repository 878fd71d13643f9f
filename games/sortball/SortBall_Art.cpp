/*
 * Draws the pictures of a ball-sorting game in code: balls, tubes, backgrounds, shop icons, level
 * and button faces, glyphs and an avatar. Most public functions build a string key and hand it to
 * Sprites::Paint with a lambda that draws on a Painter; Avatar instead fills its own Painter and
 * returns the Image. A skin number from 0 to 4 picks a ball painter, a background scene and a row
 * of tint colours, and these three have to stay in the same order. Sizes are mostly fractions of a
 * radius or canvas, so one routine serves sprites and small icons alike. Y grows downward, so
 * negative y offsets mean up.
 */
#include "games/sortball/SortBall_Art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "games/kit/look/KitArt.h"
#include "games/sortball/SortBall_Data.h"
#include "games/sortball/rules/SortBall_Colours.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::SortBall::Art {
namespace {

const Color kAccent = Kit::GameAccent("sortball");

// Weighted brightness of the colour channels as they stand. The weights sum to 1, so white gives 1
// and black 0, which is the scale of the 0.55 threshold in SymbolColour.
float Luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// The colour of the small symbol on a ball: dark on light balls, light on dark ones.
Color SymbolColour(Color base) {
    return Luminance(base) > 0.55f ? Color(0.05f, 0.07f, 0.12f, 0.45f) : Color(1, 1, 1, 0.6f);
}

// Per skin: the tube glass tint and rim colour, the background gradient.
struct SkinLook {
    Color glass, rim, bgTop, bgBottom, deco;
};
// Rows are indexed by skin and filled by position: glass, rim, bgTop, bgBottom, deco. The table is
// built once, on the first call, so the Palette constants it copies need to be ready only by then.
const std::array<SkinLook, 5>& Looks() {
    static const std::array<SkinLook, 5> looks{{
        {Color(0.85f, 0.92f, 1.0f, 0.16f), Color(0.9f, 0.95f, 1.0f, 0.85f), Palette::kBackgroundTop,
         Palette::kBackgroundBottom, Color(1, 1, 1, 0.05f)},
        {Color(1.0f, 0.75f, 0.88f, 0.2f), Color::Hex(0xFFB3D9), Color::Hex(0x4A1F45), Color::Hex(0x1C0D1F),
         Color(1.0f, 0.7f, 0.9f, 0.09f)},
        {Color(1.0f, 0.9f, 0.6f, 0.14f), Color::Hex(0xF5C542), Color::Hex(0x0E3B43), Color::Hex(0x071A20),
         Color(0.7f, 1.0f, 0.95f, 0.12f)},
        {Color(0.3f, 1.0f, 1.0f, 0.1f), Color::Hex(0x3CF2FF), Color::Hex(0x1A1033), Color::Hex(0x07040F),
         Color(0.3f, 0.9f, 1.0f, 0.10f)},
        {Color(0.7f, 0.8f, 1.0f, 0.18f), Color::Hex(0xB8C7FF), Color::Hex(0x101E4A), Color::Hex(0x03050F),
         Color(1, 1, 1, 0.7f)},
    }};
    return looks;
}
// Clamps instead of failing, so skin 7 gets the colours of skin 4 and skin -2 those of skin 0. The
// upper bound has to grow together with the array in Looks().
const SkinLook& Look(int skin) {
    return Looks()[static_cast<size_t>(std::clamp(skin, 0, 4))];
}

// A small deterministic generator for scattered decorations.
struct Scatter {
    uint32_t s;
    float Next() {
        // A linear congruential step; the unsigned product wraps modulo 2^32 by definition, which
        // is what keeps the sequence well defined.
        s = s * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in such a generator, and divides the
        // remaining 24 by 2^24. A float holds 24 bits exactly, so the result lies in [0, 1) and
        // never rounds up to 1.
        return static_cast<float>((s >> 8) & 0xFFFFFF) / 16777216.f;
    }
};

// With y pointing down, a positive angle turns clockwise on screen: {1, 0} by 90 degrees becomes
// {0, 1}, which points down.
Vec2 Rotated(Vec2 v, float degrees) {
    float a = degrees * kDeg2Rad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// The square handed to FillDistanceField as the area to fill: the circle's bounds plus 2 pixels on
// each side, so that the edge is not cut off hard.
RectF Around(Vec2 c, float r) {
    return {c.x - r - 2, c.y - r - 2, 2 * r + 4, 2 * r + 4};
}

// The spot's centre lies about 0.51r from the ball's centre and its longest half axis is 0.3r, so
// it reaches at most about 0.81r and needs no clipping to the ball.
void Highlight(Painter& p, Vec2 c, float r, float alpha) {
    Vec2 spot = c + Vec2{-0.32f, -0.4f} * r;
    p.FillDistanceField(
        Around(spot, r * 0.4f),
        [&](Vec2 q) {
            Vec2 t = Rotated(q - spot, 35);
            // e is 1 on an ellipse with half axes 0.3r and about 0.17r, less inside and more
            // outside. The radius is a divisor here, so r must not be zero.
            float e = std::sqrt((t.x * t.x) / (0.09f * r * r) + (t.y * t.y) / (0.03f * r * r));
            // Scales e back to pixels so the softness has a length to work with. The result is
            // close to a true distance along the short axis and too small along the long one,
            // which is enough for a blurred spot.
            return (e - 1) * r * 0.17f;
        },
        Color(1, 1, 1, alpha), r * 0.1f);
}

// The plain glossy ball: a bright body lit from the upper left, a soft rim and a window highlight.
void ClassicBall(Painter& p, Vec2 c, float r, Color base) {
    p.FillCircleRadialGradient(c, r, Shade(base, 0.4f), Shade(base, -0.3f), Vec2{-0.32f, -0.38f} * r);
    p.Ring(c, r * 0.96f, r * 0.07f, Shade(base, -0.5f).WithAlpha(0.45f));
    // Light bounced up into the lower part of the ball, drawn before the highlight so that the
    // highlight stays on top.
    p.FillDistanceField(
        Around(c, r),
        [&](Vec2 q) {
            Vec2 t = q - (c + Vec2{0.05f, 0.6f} * r);
            float e = std::sqrt(t.x * t.x / (0.25f * r * r) + t.y * t.y / (0.05f * r * r));
            // The larger of two distance fields is their intersection: the glow shows only where
            // the ellipse and the disc of radius 0.9r overlap, which keeps it off the dark rim.
            return std::max((e - 1) * r * 0.2f, Vec2::Distance(q, c) - r * 0.9f);
        },
        Shade(base, 0.5f).WithAlpha(0.35f), r * 0.12f);
    Highlight(p, c, r, 0.7f);
    p.FillCircle(c + Vec2{-0.36f, -0.46f} * r, r * 0.07f, Color(1, 1, 1, 0.85f));
}

void CandyBall(Painter& p, Vec2 c, float r, Color base) {
    p.FillCircleRadialGradient(c, r, Shade(base, 0.3f), Shade(base, -0.35f), Vec2{-0.3f, -0.35f} * r);
    // White swirl bands, clipped to the ball.
    p.FillDistanceField(
        Around(c, r),
        [&](Vec2 q) {
            // Turning the sample point by -35 degrees makes the stripes lean; the t.y term below
            // slants them a little more.
            Vec2 t = Rotated(q - c, -35);
            float period = r * 0.62f;
            // Folds the position into one stripe period and measures from its middle, so white
            // covers 0.32 of each period, about 0.2r. fmod keeps the sign of its first argument;
            // the added 10 periods keep that argument positive across the ball, without which the
            // stripes would break where it crosses zero.
            float band =
                std::fabs(std::fmod(t.x + 10 * period + t.y * 0.25f, period) - period / 2) - period * 0.16f;
            return std::max(band, Vec2::Distance(q, c) - r * 0.97f);
        },
        Color(1, 1, 1, 0.55f));
    p.Ring(c, r * 0.97f, r * 0.06f, Shade(base, -0.55f).WithAlpha(0.5f));
    Highlight(p, c, r, 0.75f);
}

// Builds a cut stone from two concentric octagons: a dark base, eight shaded facets between the
// rings, then a bright flat top. The order matters, since each layer covers part of the one
// before.
void GemBall(Painter& p, Vec2 c, float r, Color base) {
    // Eight corners, 45 degrees apart. Starting at 22.5 degrees gives the octagon flat edges at
    // the top, bottom and sides rather than points.
    auto ring = [&](float radius, float turn) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 8; ++i) {
            float a = (turn + 45.f * i) * kDeg2Rad;
            pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * radius);
        }
        return pts;
    };
    auto outer = ring(r * 0.98f, 22.5f);
    auto inner = ring(r * 0.55f, 22.5f);
    p.FillPolygon(outer, Shade(base, -0.35f));
    // Facets between the two rings, lit from the upper left.
    for (int i = 0; i < 8; ++i) {
        // Wraps to corner 0 after corner 7, so the last facet closes the ring.
        int j = (i + 1) % 8;
        Vec2 mid = (outer[i] + outer[j]) * 0.5f - c;
        // The light direction {-0.6, -0.8} has length 1, so the dot product is the cosine of the
        // angle between facet and light. The upper left facet gets about 0.99 and a shade of
        // +0.27, the opposite one about -0.37.
        float light = Vec2::Dot(mid.Normalized(), Vec2{-0.6f, -0.8f});
        p.FillPolygon({outer[i], outer[j], inner[j], inner[i]}, Shade(base, 0.32f * light - 0.05f));
    }
    p.FillPolygon(inner, Shade(base, 0.2f));
    // Corners 5 and 6 sit at 247.5 and 292.5 degrees, the two ends of the top edge, so this glint
    // is a triangle from that edge down to near the centre.
    p.FillPolygon({inner[5], inner[6], c + Vec2{-0.1f, -0.1f} * r}, Color(1, 1, 1, 0.35f));
    for (int i = 0; i < 8; ++i) p.Line(outer[i], inner[i], std::max(1.f, r * 0.025f), Color(1, 1, 1, 0.25f));
    p.FillStar(c + Vec2{-0.42f, -0.5f} * r, r * 0.16f, r * 0.04f, 4, 0, Color(1, 1, 1, 0.9f));
}

void NeonBall(Painter& p, Vec2 c, float r, Color base) {
    Color bright = Shade(base, 0.25f);
    // The glow spreads to both sides of the tube circle at 0.74r. The dark disc drawn next covers
    // its inner half, leaving light only outside the tube, so the glow has to come first.
    p.FillDistanceField(
        Around(c, r), [&](Vec2 q) { return std::fabs(Vec2::Distance(q, c) - r * 0.74f) - r * 0.12f; },
        bright.WithAlpha(0.45f), r * 0.22f);
    p.FillCircle(c, r * 0.74f, Color(0.04f, 0.03f, 0.09f, 1));
    // Fades out to the same near-black as the disc under it, so the edge of this smaller circle
    // does not show.
    p.FillCircleRadialGradient(c, r * 0.62f, Shade(base, -0.45f), Color(0.04f, 0.03f, 0.09f, 1), Vec2{0, 0});
    p.Ring(c, r * 0.74f, r * 0.1f, bright);
    p.Ring(c, r * 0.74f, r * 0.035f, Color(1, 1, 1, 0.85f));
}

// The body takes only 0.8r, which leaves room inside the ball's usual radius for a ring that
// sticks out at both sides.
void PlanetBall(Painter& p, Vec2 c, float r, Color base) {
    p.FillCircleRadialGradient(c, r * 0.8f, Shade(base, 0.3f), Shade(base, -0.5f),
                               Vec2{-0.3f, -0.35f} * r * 0.8f);
    // Two darker latitude bands.
    p.FillDistanceField(
        Around(c, r),
        [&](Vec2 q) {
            Vec2 t = Rotated(q - c, -20);
            // The inner fabs mirrors the upper half onto the lower, so one formula gives two
            // bands, centred 0.3r above and below the tilted equator and each 0.14r thick.
            float band = std::fabs(std::fabs(t.y) - r * 0.3f) - r * 0.07f;
            return std::max(band, Vec2::Distance(q, c) - r * 0.8f);
        },
        Shade(base, -0.3f).WithAlpha(0.6f));
    // The ring: an ellipse outline, its far half hidden behind the planet.
    auto ringDist = [&](Vec2 q) {
        Vec2 t = Rotated(q - c, -20);
        // The same normalised ellipse as in Highlight, with half axes 0.98r and 0.3r. It is tilted
        // by the same 20 degrees as the bands, so ring and bands look parallel.
        float e = std::sqrt(t.x * t.x / (0.98f * 0.98f * r * r) + t.y * t.y / (0.3f * 0.3f * r * r));
        return std::fabs(e - 1) * r * 0.3f - r * 0.035f;
    };
    p.FillDistanceField(
        Around(c, r),
        [&](Vec2 q) {
            Vec2 t = Rotated(q - c, -20);
            float front =
                t.y > 0 ? -1.f : Vec2::Distance(q, c) - r * 0.8f;  // behind the planet: outside only
            // The half with t.y above 0 is the near one and is drawn whole, across the planet. For
            // the far half, -front is 0.8r minus the distance to the centre, negative only outside
            // the planet, so the max removes the part that passes behind it.
            return t.y > 0 ? ringDist(q) : std::max(ringDist(q), -front);
        },
        Color(1, 1, 1, 0.8f));
    Highlight(p, c, r * 0.8f, 0.5f);
}

// s sets the overall scale. The lower half of the ring overlaps the body in the same colour, so
// only the upper arch shows and reads as a shackle.
void Lock(Painter& p, Vec2 c, float s) {
    p.FillRoundedRect({c.x - s * 0.42f, c.y - s * 0.05f, s * 0.84f, s * 0.62f}, s * 0.1f,
                      Color::Hex(0xE8ECF5));
    p.Ring(c + Vec2{0, -0.1f * s}, s * 0.26f, s * 0.1f, Color::Hex(0xE8ECF5));
    p.FillCircle(c + Vec2{0, 0.22f * s}, s * 0.08f, Color::Hex(0x3A4566));
}

// Fills the whole canvas. Positions are fractions of w and h and dot sizes fractions of w, so the
// full background and its shop miniature show the same scene at different sizes.
void PaintBackground(Painter& p, int skin, float w, float h) {
    const SkinLook& look = Look(skin);
    p.VerticalGradient(look.bgTop, look.bgBottom);
    // A fixed seed per skin (977 for skin 0, 1008 for skin 1) makes the decorations land in the
    // same places on each repaint.
    Scatter rnd{static_cast<uint32_t>(977 + skin * 31)};
    switch (skin) {
        case 0:  // soft bokeh
            for (int i = 0; i < 14; ++i) {
                // Braces evaluate their elements left to right, so x takes the first number and y
                // the second. Adding or moving a Next() call shifts all the decorations drawn
                // after it.
                Vec2 c{rnd.Next() * w, rnd.Next() * h};
                p.FillCircle(c, (0.04f + 0.1f * rnd.Next()) * w, look.deco);
            }
            break;
        case 1:  // rising bubbles
            for (int i = 0; i < 26; ++i) {
                Vec2 c{rnd.Next() * w, rnd.Next() * h};
                float r = (0.015f + 0.05f * rnd.Next()) * w;
                p.Ring(c, r, std::max(1.f, r * 0.18f), look.deco.WithAlpha(0.2f));
                p.FillCircle(c + Vec2{-0.35f, -0.35f} * r, r * 0.2f, look.deco.WithAlpha(0.25f));
            }
            break;
        case 2:  // crystal sparkles
            for (int i = 0; i < 22; ++i) {
                Vec2 c{rnd.Next() * w, rnd.Next() * h};
                float r = (0.012f + 0.03f * rnd.Next()) * w;
                p.FillStar(c, r, r * 0.25f, 4, 0, look.deco.WithAlpha(0.35f));
            }
            break;
        case 3: {  // a glowing floor grid
            Color line = look.deco;
            for (int i = 0; i <= 12; ++i) {
                // Lines are 0.04w apart at the horizon and 0.22w apart at the bottom edge, so they
                // fan out like floor lines in perspective. The outer ones end off the canvas: for
                // i = 0 the lower end is at -0.82w.
                float x = w * 0.5f + (i - 6) * w * 0.22f;
                p.Line({w * 0.5f + (i - 6) * w * 0.04f, h * 0.55f}, {x, h}, std::max(1.f, w * 0.004f), line);
            }
            for (int i = 0; i < 8; ++i) {
                float t = i / 8.f;
                // Squaring t packs the cross lines near the horizon and spreads them toward the
                // viewer: i = 4 gives t = 0.5 and y = 0.6625h, while i = 7 gives about 0.89h.
                float y = h * 0.55f + (h * 0.45f) * t * t;
                p.Line({0, y}, {w, y}, std::max(1.f, w * 0.004f), line);
            }
            p.FillCircle({w * 0.5f, h * 0.5f}, w * 0.28f, Color(0.9f, 0.2f, 0.8f, 0.07f));
            break;
        }
        default:  // a starfield with a far planet
            for (int i = 0; i < 70; ++i) {
                Vec2 c{rnd.Next() * w, rnd.Next() * h};
                p.FillCircle(c, (0.002f + 0.006f * rnd.Next()) * w,
                             look.deco.WithAlpha(0.3f + 0.6f * rnd.Next()));
            }
            p.FillCircleRadialGradient({w * 0.82f, h * 0.14f}, w * 0.12f, Color::Hex(0x6B7BD6),
                                       Color::Hex(0x1B2150), Vec2{-0.3f, -0.3f} * (w * 0.12f));
            break;
    }
}

// Key("ball", 2, 5) gives "sortball/ball/2/5". The slashes keep number pairs apart: without them
// skin 1 with extra 12 and skin 11 with extra 2 would give the same text.
std::string Key(const std::string& what, int skin, int extra = 0) {
    return "sortball/" + what + "/" + std::to_string(skin) + "/" + std::to_string(extra);
}

}  // namespace

Color BallColour(int colour) {
    const int n = static_cast<int>(kBallColours.size());
    // Wraps any index into the palette, negative ones included. In C++ -1 % n is -1, so n is added
    // and the remainder taken again, which gives n - 1, the last colour. The palette must not be
    // empty.
    return Color::Hex(kBallColours[static_cast<size_t>(((colour % n) + n) % n)]);
}

void PaintBall(Painter& p, int skin, int colour, Vec2 c, float r) {
    PaintBallIn(p, skin, colour, BallColour(colour), c, r);
}

// Takes the body colour apart from the colour index: base shades the ball while colour still
// selects the symbol. That lets SeenBallSprite repaint a ball in a simulated colour with its
// symbol unchanged. Skins outside 1 to 4 get the classic ball.
void PaintBallIn(Painter& p, int skin, int colour, Color base, Vec2 c, float r) {
    switch (skin) {
        case 1:
            CandyBall(p, c, r, base);
            break;
        case 2:
            GemBall(p, c, r, base);
            break;
        case 3:
            NeonBall(p, c, r, base);
            break;
        case 4:
            PlanetBall(p, c, r, base);
            break;
        default:
            ClassicBall(p, c, r, base);
            break;
    }
    // The neon ball is dark in the middle whatever its base colour, so judging the base's
    // brightness would give the wrong contrast. It uses a brightened base instead, and a slightly
    // larger symbol.
    const Color symbol = skin == 3 ? Shade(base, 0.3f) : SymbolColour(base);
    DrawSymbol(p, colour, c + Vec2{0, r * 0.04f}, r * (skin == 3 ? 0.62f : 0.55f), symbol);
}

SpritePtr BallSprite(int skin, int colour) {
    const int px = 128;
    return Sprites::Paint(
        Key("ball", skin, colour), px, px,
        [=](Painter& p) {
            // A radius of 0.47 * 128, about 60 pixels, leaves nearly 4 pixels free on each side
            // for soft edges. The whole canvas, not just the painted ball, spans
            // kBallWorldDiameter.
            PaintBall(p, skin, colour, {px / 2.f, px / 2.f}, px * 0.47f);
        },
        px / kBallWorldDiameter);
}

SpritePtr SeenBallSprite(int skin, int colour, Vision vision) {
    const int px = 128;
    return Sprites::Paint(
        Key("seenball" + std::to_string(static_cast<int>(vision)), skin, colour), px, px, [=](Painter& p) {
            // Indexes the palette directly, without the wrapping BallColour does, so colour must
            // be from 0 to the palette size minus 1. The vision number is part of the key, which
            // keeps the variants of one ball apart.
            const Rgb seen = Simulate(FromHex(kBallColours[static_cast<size_t>(colour)]), vision);
            PaintBallIn(p, skin, colour, Color(seen.r, seen.g, seen.b, 1), {px / 2.f, px / 2.f}, px * 0.47f);
        });
}

// The tube body: a glass U, open at the top with a rim. Nine-sliced so any height keeps its ends.
SpritePtr TubeBack(int skin) {
    auto sprite = Sprites::Paint(
        Key("tubeback", skin), kTubePixelsWide, 300,
        [=](Painter& p) {
            const SkinLook& look = Look(skin);
            const float w = kTubePixelsWide;
            // Starting 80 pixels above the canvas puts the rounded top corners out of sight, so
            // only straight sides and a round bottom remain. That works while the corner radius,
            // half the shape's width, stays below 80.
            p.FillRoundedRect({14, -80, w - 28, 372}, (w - 28) / 2, look.glass);
            p.FillRoundedRect({24, -80, w - 48, 362}, (w - 48) / 2, Color(0, 0, 0, 0.18f));
            p.StrokeRoundedRect({12, -80, w - 24, 374}, (w - 24) / 2, 5, look.rim.WithAlpha(0.55f));
            if (skin == 3)
                p.StrokeRoundedRect({6, -80, w - 12, 380}, (w - 12) / 2, 5, look.rim.WithAlpha(0.18f));
            p.FillRoundedRect({4, 6, w - 8, 20}, 10, look.rim);
            p.FillRoundedRect({10, 9, w - 20, 6}, 3, Color(1, 1, 1, 0.5f));
        },
        100, {0.5f, 0});
    // The borders mark the strips that keep their size when the sprite is stretched. The rim ends
    // at y = 26, inside the top 40. The bottom curve begins at y = 306 - w / 2, so a wider tube
    // may need more than 70 at the bottom to keep the curve from being stretched.
    sprite->border[0] = 30;  // left
    sprite->border[1] = 70;  // bottom
    sprite->border[2] = 30;  // right
    sprite->border[3] = 40;  // top
    return sprite;
}

// Glass shine drawn over the balls.
SpritePtr TubeFront(int skin) {
    auto sprite =
        Sprites::Paint(Key("tubefront", skin), kTubePixelsWide, 300,
                       [=](Painter& p) {
                           const float w = kTubePixelsWide;
                           p.FillRoundedRect({26, 40, 10, 210}, 5, Color(1, 1, 1, skin == 3 ? 0.15f : 0.3f));
                           p.FillRoundedRect({w - 34, 60, 5, 150}, 3, Color(1, 1, 1, 0.12f));
                           p.FillRoundedRect({4, 6, w - 8, 20}, 10, Look(skin).rim.WithAlpha(0.35f));
                       },
                       100, {0.5f, 0});
    sprite->border[0] = 30;
    sprite->border[1] = 70;
    sprite->border[2] = 30;
    sprite->border[3] = 40;
    return sprite;
}

SpritePtr BackgroundSprite(int skin) {
    return Sprites::Paint(Key("bg", skin), 270, 480, [=](Painter& p) { PaintBackground(p, skin, 270, 480); });
}

// The unlocked flag becomes 1 or 0 in the key, so the two versions get separate keys. The veil
// goes over the balls and the padlock over the veil, which keeps the padlock bright.
SpritePtr BallIcon(int skin, bool unlocked) {
    return Sprites::Paint(Key("ballicon", skin, unlocked), 200, 200, [=](Painter& p) {
        PaintBall(p, skin, 0, {62, 128}, 40);
        PaintBall(p, skin, 1, {138, 128}, 40);
        PaintBall(p, skin, 4, {100, 62}, 40);
        if (!unlocked) {
            p.FillRect({0, 0, 200, 200}, Color(0.06f, 0.08f, 0.14f, 0.45f));
            Lock(p, {100, 108}, 70);
        }
    });
}

SpritePtr BackgroundIcon(int skin, bool unlocked) {
    return Sprites::Paint(Key("bgicon", skin, unlocked), 160, 220, [=](Painter& p) {
        // The scene fills a whole canvas and cannot be limited to a rounded shape, so it is
        // painted on a second canvas of the same size and then copied through a mask.
        Painter inner(160, 220);
        PaintBackground(inner, skin, 160, 220);
        Image img = inner.Take();
        // Round the corners of the miniature.
        p.FillRoundedRect({0, 0, 160, 220}, 24, Color::White());
        Image& out = p.image();
        for (size_t i = 0; i < out.pixels.size(); ++i) {
            // Only the alpha of the white rounded rectangle is used: full inside, partial along
            // the corners, zero beyond them. The same index addresses both images, so their sizes
            // must match.
            Rgba8 mask = UnpackRgba8(out.pixels[i]);
            Rgba8 src = UnpackRgba8(img.pixels[i]);
            float a = mask.a / 255.f;
            // Colour is scaled along with alpha, which gives premultiplied pixels. With a mask
            // alpha of 128, a is about 0.502 and a channel of 200 becomes 100, the fraction being
            // cut off. This overwrites all pixels of p, so the tube and the lock have to be drawn
            // afterwards.
            out.pixels[i] = PackRgba8({static_cast<uint8_t>(src.r * a), static_cast<uint8_t>(src.g * a),
                                       static_cast<uint8_t>(src.b * a), static_cast<uint8_t>(src.a * a)});
        }
        // A tube of balls on it, so it reads as the game's board.
        p.FillRoundedRect({64, 70, 32, 120}, 16, Look(skin).glass.WithAlpha(0.35f));
        p.StrokeRoundedRect({64, 70, 32, 120}, 16, 3, Look(skin).rim.WithAlpha(0.7f));
        // Stacks from the bottom up, with centres at y = 170, 140 and 110. The radius of 13 fits
        // inside the tube, which is 32 wide.
        for (int k = 0; k < 3; ++k) p.GlossyBall({80, 170.f - k * 30}, 13, BallColour(k));
        if (!unlocked) {
            p.FillRoundedRect({0, 0, 160, 220}, 24, Color(0.06f, 0.08f, 0.14f, 0.5f));
            Lock(p, {80, 118}, 64);
        }
    });
}

// Knows the states "current" and "unlock"; any other text gives the dim frame.
SpritePtr RoundFrame(const std::string& state) {
    return Sprites::Paint("sortball/frame/" + state, 240, 280, [=](Painter& p) {
        p.Shadow({10, 16, 220, 256}, 44, 12, Color(0, 0, 0, 0.4f));
        if (state == "current") {
            p.FillRoundedRectGradient({8, 8, 224, 256}, 44, Shade(kAccent, 0.2f), Shade(kAccent, -0.2f));
            // Inset by 12 pixels on each side, so the accent gradient beneath remains visible as a
            // thick border.
            p.FillRoundedRect({20, 20, 200, 232}, 34, Palette::kPanel);
            p.StrokeRoundedRect({8, 8, 224, 256}, 44, 4, Color(1, 1, 1, 0.5f));
        } else if (state == "unlock") {
            p.FillRoundedRectGradient({8, 8, 224, 256}, 44, Shade(Palette::kPanel, 0.15f), Palette::kPanel);
            p.StrokeRoundedRect({8, 8, 224, 256}, 44, 4, Color(1, 1, 1, 0.25f));
        } else {
            p.FillRoundedRectGradient({8, 8, 224, 256}, 44, Color::Hex(0x262D42), Color::Hex(0x1A1F2E));
            p.StrokeRoundedRect({8, 8, 224, 256}, 44, 4, Color(1, 1, 1, 0.08f));
        }
    });
}

// States other than "current" and "passed" fall back to the grey-blue tile.
SpritePtr LevelFace(const std::string& state) {
    return Sprites::Paint("sortball/levelface/" + state, 180, 180, [=](Painter& p) {
        p.Shadow({10, 16, 160, 156}, 34, 10, Color(0, 0, 0, 0.4f));
        Color base = state == "current"  ? kAccent
                     : state == "passed" ? Color::Hex(0x2EA8A0)
                                         : Color::Hex(0x465072);
        p.EmbossedTile({10, 8, 160, 160}, 34, base);
    });
}

// The key holds only the caller's name, not the colour or size, so buttons that differ in those
// need different names to get different keys.
SpritePtr ButtonFace(const std::string& key, Color base, int w, int h) {
    return Sprites::Paint("sortball/button/" + key, w, h, [=](Painter& p) {
        const float r = std::min(w, h) * 0.3f;
        // The float literals matter: a plain int expression inside these braces would be a
        // narrowing conversion and would not compile. The face ends at h - 10 and the shadow at h
        // - 2, so the shadow shows below the button.
        p.Shadow({6, 12, w - 12.f, h - 14.f}, r, 10, Color(0, 0, 0, 0.4f));
        p.FillRoundedRectGradient({6, 4, w - 12.f, h - 14.f}, r, Shade(base, 0.18f), Shade(base, -0.18f));
        p.FillRoundedRect({18, 12, w - 36.f, (h - 14.f) * 0.36f}, r * 0.6f, Color(1, 1, 1, 0.18f));
        p.StrokeRoundedRect({6, 4, w - 12.f, h - 14.f}, r, 3, Color(1, 1, 1, 0.22f));
    });
}

// The size is part of the key, so panels of different sizes do not share one. The margins take 32
// pixels off the width and 36 off the height, so both must be larger than that.
SpritePtr Panel(int w, int h) {
    return Sprites::Paint(
        "sortball/panel/" + std::to_string(w) + "x" + std::to_string(h), w, h, [=](Painter& p) {
            p.Shadow({16, 26, w - 32.f, h - 36.f}, 56, 22, Color(0, 0, 0, 0.5f));
            p.FillRoundedRectGradient({16, 12, w - 32.f, h - 36.f}, 56, Shade(Palette::kPanel, 0.08f),
                                      Shade(Palette::kPanel, -0.12f));
            p.StrokeRoundedRect({16, 12, w - 32.f, h - 36.f}, 56, 4, kAccent.WithAlpha(0.6f));
        });
}

// Draws one 128 x 128 symbol chosen by name; a name that matches no branch draws nothing. Details
// such as the door or the gear's hole are painted in the panel colour, not cut out, so they keep
// that colour on any background.
SpritePtr Glyph(const std::string& name) {
    return Sprites::Paint("sortball/glyph/" + name, 128, 128, [=](Painter& p) {
        const Color ink = Palette::kText;
        const Vec2 c{64, 64};
        if (name == "home") {
            p.FillPolygon({{64, 18}, {112, 60}, {100, 60}, {100, 108}, {28, 108}, {28, 60}, {16, 60}}, ink);
            p.FillRoundedRect({54, 74, 20, 34}, 4, Palette::kPanel);
        } else if (name == "settings") {
            // Eight teeth, 45 degrees apart, run from 28 to 48 pixels out. The disc of radius 36
            // drawn next hides their inner ends.
            for (int i = 0; i < 8; ++i) {
                Vec2 d = Rotated({0, -1}, 45.f * i);
                p.Line(c + d * 28, c + d * 48, 18, ink, false);
            }
            p.FillCircle(c, 36, ink);
            p.FillCircle(c, 15, Palette::kPanel);
        } else if (name == "undo" || name == "replay") {
            const bool full = name == "replay";
            std::vector<Vec2> arc;
            // Angles grow clockwise on screen. Replay sweeps 300 degrees, nearly a full circle,
            // and undo 250.
            const float from = full ? -60 : -150, to = full ? 240 : 100;
            for (int i = 0; i <= 24; ++i) {
                float a = (from + (to - from) * i / 24.f) * kDeg2Rad;
                arc.push_back(c + Vec2{std::cos(a), std::sin(a)} * 36);
            }
            for (size_t i = 1; i < arc.size(); ++i) p.Line(arc[i - 1], arc[i], 12, ink);
            Vec2 end = arc.front();
            // Points from the second arc point back to the first, so the arrowhead sits at the
            // start of the arc and points anticlockwise, continuing the curve.
            Vec2 dir = (arc[0] - arc[1]).Normalized();
            Vec2 side{-dir.y, dir.x};
            p.FillPolygon({end + dir * 16, end + side * 18 - dir * 6, end - side * 18 - dir * 6}, ink);
        } else if (name == "addtube") {
            p.StrokeRoundedRect({28, 20, 40, 92}, 20, 8, ink);
            p.Line({80, 44}, {116, 44}, 12, Color::Hex(0x8AF5A0));
            p.Line({98, 26}, {98, 62}, 12, Color::Hex(0x8AF5A0));
        } else if (name == "levels") {
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x) p.FillRoundedRect({22.f + x * 30, 22.f + y * 30, 24, 24}, 6, ink);
        } else if (name == "balls") {
            p.GlossyBall({44, 80}, 24, BallColour(0));
            p.GlossyBall({86, 80}, 24, BallColour(1));
            p.GlossyBall({65, 42}, 24, BallColour(4));
        } else if (name == "backgrounds") {
            p.FillRoundedRect({16, 24, 96, 80}, 14, ink);
            p.FillRoundedRect({24, 32, 80, 64}, 8, Color::Hex(0x2F4A7A));
            p.FillPolygon({{28, 92}, {56, 56}, {76, 80}, {88, 68}, {100, 92}}, Color::Hex(0x8AC926));
            p.FillCircle({88, 48}, 8, Color::Hex(0xFFCA3A));
        } else if (name == "video") {
            p.FillRoundedRect({10, 30, 80, 68}, 14, Color::Hex(0xFFCA3A));
            p.FillPolygon({{86, 64}, {120, 40}, {120, 88}}, Color::Hex(0xFFCA3A));
            p.FillPolygon({{40, 46}, {40, 82}, {66, 64}}, Color::Hex(0x3A2A00));
        } else if (name == "close") {
            p.Line({34, 34}, {94, 94}, 16, ink);
            p.Line({94, 34}, {34, 94}, 16, ink);
        } else if (name == "left" || name == "right") {
            // s mirrors the triangle around x = 64: the tip is at 34 for left and 94 for right,
            // the base at 86 and 42.
            float s = name == "left" ? -1.f : 1.f;
            p.FillPolygon({{64 + 30 * s, 64}, {64 - 22 * s, 24}, {64 - 22 * s, 104}}, ink);
        } else if (name == "sound_on" || name == "sound_off") {
            p.FillPolygon({{18, 48}, {40, 48}, {68, 22}, {68, 106}, {40, 80}, {18, 80}}, ink);
            if (name == "sound_on") {
                for (float r : {22.f, 38.f}) {
                    std::vector<Vec2> arc;
                    for (int i = 0; i <= 12; ++i) {
                        float a = (-45 + 90 * i / 12.f) * kDeg2Rad;
                        arc.push_back(Vec2{70, 64} + Vec2{std::cos(a), std::sin(a)} * r);
                    }
                    for (size_t i = 1; i < arc.size(); ++i) p.Line(arc[i - 1], arc[i], 8, ink);
                }
            } else {
                p.Line({80, 46}, {114, 82}, 10, Color::Hex(0xFF6B6B));
                p.Line({114, 46}, {80, 82}, 10, Color::Hex(0xFF6B6B));
            }
        } else if (name == "policy") {
            p.FillRoundedRect({30, 14, 68, 100}, 10, ink);
            for (int i = 0; i < 4; ++i) p.Line({44, 36.f + i * 18}, {84, 36.f + i * 18}, 6, Palette::kPanel);
        } else if (name == "help") {
            p.Ring(c, 46, 10, ink);
            p.FillCircle({64, 92}, 7, ink);
            std::vector<Vec2> arc;
            for (int i = 0; i <= 16; ++i) {
                // Runs from just below the left side, over the top, to the lower right of a circle
                // around {64, 50}. The line after the loop joins that end to the stem above the
                // dot.
                float a = (-200 + 250 * i / 16.f) * kDeg2Rad;
                arc.push_back(Vec2{64, 50} + Vec2{std::cos(a), std::sin(a)} * 16);
            }
            for (size_t i = 1; i < arc.size(); ++i) p.Line(arc[i - 1], arc[i], 9, ink);
            p.Line(arc.back(), {64, 76}, 9, ink);
        } else if (name == "star" || name == "star_empty") {
            const bool full = name == "star";
            // The first star lies 4 pixels lower and is slightly larger, so it shows as a darker
            // lower edge. The empty star has the same shape in faint tones, so filled and empty
            // ones line up in a row.
            p.FillStar({64, 68}, 58, 26, 5, 0, full ? Color::Hex(0xB8860B) : Color(0, 0, 0, 0.3f));
            p.FillStar({64, 64}, 56, 25, 5, 0, full ? Color::Hex(0xFFCA3A) : Color(1, 1, 1, 0.15f));
            if (full) p.FillStar({56, 54}, 20, 9, 5, 0, Color(1, 1, 1, 0.45f));
        } else if (name == "coin") {
            p.FillCircle({64, 68}, 50, Color::Hex(0xB8860B));
            p.FillCircleRadialGradient({64, 64}, 50, Color::Hex(0xFFE27A), Color::Hex(0xE0A100),
                                       Vec2{-14, -16});
            p.Ring({64, 64}, 36, 6, Color(1, 1, 1, 0.35f));
            p.FillStar({64, 64}, 22, 10, 5, 0, Color::Hex(0xFFF3B0));
        } else if (name == "lock") {
            Lock(p, {64, 70}, 90);
        }
    });
}

SpritePtr Splash() {
    return Sprites::Paint("sortball/splash", 8, 8, [](Painter& p) { p.Clear(Color::Hex(0x0A0D16)); });
}

SpritePtr Sparkle() {
    return Sprites::Paint("sortball/sparkle", 48, 48, [](Painter& p) {
        p.FillStar({24, 24}, 22, 6, 4, 0, Color::White());
        p.FillCircle({24, 24}, 6, Color::White());
    });
}

// All main measures are fractions of size, so the picture keeps its layout at any resolution; line
// widths have a floor of one pixel to stay visible when small.
Image Avatar(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Shade(kAccent, 0.05f), Shade(kAccent, -0.45f));
    const float tubeW = s * 0.2f, tubeH = s * 0.62f, top = s * 0.22f;
    // One row per tube, listed from the bottom ball up. The first tube is sorted and the other two
    // are mixed.
    const int colours[3][3] = {{0, 0, 0}, {1, 4, 1}, {4, 4, 1}};
    for (int t = 0; t < 3; ++t) {
        float x = s * (0.22f + 0.28f * t) - tubeW / 2;
        // A glass U: straight sides, a round bottom, open at the top under its rim.
        const Vec2 bottom{x + tubeW / 2, top + tubeH - tubeW / 2};
        auto glass = [=](Vec2 q) {
            const float side = std::fabs(q.x - bottom.x) - tubeW / 2;
            const float span = std::fabs(q.y - (top + bottom.y) / 2) - (bottom.y - top) / 2;
            // max(side, span) is the straight part of the tube, and min joins it with the circle
            // at the bottom, giving one outline without a seam between them.
            return std::min(std::max(side, span), Vec2::Distance(q, bottom) - tubeW / 2);
        };
        const RectF box{x - 4, top - 4, tubeW + 8, tubeH + 8};
        p.FillDistanceField(box, glass, Color(1, 1, 1, 0.18f));
        const float line = std::max(1.f, s * 0.012f);
        p.FillDistanceField(
            box, [=](Vec2 q) { return std::fabs(glass(q) + line / 2) - line / 2; }, Color(1, 1, 1, 0.7f));
        p.FillRoundedRect({x - s * 0.015f, top - s * 0.02f, tubeW + s * 0.03f, s * 0.04f}, s * 0.02f,
                          Color(1, 1, 1, 0.85f));
        for (int k = 0; k < 3; ++k) {
            // Balls are 0.84 tube widths across and 0.95 apart, so they do not touch. The third
            // one ends about 0.05s below the tube's top, which leaves no room for a fourth.
            Vec2 c{x + tubeW / 2, top + tubeH - tubeW * 0.55f - k * tubeW * 0.95f};
            PaintBall(p, 0, colours[t][k], c, tubeW * 0.42f);
        }
    }
    return p.Take();
}

}  // namespace Velmora::SortBall::Art
