/*
 * Keeps painted art in one process-wide map from key to shared sprite. Paint looks there first and
 * otherwise runs the painter, converts its image through FromImage and stores the result; Find
 * only looks. The map itself holds one reference to each sprite, which is what ReleaseUnused
 * counts on.
 */
#include "platform/sprites.h"

#include <unordered_map>

namespace Velmora {
namespace {
std::unordered_map<std::string, SpritePtr>& Cache() {
    static std::unordered_map<std::string, SpritePtr> cache;
    return cache;
}
}  // namespace

SpritePtr Sprites::FromImage(const std::string& name, const Image& image, float pixelsPerUnit, Vec2 pivot) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = image.width;
    s->height = image.height;
    s->pixelsPerUnit = pixelsPerUnit;
    s->pivot = pivot;
    s->pixels.resize(image.pixels.size());
    // The painter works premultiplied; textures blend straight alpha.
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        Rgba8 p = UnpackRgba8(image.pixels[i]);
        // Undoes the premultiplying: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
        // would divide by zero and 255 needs no change, so both are skipped.
        if (p.a > 0 && p.a < 255) {
            p.r = static_cast<uint8_t>(std::min(255, p.r * 255 / p.a));
            p.g = static_cast<uint8_t>(std::min(255, p.g * 255 / p.a));
            p.b = static_cast<uint8_t>(std::min(255, p.b * 255 / p.a));
        }
        s->pixels[i] = PackRgba8(p);
    }
    return s;
}

SpritePtr Sprites::Paint(const std::string& key, int width, int height,
                         const std::function<void(Painter&)>& paint, float pixelsPerUnit, Vec2 pivot) {
    // The key alone decides a hit; a different size, scale or pivot under a known key is ignored.
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    Painter painter(width, height);
    paint(painter);
    SpritePtr s = FromImage(key, painter.image(), pixelsPerUnit, pivot);
    Cache()[key] = s;
    return s;
}

SpritePtr Sprites::Find(const std::string& key) {
    auto it = Cache().find(key);
    return it == Cache().end() ? nullptr : it->second;
}

size_t Sprites::ReleaseUnused() {
    size_t released = 0;
    for (auto it = Cache().begin(); it != Cache().end();) {
        // A count of one means the map is the sole holder.
        if (it->second.use_count() == 1) {
            it = Cache().erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

void Sprites::Clear() {
    Cache().clear();
}

}  // namespace Velmora
