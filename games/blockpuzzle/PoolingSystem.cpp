#include "games/blockpuzzle/PoolingSystem.h"

#include "games/blockpuzzle/BreakEffect.h"
#include "games/blockpuzzle/Shape.h"
#include "games/blockpuzzle/ShapeTile.h"
#include "platform/tween.h"

namespace Velmora::BlockFit {
namespace {

template <class T>
T* Take(std::vector<T*>& list, const Template& templ, Transform* pool, bool (*free)(const T*)) {
    for (T* item : list)
        if (free(item)) return item;
    if (!templ) return nullptr;
    GameObject* made = Instantiate(templ, pool);
    made->SetActive(false);
    T* item = made->GetComponent<T>();
    if (item) list.push_back(item);
    return item;
}

}  // namespace

void PoolingSystem::Awake() {
    Instance = this;
}

void PoolingSystem::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Shape* PoolingSystem::GetShape() {
    return Take<Shape>(shapes, shapeTemplate, &transform(),
                       [](const Shape* s) { return !s->gameObject->activeSelf(); });
}

ShapeTile* PoolingSystem::GetTile() {
    ShapeTile* tile = Take<ShapeTile>(tiles, tileTemplate, &transform(),
                                      [](const ShapeTile* t) { return !t->gameObject->activeSelf(); });
    if (tile) tile->ResetLook();
    return tile;
}

BreakEffect* PoolingSystem::GetEffectBreak() {
    return Take<BreakEffect>(effects, effectTemplate, &transform(), [](const BreakEffect* e) {
        return !(e->gameObject->activeSelf() && e->isPlaying());
    });
}

void PoolingSystem::ResetPooling() {
    for (ShapeTile* tile : tiles) {
        tile->gameObject->SetActive(false);
        tile->ResetLook();
        tile->transform().SetParent(&transform(), false);
    }
    for (Shape* shape : shapes) {
        shape->gameObject->SetActive(false);
        Tweens::Kill(&shape->transform());
        shape->transform().SetParent(&transform(), false);
    }
}

}  // namespace Velmora::BlockFit
