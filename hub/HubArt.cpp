/*
 * Supplies the shell's sprites, either by handing over to Kit::Art or by calling Sprites::Paint
 * with a name, a pixel size and a lambda that draws. Names made by Key include the size and
 * colour, while fixed-size pictures have fixed names. A drawing that gains a parameter needs it in
 * the name too, or different pictures would go by the same one. Later strokes cover earlier ones,
 * so shadows come first and highlights or frames last.
 */
#include "hub/HubArt.h"

#include <cmath>
#include <string>

#include "platform/painter.h"
#include "platform/palette.h"
#include "platform/sprites.h"

using namespace Velmora;

namespace HubArt {

namespace {
// Writes each channel as two hex digits, dropping the fraction: white at alpha 0.06 gives 0.06 *
// 255 = 15.3, so 15, and the result is "ffffff0f". Two digits hold only for channels within 0..1.
std::string Hex(Color c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", int(c.r * 255), int(c.g * 255), int(c.b * 255),
                  int(c.a * 255));
    return buf;
}
// A 600 by 100 strip in the default white becomes "hub/strip/600x100/ffffffff".
std::string Key(const std::string& what, int w, int h, Color c = Color::White()) {
    return "hub/" + what + "/" + std::to_string(w) + "x" + std::to_string(h) + "/" + Hex(c);
}
}  // namespace

SpritePtr Background() {
    return Kit::Art::Background();
}

SpritePtr FadeUp() {
    // Four pixels of width are enough because the colour changes only with height.
    return Sprites::Paint("hub/fade-up", 4, 64,
                          [](Painter& p) { p.VerticalGradient(Color(1, 1, 1, 0), Color::White()); });
}

SpritePtr Card(int width, int height, Color top, Color bottom) {
    return Kit::Art::Panel(width, height, top, bottom);
}

SpritePtr Strip(int width, int height) {
    return Sprites::Paint(Key("strip", width, height), width, height, [=](Painter& p) {
        float w = float(width), h = float(height);
        // Half the body's height, which makes the ends semicircles: a height of 120 leaves a body
        // of 100 and a radius of 50. The body stops 14 pixels above the bottom edge to leave room
        // for the shadow.
        float r = (h - 20) / 2;
        p.Shadow({8, 12, w - 16, h - 16}, r, 10, Color(0, 0, 0, 0.5f));
        p.FillRoundedRectGradient({6, 6, w - 12, h - 20}, r, Color::White(), Color(0.82f, 0.82f, 0.86f));
        p.StrokeRoundedRect({6, 6, w - 12, h - 20}, r, 3, Color(1, 1, 1, 0.5f));
    });
}

SpritePtr GameCard(int width, int height, Color accent) {
    return Sprites::Paint(Key("gamecard", width, height, accent), width, height, [=](Painter& p) {
        float w = float(width), h = float(height);
        float r = h * 0.2f;
        // Inset by 8 at the sides, 6 at the top and 16 at the bottom, where the shadow needs the
        // space.
        RectF body{8, 6, w - 16, h - 22};
        p.Shadow({12, 16, w - 24, h - 22}, r, 12, Color(0, 0, 0, 0.45f));
        p.FillRoundedRectGradient(body, r, Shade(Palette::kPanel, 0.06f), Shade(Palette::kPanel, -0.18f));
        // The accent: a backdrop behind the avatar and a frame.
        float cy = body.y + body.h / 2;
        // The backdrop keeps its size whatever the card's, and cy - 92 centres its 184 pixels. The
        // body is h - 22 high, so a card lower than 206 would let it stick out.
        p.FillRoundedRectGradient({30, cy - 92, 190, 184}, 40, accent.WithAlpha(0.45f),
                                  accent.WithAlpha(0.2f));
        // The top light fades inside the card's own shape (no inset band with edges of its own).
        p.FillRoundedRectGradient({body.x, body.y, body.w, body.h * 0.4f}, r, Color(1, 1, 1, 0.07f),
                                  Color(1, 1, 1, 0));
        // Drawn last so that neither the backdrop nor the top light covers the frame.
        p.StrokeRoundedRect(body, r, 5, accent.WithAlpha(0.9f));
    });
}

SpritePtr RoundButton(int size, Color color) {
    return Kit::Art::RoundButton(size, color);
}

SpritePtr Pill(int width, int height, Color color) {
    return Kit::Art::Pill(width, height, color);
}

SpritePtr IconSprite(Icon icon, int size, Color color) {
    return Kit::Art::IconSprite(icon, size, color);
}

SpritePtr StarSprite(bool lit, int size) {
    return Kit::Art::Star(lit, size);
}

SpritePtr CoinSprite(int size) {
    return Kit::Art::Coin(size);
}

SpritePtr SwitchSprite(bool on) {
    return Sprites::Paint(on ? "hub/switch_on" : "hub/switch_off", 220, 130, [on](Painter& p) {
        Color track = on ? Color::Hex(0x2DC653) : Color::Hex(0x59627A);
        p.Shadow({6, 12, 208, 112}, 56, 6, Color(0, 0, 0, 0.3f));
        p.FillRoundedRectGradient({6, 6, 208, 112}, 56, Shade(track, 0.1f), Shade(track, -0.12f));
        // The knob shares its centre with the track's round ends: the track runs from x 6 to 214
        // with radius 56, giving 62 on the left and 158 on the right. A radius of 44 leaves a rim
        // of 12.
        Vec2 knob{on ? 158.f : 62.f, 62.f};
        p.FillCircle({knob.x, knob.y + 4}, 46, Color(0, 0, 0, 0.28f));
        p.FillCircleRadialGradient(knob, 44, Color::White(), Color::Hex(0xD9DEEA), {-9, -14});
    });
}

SpritePtr BarTrack(int width, int height) {
    return Sprites::Paint(Key("bartrack", width, height), width, height, [=](Painter& p) {
        float w = float(width), h = float(height);
        p.FillRoundedRect({0, 0, w, h}, h / 2, Color(0, 0, 0, 0.35f));
        p.StrokeRoundedRect({0, 0, w, h}, h / 2, 3, Color(1, 1, 1, 0.15f));
    });
}

SpritePtr BarFill(int width, int height) {
    return Sprites::Paint(Key("barfill", width, height), width, height, [=](Painter& p) {
        float w = float(width), h = float(height);
        // The inset of 6 leaves a rim of the track visible when both are made at the same size.
        p.FillRoundedRectGradient({6, 6, w - 12, h - 12}, (h - 12) / 2, Color::Hex(0xFFD54A),
                                  Color::Hex(0xFF9F1C));
        // A gloss line with equal margins: at height 60 it starts at x 24 and is w - 48 wide, so
        // it also ends 24 short of the right edge. The width must exceed 12 + 0.6 * h for it to
        // have any length.
        p.FillRoundedRect({6 + h * 0.3f, 9, w - 12 - h * 0.6f, (h - 12) * 0.3f}, (h - 12) * 0.15f,
                          Color(1, 1, 1, 0.35f));
    });
}

SpritePtr Rounded(int width, int height, float radius, Color color) {
    // The radius goes into the name because Key covers only size and colour.
    return Sprites::Paint(Key("rounded" + std::to_string(int(radius)), width, height, color), width, height,
                          [=](Painter& p) {
                              p.FillRoundedRect({0, 0, float(width), float(height)}, radius, color);
                          });
}

SpritePtr Emblem(int size) {
    return Sprites::Paint(Key("emblem", size, size), size, size, [=](Painter& p) {
        float s = float(size);
        // Everything scales with the size. At 200 the tiles are 80 wide and start at 16 and 104,
        // which leaves a gap of 8; the ball's centre at 144 is the middle of the fourth cell.
        float t = s * 0.40f;
        p.EmbossedTile({s * 0.08f, s * 0.08f, t, t}, t * 0.22f, Palette::kAccents[0]);
        p.EmbossedTile({s * 0.52f, s * 0.08f, t, t}, t * 0.22f, Palette::kAccents[4]);
        p.EmbossedTile({s * 0.08f, s * 0.52f, t, t}, t * 0.22f, Palette::kAccents[9]);
        p.GlossyBall({s * 0.72f, s * 0.72f}, t * 0.48f, Palette::kAccents[5]);
    });
}

}  // namespace HubArt
