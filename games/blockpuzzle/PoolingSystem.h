#pragma once
// The pools of shapes, tiles and break effects: each hands out its first object that is free and
// clones a new one from its template when there is none. Pools only grow.
#include <vector>

#include "games/kit/Pool.h"
#include "platform/object.h"

namespace Velmora::BlockFit {

class Shape;
class ShapeTile;
class BreakEffect;

class PoolingSystem : public Component {
  public:
    static inline PoolingSystem* Instance = nullptr;

    Template shapeTemplate, tileTemplate, effectTemplate;
    Kit::Pool<Shape> shapes;
    Kit::Pool<ShapeTile> tiles;
    Kit::Pool<BreakEffect> effects;

    Shape* GetShape();
    ShapeTile* GetTile();
    BreakEffect* GetEffectBreak();
    // Every tile and every shape inactive and back under the pool.
    void ResetPooling();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Velmora::BlockFit
