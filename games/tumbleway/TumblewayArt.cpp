/*
 * Paints the game's pictures in code: tiles, track grooves, ball, board, buttons, panels and
 * doors. The sprite functions give Cached a key, a pixel size and a paint function, and it hands
 * them to Sprites::Paint; Avatar instead draws straight into an Image and returns it. Pictures are
 * built in layers, so the order of the paint calls decides what covers what. Tracks start as a
 * centre line from TrackPath, and the groove is painted by each pixel's distance from that line.
 */
#include "games/tumbleway/TumblewayArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "games/tumbleway/rules/Side.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::Tumbleway::Art {
namespace {

constexpr float S = static_cast<float>(kTilePixels);
constexpr float kPpu = S;  // one cell = one world unit

constexpr Color kWood = Color::Hex(0xD9A566);
constexpr Color kStone = Color::Hex(0x7F8AA3);
constexpr Color kTurn = Color::Hex(0xF2B84B);
constexpr Color kStart = Color::Hex(0x3FB67C);
constexpr Color kFinish = Color::Hex(0xD9546A);
constexpr Color kBallColor = Color::Hex(0x4FC3F7);
const Color kAccent = Kit::GameAccent("tumbleway");

// The tile body's margin inside its cell, in tile pixels.
constexpr float kBodyMargin = 5;

// Projects p onto the line through a and b and clamps the result to the segment, so points past an
// end measure to that end. For a (0,0), b (10,0) and p (13,4), t is 1.3, clamped to 1, and the
// distance is 5. The tiny minimum avoids dividing by zero when a equals b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-9f), 0.f, 1.f);
    return Vec2::Distance(p, a + ab * t);
}

float PathDistance(Vec2 p, const std::vector<Vec2>& pts) {
    if (pts.size() == 1) return Vec2::Distance(p, pts[0]);
    // The smallest distance over the segments wins. An empty path keeps this huge start value,
    // which puts every pixel far outside the track.
    float d = 1e9f;
    for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i], pts[i + 1]));
    return d;
}

// Pixel directions of the sides (y down in the painter).
Vec2 SideDir(int side) {
    switch (side) {
        case kLeft:
            return {-1, 0};
        case kUp:
            return {0, -1};
        case kRight:
            return {1, 0};
        default:
            return {0, 1};
    }
}

// The track's centre line through a cell of `size` pixels whose centre is `c`: an arc (the same
// quadratic curve the ball follows) between two openings, or a spur from the centre to one.
std::vector<Vec2> TrackPath(const Openings& o, Vec2 c, float size) {
    std::vector<int> open;
    // Sides are gathered in index order: left, up, right, down. With more than two open, just the
    // first two shape the track.
    for (int side = 0; side < 4; ++side) {
        if (o[side]) open.push_back(side);
    }
    std::vector<Vec2> pts;
    if (open.size() == 1) {
        // A single opening gives a straight spur, as on the start and finish tiles.
        pts = {c, c + SideDir(open[0]) * (size * 0.5f)};
    } else if (open.size() >= 2) {
        Vec2 a = c + SideDir(open[0]) * (size * 0.5f), b = c + SideDir(open[1]) * (size * 0.5f);
        // 25 points along a quadratic curve whose control point is the centre. In a 100 px cell
        // centred at (50,50), left to up starts at (0,50), passes (37.5,37.5) and ends at (50,0);
        // left to right comes out as a straight line, since the centre lies between its ends.
        for (int i = 0; i <= 24; ++i) {
            float t = i / 24.f, u = 1 - t;
            pts.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
        }
    }
    return pts;
}

// A groove carved into a surface of colour `base`: a dark rim, a floor a little lower, a light
// lip along its lower edge.
void CarveGroove(Painter& p, const Openings& o, Color base, Vec2 c, float size) {
    auto path = TrackPath(o, c, size);
    // A tile without openings has no path, so callers may carve unconditionally.
    if (path.empty()) return;
    // Half the groove's width: the whole groove takes about a third of the cell (0.34).
    float half = size * 0.17f;
    // Kept inside the tile's body (its margin on every side, the same on all four so that a
    // turned groove fits as well): a track end stops at the tile's edge instead of running into
    // the gap between tiles and over the board's frame.
    const float m = kBodyMargin * size / S;
    // The clip is measured from the whole image, so the cell being carved has to fill the image.
    RectF all{m, m, static_cast<float>(p.image().width) - 2 * m,
              static_cast<float>(p.image().height) - 2 * m};
    // Adding this to the sample point moves a shape up and subtracting it moves the shape down.
    // The layers below are shifted this way to suggest depth, and each one covers part of the
    // layer before it.
    Vec2 down{0, size * 0.025f};
    p.FillDistanceField(
        all, [&](Vec2 q) { return PathDistance(q + down * 0.6f, path) - half - 2.f; },
        Shade(base, 0.35f).WithAlpha(0.55f), 1.5f);
    // The groove's full width in the darkest shade; what the floor leaves uncovered of it reads as
    // the upper wall's shadow.
    p.FillDistanceField(
        all, [&](Vec2 q) { return PathDistance(q, path) - half; }, Shade(base, -0.62f));
    // The floor is narrower by 0.035 of the cell and moved down, so more of the dark wall shows
    // above it than below.
    p.FillDistanceField(
        all, [&](Vec2 q) { return PathDistance(q - down, path) - (half - size * 0.035f); },
        Shade(base, -0.42f), 1.5f);
    // A thin, fainter streak along the middle of the floor, following the same centre line.
    p.FillDistanceField(
        all, [&](Vec2 q) { return PathDistance(q - down * 1.4f, path) - size * 0.018f; },
        Shade(base, -0.3f).WithAlpha(0.6f), 2.f);
}

// The raised body of a tile: a soft shadow, a darker lip below, a gradient top and a highlight.
void TileBody(Painter& p, Color base) {
    const float m = kBodyMargin, r = S * 0.19f;
    p.Shadow({m + 1, m + 7, S - 2 * m - 2, S - 2 * m - 6}, r, 7, Color::Black().WithAlpha(0.4f));
    // The lip begins 6 px lower than the top face and ends 6 px below it. Together they span the
    // body exactly, from the margin to S minus the margin.
    p.FillRoundedRect({m, m + 6, S - 2 * m, S - 2 * m - 6}, r, Shade(base, -0.45f));
    RectF top{m, m, S - 2 * m, S - 2 * m - 6};
    p.FillRoundedRectGradient(top, r, Shade(base, 0.16f), Shade(base, -0.1f));
    // The gloss is inset 10 px at the sides and fades to clear, with a smaller radius so that it
    // stays inside the face's corners.
    p.FillRoundedRectGradient({top.x + 10, top.y + 6, top.w - 20, top.h * 0.36f}, r - 8,
                              Color::White().WithAlpha(0.26f), Color::White().WithAlpha(0.f));
    p.StrokeRoundedRect(top, r, 2.f, Shade(base, 0.45f).WithAlpha(0.45f));
}

void WoodGrain(Painter& p, Color base) {
    RectF all{8, 8, S - 16, S - 22};
    for (int i = 0; i < 6; ++i) {
        float y0 = 26 + i * 26.f, phase = i * 1.7f, amp = 2.5f + (i % 3);
        // This measures the vertical distance to the sine curve, close enough to the true distance
        // because the waves are shallow.
        p.FillDistanceField(
            all, [=](Vec2 q) { return std::fabs(q.y - (y0 + amp * std::sin(q.x / 23.f + phase))) - 0.9f; },
            Shade(base, -0.22f).WithAlpha(0.35f), 1.2f);
    }
}

void StoneSpeckle(Painter& p, Color base) {
    // The fixed seed gives the same speckles on every painting, so stone tiles with different
    // openings share one pattern.
    unsigned seed = 12345;
    auto next = [&] {
        // Unsigned arithmetic wraps by definition, which the generator relies on; a signed seed
        // would overflow.
        seed = seed * 1103515245u + 12345u;
        // Sixteen of the middle bits, scaled to 0 to 1.
        return ((seed >> 8) & 0xffff) / 65535.f;
    };
    for (int i = 0; i < 40; ++i) {
        // Braces evaluate left to right, so x takes its random number before y and the pattern
        // does not depend on the compiler.
        Vec2 c{14 + next() * (S - 28), 14 + next() * (S - 34)};
        float r = 1.5f + next() * 3.5f;
        // Light and dark specks alternate, which leaves the stone's overall tone about the same.
        p.FillCircle(c, r, (i % 2 ? Shade(base, 0.3f) : Shade(base, -0.3f)).WithAlpha(0.35f));
    }
}

void PadlockAt(Painter& p, Vec2 c, float size, Color color) {
    float w = size, h = size * 0.78f;
    // The shackle is painted first, and the body then hides its lower part, so a full ring passes
    // for an arch.
    p.Ring({c.x, c.y - h * 0.35f}, w * 0.3f, w * 0.13f, color);
    // The body reaches from a quarter of its height above c to three quarters below it, so c is
    // not the padlock's middle.
    p.FillRoundedRect({c.x - w / 2, c.y - h * 0.25f, w, h}, w * 0.16f, color);
    p.FillCircle({c.x, c.y + h * 0.15f}, w * 0.1f, Shade(color, 0.5f));
}

Vec2 Centre() {
    // The middle of the tile's top face, not of the image: the face ends 6 px above the body's
    // lower edge, which lifts its centre by 3.
    return {S / 2, S / 2 - 3};
}

SpritePtr Cached(const std::string& key, int w, int h, const std::function<void(Painter&)>& paint,
                 float ppu = kPpu, Vec2 pivot = {0.5f, 0.5f}) {
    // The key must spell out everything the picture varies by, since two different pictures under
    // one key could not be told apart. The default scale makes a tile picture one world unit wide.
    return Sprites::Paint("tumbleway/" + key, w, h, paint, ppu, pivot);
}

std::string OpeningsKey(const Openings& o) {
    // Openings to the left and down give "1001".
    return std::to_string(o[0]) + std::to_string(o[1]) + std::to_string(o[2]) + std::to_string(o[3]);
}

}  // namespace

SpritePtr FixedTile(const Openings& openings, bool locked) {
    // Both the lock and the openings change the picture, so both are in the key.
    return Cached(std::string(locked ? "stone" : "wood") + OpeningsKey(openings), kTilePixels, kTilePixels,
                  [=](Painter& p) {
                      Color base = locked ? kStone : kWood;
                      TileBody(p, base);
                      // The surface texture comes before the groove, which then cuts through it
                      // cleanly.
                      if (locked) {
                          StoneSpeckle(p, base);
                      } else {
                          WoodGrain(p, base);
                      }
                      if (OpenSideCount(openings) == 0) {
                          // A blocker: no track, four pegs.
                          for (Vec2 d : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                              Vec2 c = Centre() + d * (S * 0.22f);
                              // A dark disc 2 px lower under each light one makes the peg look
                              // raised.
                              p.FillCircle(c + Vec2{0, 2}, S * 0.06f, Shade(base, -0.5f));
                              p.FillCircle(c, S * 0.06f, Shade(base, 0.2f));
                          }
                      }
                      // Draws nothing for a blocker, whose path is empty.
                      CarveGroove(p, openings, base, Centre(), S);
                      // The padlock goes on last, in the upper right corner, so that neither
                      // texture nor groove covers it.
                      if (locked) PadlockAt(p, {S * 0.8f, S * 0.22f}, S * 0.14f, Shade(base, -0.6f));
                  });
}

SpritePtr TurnBase(bool locked) {
    return Cached(locked ? "turnbase_locked" : "turnbase", kTilePixels, kTilePixels, [=](Painter& p) {
        Color base = locked ? kStone : kTurn;
        TileBody(p, base);
        Vec2 c = Centre();
        // The unlocked disc has the same shade that Groove carves into, so the separate turning
        // picture blends with the face beneath it.
        p.FillCircle(c, S * 0.4f, Shade(base, -0.12f));
        p.Ring(c, S * 0.4f, 5.f, Shade(base, -0.38f));
        // Two arrowheads on the ring: the tile turns clockwise.
        for (float angle : {-40.f, 140.f}) {
            // With y pointing down, -40 degrees is the upper right and 140 the lower left,
            // directly opposite.
            float a = angle * kDeg2Rad;
            Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * (S * 0.4f);
            // At -40 degrees this is about (0.64, 0.77), right and down, which is clockwise there.
            Vec2 along{-std::sin(a), std::cos(a)};  // clockwise on screen (y down)
            Vec2 out{std::cos(a), std::sin(a)};
            // The tip lies 14 px ahead on the ring and the base 6 px behind it, 20 px wide across
            // the ring.
            p.FillPolygon({at + along * 14.f, at - along * 6.f + out * 10.f, at - along * 6.f - out * 10.f},
                          Shade(base, -0.38f));
        }
        if (locked) PadlockAt(p, {S * 0.82f, S * 0.2f}, S * 0.13f, Shade(base, -0.6f));
    });
}

SpritePtr Groove(const Openings& openings) {
    // Carrying no tile body lets this picture rotate while the base, with its shadow and lighting,
    // stays still.
    return Cached("groove" + OpeningsKey(openings), kTilePixels, kTilePixels, [=](Painter& p) {
        // Drawn about the sprite's own centre so that it turns about the cell's centre.
        CarveGroove(p, openings, Shade(kTurn, -0.12f), {S / 2, S / 2}, S);
    });
}

SpritePtr StartTile(int side) {
    return Cached("start" + std::to_string(side), kTilePixels, kTilePixels, [=](Painter& p) {
        TileBody(p, kStart);
        // One opening makes TrackPath return a spur from the centre. The side is used as an index
        // unchecked, so it must be 0 to 3.
        Openings o{};
        o[side] = 1;
        CarveGroove(p, o, kStart, Centre(), S);
        // Slightly wider than the groove's half-width of 0.17, so the cup covers the spur's
        // rounded inner end.
        p.FillCircle(Centre(), S * 0.2f, Shade(kStart, -0.55f));
        p.FillCircle(Centre() + Vec2{0, 2}, S * 0.16f, Shade(kStart, -0.35f));
    });
}

SpritePtr FinishTile(int side) {
    return Cached("finish" + std::to_string(side), kTilePixels, kTilePixels, [=](Painter& p) {
        TileBody(p, kFinish);
        Openings o{};
        o[side] = 1;
        CarveGroove(p, o, kFinish, Centre(), S);
        Vec2 c = Centre();
        // A chequered ring round the hole the ball drops into.
        for (int i = 0; i < 12; ++i) {
            // Twelve wedges of 30 degrees fill the circle, and the even count keeps the two tones
            // alternating where the last meets the first.
            float a0 = i * 30.f * kDeg2Rad, a1 = (i + 1) * 30.f * kDeg2Rad;
            Color tone = i % 2 ? Color::White() : Color::Hex(0x23263A);
            std::vector<Vec2> wedge{c + Vec2{std::cos(a0), std::sin(a0)} * (S * 0.21f),
                                    c + Vec2{std::cos(a1), std::sin(a1)} * (S * 0.21f),
                                    c + Vec2{std::cos(a1), std::sin(a1)} * (S * 0.3f),
                                    c + Vec2{std::cos(a0), std::sin(a0)} * (S * 0.3f)};
            p.FillPolygon(wedge, tone);
        }
        // Painted after the wedges because their inner edges are straight and cut in to about
        // 0.203 of the tile; this disc of 0.21 rounds them off.
        p.FillCircleRadialGradient(c, S * 0.21f, Color::Hex(0x3A1020), Color::Hex(0x0B0508),
                                   Vec2{0, S * 0.05f});
    });
}

SpritePtr Launcher() {
    // The spring that pushes the ball out: its face is at the bottom of the picture (toward the
    // opening), its coil above (toward the back wall). Pivot at the face.
    return Cached(
        "launcher", 112, 72,
        [](Painter& p) {
            Color metal = Color::Hex(0xC9D3E3);
            for (int i = 0; i < 4; ++i) {
                // The coil's turns start at y 12, 23, 34 and 45 and slope down 6 px. The last ends
                // at 51, just under the face drawn over it from y 50.
                float y = 12 + i * 11.f;
                p.Line({30, y}, {82, y + 6}, 5, Shade(metal, -0.35f));
            }
            p.FillRoundedRectGradient({10, 50, 92, 18}, 9, Shade(kAccent, 0.25f), Shade(kAccent, -0.25f));
            p.FillRoundedRect({16, 52, 80, 5}, 2.5f, Color::White().WithAlpha(0.4f));
            // The plate at the coil's far end, from y 2 to 12, hides the start of the first turn.
            p.FillRoundedRect({24, 2, 64, 10}, 5, Shade(metal, -0.2f));
        },
        kPpu, {0.5f, 0.f});
}

SpritePtr Arrow() {
    return Cached("arrow", 96, 96, [](Painter& p) {
        // A dark arrow under a smaller light one gives an outline that shows on any tile colour.
        // As drawn, it points right.
        p.Arrow({14, 48}, {84, 48}, 20, 40, Color::Hex(0x1B1F33).WithAlpha(0.85f));
        p.Arrow({20, 48}, {76, 48}, 11, 28, Color::Hex(0xFFF4D6));
    });
}

SpritePtr Ball() {
    // Dividing the pixel width by kBallDiameter sets the scale, so the picture is kBallDiameter
    // world units wide whatever px is. The ball itself stops 3 px short of the edge.
    int px = 128;
    return Cached(
        "ball", px, px,
        [px](Painter& p) {
            p.GlossyBall({px / 2.f, px / 2.f}, px / 2.f - 3, kBallColor);
        },
        px / kBallDiameter);
}

SpritePtr Backdrop() {
    // Authored for a 4 x 4 board: at the board's scale of 2.6 it frames four cells with a rim.
    return Cached(
        "backdrop", 330, 330,
        [](Painter& p) {
            // At 200 px per unit the picture is 1.65 units wide, or 4.29 at the scale of 2.6. Four
            // cells take 4 of that and leave about 0.145 on each side for rim and shadow.
            p.Shadow({6, 12, 318, 314}, 40, 10, Color::Black().WithAlpha(0.5f));
            p.FillRoundedRectGradient({4, 4, 322, 322}, 34, Shade(kAccent, -0.2f), Shade(kAccent, -0.55f));
            p.FillRoundedRect({11, 11, 308, 308}, 26, Color::Hex(0x121626));
            p.FillRoundedRectGradient({13, 13, 304, 304}, 24, Color::Hex(0x1D2339), Color::Hex(0x141827));
            p.StrokeRoundedRect({4, 4, 322, 322}, 34, 2, Color::White().WithAlpha(0.3f));
        },
        200);
}

SpritePtr Background() {
    return Cached(
        "background", 96, 512,
        [](Painter& p) { p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom); }, 100);
}

// ---- screens ----

namespace {

void DrawIcon(Painter& p, Icon icon, Vec2 c, float s, Color ink) {
    // Each shape is measured in fractions of s around c, so the same icon serves at full size on a
    // button and small in a badge.
    switch (icon) {
        case Icon::Home:
            p.FillPolygon(
                {c + Vec2{0, -s * 0.42f}, c + Vec2{s * 0.44f, -s * 0.02f}, c + Vec2{-s * 0.44f, -s * 0.02f}},
                ink);
            // The walls begin slightly above the roof's lower edge, so no seam shows between them.
            p.FillRoundedRect({c.x - s * 0.3f, c.y - s * 0.08f, s * 0.6f, s * 0.44f}, s * 0.05f, ink);
            break;
        case Icon::Pause:
            p.FillRoundedRect({c.x - s * 0.28f, c.y - s * 0.32f, s * 0.19f, s * 0.64f}, s * 0.06f, ink);
            p.FillRoundedRect({c.x + s * 0.09f, c.y - s * 0.32f, s * 0.19f, s * 0.64f}, s * 0.06f, ink);
            break;
        case Icon::Undo: {
            // An arc over the top from the lower right round to the left, with its head pointing down.
            float r = s * 0.27f, w = s * 0.13f;
            Vec2 centre = c + Vec2{s * 0.04f, s * 0.06f};
            auto at = [&](float degrees) {
                float a = degrees * kDeg2Rad;
                return centre + Vec2{std::cos(a), std::sin(a)} * r;
            };
            // With y pointing down, 180 degrees is the left, 270 the top and 400 a little below
            // the right. Short 10-degree lines make up the arc.
            for (float d = 180; d < 400; d += 10) p.Line(at(d), at(d + 10), w, ink);
            Vec2 tail = at(180);
            p.FillPolygon({tail + Vec2{-s * 0.17f, -s * 0.02f}, tail + Vec2{s * 0.17f, -s * 0.02f},
                           tail + Vec2{0, s * 0.2f}},
                          ink);
            break;
        }
        case Icon::Back:
            p.FillPolygon(
                {c + Vec2{s * 0.3f, -s * 0.3f}, c + Vec2{s * 0.3f, s * 0.3f}, c + Vec2{-s * 0.12f, 0}}, ink);
            p.FillRoundedRect({c.x - s * 0.32f, c.y - s * 0.3f, s * 0.13f, s * 0.6f}, s * 0.04f, ink);
            break;
        case Icon::Skip:
            p.FillPolygon(
                {c + Vec2{-s * 0.3f, -s * 0.3f}, c + Vec2{-s * 0.3f, s * 0.3f}, c + Vec2{s * 0.12f, 0}}, ink);
            p.FillRoundedRect({c.x + s * 0.19f, c.y - s * 0.3f, s * 0.13f, s * 0.6f}, s * 0.04f, ink);
            break;
        case Icon::Levels:
            for (int i = 0; i < 9; ++i) {
                // Squares of 0.18 at steps of 0.24 reach from -0.33 to 0.33, so the grid is
                // centred on c.
                float x = c.x - s * 0.33f + (i % 3) * s * 0.24f, y = c.y - s * 0.33f + (i / 3) * s * 0.24f;
                p.FillRoundedRect({x, y, s * 0.18f, s * 0.18f}, s * 0.04f, ink);
            }
            break;
        case Icon::Play:
            p.FillPolygon(
                {c + Vec2{-s * 0.22f, -s * 0.32f}, c + Vec2{-s * 0.22f, s * 0.32f}, c + Vec2{s * 0.32f, 0}},
                ink);
            break;
        case Icon::Next:
            p.Arrow(c - Vec2{s * 0.32f, 0}, c + Vec2{s * 0.34f, 0}, s * 0.14f, s * 0.34f, ink);
            break;
        case Icon::Video:
            p.FillRoundedRect({c.x - s * 0.36f, c.y - s * 0.22f, s * 0.5f, s * 0.44f}, s * 0.08f, ink);
            p.FillPolygon(
                {c + Vec2{s * 0.16f, 0}, c + Vec2{s * 0.38f, -s * 0.2f}, c + Vec2{s * 0.38f, s * 0.2f}}, ink);
            break;
        case Icon::Close:
            p.Line(c + Vec2{-s * 0.25f, -s * 0.25f}, c + Vec2{s * 0.25f, s * 0.25f}, s * 0.12f, ink);
            p.Line(c + Vec2{s * 0.25f, -s * 0.25f}, c + Vec2{-s * 0.25f, s * 0.25f}, s * 0.12f, ink);
            break;
        case Icon::Left:
        case Icon::Right: {
            // The sign mirrors one chevron for both directions: at 1 its point is on the left, at
            // -1 on the right.
            float sign = icon == Icon::Left ? 1.f : -1.f;
            p.Line(c + Vec2{sign * s * 0.12f, -s * 0.28f}, c + Vec2{-sign * s * 0.16f, 0}, s * 0.12f, ink);
            p.Line(c + Vec2{-sign * s * 0.16f, 0}, c + Vec2{sign * s * 0.12f, s * 0.28f}, s * 0.12f, ink);
            break;
        }
    }
}

void ButtonFace(Painter& p, RectF r, float radius, Color base) {
    p.Shadow({r.x + 2, r.y + 8, r.w - 4, r.h - 4}, radius, 8, Color::Black().WithAlpha(0.4f));
    p.FillRoundedRect({r.x, r.y + 6, r.w, r.h - 6}, radius, Shade(base, -0.4f));
    // The face is 8 px shorter than the button, which leaves that much of the dark lip visible
    // beneath it. A button from y 6 to 168 has its face from 6 to 160.
    RectF top{r.x, r.y, r.w, r.h - 8};
    p.FillRoundedRectGradient(top, radius, Shade(base, 0.18f), Shade(base, -0.12f));
    p.FillRoundedRectGradient({top.x + 8, top.y + 5, top.w - 16, top.h * 0.4f}, radius * 0.7f,
                              Color::White().WithAlpha(0.3f), Color::White().WithAlpha(0.f));
}

}  // namespace

SpritePtr IconButton(Icon icon, bool accent) {
    return Cached("button" + std::to_string(static_cast<int>(icon)) + (accent ? "a" : "p"), 176, 176,
                  [=](Painter& p) {
                      ButtonFace(p, {8, 6, 160, 162}, 40, accent ? kAccent : Palette::kPanel);
                      // The icon is centred near the middle of the raised face (y 83) rather than
                      // the middle of the image (y 88).
                      DrawIcon(p, icon, {88, 82}, 96, Color::White());
                      if (icon == Icon::Skip) {
                          // A video badge: skipping costs a rewarded video.
                          p.FillRoundedRect({110, 8, 60, 44}, 14, Color::Hex(0x2DC653));
                          p.StrokeRoundedRect({110, 8, 60, 44}, 14, 3, Color::White());
                          DrawIcon(p, Icon::Video, {140, 30}, 40, Color::White());
                      }
                  });
}

SpritePtr IconButtonFace(Icon icon, Color base, bool enabled) {
    // The separators keep colour parts from running together: without them 1 and 23 would read the
    // same as 12 and 3.
    const std::string key = "buttonface" + std::to_string(static_cast<int>(icon)) + "/" +
                            std::to_string(static_cast<int>(base.r * 255)) + "." +
                            std::to_string(static_cast<int>(base.g * 255)) + "." +
                            std::to_string(static_cast<int>(base.b * 255)) + (enabled ? "e" : "d");
    return Cached(key, 176, 176, [=](Painter& p) {
        if (enabled) {
            ButtonFace(p, {8, 6, 160, 162}, 40, base);
        } else {
            // Flat, no gloss and no raised edge: pressed into the screen.
            p.FillRoundedRect({8, 12, 160, 156}, 40, Color::Hex(0x3A4152));
            p.StrokeRoundedRect({8, 12, 160, 156}, 40, 4, Color::Hex(0x4C5468));
        }
        // A disabled icon sits 6 px lower, as the flat face has no lip beneath it, and fades to
        // 0.3.
        DrawIcon(p, icon, {88, enabled ? 82.f : 88.f}, 96, Color::White().WithAlpha(enabled ? 1.f : 0.3f));
        if (icon == Icon::Skip && enabled) {
            // A video badge: skipping costs a rewarded video.
            p.FillRoundedRect({110, 8, 60, 44}, 14, Color::Hex(0xFFCA3A));
            p.StrokeRoundedRect({110, 8, 60, 44}, 14, 3, Color::White());
            DrawIcon(p, Icon::Video, {140, 30}, 40, Color::Hex(0x3A2A20));
        }
    });
}

SpritePtr WideButton(bool accent) {
    return Cached(accent ? "wide_accent" : "wide_green", 520, 176, [=](Painter& p) {
        // Just the empty face is painted; the accent flag chooses between the game's colour and
        // green.
        ButtonFace(p, {8, 6, 504, 162}, 64, accent ? kAccent : Color::Hex(0x2DC653));
    });
}

SpritePtr Panel() {
    auto sprite = Cached("panel", 192, 192, [](Painter& p) {
        p.Shadow({6, 12, 180, 176}, 48, 10, Color::Black().WithAlpha(0.5f));
        p.FillRoundedRectGradient({4, 4, 184, 180}, 44, Shade(Palette::kPanel, 0.08f),
                                  Shade(Palette::kPanel, -0.12f));
        p.StrokeRoundedRect({4, 4, 184, 180}, 44, 5, kAccent);
        p.StrokeRoundedRect({10, 10, 172, 168}, 38, 2, Color::White().WithAlpha(0.12f));
    });
    // For stretching in slices, the 60 px borders hold each whole corner (an inset of 4 plus a
    // radius of 44 is 48), so only the 72 px in the middle stretches.
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 60;
    return sprite;
}

SpritePtr Star(bool lit) {
    return Cached(lit ? "star" : "star_dim", 200, 200, [=](Painter& p) {
        Color gold = lit ? Color::Hex(0xFFC83D) : Color::Hex(0x566079);
        // Three stars stacked: a dark one 6 px lower as the edge, the main one, and a small
        // lighter one for a bevelled middle.
        p.FillStar({100, 106}, 94, 44, 5, 0, Shade(gold, -0.45f));
        p.FillStar({100, 100}, 88, 40, 5, 0, gold);
        p.FillStar({100, 96}, 56, 26, 5, 0, Shade(gold, 0.25f));
        p.FillEllipse({76, 64}, {16, 9}, Color::White().WithAlpha(lit ? 0.55f : 0.2f));
    });
}

SpritePtr Coin() {
    return Cached("coin", 128, 128, [](Painter& p) {
        Color gold = Color::Hex(0xFFC83D);
        // The dark disc 6 px lower shows as the coin's thickness.
        p.FillCircle({64, 68}, 58, Shade(gold, -0.45f));
        p.FillCircleRadialGradient({64, 62}, 58, Shade(gold, 0.35f), Shade(gold, -0.15f), {-16, -18});
        p.Ring({64, 62}, 42, 6, Shade(gold, -0.3f));
        p.FillStar({64, 62}, 26, 12, 5, 0, Shade(gold, -0.25f));
    });
}

SpritePtr LevelTile(bool unlocked, bool current) {
    return Cached(std::string("level_") + (unlocked ? "open" : "locked") + (current ? "_current" : ""), 200,
                  200, [=](Painter& p) {
                      // A locked level is grey even when it is the current one; only the white
                      // outline then marks it.
                      Color base = unlocked ? (current ? Shade(kAccent, 0.15f) : Color::Hex(0x3A8FD9))
                                            : Color::Hex(0x4A5470);
                      ButtonFace(p, {10, 8, 180, 184}, 40, base);
                      // The height of 176 is the face's own, the button's 184 less its 8 px lip,
                      // so the outline does not run round the lip.
                      if (current) p.StrokeRoundedRect({10, 8, 180, 176}, 40, 6, Color::White());
                  });
}

SpritePtr LevelFrame() {
    return Cached("level_frame", 200, 200, [](Painter& p) {
        // Only outlines are painted, so whatever the frame is laid over stays visible inside it.
        p.StrokeRoundedRect({4, 2, 192, 194}, 46, 10, Color::Hex(0xFFC83D));
        p.StrokeRoundedRect({14, 12, 172, 174}, 38, 3, Color::White().WithAlpha(0.7f));
    });
}

SpritePtr Padlock() {
    return Cached("padlock", 96, 96, [](Painter& p) { PadlockAt(p, {48, 52}, 52, Color::Hex(0xC8CEDD)); });
}

SpritePtr DoorHalf() {
    // The right half; the left one shows it mirrored. Its inner edge is the picture's left edge.
    return Cached(
        "door", 256, 512,
        [](Painter& p) {
            p.VerticalGradient(Color::Hex(0x2E3A5C), Color::Hex(0x171C2E));
            for (int i = 0; i < 4; ++i) {
                // The panels start at 40, 160, 280 and 400 and are 96 px high, so the last ends 16
                // px above the bottom.
                float y = 40 + i * 120.f;
                p.FillRoundedRect({44, y, 180, 96}, 16, Color::Black().WithAlpha(0.18f));
                p.StrokeRoundedRect({44, y, 180, 96}, 16, 3, Color::White().WithAlpha(0.08f));
            }
            // The accent strip lies on the inner edge, so with the left half mirrored the two
            // strips meet when the doors close.
            p.FillRect({0, 0, 14, 512}, Shade(kAccent, -0.1f));
            p.FillRect({14, 0, 4, 512}, Color::Black().WithAlpha(0.35f));
        },
        100);
}

SpritePtr DoorEmblem() {
    return Cached(
        "door_emblem", 256, 256,
        [](Painter& p) {
            p.FillCircle({128, 132}, 120, Color::Black().WithAlpha(0.35f));
            p.FillCircleRadialGradient({128, 128}, 118, Shade(kAccent, 0.2f), Shade(kAccent, -0.35f),
                                       {-30, -30});
            p.Ring({128, 128}, 96, 8, Shade(kAccent, -0.5f));
            p.GlossyBall({128, 128}, 56, kBallColor);
        },
        100);
}

SpritePtr Dim() {
    // The house dim: what lies under a popup stays in sight.
    return Cached("dim", 8, 8,
                  [](Painter& p) { p.Clear(Color::Hex(0x0A0D18).WithAlpha(Kit::UI::kDimAlpha)); });
}

SpritePtr White() {
    return Cached("white", 8, 8, [](Painter& p) { p.Clear(Color::White()); });
}

Image Avatar(int size) {
    Painter p(size, size);
    float s = static_cast<float>(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Palette::kBackgroundTop, Palette::kBackgroundBottom);
    // Two cells of 0.36 take 0.72 of the picture, leaving 0.14 on every side. At size 100 the grid
    // runs from 14 to 86.
    float cell = s * 0.36f;
    Vec2 origin{s * 0.5f - cell, s * 0.5f - cell};
    // A U-shaped track over four tiles: down the left, across the bottom, up the right.
    const Openings looks[2][2] = {{Openings{0, 1, 0, 1}, Openings{0, 1, 0, 1}},
                                  {Openings{0, 1, 1, 0}, Openings{1, 1, 0, 0}}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            RectF r{origin.x + col * cell + s * 0.01f, origin.y + row * cell + s * 0.01f, cell - s * 0.02f,
                    cell - s * 0.02f};
            // The top tiles take the start and finish colours, the bottom ones wood.
            Color base = row == 0 ? (col == 0 ? kStart : kFinish) : kWood;
            p.Shadow({r.x, r.y + s * 0.015f, r.w, r.h}, cell * 0.18f, s * 0.02f,
                     Color::Black().WithAlpha(0.4f));
            p.FillRoundedRectGradient(r, cell * 0.18f, Shade(base, 0.15f), Shade(base, -0.12f));
            Openings o = looks[row][col];
            // Start and finish each have just a spur leading down to the track.
            if (row == 0) o = Openings{0, 0, 0, 1};
            // The path uses the full cell, not the slightly smaller tile, so track ends reach
            // across the gaps and meet.
            auto path = TrackPath(o, r.Center(), cell);
            p.FillDistanceField(
                {0, 0, s, s}, [&](Vec2 q) { return PathDistance(q, path) - cell * 0.16f; },
                Shade(base, -0.55f));
        }
    }
    // The ball rests at the centre of the lower left tile and is painted last, over the track.
    p.GlossyBall({origin.x + cell * 0.5f, origin.y + cell * 1.5f}, cell * 0.2f, kBallColor);
    return p.Take();
}

}  // namespace Velmora::Tumbleway::Art
