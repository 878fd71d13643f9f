/*
 * Draws the overlays' widgets and house-ad art in code, as sprites requested from Sprites::Paint
 * under text keys. Since sprites are cached by key, a key must tell apart pictures that differ;
 * product art therefore carries the list generation as well as index and size. SetProducts
 * replaces the shared product list, and the card, icon and avatar painters read it through
 * ProductAt, then draw their picture with Emblem. Calling them before SetProducts is fine, because
 * a built-in product stands in for an empty list.
 */
#include "platform/ad_sdk_ui.h"

#include <algorithm>
#include <cmath>

#include "platform/palette.h"
#include "platform/sprites.h"

namespace Velmora::AdUi {

Canvas* PersistentCanvas(const std::string& name, int order) {
    Canvas* canvas = Canvas::Create(name, order);
    GameObject::DontDestroyOnLoad(canvas->gameObject);
    return canvas;
}

// No sprite is passed, so the plain color fills the parent; the raycast flag is what makes it
// catch pointer hits.
UIImage* Blocker(Transform* parent, const std::string& name, Color color) {
    UIImage* image = UIBuild::Picture(parent, name, UIBuild::Whole(), nullptr);
    image->color = color;
    image->raycastTarget = true;
    return image;
}

namespace {
// Fractions are dropped, as they are from the sprites' pixel sizes: 200.9 by 64.2 gives "200x64".
std::string SizeKey(float w, float h) {
    return std::to_string(int(w)) + "x" + std::to_string(int(h));
}

std::string ColorKey(Color c) {
    auto byte = [](float v) { return std::to_string(int(std::lround(std::clamp(v, 0.f, 1.f) * 255))); };
    return byte(c.r) + "." + byte(c.g) + "." + byte(c.b) + "." + byte(c.a);
}
}  // namespace

Button* PillButton(Transform* parent, const std::string& name, Place place, const std::string& text,
                   Color top, Color bottom, Color textColor, std::function<void()> onClick) {
    const Vec2 size = place.size;
    const int w = int(size.x), h = int(size.y);
    const float pad = 10;
    // The sprite is larger than the button by the padding on both sides: a 300 by 80 place gets
    // 320 by 100 pixels, with the face starting at (10, 10).
    SpritePtr sprite =
        Sprites::Paint("ads/pill/" + SizeKey(size.x, size.y) + "/" + ColorKey(top) + "/" + ColorKey(bottom),
                       w + 2 * int(pad), h + 2 * int(pad), [=](Painter& p) {
                           float r = h / 2.f;
                           p.Shadow({pad, pad + 6, float(w), float(h)}, r, 8, Color(0, 0, 0, 0.35f));
                           p.FillRoundedRectGradient({pad, pad, float(w), float(h)}, r, top, bottom);
                           // The top light fades inside the pill itself (no inset bar of its own).
                           p.FillRoundedRectGradient({pad, pad, float(w), float(h)}, r, Color(1, 1, 1, 0.22f),
                                                     Color(1, 1, 1, 0));
                       });
    GameObject* o = UIBuild::Node(parent, name, place);
    // The art reaches `pad` past the face on every side for its shadow.
    UIBuild::Picture(&o->transform, "Art", Place{{2 * pad, 2 * pad}, {0, 0}, {0, 0}}.StretchedTo({1, 1}),
                     sprite);
    // The transparent image sits on the node itself, so the clickable area is the pill's face and
    // leaves out the shadow margin.
    auto* hit = o->AddComponent<UIImage>();
    hit->color = Color::Clear();
    // Text is 46% of the height, capped at 64: a height of 80 gives 36.8, and the cap takes over
    // from about 140.
    UIBuild::Label(&o->transform, "Label", UIBuild::Whole(), text, std::min(size.y * 0.46f, 64.f), true,
                   textColor);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = hit;
    // An empty function is not registered, since calling one would throw std::bad_function_call.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* CloseButton(Transform* parent, const std::string& name, Place place, std::function<void()> onClick) {
    // The art is square and sized from the width alone, so the place should be square too.
    const int px = int(place.size.x);
    SpritePtr sprite = Sprites::Paint("ads/close/" + std::to_string(px), px, px, [px](Painter& p) {
        float c = px / 2.f, r = px * 0.46f;
        p.FillCircle({c, c}, r, Color(0, 0, 0, 0.55f));
        p.Ring({c, c}, r - px * 0.03f, px * 0.05f, Color(1, 1, 1, 0.85f));
        // Half the cross's extent: at 100 pixels the strokes run from 33 to 67, well inside the
        // disc of radius 46.
        float a = px * 0.17f;
        p.Line({c - a, c - a}, {c + a, c + a}, px * 0.08f, Palette::kText);
        p.Line({c - a, c + a}, {c + a, c - a}, px * 0.08f, Palette::kText);
    });
    UIImage* image = UIBuild::Picture(parent, name, place, sprite);
    image->raycastTarget = true;
    auto* button = image->gameObject->AddComponent<Button>();
    button->targetGraphic = image;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

// Corners and text scale with the height: 40 gives a text size of 24.8. The label is a child of
// the picture, so moving the returned object moves both.
GameObject* AdBadge(Transform* parent, const std::string& name, Place place) {
    const float width = place.size.x, height = place.size.y;
    SpritePtr sprite = Sprites::Paint(
        "ads/badge/" + SizeKey(width, height), int(width), int(height), [width, height](Painter& p) {
            p.FillRoundedRect({0, 0, width, height}, height * 0.28f, Color::Hex(0xFFD23F));
            p.StrokeRoundedRect({0, 0, width, height}, height * 0.28f, 2, Color::Hex(0xC9A227));
        });
    GameObject* o = UIBuild::Picture(parent, name, place, sprite)->gameObject;
    UIBuild::Label(&o->transform, "Label", UIBuild::Whole(), "Ad", height * 0.62f, true,
                   Color::Hex(0x1A1A1A));
    return o;
}

namespace {
std::vector<Product>& Products() {
    static std::vector<Product> products;
    return products;
}
// Bumped with every SetProducts, so cached cards of an earlier list are never reused.
int& Generation() {
    static int generation = 0;
    return generation;
}
// Has no avatar function, so Emblem draws the star tile for it.
const Product& Fallback() {
    static const Product product{"Velmora", "Ten puzzles, one collection", Color::Hex(0x4F8CFF), {}};
    return product;
}

// Composites a premultiplied image onto the painter's picture with its top-left at (x, y).
void Stamp(Painter& p, const Velmora::Image& image, int x, int y) {
    Velmora::Image& dst = p.image();
    // The loops index by width and height, so an image whose pixel count disagrees is skipped
    // whole instead of being read out of bounds.
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) return;
    for (int row = 0; row < image.height; ++row) {
        const int ty = y + row;
        // Rows and columns outside the target are skipped, which clips a picture that overhangs an
        // edge or has a negative position.
        if (ty < 0 || ty >= dst.height) continue;
        for (int col = 0; col < image.width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= dst.width) continue;
            const Rgba8 s = UnpackRgba8(image.pixels[size_t(row) * image.width + col]);
            if (s.a == 0) continue;
            uint32_t& out = dst.pixels[size_t(ty) * dst.width + tx];
            const Rgba8 d = UnpackRgba8(out);
            // Source channels already include their alpha, so only the target is scaled. With
            // source alpha 128 and red 100 over red 200, the result is 100 + 200 * 127 / 255 =
            // 199. The sum fits a byte as long as no source channel exceeds its alpha.
            const int keep = 255 - s.a;
            out = PackRgba8({uint8_t(s.r + d.r * keep / 255), uint8_t(s.g + d.g * keep / 255),
                             uint8_t(s.b + d.b * keep / 255), uint8_t(s.a + d.a * keep / 255)});
        }
    }
}

// The product's picture inside a square of side s at (x, y) (top-left, y down): its avatar, or a
// plain star tile in its accent.
void Emblem(Painter& p, const Product& product, float x, float y, float s) {
    const int size = std::max(1, int(s));
    if (product.avatar) {
        Velmora::Image avatar = product.avatar(size);
        // An avatar of any other size is not rescaled; the star tile below is drawn instead.
        if (avatar.width == size && avatar.height == size) {
            Stamp(p, avatar, int(x), int(y));
            return;
        }
    }
    p.EmbossedTile({x + s * 0.06f, y + s * 0.06f, s * 0.88f, s * 0.88f}, s * 0.2f, product.accent);
    p.FillStar({x + s * 0.5f, y + s * 0.52f}, s * 0.26f, s * 0.11f, 5, 0, Color(1, 1, 1, 0.92f));
}

// The index goes in unwrapped, so with five products indexes 0 and 5 paint the same picture under
// two keys.
std::string ProductKey(const char* what, int index) {
    return std::string("ads/") + what + "/" + std::to_string(Generation()) + "/" + std::to_string(index);
}
}  // namespace

void SetProducts(std::vector<Product> products) {
    // Replacing the list invalidates references handed out earlier by ProductAt.
    Products() = std::move(products);
    ++Generation();
}

int ProductCount() {
    // An empty list counts as one because ProductAt still returns the fallback product.
    return std::max(1, int(Products().size()));
}

const Product& ProductAt(int index) {
    if (Products().empty()) return Fallback();
    const int n = int(Products().size());
    // The second modulo brings negative indexes into range: with three products, -1 gives index 2
    // and 4 gives index 1.
    return Products()[size_t(((index % n) + n) % n)];
}

namespace {
// The emblem of a card w x h: its top edge (from the card's top) and its side.
struct EmblemPlace {
    float top, side;
};
// Shared by the painter and ProductCardEmblemBottom, so text laid out under the emblem keeps
// matching the drawing.
EmblemPlace CardEmblem(float w, float h) {
    return {h * 0.12f, std::min(w, h) * 0.55f};
}
}  // namespace

float ProductCardEmblemBottom(int width, int height) {
    const EmblemPlace e = CardEmblem(float(width), float(height));
    // Turns the top-down position into a distance from the bottom: a 600 by 800 card has top 96
    // and side 330, which leaves 374.
    return float(height) - e.top - e.side;
}

SpritePtr ProductCard(int index, int width, int height) {
    const Product& product = ProductAt(index);
    // The painter captures a copy of the product, so it does not depend on the list staying
    // unchanged.
    return Sprites::Paint(ProductKey("card", index) + "/" + SizeKey(float(width), float(height)), width,
                          height, [product, width, height](Painter& p) {
                              const float w = float(width), h = float(height), r = std::min(w, h) * 0.06f;
                              // Shadow and face have the same size, the shadow 8 pixels lower. The
                              // face ends 14 pixels above the sprite's bottom, which leaves room
                              // for the shadow.
                              p.Shadow({8, 14, w - 16, h - 20}, r, 12, Color(0, 0, 0, 0.4f));
                              p.FillRoundedRectGradient({8, 6, w - 16, h - 20}, r,
                                                        Shade(product.accent, 0.18f),
                                                        Shade(product.accent, -0.45f));
                              // Soft light circles behind the emblem.
                              p.FillCircle({w * 0.26f, h * 0.22f}, w * 0.18f, Color(1, 1, 1, 0.07f));
                              p.FillCircle({w * 0.74f, h * 0.72f}, w * 0.2f, Color(1, 1, 1, 0.05f));
                              const EmblemPlace e = CardEmblem(w, h);
                              Emblem(p, product, (w - e.side) / 2, e.top, e.side);
                          });
}

SpritePtr ProductIcon(int index, int size) {
    const Product& product = ProductAt(index);
    return Sprites::Paint(
        ProductKey("icon", index) + "/" + std::to_string(size), size, size, [product, size](Painter& p) {
            const float s = float(size);
            p.FillRoundedRectGradient({2, 2, s - 4, s - 4}, s * 0.22f, Shade(product.accent, 0.15f),
                                      Shade(product.accent, -0.35f));
            // The emblem takes the middle 80%: in a 100 pixel icon it spans 10 to 90.
            Emblem(p, product, s * 0.1f, s * 0.1f, s * 0.8f);
        });
}

SpritePtr ProductAvatar(int index, int size) {
    const Product& product = ProductAt(index);
    return Sprites::Paint(ProductKey("avatar", index) + "/" + std::to_string(size), size, size,
                          [product, size](Painter& p) { Emblem(p, product, 0, 0, float(size)); });
}

// The colors are not part of the cache key, so callers must use a different key for each color
// pair.
SpritePtr Gradient(const std::string& key, Color top, Color bottom) {
    return Sprites::Paint("ads/gradient/" + key, 32, 256,
                          [top, bottom](Painter& p) { p.VerticalGradient(top, bottom); });
}

// Radius and colors are not in the cache key; panels of equal size that differ in them need
// different keys.
SpritePtr PanelSprite(const std::string& key, int width, int height, float radius, Color top, Color bottom) {
    return Sprites::Paint("ads/panel/" + key + "/" + SizeKey(float(width), float(height)), width, height,
                          [=](Painter& p) {
                              const float w = float(width), h = float(height);
                              p.Shadow({10, 16, w - 20, h - 24}, radius, 14, Color(0, 0, 0, 0.45f));
                              // The visible face is smaller than the sprite: 10 pixels in at the
                              // sides, 8 at the top and 16 at the bottom. Content must be placed
                              // with these margins in mind.
                              p.FillRoundedRectGradient({10, 8, w - 20, h - 24}, radius, top, bottom);
                              p.StrokeRoundedRect({10, 8, w - 20, h - 24}, radius, 2, Color(1, 1, 1, 0.12f));
                          });
}

// A track and its fill of the same size need different keys, because the color is not part of the
// cache key.
SpritePtr BarSprite(const std::string& key, int width, int height, Color color) {
    return Sprites::Paint("ads/bar/" + key + "/" + SizeKey(float(width), float(height)), width, height,
                          [=](Painter& p) {
                              p.FillRoundedRect({0, 0, float(width), float(height)}, height / 2.f, color);
                          });
}

}  // namespace Velmora::AdUi
