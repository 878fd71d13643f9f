/*
 * Lends out shapes, tiles and break effects, using the active flag as the mark of being in use.
 * Awake installs the makers, the getters look for a free object, and callers give one back by
 * switching it off. A caller must therefore activate what it gets before asking again, or it can
 * receive the same object twice.
 */
#include "games/blockpuzzle/PoolingSystem.h"

#include "games/blockpuzzle/BreakEffect.h"
#include "games/blockpuzzle/Shape.h"
#include "games/blockpuzzle/ShapeTile.h"
#include "platform/tween.h"

namespace Velmora::BlockFit {
namespace {

// A new object from the template, hidden under the pool.
template <class T>
std::function<T*()> Maker(const Template* templ, Transform* pool) {
    return [templ, pool]() -> T* {
        if (!*templ) return nullptr;
        GameObject* made = Instantiate(*templ, pool);
        made->SetActive(false);
        return made->GetComponent<T>();
    };
}

bool Inactive(const Component& c) {
    return !c.gameObject->activeSelf();
}

}  // namespace

void PoolingSystem::Awake() {
    Instance = this;
    // The makers read the templates when they run, so the scene may set them after this.
    shapes.SetMaker(Maker<Shape>(&shapeTemplate, &transform()));
    tiles.SetMaker(Maker<ShapeTile>(&tileTemplate, &transform()));
    effects.SetMaker(Maker<BreakEffect>(&effectTemplate, &transform()));
}

void PoolingSystem::OnDestroy() {
    // A newer pool may have taken Instance already; its pointer is then kept.
    if (Instance == this) Instance = nullptr;
}

Shape* PoolingSystem::GetShape() {
    return shapes.GetFree(Inactive);
}

ShapeTile* PoolingSystem::GetTile() {
    ShapeTile* tile = tiles.GetFree(Inactive);
    if (tile) tile->ResetLook();
    return tile;
}

BreakEffect* PoolingSystem::GetEffectBreak() {
    // An effect that has finished playing is free even while still active, so nobody has to switch
    // it off.
    return effects.GetFree(
        [](const BreakEffect& e) { return !(e.gameObject->activeSelf() && e.isPlaying()); });
}

void PoolingSystem::ResetPooling() {
    for (ShapeTile* tile : tiles.items()) {
        tile->gameObject->SetActive(false);
        // Stops a clearing animation under way, which would otherwise go on moving a tile already
        // back in the pool.
        tile->ResetLook();
        tile->transform().SetParent(&transform(), false);
    }
    for (Shape* shape : shapes.items()) {
        shape->gameObject->SetActive(false);
        Tweens::Kill(&shape->transform());
        shape->transform().SetParent(&transform(), false);
    }
}

}  // namespace Velmora::BlockFit
