#pragma once
// 2D physics through Box2D, used for what the games ask of it: which collider is under a point,
// ray queries, and trigger enter / stay / exit between colliders. Bodies follow their objects'
// transforms; nothing is simulated (no gravity, no responses).
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

class b2Body;
class b2Fixture;

namespace Velmora {

class Collider2D : public Component {
  public:
    bool isTrigger = false;
    Vec2 offset{0, 0};
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Whether a world point lies inside (transform as of now).
    bool OverlapPoint(Vec2 world);
    // Engine: brings the body to the transform.
    void Sync();
    b2Body* body() const { return body_; }

  protected:
    virtual void BuildFixture(Vec2 scale) = 0;
    void MarkShapeDirty() { shapeDirty_ = true; }
    b2Body* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;

  private:
    void EnsureBody();
    Vec2 builtScale_{0, 0};
    bool shapeDirty_ = true;
    int builtLayer_ = -1;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s) {
        size_ = s;
        MarkShapeDirty();
    }

  protected:
    void BuildFixture(Vec2 scale) override;

  private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        MarkShapeDirty();
    }

  protected:
    void BuildFixture(Vec2 scale) override;

  private:
    float radius_ = 0.5f;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
    static constexpr unsigned kAllLayers = 0xffffffffu;
    // The collider at a point: the nearest to the camera (lowest z), the newest on a tie.
    static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask = kAllLayers);
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                                unsigned layerMask = kAllLayers);
    // Engine: follow transforms, find new and ended overlaps, send the trigger events.
    static void Step(float dt);
    static void Reset();
    static int BodyCount();
};

}  // namespace Velmora
