/*
 * Mirrors each collider as a Box2D body and turns the contacts Box2D finds into trigger enter,
 * stay and exit calls on components. Transforms are the authority: Sync copies them onto the
 * bodies before a query or step, and the simulation never moves anything back. The listener only
 * records events; Step sorts them against the set of touching pairs and calls the handlers once
 * the world has finished stepping. All of it shares one lazily built state.
 */
#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace Velmora {
namespace {
struct PairEvent {
    Collider2D* a;
    Collider2D* b;
};

class Listener : public b2ContactListener {
  public:
    std::vector<PairEvent> begins, ends;
    void BeginContact(b2Contact* c) override { Record(c, begins); }
    void EndContact(b2Contact* c) override { Record(c, ends); }

  private:
    // Box2D locks its world during the callbacks of a step, so handlers can't run from here; the
    // pair is queued for Physics2D::Step.
    static void Record(b2Contact* c, std::vector<PairEvent>& out) {
        auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
        if (a && b) out.push_back({a, b});
    }
};

// live and order hold the same colliders, from EnsureBody to OnDestroy: the set answers lookups,
// the vector gives a stable order. touching holds pairs, normalised by Key, whose enter has been
// handled and whose exit has not.
struct State {
    std::unique_ptr<b2World> world;
    Listener listener;
    std::set<Collider2D*> live;
    std::vector<Collider2D*> order;  // creation order, for tie-breaks
    std::set<std::pair<Collider2D*, Collider2D*>> touching;
};
State& S() {
    static State s;
    return s;
}
b2World& World2D() {
    if (!S().world) {
        S().world = std::make_unique<b2World>(b2Vec2(0, 0));
        S().world->SetContactListener(&S().listener);
        S().world->SetAllowSleeping(false);
    }
    return *S().world;
}
// Orders the two by address, so (a, b) and (b, a) give one key whichever way round Box2D reports
// them.
std::pair<Collider2D*, Collider2D*> Key(Collider2D* a, Collider2D* b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Compares the address without reading through it, so it can be asked about a collider that has
// been destroyed.
bool Live(Collider2D* c) {
    return S().live.count(c) > 0;
}

template <class F>
void SendToObject(Collider2D* self, Collider2D* other, F f) {
    // Checked on each send, since an earlier handler in the same step may have destroyed either
    // collider.
    if (!Live(self) || !Live(other)) return;
    for (Component* comp : self->gameObject->GetComponents<Component>())
        if (comp->isActiveAndEnabled()) f(comp, other);
}

void SyncAll() {
    for (Collider2D* c : S().order)
        if (c->isActiveAndEnabled()) c->Sync();
}
}  // namespace

void Collider2D::EnsureBody() {
    if (body_) return;
    b2BodyDef def;
    def.type = b2_dynamicBody;  // a moving trigger needs a dynamic body; gravity is off
    def.gravityScale = 0;
    def.fixedRotation = false;
    def.allowSleep = false;
    Vec3 p = transform().position();
    def.position.Set(p.x, p.y);
    def.angle = transform().rotation() * kDeg2Rad;
    body_ = World2D().CreateBody(&def);
    S().live.insert(this);
    S().order.push_back(this);
}

void Collider2D::OnEnable() {
    EnsureBody();
    body_->SetEnabled(true);
    Sync();
}
void Collider2D::OnDisable() {
    if (body_) body_->SetEnabled(false);
    // Overlaps end with the collider; those pairs send their exits at the next step.
}
void Collider2D::OnDestroy() {
    if (!body_) return;
    // Pairs with this collider are forgotten here without an exit call to the other side.
    for (auto it = S().touching.begin(); it != S().touching.end();) {
        if (it->first == this || it->second == this)
            it = S().touching.erase(it);
        else
            ++it;
    }
    S().live.erase(this);
    std::erase(S().order, this);
    // DestroyBody ends the body's contacts, which makes the listener record this collider once
    // more. The queues must therefore be purged after this call, or they would keep a dangling
    // pointer.
    if (S().world) S().world->DestroyBody(body_);
    body_ = nullptr;
    fixture_ = nullptr;
    // Events recorded against this collider are dropped.
    auto& L = S().listener;
    std::erase_if(L.begins, [this](const PairEvent& e) { return e.a == this || e.b == this; });
    std::erase_if(L.ends, [this](const PairEvent& e) { return e.a == this || e.b == this; });
}

void Collider2D::Sync() {
    EnsureBody();
    // The shape keeps its size on a mirrored object; its offset mirrors with it.
    const Vec2 scale = transform().lossyScale();
    // A fixture's shape is fixed once created, so a change of shape, scale or layer means a
    // rebuild; plain movement skips it.
    if (shapeDirty_ || scale.x != builtScale_.x || scale.y != builtScale_.y ||
        builtLayer_ != gameObject->layer) {
        // Ends the fixture's current contacts, so an overlapping pair gets an end now and a begin
        // in the next step. Physics2D::Step cancels the two.
        if (fixture_) body_->DestroyFixture(fixture_);
        fixture_ = nullptr;
        BuildFixture(scale);
        if (fixture_) {
            fixture_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
            b2Filter f;
            // Box2D has 16 category bits, so layer 17 shares bit 1 with layer 1. As the mask
            // accepts every category, this doesn't affect which pairs meet.
            f.categoryBits = static_cast<uint16>(1u << (gameObject->layer & 15));
            f.maskBits = 0xffff;
            fixture_->SetFilterData(f);
        }
        builtScale_ = scale;
        builtLayer_ = gameObject->layer;
        shapeDirty_ = false;
    }
    Vec3 p = transform().position();
    float angle = transform().rotation() * kDeg2Rad;
    const b2Vec2& cur = body_->GetPosition();
    if (cur.x != p.x || cur.y != p.y || body_->GetAngle() != angle) body_->SetTransform({p.x, p.y}, angle);
    // With no velocity and no gravity, the step leaves the body where the transform put it.
    body_->SetLinearVelocity({0, 0});
    body_->SetAngularVelocity(0);
}

bool Collider2D::OverlapPoint(Vec2 world) {
    if (!isActiveAndEnabled()) return false;
    Sync();
    return fixture_ && fixture_->TestPoint({world.x, world.y});
}

void BoxCollider2D::BuildFixture(Vec2 scale) {
    // Box2D refuses a polygon whose area is below its float epsilon (an object tweened from scale 0
    // would abort the program), so a box never shrinks below 2 x 2 thousandths of a unit.
    constexpr float kMinHalfExtent = 1e-3f;
    b2PolygonShape shape;
    // A mirrored object (negative scale) keeps its box's size; only the offset mirrors.
    float hx = std::max(kMinHalfExtent, size_.x * std::fabs(scale.x) / 2),
          hy = std::max(kMinHalfExtent, size_.y * std::fabs(scale.y) / 2);
    shape.SetAsBox(hx, hy, {offset.x * scale.x, offset.y * scale.y}, 0);
    b2FixtureDef def;
    def.shape = &shape;
    // A sensor reports overlaps but is never pushed apart from what it touches.
    def.isSensor = true;
    def.density = 1;
    fixture_ = body_->CreateFixture(&def);
}

void CircleCollider2D::BuildFixture(Vec2 scale) {
    b2CircleShape shape;
    // A circle can't become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
    // becomes 1.5.
    shape.m_radius = std::max(1e-4f, radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    shape.m_p.Set(offset.x * scale.x, offset.y * scale.y);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = true;
    def.density = 1;
    fixture_ = body_->CreateFixture(&def);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned layerMask) {
    std::vector<Collider2D*> out;
    if (!S().world) return out;
    // Brings in moves made since the last step, so the query sees the current transforms.
    SyncAll();
    for (Collider2D* c : S().order) {
        if (!c->isActiveAndEnabled() || !(layerMask & (1u << (c->gameObject->layer & 31)))) continue;
        b2Fixture* f = c->body() ? c->body()->GetFixtureList() : nullptr;
        if (f && f->TestPoint({point.x, point.y})) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : all) {  // creation order: a later one wins ties
        float z = c->transform().position().z;
        // The lowest z wins: for z values 0, -1, -1 in creation order, the third collider is
        // returned.
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    RaycastHit2D hit;
    if (!S().world) return hit;
    SyncAll();
    Vec2 dir = direction.Normalized();
    if (dir.SqrLength() == 0) return hit;
    // A point inside a collider is a hit at distance 0, as for the games' point-like rays.
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) {
        hit.collider = c;
        hit.point = origin;
        return hit;
    }
    struct Cb : b2RayCastCallback {
        unsigned mask;
        Collider2D* best = nullptr;
        b2Vec2 point;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2&, float fr) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            // Returning -1 tells Box2D to ignore this fixture and carry on with the ray
            // unshortened.
            if (!c || !c->isActiveAndEnabled() || !(mask & (1u << (c->gameObject->layer & 31)))) return -1;
            best = c;
            point = p;
            fraction = fr;
            // Clips the ray to this hit, so anything reported later is nearer and the last one
            // stored is the nearest.
            return fr;
        }
    } cb;
    cb.mask = layerMask;
    b2Vec2 p1{origin.x, origin.y}, p2{origin.x + dir.x * distance, origin.y + dir.y * distance};
    S().world->RayCast(&cb, p1, p2);
    if (cb.best) {
        hit.collider = cb.best;
        hit.point = {cb.point.x, cb.point.y};
        // The fraction is relative to the full ray: 0.25 of a distance of 10 is 2.5.
        hit.distance = cb.fraction * distance;
    }
    return hit;
}

void Physics2D::Step(float dt) {
    if (!S().world) return;
    // Must precede the world step, so that a rebuilt fixture's end and its new begin land in the
    // same batch.
    SyncAll();
    S().world->Step(dt > 0 ? dt : 1.f / 60.f, 1, 1);
    // Takes the batch, including ends recorded between steps by disabling or rebuilding. Handlers
    // below may cause new events, which then collect in the emptied queues for the next step.
    auto begins = std::move(S().listener.begins);
    auto ends = std::move(S().listener.ends);
    S().listener.begins.clear();
    S().listener.ends.clear();
    using Pair = std::pair<Collider2D*, Collider2D*>;
    std::vector<Pair> begun, ended;
    std::set<Pair> begunSet, endedSet;
    for (auto& e : begins) {
        // Liveness comes first because isTrigger is read through the pointers. At least one of the
        // two must be a trigger for the pair to count.
        if (!Live(e.a) || !Live(e.b) || !(e.a->isTrigger || e.b->isTrigger)) continue;
        if (begunSet.insert(Key(e.a, e.b)).second) begun.push_back({e.a, e.b});
    }
    for (auto& e : ends)
        if (endedSet.insert(Key(e.a, e.b)).second) ended.push_back({e.a, e.b});
    // A pair that ends and begins in one step (a collider rebuilt at a new scale while it overlaps)
    // goes on touching. Exits go first, so an object that jumped from one trigger to the next in a
    // single step leaves the first before it enters the second.
    std::set<Pair> fresh;
    for (auto& [a, b] : ended) {
        auto k = Key(a, b);
        // erase returns 0 for a pair that never entered, such as two non-triggers, so it gets no
        // exit either.
        if (begunSet.count(k) || !S().touching.erase(k)) continue;
        SendToObject(a, b, [](Component* c, Collider2D* o) { c->OnTriggerExit2D(o); });
        SendToObject(b, a, [](Component* c, Collider2D* o) { c->OnTriggerExit2D(o); });
    }
    for (auto& [a, b] : begun) {
        auto k = Key(a, b);
        if (endedSet.count(k) && S().touching.count(k)) continue;
        if (!S().touching.insert(k).second) continue;
        fresh.insert(k);
        SendToObject(a, b, [](Component* c, Collider2D* o) { c->OnTriggerEnter2D(o); });
        SendToObject(b, a, [](Component* c, Collider2D* o) { c->OnTriggerEnter2D(o); });
    }
    // Works on a copy because a handler that destroys a collider erases from touching, which would
    // invalidate the loop's iterator. Pairs lost that way are skipped by the liveness check in
    // SendToObject.
    auto still = S().touching;
    for (auto& k : still) {
        // A pair that entered in this step gets its first stay in the next one.
        if (fresh.count(k)) continue;
        SendToObject(k.first, k.second, [](Component* c, Collider2D* o) { c->OnTriggerStay2D(o); });
        SendToObject(k.second, k.first, [](Component* c, Collider2D* o) { c->OnTriggerStay2D(o); });
    }
}

// Drops pairs and queued events without sending exits; bodies and registered colliders stay.
void Physics2D::Reset() {
    S().touching.clear();
    S().listener.begins.clear();
    S().listener.ends.clear();
}

int Physics2D::BodyCount() {
    // Disabled colliders keep their bodies and are counted too; before the first collider there is
    // no world and the answer is 0.
    return S().world ? S().world->GetBodyCount() : 0;
}

}  // namespace Velmora
