/*
 * Paints the shared pictures from vector shapes and hands them out as sprites. The sprite
 * functions build a cache key, then give Sprites::Paint a lambda that draws the picture at its own
 * pixel size. DrawIcon and PaintBlockFace draw into whatever Painter they are given, which is how
 * IconBlockButton puts an icon on a block face in one picture. Whatever a picture depends on must
 * be in its key, or two different pictures would share one cache entry. Coordinates are pixels
 * with y down, and later shapes cover earlier ones, so shadows come first and outlines last.
 */
#include "games/kit/look/KitArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::Kit {

// The place of a name in the list is its index into Palette::kAccents: "unblock" is third, so it
// gets kAccents[2]. Moving a name changes that game's colour, and a name added here needs an
// accent at the same index. The match is exact, so "Unblock" gets the neutral colour.
Color GameAccent(std::string_view folder) {
    // The hub's registry order, round the colour wheel of the palette's accents.
    static constexpr std::array<std::string_view, 10> games{
        "tumbleway", "ordering", "unblock",   "tilemaster",    "jigsaw",
        "sortball",  "birdsort", "onestroke", "numberconnect", "blockpuzzle"};
    for (size_t i = 0; i < games.size(); ++i)
        if (games[i] == folder) return Palette::kAccents[i];
    return Color::Hex(0x8892B0);
}

namespace Art {

namespace {

// Two hex digits for each of r, g, b and a, cut down rather than rounded: 0.5 gives 127, "7f".
// Colours that differ by less than one step of 255 can therefore end up with the same text, and so
// the same cached picture.
std::string Hex(Color c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", int(c.r * 255), int(c.g * 255), int(c.b * 255),
                  int(c.a * 255));
    return buf;
}
// A pill of 360 by 140 gets "kit/pill/360x140/" and its colour. There is room for one colour only:
// a picture with a second input must add it to `what` or to the end of the key, as Panel and Star
// do.
std::string Key(const std::string& what, int w, int h, Color c = Color::White()) {
    return "kit/" + what + "/" + std::to_string(w) + "x" + std::to_string(h) + "/" + Hex(c);
}

// The light of the house: a soft band fading down from the top edge, inside the shape itself (never a
// separate line that could show as a stray stroke).
void TopLight(Painter& p, RectF body, float radius, float strength) {
    // The band has the shape's own outline, so no edge of it shows.
    p.FillRoundedRectGradient(body, radius, Color(1, 1, 1, strength), Color(1, 1, 1, 0));
}

}  // namespace

// Shapes are placed as fractions of `s`, so an icon keeps its proportions at any size. The switch
// has no default: an icon added to the enum without a case here draws nothing, and its sprite
// stays empty. Details inside an icon are a darker shade of the ink or a see-through black or
// white, so they follow the ink or what lies under them.
void DrawIcon(Painter& p, Icon icon, Vec2 c, float s, Color ink) {
    const Vec2 o{c.x - s / 2, c.y - s / 2};  // top-left of the icon's square
    auto at = [&](float x, float y) { return Vec2{o.x + s * x, o.y + s * y}; };
    switch (icon) {
        case Icon::Gear: {
            // Teeth outline, then a bridge into the hole traced the other way round: with the non-zero
            // rule the hole stays empty.
            std::vector<Vec2> pts;
            // Four points make one tooth, two on the outer radius and two on the inner: 32 steps
            // of 11.25 degrees for 8 teeth. The loop runs to i == steps inclusive, so the outline
            // comes back to its first point before the path goes on to the hole.
            const int teeth = 8, steps = teeth * 4;
            for (int i = 0; i <= steps; ++i) {
                const float a = (i / float(steps)) * 2 * kPi;
                const float r = (i % 4 == 0 || i % 4 == 1) ? s * 0.44f : s * 0.33f;
                pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
            }
            // Both loops begin and end at angle 0, so the step into the hole and the polygon's
            // closing edge run along the same line and enclose no area. Turning the angle positive
            // here would fill the hole.
            for (int i = 0; i <= 32; ++i) {
                const float a = -(i / 32.f) * 2 * kPi;
                pts.push_back({c.x + s * 0.14f * std::cos(a), c.y + s * 0.14f * std::sin(a)});
            }
            p.FillPolygon(pts, ink);
            break;
        }
        case Icon::Share: {
            const Vec2 a = at(0.70f, 0.24f), b = at(0.28f, 0.50f), d = at(0.70f, 0.76f);
            p.Line(a, b, s * 0.07f, ink);
            p.Line(b, d, s * 0.07f, ink);
            for (Vec2 q : {a, b, d}) p.FillCircle(q, s * 0.13f, ink);
            break;
        }
        case Icon::Star:
            p.FillStar({c.x, c.y + s * 0.03f}, s * 0.42f, s * 0.19f, 5, 0, ink);
            break;
        case Icon::Video:
            p.FillRoundedRect({o.x + s * 0.14f, o.y + s * 0.28f, s * 0.5f, s * 0.44f}, s * 0.08f, ink);
            p.FillPolygon({at(0.66f, 0.5f), at(0.88f, 0.3f), at(0.88f, 0.7f)}, ink);
            break;
        case Icon::Play:
            p.FillPolygon({at(0.3f, 0.2f), at(0.3f, 0.8f), at(0.8f, 0.5f)}, ink);
            break;
        case Icon::Close:
            p.Line(at(0.27f, 0.27f), at(0.73f, 0.73f), s * 0.12f, ink);
            p.Line(at(0.73f, 0.27f), at(0.27f, 0.73f), s * 0.12f, ink);
            break;
        case Icon::Music:
            p.FillEllipse(at(0.34f, 0.72f), {s * 0.13f, s * 0.10f}, ink);
            p.FillEllipse(at(0.70f, 0.64f), {s * 0.13f, s * 0.10f}, ink);
            p.Line(at(0.45f, 0.72f), at(0.45f, 0.22f), s * 0.06f, ink, false);
            p.Line(at(0.81f, 0.64f), at(0.81f, 0.14f), s * 0.06f, ink, false);
            p.FillPolygon({at(0.42f, 0.18f), at(0.84f, 0.10f), at(0.84f, 0.24f), at(0.42f, 0.32f)}, ink);
            break;
        case Icon::Sound: {
            p.FillPolygon({at(0.12f, 0.38f), at(0.30f, 0.38f), at(0.50f, 0.18f), at(0.50f, 0.82f),
                           at(0.30f, 0.62f), at(0.12f, 0.62f)},
                          ink);
            // Two sound waves, each an arc from -50 to 50 degrees round a point just right of the
            // speaker, drawn as 12 short lines. The first point only sets `prev`, since there is
            // nothing to join it to yet.
            for (float r : {s * 0.16f, s * 0.30f}) {
                Vec2 prev{};
                for (int i = 0; i <= 12; ++i) {
                    const float a = (-50.f + i * (100.f / 12)) * kDeg2Rad;
                    const Vec2 q{o.x + s * 0.52f + r * std::cos(a), o.y + s * 0.50f + r * std::sin(a)};
                    if (i > 0) p.Line(prev, q, s * 0.06f, ink);
                    prev = q;
                }
            }
            break;
        }
        case Icon::Vibrate:
            p.FillRoundedRect({o.x + s * 0.34f, o.y + s * 0.16f, s * 0.32f, s * 0.68f}, s * 0.06f, ink);
            p.FillRoundedRect({o.x + s * 0.39f, o.y + s * 0.24f, s * 0.22f, s * 0.46f}, s * 0.03f,
                              Shade(ink, -0.6f));
            for (float side : {-1.f, 1.f}) {
                const float x0 = c.x + side * s * 0.25f, x1 = c.x + side * s * 0.37f;
                // A zigzag of four strokes from 0.30 to 0.70 of the height. Even strokes go from
                // x0 out to x1 and odd ones back, so each starts where the one before ended;
                // `side` mirrors it to the other edge of the phone.
                for (int i = 0; i < 4; ++i) {
                    const float y0 = o.y + s * (0.30f + 0.10f * i);
                    p.Line({i % 2 ? x1 : x0, y0}, {i % 2 ? x0 : x1, y0 + s * 0.10f}, s * 0.045f, ink);
                }
            }
            break;
        case Icon::Document:
            p.FillRoundedRect({o.x + s * 0.22f, o.y + s * 0.12f, s * 0.56f, s * 0.76f}, s * 0.07f, ink);
            for (int i = 0; i < 4; ++i)
                p.Line(at(0.32f, 0.30f + i * 0.13f), at(i == 3 ? 0.52f : 0.68f, 0.30f + i * 0.13f),
                       s * 0.045f, Shade(ink, -0.6f));
            break;
        case Icon::Heart:
            p.FillDistanceField(
                {o.x, o.y, s, s},
                [=](Vec2 q) {
                    // Two circles and a wedge, as one distance field.
                    const Vec2 l = at(0.36f, 0.40f), r = at(0.64f, 0.40f), tip = at(0.5f, 0.82f);
                    // Distances are negative inside a shape. `at` holds references to `o` and `s`,
                    // so this field may only be used while DrawIcon is still running.
                    const float dl = Vec2::Distance(q, l) - s * 0.17f;
                    const float dr = Vec2::Distance(q, r) - s * 0.17f;
                    // (nx, ny) is roughly a unit vector, the outward normal of the heart's lower
                    // right edge; flipping x gives the left one. Both edges pass through `tip`, so
                    // e1 and e2 are negative together only above it.
                    const float nx = 0.78f, ny = 0.62f;
                    const float e1 = (q.x - tip.x) * nx + (q.y - tip.y) * ny;
                    const float e2 = -(q.x - tip.x) * nx + (q.y - tip.y) * ny;
                    // The largest of the three distances keeps what is inside both edges and below
                    // the circles' centres, which cuts the wedge to a triangle. The smallest, on
                    // the next line, joins it with the two circles.
                    const float wedge = std::max({e1, e2, o.y + s * 0.40f - q.y});
                    return std::min({dl, dr, wedge});
                },
                ink);
            break;
        case Icon::Home:
            p.FillPolygon({at(0.5f, 0.1f), at(0.92f, 0.48f), at(0.08f, 0.48f)}, ink);
            p.FillRoundedRect({o.x + s * 0.2f, o.y + s * 0.42f, s * 0.6f, s * 0.44f}, s * 0.05f, ink);
            p.FillRoundedRect({o.x + s * 0.42f, o.y + s * 0.6f, s * 0.16f, s * 0.26f}, s * 0.03f,
                              Color(0, 0, 0, 0.35f));
            break;
        case Icon::Pause:
            p.FillRoundedRect({o.x + s * 0.22f, o.y + s * 0.18f, s * 0.19f, s * 0.64f}, s * 0.06f, ink);
            p.FillRoundedRect({o.x + s * 0.59f, o.y + s * 0.18f, s * 0.19f, s * 0.64f}, s * 0.06f, ink);
            break;
        case Icon::Undo:
        case Icon::Restart:
        case Icon::Replay: {
            // Most of a ring, open at the top right, with an arrow head at its open end: Undo turns
            // back (head down on the left), Restart goes round (head at the top right).
            const float r = s * 0.28f, w = s * 0.12f;
            // A point on the ring. With y down, growing angles run clockwise on the screen: 0 is
            // right, 90 the bottom, 180 left and 270 the top.
            auto on = [&](float degrees) {
                const float a = degrees * kDeg2Rad;
                return c + Vec2{std::cos(a), std::sin(a)} * r;
            };
            if (icon == Icon::Undo) {
                // From the left over the top to 400, which is 40 degrees, the lower right. Each
                // step draws up to d + 10, so the last d is 390.
                for (float d = 180; d < 400; d += 10) p.Line(on(d), on(d + 10), w, ink);
                const Vec2 tail = on(180);
                p.FillPolygon({tail + Vec2{-s * 0.17f, -s * 0.02f}, tail + Vec2{s * 0.17f, -s * 0.02f},
                               tail + Vec2{0, s * 0.2f}},
                              ink);
            } else if (icon == Icon::Replay) {
                // Three quarters of a ring opening at the top right, its head there.
                for (float d = -60; d > -330; d -= 10) p.Line(on(d), on(d - 10), w * 0.8f, ink);
                // The ring above starts here, at the upper right, and runs anticlockwise for 270
                // degrees to -330, the lower right.
                const Vec2 end = on(-60);
                p.FillPolygon({end + Vec2{-s * 0.16f, -s * 0.02f}, end + Vec2{s * 0.10f, -s * 0.14f},
                               end + Vec2{s * 0.06f, s * 0.14f}},
                              ink);
            } else {
                // Clockwise from the upper right, round the bottom and up to 250, just left of the
                // top: 290 degrees, with the gap at the top.
                for (float d = -40; d < 250; d += 10) p.Line(on(d), on(d + 10), w, ink);
                const Vec2 end = on(-45);
                p.FillPolygon({end + Vec2{-s * 0.16f, -s * 0.06f}, end + Vec2{s * 0.1f, -s * 0.12f},
                               end + Vec2{s * 0.04f, s * 0.14f}},
                              ink);
            }
            break;
        }
        case Icon::Back:
            p.FillPolygon({at(0.8f, 0.2f), at(0.8f, 0.8f), at(0.38f, 0.5f)}, ink);
            p.FillRoundedRect({o.x + s * 0.18f, o.y + s * 0.2f, s * 0.13f, s * 0.6f}, s * 0.04f, ink);
            break;
        case Icon::Skip:
            p.FillPolygon({at(0.2f, 0.2f), at(0.2f, 0.8f), at(0.62f, 0.5f)}, ink);
            p.FillRoundedRect({o.x + s * 0.69f, o.y + s * 0.2f, s * 0.13f, s * 0.6f}, s * 0.04f, ink);
            break;
        case Icon::Levels:
            // i % 3 is the column and i / 3 the row: i = 5 is the last column of the middle row.
            // Cells start at 0.17, 0.41 and 0.65 and are 0.18 wide, so the last ends at 0.83 and
            // the margins match.
            for (int i = 0; i < 9; ++i)
                p.FillRoundedRect({o.x + s * (0.17f + 0.24f * (i % 3)), o.y + s * (0.17f + 0.24f * (i / 3)),
                                   s * 0.18f, s * 0.18f},
                                  s * 0.04f, ink);
            break;
        case Icon::Next:
            p.Arrow(at(0.18f, 0.5f), at(0.84f, 0.5f), s * 0.14f, s * 0.34f, ink);
            break;
        case Icon::Left:
        case Icon::Right:
        case Icon::Previous: {
            // The chevron's tip lies at -sign * 0.16 of the size, so 1 points it left and -1
            // right. Previous is drawn exactly like Left.
            const float sign = icon == Icon::Right ? -1.f : 1.f;
            p.Line(c + Vec2{sign * s * 0.12f, -s * 0.28f}, c + Vec2{-sign * s * 0.16f, 0}, s * 0.12f, ink);
            p.Line(c + Vec2{-sign * s * 0.16f, 0}, c + Vec2{sign * s * 0.12f, s * 0.28f}, s * 0.12f, ink);
            break;
        }
        case Icon::Lock:
            // The body starts at the height of the ring's centre and is drawn after it, so only
            // the upper half shows, as the shackle.
            p.Ring(at(0.5f, 0.42f), s * 0.17f, s * 0.08f, ink);
            p.FillRoundedRect({o.x + s * 0.25f, o.y + s * 0.42f, s * 0.5f, s * 0.38f}, s * 0.07f, ink);
            p.FillCircle(at(0.5f, 0.58f), s * 0.05f, Color(0, 0, 0, 0.45f));
            break;
        case Icon::Hint:  // a light bulb
            p.FillCircle(at(0.5f, 0.4f), s * 0.26f, ink);
            p.FillRoundedRect({o.x + s * 0.38f, o.y + s * 0.6f, s * 0.24f, s * 0.2f}, s * 0.04f, ink);
            p.Line(at(0.4f, 0.86f), at(0.6f, 0.86f), s * 0.06f, ink);
            p.FillEllipse(at(0.42f, 0.32f), {s * 0.06f, s * 0.09f}, Color(1, 1, 1, 0.5f));
            break;
        case Icon::Plus:
            p.Line(at(0.5f, 0.2f), at(0.5f, 0.8f), s * 0.16f, ink);
            p.Line(at(0.2f, 0.5f), at(0.8f, 0.5f), s * 0.16f, ink);
            break;
    }
}

SpritePtr IconSprite(Icon icon, int size, Color color) {
    return Sprites::Paint(Key("icon" + std::to_string(int(icon)), size, size, color), size, size,
                          [=](Painter& p) {
                              DrawIcon(p, icon, {size / 2.f, size / 2.f}, float(size), color);
                          });
}

// `tip` is the fingertip in pixels from the top, while the pivot is a fraction measured from the
// bottom, hence the 1 minus: (34, 26) in 220 gives about (0.155, 0.88). Moving `tip` moves the
// drawing and the pivot together, so the fingertip stays on the point where the hand is placed.
SpritePtr Hand() {
    static constexpr int size = 220;
    static constexpr Vec2 tip{34, 26};
    return Sprites::Paint(
        "kit/hand", size, size,
        [](Painter& p) {
            // A soft shadow down and to the right, then the hand over it.
            p.Hand({tip.x + 6, tip.y + 8}, size * 0.86f, Color(0, 0, 0, 0.3f), Color(0, 0, 0, 0));
            p.Hand(tip, size * 0.86f, Color::Hex(0xFFE0C2), Color::Hex(0x3A2A20));
        },
        static_cast<float>(size), {tip.x / size, 1.f - tip.y / size});
}

// Lit and unlit stars have different names in the key, because their size and the default white
// are the same. Both use the same outer radius and centre, so a lit star laid over its empty slot
// covers it exactly.
SpritePtr Star(bool lit, int size) {
    return Sprites::Paint(Key(lit ? "star_lit" : "star_dark", size, size), size, size, [=](Painter& p) {
        const float s = float(size);
        const Vec2 c{s / 2, s / 2 + s * 0.03f};
        auto star = [&](Vec2 at, float r, Color fill) { p.FillStar(at, r, r * 0.45f, 5, 0, fill); };
        if (lit) {
            star({c.x, c.y + s * 0.03f}, s * 0.46f, Color(0, 0, 0, 0.3f));
            star(c, s * 0.46f, Color::Hex(0xF7A928));
            star({c.x, c.y - s * 0.02f}, s * 0.36f, Color::Hex(0xFFD54A));
            p.FillEllipse({c.x - s * 0.08f, c.y - s * 0.12f}, {s * 0.08f, s * 0.05f}, Color(1, 1, 1, 0.55f));
        } else {
            star(c, s * 0.46f, Color(0, 0, 0, 0.35f));
            star(c, s * 0.36f, Color(1, 1, 1, 0.10f));
        }
    });
}

SpritePtr Coin(int size) {
    return Sprites::Paint(Key("coin", size, size), size, size, [=](Painter& p) {
        const float s = float(size);
        const Vec2 c{s / 2, s / 2};
        // The darker disc sits 4% lower and shows below the face as the coin's edge. It reaches
        // 0.54 + 0.44 = 0.98 of the size, so it still fits in the picture.
        p.FillCircle({c.x, c.y + s * 0.04f}, s * 0.44f, Color::Hex(0xB7791F));
        p.FillCircleRadialGradient(c, s * 0.42f, Color::Hex(0xFFE27A), Color::Hex(0xF2A516),
                                   {-s * 0.1f, -s * 0.14f});
        p.Ring(c, s * 0.31f, s * 0.04f, Color::Hex(0xC98A12));
        p.FillStar(c, s * 0.18f, s * 0.08f, 5, 0, Color::Hex(0xC98A12));
    });
}

SpritePtr RoundButton(int size, Color color) {
    return Sprites::Paint(Key("round", size, size, color), size, size, [=](Painter& p) {
        const float s = float(size);
        p.FillCircle({s / 2, s / 2 + s * 0.03f}, s * 0.46f, Color(0, 0, 0, 0.35f));
        p.FillCircleRadialGradient({s / 2, s / 2}, s * 0.44f, Shade(color, 0.25f), Shade(color, -0.2f),
                                   {0, -s * 0.18f});
        p.Ring({s / 2, s / 2}, s * 0.43f, s * 0.025f, Color(1, 1, 1, 0.18f));
    });
}

SpritePtr Pill(int width, int height, Color color) {
    return Sprites::Paint(Key("pill", width, height, color), width, height, [=](Painter& p) {
        // The radius is half the face's height, which makes the ends half circles: at a height of
        // 140 the face is 126 high with radius 63. It starts 4 px from the top and leaves 10 below
        // for the shadow, so its middle lies 3 px above the picture's. The height must be more
        // than 14.
        const float w = float(width), h = float(height), r = (h - 14) / 2;
        p.Shadow({6, 10, w - 12, h - 14}, r, 8, Color(0, 0, 0, 0.35f));
        p.FillRoundedRectGradient({4, 4, w - 8, h - 14}, r, Shade(color, 0.15f), Shade(color, -0.15f));
        TopLight(p, {4, 4, w - 8, h - 14}, r, 0.22f);
    });
}

// The lip is the darker shape underneath: the face ends 8 px above the bottom of `r`, and that
// strip stays visible. The shadow's own box reaches 4 px below `r` before it is blurred, so
// callers should leave some room there, as BlockButton does.
void PaintBlockFace(Painter& p, RectF r, float radius, Color base) {
    p.Shadow({r.x + 2, r.y + 8, r.w - 4, r.h - 4}, radius, 8, Color::Black().WithAlpha(0.4f));
    p.FillRoundedRect({r.x, r.y + 6, r.w, r.h - 6}, radius, Shade(base, -0.4f));
    const RectF top{r.x, r.y, r.w, r.h - 8};
    p.FillRoundedRectGradient(top, radius, Shade(base, 0.18f), Shade(base, -0.12f));
    TopLight(p, top, radius, 0.3f);
}

SpritePtr BlockButton(int width, int height, Color color) {
    return Sprites::Paint(Key("block", width, height, color), width, height, [=](Painter& p) {
        const float w = float(width), h = float(height);
        // The corner radius follows the height up to 64: a button 140 high gets about 48, and the
        // limit is reached from about 183 on.
        PaintBlockFace(p, {8, 6, w - 16, h - 14}, std::min(64.f, (h - 14) * 0.38f), color);
    });
}

SpritePtr IconBlockButton(Icon icon, int size, Color color) {
    return Sprites::Paint(
        Key("iconblock" + std::to_string(int(icon)), size, size, color), size, size, [=](Painter& p) {
            const float s = float(size);
            // At size 160 the upper face runs from about 5 to 145, with the 8 px lip below it. Its
            // middle is 75, which is where 0.47 of the size puts the icon; the middle of the
            // picture, 80, would look too low.
            PaintBlockFace(p, {s * 0.045f, s * 0.034f, s * 0.91f, s * 0.92f}, s * 0.23f, color);
            // The icon sits on the face's middle, above the lip.
            DrawIcon(p, icon, {s / 2, s * 0.47f}, s * 0.55f, Color::White());
        });
}

namespace {

void PaintPanel(Painter& p, float w, float h, float r, Color top, Color bottom) {
    // The body keeps 14 px free below and 6 above, because the shadow falls downwards. The shadow,
    // the light and the outline use the same radius, so the corners run together.
    const RectF body{8, 6, w - 16, h - 20};
    p.Shadow({10, 16, w - 20, h - 22}, r, 12, Color(0, 0, 0, 0.40f));
    p.FillRoundedRectGradient(body, r, top, bottom);
    TopLight(p, body, r, 0.08f);
    p.StrokeRoundedRect(body, r, 3, Color(1, 1, 1, 0.12f));
}
// 0.22 of the shorter side, at most 64, which is reached from about 291 px on. A small card thus
// keeps a straight part between its corners.
float PanelRadius(float w, float h) {
    return std::min(64.f, std::min(w, h) * 0.22f);
}

void PaintFrame(Painter& p, float w, float h, float r, Color accent) {
    const RectF body{8, 6, w - 16, h - 20};
    p.Shadow({12, 16, w - 24, h - 22}, r, 12, Color(0, 0, 0, 0.45f));
    p.FillRoundedRectGradient(body, r, Shade(Palette::kPanel, 0.06f), Shade(Palette::kPanel, -0.18f));
    TopLight(p, body, r, 0.06f);
    // WithAlpha sets the outline's own opacity, whatever alpha the accent came with.
    p.StrokeRoundedRect(body, r, 6, accent.WithAlpha(0.95f));
}
// A gentler corner than a plain panel's: the limit of 64 is reached only when the shorter side is
// about 534 px.
float FrameRadius(float w, float h) {
    return std::min(64.f, std::min(w, h) * 0.12f);
}

}  // namespace

SpritePtr Panel(int width, int height, Color top, Color bottom) {
    // Key takes the top colour only, so the bottom one is added to its end; otherwise two panels
    // of the same size and top colour would share one picture.
    return Sprites::Paint(Key("panel", width, height, top) + Hex(bottom), width, height, [=](Painter& p) {
        const float w = float(width), h = float(height);
        PaintPanel(p, w, h, PanelRadius(w, h), top, bottom);
    });
}

SpritePtr Frame(int width, int height, Color accent) {
    return Sprites::Paint(Key("frame", width, height, accent), width, height, [=](Painter& p) {
        const float w = float(width), h = float(height);
        PaintFrame(p, w, h, FrameRadius(w, h), accent);
    });
}

SpritePtr Background() {
    // A small 9:16 picture is enough for a plain gradient. It takes no input, so a fixed key will
    // do; CoverView can scale such a picture up to the view.
    return Sprites::Paint("kit/background", 90, 160, [](Painter& p) {
        p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom);
    });
}

}  // namespace Art
}  // namespace Velmora::Kit
