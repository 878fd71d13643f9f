/*
 * Draws the game's pictures with painter calls. The game's own sprites go through Sprites::Paint
 * under a name, while shared shapes such as button faces, frames and house icons come from
 * Kit::Art in this game's colours. Whatever changes a named picture has to be part of its name, as
 * the level state and the glyph's shade are. Avatar alone returns a plain image, painted afresh at
 * the size asked for.
 */
#include "games/onestroke/OneStroke_Art.h"

#include <cmath>
#include <vector>

#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::OneStroke::Art {
namespace {

constexpr float kPi = 3.14159265358979f;

// The question mark of the how-to-play button (the house icon set has none).
void PaintHelp(Painter& p, Color c) {
    const float m = 64, w = 13;
    const Vec2 centre{m, 46};
    // The hook starts at the left of a circle of radius 20, at 180 degrees, and sweeps 225 degrees
    // in 28 short lines. It ends at 405, that is 45 degrees: 64 + 14.1 and 46 + 14.1, the point
    // (78.1, 60.1) where the next line takes over.
    Vec2 last = centre + Vec2{-20, 0};
    for (int i = 1; i <= 28; ++i) {
        const float a = (180.f + 225.f * float(i) / 28.f) * kPi / 180;
        const Vec2 next = centre + Vec2{std::cos(a), std::sin(a)} * 20.f;
        p.Line(last, next, w, c);
        last = next;
    }
    p.Line({m + 14.1f, 60.1f}, {m, 72}, w, c);
    p.Line({m, 72}, {m, 80}, w, c);
    p.FillCircle({m, 100}, 8, c);
}

}  // namespace

Color Accent() {
    return Kit::GameAccent("onestroke");
}

Color Ink() {
    return Color::Hex(0x1E2A44);
}

SpritePtr Marker() {
    return Sprites::Paint("onestroke/marker", 64, 64, [](Painter& p) {
        // Painted first, a little larger and 1.5 lower than the ball, so only a dark rim shows.
        // Its lowest point is 33.5 + 30 = 63.5, just inside the 64-pixel picture.
        p.FillCircle({32, 33.5f}, 30, Color(0, 0, 0, 0.35f));
        p.GlossyBall({32, 32}, 28, Color::Hex(0xE9EDF7));
        p.Ring({32, 32}, 27, 3, Color::Hex(0x56688F));
    });
}

SpritePtr Pin() {
    return Sprites::Paint("onestroke/pin", 64, 64, [](Painter& p) {
        // Radius 20 against the marker's 28 on an equal canvas, so at the same scale the marker's
        // rim stays visible around the pin.
        p.GlossyBall({32, 32}, 20, Accent());
        p.Ring({32, 32}, 20, 2.5f, Shade(Accent(), -0.35f));
    });
}

SpritePtr Chevron() {
    // Wide arms reach past the repeat badge, so an edge both one-way and repeated shows both; the
    // arms meet at a sharp angle, so the arrowhead still reads as one when turned.
    return Sprites::Paint("onestroke/chevron", 80, 56, [](Painter& p) {
        const Color ink = Color::Hex(0xF4F6FB);
        // Both shadow arms come before both light arms; otherwise the second shadow would darken
        // the first arm at the tip. The width of 13 against 9 leaves a dark edge.
        p.Line({15, 49}, {40, 10}, 13, Color(0, 0, 0, 0.35f));
        p.Line({40, 10}, {65, 49}, 13, Color(0, 0, 0, 0.35f));
        p.Line({16, 47}, {40, 9}, 9, ink);
        p.Line({40, 9}, {64, 47}, 9, ink);
    });
}

SpritePtr Badge() {
    return Sprites::Paint("onestroke/badge", 48, 48, [](Painter& p) {
        p.FillCircle({24, 24}, 23, Shade(Accent(), -0.45f));
        // The smaller disc leaves a rim 23 - 19.5 = 3.5 wide.
        p.FillCircle({24, 24}, 19.5f, Color::Hex(0x2A3656));
    });
}

SpritePtr Hand() {
    return Kit::Art::Hand();
}

SpritePtr Background() {
    return Kit::Art::Background();
}

SpritePtr RoundFace(bool accent) {
    return Kit::Art::RoundButton(160, accent ? Accent() : Shade(Palette::kPanel, 0.1f));
}

SpritePtr WideFace(bool accent) {
    return Kit::Art::Pill(420, 150, accent ? Accent() : Shade(Palette::kPanel, 0.1f));
}

SpritePtr Panel(int w, int h) {
    return Kit::Art::Frame(w, h, Accent());
}

SpritePtr LevelFace(const std::string& state) {
    return Sprites::Paint("onestroke/level/" + state, 150, 150, [state](Painter& p) {
        // Any state other than "current" and "passed" gets the dark face, "locked" among them.
        const Color base = state == "current"  ? Accent()
                           : state == "passed" ? Color::Hex(0x3C8D6B)
                                               : Shade(Palette::kPanel, -0.05f);
        p.Shadow({8, 12, 134, 132}, 30, 8, Color(0, 0, 0, 0.4f));
        p.FillRoundedRectGradient({6, 6, 138, 134}, 30, Shade(base, 0.16f), Shade(base, -0.16f));
        p.FillRoundedRect({30, 14, 90, 8}, 4, Color(1, 1, 1, 0.18f));
        if (state == "current") p.StrokeRoundedRect({6, 6, 138, 134}, 30, 5, Color(1, 1, 1, 0.7f));
    });
}

SpritePtr Glyph(const std::string& name, bool light) {
    const Color c = light ? Color::Hex(0xF4F6FB) : Ink();
    using Kit::Art::Icon;
    static const std::pair<const char*, Icon> kIcons[] = {
        {"home", Icon::Home},     {"undo", Icon::Undo},   {"hint", Icon::Hint},   {"replay", Icon::Replay},
        {"levels", Icon::Levels}, {"left", Icon::Left},   {"right", Icon::Right}, {"lock", Icon::Lock},
        {"next", Icon::Next},     {"close", Icon::Close}, {"video", Icon::Video}};
    // `name` is a std::string, so this compares the text and not the pointers.
    for (const auto& [key, icon] : kIcons)
        if (name == key) return Kit::Art::IconSprite(icon, 128, c);
    // A name outside the table, "help" included, ends as a question mark. The name and the shade
    // both go into the key, so the light and dark versions stay separate.
    return Sprites::Paint("onestroke/glyph/" + name + (light ? "/light" : "/dark"), 128, 128,
                          [c](Painter& p) { PaintHelp(p, c); });
}

SpritePtr Splash() {
    return Sprites::Paint("onestroke/splash", 4, 4, [](Painter& p) { p.Clear(Color::White()); });
}

Image Avatar(int size) {
    Painter p(size, size);
    const float s = float(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Color::Hex(0x2A3656), Color::Hex(0x141A2C));
    // The house of the nursery puzzle: a square, its diagonals and a roof.
    const std::vector<Vec2> v{{0.25f, 0.80f}, {0.75f, 0.80f}, {0.75f, 0.45f}, {0.25f, 0.45f}, {0.5f, 0.2f}};
    auto at = [&](int i) { return v[size_t(i)] * s; };
    // The drawn edges run 0-1-2-4-3 and the owed ones go on 3-0-2-3-1, so the eight together form
    // one unbroken stroke from vertex 0 to vertex 1.
    const int drawn[][2] = {{0, 1}, {1, 2}, {2, 4}, {4, 3}};
    const int owed[][2] = {{3, 0}, {0, 2}, {2, 3}, {3, 1}};
    // The owed edges go first, so the accent stroke lies on top where they cross.
    for (auto& e : owed) p.Line(at(e[0]), at(e[1]), s * 0.045f, Color::Hex(0x5C6F99));
    for (auto& e : drawn) p.Line(at(e[0]), at(e[1]), s * 0.06f, Accent());
    for (int i = 0; i < 5; ++i) {
        p.FillCircle(at(i), s * 0.062f, Color::Hex(0xE9EDF7));
        // Vertex 3, where the drawn part ends, keeps its plain dot; the hand is placed there.
        if (i != 3) p.FillCircle(at(i), s * 0.036f, Accent());
    }
    p.Hand(at(3) + Vec2{s * 0.02f, s * 0.02f}, s * 0.42f, Color::Hex(0xFFF3E6), Color::Hex(0x1E2A44));
    return p.Take();
}

}  // namespace Velmora::OneStroke::Art
