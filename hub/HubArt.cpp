#include "hub/HubArt.h"

#include <cmath>
#include <string>

#include "platform/painter.h"
#include "platform/palette.h"
#include "platform/sprites.h"

using namespace Velmora;

namespace HubArt {

namespace {
std::string Hex(Color c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", int(c.r * 255), int(c.g * 255), int(c.b * 255),
                  int(c.a * 255));
    return buf;
}
std::string Key(const std::string& what, int w, int h, Color c = Color::White()) {
    return "hub/" + what + "/" + std::to_string(w) + "x" + std::to_string(h) + "/" + Hex(c);
}
}  // namespace

SpritePtr Background() {
    return Sprites::Paint("hub/background", 90, 160, [](Painter& p) {
        p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom);
    });
}

SpritePtr Card(int width, int height, Color top, Color bottom) {
    return Sprites::Paint(Key("card", width, height, top) + Hex(bottom), width, height, [=](Painter& p) {
        float w = float(width), h = float(height);
        float r = std::min(64.f, std::min(w, h) * 0.22f);
        p.Shadow({10, 16, w - 20, h - 22}, r, 12, Color(0, 0, 0, 0.40f));
        p.FillRoundedRectGradient({8, 6, w - 16, h - 20}, r, top, bottom);
        p.FillRoundedRect({8 + r, 12, w - 16 - 2 * r, 5}, 2.5f, Color(1, 1, 1, 0.16f));
        p.StrokeRoundedRect({8, 6, w - 16, h - 20}, r, 3, Color(1, 1, 1, 0.12f));
    });
}

SpritePtr Strip(int width, int height) {
    return Sprites::Paint(Key("strip", width, height), width, height, [=](Painter& p) {
        float w = float(width), h = float(height);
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
        RectF body{8, 6, w - 16, h - 22};
        p.Shadow({12, 16, w - 24, h - 22}, r, 12, Color(0, 0, 0, 0.45f));
        p.FillRoundedRectGradient(body, r, Shade(Palette::kPanel, 0.06f), Shade(Palette::kPanel, -0.18f));
        // The accent: a backdrop behind the avatar and a frame.
        float cy = body.y + body.h / 2;
        p.FillRoundedRectGradient({30, cy - 92, 190, 184}, 40, accent.WithAlpha(0.45f),
                                  accent.WithAlpha(0.2f));
        p.FillRoundedRect({body.x + 14, body.y + 8, body.w - 28, body.h * 0.26f}, r * 0.6f,
                          Color(1, 1, 1, 0.06f));
        p.StrokeRoundedRect(body, r, 5, accent.WithAlpha(0.9f));
    });
}

SpritePtr RoundButton(int size, Color color) {
    return Sprites::Paint(Key("round", size, size, color), size, size, [=](Painter& p) {
        float s = float(size);
        p.FillCircle({s / 2, s / 2 + s * 0.03f}, s * 0.46f, Color(0, 0, 0, 0.35f));
        p.FillCircleRadialGradient({s / 2, s / 2}, s * 0.44f, Shade(color, 0.25f), Shade(color, -0.2f),
                                   {0, -s * 0.18f});
        p.Ring({s / 2, s / 2}, s * 0.43f, s * 0.025f, Color(1, 1, 1, 0.18f));
    });
}

SpritePtr Pill(int width, int height, Color color) {
    return Sprites::Paint(Key("pill", width, height, color), width, height, [=](Painter& p) {
        float w = float(width), h = float(height);
        p.Shadow({6, 10, w - 12, h - 14}, (h - 14) / 2, 8, Color(0, 0, 0, 0.35f));
        p.FillRoundedRectGradient({4, 4, w - 8, h - 14}, (h - 14) / 2, Shade(color, 0.15f),
                                  Shade(color, -0.15f));
        p.FillRoundedRect({h * 0.3f, 10, w - h * 0.6f, (h - 14) * 0.32f}, (h - 14) * 0.16f,
                          Color(1, 1, 1, 0.22f));
    });
}

static void DrawStar(Painter& p, Vec2 c, float r, Color fill) {
    p.FillStar(c, r, r * 0.45f, 5, 0, fill);
}

SpritePtr IconSprite(Icon icon, int size, Color color) {
    return Sprites::Paint(
        Key("icon" + std::to_string(int(icon)), size, size, color), size, size, [=](Painter& p) {
            float s = float(size);
            Vec2 c{s / 2, s / 2};
            switch (icon) {
                case Icon::Gear: {
                    // Teeth outline, then a bridge into the hole traced the other way round: with the
                    // non-zero rule the hole stays empty.
                    std::vector<Vec2> pts;
                    const int teeth = 8, steps = teeth * 4;
                    for (int i = 0; i <= steps; ++i) {
                        float a = (i / float(steps)) * 2 * kPi;
                        float r = (i % 4 == 0 || i % 4 == 1) ? s * 0.44f : s * 0.33f;
                        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
                    }
                    for (int i = 0; i <= 32; ++i) {
                        float a = -(i / 32.f) * 2 * kPi;
                        pts.push_back({c.x + s * 0.14f * std::cos(a), c.y + s * 0.14f * std::sin(a)});
                    }
                    p.FillPolygon(pts, color);
                    break;
                }
                case Icon::Share: {
                    Vec2 a{s * 0.70f, s * 0.24f}, b{s * 0.28f, s * 0.50f}, d{s * 0.70f, s * 0.76f};
                    p.Line(a, b, s * 0.07f, color);
                    p.Line(b, d, s * 0.07f, color);
                    p.FillCircle(a, s * 0.13f, color);
                    p.FillCircle(b, s * 0.13f, color);
                    p.FillCircle(d, s * 0.13f, color);
                    break;
                }
                case Icon::Star:
                    DrawStar(p, {c.x, c.y + s * 0.03f}, s * 0.42f, color);
                    break;
                case Icon::Video: {
                    p.FillRoundedRect({s * 0.10f, s * 0.24f, s * 0.80f, s * 0.52f}, s * 0.10f, color);
                    p.FillPolygon({{s * 0.42f, s * 0.36f}, {s * 0.42f, s * 0.64f}, {s * 0.64f, s * 0.50f}},
                                  Color::Hex(0x2A3656));
                    break;
                }
                case Icon::Play: {
                    p.FillPolygon({{s * 0.36f, s * 0.24f}, {s * 0.36f, s * 0.76f}, {s * 0.78f, s * 0.50f}},
                                  color);
                    break;
                }
                case Icon::Close: {
                    p.Line({s * 0.28f, s * 0.28f}, {s * 0.72f, s * 0.72f}, s * 0.11f, color);
                    p.Line({s * 0.72f, s * 0.28f}, {s * 0.28f, s * 0.72f}, s * 0.11f, color);
                    break;
                }
                case Icon::Music: {
                    p.FillEllipse({s * 0.34f, s * 0.72f}, {s * 0.13f, s * 0.10f}, color);
                    p.FillEllipse({s * 0.70f, s * 0.64f}, {s * 0.13f, s * 0.10f}, color);
                    p.Line({s * 0.45f, s * 0.72f}, {s * 0.45f, s * 0.22f}, s * 0.06f, color, false);
                    p.Line({s * 0.81f, s * 0.64f}, {s * 0.81f, s * 0.14f}, s * 0.06f, color, false);
                    p.FillPolygon({{s * 0.42f, s * 0.18f},
                                   {s * 0.84f, s * 0.10f},
                                   {s * 0.84f, s * 0.24f},
                                   {s * 0.42f, s * 0.32f}},
                                  color);
                    break;
                }
                case Icon::Sound: {
                    p.FillPolygon({{s * 0.12f, s * 0.38f},
                                   {s * 0.30f, s * 0.38f},
                                   {s * 0.50f, s * 0.18f},
                                   {s * 0.50f, s * 0.82f},
                                   {s * 0.30f, s * 0.62f},
                                   {s * 0.12f, s * 0.62f}},
                                  color);
                    for (float r : {s * 0.16f, s * 0.30f}) {
                        Vec2 prev{};
                        for (int i = 0; i <= 12; ++i) {
                            float a = (-50.f + i * (100.f / 12)) * kDeg2Rad;
                            Vec2 q{s * 0.52f + r * std::cos(a), s * 0.50f + r * std::sin(a)};
                            if (i > 0) p.Line(prev, q, s * 0.06f, color);
                            prev = q;
                        }
                    }
                    break;
                }
                case Icon::Vibrate: {
                    p.FillRoundedRect({s * 0.34f, s * 0.16f, s * 0.32f, s * 0.68f}, s * 0.06f, color);
                    p.FillRoundedRect({s * 0.39f, s * 0.24f, s * 0.22f, s * 0.46f}, s * 0.03f,
                                      Shade(color, -0.6f));
                    for (float side : {-1.f, 1.f}) {
                        float x0 = c.x + side * s * 0.25f, x1 = c.x + side * s * 0.37f;
                        p.Line({x0, s * 0.30f}, {x1, s * 0.40f}, s * 0.045f, color);
                        p.Line({x1, s * 0.40f}, {x0, s * 0.50f}, s * 0.045f, color);
                        p.Line({x0, s * 0.50f}, {x1, s * 0.60f}, s * 0.045f, color);
                        p.Line({x1, s * 0.60f}, {x0, s * 0.70f}, s * 0.045f, color);
                    }
                    break;
                }
                case Icon::Document: {
                    p.FillRoundedRect({s * 0.22f, s * 0.12f, s * 0.56f, s * 0.76f}, s * 0.07f, color);
                    for (int i = 0; i < 4; ++i)
                        p.Line({s * 0.32f, s * (0.30f + i * 0.13f)},
                               {s * (i == 3 ? 0.52f : 0.68f), s * (0.30f + i * 0.13f)}, s * 0.045f,
                               Shade(color, -0.6f));
                    break;
                }
                case Icon::Heart: {
                    p.FillDistanceField(
                        {0, 0, s, s},
                        [s](Vec2 q) {
                            // A heart from two circles and a wedge, as one distance field.
                            Vec2 l{s * 0.36f, s * 0.40f}, r{s * 0.64f, s * 0.40f};
                            float dl = Vec2::Distance(q, l) - s * 0.17f;
                            float dr = Vec2::Distance(q, r) - s * 0.17f;
                            // Wedge: below the circles' centres, inside two lines meeting at the tip.
                            Vec2 tip{s * 0.5f, s * 0.82f};
                            float nx = 0.78f, ny = 0.62f;
                            float e1 = (q.x - tip.x) * nx + (q.y - tip.y) * ny;
                            float e2 = -(q.x - tip.x) * nx + (q.y - tip.y) * ny;
                            float wedge = std::max({e1, e2, s * 0.40f - q.y});
                            return std::min({dl, dr, wedge});
                        },
                        color);
                    break;
                }
                case Icon::Home: {
                    // A house: roof, walls and a door cut out of them.
                    p.FillPolygon({{s * 0.50f, s * 0.14f}, {s * 0.88f, s * 0.48f}, {s * 0.12f, s * 0.48f}},
                                  color);
                    p.FillRoundedRect({s * 0.22f, s * 0.44f, s * 0.56f, s * 0.42f}, s * 0.05f, color);
                    p.FillRoundedRect({s * 0.42f, s * 0.60f, s * 0.16f, s * 0.26f}, s * 0.03f,
                                      Shade(color, -0.75f));
                    break;
                }
                case Icon::Replay: {
                    // Three quarters of a ring, opening at the top right, with its arrow head.
                    const float r = s * 0.28f;
                    Vec2 prev{};
                    for (int i = 0; i <= 24; ++i) {
                        float a = (-60.f - i * (270.f / 24)) * kDeg2Rad;
                        Vec2 q{c.x + r * std::cos(a), c.y + r * std::sin(a)};
                        if (i > 0) p.Line(prev, q, s * 0.09f, color);
                        prev = q;
                    }
                    const float a0 = -60.f * kDeg2Rad;
                    Vec2 end{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
                    p.FillPolygon({{end.x - s * 0.16f, end.y - s * 0.02f},
                                   {end.x + s * 0.10f, end.y - s * 0.14f},
                                   {end.x + s * 0.06f, end.y + s * 0.14f}},
                                  color);
                    break;
                }
            }
        });
}

SpritePtr StarSprite(bool lit, int size) {
    return Sprites::Paint(Key(lit ? "star_lit" : "star_dark", size, size), size, size, [=](Painter& p) {
        float s = float(size);
        Vec2 c{s / 2, s / 2 + s * 0.03f};
        if (lit) {
            DrawStar(p, {c.x, c.y + s * 0.03f}, s * 0.46f, Color(0, 0, 0, 0.3f));
            DrawStar(p, c, s * 0.46f, Color::Hex(0xF7A928));
            DrawStar(p, {c.x, c.y - s * 0.02f}, s * 0.36f, Color::Hex(0xFFD54A));
            p.FillEllipse({c.x - s * 0.08f, c.y - s * 0.12f}, {s * 0.08f, s * 0.05f}, Color(1, 1, 1, 0.55f));
        } else {
            DrawStar(p, c, s * 0.46f, Color(0, 0, 0, 0.35f));
            DrawStar(p, c, s * 0.36f, Color(1, 1, 1, 0.10f));
        }
    });
}

SpritePtr CoinSprite(int size) {
    return Sprites::Paint(Key("coin", size, size), size, size, [=](Painter& p) {
        float s = float(size);
        Vec2 c{s / 2, s / 2};
        p.FillCircle({c.x, c.y + s * 0.04f}, s * 0.44f, Color::Hex(0xB7791F));
        p.FillCircleRadialGradient(c, s * 0.42f, Color::Hex(0xFFE27A), Color::Hex(0xF2A516),
                                   {-s * 0.1f, -s * 0.14f});
        p.Ring(c, s * 0.31f, s * 0.04f, Color::Hex(0xC98A12));
        p.FillStar(c, s * 0.18f, s * 0.08f, 5, 0, Color::Hex(0xC98A12));
    });
}

SpritePtr SwitchSprite(bool on) {
    return Sprites::Paint(on ? "hub/switch_on" : "hub/switch_off", 220, 130, [on](Painter& p) {
        Color track = on ? Color::Hex(0x2DC653) : Color::Hex(0x59627A);
        p.Shadow({6, 12, 208, 112}, 56, 6, Color(0, 0, 0, 0.3f));
        p.FillRoundedRectGradient({6, 6, 208, 112}, 56, Shade(track, 0.1f), Shade(track, -0.12f));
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
        p.FillRoundedRectGradient({6, 6, w - 12, h - 12}, (h - 12) / 2, Color::Hex(0xFFD54A),
                                  Color::Hex(0xFF9F1C));
        p.FillRoundedRect({6 + h * 0.3f, 9, w - 12 - h * 0.6f, (h - 12) * 0.3f}, (h - 12) * 0.15f,
                          Color(1, 1, 1, 0.35f));
    });
}

SpritePtr Rounded(int width, int height, float radius, Color color) {
    return Sprites::Paint(Key("rounded" + std::to_string(int(radius)), width, height, color), width, height,
                          [=](Painter& p) {
                              p.FillRoundedRect({0, 0, float(width), float(height)}, radius, color);
                          });
}

SpritePtr Emblem(int size) {
    return Sprites::Paint(Key("emblem", size, size), size, size, [=](Painter& p) {
        float s = float(size);
        float t = s * 0.40f;
        p.EmbossedTile({s * 0.08f, s * 0.08f, t, t}, t * 0.22f, Palette::kAccents[0]);
        p.EmbossedTile({s * 0.52f, s * 0.08f, t, t}, t * 0.22f, Palette::kAccents[4]);
        p.EmbossedTile({s * 0.08f, s * 0.52f, t, t}, t * 0.22f, Palette::kAccents[9]);
        p.GlossyBall({s * 0.72f, s * 0.72f}, t * 0.48f, Palette::kAccents[5]);
    });
}

}  // namespace HubArt
