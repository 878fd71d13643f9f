/*
 * Each sprite function hands Sprites::Paint a name, a pixel size and a function that draws the
 * picture. Pictures that vary carry the varying number in their name, so two sizes or colours do
 * not share one. Avatar instead draws on a Painter of its own and returns the plain image. Tile
 * and Avatar both draw blocks through PaintTile, which keeps their look the same.
 */
#include "games/blockpuzzle/BlockPuzzleArt.h"

#include <string>

#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::BlockFit::Art {
namespace {

constexpr Color kCell = Color::Hex(0x18203A);
constexpr Color kBoard = Color::Hex(0x222C4A);

// The corner radius follows the width: an 85 pixel tile gets 17.
void PaintTile(Painter& p, RectF r, Color base) {
    p.EmbossedTile(r, r.w * 0.2f, base);
}

}  // namespace

SpritePtr Background() {
    // A quarter of the 1080 unit canvas width is enough, as a plain gradient has no fine detail to
    // lose when enlarged.
    return Sprites::Paint("blockpuzzle/background", 270, 480, [](Painter& p) {
        p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom);
    });
}

SpritePtr BoardFrame(int size) {
    return Sprites::Paint("blockpuzzle/board" + std::to_string(size), size, size, [size](Painter& p) {
        const float s = float(size);
        // Drawn first so the panel covers it. At size 960 the shadow's box ends at y 958 and the
        // panel's at 952, so a rim shows.
        p.Shadow({6, 10, s - 12, s - 12}, s * 0.04f, 10, Color::Black().WithAlpha(0.45f));
        p.FillRoundedRectGradient({4, 4, s - 8, s - 12}, s * 0.035f, Shade(kBoard, 0.08f), kBoard);
        p.StrokeRoundedRect({4, 4, s - 8, s - 12}, s * 0.035f, 3,
                            Kit::GameAccent("blockpuzzle").WithAlpha(0.55f));
    });
}

SpritePtr Square() {
    return Sprites::Paint("blockpuzzle/square", kTilePixels, kTilePixels, [](Painter& p) {
        const float s = float(kTilePixels);
        // The 4 pixel inset leaves a gap of 8 between squares set 91 apart.
        p.FillRoundedRect({4, 4, s - 8, s - 8}, s * 0.16f, kCell);
        p.StrokeRoundedRect({4, 4, s - 8, s - 8}, s * 0.16f, 1.5f, Color::White().WithAlpha(0.06f));
    });
}

int TileColorCount() {
    return static_cast<int>(Palette::kPieces.size());
}
Color TileColor(int color) {
    return Palette::Piece(color);
}

SpritePtr Tile(int color) {
    const Color base = TileColor(color);
    // The colour is captured by value, so the painting function does not depend on this call's
    // locals.
    return Sprites::Paint("blockpuzzle/tile" + std::to_string(color), kTilePixels, kTilePixels,
                          [base](Painter& p) {
                              const float s = float(kTilePixels);
                              PaintTile(p, {3, 3, s - 6, s - 6}, base);
                          });
}

SpritePtr TileShadow() {
    return Sprites::Paint("blockpuzzle/tileshadow", kTilePixels, kTilePixels, [](Painter& p) {
        const float s = float(kTilePixels);
        p.Shadow({8, 12, s - 14, s - 14}, s * 0.2f, 8, Color::Black().WithAlpha(0.5f));
    });
}

SpritePtr TileHighlight() {
    return Sprites::Paint("blockpuzzle/highlight", kTilePixels, kTilePixels, [](Painter& p) {
        const float s = float(kTilePixels);
        // Has the same 3 pixel inset as Tile, so the ring lies on the tile's edge; change the two
        // together.
        p.FillRoundedRect({3, 3, s - 6, s - 6}, s * 0.2f, Color::White().WithAlpha(0.38f));
        p.StrokeRoundedRect({3, 3, s - 6, s - 6}, s * 0.2f, 5, Color::White().WithAlpha(0.95f));
    });
}

SpritePtr Preview() {
    return Sprites::Paint("blockpuzzle/preview", kTilePixels, kTilePixels, [](Painter& p) {
        const float s = float(kTilePixels);
        // At 81 pixels the preview stays just inside the 83 pixel face of Square.
        p.FillRoundedRect({5, 5, s - 10, s - 10}, s * 0.18f, Color::White().WithAlpha(0.8f));
        p.StrokeRoundedRect({5, 5, s - 10, s - 10}, s * 0.18f, 3, Color::White());
    });
}

SpritePtr Shard() {
    return Sprites::Paint("blockpuzzle/shard", 24, 24, [](Painter& p) {
        p.FillRoundedRect({2, 2, 20, 20}, 5, Color::White());
        p.FillRoundedRect({5, 4, 14, 6}, 3, Color::White().WithAlpha(0.6f));
    });
}

Image Avatar(int size) {
    Painter p(size, size);
    const float s = float(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Shade(kBoard, 0.1f), Shade(kBoard, -0.2f));
    // Four cells fill 80% of the width with a 10% margin on either side: at size 100 a cell is 20
    // and the grid runs from 10 to 90.
    const float cell = s * 0.8f / 4, o = s * 0.1f;
    // A corner of a board: an L, a line about to clear and a single square.
    const char* rows[4] = {"A..D", "AB.D", "AABD", "CCCC"};
    // Indexed by letter, so B takes palette colour 4. A new letter in the rows needs an entry
    // here, or the lookup runs past the end.
    const int colours[4] = {0, 4, 1, 3};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The 2 pixel inset is fixed, so cells keep a positive width only when size is above
            // 20.
            RectF cellRect{o + c * cell + 2, o + r * cell + 2, cell - 4, cell - 4};
            char k = rows[r][c];
            if (k == '.') {
                p.FillRoundedRect(cellRect, cell * 0.16f, kCell);
                continue;
            }
            PaintTile(p, cellRect, Palette::Piece(colours[k - 'A']));
        }
    return p.Take();
}

}  // namespace Velmora::BlockFit::Art
