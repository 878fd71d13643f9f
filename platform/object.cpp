/*
 * Computes placement by walking up the parent links on every query, and runs the enable and
 * disable callbacks that follow from changes to the tree. World values are derived from local ones
 * and are not cached, so a change to an ancestor shows at the next read. A component's callbacks
 * hang on its own flags and on its object's active state, which RefreshActiveInHierarchy pushes
 * down the subtree. World holds the root list, the queues for Awake and destruction and the build
 * state; the code here decides when to call it.
 */
#include "platform/object.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/world.h"

namespace Velmora {

// ---------------------------------------------------------------- Affine
Affine Affine::TRS(Vec2 t, float rotationDeg, Vec2 s) {
    // Scales first, then rotates, then translates. With 90 degrees and a scale of (2, 1), the
    // local point (1, 0) goes to (0, 2) before t is added.
    float r = rotationDeg * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}
Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A matrix that flattens space, such as one with a zero scale, has no inverse. The identity
    // comes back instead, so points pass through unchanged and there is no division by zero.
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The translation must be undone in the inverted axes, so it uses the new a to d and not the
    // old ones.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// ---------------------------------------------------------------- Transform
RectF Transform::ParentRect() const {
    if (parent_ && parent_->isRect) return parent_->rect();
    // With an empty parent rect the anchors add nothing, and the size is just sizeDelta.
    return {0, 0, 0, 0};
}

RectF Transform::rect() const {
    // sizeDelta is added to the span between the anchors. A parent 200 wide with anchors 0.25 to
    // 0.75 and a sizeDelta of 10 gives a width of 110; with the pivot at 0.5, x is then -55.
    RectF pr = ParentRect();
    float w = pr.w * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.h * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void Transform::StretchToParent() {
    MakeRect();
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vec3 Transform::localPosition() const {
    if (!isRect || !parent_ || !parent_->isRect) {
        if (isRect) return {anchoredPosition.x, anchoredPosition.y, localPosition_.z};
        return localPosition_;
    }
    // The reference point lies between the anchors at the pivot's fraction. In a parent rect from
    // -100 to 100 with both anchors at 1 it is x = 100, so an anchoredPosition of -20 gives 80.
    RectF pr = parent_->rect();
    float ax = pr.x + pr.w * Lerp(anchorMin.x, anchorMax.x, pivot.x);
    float ay = pr.y + pr.h * Lerp(anchorMin.y, anchorMax.y, pivot.y);
    return {ax + anchoredPosition.x, ay + anchoredPosition.y, localPosition_.z};
}

void Transform::SetLocalPosition(Vec3 p) {
    if (!isRect) {
        localPosition_ = p;
        return;
    }
    // A rect stores only its offset from the anchor point, so the offset is moved by the
    // difference between the wanted and the current position. Only z is kept in localPosition_.
    Vec3 ref = localPosition();
    anchoredPosition.x += p.x - ref.x;
    anchoredPosition.y += p.y - ref.y;
    localPosition_.z = p.z;
}

Affine Transform::LocalToWorld() const {
    Vec3 lp = localPosition();
    Affine local = Affine::TRS({lp.x, lp.y}, localRotation, {localScale.x, localScale.y});
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
    Vec3 lp = localPosition();
    if (!parent_) return lp;
    Vec2 w = parent_->LocalToWorld().Apply({lp.x, lp.y});
    // z is summed up the chain and takes no part in rotation or scale; SetPosition subtracts the
    // parent's z to match.
    return {w.x, w.y, parent_->position().z + lp.z};
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = parent_->LocalToWorld().Inverse().Apply({p.x, p.y});
    SetLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

float Transform::rotation() const {
    return localRotation + (parent_ ? parent_->rotation() : 0.f);
}
void Transform::SetRotation(float degrees) {
    localRotation = degrees - (parent_ ? parent_->rotation() : 0.f);
}

Vec2 Transform::lossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    if (parent_) {
        Vec2 p = parent_->lossyScale();
        s.x *= p.x;
        s.y *= p.y;
    }
    return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A transform placed under itself or its own descendant would make the recursive walks up the
    // parents endless.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) {
            Log::Error("Error: SetParent would make a cycle: " + gameObject->name);
            return;
        }
    // These are computed through parent_, so they must be read before the links change.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    bool wasRoot = parent_ == nullptr;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // An object is in World's root list exactly when it has no parent; a move from one parent to
    // another leaves the list alone.
    if (wasRoot && parent_) World::RemoveRoot(gameObject);
    if (!wasRoot && !parent_) World::AddRoot(gameObject);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // Under a parent scale of zero no local scale can restore the world scale, so the old one
        // stays.
        if (ps.x != 0) localScale.x = worldScale.x / ps.x;
        if (ps.y != 0) localScale.y = worldScale.y / ps.y;
    }
    gameObject->RefreshActiveInHierarchy(parent_ ? parent_->gameObject->activeInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    // The transform is already out of the list here. Of three children two remain, so any index
    // from 2 up means last, which is what SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}
void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(const std::string& childName) const {
    auto slash = childName.find('/');
    std::string head = childName.substr(0, slash);
    for (Transform* c : children_)
        if (c->gameObject->name == head && !c->gameObject->destroyed()) {
            if (slash == std::string::npos) return c;
            // Only the first live child with this name is searched further; a later sibling of the
            // same name is not tried.
            return c->Find(childName.substr(slash + 1));
        }
    return nullptr;
}

// ---------------------------------------------------------------- Component
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag is stored, and the first enabling is left to World.
    if (!gameObject || !awoken_ || destroyed_) return;
    if (enabled && gameObject->activeInHierarchy() && !enableCalled_) {
        // Set before the callback, so that a nested call made from OnEnable does not run it twice.
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        Routines::StopAll(this);
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject && gameObject->activeInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Error("Error: coroutine started on an inactive component of " + gameObject->name);
        return 0;
    }
    return Routines::Start(this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) {
    Routines::Stop(id);
}
void Component::StopAllCoroutines() {
    Routines::StopAll(this);
}

// ---------------------------------------------------------------- GameObject
GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject = this;
    components_.push_back(std::move(component));
    World::Register(c);
    // Outside a build, on an active object, the component is woken before AddComponent returns;
    // fields set after that call come too late for its Awake.
    if (World::Building() || !activeInHierarchy_) {
        World::QueueAwake(c);
    } else {
        World::RunAwakeAndEnable(c);
    }
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    // Children derive their state from this one, so if it has not changed the subtree needs no
    // visit.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Goes by index because OnEnable or Awake may add components, and a growing vector would
        // invalidate iterators.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_) continue;
            if (!c->awoken_) {
                if (World::Building())
                    World::QueueAwake(c);
                else
                    World::RunAwakeAndEnable(c);
            } else if (c->enabled_ && !c->enableCalled_) {
                c->enableCalled_ = true;
                c->OnEnable();
            }
        }
    } else {
        for (auto& c : components_) {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                Routines::StopAll(c.get());
                c->OnDisable();
            }
        }
    }
    // Walks a copy, since the callbacks may reparent children and change the list.
    for (Transform* child : std::vector<Transform*>(transform.children()))
        child->gameObject->RefreshActiveInHierarchy(now);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = transform.parent() ? transform.parent()->gameObject->activeInHierarchy() : true;
    RefreshActiveInHierarchy(parentActive);
}

void GameObject::Destroy(GameObject* object) {
    if (object && !object->destroyed_) World::QueueDestroy(object);
}
void GameObject::Destroy(Component* component) {
    if (component && !component->destroyed_) World::QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Detached first, because the flag is set on this object alone and is meant for a root.
    // SetParent keeps the world pose by default.
    if (object->transform.parent()) object->transform.SetParent(nullptr);
    object->persistent_ = true;
}

// ---------------------------------------------------------------- builders
BuildScope::BuildScope() {
    World::BeginBuild();
}
BuildScope::~BuildScope() {
    World::EndBuild();
}

GameObject* Instantiate(const Template& templ, Transform* parent) {
    if (!templ) {
        Log::Error("Error: Instantiate of an empty template");
        return nullptr;
    }
    BuildScope scope;
    // The tree is built before the scope's destructor calls EndBuild, so the caller receives the
    // root after the build scope has closed.
    return templ(parent);
}

}  // namespace Velmora
