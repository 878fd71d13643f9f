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
    const float t = rows > 1 ? float(row) / float(rows - 1) : 0.f;
    return Shade(kAccent, 0.12f - 0.32f * t);
}

// The strokes of a digit on a unit box (0..1, y down), for the avatar, which has no font.
std::vector<std::vector<Vec2>> DigitStrokes(int digit) {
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
    for (float& b : frame->border) b = 36;
    return frame;
}

SpritePtr Background() {
    return Sprites::Paint("ordering/background", 64, 256, [](Painter& p) {
        p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom);
    });
}

SpritePtr IconSprite(Icon icon, int size, Color color) {
    const std::string key = "ordering/icon" + std::to_string(int(icon)) + "/" + std::to_string(size) + "/" +
                            std::to_string(PackRgba8({uint8_t(color.r * 255), uint8_t(color.g * 255),
                                                      uint8_t(color.b * 255), 255}));
    return Sprites::Paint(key, size, size, [=](Painter& p) {
        const float s = float(size);
        const Vec2 c{s / 2, s / 2};
        const float stroke = s * 0.12f;
        switch (icon) {
            case Icon::Home:
                p.FillPolygon({{s * 0.5f, s * 0.12f}, {s * 0.9f, s * 0.48f}, {s * 0.1f, s * 0.48f}}, color);
                p.FillRoundedRect({s * 0.22f, s * 0.42f, s * 0.56f, s * 0.44f}, s * 0.06f, color);
                p.FillRoundedRect({s * 0.42f, s * 0.6f, s * 0.16f, s * 0.26f}, s * 0.03f,
                                  Color(0, 0, 0, 0.35f));
                break;
            case Icon::Replay: {
                // Most of a ring, open at the top right, with an arrow head at its end.
                const float r = s * 0.28f;
                p.FillDistanceField(
                    {0, 0, s, s},
                    [=](Vec2 q) {
                        const Vec2 d = q - c;
                        const float angle = std::atan2(-d.y, d.x);  // up is positive
                        if (angle > 0.1f * kPi && angle < 0.45f * kPi) return 1e3f;
                        return std::fabs(d.Length() - r) - stroke / 2;
                    },
                    color);
                const Vec2 end = c + Vec2{std::cos(0.45f * kPi), -std::sin(0.45f * kPi)} * r;
                p.FillPolygon({end + Vec2{s * 0.14f, 0}, end + Vec2{-s * 0.08f, -s * 0.15f},
                               end + Vec2{-s * 0.08f, s * 0.15f}},
                              color);
                break;
            }
            case Icon::Next:
                p.FillPolygon({{s * 0.3f, s * 0.18f}, {s * 0.8f, s * 0.5f}, {s * 0.3f, s * 0.82f}}, color);
                break;
            case Icon::Skip:
                p.FillPolygon({{s * 0.14f, s * 0.24f}, {s * 0.48f, s * 0.5f}, {s * 0.14f, s * 0.76f}}, color);
                p.FillPolygon({{s * 0.44f, s * 0.24f}, {s * 0.78f, s * 0.5f}, {s * 0.44f, s * 0.76f}}, color);
                p.FillRoundedRect({s * 0.78f, s * 0.24f, s * 0.09f, s * 0.52f}, s * 0.03f, color);
                break;
        }
    });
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
    const float cell = s * 0.84f / 3.f, left = s * 0.08f, top = s * 0.08f;
    p.FillRoundedRect({left - cell * 0.04f, top - cell * 0.04f, cell * 3.08f, cell * 3.08f}, cell * 0.2f,
                      Color::Hex(0x121828));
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
