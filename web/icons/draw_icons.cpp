// Draws the app icons of the web build (home screen, install prompt, splash): a rounded tile on
// the house background holding three embossed puzzle tiles and a glossy ball, the collection's
// pieces at a glance. Shapes are signed-distance fields, so every edge is anti-aliased.
//
//   g++ -std=c++20 -O2 -I/usr/include/stb web/icons/draw_icons.cpp -o /tmp/draw_icons
//   /tmp/draw_icons web/icons
//
// writes icon-192.png, icon-512.png (rounded tile, transparent corners) and icon-maskable-512.png
// (full bleed, the motif inside the central safe circle that launchers may crop to).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba Hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Distance from (x, y) to a rounded rectangle centred at (cx, cy); negative inside.
float RoundedRectDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight,
                          float radius) {
    float qx = std::abs(x - cx) - (halfWidth - radius);
    float qy = std::abs(y - cy) - (halfHeight - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float CircleDistance(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

// Coverage of a pixel by a shape from its distance; `softness` widens the edge for shadows.
float Coverage(float distance, float softness = 1.0f) {
    return std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
}

class Image {
  public:
    explicit Image(int size) : size_(size), pixels_(size * size, Rgba{0, 0, 0, 0}) {}

    int Size() const { return size_; }

    // Paints a shape given by its distance field, coloured per pixel (in unit coordinates 0..1).
    void Paint(const std::function<float(float, float)>& distance,
               const std::function<Rgba(float, float)>& color, float softness = 1.0f) {
        float pixel = 1.0f / size_;
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                float ux = (x + 0.5f) * pixel, uy = (y + 0.5f) * pixel;
                float cover = Coverage(distance(ux, uy) / pixel, softness);
                if (cover <= 0.0f) continue;
                Rgba c = color(ux, uy);
                Blend(pixels_[y * size_ + x], c, c.a * cover);
            }
        }
    }

    bool WritePng(const std::string& path) const {
        std::vector<unsigned char> bytes;
        bytes.reserve(pixels_.size() * 4);
        for (const Rgba& p : pixels_) {
            // Stored with straight alpha, as PNG expects.
            float a = p.a;
            auto channel = [a](float v) {
                return static_cast<unsigned char>(
                    std::lround(std::clamp(a > 0 ? v / a : 0.0f, 0.0f, 1.0f) * 255));
            };
            bytes.push_back(channel(p.r));
            bytes.push_back(channel(p.g));
            bytes.push_back(channel(p.b));
            bytes.push_back(static_cast<unsigned char>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255)));
        }
        return stbi_write_png(path.c_str(), size_, size_, 4, bytes.data(), size_ * 4) != 0;
    }

  private:
    // Source-over on premultiplied pixels.
    static void Blend(Rgba& dst, Rgba src, float alpha) {
        dst.r = src.r * alpha + dst.r * (1 - alpha);
        dst.g = src.g * alpha + dst.g * (1 - alpha);
        dst.b = src.b * alpha + dst.b * (1 - alpha);
        dst.a = alpha + dst.a * (1 - alpha);
    }

    int size_;
    std::vector<Rgba> pixels_;
};

const Rgba kBackgroundTop = Hex(0x3a3f8f);
const Rgba kBackgroundBottom = Hex(0x1b1f3b);
const Rgba kWhite = Hex(0xffffff);
const Rgba kShadow = Hex(0x0b0d1f, 0.45f);

// An embossed puzzle tile: soft shadow, a darker lip at the bottom, a lighter top.
void DrawTile(Image& image, float cx, float cy, float half, Rgba base) {
    float radius = half * 0.42f;
    float pixelsPerUnit = static_cast<float>(image.Size());
    image.Paint([=](float x,
                    float y) { return RoundedRectDistance(x, y, cx, cy + half * 0.16f, half, half, radius); },
                [](float, float) { return kShadow; }, half * pixelsPerUnit * 0.18f);
    Rgba lip = Mix(base, Hex(0x000000), 0.28f);
    image.Paint([=](float x,
                    float y) { return RoundedRectDistance(x, y, cx, cy + half * 0.07f, half, half, radius); },
                [=](float, float) { return lip; });
    image.Paint(
        [=](float x, float y) { return RoundedRectDistance(x, y, cx, cy, half, half * 0.96f, radius); },
        [=](float, float y) {
            float t = std::clamp((y - (cy - half)) / (2 * half), 0.0f, 1.0f);
            return Mix(Mix(base, kWhite, 0.22f), base, t);
        });
    // The light band along the top edge.
    image.Paint(
        [=](float x, float y) {
            return RoundedRectDistance(x, y, cx, cy - half * 0.55f, half * 0.72f, half * 0.18f, half * 0.18f);
        },
        [](float, float) { return Hex(0xffffff, 0.28f); });
}

// A glossy ball: shaded towards the lower right, a bright highlight at the upper left.
void DrawBall(Image& image, float cx, float cy, float radius, Rgba base) {
    float pixelsPerUnit = static_cast<float>(image.Size());
    image.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cy + radius * 0.14f, radius); },
                [](float, float) { return kShadow; }, radius * pixelsPerUnit * 0.2f);
    Rgba dark = Mix(base, Hex(0x000000), 0.35f);
    Rgba light = Mix(base, kWhite, 0.25f);
    image.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cy, radius); },
                [=](float x, float y) {
                    float d =
                        std::hypot(x - (cx - radius * 0.35f), y - (cy - radius * 0.35f)) / (radius * 1.6f);
                    return Mix(light, dark, std::clamp(d, 0.0f, 1.0f));
                });
    image.Paint(
        [=](float x, float y) {
            // An ellipse: squash y before measuring.
            float dx = x - (cx - radius * 0.32f), dy = (y - (cy - radius * 0.45f)) * 1.7f;
            return std::hypot(dx, dy) - radius * 0.33f;
        },
        [](float, float) { return Hex(0xffffff, 0.7f); }, radius * pixelsPerUnit * 0.12f);
}

// The four pieces in a 2 x 2 grid centred at (0.5, 0.5); `scale` is the grid's share of the icon.
void DrawMotif(Image& image, float scale) {
    float cell = scale / 2;
    float half = cell * 0.40f;
    auto centre = [&](int i) { return 0.5f + (i - 0.5f) * cell; };
    DrawTile(image, centre(0), centre(0), half, Hex(0xffb547));          // amber
    DrawBall(image, centre(1), centre(0), half * 1.02f, Hex(0xff6f91));  // rose
    DrawTile(image, centre(0), centre(1), half, Hex(0x3ec7c2));          // teal
    DrawTile(image, centre(1), centre(1), half, Hex(0x6f9bff));          // sky
}

Rgba Background(float, float y) {
    return Mix(kBackgroundTop, kBackgroundBottom, y);
}

Image RoundedIcon(int size) {
    Image image(size);
    float margin = 0.035f, half = 0.5f - margin, radius = half * 0.44f;
    image.Paint(
        [=](float x, float y) {
            return RoundedRectDistance(x, y, 0.5f, 0.5f + margin * 0.35f, half, half, radius);
        },
        [](float, float) { return Hex(0x000000, 0.35f); }, size * margin * 0.8f);
    image.Paint([=](float x, float y) { return RoundedRectDistance(x, y, 0.5f, 0.5f, half, half, radius); },
                Background);
    // A faint rim that lifts the tile off dark home screens.
    image.Paint(
        [=](float x, float y) {
            float d = RoundedRectDistance(x, y, 0.5f, 0.5f, half, half, radius);
            return std::abs(d + 0.006f) - 0.004f;
        },
        [](float, float y) { return Hex(0xffffff, 0.18f * (1 - y)); });
    DrawMotif(image, 0.68f);
    return image;
}

Image MaskableIcon(int size) {
    Image image(size);
    image.Paint([](float, float) { return -1.0f; }, Background);
    // Launchers may crop to a circle of 80 % of the width: the motif stays well inside it.
    DrawMotif(image, 0.52f);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : ".";
    struct Output {
        std::string name;
        Image image;
    };
    Output outputs[] = {{"icon-192.png", RoundedIcon(192)},
                        {"icon-512.png", RoundedIcon(512)},
                        {"icon-maskable-512.png", MaskableIcon(512)}};
    for (const Output& output : outputs) {
        std::string path = folder + "/" + output.name;
        if (!output.image.WritePng(path)) {
            std::fprintf(stderr, "draw_icons: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("draw_icons: wrote %s\n", path.c_str());
    }
    return 0;
}
