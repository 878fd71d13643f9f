/*
 * Paints the pictures of the parking lot game in code: cars, the lot, the landing frame, the exit
 * sign, icons, level buttons and an avatar. Sizes given in world units are first rounded to whole
 * pixels; the sprite functions then pass a key, the pixel size and a painting lambda to
 * Sprites::Paint. Cars share one route, in which StyleOf picks the look, a CarFrame turns it to
 * its direction and PaintCar draws it, both for the board's sprites and for the avatar. In the
 * painter y grows downwards while the lot's rows count upwards, so the lot's painter flips rows.
 */
#include "games/unblock/Unblock_Art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/kit/look/KitArt.h"
#include "games/unblock/rules/Unblock_CarKind.h"
#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::Unblock::Art {
namespace {

// Car pictures are modelled lying along their axis: `a` runs from the back (0) to the front
// (the car's length in pixels), `b` across from its left side (0) to its right side. A frame
// maps that onto the picture: horizontal cars point right, vertical cars point up.
struct CarFrame {
    // PaintCar works only in `a` and `b` and leaves the direction to this frame, so one set of
    // drawing steps serves both orientations.
    bool vertical = false;
    float length = 0;  // pixels along the axis
    float width = 0;   // pixels across
    RectF Rect(float a, float b, float along, float across) const {
        if (!vertical) return {a, b, along, across};
        // A rectangle's top edge is its end nearest the front, hence `along` is subtracted too. On
        // a vertical car 200 pixels long, a = 150 and along = 30 give y = 20, close to the top
        // where the front is.
        return {b, length - a - along, across, along};
    }
    // A point has no extent, so only its distance from the back is flipped: a = 0 lands on the
    // bottom edge of a vertical car.
    Vec2 Point(float a, float b) const { return vertical ? Vec2{b, length - a} : Vec2{a, b}; }
};

// `truck` chooses between two body layouts and the number of axles. `stripe` is read only in the
// layout that is not a truck, so setting it on a truck changes nothing.
struct CarStyle {
    Color body;
    bool truck;
    bool stripe;
};

// Kind 1 alone takes the game's accent and the stripe, which sets it apart from the other cars;
// kinds 4 and 5 are the trucks.
CarStyle StyleOf(int kind) {
    switch (kind) {
        case 1:
            return {Kit::GameAccent("unblock"), false, true};
        case 2:
            return {Color::Hex(0x3FA7F5), false, false};
        case 3:
            return {Color::Hex(0xFFB627), false, false};
        case 4:
            return {Color::Hex(0x3DBE8B), true, false};
        case 5:
            return {Color::Hex(0x9B6BF0), true, false};
        // A kind without an entry still gets a picture, a plain grey car.
        default:
            return {Color::Hex(0x8892B0), false, false};
    }
}

const Color kGlass = Color::Hex(0x1B2637);
const Color kTyre = Color::Hex(0x14161C);

// Most measures are shares of the car's width, so a longer car gets a longer body but the same
// tyres and lamps. The layers go from bottom to top: shadow, tyres, body, lamps, outline. Changing
// that order would let the tyres cover the body or the body hide the lamps.
void PaintCar(Painter& p, const CarFrame& f, const CarStyle& style) {
    // Inset so that the lot's walls inside the outer cells stay clear of the car.
    const float pad = f.width * 0.085f;
    // The sides are inset further than the ends to leave room for the tyres. For a width of 100
    // the body starts 8.5 pixels from the back and 13.5 from the side, which leaves it 73 wide.
    const float bodyA = pad, bodyB = pad + f.width * 0.05f;
    const float bodyLen = f.length - 2 * pad;
    const float bodyWid = f.width - 2 * bodyB;
    const float radius = bodyWid * 0.28f;

    // Soft shadow under the whole car, a little toward the bottom-right.
    RectF shadow = f.Rect(bodyA, bodyB, bodyLen, bodyWid);
    // The offset is added after the frame has turned the rectangle, so the shadow falls the same
    // way for horizontal and vertical cars.
    shadow.x += f.width * 0.02f;
    shadow.y += f.width * 0.035f;
    p.Shadow(shadow, radius, f.width * 0.06f, Color(0, 0, 0, 0.45f));

    // Tyres peek out at both sides.
    const float tyreLen = f.width * 0.26f, tyreWid = f.width * 0.12f;
    // Axle positions are shares of the body's length from the back: three for a truck, with two of
    // them under the box, and two for a car.
    std::vector<float> axles =
        style.truck ? std::vector<float>{0.13f, 0.42f, 0.86f} : std::vector<float>{0.2f, 0.8f};
    for (float at : axles) {
        // Half a tyre is taken off so that the tyre is centred on its axle. With a width of 100
        // and a length of 200, the axle at 0.2 sits at 8.5 + 36.6 = 45.1.
        const float a = bodyA + bodyLen * at - tyreLen / 2;
        // On either side 55 percent of the tyre's width lies outside the body; the body painted
        // afterwards hides the rest.
        p.FillRoundedRect(f.Rect(a, bodyB - tyreWid * 0.55f, tyreLen, tyreWid), tyreWid * 0.4f, kTyre);
        p.FillRoundedRect(f.Rect(a, bodyB + bodyWid - tyreWid * 0.45f, tyreLen, tyreWid), tyreWid * 0.4f,
                          kTyre);
    }

    const Color dark = Shade(style.body, -0.22f);
    const Color light = Shade(style.body, 0.28f);
    if (style.truck) {
        // A cargo box behind a cab.
        const float cabLen = bodyLen * 0.3f;
        // Box and cab do not touch. At a width of 100 and a length of 300, the body is 283 long,
        // the cab 84.9 and the box 194.1, with a gap of 4 between them.
        const float boxLen = bodyLen - cabLen - f.width * 0.04f;
        p.FillRoundedRect(f.Rect(bodyA, bodyB, boxLen, bodyWid), radius * 0.6f, dark);
        // The lighter panel is 4 pixels smaller on each side, which leaves the dark layer visible
        // as a rim. This inset is in pixels and does not grow with the car.
        p.FillRoundedRect(f.Rect(bodyA + 4, bodyB + 4, boxLen - 8, bodyWid - 8), radius * 0.5f,
                          Shade(style.body, 0.12f));
        // Panel ribs across the box.
        const int ribs = 5;
        // Counting from 1 to 4 puts the lines at one to four fifths of the box, with none on its
        // ends.
        for (int i = 1; i < ribs; ++i) {
            const float a = bodyA + boxLen * float(i) / float(ribs);
            p.Line(f.Point(a, bodyB + bodyWid * 0.16f), f.Point(a, bodyB + bodyWid * 0.84f), f.width * 0.025f,
                   Color(0, 0, 0, 0.16f));
        }
        p.FillRoundedRect(f.Rect(bodyA + 8, bodyB + 6, boxLen - 16, bodyWid * 0.18f), bodyWid * 0.08f,
                          Color(1, 1, 1, 0.22f));
        const float cabA = bodyA + bodyLen - cabLen;
        p.FillRoundedRect(f.Rect(cabA, bodyB, cabLen, bodyWid), radius, style.body);
        p.FillRoundedRect(
            f.Rect(cabA + cabLen * 0.1f, bodyB + bodyWid * 0.08f, cabLen * 0.8f, bodyWid * 0.2f),
            bodyWid * 0.1f, Color(1, 1, 1, 0.25f));
        p.FillRoundedRect(
            f.Rect(cabA + cabLen * 0.42f, bodyB + bodyWid * 0.16f, cabLen * 0.34f, bodyWid * 0.68f),
            bodyWid * 0.12f, kGlass);
        p.FillRoundedRect(
            f.Rect(cabA + cabLen * 0.46f, bodyB + bodyWid * 0.2f, cabLen * 0.1f, bodyWid * 0.3f),
            bodyWid * 0.04f, Color(1, 1, 1, 0.3f));
    } else {
        p.FillRoundedRect(f.Rect(bodyA, bodyB, bodyLen, bodyWid), radius, style.body);
        // Light from the top-left: a highlight along the left side.
        p.FillRoundedRect(
            f.Rect(bodyA + bodyLen * 0.06f, bodyB + bodyWid * 0.07f, bodyLen * 0.88f, bodyWid * 0.2f),
            bodyWid * 0.1f, Color(1, 1, 1, 0.22f));
        if (style.stripe) {
            p.FillRect(
                f.Rect(bodyA + bodyLen * 0.02f, bodyB + bodyWid * 0.44f, bodyLen * 0.96f, bodyWid * 0.12f),
                Color(1, 1, 1, 0.85f));
        }
        // Cabin: rear window, roof, windscreen.
        p.FillRoundedRect(
            f.Rect(bodyA + bodyLen * 0.2f, bodyB + bodyWid * 0.14f, bodyLen * 0.56f, bodyWid * 0.72f),
            bodyWid * 0.18f, kGlass);
        // The roof covers 0.3 to 0.6 of the body over glass that reaches from 0.2 to 0.76. What
        // stays uncovered is the rear window, 0.1 long, and the windscreen, 0.16 long.
        p.FillRoundedRect(
            f.Rect(bodyA + bodyLen * 0.3f, bodyB + bodyWid * 0.16f, bodyLen * 0.3f, bodyWid * 0.68f),
            bodyWid * 0.14f, style.stripe ? light : Shade(style.body, 0.12f));
        // Glass and roof have covered the middle of the first stripe, so it is painted again over
        // exactly the roof's length. The windows stay dark and the stripe seems to run on across
        // the car.
        if (style.stripe) {
            p.FillRect(
                f.Rect(bodyA + bodyLen * 0.3f, bodyB + bodyWid * 0.44f, bodyLen * 0.3f, bodyWid * 0.12f),
                Color(1, 1, 1, 0.85f));
        }
        p.FillRoundedRect(
            f.Rect(bodyA + bodyLen * 0.64f, bodyB + bodyWid * 0.22f, bodyLen * 0.05f, bodyWid * 0.25f),
            bodyWid * 0.03f, Color(1, 1, 1, 0.28f));
    }
    // Headlights at the front, tail lights at the back.
    const float lamp = f.width * 0.055f;
    for (float side : {0.2f, 0.8f}) {
        // The centre lies 1.2 radii behind the front edge, so the lamp stays within the body: at a
        // width of 100 the radius is 5.5 and 1.1 pixels remain in front of it.
        p.FillCircle(f.Point(bodyA + bodyLen - lamp * 1.2f, bodyB + bodyWid * side), lamp,
                     Color::Hex(0xFFF4C2));
        p.FillRoundedRect(f.Rect(bodyA + 2, bodyB + bodyWid * side - lamp, lamp * 0.9f, lamp * 2),
                          lamp * 0.4f, Color::Hex(0xFF4D5E));
    }
    // Drawn last and around the full body, the outline joins a truck's separate box and cab into
    // one shape.
    p.StrokeRoundedRect(f.Rect(bodyA, bodyB, bodyLen, bodyWid), radius, 2.f, Color(0, 0, 0, 0.25f));
}

// One chevron pointing right, centred on c.
void Chevron(Painter& p, Vec2 c, float size, Color color) {
    // Both strokes meet at the tip, a quarter of `size` right of c. The mark is as tall as `size`
    // and 0.6 of it wide, not counting the stroke.
    p.Line(c + Vec2{-size * 0.35f, -size * 0.5f}, c + Vec2{size * 0.25f, 0}, size * 0.22f, color);
    p.Line(c + Vec2{size * 0.25f, 0}, c + Vec2{-size * 0.35f, size * 0.5f}, size * 0.22f, color);
}

}  // namespace

// Taken from the same table PaintCar is given, so the colour matches the picture's body.
Color CarColor(int kind) {
    return StyleOf(kind).body;
}

SpritePtr Car(int kind, float cellUnits) {
    // At least one cell, so that a kind whose length comes back as zero or less does not ask for
    // an empty picture.
    const int length = std::max(1, KindLength(kind));
    const bool vertical = KindOrientation(kind) == Orientation::Vertical;
    // The cell is rounded before it is multiplied by the length, so a car is a whole number of the
    // same cells Lot paints for equal `cellUnits`. A cell of 180 pixels makes a vertical car of
    // length 3 exactly 180 by 540.
    const int cell = static_cast<int>(std::lround(cellUnits * kPixelsPerUnit));
    const int w = vertical ? cell : cell * length;
    const int h = vertical ? cell * length : cell;
    const std::string key = "unblock/car" + std::to_string(kind) + "/" + std::to_string(cell);
    return Sprites::Paint(key, w, h,
                          [=](Painter& p) {
                              CarFrame frame{vertical, float(cell * length), float(cell)};
                              PaintCar(p, frame, StyleOf(kind));
                          },
                          kPixelsPerUnit, {0, 0});
}

SpritePtr Lot(float cellUnits, float curbUnits) {
    const int cell = static_cast<int>(std::lround(cellUnits * kPixelsPerUnit));
    const int curb = static_cast<int>(std::lround(curbUnits * kPixelsPerUnit));
    // The kerb adds to the height only. The width is exactly the columns, so column x starts at x
    // * cell with no offset, while rows have to add `curb`.
    const int w = cell * kLotWidth, h = cell * kLotHeight + 2 * curb;
    const std::string key = "unblock/lot/" + std::to_string(cell) + "/" + std::to_string(curb);
    return Sprites::Paint(
        key, w, h,
        [=](Painter& p) {
            const Color asphalt = Color::Hex(0x2A3247);
            const Color bay = Color::Hex(0x323C55);
            const Color curbColor = Color::Hex(0x55617F);
            // The kerb around the lot, then the asphalt inside.
            p.FillRoundedRect({0, 0, float(w), float(h)}, curb * 0.8f, curbColor);
            // This darker layer starts a quarter of the kerb further in at the top and bottom,
            // which leaves a lighter strip along the outer edge. The asphalt then covers
            // everything between the two kerbs.
            p.FillRoundedRect({0, float(curb) * 0.25f, float(w), float(h) - curb * 0.5f}, curb * 0.6f,
                              Shade(curbColor, -0.25f));
            p.FillRect({0, float(curb), float(w), float(cell * kLotHeight)}, asphalt);
            // Bays: one soft square per cell.
            for (int y = 0; y < kLotHeight; ++y) {
                for (int x = 0; x < kLotWidth; ++x) {
                    // Row 0 is the lowest: it gets the largest offset, and the row kLotHeight - 1
                    // starts right below the upper kerb.
                    const float top = float(curb + (kLotHeight - 1 - y) * cell);
                    p.FillRoundedRect(
                        {x * float(cell) + cell * 0.05f, top + cell * 0.05f, cell * 0.9f, cell * 0.9f},
                        cell * 0.16f, bay);
                }
            }
            // Lane marks: dashes between the rows.
            const Color mark = Color(1, 1, 1, 0.16f);
            // Starting at 1 and stopping before kLotHeight marks only the borders between two
            // rows, not the edges along the kerbs.
            for (int y = 1; y < kLotHeight; ++y) {
                const float py = float(curb + y * cell);
                for (float x = cell * 0.2f; x < w; x += cell * 0.5f)
                    p.Line({x, py}, {x + cell * 0.22f, py}, 4, mark);
            }
            // The lot's wall runs inside the outer cells' margin, so it stays on screen when the
            // lot fills the width; the cars are inset enough to clear it.
            const float wall = cell * kWallShare;
            const Color wallColor = Color::Hex(0xC9D1E4);
            // The same flip as for the bays, so the gap lines up with the bays of row kMainCarRow.
            // The walls, the lane, the arrows and the posts take their place from these two
            // values.
            const float exitTop = float(curb + (kLotHeight - 1 - kMainCarRow) * cell);
            const float exitBottom = exitTop + float(cell);
            const float inner = float(curb), outer = float(curb + cell * kLotHeight);
            p.FillRect({0, inner, wall, outer - inner}, wallColor);
            // The right wall is drawn as two pieces, above and below the exit; the left one runs
            // through without a break.
            p.FillRect({w - wall, inner, wall, exitTop - inner}, wallColor);
            p.FillRect({w - wall, exitBottom, wall, outer - exitBottom}, wallColor);
            // The exit: the gap in the right wall, its lane painted in the accent with arrows.
            const Color accent = Kit::GameAccent("unblock");
            p.FillRect({w - cell * 1.0f, exitTop + cell * 0.04f, cell * 1.0f, cell * 0.92f},
                       accent.WithAlpha(0.22f));
            // The arrows sit 0.85, 0.57 and 0.29 cells from the right edge with an opacity of
            // 0.55, 0.75 and 0.95, so they grow stronger towards the exit.
            for (int i = 0; i < 3; ++i) {
                Chevron(p, {w - cell * (0.85f - 0.28f * i), exitTop + cell * 0.5f}, cell * 0.34f,
                        accent.WithAlpha(0.55f + 0.2f * i));
            }
            // Striped posts at both ends of the gap.
            for (float at : {exitTop, exitBottom}) {
                // Each post is centred on an end of the gap and painted after the walls, so it
                // covers the place where the wall stops. The accent square is inset by 0.45 walls
                // on each side: 0.45 + 1.3 + 0.45 = 2.2.
                const RectF post{w - wall * 2.2f, at - wall * 1.1f, wall * 2.2f, wall * 2.2f};
                p.FillRoundedRect(post, wall * 0.5f, Color::Hex(0xF4F6FB));
                p.FillRoundedRect({post.x + wall * 0.45f, post.y + wall * 0.45f, wall * 1.3f, wall * 1.3f},
                                  wall * 0.3f, accent);
            }
        },
        kPixelsPerUnit, {0.5f, 0.5f});
}

SpritePtr LandingFrame(int length, bool vertical, float cellUnits) {
    const int cell = static_cast<int>(std::lround(cellUnits * kPixelsPerUnit));
    const int w = vertical ? cell : cell * length, h = vertical ? cell * length : cell;
    // Width and height are enough for the key: for a length of 1 or more the shorter side is the
    // cell, which sets the inset, the corners and the strokes.
    const std::string key = "unblock/landing/" + std::to_string(w) + "x" + std::to_string(h);
    return Sprites::Paint(key, w, h,
                          [=](Painter& p) {
                              const float inset = cell * 0.06f, r = cell * 0.2f;
                              const RectF rect{inset, inset, float(w) - 2 * inset, float(h) - 2 * inset};
                              // The wider dark stroke goes first, so the light one on top of it
                              // keeps a dark edge and stands out on light cars as well as on the
                              // asphalt.
                              p.StrokeRoundedRect(rect, r, cell * 0.07f, Color(0, 0, 0, 0.35f));
                              p.StrokeRoundedRect(rect, r, cell * 0.04f, Color::Hex(0xF4F6FB));
                          },
                          kPixelsPerUnit, {0, 0});
}

SpritePtr ExitSign(float widthUnits, float heightUnits) {
    const int w = static_cast<int>(std::lround(widthUnits * kPixelsPerUnit));
    const int h = static_cast<int>(std::lround(heightUnits * kPixelsPerUnit));
    const std::string key = "unblock/exitsign/" + std::to_string(w) + "x" + std::to_string(h);
    return Sprites::Paint(key, w, h,
                          [=](Painter& p) {
                              const float fw = float(w), fh = float(h), r = fh * 0.3f;
                              p.Shadow({2, 4, fw - 4, fh - 4}, r, fh * 0.08f, Color(0, 0, 0, 0.45f));
                              // The plate ends 2 pixels above the picture's bottom, which leaves a
                              // little of the shadow to be seen there.
                              p.FillRoundedRect({0, 0, fw, fh - 2}, r, Color::Hex(0xF4F6FB));
                              p.FillRoundedRect(
                                  {fh * 0.08f, fh * 0.08f, fw - fh * 0.16f, fh - 2 - fh * 0.16f}, r * 0.8f,
                                  Color::Hex(0x1E9E4A));
                              // The arrow at the right end; the word is drawn over the rest by the scene.
                              Chevron(p, {fw - fh * 0.42f, fh * 0.5f}, fh * 0.5f, Color::Hex(0xF4F6FB));
                          },
                          kPixelsPerUnit, {1.f, 0.5f});
}

SpritePtr Background() {
    // The colour changes only from top to bottom, so a narrow picture is enough: stretching it
    // sideways does not alter it.
    return Sprites::Paint(
        "unblock/background", 64, 256,
        [](Painter& p) { p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom); }, 100.f,
        {0.5f, 0.5f});
}

SpritePtr IconSprite(Icon icon, int size, Color color) {
    const std::string key = "unblock/icon" + std::to_string(int(icon)) + "/" + std::to_string(size) + "/" +
                            std::to_string(int(color.r * 255)) + std::to_string(int(color.g * 255)) +
                            std::to_string(int(color.b * 255));
    return Sprites::Paint(key, size, size, [=](Painter& p) {
        // Shapes are given as shares of the size, so an icon keeps its proportions at whatever
        // size is asked for.
        const float s = float(size);
        const Vec2 c{s / 2, s / 2};
        const float stroke = s * 0.11f;
        switch (icon) {
            case Icon::Home:
                p.FillPolygon({{s * 0.5f, s * 0.14f}, {s * 0.88f, s * 0.48f}, {s * 0.12f, s * 0.48f}}, color);
                p.FillRoundedRect({s * 0.22f, s * 0.44f, s * 0.56f, s * 0.42f}, s * 0.05f, color);
                p.FillRoundedRect({s * 0.42f, s * 0.6f, s * 0.16f, s * 0.26f}, s * 0.03f,
                                  Color(0, 0, 0, 0.35f));
                break;
            case Icon::Restart: {
                // Three quarters of a ring and an arrow head at its open end.
                const float r = s * 0.3f;
                // The function returns a distance that is negative inside the shape. At size 100
                // the ring has radius 30 and stroke 11: a point 33 from the centre gives 3 - 5.5 =
                // -2.5 and is painted, one at 40 gives 4.5 and is not.
                p.FillDistanceField(
                    {0, 0, s, s},
                    [=](Vec2 q) {
                        const Vec2 d = q - c;
                        const float ring = std::fabs(d.Length() - r) - stroke / 2;
                        const float angle = std::atan2(-d.y, d.x);  // up is positive
                        // The open quarter lies between 45 and 135 degrees, at the top. The large
                        // distance returned there keeps it well outside the shape, so not even a
                        // soft edge appears.
                        const bool gap = angle > 0.25f * kPi && angle < 0.75f * kPi;
                        return gap ? 1e3f : ring;
                    },
                    color);
                // The right end of the gap, at 45 degrees; the sine is negated because y grows
                // downwards. At size 100 this is about (71, 29), and the arrow head is built
                // around it.
                const Vec2 end = c + Vec2{std::cos(0.25f * kPi), -std::sin(0.25f * kPi)} * r;
                p.FillPolygon({end + Vec2{-s * 0.16f, -s * 0.06f}, end + Vec2{s * 0.1f, -s * 0.12f},
                               end + Vec2{s * 0.04f, s * 0.14f}},
                              color);
                break;
            }
            case Icon::Skip:
                p.FillPolygon({{s * 0.16f, s * 0.24f}, {s * 0.5f, s * 0.5f}, {s * 0.16f, s * 0.76f}}, color);
                p.FillPolygon({{s * 0.46f, s * 0.24f}, {s * 0.8f, s * 0.5f}, {s * 0.46f, s * 0.76f}}, color);
                // The bar begins at 0.78, just before the second triangle's tip at 0.8, so the two
                // join without a slit.
                p.FillRoundedRect({s * 0.78f, s * 0.24f, s * 0.08f, s * 0.52f}, s * 0.03f, color);
                break;
            case Icon::Levels:
                // Squares of 0.18 at steps of 0.23 leave gaps of 0.05 and end at 0.82, which makes
                // the margin 0.18 on both sides.
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 3; ++x)
                        p.FillRoundedRect(
                            {s * (0.18f + 0.23f * x), s * (0.18f + 0.23f * y), s * 0.18f, s * 0.18f},
                            s * 0.04f, color);
                break;
            case Icon::Next:
                p.FillPolygon({{s * 0.3f, s * 0.2f}, {s * 0.76f, s * 0.5f}, {s * 0.3f, s * 0.8f}}, color);
                break;
            case Icon::Previous:
                // The mirror image of Next: each x is 1 minus the one there, such as 0.24 for
                // 0.76. Change both together to keep the pair matching.
                p.FillPolygon({{s * 0.7f, s * 0.2f}, {s * 0.24f, s * 0.5f}, {s * 0.7f, s * 0.8f}}, color);
                break;
            case Icon::Close:
                p.Line({s * 0.26f, s * 0.26f}, {s * 0.74f, s * 0.74f}, stroke, color);
                p.Line({s * 0.74f, s * 0.26f}, {s * 0.26f, s * 0.74f}, stroke, color);
                break;
            case Icon::Lock:
                p.Ring({s * 0.5f, s * 0.42f}, s * 0.17f, s * 0.08f, color);
                // The body starts at the height of the ring's centre and covers its lower half, so
                // only an arch is left as the shackle.
                p.FillRoundedRect({s * 0.25f, s * 0.42f, s * 0.5f, s * 0.38f}, s * 0.07f, color);
                p.FillCircle({s * 0.5f, s * 0.58f}, s * 0.05f, Color(0, 0, 0, 0.45f));
                break;
        }
    });
}

SpritePtr LevelFace(bool unlocked, bool pressed) {
    // Two letters tell the four pictures apart, for example "up" for unlocked and pressed.
    // CurrentLevelFace uses "c" as its first letter, so its keys do not meet these.
    const std::string key =
        std::string("unblock/levelface/") + (unlocked ? "u" : "l") + (pressed ? "p" : "n");
    return Sprites::Paint(key, 170, 170, [=](Painter& p) {
        const Color base = unlocked ? Kit::GameAccent("unblock") : Color::Hex(0x48526E);
        // Pressing darkens whichever base colour was chosen and halves the strength of the
        // highlight, so locked and unlocked buttons react alike.
        const Color face = pressed ? Shade(base, -0.2f) : base;
        p.Shadow({10, 14, 150, 150}, 32, 8, Color(0, 0, 0, 0.4f));
        p.FillRoundedRectGradient({10, 8, 150, 150}, 32, Shade(face, 0.12f), Shade(face, -0.12f));
        p.FillRoundedRect({22, 16, 126, 34}, 17, Color(1, 1, 1, pressed ? 0.1f : 0.2f));
    });
}

SpritePtr CurrentLevelFace(bool pressed) {
    const std::string key = std::string("unblock/levelface/c") + (pressed ? "p" : "n");
    return Sprites::Paint(key, 170, 170, [=](Painter& p) {
        // The level to play next: a light face ringed in the accent, unlike the passed (accent)
        // and locked (grey) ones.
        const Color accent = Kit::GameAccent("unblock");
        const Color face = pressed ? Color::Hex(0xD9DEEA) : Color::Hex(0xF4F6FB);
        p.Shadow({10, 14, 150, 150}, 32, 8, Color(0, 0, 0, 0.4f));
        // The yellow plate is 8 pixels larger on each side than the face painted over it and
        // remains as a rim around it; the accent ring lies 6 pixels inside the face.
        p.FillRoundedRect({6, 4, 158, 158}, 36, Color::Hex(0xFFCA3A));
        p.FillRoundedRectGradient({14, 12, 142, 142}, 28, face, Shade(face, -0.1f));
        p.StrokeRoundedRect({20, 18, 130, 130}, 24, 6, accent);
    });
}

SpritePtr LevelHolder(int width, int height) {
    const std::string key = "unblock/levelholder/" + std::to_string(width) + "x" + std::to_string(height);
    return Sprites::Paint(key, width, height, [=](Painter& p) {
        const float w = float(width), h = float(height);
        // Half the inner height as radius turns the short ends into half circles: a height of 100
        // gives a panel 84 high with a radius of 42. Width and height must be above 16, the margin
        // taken off both.
        p.Shadow({8, 10, w - 16, h - 16}, (h - 16) / 2, 8, Color(0, 0, 0, 0.4f));
        p.FillRoundedRect({8, 6, w - 16, h - 16}, (h - 16) / 2, Palette::kPanel);
        p.StrokeRoundedRect({8, 6, w - 16, h - 16}, (h - 16) / 2, 5, Kit::GameAccent("unblock"));
    });
}

// Returns a plain image and not a sprite, without a key, so each call paints it anew.
Image Avatar(int size) {
    Painter p(size, size);
    const float s = float(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Color::Hex(0x34405E), Color::Hex(0x1F2638));
    // A three-by-three corner of the lot: the red car in the middle row, a yellow car across
    // its way, a truck below; arrows point at the exit on the right.
    const float cell = s * 0.84f / 3.f;
    // The margins of 0.08 and the grid of 0.84 add up to the full size, so the three cells are
    // centred.
    const float left = s * 0.08f, top = s * 0.08f;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            p.FillRoundedRect(
                {left + x * cell + cell * 0.05f, top + y * cell + cell * 0.05f, cell * 0.9f, cell * 0.9f},
                cell * 0.16f, Color::Hex(0x3A4560));
    // PaintCar starts at the corner of its painter, so each car is painted into a small picture of
    // its own and then copied to its cell. Here row 0 is the top one, unlike in Lot.
    auto car = [&](int kind, int column, int row, int cells) {
        const bool vertical = KindOrientation(kind) == Orientation::Vertical;
        const float len = cells * cell;
        Painter piece(int(std::lround(vertical ? cell : len)), int(std::lround(vertical ? len : cell)));
        PaintCar(piece, CarFrame{vertical, len, cell}, StyleOf(kind));
        const Image img = piece.Take();
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const Rgba8 px = UnpackRgba8(img.At(x, y));
                // Empty pixels would change nothing, and skipping them keeps the division by alpha
                // below from dividing by zero.
                if (px.a == 0) continue;
                const float alpha = px.a / 255.f;
                // The stored colours are divided by alpha because they come already multiplied by
                // it, while the painter is given plain ones. A red of 64 at alpha 128 becomes 0.5,
                // not 0.25.
                p.FillRect({left + column * cell + x, top + row * cell + y, 1, 1},
                           Color(px.r / 255.f / alpha, px.g / 255.f / alpha, px.b / 255.f / alpha, alpha));
            }
    };
    car(3, 2, 0, 2);
    car(1, 0, 1, 2);
    car(4, 0, 2, 3);
    const Color accent = Kit::GameAccent("unblock");
    // Painted after the cars and so on top of them, in the middle row at 2.25 and 2.57 cells, with
    // the right arrow the stronger one.
    for (int i = 0; i < 2; ++i)
        Chevron(p, {left + cell * (2.25f + 0.32f * i), top + cell * 1.5f}, cell * 0.32f,
                accent.WithAlpha(0.6f + 0.3f * i));
    return p.Take();
}

}  // namespace Velmora::Unblock::Art
