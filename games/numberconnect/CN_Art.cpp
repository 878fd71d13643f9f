/*
 * Paints the game's pictures with Painter calls and hands them to Sprites::Paint under a "cn/..."
 * name. Whatever a picture varies by, such as its skin, icon or size, has to be part of that name,
 * or two different pictures would share one entry. PaintIcon and PaintRound are the shared pieces:
 * SkinButton lays one over the other, while Icon and RoundFace use one each. The tables SkinLooks
 * and BackgroundLooks supply colours by index, and CN_Data builds its lists from the same tables.
 * Avatar stands apart, returning a plain Image that is painted anew on each call.
 */
#include "games/numberconnect/CN_Art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::ChainsNumber::Art {
namespace {

// Shared by the given cells, the Indigo skin, the panel's edge, the passed level face and the
// avatar, so a new accent recolours them together.
const Color kAccent = Kit::GameAccent("numberconnect");
const Color kCellLight = Color::Hex(0xE8ECF7);
// TutorialChain and Avatar take the chain's colour from here. The store icon and PickFrame write
// the same hex themselves, so a change here does not reach them.
const Color kChain = Color::Hex(0xFFB703);

// Icons are drawn in a square of side s at offset (ox, oy), white unless told otherwise: the house
// icons where the kit has one, the store's palette and the question mark drawn here.
void PaintIcon(Painter& p, const std::string& name, float ox, float oy, float s, Color c) {
    using Kit::Art::Icon;
    // Names looked up here go to the kit and return early. A name that is neither here nor "store"
    // or "help" draws nothing and leaves the picture as it was, without an error.
    const std::pair<const char*, Icon> house[] = {
        {"home", Icon::Home},     {"replay", Icon::Replay}, {"undo", Icon::Undo}, {"hint", Icon::Hint},
        {"levels", Icon::Levels}, {"video", Icon::Video},   {"lock", Icon::Lock}, {"close", Icon::Close},
        {"left", Icon::Left},     {"right", Icon::Right},   {"next", Icon::Next}};
    for (const auto& [key, icon] : house)
        if (name == key) {
            // DrawIcon is given the middle of the square, not its corner, hence the added s / 2.
            Kit::Art::DrawIcon(p, icon, {ox + s / 2, oy + s / 2}, s, c);
            return;
        }
    // Maps a point of the unit square to pixels, so the shapes below scale with the icon: with ox
    // = 35 and s = 90, x = 0.5 lands at 35 + 45 = 80.
    auto P = [&](float x, float y) { return Vec2{ox + x * s, oy + y * s}; };
    const float w = s * 0.09f;
    if (name == "store") {
        // A painter's palette with three dabs.
        p.FillEllipse(P(0.5f, 0.52f), {0.36f * s, 0.3f * s}, c);
        p.FillCircle(P(0.62f, 0.66f), 0.07f * s, Color(0, 0, 0, 0.45f));
        // The dabs keep their own colours whatever c is; only the palette's body follows the
        // skin's icon colour.
        p.FillCircle(P(0.34f, 0.42f), 0.065f * s, Color::Hex(0xFF5A5F));
        p.FillCircle(P(0.5f, 0.34f), 0.065f * s, Color::Hex(0xFFB703));
        p.FillCircle(P(0.66f, 0.42f), 0.065f * s, Color::Hex(0x2EC4B6));
    } else if (name == "help") {
        p.Ring(P(0.5f, 0.5f), 0.34f * s, w, c);
        // Five strokes join end to end, each starting where the last one stopped, to make the hook
        // of the question mark; the disc below them is its dot.
        p.Line(P(0.4f, 0.4f), P(0.44f, 0.32f), w, c);
        p.Line(P(0.44f, 0.32f), P(0.56f, 0.32f), w, c);
        p.Line(P(0.56f, 0.32f), P(0.6f, 0.42f), w, c);
        p.Line(P(0.6f, 0.42f), P(0.5f, 0.52f), w, c);
        p.Line(P(0.5f, 0.52f), P(0.5f, 0.58f), w, c);
        p.FillCircle(P(0.5f, 0.7f), w * 0.65f, c);
    }
}

// A round button face: gradient disc, soft shadow, light top edge.
void PaintRound(Painter& p, float size, Color top, Color bottom) {
    // The margin leaves room for the shadow inside the picture. At size 160 it is 9.6, so the face
    // is 140.8 wide with a corner radius of 70.4, which makes the rounded rectangle a full circle.
    const float m = size * 0.06f;
    p.Shadow({m, m * 1.8f, size - 2 * m, size - 2 * m}, (size - 2 * m) / 2, size * 0.06f,
             Color(0, 0, 0, 0.35f));
    p.FillRoundedRectGradient({m, m, size - 2 * m, size - 2 * m}, (size - 2 * m) / 2, top, bottom);
    // The field is negative inside the shape, and max(a, -b) keeps what is in disc a but outside
    // disc b. Disc b sits 5 % lower, so a thin crescent is left at the top. At size 160, disc a
    // starts at y = 14.4 and disc b at y = 17.6, which makes the crescent 3.2 pixels thick in the
    // middle.
    p.FillDistanceField(
        {m, m, size - 2 * m, size * 0.5f},
        [&](Vec2 q) {
            const Vec2 c{size / 2, size / 2};
            return std::max(Vec2::Distance(q, c) - (size / 2 - m - size * 0.03f),
                            -(Vec2::Distance(q, c + Vec2{0, size * 0.05f}) - (size / 2 - m)));
        },
        Color(1, 1, 1, 0.28f));
}

// A small repeatable number source: the same seed gives the same run, so a background looks the
// same each time it is painted. The multiplication wraps at 32 bits, which is defined for unsigned
// numbers. Next drops the low 8 bits, which vary least in a generator of this kind, and divides
// the other 24 by 2^24, giving 0 up to but not including 1.
struct Scatter {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xFFFFFF) / 16777216.f;
    }
};

// The seed comes from the length of the look's name alone: "Night" gives 5 * 977 + 17 = 4902, and
// so does "Ocean", so those two share a layout and differ only in colour. Renaming a look to
// another length moves its outlines.
void PaintBackground(Painter& p, const BackgroundLook& look, float scale) {
    p.VerticalGradient(look.top, look.bottom);
    // A few faint number-cell outlines drifting over the gradient.
    Scatter rnd{static_cast<uint32_t>(look.name.size() * 977u + 17u)};
    const float w = static_cast<float>(p.image().width), h = static_cast<float>(p.image().height);
    for (int i = 0; i < 26; ++i) {
        // With the scale of 0.5 that Background passes, sides run from 20 to just under 55 pixels.
        // The order of the Next calls is part of the layout: side, then x, then y.
        const float side = (40 + 70 * rnd.Next()) * scale;
        // Taking off half a side puts the outline's centre, not its corner, inside the picture, so
        // outlines may be cut by any edge.
        const float x = rnd.Next() * w - side / 2, y = rnd.Next() * h - side / 2;
        p.StrokeRoundedRect({x, y, side, side}, side * 0.22f, std::max(1.5f, 4 * scale), look.deco);
    }
}

}  // namespace

// The tile keeps a margin of 4 %, 4.8 pixels of the 120, so neighbouring cells show a gap though
// each sprite fills its whole unit. GivenSprite and WrittenSprite use the same geometry, so a cell
// can change its sprite without seeming to move or grow.
SpritePtr CellSprite() {
    return Sprites::Paint(
        "cn/cell", kCellPixels, kCellPixels,
        [](Painter& p) {
            const float s = kCellPixels;
            p.EmbossedTile({s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f}, s * 0.2f, kCellLight);
        },
        kCellPixels);
}

SpritePtr GivenSprite() {
    return Sprites::Paint(
        "cn/given", kCellPixels, kCellPixels,
        [](Painter& p) {
            const float s = kCellPixels;
            p.EmbossedTile({s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f}, s * 0.2f, Shade(kAccent, 0.1f));
        },
        kCellPixels);
}

SpritePtr WrittenSprite() {
    return Sprites::Paint(
        "cn/written", kCellPixels, kCellPixels,
        [](Painter& p) {
            const float s = kCellPixels;
            p.EmbossedTile({s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f}, s * 0.2f, Color::Hex(0xFFE9B8));
        },
        kCellPixels);
}

// Flat and slightly smaller than the open cells (88 % of the side against 92 %), with no
// embossing, so it reads as sunk into the board.
SpritePtr LockedSprite() {
    return Sprites::Paint(
        "cn/locked", kCellPixels, kCellPixels,
        [](Painter& p) {
            const float s = kCellPixels;
            p.FillRoundedRect({s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f}, s * 0.2f, Color::Hex(0x141A2C));
            p.StrokeRoundedRect({s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f}, s * 0.2f, s * 0.03f,
                                Color(1, 1, 1, 0.06f));
            // Faint diagonal hatching says "closed".
            for (int i = -2; i <= 2; ++i) {
                // Moves each stripe sideways by a fifth of the cell, 24 pixels at 120, from -48 to
                // 48 around the middle one.
                const float o = i * s * 0.2f;
                p.Line({s * 0.22f + o, s * 0.78f}, {s * 0.78f + o, s * 0.22f}, s * 0.035f,
                       Color(1, 1, 1, 0.05f));
            }
        },
        kCellPixels);
}

SpritePtr BoardSprite() {
    auto sprite = Sprites::Paint("cn/board", 120, 120, [](Painter& p) {
        p.Shadow({6, 10, 108, 106}, 26, 8, Color(0, 0, 0, 0.45f));
        p.FillRoundedRectGradient({4, 4, 112, 112}, 26, Color::Hex(0x33406A), Color::Hex(0x252F50));
        p.StrokeRoundedRect({4, 4, 112, 112}, 26, 3, Color(1, 1, 1, 0.08f));
    });
    // The 40 pixel borders must hold the rounded corners whole, since only the part between them
    // may stretch: inset 4 plus radius 26 makes 30. A larger radius needs a larger border. The
    // middle 40 of the 120 pixels are what stretches.
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 40;
    return sprite;
}

SpritePtr Dot() {
    return Sprites::Paint("cn/dot", 64, 64, [](Painter& p) { p.FillCircle({32, 32}, 30, Color::White()); });
}

// The position in this list is the index SkinButton takes, while the name is what gets saved as
// the player's choice. Renaming a skin makes GetSkinButton fall back to the first one for players
// who had picked it.
const std::vector<SkinLook>& SkinLooks() {
    static const std::vector<SkinLook> looks{
        {"Dark", Color::Hex(0x3A4566), Color::Hex(0x222A42), Color::Hex(0xF4F6FB)},
        {"Indigo", Shade(kAccent, 0.25f), Shade(kAccent, -0.25f), Color::Hex(0xFFFFFF)},
        {"Sunset", Color::Hex(0xFFB347), Color::Hex(0xF0643C), Color::Hex(0xFFFFFF)},
        {"Mint", Color::Hex(0x7BE0C3), Color::Hex(0x23A887), Color::Hex(0x0E2B25)},
    };
    return looks;
}

// An index out of range takes the nearest skin: -1 gives the first and 9 the last.
SpritePtr SkinButton(int skin, const std::string& icon) {
    const auto& looks = SkinLooks();
    const SkinLook& look =
        looks[static_cast<size_t>(std::clamp(skin, 0, static_cast<int>(looks.size()) - 1))];
    // The painting function holds its own copies of the look and the icon name, so it does not
    // depend on the caller's string.
    return Sprites::Paint("cn/skin/" + look.name + "/" + icon, 160, 160, [look, icon](Painter& p) {
        PaintRound(p, 160, look.top, look.bottom);
        // The 90 pixel icon is centred across (35 + 45 = 80) and sits 3 pixels above the middle of
        // the face (32 + 45 = 77).
        PaintIcon(p, icon, 35, 32, 90, look.icon);
    });
}

// The player's choice is saved as a position in this list, so add new looks at the end: one put in
// the middle would change the picture that saved choices open.
const std::vector<BackgroundLook>& BackgroundLooks() {
    static const std::vector<BackgroundLook> looks{
        {"Night", Palette::kBackgroundTop, Palette::kBackgroundBottom, Color(1, 1, 1, 0.04f)},
        {"Ocean", Color::Hex(0x0F4C75), Color::Hex(0x081C2E), Color(0.6f, 0.9f, 1.0f, 0.07f)},
        {"Dusk", Color::Hex(0x5B2A5E), Color::Hex(0x1B1030), Color(1.0f, 0.75f, 0.6f, 0.07f)},
        {"Forest", Color::Hex(0x1F4D3A), Color::Hex(0x0A1A14), Color(0.7f, 1.0f, 0.8f, 0.06f)},
        {"Ember", Color::Hex(0x5A2A1A), Color::Hex(0x1A0C08), Color(1.0f, 0.8f, 0.5f, 0.07f)},
    };
    return looks;
}

SpritePtr Background(int index) {
    const auto& looks = BackgroundLooks();
    const BackgroundLook& look =
        looks[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(looks.size()) - 1))];
    // Painted at 540 x 960, with the outlines scaled by one half to match; both must change
    // together to keep the pattern's proportions.
    return Sprites::Paint("cn/bg/" + look.name, 540, 960,
                          [look](Painter& p) { PaintBackground(p, look, 0.5f); });
}

SpritePtr BackgroundThumb(int index) {
    const auto& looks = BackgroundLooks();
    const BackgroundLook& look =
        looks[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(looks.size()) - 1))];
    return Sprites::Paint("cn/bgthumb/" + look.name, 150, 240, [look](Painter& p) {
        p.FillRoundedRectGradient({0, 0, 150, 240}, 24, look.top, look.bottom);
        // Three small squares stand for the scattered outlines. They start at 22, 60 and 98 and
        // the last ends at 128, which leaves 22 pixels free on both sides.
        for (int i = 0; i < 3; ++i)
            p.StrokeRoundedRect({22.f + i * 38, 90, 30, 30}, 7, 3, Shade(look.deco, 0.4f));
    });
}

// The coin is the kit's own picture and skips PaintIcon, which has no case for it. For the others
// the size is part of the name, so one icon asked for at two sizes is painted twice, each at its
// exact size.
SpritePtr Icon(const std::string& name, int size) {
    if (name == "coin") return Kit::Art::Coin(size);
    return Sprites::Paint(
        "cn/icon/" + name + "/" + std::to_string(size), size, size,
        [name, size](Painter& p) { PaintIcon(p, name, 0, 0, static_cast<float>(size), Color::White()); });
}

// The sprite's name carries `key` but not the colour, so each colour needs its own key. RoundFace
// follows the same rule, with the size added to its name.
SpritePtr WideButton(const std::string& key, Color colour) {
    return Sprites::Paint("cn/wide/" + key, 440, 160, [colour](Painter& p) {
        p.Shadow({10, 18, 420, 134}, 64, 10, Color(0, 0, 0, 0.35f));
        p.FillRoundedRectGradient({8, 8, 424, 136}, 64, Shade(colour, 0.18f), Shade(colour, -0.18f));
        p.FillRoundedRect({30, 16, 380, 36}, 18, Color(1, 1, 1, 0.14f));
    });
}

SpritePtr RoundFace(const std::string& key, Color colour, int size) {
    return Sprites::Paint(
        "cn/round/" + key + "/" + std::to_string(size), size, size, [colour, size](Painter& p) {
            PaintRound(p, static_cast<float>(size), Shade(colour, 0.18f), Shade(colour, -0.2f));
        });
}

// Painted at the exact size asked for instead of being sliced like the board, so the corners keep
// their radius of 40. Each new pair of sides makes one more picture.
SpritePtr Panel(int width, int height) {
    auto sprite = Sprites::Paint(
        "cn/panel/" + std::to_string(width) + "x" + std::to_string(height), width, height,
        [width, height](Painter& p) {
            const float w = static_cast<float>(width), h = static_cast<float>(height);
            p.Shadow({8, 14, w - 16, h - 18}, 40, 12, Color(0, 0, 0, 0.45f));
            p.FillRoundedRectGradient({6, 6, w - 12, h - 14}, 40, Shade(Palette::kPanel, 0.06f),
                                      Shade(Palette::kPanel, -0.1f));
            p.StrokeRoundedRect({6, 6, w - 12, h - 14}, 40, 4, Shade(kAccent, 0.1f));
        });
    return sprite;
}

// One flat colour, so 8 x 8 pixels are enough to be stretched over any area.
SpritePtr Splash() {
    return Sprites::Paint("cn/splash", 8, 8, [](Painter& p) { p.Clear(Color::Hex(0x05070D)); });
}

// Any state other than "locked" and "current" gets the accent face, which is how "passed" is
// drawn.
SpritePtr LevelFace(const std::string& state) {
    return Sprites::Paint("cn/levelface/" + state, 150, 150, [state](Painter& p) {
        if (state == "locked") {
            p.FillRoundedRect({8, 8, 134, 134}, 30, Color::Hex(0x1E2640));
            p.StrokeRoundedRect({8, 8, 134, 134}, 30, 3, Color(1, 1, 1, 0.08f));
        } else if (state == "current") {
            p.Shadow({10, 14, 130, 128}, 30, 8, Color(0, 0, 0, 0.35f));
            p.FillRoundedRectGradient({8, 8, 134, 134}, 30, Color::Hex(0xFFD166), Color::Hex(0xF2A007));
            p.StrokeRoundedRect({8, 8, 134, 134}, 30, 5, Color(1, 1, 1, 0.7f));
        } else {
            p.Shadow({10, 14, 130, 128}, 30, 8, Color(0, 0, 0, 0.35f));
            p.FillRoundedRectGradient({8, 8, 134, 134}, 30, Shade(kAccent, 0.2f), Shade(kAccent, -0.2f));
        }
    });
}

SpritePtr PickFrame(bool picked) {
    return Sprites::Paint(picked ? "cn/pick/on" : "cn/pick/off", 200, 280, [picked](Painter& p) {
        p.FillRoundedRect({4, 4, 192, 272}, 30, Color(1, 1, 1, picked ? 0.12f : 0.04f));
        p.StrokeRoundedRect({4, 4, 192, 272}, 30, picked ? 8.f : 3.f,
                            picked ? Color::Hex(0xFFB703) : Color(1, 1, 1, 0.15f));
    });
}

SpritePtr TutorialChain() {
    return Sprites::Paint("cn/tutorialchain", 546, 546, [](Painter& p) {
        const int path[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
        // Cell centres lie 188 pixels apart, at 85, 273 and 461; the last is again 85 from the far
        // edge, so the chain is centred in the 546 pixels.
        auto centre = [](int x, int y) { return Vec2{85.f + x * 188.f, 85.f + y * 188.f}; };
        const Color line(kChain.r, kChain.g, kChain.b, 0.9f);
        for (size_t i = 1; i < std::size(path); ++i)
            p.Line(centre(path[i - 1][0], path[i - 1][1]), centre(path[i][0], path[i][1]), 34, line);
    });
}

SpritePtr Confetti() {
    return Sprites::Paint("cn/confetti", 24, 24, [](Painter& p) {
        p.FillRoundedRect({2, 6, 20, 12}, 3, Color::White());
    });
}

Image Avatar(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Shade(kAccent, 0.15f), Shade(kAccent, -0.35f));
    const float cell = s * 0.26f;
    const float gap = s * 0.04f;
    // Centres the grid: three cells of 0.26 and two gaps of 0.04 take 0.86 of the side, which
    // leaves 0.07 at each end. At size 100 the middle cell's centre is 7 + 30 + 13 = 50.
    const float left = (s - 3 * cell - 2 * gap) / 2;
    auto centre = [&](int x, int y) {
        return Vec2{left + x * (cell + gap) + cell / 2, left + y * (cell + gap) + cell / 2};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            p.EmbossedTile({left + x * (cell + gap), left + y * (cell + gap), cell, cell}, cell * 0.2f,
                           kCellLight);
    // Each step goes to a touching cell, two of them diagonally, as from (0, 1) to (1, 0). Keep to
    // neighbours when changing it, or a line would cross a cell that is not in the chain.
    const int chain[][2] = {{0, 2}, {0, 1}, {1, 0}, {2, 1}, {1, 2}, {2, 2}};
    for (size_t i = 1; i < std::size(chain); ++i)
        p.Line(centre(chain[i - 1][0], chain[i - 1][1]), centre(chain[i][0], chain[i][1]), s * 0.06f, kChain);
    // The joints are painted after the lines so that they cover the places where the segments
    // meet.
    for (const auto& c : chain) p.FillCircle(centre(c[0], c[1]), s * 0.055f, Shade(kAccent, -0.2f));
    return p.Take();
}

}  // namespace Velmora::ChainsNumber::Art
