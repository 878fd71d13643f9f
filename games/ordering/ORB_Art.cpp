/*
 * Paints the game's pictures in code, mostly from shapes sized as fractions of the canvas. The
 * sprites go through Sprites::Paint under a key, and whatever changes the look has to be part of
 * that key. Avatar instead paints straight into an Image of the size asked for and keeps nothing.
 * Blocks and the avatar take their shade from the same RowColour, so the two agree.
 */
#include "games/ordering/ORB_Art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/sprites.h"

using namespace Velmora;

namespace ORB_Art {
namespace {

constexpr float kPixelsPerUnit = 200;
const Color kAccent = Kit::GameAccent("ordering");

// Rows go from a light teal at the top to a deeper one at the bottom, so the goal's stripes show.
Color RowColour(int row, int rows) {
    // A single row would divide by zero, so it takes the top shade. Four rows give about 0.12,
    // 0.01, -0.09 and -0.20.
    const float t = rows > 1 ? float(row) / float(rows - 1) : 0.f;
    return Shade(kAccent, 0.12f - 0.32f * t);
}

// The strokes of a digit on a unit box (0..1, y down), for the avatar, which has no font.
std::vector<std::vector<Vec2>> DigitStrokes(int digit) {
    // Only 1 to 3 are needed by the avatar's first row; another digit gives no strokes, and so
    // draws nothing.
    switch (digit) {
        case 1:
            return {{{0.3f, 0.25f}, {0.55f, 0.05f}, {0.55f, 0.95f}}};
        case 2:
            return {{{0.15f, 0.28f},
                     {0.3f, 0.08f},
                     {0.6f, 0.05f},
                     {0.8f, 0.22f},
                     {0.75f, 0.45f},
                     {0.2f, 0.95f},
                     {0.85f, 0.95f}}};
        case 3:
            return {{{0.18f, 0.15f}, {0.45f, 0.05f}, {0.75f, 0.12f}, {0.78f, 0.35f}, {0.45f, 0.48f}},
                    {{0.45f, 0.48f}, {0.8f, 0.6f}, {0.8f, 0.85f}, {0.5f, 0.96f}, {0.15f, 0.85f}}};
        default:
            return {};
    }
}

}  // namespace

SpritePtr Block(int row, int rows) {
    // Both numbers are in the key because both decide the colour: row 1 of 3 and row 1 of 4 differ
    // in shade.
    const std::string key = "ordering/block/" + std::to_string(row) + "/" + std::to_string(rows);
    const int size = int(kPixelsPerUnit);
    return Sprites::Paint(
        key, size, size,
        [=](Painter& p) {
            const float s = float(size);
            const float pad = s * 0.04f;
            p.EmbossedTile({pad, pad, s - 2 * pad, s - 2 * pad}, s * 0.19f, RowColour(row, rows));
        },
        kPixelsPerUnit);
}

SpritePtr Backdrop() {
    const int size = int(4.6f * 100);
    return Sprites::Paint(
        "ordering/backdrop", size, size,
        [=](Painter& p) {
            // The shadow goes down first and sits lower than the panel, so it shows below the
            // panel's bottom edge.
            const float s = float(size);
            p.Shadow({s * 0.03f, s * 0.05f, s * 0.94f, s * 0.94f}, s * 0.08f, s * 0.03f,
                     Color::Black().WithAlpha(0.45f));
            p.FillRoundedRectGradient({s * 0.02f, s * 0.02f, s * 0.96f, s * 0.94f}, s * 0.07f,
                                      Shade(Palette::kPanel, 0.06f), Shade(Palette::kPanel, -0.12f));
        },
        100);
}

SpritePtr Frame() {
    const int size = 96;
    SpritePtr frame = Sprites::Paint(
        "ordering/frame", size, size,
        [=](Painter& p) {
            const float s = float(size);
            p.FillRoundedRect({0, 0, s, s}, s * 0.3f, Color::Hex(0x121828).WithAlpha(0.85f));
            p.StrokeRoundedRect({0, 0, s, s}, s * 0.3f, s * 0.07f, Shade(kAccent, -0.1f));
        },
        100);
    // The corner radius is 0.3 * 96 = 28.8 pixels, so a 36 pixel border holds the whole curve and
    // only the straight middle stretches. Setting it again on a later call changes nothing.
    for (float& b : frame->border) b = 36;
    return frame;
}

SpritePtr Confetti() {
    return Sprites::Paint("ordering/confetti", 24, 16, [](Painter& p) {
        p.FillRoundedRect({0, 0, 24, 16}, 4, Color::White());
    });
}

Image Avatar(int size) {
    Painter p(size, size);
    const float s = float(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Color::Hex(0x34405E), Color::Hex(0x1F2638));
    // Three cells of 0.28 and two margins of 0.08 fill the width exactly.
    const float cell = s * 0.84f / 3.f, left = s * 0.08f, top = s * 0.08f;
    p.FillRoundedRect({left - cell * 0.04f, top - cell * 0.04f, cell * 3.08f, cell * 3.08f}, cell * 0.2f,
                      Color::Hex(0x121828));
    // Eight blocks for nine cells: the last one, bottom right, stays open.
    for (int i = 0; i < 8; ++i) {
        const int x = i % 3, y = i / 3;
        const RectF r{left + x * cell + cell * 0.05f, top + y * cell + cell * 0.05f, cell * 0.9f,
                      cell * 0.9f};
        p.EmbossedTile(r, cell * 0.18f, RowColour(y, 3));
        // The first row carries its numbers; the rest a dot each, so the order reads at a glance.
        if (y == 0) {
            const RectF box{r.x + r.w * 0.3f, r.y + r.h * 0.18f, r.w * 0.4f, r.h * 0.5f};
            for (const auto& stroke : DigitStrokes(i + 1))
                for (size_t k = 1; k < stroke.size(); ++k)
                    p.Line({box.x + stroke[k - 1].x * box.w, box.y + stroke[k - 1].y * box.h},
                           {box.x + stroke[k].x * box.w, box.y + stroke[k].y * box.h}, cell * 0.09f,
                           Color::White());
        } else {
            p.FillCircle({r.x + r.w / 2, r.y + r.h * 0.44f}, cell * 0.1f, Color::White().WithAlpha(0.85f));
        }
    }
    return p.Take();
}

}  // namespace ORB_Art
