#pragma once
// The CPU sprite painter: every picture in the collection (tiles, balls, cars, birds, arrows,
// hands, frames, backgrounds) is drawn by code at start-up into an Image, which the renderer
// turns into a texture. Each edge is anti-aliased from a signed distance to the shape, and
// colours are composited with the "over" operator on premultiplied pixels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace Velmora {

// One pixel split into its bytes (premultiplied, as stored).
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// Pixels are premultiplied RGBA with the bytes R, G, B, A in that order in memory (the
// renderer's ABGR8888 on a little-endian machine); row 0 is the top row.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    // The pixel at (x, y); 0 (transparent) outside the image.
    uint32_t At(int x, int y) const;
};

uint32_t PackRgba8(Rgba8 p);
Rgba8 UnpackRgba8(uint32_t pixel);

// Writes the image as a PNG (straight alpha, as PNG expects). False, with a logged error,
// when the file cannot be written.
bool WritePng(const Image& image, const std::string& path);

// A colour moved toward white (amount > 0) or black (amount < 0), alpha kept.
Color Shade(Color c, float amount);

class Painter {
  public:
    // Coordinates are pixels, origin at the top-left, y down. A RectF here is {left, top, w, h}.
    Painter(int width, int height);

    Image& image() { return image_; }
    // Hands the picture over; the painter is left with an empty image of the same size.
    Image Take();

    // Sets every pixel (no compositing).
    void Clear(Color c = Color::Clear());

    void FillRect(RectF r, Color c);
    void FillRoundedRect(RectF r, float radius, Color c);
    void FillRoundedRectGradient(RectF r, float radius, Color top, Color bottom);
    // A frame of the given thickness lying inside r.
    void StrokeRoundedRect(RectF r, float radius, float thickness, Color c);
    void FillCircle(Vec2 center, float radius, Color c);
    // The gradient's inner colour sits at center + highlightOffset and fades to the outer
    // colour at the far edge of the circle.
    void FillCircleRadialGradient(Vec2 center, float radius, Color inner, Color outer, Vec2 highlightOffset);
    // A band of the given thickness centred on the circle of the given radius.
    void Ring(Vec2 center, float radius, float thickness, Color c);
    // rotationDeg 0 puts the first point straight up; positive turns clockwise on screen.
    void FillStar(Vec2 center, float outerRadius, float innerRadius, int points, float rotationDeg, Color c);
    // Any simple or self-touching polygon, filled by the non-zero winding rule.
    void FillPolygon(const std::vector<Vec2>& pts, Color c);
    void Line(Vec2 a, Vec2 b, float width, Color c, bool roundCaps = true);
    // Shaft and head are one shape, so a translucent arrow has no darker overlap.
    void Arrow(Vec2 from, Vec2 to, float shaftWidth, float headSize, Color c);
    void FillEllipse(Vec2 center, Vec2 radii, Color c);
    // Over the whole image, dithered so that a long, dark gradient shows no bands.
    void VerticalGradient(Color top, Color bottom);
    // A pointing hand whose index finger ends at tip, pointing up and to the left; size is
    // about the hand's height.
    void Hand(Vec2 tip, float size, Color fill, Color outline);
    // A soft rounded rect: blur is the width of the fade across the edge.
    void Shadow(RectF r, float radius, float blur, Color c);

    // House-style composites, drawn wholly inside the circle or rect they are given.
    void GlossyBall(Vec2 center, float radius, Color base);
    void EmbossedTile(RectF r, float radius, Color base);

    // Fills any shape given by its signed distance (negative inside, in pixels) within bounds.
    // softness widens the anti-aliased fade beyond one pixel (for glows and highlights).
    void FillDistanceField(RectF bounds, const std::function<float(Vec2)>& signedDistance, Color c,
                           float softness = 1.f);

  private:
    // Composites a premultiplied colour with the given coverage onto one pixel.
    void Blend(int x, int y, float r, float g, float b, float a);
    template <class ShadeFn>
    void PaintArea(RectF bounds, ShadeFn&& shade);

    Image image_;
};

}  // namespace Velmora
