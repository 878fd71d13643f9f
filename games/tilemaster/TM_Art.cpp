/*
 * Paints the game's tile pictures and interface parts in code and hands them out as sprites or as
 * whole images. Each tile picture is a plain function that draws through a small pen in a 100 x
 * 100 box, and a table indexed by kind picks the function. PaintPicture is the one way into that
 * table for drawing: the tile sprites, the avatar and the picture sheet go through it with
 * different sizes. Sprites are requested under a name together with the lambda that paints them,
 * while the backdrop, frames, buttons and icons are passed on to the shared kit.
 */
#include "games/tilemaster/TM_Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::Tilemaster::Art {
namespace {

// Set by a call during static initialisation, so GameAccent has to work before main starts, and
// another file's static initialiser should not draw with these colours.
const Color kAccent = Kit::GameAccent("tilemaster");
const Color kIvory = Color::Hex(0xF6EEDF);
const Color kInk = Color::Hex(0x2B2233);

// Draws in a 100 x 100 box scaled to the picture's pixels (y down), so every picture reads the
// same at any size.
struct Pen {
    Painter& p;
    // Pixels per box unit: a 176 pixel picture gives 1.76, so the box point (50, 50) lands on
    // pixel (88, 88). Lengths, radii and line widths are multiplied by it as well as positions;
    // angles and point counts are not.
    float k;
    Vec2 P(float x, float y) const { return {x * k, y * k}; }
    void C(float x, float y, float r, Color c) const { p.FillCircle(P(x, y), r * k, c); }
    void E(float x, float y, float rx, float ry, Color c) const {
        p.FillEllipse(P(x, y), {rx * k, ry * k}, c);
    }
    void L(float x1, float y1, float x2, float y2, float w, Color c) const {
        p.Line(P(x1, y1), P(x2, y2), w * k, c, true);
    }
    void Poly(std::initializer_list<Vec2> pts, Color c) const {
        // The points are scaled into a new list because the painter works in pixels. Only a braced
        // list fits this method, so shapes computed in a loop have to be scaled by their own
        // function, as Ruby does.
        std::vector<Vec2> q;
        for (Vec2 v : pts) q.push_back(P(v.x, v.y));
        p.FillPolygon(q, c);
    }
    void RR(float x, float y, float w, float h, float r, Color c) const {
        p.FillRoundedRect({x * k, y * k, w * k, h * k}, r * k, c);
    }
    void Ring(float x, float y, float r, float t, Color c) const { p.Ring(P(x, y), r * k, t * k, c); }
    void Star(float x, float y, float ro, float ri, int n, float rot, Color c) const {
        p.FillStar(P(x, y), ro * k, ri * k, n, rot, c);
    }
    // The soft white shine every round thing carries at its upper left.
    void Glint(float x, float y, float rx, float ry) const { E(x, y, rx, ry, Color(1, 1, 1, 0.45f)); }
    // Any shape by its signed distance in box units.
    void Field(const std::function<float(Vec2)>& sd, Color c) const {
        const float kk = k;
        // The painter asks in pixels, so the point is divided by the scale before the shape sees
        // it, and the distance that comes back is multiplied by it again. Without the second step
        // the distance would be in box units and an edge would be softer or harder depending on
        // the picture's size.
        p.FillDistanceField(
            {0, 0, 100 * k, 100 * k}, [&](Vec2 q) { return sd(q / kk) * kk; }, c);
    }
    // The pupil sits a little right and down and the highlight a little left and up, the same for
    // both eyes of a pair, so they look in one direction. For the frog's radius of 8 the pupil is
    // 4.4 wide in radius and 1.2 off centre.
    void Eye(float x, float y, float r) const {
        C(x, y, r, Color::White());
        C(x + r * 0.15f, y + r * 0.1f, r * 0.55f, kInk);
        C(x - r * 0.1f, y - r * 0.2f, r * 0.2f, Color::White());
    }
};

float Dist(Vec2 a, Vec2 b) {
    return Vec2::Distance(a, b);
}

Color Hex(uint32_t v) {
    return Color::Hex(v);
}

void Apple(const Pen& d) {
    d.L(50, 32, 55, 14, 5, Hex(0x6B3E1F));
    d.Poly({{55, 24}, {70, 12}, {82, 16}, {70, 28}}, Hex(0x3FA34D));
    // The dark silhouette goes first and a smaller, lighter copy over it, which leaves the
    // outline. The copy is 3 smaller and 2 higher, so the rim is 1 unit at the top of a lobe (28
    // against 29) and 5 at its bottom (84 against 79). Many pictures below build their rim in this
    // way.
    d.C(38, 56, 28, Hex(0xB3141E));
    d.C(62, 56, 28, Hex(0xB3141E));
    d.E(50, 62, 34, 28, Hex(0xB3141E));
    d.C(38, 54, 25, Hex(0xE0252F));
    d.C(62, 54, 25, Hex(0xE0252F));
    d.E(50, 60, 31, 25, Hex(0xE0252F));
    d.Glint(34, 44, 8, 11);
}

void Banana(const Pen& d) {
    // A thick crescent laid as a row of discs along an arc, thinner at its ends.
    for (int i = 0; i <= 60; ++i) {
        const float t = i / 60.f;
        // The arc runs from 28 to 152 degrees, and as y points down this is the lower part of the
        // circle, so the crescent opens upwards. The sine makes the rim disc's radius 7 at both
        // tips and 19 in the middle.
        const float a = (28 + 124 * t) * kDeg2Rad;
        const float w = 5 + 12 * std::sin(t * 3.14159f);
        d.C(50 + 46 * std::cos(a), 22 + 50 * std::sin(a), w + 2, Hex(0xC99A06));
    }
    // The yellow needs a pass of its own: if both discs were drawn in one loop, each dark disc
    // would cover most of the yellow one before it.
    for (int i = 0; i <= 60; ++i) {
        const float t = i / 60.f;
        const float a = (28 + 124 * t) * kDeg2Rad;
        const float w = 4 + 11 * std::sin(t * 3.14159f);
        d.C(50 + 46 * std::cos(a), 21 + 49 * std::sin(a), w, Hex(0xFFD93B));
    }
    d.C(90, 46, 4, Hex(0x5B3A12));
    d.C(10, 46, 3.5f, Hex(0x5B3A12));
    d.L(30, 60, 50, 66, 2.5f, Color(1, 1, 1, 0.5f));
}

void Grapes(const Pen& d) {
    d.L(52, 28, 56, 12, 4, Hex(0x6B3E1F));
    d.Poly({{54, 20}, {74, 12}, {84, 22}, {64, 28}}, Hex(0x3FA34D));
    const float pts[][2] = {{33, 40}, {50, 38}, {67, 40}, {41, 56}, {59, 56}, {50, 72}, {25, 52}, {75, 52}};
    // All the dark discs come before any lit berry, so that where berries overlap no rim is
    // painted across a neighbour's face.
    for (auto& q : pts) d.C(q[0], q[1] + 4, 11.5f, Hex(0x4B1D7A));
    for (auto& q : pts) {
        d.C(q[0], q[1] + 3, 9.5f, Hex(0x8A3FD1));
        d.C(q[0] - 3, q[1], 2.8f, Color(1, 1, 1, 0.55f));
    }
}

void Orange(const Pen& d) {
    d.C(50, 56, 34, Hex(0xD9670B));
    d.C(50, 55, 31, Hex(0xFF8C1A));
    for (auto [x, y] : std::initializer_list<std::pair<float, float>>{{40, 66}, {62, 62}, {55, 74}, {68, 48}})
        d.C(x, y, 1.6f, Hex(0xD9670B));
    d.Poly({{50, 24}, {66, 12}, {76, 18}, {60, 27}}, Hex(0x3FA34D));
    d.L(50, 26, 50, 18, 4, Hex(0x6B3E1F));
    d.Glint(38, 42, 8, 10);
}

void Pear(const Pen& d) {
    d.L(50, 26, 54, 10, 4, Hex(0x6B3E1F));
    // Returns a signed distance, negative inside the fruit, made from a lower disc of radius 27
    // and an upper one of radius 16.
    auto body = [](Vec2 q) {
        const float low = Dist(q, {50, 64}) - 27;
        const float high = Dist(q, {50, 38}) - 16;
        // A smooth union of the two discs gives the pear its waist.
        const float h = std::clamp(0.5f + 0.5f * (high - low) / 14, 0.f, 1.f);
        // Far from the joint h is 0 or 1 and the nearer disc's distance is returned unchanged.
        // Where both are equally far h is 0.5, and the last term takes off 14 * 0.25 = 3.5, which
        // fills the notch between the discs.
        return high * (1 - h) + low * h - 14 * h * (1 - h);
    };
    // Taking 2.5 off the distance moves the edge outwards by about 2.5 units, so the rim follows
    // the waist without a second shape.
    d.Field([&](Vec2 q) { return body(q) - 2.5f; }, Hex(0x6E9B1E));
    d.Field(body, Hex(0xA8D43A));
    d.Glint(40, 52, 6, 10);
}

void Watermelon(const Pen& d) {
    // The larger of two distances is the overlap of their shapes: here a disc around (50, 34) and
    // everything below y = 34. The three radii share the flat cut, so the rind (5 wide) and the
    // pale band (4 wide) show only along the curve.
    auto half = [](float r) { return [r](Vec2 q) { return std::max(Dist(q, {50, 34}) - r, 34 - q.y); }; };
    d.Field(half(44), Hex(0x1E7A34));
    d.Field(half(39), Hex(0xCFF2B5));
    d.Field(half(35), Hex(0xF0364A));
    for (auto [x, y] : std::initializer_list<std::pair<float, float>>{
             {34, 46}, {50, 52}, {66, 46}, {42, 60}, {58, 60}, {50, 40}, {28, 38}, {72, 38}})
        d.E(x, y, 2.2f, 3.5f, kInk);
}

void Cherries(const Pen& d) {
    d.L(34, 62, 54, 18, 3.5f, Hex(0x2F6B2A));
    d.L(66, 60, 54, 18, 3.5f, Hex(0x2F6B2A));
    d.Poly({{54, 18}, {72, 10}, {84, 18}, {66, 24}}, Hex(0x3FA34D));
    for (auto [x, y] : std::initializer_list<std::pair<float, float>>{{33, 70}, {67, 68}}) {
        d.C(x, y, 17, Hex(0x7A0A1E));
        d.C(x, y - 1, 15, Hex(0xC8102E));
        d.Glint(x - 6, y - 7, 4, 5);
    }
}

void Kiwi(const Pen& d) {
    d.C(50, 52, 38, Hex(0x7A5230));
    d.C(50, 52, 33, Hex(0x8CC63F));
    d.C(50, 52, 24, Hex(0xB5DE6E));
    for (int i = 0; i < 12; ++i) {
        // Twelve seeds, 30 degrees apart, at radius 17, which keeps them between the white core
        // and the edge of the pale disc at 24.
        const float a = i * 30 * kDeg2Rad;
        d.E(50 + 17 * std::cos(a), 52 + 17 * std::sin(a), 2, 2, kInk);
    }
    d.E(50, 52, 9, 7, Hex(0xF4F8D8));
}

void Lemon(const Pen& d) {
    d.C(14, 54, 7, Hex(0xE0B400));
    d.C(86, 54, 7, Hex(0xE0B400));
    d.E(50, 54, 36, 28, Hex(0xE0B400));
    d.E(50, 53, 33, 25, Hex(0xFFE34D));
    d.Glint(38, 44, 10, 6);
}

void Pineapple(const Pen& d) {
    for (auto [x1, x2] : std::initializer_list<std::pair<float, float>>{{50, 50}, {36, 28}, {64, 72}})
        d.Poly({{x1 - 7, 40}, {x2, 6}, {x1 + 7, 40}}, Hex(0x2E8B3E));
    d.E(50, 64, 26, 30, Hex(0xB36B00));
    d.E(50, 63, 23, 27, Hex(0xF2A900));
    // The scales: short crossed strokes on a lattice, kept inside the fruit.
    for (int row = 0; row < 6; ++row)
        for (int col = -3; col <= 3; ++col) {
            const float x = 50 + col * 8 + (row % 2) * 4, y = 44 + row * 8;
            // The test ellipse (19 x 23) is 4 units smaller each way than the yellow body (23 x
            // 27), because a stroke reaches 3 units from its centre. In the top row, y = 44, the
            // centres at 42, 50 and 58 pass, while 66 gives 0.71 + 0.76 and is skipped.
            const float ex = (x - 50) / 19, ey = (y - 64) / 23;
            if (ex * ex + ey * ey > 1) continue;
            d.L(x - 3, y - 3, x + 3, y + 3, 1.8f, Hex(0xB36B00));
            d.L(x + 3, y - 3, x - 3, y + 3, 1.8f, Hex(0xB36B00));
        }
}

void Diamond(const Pen& d) {
    d.Poly({{28, 24}, {72, 24}, {90, 42}, {50, 88}, {10, 42}}, Hex(0x0B7FA8));
    d.Poly({{30, 28}, {70, 28}, {85, 42}, {15, 42}}, Hex(0x8FE9FF));
    d.Poly({{15, 42}, {85, 42}, {50, 82}}, Hex(0x27C3F0));
    d.Poly({{38, 42}, {62, 42}, {50, 82}}, Hex(0x62D8FA));
    d.L(40, 28, 34, 42, 1.8f, Color(1, 1, 1, 0.7f));
    d.L(60, 28, 66, 42, 1.8f, Color(1, 1, 1, 0.7f));
}

void Emerald(const Pen& d) {
    d.Poly({{32, 14}, {68, 14}, {84, 30}, {84, 70}, {68, 86}, {32, 86}, {16, 70}, {16, 30}}, Hex(0x0C6B3A));
    d.Poly({{34, 19}, {66, 19}, {79, 32}, {79, 68}, {66, 81}, {34, 81}, {21, 68}, {21, 32}}, Hex(0x1FAE63));
    d.Poly({{38, 32}, {62, 32}, {66, 36}, {66, 64}, {62, 68}, {38, 68}, {34, 64}, {34, 36}}, Hex(0x5FE09A));
    d.L(24, 26, 36, 34, 1.8f, Color(1, 1, 1, 0.6f));
    d.L(36, 19, 38, 32, 1.8f, Color(1, 1, 1, 0.6f));
}

void Ruby(const Pen& d) {
    d.C(50, 52, 37, Hex(0x7D0A1E));
    std::vector<Vec2> outer, inner;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts a flat side, not a corner, at the top, bottom, left and
        // right of the octagon.
        const float a = (22.5f + i * 45) * kDeg2Rad;
        outer.push_back({50 + 33 * std::cos(a), 52 + 33 * std::sin(a)});
        inner.push_back({50 + 16 * std::cos(a), 52 + 16 * std::sin(a)});
    }
    std::vector<Vec2> o, in;
    // The painter takes pixels, so the corners are scaled here; the unscaled lists are kept for
    // the facet lines below, because the pen's line scales its own points. Passing the scaled ones
    // there would apply the scale twice.
    for (Vec2 v : outer) o.push_back(d.P(v.x, v.y));
    for (Vec2 v : inner) in.push_back(d.P(v.x, v.y));
    d.p.FillPolygon(o, Hex(0xE0213F));
    d.p.FillPolygon(in, Hex(0xFF6B81));
    for (int i = 0; i < 8; ++i)
        d.L(inner[i].x, inner[i].y, outer[i].x, outer[i].y, 1.5f, Color(1, 1, 1, 0.45f));
    d.Glint(38, 40, 6, 4);
}

void Amethyst(const Pen& d) {
    auto drop = [](float grow) {
        return [grow](Vec2 q) {
            const float disc = Dist(q, {50, 62}) - 26 - grow;
            // The point: a cone from the disc up to (50, 12).
            const Vec2 a{50, 12 - grow * 1.5f};
            // Distance to the slanted side, using a normal of about unit length (0.88, -0.47). The
            // half width grows by 0.47 / 0.88 = 0.53 per unit down, so from the tip at 12 to y =
            // 62 it reaches 26.7, close to the disc's radius of 26, and the sides run into the
            // disc with hardly a step.
            const float side = std::abs(q.x - 50) * 0.88f + (q.y - a.y) * -0.47f;
            const float cone = std::max(side, a.y - q.y);
            // Above the disc's centre the drop is the disc joined with the cone; below it only the
            // disc counts, as the cone would otherwise go on widening. With grow at 3 the disc
            // becomes 29 and the tip rises by 4.5 to 7.5, which gives the rim.
            return q.y < 62 ? std::min(disc, std::max(cone, q.y - 62)) : disc;
        };
    };
    d.Field(drop(3), Hex(0x4B1780));
    d.Field(drop(0), Hex(0xA24DF0));
    d.E(50, 62, 13, 15, Hex(0xC991FF));
    d.Glint(40, 52, 4, 7);
}

void StarPicture(const Pen& d) {
    d.Star(50, 54, 44, 21, 5, 0, Hex(0xC98A00));
    d.Star(50, 54, 38, 18, 5, 0, Hex(0xFFCC1F));
    d.Star(50, 54, 18, 8, 5, 0, Hex(0xFFE680));
}

void Heart(const Pen& d) {
    // This draws on the painter directly and not through the pen, so the centre and the size have
    // to be scaled here. Both calls must use the same symbol number, as the second is the smaller
    // face over the dark rim.
    DrawSymbol(d.p, 9, d.P(50, 54), 92 * d.k, Hex(0xB0104F));
    DrawSymbol(d.p, 9, d.P(50, 53), 80 * d.k, Hex(0xFF4F93));
    d.Glint(34, 40, 6, 8);
}

void Crown(const Pen& d) {
    d.Poly({{14, 80}, {14, 30}, {32, 50}, {50, 18}, {68, 50}, {86, 30}, {86, 80}}, Hex(0xB36B00));
    d.Poly({{18, 76}, {18, 40}, {33, 56}, {50, 28}, {67, 56}, {82, 40}, {82, 76}}, Hex(0xFFB81F));
    d.RR(18, 64, 64, 12, 3, Hex(0xE09400));
    for (auto [x, c] :
         std::initializer_list<std::pair<float, uint32_t>>{{32, 0xE0213F}, {50, 0x1FAE63}, {68, 0x27C3F0}})
        d.C(x, 70, 5, Hex(c));
    for (auto [x, y] : std::initializer_list<std::pair<float, float>>{{14, 28}, {50, 15}, {86, 28}})
        d.C(x, y, 5, Hex(0xFFE680));
}

void Moon(const Pen& d) {
    // A disc with a second disc cut out of it: negating a distance swaps inside and outside, and
    // the maximum keeps what lies in both. Growing widens the outer disc from 36 to 39 and narrows
    // the hole from 30 to 27, so the rim shows on both curves of the crescent.
    auto crescent = [](float grow) {
        return [grow](Vec2 q) {
            return std::max(Dist(q, {46, 54}) - 36 - grow, -(Dist(q, {64, 42}) - 30 + grow));
        };
    };
    d.Field(crescent(3), Hex(0x8FA6DE));
    d.Field(crescent(0), Hex(0xE4ECFF));
    d.Star(80, 26, 9, 3.5f, 4, 0, Hex(0xFFD93B));
    d.Star(82, 72, 6, 2.2f, 4, 0, Hex(0xFFD93B));
}

void Coin(const Pen& d) {
    d.C(50, 53, 38, Hex(0xA66A00));
    d.C(50, 51, 36, Hex(0xFFC21F));
    d.Ring(50, 51, 27, 4, Hex(0xD99A00));
    d.Star(50, 51, 16, 7, 5, 0, Hex(0xD99A00));
    d.Glint(36, 38, 7, 5);
}

void Goldfish(const Pen& d) {
    d.Poly({{66, 52}, {94, 28}, {88, 52}, {94, 76}}, Hex(0xD9480F));
    d.Poly({{40, 34}, {52, 18}, {60, 36}}, Hex(0xD9480F));
    // The body is painted after the tail and the back fin and hides their inner ends, so those
    // only need to reach under it.
    d.E(44, 52, 32, 22, Hex(0xD9480F));
    d.E(44, 51, 29, 19, Hex(0xFF7B29));
    d.E(48, 60, 14, 6, Hex(0xFFB27A));
    d.Eye(28, 46, 6);
    d.L(40, 40, 40, 62, 2, Hex(0xD9480F));
}

void Cat(const Pen& d) {
    const Color fur = Hex(0x8A94A6), dark = Hex(0x5B6475);
    d.Poly({{16, 46}, {20, 10}, {46, 30}}, dark);
    d.Poly({{84, 46}, {80, 10}, {54, 30}}, dark);
    d.Poly({{22, 40}, {24, 18}, {40, 30}}, Hex(0xF2A7B8));
    d.Poly({{78, 40}, {76, 18}, {60, 30}}, Hex(0xF2A7B8));
    d.E(50, 58, 36, 32, dark);
    d.E(50, 57, 33, 29, fur);
    d.E(36, 52, 6, 8, Hex(0x9BE15D));
    d.E(64, 52, 6, 8, Hex(0x9BE15D));
    d.E(36, 52, 2.2f, 6, kInk);
    d.E(64, 52, 2.2f, 6, kInk);
    d.Poly({{45, 64}, {55, 64}, {50, 70}}, Hex(0xF27A9B));
    // The sign mirrors the whiskers about x = 50: the upper pair runs from 40 to 16 and from 60 to
    // 84.
    for (int s : {-1, 1}) {
        d.L(50 + s * 10, 70, 50 + s * 34, 66, 1.6f, Hex(0xF4F6FB));
        d.L(50 + s * 10, 73, 50 + s * 34, 76, 1.6f, Hex(0xF4F6FB));
    }
}

void Chick(const Pen& d) {
    d.E(50, 18, 4, 8, Hex(0xE0A800));
    d.E(44, 20, 3, 6, Hex(0xE0A800));
    d.C(50, 56, 36, Hex(0xE0A800));
    d.C(50, 55, 33, Hex(0xFFD93B));
    d.E(72, 62, 9, 14, Hex(0xF2B705));
    d.Poly({{42, 56}, {58, 56}, {50, 68}}, Hex(0xFF7B29));
    d.C(38, 44, 5, kInk);
    d.C(62, 44, 5, kInk);
    d.C(36.5f, 42.5f, 1.8f, Color::White());
    d.C(60.5f, 42.5f, 1.8f, Color::White());
    d.E(30, 56, 6, 4, Color(1, 0.5f, 0.5f, 0.5f));
}

void Frog(const Pen& d) {
    const Color skin = Hex(0x2FB24C), dark = Hex(0x1A7A31);
    d.C(29, 33, 14, dark);
    d.C(71, 33, 14, dark);
    d.E(50, 60, 40, 29, dark);
    d.E(50, 59, 37, 26, skin);
    d.C(29, 33, 12, skin);
    d.C(71, 33, 12, skin);
    d.Eye(29, 33, 8);
    d.Eye(71, 33, 8);
    // The mouth is a ring of radius 22 and 4 units wide, cut off above y = 60. What is left is a
    // smile from about x = 30 to 70 with its lowest point near 72.
    d.Field([](Vec2 q) { return std::max(std::abs(Dist(q, {50, 50}) - 22) - 2, 60 - q.y); }, dark);
    d.E(26, 64, 6, 4, Hex(0xF27A9B));
    d.E(74, 64, 6, 4, Hex(0xF27A9B));
}

void Butterfly(const Pen& d) {
    const Color wing = Hex(0x9B3FE0), rim = Hex(0x5A1A96);
    for (int s : {-1, 1}) {
        d.C(50 + s * 20, 36, 21, rim);
        d.C(50 + s * 16, 68, 15, rim);
        d.C(50 + s * 20, 36, 18, wing);
        d.C(50 + s * 16, 68, 12, Hex(0xD46BF5));
        d.C(50 + s * 24, 32, 6, Hex(0xFFE680));
        d.L(50 + s * 2, 26, 50 + s * 14, 8, 2.5f, kInk);
        d.C(50 + s * 14, 8, 3, kInk);
    }
    // The body has to come last: the right wing's rim reaches x = 49, just across the middle, and
    // this ellipse covers the seam between the two sides.
    d.E(50, 52, 6, 28, kInk);
}

void Mushroom(const Pen& d) {
    d.RR(37, 48, 26, 38, 9, Hex(0xD9C7A6));
    d.RR(39, 48, 22, 36, 8, Hex(0xFFF4DE));
    d.Field(
        [](Vec2 q) {
            // Squeezing x before measuring turns the disc into a wide cap with a half width of 30
            // / 0.74 = 40.5 and a height of 30, cut flat at y = 56. The squeeze also flattens the
            // distance sideways; the factor 1.2 brings its slope from 0.74 to about 0.89.
            return std::max((Dist(Vec2{50 + (q.x - 50) * 0.74f, q.y}, {50, 54}) - 30) * 1.2f, q.y - 56);
        },
        Hex(0x9E1020));
    d.Field(
        [](Vec2 q) {
            return std::max((Dist(Vec2{50 + (q.x - 50) * 0.78f, q.y}, {50, 54}) - 27) * 1.2f, q.y - 53);
        },
        Hex(0xE8283A));
    for (auto [x, y, r] : std::initializer_list<std::tuple<float, float, float>>{
             {50, 34, 6}, {32, 44, 5}, {68, 44, 5}, {40, 24, 3.5f}, {62, 26, 4}})
        d.C(x, y, r, Color::White());
}

void Penguin(const Pen& d) {
    // The feet come first so that the body overlaps their upper halves.
    d.E(36, 88, 10, 5, Hex(0xFF8C1A));
    d.E(64, 88, 10, 5, Hex(0xFF8C1A));
    d.E(50, 54, 30, 38, Hex(0x1B1E2B));
    d.E(50, 62, 21, 28, Hex(0xF4F6FB));
    d.E(50, 34, 18, 13, Hex(0xF4F6FB));
    d.C(43, 33, 4, kInk);
    d.C(57, 33, 4, kInk);
    d.Poly({{44, 40}, {56, 40}, {50, 48}}, Hex(0xFF8C1A));
    d.E(21, 58, 5, 16, Hex(0x1B1E2B));
    d.E(79, 58, 5, 16, Hex(0x1B1E2B));
}

void Pig(const Pen& d) {
    const Color pink = Hex(0xF79AB8), dark = Hex(0xD9668C);
    d.Poly({{18, 40}, {22, 12}, {44, 28}}, dark);
    d.Poly({{82, 40}, {78, 12}, {56, 28}}, dark);
    d.C(50, 56, 36, dark);
    d.C(50, 55, 33, pink);
    d.E(50, 64, 16, 11, dark);
    d.E(50, 63, 14, 9, Hex(0xFFC2D4));
    d.E(44, 63, 3, 4, Hex(0x8C2F4F));
    d.E(56, 63, 3, 4, Hex(0x8C2F4F));
    d.C(36, 46, 4.5f, kInk);
    d.C(64, 46, 4.5f, kInk);
}

void Owl(const Pen& d) {
    const Color brown = Hex(0x8B5A2B), dark = Hex(0x5C3A1A);
    d.Poly({{18, 34}, {22, 8}, {40, 24}}, dark);
    d.Poly({{82, 34}, {78, 8}, {60, 24}}, dark);
    d.E(50, 56, 34, 38, dark);
    d.E(50, 55, 31, 35, brown);
    d.E(50, 70, 19, 18, Hex(0xD9B38C));
    // Each eye is three discs on one centre, radius 13, 8 and 4.5, and needs this order from large
    // to small.
    d.C(36, 44, 13, Hex(0xF4F6FB));
    d.C(64, 44, 13, Hex(0xF4F6FB));
    d.C(36, 44, 8, Hex(0xF2A900));
    d.C(64, 44, 8, Hex(0xF2A900));
    d.C(36, 44, 4.5f, kInk);
    d.C(64, 44, 4.5f, kInk);
    d.Poly({{45, 54}, {55, 54}, {50, 64}}, Hex(0xFF8C1A));
}

void Whale(const Pen& d) {
    d.L(36, 28, 30, 12, 3, Hex(0x8FE9FF));
    d.L(40, 28, 40, 10, 3, Hex(0x8FE9FF));
    d.L(44, 28, 50, 12, 3, Hex(0x8FE9FF));
    d.Poly({{72, 56}, {96, 30}, {88, 56}, {96, 76}}, Hex(0x1F4FA8));
    d.E(44, 58, 36, 24, Hex(0x1F4FA8));
    d.E(44, 56, 33, 21, Hex(0x3D7BE0));
    d.E(42, 68, 24, 9, Hex(0xBFD9FF));
    d.C(26, 52, 4, kInk);
    d.C(25, 50.5f, 1.5f, Color::White());
}

void Unknown(const Pen& d) {
    d.C(50, 52, 38, Hex(0x8C93A6));
    d.C(50, 51, 35, Hex(0xC3C8D6));
    d.Field(
        [](Vec2 q) {
            // A ring of radius 13 and 10 units wide around (50, 40), the bow of a question mark.
            const float arc = std::abs(Dist(q, {50, 40}) - 13) - 5;
            // Adding 100 pushes the lower left quarter far outside the shape, which opens the
            // ring. The remaining end is at (50, 53), where the stem below starts.
            return (q.y > 40 && q.x < 50) ? std::max(arc, 40 - q.y + 0.f) + 100 : arc;
        },
        Hex(0x4A5166));
    d.L(50, 53, 50, 62, 10, Hex(0x4A5166));
    d.C(50, 74, 6, Hex(0x4A5166));
}

using Painting = void (*)(const Pen&);
struct PictureDef {
    const char* name;
    Painting paint;
};
// The row number is the kind, so rows must not be reordered: Avatar asks for 7, 21 and 16 by
// number (cherries, cat and heart). Rows and kPictureCount have to change together; a count larger
// than the list would leave null function pointers that ValidKind lets through, and a smaller one
// does not compile.
const PictureDef kPictures[kPictureCount] = {
    {"unknown", Unknown},
    {"apple", Apple},
    {"banana", Banana},
    {"grapes", Grapes},
    {"orange", Orange},
    {"pear", Pear},
    {"watermelon", Watermelon},
    {"cherries", Cherries},
    {"kiwi", Kiwi},
    {"lemon", Lemon},
    {"pineapple", Pineapple},
    {"diamond", Diamond},
    {"emerald", Emerald},
    {"ruby", Ruby},
    {"amethyst", Amethyst},
    {"star", StarPicture},
    {"heart", Heart},
    {"crown", Crown},
    {"moon", Moon},
    {"coin", Coin},
    {"goldfish", Goldfish},
    {"cat", Cat},
    {"chick", Chick},
    {"frog", Frog},
    {"butterfly", Butterfly},
    {"mushroom", Mushroom},
    {"penguin", Penguin},
    {"pig", Pig},
    {"owl", Owl},
    {"whale", Whale},
};

// A negative or too large kind becomes 0, the question mark, so the table is never read outside
// its bounds.
int ValidKind(int kind) {
    return kind >= 0 && kind < kPictureCount ? kind : 0;
}

}  // namespace

// The number goes in unchecked: 99 gives "TileResources/99", though its picture would be that of
// kind 0.
std::string PictureResource(int kind) {
    return "TileResources/" + std::to_string(kind);
}

const char* PictureName(int kind) {
    return kPictures[ValidKind(kind)].name;
}

void PaintPicture(Painter& p, int kind, float size) {
    // The pen lives only for this call, so its reference to the painter cannot outlast it.
    kPictures[ValidKind(kind)].paint(Pen{p, size / 100.f});
}

SpritePtr TilePicture(int kind) {
    // The kind is corrected before the name is built, so a bad one asks for TileResources/0 and
    // not for a second name with the same picture. The lambda copies the corrected value.
    kind = ValidKind(kind);
    return Sprites::Paint(PictureResource(kind), 176, 176,
                          [kind](Painter& p) { PaintPicture(p, kind, 176); });
}

SpritePtr TileFace() {
    return Sprites::Paint("tilemaster/face", 232, 248, [](Painter& p) {
        p.EmbossedTile({4, 4, 224, 240}, 44, kIvory);
    });
}

SpritePtr TrayPanel() {
    return Sprites::Paint("tilemaster/tray", 520, 110, [](Painter& p) {
        p.Shadow({6, 10, 508, 96}, 30, 8, Color::Black().WithAlpha(0.4f));
        p.FillRoundedRectGradient({4, 4, 512, 98}, 30, Shade(kAccent, -0.55f), Shade(kAccent, -0.7f));
        p.StrokeRoundedRect({4, 4, 512, 98}, 30, 4, Shade(kAccent, 0.1f));
    });
}

SpritePtr SlotWell() {
    return Sprites::Paint("tilemaster/slot", 120, 128, [](Painter& p) {
        p.FillRoundedRect({6, 6, 108, 116}, 22, Color::Black().WithAlpha(0.28f));
        p.StrokeRoundedRect({6, 6, 108, 116}, 22, 3, Color::White().WithAlpha(0.08f));
    });
}

SpritePtr Background() {
    return Kit::Art::Background();
}

SpritePtr Panel(int width, int height) {
    return Kit::Art::Frame(width, height, kAccent);
}

SpritePtr ButtonFace(const std::string& key, Color color, int width, int height) {
    (void)key;
    return Kit::Art::BlockButton(width, height, color);
}

SpritePtr Glyph(const std::string& name) {
    using Kit::Art::Icon;
    struct Named {
        const char* name;
        Icon icon;
    };
    static const Named icons[] = {
        {"home", Icon::Home},    {"restart", Icon::Restart}, {"skip", Icon::Skip},
        {"putback", Icon::Undo}, {"addslot", Icon::Plus},    {"video", Icon::Video},
        {"heart", Icon::Heart},  {"close", Icon::Close},     {"replay", Icon::Replay}};
    // The coin has a painter of its own in the kit and no row in the table, so it is answered
    // before the search. A name found in neither place ends as a star, so callers get a picture
    // even for a misspelt name.
    if (name == "coin") return Kit::Art::Coin(128);
    for (const Named& n : icons)
        if (name == n.name)
            return Kit::Art::IconSprite(n.icon, 128, n.icon == Icon::Heart ? Hex(0xFF4F93) : Palette::kText);
    return Kit::Art::IconSprite(Icon::Star, 128);
}

SpritePtr Sparkle() {
    return Sprites::Paint("tilemaster/sparkle", 64, 64, [](Painter& p) {
        p.FillCircle({32, 32}, 14, Color::White().WithAlpha(0.35f));
        // White lets the colour that MergeEffect sets on the image decide the tint. The faint disc
        // under the four points gives the star its glow.
        p.FillStar({32, 32}, 30, 7, 4, 0, Color::White());
    });
}

SpritePtr Pixel() {
    return Sprites::Paint("tilemaster/pixel", 8, 8, [](Painter& p) { p.Clear(Color::White()); });
}

SpritePtr BarBack() {
    return Sprites::Paint("tilemaster/barback", 266, 20, [](Painter& p) {
        p.FillRoundedRect({0, 0, 266, 20}, 10, Color::Black().WithAlpha(0.45f));
    });
}

// Same size and corner radius as BarBack, so the fill covers the back exactly when full; a radius
// of 10 on a height of 20 makes the ends half circles.
SpritePtr BarFill() {
    return Sprites::Paint("tilemaster/barfill", 266, 20, [](Painter& p) {
        p.FillRoundedRectGradient({0, 0, 266, 20}, 10, Shade(kAccent, 0.35f), kAccent);
    });
}

namespace {

// Paints picture `kind` into the square at (x, y) of side `side`, darkened by `shade` (1 = as is).
void PictureAt(Painter& p, int kind, float x, float y, float side, float shade) {
    // The picture gets a canvas of its own, as the pen always draws from the origin and cannot be
    // moved. The canvas side is cut to whole pixels, while the drawing keeps the fraction.
    Painter pic(static_cast<int>(side), static_cast<int>(side));
    PaintPicture(pic, kind, side);
    const Image& img = pic.image();
    for (int py = 0; py < img.height; ++py)
        for (int px = 0; px < img.width; ++px) {
            const Rgba8 c = UnpackRgba8(img.At(px, py));
            // Empty pixels have to be skipped, since the colour is divided by alpha below.
            if (c.a == 0) continue;
            // The canvas is read as colour already multiplied by alpha, so the division restores
            // the plain colour before it is blended again. A stored 64 at alpha 128 becomes 0.5;
            // without this step soft edges would turn dark.
            const float a = c.a / 255.f;
            p.FillRect({x + px, y + py, 1, 1},
                       Color(c.r / 255.f / a * shade, c.g / 255.f / a * shade, c.b / 255.f / a * shade, a));
        }
}

}  // namespace

Image Avatar(int size) {
    Painter p(size, size);
    const float s = float(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Shade(kAccent, 0.1f), Shade(kAccent, -0.35f));
    // A covered tile behind, an open one on it, and three alike in a row below: the game at a glance.
    const RectF back{s * 0.1f, s * 0.07f, s * 0.46f, s * 0.5f};
    p.EmbossedTile(back, s * 0.08f, Shade(kIvory, -0.3f));
    // Shaded by 0.7 to sit with the darker tile under it. The open tile is drawn afterwards, since
    // it overlaps this one from 0.42 to 0.56 of the width.
    PictureAt(p, 7, back.x + s * 0.05f, back.y + s * 0.04f, s * 0.34f, 0.7f);
    const RectF front{s * 0.42f, s * 0.2f, s * 0.46f, s * 0.5f};
    p.EmbossedTile(front, s * 0.08f, kIvory);
    PictureAt(p, 21, front.x + s * 0.05f, front.y + s * 0.04f, s * 0.36f, 1);
    for (int i = 0; i < 3; ++i) {
        // The tiles start at 0.14, 0.39 and 0.64 of the width and are 0.22 wide, so the gaps are
        // 0.03 and the row ends at 0.86, leaving equal margins.
        const RectF mini{s * (0.14f + i * 0.25f), s * 0.74f, s * 0.22f, s * 0.22f};
        p.EmbossedTile(mini, s * 0.045f, kIvory);
        PictureAt(p, 16, mini.x + s * 0.03f, mini.y + s * 0.02f, s * 0.16f, 1);
    }
    return p.Take();
}

Image PictureSheet(int cell) {
    // The grid has room for 30 pictures, the rows listed in the table. With more kinds the extra
    // ones would be placed below the image, so the row count has to grow with the table.
    const int columns = 6, rows = 5;
    Painter p(columns * cell, rows * cell);
    p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom);
    for (int kind = 0; kind < kPictureCount; ++kind) {
        // Column and row are whole numbers before they are multiplied: with a cell of 100, kind 21
        // is in column 3 and row 3 and starts at (300, 300).
        const float x = float(kind % columns * cell), y = float(kind / columns * cell);
        p.EmbossedTile({x + cell * 0.06f, y + cell * 0.04f, cell * 0.88f, cell * 0.92f}, cell * 0.18f,
                       kIvory);
        Painter pic(int(cell * 0.72f), int(cell * 0.72f));
        PaintPicture(pic, kind, cell * 0.72f);
        const Image& img = pic.image();
        for (int py = 0; py < img.height; ++py)
            for (int px = 0; px < img.width; ++px) {
                const Rgba8 c = UnpackRgba8(img.At(px, py));
                if (c.a == 0) continue;
                const float a = c.a / 255.f;
                // The picture is 0.72 of a cell wide, so an offset of 0.14 centres it across; the
                // smaller 0.1 sets it a little high on the tile.
                p.FillRect({x + cell * 0.14f + px, y + cell * 0.1f + py, 1, 1},
                           Color(c.r / 255.f / a, c.g / 255.f / a, c.b / 255.f / a, a));
            }
    }
    return p.Take();
}

}  // namespace Velmora::Tilemaster::Art
