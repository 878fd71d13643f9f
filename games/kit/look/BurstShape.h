#pragma once
// How a particle burst (a world ParticleBurst or a canvas Kit::UIParticleBurst) throws its pieces,
// set in one statement where a game builds it: how many, how long they live, their speed and size
// ranges (the burst's own units), and optionally the pull on them and the spread.
#include <optional>

#include "platform/render.h"

namespace Velmora::Kit {

struct BurstShape {
    int count = 24;
    float lifetime = 1;
    float speedMin = 0, speedMax = 0;
    float sizeMin = 0, sizeMax = 0;
    std::optional<float> gravity;        // unset: the burst's own
    std::optional<float> spreadDegrees;  // unset: the burst's own
};

template <class Burst>
Burst* Shape(Burst* burst, SpritePtr sprite, const BurstShape& shape) {
    burst->sprite = std::move(sprite);
    burst->count = shape.count;
    burst->lifetime = shape.lifetime;
    burst->speedMin = shape.speedMin;
    burst->speedMax = shape.speedMax;
    burst->sizeMin = shape.sizeMin;
    burst->sizeMax = shape.sizeMax;
    if (shape.gravity) burst->gravity = *shape.gravity;
    if (shape.spreadDegrees) burst->spreadDegrees = *shape.spreadDegrees;
    return burst;
}

}  // namespace Velmora::Kit
