#pragma once
// Art drawn in code: a painter function run once per key, the result kept as a sprite.
#include <functional>
#include <string>

#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora {

struct Sprites {
    // The sprite for `key`, painted at width x height pixels on first use.
    static SpritePtr Paint(const std::string& key, int width, int height,
                           const std::function<void(Painter&)>& paint, float pixelsPerUnit = 100,
                           Vec2 pivot = {0.5f, 0.5f});
    // A premultiplied image as a sprite (not cached).
    static SpritePtr FromImage(const std::string& name, const Image& image, float pixelsPerUnit = 100,
                               Vec2 pivot = {0.5f, 0.5f});
    static SpritePtr Find(const std::string& key);
    // Drops the painted sprites nothing holds any more (a scene that went took its art with it);
    // a later Paint of the same key paints it again. Returns how many went.
    static size_t ReleaseUnused();
    static void Clear();
};

}  // namespace Velmora
