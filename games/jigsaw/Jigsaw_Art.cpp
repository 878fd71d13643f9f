/*
 * Paints the game's pictures with vector calls at run time. Each sprite function gives
 * Sprites::Paint a key, a pixel size and a painting lambda; whatever changes the picture, such as
 * a colour index or a size, has to be part of the key, or two different pictures would share one
 * name. The helpers for ground, block and tile take a rectangle, which lets Avatar reuse them at
 * another size for its small board.
 */
#include "games/jigsaw/Jigsaw_Art.h"

#include <string>

#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::Jigsaw::Art {
namespace {

// 80 units times 2 gives 160 pixels a side, and kU is 2 pixels.
constexpr int kPx = kSquarePixels * kArtScale;
constexpr float kS = kPx;
constexpr float kU = kArtScale;  // pixels per canvas unit
const Color kAccent = Kit::GameAccent("jigsaw");
const Color kGold = Color::Hex(0xFFC83D);

// Offsets are in eightieths of the square, so the pictures look the same at any size.
void PaintGround(Painter& p, RectF r) {
    // On the 160 pixel sprite u is 2 and the corner radius 32.
    const float rad = r.w * 0.2f, u = r.w / 80;
    p.FillRoundedRect(r, rad, Color::Hex(0x0D1222));
    // The inner face leaves a dark rim of 3 units at the sides and bottom and 4 at the top, which
    // makes the square look sunken.
    p.FillRoundedRectGradient({r.x + 3 * u, r.y + 4 * u, r.w - 6 * u, r.h - 7 * u}, rad * 0.85f,
                              Color::Hex(0x2B3758), Color::Hex(0x222C48));
}

void PaintBlock(Painter& p, RectF r) {
    const float rad = r.w * 0.2f, u = r.w / 80;
    p.Shadow({r.x + u, r.y + 4 * u, r.w - 2 * u, r.h - 3 * u}, rad, 4 * u, Color(0, 0, 0, 0.5f));
    // The tile covers units 1 to 77 of the height, so its middle lies at 39. The cross below is
    // centred one unit above the square's middle to match.
    p.EmbossedTile({r.x + u, r.y + u, r.w - 2 * u, r.h - 4 * u}, rad, Color::Hex(0x6B7391));
    // A cross of bolts: a block is clearly no place for a shape.
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2 - u};
    const float d = r.w * 0.22f;
    p.Line(c - Vec2{d, d}, c + Vec2{d, d}, r.w * 0.09f, Color::Hex(0x474E68));
    p.Line(c - Vec2{d, -d}, c + Vec2{d, -d}, r.w * 0.09f, Color::Hex(0x474E68));
}

void PaintTile(Painter& p, RectF r, Color base) {
    const float rad = r.w * 0.2f;
    p.EmbossedTile(r, rad, base);
}

}  // namespace

SpritePtr GroundSquare() {
    return Sprites::Paint("jigsaw/ground", kPx, kPx, [](Painter& p) { PaintGround(p, {0, 0, kS, kS}); });
}

SpritePtr BlockSquare() {
    return Sprites::Paint("jigsaw/block", kPx, kPx, [](Painter& p) { PaintBlock(p, {0, 0, kS, kS}); });
}

SpritePtr HighLight() {
    // 96 units, or 192 pixels. SquareTemplate shows the picture at the same 96 units, so a change
    // to the margin of 16 must be made in both places.
    const int n = (kSquarePixels + 16) * kArtScale;
    return Sprites::Paint("jigsaw/highlight", n, n, [n](Painter& p) {
        const float s = float(n);
        p.Shadow({4 * kU, 4 * kU, s - 8 * kU, s - 8 * kU}, 20 * kU, 8 * kU, Color(1, 0.95f, 0.6f, 0.55f));
        p.StrokeRoundedRect({6 * kU, 6 * kU, s - 12 * kU, s - 12 * kU}, 18 * kU, 6 * kU,
                            Color::Hex(0xFFF3B0));
        p.FillRoundedRect({14 * kU, 14 * kU, s - 28 * kU, s - 28 * kU}, 12 * kU,
                          Color(1, 0.95f, 0.7f, 0.35f));
    });
}

SpritePtr Tile(int colour) {
    const Color base = Palette::Piece(colour);
    // The colour index is in the key, so each shape colour gets its own picture.
    return Sprites::Paint("jigsaw/tile" + std::to_string(colour), kPx, kPx, [base](Painter& p) {
        // Inset by one unit a side: the tile is 156 pixels wide in a 160 pixel picture.
        PaintTile(p, {kU, kU, kS - 2 * kU, kS - 2 * kU}, base);
    });
}

SpritePtr HintTile(int colour) {
    const Color base = Palette::Piece(colour);
    return Sprites::Paint("jigsaw/hint" + std::to_string(colour), kPx, kPx, [base](Painter& p) {
        // The same body and inset as Tile, so a shape changing to the hint look keeps its size and
        // position.
        PaintTile(p, {kU, kU, kS - 2 * kU, kS - 2 * kU}, base);
        // A gold rim and star: placed by a hint, fixed for good.
        p.StrokeRoundedRect({kU, kU, kS - 2 * kU, kS - 2 * kU}, kS * 0.2f, 5 * kU, kGold);
        p.FillStar({kS / 2, kS / 2}, kS * 0.2f, kS * 0.09f, 5, 0, Color(1, 1, 1, 0.9f));
    });
}

SpritePtr TileShadow() {
    // 92 units, the size TileTemplate gives the shadow. The shadow's own rectangle is 84 units, 2
    // more than the 80 unit square on each side, and the 4 units left around it give the blur some
    // room.
    const int n = (kSquarePixels + 12) * kArtScale;
    return Sprites::Paint("jigsaw/tileshadow", n, n, [](Painter& p) {
        p.Shadow({4 * kU, 4 * kU, kS + 4 * kU, kS + 4 * kU}, kS * 0.22f, 8 * kU, Color(0, 0, 0, 0.45f));
    });
}

SpritePtr Confetti() {
    // Painted white so that a tint can colour it; the scene gives the burst seven colours.
    return Sprites::Paint("jigsaw/confetti", 24, 14, [](Painter& p) {
        p.FillRoundedRect({0, 0, 24, 14}, 4, Color::White());
    });
}

// Sizes here are final pixels, not multiplied by kArtScale; the scene asks for 1000 by 400 and
// shows it at that size.
SpritePtr StoreTray(int w, int h) {
    return Sprites::Paint("jigsaw/tray" + std::to_string(w) + "x" + std::to_string(h), w, h,
                          [w, h](Painter& p) {
                              const float fw = float(w), fh = float(h);
                              // For a height of 400 the shadow spans 10 to 396 and the tray's face
                              // 4 to 390, so 6 pixels of shadow show below the face.
                              p.Shadow({6, 10, fw - 12, fh - 14}, 44, 12, Color(0, 0, 0, 0.45f));
                              p.FillRoundedRectGradient({6, 4, fw - 12, fh - 14}, 40, Color::Hex(0x2E3B60),
                                                        Color::Hex(0x232D4A));
                              p.StrokeRoundedRect({6, 4, fw - 12, fh - 14}, 40, 4, Shade(kAccent, -0.25f));
                          });
}

SpritePtr Bar(int w, int h) {
    return Sprites::Paint(
        "jigsaw/bar" + std::to_string(w) + "x" + std::to_string(h), w, h, [w, h](Painter& p) {
            // The radius follows the height, 48 for a bar 160 high, and the alpha of 0.85 lets the
            // backdrop show through.
            p.FillRoundedRectGradient({0, 0, float(w), float(h)}, float(h) * 0.3f,
                                      Color(0.16f, 0.2f, 0.32f, 0.85f), Color(0.12f, 0.15f, 0.25f, 0.85f));
        });
}

SpritePtr HomeGlyph(int size) {
    return Sprites::Paint("jigsaw/home" + std::to_string(size), size, size, [size](Painter& p) {
        const float s = float(size);
        p.FillPolygon({{s * 0.5f, s * 0.14f}, {s * 0.9f, s * 0.5f}, {s * 0.1f, s * 0.5f}}, Color::White());
        // The walls start at 0.44, above the roof's base at 0.5, so no gap opens between them. The
        // door is painted last, over the walls.
        p.FillRoundedRect({s * 0.22f, s * 0.44f, s * 0.56f, s * 0.42f}, s * 0.05f, Color::White());
        p.FillRoundedRect({s * 0.42f, s * 0.6f, s * 0.16f, s * 0.26f}, s * 0.03f, kAccent);
    });
}

SpritePtr HintGlyph(int size) {
    return Sprites::Paint("jigsaw/bulb" + std::to_string(size), size, size, [size](Painter& p) {
        const float s = float(size);
        p.FillCircle({s * 0.5f, s * 0.4f}, s * 0.27f, Color::Hex(0xFFF1A8));
        // The collar starts at 0.58 while the bulb reaches down to 0.67; the overlap joins them
        // into one outline.
        p.FillRoundedRect({s * 0.36f, s * 0.58f, s * 0.28f, s * 0.14f}, s * 0.03f, Color::Hex(0xFFF1A8));
        p.FillRoundedRect({s * 0.37f, s * 0.74f, s * 0.26f, s * 0.07f}, s * 0.03f, Color::White());
        p.FillRoundedRect({s * 0.4f, s * 0.83f, s * 0.2f, s * 0.06f}, s * 0.03f, Color::White());
        p.Line({s * 0.5f, s * 0.28f}, {s * 0.5f, s * 0.52f}, s * 0.05f, Color::Hex(0xE0A800));
    });
}

// Returns a plain Image without going through Sprites::Paint, so each call paints it anew.
Image Avatar(int size) {
    Painter p(size, size);
    // The unit is chosen so that the board fits: for size 560 u is 100, cells repeat every 105,
    // and the bottom row ends at 556.8.
    const float s = float(size), u = s / 5.6f;
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Shade(kAccent, 0.1f), Shade(kAccent, -0.35f));
    const float x0 = s * 0.12f, y0 = s * 0.28f;
    // A 4 x 3 board: an L, a bar and a square already in; the last piece hovers above.
    const int owner[3][4] = {{0, 0, 1, 1}, {0, 2, 2, 1}, {0, 3, 3, 3}};
    const Color colours[4] = {Palette::Piece(0), Palette::Piece(2), Palette::Piece(4), Palette::Piece(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            RectF r{x0 + x * u * 1.05f, y0 + y * u * 1.05f + u * 0.9f, u, u};
            PaintGround(p, r);
            // Cells owned by piece 3 keep bare ground, which leaves the hole the hovering piece is
            // meant for.
            if (owner[y][x] != 3) PaintTile(p, r, colours[owner[y][x]]);
        }
    // Columns 1 to 3 are those of the hole, shifted a quarter cell left. At size 560 the piece
    // spans 121.8 to 221.8 in height, just above the top row at 246.8.
    for (int x = 1; x < 4; ++x) {
        RectF r{x0 + x * u * 1.05f - u * 0.25f, y0 - u * 0.35f, u, u};
        p.Shadow({r.x + 4, r.y + 8, r.w, r.h}, u * 0.22f, 8, Color(0, 0, 0, 0.4f));
        PaintTile(p, r, colours[3]);
    }
    return p.Take();
}

}  // namespace Velmora::Jigsaw::Art
