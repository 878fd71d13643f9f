#include "games/onestroke/OneStroke_Art.h"

#include <cmath>
#include <vector>

#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::OneStroke::Art {
namespace {

constexpr float kPi = 3.14159265358979f;

// A stroked arc from `from` to `to` degrees (0 = right, growing clockwise on screen).
void Arc(Painter& p, Vec2 c, float r, float from, float to, float width, Color color) {
    const int steps = 28;
    Vec2 last = c + Vec2{std::cos(from * kPi / 180), std::sin(from * kPi / 180)} * r;
    for (int i = 1; i <= steps; ++i) {
        const float a = (from + (to - from) * float(i) / steps) * kPi / 180;
        const Vec2 next = c + Vec2{std::cos(a), std::sin(a)} * r;
        p.Line(last, next, width, color);
        last = next;
    }
}

// An arrow head at `tip` pointing along `dir` (a unit vector).
void Head(Painter& p, Vec2 tip, Vec2 dir, float size, Color color) {
    const Vec2 side{-dir.y, dir.x};
    p.FillPolygon({tip + dir * (size * 0.35f), tip - dir * (size * 0.65f) + side * (size * 0.62f),
                   tip - dir * (size * 0.65f) - side * (size * 0.62f)},
                  color);
}

void PaintGlyph(Painter& p, const std::string& name, Color ink) {
    const Color c = ink;
    const float s = 128, m = s / 2, w = 13;
    if (name == "home") {
        const std::vector<Vec2> outline{{28, 62}, {64, 28}, {100, 62}, {100, 102}, {28, 102}};
        for (size_t i = 0; i < outline.size(); ++i)
            p.Line(outline[i], outline[(i + 1) % outline.size()], w, c);
        p.FillRoundedRect({54, 72, 20, 30}, 4, c);
    } else if (name == "undo" || name == "replay") {
        // Undo turns back over the top (head at its left end); replay runs almost round.
        const bool replay = name == "replay";
        const float from = replay ? -50 : 20, to = replay ? 235 : -200;
        const Vec2 centre{m, m + 6};
        const float r = 34;
        Arc(p, centre, r, from, to, w, ink);
        const float a = to * kPi / 180;
        const Vec2 end = centre + Vec2{std::cos(a), std::sin(a)} * r;
        const Vec2 along = replay ? Vec2{-std::sin(a), std::cos(a)} : Vec2{std::sin(a), -std::cos(a)};
        Head(p, end + along * 6.f, along, 34, ink);
    } else if (name == "hint") {
        p.FillCircle({m, 50}, 28, c);
        p.FillRoundedRect({48, 66, 32, 22}, 5, c);
        p.FillRoundedRect({50, 92, 28, 8}, 4, c);
        p.FillRoundedRect({54, 104, 20, 7}, 3.5f, c);
        for (float a : {-150.f, -90.f, -30.f}) {
            const Vec2 d{std::cos(a * kPi / 180), std::sin(a * kPi / 180)};
            p.Line(Vec2{m, 50} + d * 38.f, Vec2{m, 50} + d * 50.f, 7, c);
        }
    } else if (name == "levels") {
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) p.FillRoundedRect({24.f + k * 29, 24.f + r * 29, 22, 22}, 5, c);
    } else if (name == "left" || name == "right") {
        const float d = name == "left" ? -1.f : 1.f;
        p.Line({m - 14 * d, 30}, {m + 16 * d, m}, w + 3, c);
        p.Line({m + 16 * d, m}, {m - 14 * d, 98}, w + 3, c);
    } else if (name == "help") {
        Arc(p, {m, 46}, 20, 180, 405, w, c);
        p.Line({m + 14.1f, 60.1f}, {m, 72}, w, c);
        p.Line({m, 72}, {m, 80}, w, c);
        p.FillCircle({m, 100}, 8, c);
    } else if (name == "lock") {
        p.Ring({m, 52}, 22, 11, c);
        p.FillRoundedRect({32, 56, 64, 50}, 10, c);
    } else if (name == "next") {
        p.Arrow({26, m}, {104, m}, 18, 40, c);
    } else if (name == "close") {
        p.Line({36, 36}, {92, 92}, w + 2, c);
        p.Line({92, 36}, {36, 92}, w + 2, c);
    }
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
        p.FillCircle({32, 33.5f}, 30, Color(0, 0, 0, 0.35f));
        p.GlossyBall({32, 32}, 28, Color::Hex(0xE9EDF7));
        p.Ring({32, 32}, 27, 3, Color::Hex(0x56688F));
    });
}

SpritePtr Pin() {
    return Sprites::Paint("onestroke/pin", 64, 64, [](Painter& p) {
        p.GlossyBall({32, 32}, 20, Accent());
        p.Ring({32, 32}, 20, 2.5f, Shade(Accent(), -0.35f));
    });
}

SpritePtr Chevron() {
    // Wide arms reach past the repeat badge, so an edge both one-way and repeated shows both; the
    // arms meet at a sharp angle, so the arrowhead still reads as one when turned.
    return Sprites::Paint("onestroke/chevron", 80, 56, [](Painter& p) {
        const Color ink = Color::Hex(0xF4F6FB);
        p.Line({15, 49}, {40, 10}, 13, Color(0, 0, 0, 0.35f));
        p.Line({40, 10}, {65, 49}, 13, Color(0, 0, 0, 0.35f));
        p.Line({16, 47}, {40, 9}, 9, ink);
        p.Line({40, 9}, {64, 47}, 9, ink);
    });
}

SpritePtr Badge() {
    return Sprites::Paint("onestroke/badge", 48, 48, [](Painter& p) {
        p.FillCircle({24, 24}, 23, Shade(Accent(), -0.45f));
        p.FillCircle({24, 24}, 19.5f, Color::Hex(0x2A3656));
    });
}

SpritePtr Hand() {
    // The fingertip is the pivot, so the hand points at the vertex it stands on.
    return Sprites::Paint("onestroke/hand", 120, 140,
                          [](Painter& p) {
                              p.Hand({22, 14}, 120, Color::Hex(0xFFF3E6), Color::Hex(0x1E2A44));
                          },
                          100, {22.f / 120.f, 1.f - 14.f / 140.f});
}

SpritePtr Background() {
    return Sprites::Paint("onestroke/background", 90, 160, [](Painter& p) {
        p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom);
    });
}

SpritePtr RoundFace(bool accent) {
    const Color base = accent ? Accent() : Shade(Palette::kPanel, 0.1f);
    return Sprites::Paint(
        accent ? "onestroke/face/round" : "onestroke/face/rounddark", 160, 160, [base](Painter& p) {
            p.FillCircle({80, 84}, 74, Color(0, 0, 0, 0.35f));
            p.FillCircleRadialGradient({80, 80}, 70, Shade(base, 0.22f), Shade(base, -0.18f), {0, -28});
            p.Ring({80, 80}, 69, 4, Color(1, 1, 1, 0.16f));
        });
}

SpritePtr WideFace(bool accent) {
    const Color base = accent ? Accent() : Shade(Palette::kPanel, 0.1f);
    return Sprites::Paint(
        accent ? "onestroke/face/wide" : "onestroke/face/widedark", 420, 150, [base](Painter& p) {
            p.Shadow({10, 18, 400, 124}, 60, 10, Color(0, 0, 0, 0.4f));
            p.FillRoundedRectGradient({8, 8, 404, 126}, 60, Shade(base, 0.18f), Shade(base, -0.16f));
            p.FillRoundedRect({60, 18, 300, 10}, 5, Color(1, 1, 1, 0.22f));
        });
}

SpritePtr Panel(int w, int h) {
    return Sprites::Paint(
        "onestroke/panel/" + std::to_string(w) + "x" + std::to_string(h), w, h, [w, h](Painter& p) {
            const float fw = float(w), fh = float(h), r = 36;
            p.Shadow({8, 14, fw - 16, fh - 18}, r, 12, Color(0, 0, 0, 0.45f));
            p.FillRoundedRectGradient({6, 6, fw - 12, fh - 16}, r, Shade(Palette::kPanel, 0.08f),
                                      Shade(Palette::kPanel, -0.12f));
            p.StrokeRoundedRect({6, 6, fw - 12, fh - 16}, r, 4, Accent().WithAlpha(0.85f));
        });
}

SpritePtr LevelFace(const std::string& state) {
    return Sprites::Paint("onestroke/level/" + state, 150, 150, [state](Painter& p) {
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
    return Sprites::Paint("onestroke/glyph/" + name + (light ? "/light" : "/dark"), 128, 128,
                          [name, c](Painter& p) { PaintGlyph(p, name, c); });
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
    const int drawn[][2] = {{0, 1}, {1, 2}, {2, 4}, {4, 3}};
    const int owed[][2] = {{3, 0}, {0, 2}, {2, 3}, {3, 1}};
    for (auto& e : owed) p.Line(at(e[0]), at(e[1]), s * 0.045f, Color::Hex(0x5C6F99));
    for (auto& e : drawn) p.Line(at(e[0]), at(e[1]), s * 0.06f, Accent());
    for (int i = 0; i < 5; ++i) {
        p.FillCircle(at(i), s * 0.062f, Color::Hex(0xE9EDF7));
        if (i != 3) p.FillCircle(at(i), s * 0.036f, Accent());
    }
    p.Hand(at(3) + Vec2{s * 0.02f, s * 0.02f}, s * 0.42f, Color::Hex(0xFFF3E6), Color::Hex(0x1E2A44));
    return p.Take();
}

}  // namespace Velmora::OneStroke::Art
