/*
 * Rasterises shapes on the CPU into an image of premultiplied RGBA bytes. Most shapes are given as
 * a signed distance in pixels, negative inside, which Coverage turns into an opacity from 0 to 1.
 * PaintArea clips the shape's bounds to the image, asks a shading function for the premultiplied
 * colour at each pixel centre and passes it to Blend, which lays it over what is there. Calls
 * therefore stack in the order they are made, and the larger figures are built from several such
 * layers. Take hands the finished image over, and WritePng turns it back to straight alpha.
 */
#include "platform/painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace Velmora {

static_assert(std::endian::native == std::endian::little,
              "pixels are packed as R,G,B,A bytes assuming a little-endian machine");

namespace {

// A premultiplied colour, already scaled by the coverage of the pixel it is meant for.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

Premul ToPremul(Color c, float coverage = 1.f) {
    float a = Clamp01(c.a) * Clamp01(coverage);
    return {Clamp01(c.r) * a, Clamp01(c.g) * a, Clamp01(c.b) * a, a};
}

// Mixing premultiplied values keeps a transparent end from tinting the blend: halfway from opaque
// white to transparent black is (0.5, 0.5, 0.5, 0.5), which is still white at half opacity.
Premul LerpPremul(Premul x, Premul y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// All four channels shrink together, so the colour stays the same and only its opacity drops.
Premul Scaled(Premul p, float s) {
    return {p.r * s, p.g * s, p.b * s, p.a * s};
}

// Area of the pixel covered, estimated from the signed distance at its centre.
float Coverage(float signedDistance) {
    // The edge is a ramp one pixel wide: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
    // Distances must be in pixels, and bounds need a margin around the shape for the outer half of
    // the ramp.
    return Clamp01(0.5f - signedDistance);
}

// Negative rects (w or h below zero) are taken as the same rect drawn the other way.
RectF Normalized(RectF r) {
    // The origin moves before the sign flips: x = 10 with w = -4 becomes x = 6 with w = 4.
    if (r.w < 0) r.x += r.w, r.w = -r.w;
    if (r.h < 0) r.y += r.h, r.h = -r.h;
    return r;
}

RectF Grown(RectF r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// Expects a normalised rect. A negative side would put the upper limit below zero, which
// std::clamp does not allow.
float ClampRadius(RectF r, float radius) {
    return std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
}

float RoundedBoxDistance(Vec2 p, RectF r, float radius) {
    // Folds the point into one quadrant and measures from the centre of the corner arc. For a 100
    // by 40 box with radius 10, the middle of the right edge has qx = 10 and qy = -10, so the
    // result is 10 + 0 - 10 = 0; the box centre gives -10 - 10 = -20, its distance to the nearest
    // side.
    Vec2 c = r.Center();
    float qx = std::fabs(p.x - c.x) - r.w * 0.5f + radius;
    float qy = std::fabs(p.y - c.y) - r.h * 0.5f + radius;
    float outside = Vec2{std::max(qx, 0.f), std::max(qy, 0.f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    // A segment of almost no length is treated as the point a, which avoids dividing by zero.
    float t = len2 > 1e-12f ? Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.f;
    return Vec2::Distance(p, a + ab * t);
}

// Distance to the polygon's outline, negative where the winding number is non-zero.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& pts) {
    float best = std::numeric_limits<float>::max();
    int winding = 0;
    size_t n = pts.size();
    // j starts at the last point, so the edge that closes the outline is counted too.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = pts[j], b = pts[i];
        best = std::min(best, SegmentDistance(p, a, b));
        float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // An edge counts if it starts at or below p.y in value and ends above it, or the reverse.
        // The uneven comparison makes a vertex lying exactly on the scan row count once, not
        // twice.
        if (a.y <= p.y) {
            if (b.y > p.y && side > 0) ++winding;
        } else if (b.y <= p.y && side < 0) {
            --winding;
        }
    }
    return winding != 0 ? -best : best;
}

float EllipseDistance(Vec2 p, Vec2 radii) {
    // First-order estimate (value over gradient length): exact enough within a pixel of the edge.
    Vec2 q{p.x / radii.x, p.y / radii.y};
    Vec2 q2{p.x / (radii.x * radii.x), p.y / (radii.y * radii.y)};
    float k0 = q.Length(), k1 = q2.Length();
    // Near the centre the gradient vanishes and the quotient would be undefined, so the depth to
    // the nearer side is returned. For equal radii r the formula below reduces to |p| - r.
    if (k1 < 1e-9f) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.f) / k1;
}

RectF BoundsOf(const std::vector<Vec2>& pts) {
    // Needs at least one point.
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

uint8_t ToByte(float v) {
    // Rounds to the nearest step, so 0.5 becomes 128.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f));
}

}  // namespace

uint32_t PackRgba8(Rgba8 p) {
    // Red sits in the lowest byte: {1, 2, 3, 4} packs to 0x04030201.
    return uint32_t(p.r) | (uint32_t(p.g) << 8) | (uint32_t(p.b) << 16) | (uint32_t(p.a) << 24);
}

Rgba8 UnpackRgba8(uint32_t v) {
    return {uint8_t(v & 255), uint8_t((v >> 8) & 255), uint8_t((v >> 16) & 255), uint8_t(v >> 24)};
}

uint32_t Image::At(int x, int y) const {
    // Reads outside the image give transparent black, so callers may sample past the border.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    size_t i = size_t(y) * size_t(width) + size_t(x);
    return i < pixels.size() ? pixels[i] : 0;
}

bool WritePng(const Image& image, const std::string& path) {
    // The writer reads width * height * 4 bytes, so a shorter pixel array must be refused before
    // anything is copied.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height)) {
        Log::Error("WritePng: " + path + ": the image is empty or its pixel count does not match its size");
        return false;
    }
    // PNG holds straight alpha: undo the premultiplication, or soft edges would turn dark.
    std::vector<uint8_t> bytes(image.pixels.size() * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        Rgba8 p = UnpackRgba8(image.pixels[i]);
        uint8_t* out = &bytes[i * 4];
        // With zero alpha there is no colour to recover, and the division below would be by zero.
        if (p.a == 0) {
            out[0] = out[1] = out[2] = out[3] = 0;
            continue;
        }
        // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap matters when a channel is larger than its alpha.
        auto unmul = [&](uint8_t c) { return uint8_t(std::min(255, (c * 255 + p.a / 2) / p.a)); };
        out[0] = unmul(p.r), out[1] = unmul(p.g), out[2] = unmul(p.b), out[3] = p.a;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, bytes.data(), image.width * 4)) {
        Log::Error("WritePng: cannot write " + path);
        return false;
    }
    return true;
}

Color Shade(Color c, float amount) {
    Color target = amount >= 0 ? Color::White() : Color::Black();
    Color mixed = Color::Lerp(c, target, Clamp01(std::fabs(amount)));
    // The mix is for colour only, so the alpha of c is put back. An amount of 0.35 goes 35% of the
    // way to white, -0.4 goes 40% of the way to black.
    return mixed.WithAlpha(c.a);
}

Painter::Painter(int width, int height) {
    if (width < 0 || height < 0) {
        Log::Error("Painter: negative size " + std::to_string(width) + "x" + std::to_string(height) +
                   ", using an empty image");
        width = std::max(width, 0), height = std::max(height, 0);
    }
    image_.width = width;
    image_.height = height;
    image_.pixels.assign(size_t(width) * size_t(height), 0u);
}

Image Painter::Take() {
    Image out = std::move(image_);
    // The painter stays usable: it gets a transparent image of the same size in place of the one
    // moved out.
    image_ = Image{out.width, out.height, std::vector<uint32_t>(out.pixels.size(), 0u)};
    return out;
}

void Painter::Clear(Color c) {
    // Replaces the pixels instead of blending, so a translucent colour leaves nothing of the old
    // picture.
    Premul p = ToPremul(c);
    std::fill(image_.pixels.begin(), image_.pixels.end(),
              PackRgba8({ToByte(p.r), ToByte(p.g), ToByte(p.b), ToByte(p.a)}));
}

void Painter::Blend(int x, int y, float r, float g, float b, float a) {
    // Does no bounds check; x and y must lie inside the image, which PaintArea's clipping ensures.
    uint32_t& px = image_.pixels[size_t(y) * size_t(image_.width) + size_t(x)];
    Rgba8 d = UnpackRgba8(px);
    // The source is already premultiplied, so it is added as it is and only the old pixel is
    // scaled. Half-opaque black over opaque white gives 0 + 1 * 0.5 = 0.5 per colour channel and
    // alpha 0.5 + 0.5 = 1.
    float keep = 1.f - Clamp01(a);
    constexpr float k = 1.f / 255.f;
    px = PackRgba8({ToByte(r + d.r * k * keep), ToByte(g + d.g * k * keep), ToByte(b + d.b * k * keep),
                    ToByte(a + d.a * k * keep)});
}

// The shading function gets the pixel centre and returns a premultiplied colour already scaled by
// coverage. Each pixel within the clipped bounds is shaded once, so a shape does not overlap
// itself within one call.
template <class ShadeFn>
void Painter::PaintArea(RectF bounds, ShadeFn&& shade) {
    bounds = Normalized(bounds);
    if (!std::isfinite(bounds.x) || !std::isfinite(bounds.y) || !std::isfinite(bounds.w) ||
        !std::isfinite(bounds.h))
        return;
    // Clamp in floating point first: a far-off shape must not overflow the integer range.
    auto clampTo = [](float v, int limit) { return int(std::clamp(v, 0.f, float(limit))); };
    // Rounding outward takes in pixels that are only partly touched: x = 2.3 with w = 1.4 covers
    // columns 2 and 3. Bounds wholly off the image clamp to the same value at both ends, and the
    // loops do not run.
    int x0 = clampTo(std::floor(bounds.x), image_.width);
    int y0 = clampTo(std::floor(bounds.y), image_.height);
    int x1 = clampTo(std::ceil(bounds.x + bounds.w), image_.width);
    int y1 = clampTo(std::ceil(bounds.y + bounds.h), image_.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Premul p = shade(Vec2{x + 0.5f, y + 0.5f});
            if (p.a <= 0.f) continue;
            Blend(x, y, p.r, p.g, p.b, p.a);
        }
    }
}

void Painter::FillRect(RectF r, Color c) {
    r = Normalized(r);
    Premul full = ToPremul(c);
    // Exact box coverage: an axis-aligned edge needs no distance estimate.
    PaintArea(r, [&](Vec2 p) {
        // The overlap of the pixel's unit square with the rect, one axis at a time. For x from 2.3
        // to 3.7, columns 2 and 3 each get 0.7.
        float cx = std::clamp(std::min(p.x + 0.5f, r.x + r.w) - std::max(p.x - 0.5f, r.x), 0.f, 1.f);
        float cy = std::clamp(std::min(p.y + 0.5f, r.y + r.h) - std::max(p.y - 0.5f, r.y), 0.f, 1.f);
        return Scaled(full, cx * cy);
    });
}

void Painter::FillRoundedRect(RectF r, float radius, Color c) {
    FillRoundedRectGradient(r, radius, c, c);
}

void Painter::FillRoundedRectGradient(RectF r, float radius, Color top, Color bottom) {
    // Normalised before the radius is clamped, since ClampRadius needs sides that are not
    // negative.
    r = Normalized(r);
    radius = ClampRadius(r, radius);
    Premul pt = ToPremul(top), pb = ToPremul(bottom);
    PaintArea(Grown(r, 1), [&](Vec2 p) {
        float cov = Coverage(RoundedBoxDistance(p, r, radius));
        // Clamped because the grown bounds include rows just above and below the rect; a rect of
        // zero height takes the top colour.
        float t = r.h > 0 ? Clamp01((p.y - r.y) / r.h) : 0.f;
        return Scaled(LerpPremul(pt, pb, t), cov);
    });
}

void Painter::StrokeRoundedRect(RectF r, float radius, float thickness, Color c) {
    r = Normalized(r);
    radius = ClampRadius(r, radius);
    if (thickness <= 0) return;
    // Hair-thin frames keep their look by fading rather than by getting wider.
    float drawn = std::max(thickness, 1.f);
    // A thickness of 0.5 is drawn one pixel wide at half opacity.
    Premul full = Scaled(ToPremul(c), std::min(thickness, 1.f));
    PaintArea(Grown(r, 1), [&](Vec2 p) {
        float d = RoundedBoxDistance(p, r, radius);
        // The stroke lies inside the rect: this distance is zero at d = 0 and again at d = -drawn.
        // With a thickness of 4 the middle of the line is at d = -2. That is why growing the
        // bounds by one pixel is enough.
        return Scaled(full, Coverage(std::fabs(d + drawn * 0.5f) - drawn * 0.5f));
    });
}

void Painter::FillCircle(Vec2 center, float radius, Color c) {
    FillCircleRadialGradient(center, radius, c, c, {});
}

void Painter::FillCircleRadialGradient(Vec2 center, float radius, Color inner, Color outer,
                                       Vec2 highlightOffset) {
    if (radius <= 0 || !Finite(center)) return;
    Premul pi = ToPremul(inner), po = ToPremul(outer);
    Vec2 focus = center + highlightOffset;
    // The rim point farthest from the focus is exactly this far away, so the outer colour is
    // reached there and not before. With radius 10 and offset (-3, -4) reach is 15, and the rim
    // nearest the focus, 5 away, has t = 0.33.
    float reach = radius + highlightOffset.Length();
    PaintArea(Grown(RectF{center.x, center.y, 0, 0}, radius + 1), [&](Vec2 p) {
        float cov = Coverage(Vec2::Distance(p, center) - radius);
        float t = Clamp01(Vec2::Distance(p, focus) / reach);
        return Scaled(LerpPremul(pi, po, t), cov);
    });
}

void Painter::Ring(Vec2 center, float radius, float thickness, Color c) {
    if (thickness <= 0 || radius <= 0) return;
    float drawn = std::max(thickness, 1.f);
    Premul full = Scaled(ToPremul(c), std::min(thickness, 1.f));
    // Unlike StrokeRoundedRect, the line is centred on the radius, half of it outside, so the
    // bounds take half the thickness as well. Radius 10 with thickness 4 covers 8 to 12.
    PaintArea(Grown(RectF{center.x, center.y, 0, 0}, radius + drawn * 0.5f + 1), [&](Vec2 p) {
        return Scaled(full, Coverage(std::fabs(Vec2::Distance(p, center) - radius) - drawn * 0.5f));
    });
}

void Painter::FillStar(Vec2 center, float outerRadius, float innerRadius, int points, float rotationDeg,
                       Color c) {
    // PolygonDistance walks every edge for every pixel, so the cost grows with the number of
    // points.
    if (points < 2 || points > 1000) {
        Log::Error("Painter::FillStar: " + std::to_string(points) + " points, need 2 to 1000");
        return;
    }
    std::vector<Vec2> pts;
    pts.reserve(size_t(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        // y grows downward, so -90 degrees puts the first tip at the top. Corners alternate
        // between the outer and inner radius every 180 / points degrees, which is 36 for five
        // points.
        float angle = (rotationDeg - 90.f) * kDeg2Rad + kPi * float(i) / float(points);
        float rad = (i % 2 == 0) ? outerRadius : innerRadius;
        pts.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * rad);
    }
    FillPolygon(pts, c);
}

void Painter::FillPolygon(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3) return;
    // Checked point by point, since BoundsOf can hide a NaN: std::min(x0, NaN) returns x0.
    if (!std::all_of(pts.begin(), pts.end(), Finite)) {
        Log::Error("Painter::FillPolygon: a point is not a finite number");
        return;
    }
    Premul full = ToPremul(c);
    PaintArea(Grown(BoundsOf(pts), 1),
              [&](Vec2 p) { return Scaled(full, Coverage(PolygonDistance(p, pts))); });
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color c, bool roundCaps) {
    if (width <= 0 || !Finite(a) || !Finite(b)) return;
    float drawn = std::max(width, 1.f);
    float half = drawn * 0.5f;
    Premul full = Scaled(ToPremul(c), std::min(width, 1.f));
    Vec2 dir = (b - a).Normalized();
    Vec2 normal{-dir.y, dir.x};
    float len = Vec2::Distance(a, b);
    // The margin of half a width leaves room for round caps beyond both ends.
    RectF bounds = Grown(BoundsOf({a, b}), half + 1);
    PaintArea(bounds, [&](Vec2 p) {
        float d;
        if (roundCaps) {
            d = SegmentDistance(p, a, b) - half;
        } else {
            // Butt caps: a box along the segment.
            float along = std::fabs(Vec2::Dot(p - a, dir) - len * 0.5f) - len * 0.5f;
            // Both values are negative inside the box. For a line from (0, 0) to (10, 0) of width
            // 4, the point (12, 0) has along = 2 and across = -2, so it is 2 pixels outside.
            float across = std::fabs(Vec2::Dot(p - a, normal)) - half;
            d = Vec2{std::max(along, 0.f), std::max(across, 0.f)}.Length() +
                std::min(std::max(along, across), 0.f);
        }
        return Scaled(full, Coverage(d));
    });
}

void Painter::Arrow(Vec2 from, Vec2 to, float shaftWidth, float headSize, Color c) {
    float len = Vec2::Distance(from, to);
    // Tested before the division by len below.
    if (len < 1e-3f || headSize <= 0 || !Finite(from) || !Finite(to)) return;
    Vec2 dir = (to - from) / len;
    Vec2 normal{-dir.y, dir.x};
    // On a short arrow the head takes up the whole length, and base falls on from.
    float headLength = std::min(headSize, len);
    // The head stays at least a pixel wider than the shaft on each side: a head size of 10 and a
    // shaft of 4 give max(6, 3) = 6.
    float headHalfWidth = std::max(headSize * 0.6f, shaftWidth * 0.5f + 1.f);
    Vec2 base = to - dir * headLength;
    std::vector<Vec2> head{to, base + normal * headHalfWidth, base - normal * headHalfWidth};
    float half = std::max(shaftWidth, 0.f) * 0.5f;
    Premul full = ToPremul(c);
    RectF bounds = Grown(BoundsOf({from, to, head[1], head[2]}), half + 1);
    PaintArea(bounds, [&](Vec2 p) {
        float d = PolygonDistance(p, head);
        // The minimum joins shaft and head into one shape, so a translucent arrow is not darker
        // where they meet. The shaft stops at base, so that it does not blunt the tip; without a
        // width only the head is drawn.
        if (half > 0) d = std::min(d, SegmentDistance(p, from, base) - half);
        return Scaled(full, Coverage(d));
    });
}

void Painter::FillEllipse(Vec2 center, Vec2 radii, Color c) {
    if (radii.x <= 0 || radii.y <= 0 || !Finite(center)) return;
    Premul full = ToPremul(c);
    RectF bounds{center.x - radii.x - 1, center.y - radii.y - 1, radii.x * 2 + 2, radii.y * 2 + 2};
    PaintArea(bounds, [&](Vec2 p) { return Scaled(full, Coverage(EllipseDistance(p - center, radii))); });
}

void Painter::VerticalGradient(Color top, Color bottom) {
    if (image_.height <= 0) return;
    Premul pt = ToPremul(top), pb = ToPremul(bottom);
    // A 4x4 ordered dither of under one step of 8 bits breaks the bands a slow gradient shows.
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    float h = float(image_.height);
    PaintArea(RectF{0, 0, float(image_.width), h}, [&](Vec2 p) {
        Premul c = LerpPremul(pt, pb, Clamp01(p.y / h));
        // The offset runs from -0.47 to 0.47 of an 8-bit step, scaled by alpha, and is the same
        // for the three colours. At full alpha, a level of 100.3 rounds to 101 on 5 of every 16
        // pixels and to 100 on the rest, which averages out close to the true value.
        float dither = ((kBayer[int(p.y) & 3][int(p.x) & 3] + 0.5f) / 16.f - 0.5f) / 255.f * c.a;
        return Premul{std::max(c.r + dither, 0.f), std::max(c.g + dither, 0.f), std::max(c.b + dither, 0.f),
                      c.a};
    });
}

void Painter::Hand(Vec2 tip, float size, Color fill, Color outline) {
    if (size <= 0 || !Finite(tip)) return;
    // The hand is modelled upright in units of its size (tip at the origin, y down toward the
    // wrist) and turned so that the finger points up and to the left.
    const float turn = 30.f * kDeg2Rad;
    // up and right are perpendicular unit vectors, which is what makes toLocal and toScreen exact
    // inverses of each other.
    const Vec2 up{-std::sin(turn), -std::cos(turn)};
    const Vec2 right{std::cos(turn), -std::sin(turn)};
    auto toLocal = [&](Vec2 p) {
        Vec2 q = (p - tip) / size;
        return Vec2{Vec2::Dot(q, right), -Vec2::Dot(q, up)};
    };
    auto toScreen = [&](Vec2 l) { return tip + (right * l.x - up * l.y) * size; };

    const float outlineWidth = 0.03f;
    auto capsule = [](Vec2 p, Vec2 a, Vec2 b, float r) { return SegmentDistance(p, a, b) - r; };
    // The union of the parts, as the smallest of their distances, in hand units. The finger's
    // capsule starts at y = 0.095 with the same radius, so its end touches the origin, which is
    // the tip.
    auto silhouette = [&](Vec2 l) {
        float d = capsule(l, {0, 0.095f}, {0, 0.5f}, 0.095f);                         // index finger
        d = std::min(d, RoundedBoxDistance(l, {-0.1f, 0.44f, 0.46f, 0.38f}, 0.11f));  // palm
        const Vec2 knuckles[] = {{0.15f, 0.46f}, {0.245f, 0.47f}, {0.325f, 0.5f}};    // folded fingers
        for (Vec2 k : knuckles) d = std::min(d, Vec2::Distance(l, k) - 0.066f);
        d = std::min(d, capsule(l, {-0.03f, 0.63f}, {-0.17f, 0.52f}, 0.065f));         // thumb
        d = std::min(d, RoundedBoxDistance(l, {-0.08f, 0.8f, 0.42f, 0.17f}, 0.035f));  // cuff
        return d;
    };
    auto creases = [&](Vec2 l) {
        float d = SegmentDistance(l, {0.197f, 0.46f}, {0.197f, 0.56f});
        d = std::min(d, SegmentDistance(l, {0.285f, 0.48f}, {0.285f, 0.58f}));
        d = std::min(d, SegmentDistance(l, {-0.02f, 0.585f}, {0.08f, 0.66f}));
        d = std::min(d, SegmentDistance(l, {-0.07f, 0.805f}, {0.33f, 0.805f}));
        return d - outlineWidth * 0.45f;
    };

    // This box must enclose every part of the silhouette. A part moved beyond x -0.26 to 0.40 or y
    // -0.02 to 1.0 could be cut off.
    std::vector<Vec2> corners{toScreen({-0.26f, -0.02f}), toScreen({0.40f, -0.02f}), toScreen({0.40f, 1.0f}),
                              toScreen({-0.26f, 1.0f})};
    Premul pf = ToPremul(fill), po = ToPremul(outline);
    PaintArea(Grown(BoundsOf(corners), 1), [&](Vec2 p) {
        Vec2 l = toLocal(p);
        // Scaled from hand units to pixels, which Coverage expects.
        float d = silhouette(l) * size;
        float all = Coverage(d);
        if (all <= 0) return Premul{};
        // The fill is the silhouette shrunk by the outline's width, minus the creases; what
        // remains of the coverage goes to the outline. The two weights add up to all, so no
        // background shows between them. At size 100 the outline is 3 pixels wide: at d = -1 inner
        // is 0, and at d = -10 away from a crease it is 1.
        float inner = Coverage(d + outlineWidth * size) * (1.f - Coverage(creases(l) * size));
        Premul mix = Scaled(po, all - inner);
        Premul body = Scaled(pf, inner);
        return Premul{mix.r + body.r, mix.g + body.g, mix.b + body.b, mix.a + body.a};
    });
}

void Painter::Shadow(RectF r, float radius, float blur, Color c) {
    r = Normalized(r);
    radius = ClampRadius(r, radius);
    float soft = std::max(blur, 1.f);
    Premul full = ToPremul(c);
    PaintArea(Grown(r, soft * 0.5f + 1), [&](Vec2 p) {
        // The fade is centred on the edge and smoothed at both ends. A blur of 8 runs from 4
        // pixels inside to 4 outside; at d = 2, t is 0.25 and the opacity 0.16. It reaches zero at
        // half the blur, which the bounds allow for.
        float t = Clamp01(0.5f - RoundedBoxDistance(p, r, radius) / soft);
        return Scaled(full, t * t * (3.f - 2.f * t));
    });
}

void Painter::FillDistanceField(RectF bounds, const std::function<float(Vec2)>& signedDistance, Color c,
                                float softness) {
    // Calling an empty std::function throws, so it is turned away here.
    if (!signedDistance) return;
    float soft = std::max(softness, 1.f);
    Premul full = ToPremul(c);
    // The bounds are used as given, so the caller must leave room for the fade, which reaches
    // softness / 2 beyond the shape.
    PaintArea(bounds, [&](Vec2 p) {
        float d = signedDistance(p);
        if (!std::isfinite(d)) return Premul{};
        return Scaled(full, Clamp01(0.5f - d / soft));
    });
}

void Painter::GlossyBall(Vec2 center, float radius, Color base) {
    if (radius <= 0) return;
    float r = radius;
    // Lit from the upper left: a light core fading to a deep edge, a darker rim to set the
    // ball apart from a background of the same hue, a soft bounce light at the bottom and a
    // sharp window highlight.
    FillCircleRadialGradient(center, r, Shade(base, 0.35f), Shade(base, -0.45f), Vec2{-0.35f, -0.4f} * r);
    // The band runs from 0.93 r to r, so the rim darkens the ball's edge without making it larger.
    Ring(center, r - r * 0.035f, r * 0.07f, Shade(base, -0.6f).WithAlpha(0.35f * base.a));
    Vec2 bounce = center + Vec2{0.1f, 0.62f} * r;
    FillDistanceField(
        Grown(RectF{center.x, center.y, 0, 0}, r),
        [&](Vec2 p) {
            // The larger of two distances is their intersection: the bounce light is kept within
            // 0.88 r, so its soft edge does not spill over the rim.
            float inside = Vec2::Distance(p, center) - r * 0.88f;
            return std::max(EllipseDistance(p - bounce, Vec2{0.5f, 0.2f} * r), inside);
        },
        Shade(base, 0.4f).WithAlpha(0.3f * base.a), r * 0.12f);
    Vec2 spot = center + Vec2{-0.3f, -0.42f} * r;
    const float tilt = -35.f * kDeg2Rad;
    FillDistanceField(
        Grown(RectF{spot.x, spot.y, 0, 0}, r * 0.4f),
        [&](Vec2 p) {
            Vec2 q = p - spot;
            // Turns the point by the opposite angle into the ellipse's own axes, which tilts the
            // highlight so that it rises to the right. Its long radius of 0.3 r plus half the
            // softness, 0.06 r, fits the 0.4 r of room in the bounds.
            Vec2 turned{q.x * std::cos(tilt) + q.y * std::sin(tilt),
                        -q.x * std::sin(tilt) + q.y * std::cos(tilt)};
            return EllipseDistance(turned, Vec2{0.3f, 0.17f} * r);
        },
        Color::White().WithAlpha(0.55f * base.a), r * 0.12f);
    // Painted last, so the small bright dot lies on top of the highlight.
    FillCircle(spot + Vec2{-0.04f, -0.02f} * r, r * 0.07f, Color::White().WithAlpha(0.8f * base.a));
}

void Painter::EmbossedTile(RectF r, float radius, Color base) {
    r = Normalized(r);
    if (r.w <= 0 || r.h <= 0) return;
    // The tile's raised body, its darker side below it and a soft shadow all stay inside r,
    // so the sprite can be cut to exactly r.
    float depth = std::max(1.f, std::min(r.w, r.h) * 0.07f);
    // For a tile of 100 by 100, depth is 7: the body spans y 0 to 88.8, the side 5.6 to 94.4 and
    // the shadow 11.2 to 96.5. The shadow's blur adds 3.5 on each side and so ends at 100, the
    // edge of r.
    RectF body{r.x, r.y, r.w, r.h - depth * 1.6f};
    RectF side{r.x, r.y + depth * 0.8f, r.w, r.h - depth * 1.6f};
    RectF shadow{r.x + depth * 0.5f, r.y + depth * 1.6f, r.w - depth, r.h - depth * 2.1f};
    // Painted from back to front: each layer covers part of the one before. Multiplying the fixed
    // opacities by base.a lets a translucent tile fade as a whole.
    Shadow(shadow, radius, depth, Color::Black().WithAlpha(0.35f * base.a));
    FillRoundedRect(side, radius, Shade(base, -0.4f));
    FillRoundedRectGradient(body, radius, Shade(base, 0.15f), Shade(base, -0.05f));
    float inset = std::min(body.w, body.h) * 0.07f;
    RectF gloss{body.x + inset, body.y + inset * 0.7f, body.w - inset * 2, body.h * 0.42f};
    // The radius shrinks by the inset, so the corners of the gloss run parallel to those of the
    // body.
    FillRoundedRectGradient(gloss, std::max(radius - inset, 0.f), Color::White().WithAlpha(0.32f * base.a),
                            Color::White().WithAlpha(0.f));
    StrokeRoundedRect(body, radius, std::max(1.f, std::min(r.w, r.h) * 0.015f),
                      Shade(base, 0.5f).WithAlpha(0.35f * base.a));
}

}  // namespace Velmora
