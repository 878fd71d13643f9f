/*
 * Paints the game's pictures with Painter calls and hands most of them out through Sprites::Paint
 * under a string key; where a kind, number or switch state changes the request, it is part of that
 * key. A bird is split into layers: PaintBird draws the body, while the wing, eyelid and outline
 * are sprites of their own, made at the same pixels per world unit so they fit over or behind it.
 * KindColor and KindSymbol together decide how a kind looks. Avatar differs from the rest in
 * returning a plain Image, with the wings painted in.
 */
#include "games/birdsort/BirdSort_Art.h"

#include <algorithm>
#include <cmath>

#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::BirdSort::Art {
namespace {

const Color kAccent = Kit::GameAccent("birdsort");
// Divided by kBirdWorldSize this gives about 122 pixels per world unit. Body, wing, eyelid and
// outline all use that density, so a change here that leaves one of them out would put the parts
// out of scale with each other.
constexpr int kBirdPixels = 128;
constexpr Color kInk = Color::Hex(0x1B1F33);
constexpr Color kBeak = Color::Hex(0xFFB627);
constexpr Color kBark = Color::Hex(0x7A5230);

// Weighted brightness; the weights add up to 1, so white gives 1 and black 0. PaintBird compares
// it with 0.62 to choose a dark or a light symbol.
float Luma(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The symbol each kind wears on its breast; kinds past the palette's twelve colours take a
// colour again but a symbol of their own and a crest, so no two kinds look alike.
int KindSymbol(int kind) {
    // Kind 13 takes again[1], symbol 4, and kind 16 takes again[4], symbol 8. The clamp keeps a
    // kind above 16 on the last entry instead of reading past the table.
    static const int again[5] = {6, 4, 9, 11, 8};
    return kind < 12 ? kind : again[std::clamp(kind - 12, 0, 4)];
}
bool HasCrest(int kind) {
    // Kind 16 is left out because PaintBird gives it a crown on the same part of the head.
    return kind >= 12 && kind != 16;
}

}  // namespace

Color KindColor(int kind) {
    if (kind < 12) return Palette::Piece(kind);
    // Past the palette's twelve: its colours again, each with a crest and a symbol of its own;
    // the boss is rose red and crowned.
    static const int again[4] = {1, 3, 7, 0};
    // Kind 14 takes again[2], so palette colour 7, while KindSymbol gives it symbol 9: the two
    // tables are indexed alike but hold different numbers, which is what separates it from plain
    // kind 7. Keep both in step when a kind is added.
    if (kind < 16) return Palette::Piece(again[std::clamp(kind - 12, 0, 3)]);
    return Color::Hex(0xD1495B);
}

// The bird faces right: tail on the left, head and beak on the right, feet at the bottom.
void PaintBird(Painter& p, int kind, Vec2 o, float size, bool withWing) {
    // The bird is laid out on a 128 by 128 square whose centre (64, 64) lands on `o`. At size 256
    // and o = (128, 128), s is 2 and the head's P(84, 46) becomes (168, 92). P moves points only,
    // so radii and line widths must be multiplied by s separately.
    const float s = size / 128.f;
    auto P = [&](float x, float y) { return Vec2{o.x + (x - 64) * s, o.y + (y - 64) * s}; };
    const Color body = KindColor(kind);
    const Color dark = Shade(body, -0.3f);
    // Tail, feet, then the body over them.
    p.FillPolygon({P(30, 70), P(4, 52), P(8, 70), P(2, 86), P(30, 90)}, dark);
    p.Line(P(58, 104), P(56, 118), 4 * s, kBeak);
    p.Line(P(74, 104), P(76, 118), 4 * s, kBeak);
    p.FillEllipse(P(62, 78), Vec2{42, 34} * s, body);
    p.FillCircle(P(84, 46), 26 * s, body);
    // A lighter belly patch, the ground on which the symbol is drawn further down.
    p.FillEllipse(P(70, 88), Vec2{28, 20} * s, Shade(body, 0.38f));
    p.FillEllipse(P(74, 30), Vec2{14, 7} * s, Color(1, 1, 1, 0.35f));
    p.FillEllipse(P(52, 62), Vec2{16, 8} * s, Color(1, 1, 1, 0.22f));
    // Three feathers at x 72, 81 and 90, the middle one 3 higher. They come after the head circle,
    // so they lie over it.
    if (HasCrest(kind))
        for (int i = 0; i < 3; ++i)
            p.FillEllipse(P(72.f + 9 * i, 20.f - 3 * (i == 1)), Vec2{5, 11} * s, dark);
    if (kind == 16) {  // the boss: a crown
        p.FillPolygon({P(66, 26), P(64, 4), P(76, 16), P(86, 0), P(96, 16), P(108, 4), P(104, 26)},
                      Color::Hex(0xFFD23F));
        p.FillCircle(P(86, 14), 3.5f * s, Color::Hex(0xE63946));
    }
    p.FillPolygon({P(106, 40), P(126, 50), P(106, 58)}, kBeak);
    p.Line(P(107, 49), P(122, 50), 1.5f * s, Shade(kBeak, -0.35f));
    p.FillCircle(P(92, 40), 8 * s, Color::White());
    p.FillCircle(P(94, 41), 4.5f * s, kInk);
    p.FillCircle(P(95.5f, 39), 1.6f * s, Color::White());
    p.FillCircle(P(100, 56), 4 * s, Color::Hex(0xFF8FA3, false).WithAlpha(0.55f));
    // Bright bodies get a dark symbol and the others a near-white one. The test uses the body
    // colour, not the paler belly patch the symbol lies on.
    const Color mark = Luma(body) > 0.62f ? kInk.WithAlpha(0.8f) : Color(1, 1, 1, 0.9f);
    DrawSymbol(p, KindSymbol(kind), P(68, 88), 22 * s, mark);
    // Painted last so that it covers the body. BirdBody passes false because its wing is a sprite
    // that moves by itself; Avatar passes true because its birds stand still.
    if (withWing) p.FillEllipse(P(52, 74), Vec2{24, 15} * s, dark);
}

SpritePtr BirdBody(int kind) {
    return Sprites::Paint(
        "birdsort/bird/" + std::to_string(kind), kBirdPixels, kBirdPixels,
        [kind](Painter& p) {
            // Centre (64, 64) and size 128 make the scale 1, so the layout's coordinates are this
            // sprite's pixels.
            PaintBird(p, kind, {64, 64}, 128, false);
        },
        kBirdPixels / kBirdWorldSize);
}

// The wing rides on the body, its pivot at the shoulder (the sprite's right middle).
SpritePtr BirdWing(int kind) {
    return Sprites::Paint(
        "birdsort/wing/" + std::to_string(kind), 64, 40,
        [kind](Painter& p) {
            // The same shade PaintBird uses for the tail and for its painted-in wing.
            const Color c = Shade(KindColor(kind), -0.3f);
            // The wing's root is the edge at x 62, from y 14 to 26, next to the pivot at (64, 20).
            // Turning the sprite therefore swings the tip and hardly moves the root.
            p.FillPolygon({{62, 14}, {40, 4}, {12, 8}, {2, 22}, {18, 30}, {44, 32}, {62, 26}}, c);
            p.Line({50, 14}, {14, 14}, 2, Shade(c, -0.25f));
            p.Line({50, 22}, {10, 22}, 2, Shade(c, -0.25f));
            p.FillEllipse({44, 12}, {12, 4}, Color(1, 1, 1, 0.2f));
        },
        kBirdPixels / kBirdWorldSize, {1.f, 0.5f});
}

SpritePtr BirdEyelid(int kind) {
    return Sprites::Paint(
        "birdsort/eyelid/" + std::to_string(kind), 24, 24,
        [kind](Painter& p) {
            // Radius 9 against the eye white's 8, in the body's colour, so the lid hides the whole
            // eye when centred on it; the darker line below reads as the closed lid.
            p.FillCircle({12, 12}, 9, KindColor(kind));
            p.Line({4, 13}, {20, 13}, 2, Shade(KindColor(kind), -0.45f));
        },
        kBirdPixels / kBirdWorldSize);
}

// A glow around the bird's silhouette, drawn behind it while it is selected.
SpritePtr BirdOutline(int kind) {
    // The canvas is 152 pixels square, 12 more than the body's on each side. The shape is the same
    // for each kind, without crest or crown; the kind only goes into the key.
    return Sprites::Paint(
        "birdsort/outline/" + std::to_string(kind), kBirdPixels + 24, kBirdPixels + 24,
        [kind](Painter& p) {
            // The middle of the 152 canvas, so the body's coordinates shift by 12. With g = 10 the
            // beak's tip reaches x 148 and the tail x 4, both still on the canvas; a larger growth
            // needs a larger margin.
            const Vec2 o{76, 76};
            auto P = [&](float x, float y) { return Vec2{o.x + x - 64, o.y + y - 64}; };
            // The bird's silhouette grown by `g` pixels: a dark rim outside a gold one, so it
            // shows on light and dark birds alike.
            auto silhouette = [&](float g, Color c) {
                // These numbers repeat the ellipse, head, tail and beak of PaintBird. If the
                // bird's shape changes there, change it here too, or the glow no longer follows
                // the body.
                p.FillEllipse(P(62, 78), {42 + g, 34 + g}, c);
                p.FillCircle(P(84, 46), 26 + g, c);
                p.FillPolygon(
                    {P(30 + g, 70 - g), P(4 - g, 52 - g), P(8 - g, 70), P(2 - g, 86 + g), P(30, 90 + g)}, c);
                p.FillPolygon({P(106 - g, 40 - g), P(126 + g, 50), P(106 - g, 58 + g)}, c);
            };
            // The wider dark shape must come first: the gold one, 3 pixels smaller, then leaves
            // just its rim showing. In the other order the dark shape would dull the gold.
            silhouette(10, Color(0.05f, 0.05f, 0.1f, 0.55f));
            silhouette(7, Color::Hex(0xFFD23F));
            (void)kind;
        },
        kBirdPixels / kBirdWorldSize);
}

// A bark-brown branch growing from its left end (the screen edge) with a few leaves.
SpritePtr Branch() {
    // 460 pixels at 100 per unit make 4.6 world units, the same as kBranchWorldLength. The pivot
    // at the middle of the left edge lets the branch be placed by the end it grows from.
    return Sprites::Paint(
        "birdsort/branch", 460, 70,
        [](Painter& p) {
            p.Shadow({0, 28, 456, 26}, 13, 8, Color(0, 0, 0, 0.35f));
            p.FillRoundedRectGradient({0, 22, 452, 24}, 12, Shade(kBark, 0.25f), Shade(kBark, -0.25f));
            p.FillRoundedRect({6, 25, 440, 6}, 3, Color(1, 1, 1, 0.18f));
            // Each twig ends where a leaf is painted later: this one stops at (150, 8), under the
            // leaf at (156, 8).
            p.Line({120, 34}, {150, 8}, 7, kBark);
            p.Line({300, 34}, {330, 60}, 6, kBark);
            const Color leaf = Color::Hex(0x6BBF3A);
            p.FillEllipse({156, 8}, {16, 7}, leaf);
            p.FillEllipse({336, 62}, {15, 6}, Shade(leaf, -0.15f));
            p.FillEllipse({448, 30}, {14, 7}, leaf);
        },
        100, {0.f, 0.5f});
}

SpritePtr MarkSame() {
    return Sprites::Paint("birdsort/mark/same", 96, 96, [](Painter& p) {
        p.FillCircle({48, 48}, 44, Color::Hex(0x2EC27E));
        p.Ring({48, 48}, 42, 4, Color(1, 1, 1, 0.6f));
        // Two strokes that meet at (42, 64) form the tick; their shared end point keeps the corner
        // closed.
        p.Line({28, 50}, {42, 64}, 10, Color::White());
        p.Line({42, 64}, {70, 32}, 10, Color::White());
    });
}

// Same canvas, disc and ring as MarkSame, so one renderer can swap between the two without a jump
// in size or place.
SpritePtr MarkDifferent() {
    return Sprites::Paint("birdsort/mark/different", 96, 96, [](Painter& p) {
        p.FillCircle({48, 48}, 44, Color::Hex(0xE63946));
        p.Ring({48, 48}, 42, 4, Color(1, 1, 1, 0.6f));
        p.Line({32, 32}, {64, 64}, 10, Color::White());
        p.Line({64, 32}, {32, 64}, 10, Color::White());
    });
}

namespace {
// Each measure is a multiple of r around c, so one drawing serves the large branch lock (r 40) and
// the small cage padlock (r 28).
void PaintPadlock(Painter& p, Vec2 c, float r, Color body) {
    // The shackle goes first, since its ring reaches down to about 0.1 r below c while the body
    // starts 0.3 r above it: the body hides the lower part and leaves an arch.
    p.Ring({c.x, c.y - r * 0.45f}, r * 0.55f, r * 0.22f, Color::Hex(0xC9CED6));
    p.FillRoundedRect({c.x - r * 0.8f, c.y - r * 0.3f, r * 1.6f, r * 1.2f}, r * 0.25f, body);
    p.FillRoundedRect({c.x - r * 0.65f, c.y - r * 0.2f, r * 1.3f, r * 0.3f}, r * 0.12f, Color(1, 1, 1, 0.3f));
    p.FillCircle({c.x, c.y + r * 0.25f}, r * 0.18f, kInk);
}
// Ring on the left, shaft to the right, two teeth pointing down. With r = 36 around x 48 the shaft
// ends near x 80, inside the backing disc that reaches x 92.
void PaintKey(Painter& p, Vec2 c, float r, Color col) {
    p.Ring({c.x - r * 0.5f, c.y}, r * 0.38f, r * 0.2f, col);
    p.Line({c.x - r * 0.1f, c.y}, {c.x + r * 0.9f, c.y}, r * 0.2f, col);
    p.Line({c.x + r * 0.6f, c.y}, {c.x + r * 0.6f, c.y + r * 0.35f}, r * 0.18f, col);
    p.Line({c.x + r * 0.85f, c.y}, {c.x + r * 0.85f, c.y + r * 0.3f}, r * 0.18f, col);
}
// Shared by CageKey and Padlock through the same index, so key n and padlock n have the same
// colour. Numbers six apart look alike.
const Color kCageColors[6] = {Color::Hex(0xFFD23F), Color::Hex(0x66CCEE), Color::Hex(0xF15BB5),
                              Color::Hex(0x8AC926), Color::Hex(0xFF9F1C), Color::Hex(0xC0C0C0)};
}  // namespace

SpritePtr BranchLock() {
    return Sprites::Paint("birdsort/branchlock", 120, 120, [](Painter& p) {
        p.FillCircle({60, 60}, 56, Color(0, 0, 0, 0.45f));
        PaintPadlock(p, {60, 64}, 40, Color::Hex(0xFFB627));
    });
}

SpritePtr BranchKey() {
    return Sprites::Paint("birdsort/branchkey", 96, 96, [](Painter& p) {
        p.FillCircle({48, 48}, 44, Color(0, 0, 0, 0.5f));
        PaintKey(p, {48, 48}, 36, Color::Hex(0xFFB627));
    });
}

SpritePtr CageKey(int n) {
    return Sprites::Paint("birdsort/cagekey/" + std::to_string(n), 96, 96, [n](Painter& p) {
        p.FillCircle({48, 48}, 44, Color(0, 0, 0, 0.5f));
        // C++ keeps the sign in %, so the extra + 6 brings negative numbers into range: -1 gives
        // 5, and 7 gives 1. The sprite key holds n itself, so 1 and 7 are separate entries with
        // equal pictures.
        PaintKey(p, {48, 48}, 36, kCageColors[((n % 6) + 6) % 6]);
    });
}

SpritePtr Cage() {
    return Sprites::Paint("birdsort/cage", 140, 150, [](Painter& p) {
        const Color bar = Color::Hex(0xD8DEE9);
        p.FillEllipse({70, 20}, {52, 14}, Color(0, 0, 0, 0.15f));
        // Six bars at x 20 to 120 with clear gaps, through which the bird behind shows. The rails
        // are painted after them to cover the bars' ends.
        for (int i = 0; i < 6; ++i) {
            const float x = 20 + i * 20.f;
            p.Line({x, 22}, {x, 136}, 5, bar);
        }
        p.FillRoundedRect({10, 8, 120, 16}, 8, bar);
        p.FillRoundedRect({10, 132, 120, 14}, 7, Shade(bar, -0.2f));
    });
}

SpritePtr Padlock(int n) {
    return Sprites::Paint("birdsort/padlock/" + std::to_string(n), 80, 80, [n](Painter& p) {
        // Wraps n exactly as CageKey does; the two must stay alike for a key to match its padlock.
        PaintPadlock(p, {40, 44}, 28, kCageColors[((n % 6) + 6) % 6]);
    });
}

SpritePtr Bomb() {
    return Sprites::Paint("birdsort/bomb", 120, 120, [](Painter& p) {
        // Set low and left of the canvas centre to leave room for the neck, fuse and spark at the
        // upper right.
        p.GlossyBall({56, 66}, 44, Color::Hex(0x2B2D42));
        p.FillRoundedRect({62, 14, 22, 18}, 4, Color::Hex(0x8D99AE));
        p.Line({74, 16}, {96, 4}, 4, Color::Hex(0xC8A165));
        p.FillStar({100, 6}, 10, 4, 6, 0, Color::Hex(0xFFB627));
    });
}

SpritePtr Sparkle() {
    return Sprites::Paint("birdsort/sparkle", 48, 48, [](Painter& p) {
        p.FillStar({24, 24}, 22, 7, 4, 0, Color::Hex(0xFFF3B0));
        p.FillCircle({24, 24}, 5, Color::White());
    });
}

SpritePtr Background() {
    // At 50 pixels per unit this is 10.8 by 19.2 world units, the numbers BackgroundFit scales
    // from. Changing the size or density here means changing them there.
    return Sprites::Paint(
        "birdsort/background", 540, 960,
        [](Painter& p) {
            p.VerticalGradient(Color::Hex(0x23406B), Palette::kBackgroundBottom);
            // A low moon and a few soft clouds keep it calm behind the branches.
            p.FillCircle({420, 150}, 60, Color::Hex(0xFFF3D6).WithAlpha(0.18f));
            p.FillCircle({420, 150}, 44, Color::Hex(0xFFF3D6).WithAlpha(0.25f));
            for (int i = 0; i < 4; ++i) {
                // Rows at y 260, 430, 600 and 770, with x alternating between 80 and 360.
                const float y = 260.f + i * 170, x = 80.f + (i % 2) * 280;
                p.FillEllipse({x, y}, {90, 18}, Color(1, 1, 1, 0.04f));
                p.FillEllipse({x + 40, y - 12}, {50, 16}, Color(1, 1, 1, 0.04f));
            }
            // The stars are scattered by remainders instead of random numbers, so the picture
            // comes out the same each time: i = 3 lands at (51, 339). The y values stay below 420,
            // the upper part of the sky.
            for (int i = 0; i < 26; ++i)
                p.FillCircle({float((i * 197) % 540), float((i * 113) % 420)}, 1.5f + (i % 3) * 0.6f,
                             Color(1, 1, 1, 0.35f));
        },
        50);
}

SpritePtr Halo() {
    return Sprites::Paint("birdsort/halo", 512, 512, [](Painter& p) {
        const Vec2 c{256, 256};
        p.FillCircle(c, 150, Color::Hex(0xFFF3B0).WithAlpha(0.12f));
        for (int i = 0; i < 12; ++i) {
            // Twelve rays 30 degrees apart, each 0.22 radians (about 12.6 degrees) wide, so the
            // gaps are a little wider than the rays. They end at radius 256, the edge of the
            // canvas.
            const float a = i * 30 * kDeg2Rad;
            p.FillPolygon({c, c + Vec2{std::cos(a - 0.11f), std::sin(a - 0.11f)} * 256.f,
                           c + Vec2{std::cos(a + 0.11f), std::sin(a + 0.11f)} * 256.f},
                          Color::Hex(0xFFF3B0).WithAlpha(0.16f));
        }
    });
}

SpritePtr Toggle(bool on) {
    return Sprites::Paint(on ? "birdsort/toggle/on" : "birdsort/toggle/off", 200, 110, [on](Painter& p) {
        const Color base = on ? Color::Hex(0x2EC27E) : Color::Hex(0x59627A);
        p.Shadow({6, 12, 188, 88}, 44, 8, Color(0, 0, 0, 0.35f));
        p.FillRoundedRectGradient({6, 6, 188, 88}, 44, Shade(base, 0.15f), Shade(base, -0.15f));
        // The two positions mirror each other around the pill's middle at x 100.
        const Vec2 knob{on ? 148.f : 52.f, 50};
        p.FillCircle(knob, 36, Color::White());
        p.Ring(knob, 35, 2, Color(0, 0, 0, 0.15f));
        // The mark takes the side the knob leaves free: a bar around x 61 when on, a ring at x 140
        // when off. The state can thus be read without the colour.
        if (on)
            p.Line({40, 50}, {82, 50}, 10, Color(1, 1, 1, 0.7f));
        else
            p.Ring({140, 50}, 16, 7, Color(1, 1, 1, 0.6f));
    });
}

// Lengths and positions are fractions of `size`, so the layout holds at any resolution. The result
// has no sprite key; the scenes that show it wrap it with Sprites::FromImage.
Image Avatar(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Shade(kAccent, 0.05f), Shade(kAccent, -0.5f));
    p.FillCircle({s * 0.78f, s * 0.2f}, s * 0.1f, Color::Hex(0xFFF3D6).WithAlpha(0.5f));
    // Starts left of the canvas, so the branch seems to come in from the edge.
    p.Line({-s * 0.05f, s * 0.74f}, {s * 0.92f, s * 0.74f}, s * 0.06f, kBark);
    p.FillEllipse({s * 0.9f, s * 0.72f}, {s * 0.05f, s * 0.025f}, Color::Hex(0x6BBF3A));
    // Kind 0 sits between two birds of kind 4, at 0.2, 0.48 and 0.76 of the width. Their feet end
    // near 0.703 of the height, just at the upper edge of the branch (0.74 minus half of 0.06).
    for (int i = 0; i < 3; ++i)
        PaintBird(p, i == 1 ? 0 : 4, {s * (0.2f + 0.28f * i), s * 0.56f}, s * 0.34f, true);
    return p.Take();
}

}  // namespace Velmora::BirdSort::Art
