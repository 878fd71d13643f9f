#pragma once
// Scene objects, their transforms and the components that give them behaviour.
//
// Lifecycle of a component, in this order: Awake (created) -> OnEnable -> Start (before its first
// frame) -> Update every frame -> OnDisable -> OnDestroy. Deactivating an object disables the
// components of its whole subtree; destroying is deferred to the end of the frame. While a
// template or scene is being built, Awake/OnEnable wait until the whole tree is built, so a
// builder can set fields first (the engine's stand-in for serialized authoring values).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/routine.h"

namespace Velmora {

class GameObject;
class Component;
class Collider2D;
struct PointerEventData;

// A 2D affine map: world = M * local (column-major a c tx / b d ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const;
    static Affine TRS(Vec2 t, float rotationDeg, Vec2 s);
};

// Position, rotation about z and scale relative to the parent. A rect transform (UI) also has
// anchors, pivot, anchored position and size; its local position follows from those and the
// parent's rect.
class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}
    GameObject* const gameObject;

    // Local values.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localScale = {1, 1, 1};
    float localRotation = 0;  // degrees about z, counter-clockwise

    // World values.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;  // world rotation about z in degrees
    void SetRotation(float degrees);
    Vec2 lossyScale() const;
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(const std::string& childName) const;  // direct child by name; "a/b" walks down

    // Rect transform (UI). A plain transform until MakeRect() is called.
    bool isRect = false;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    void MakeRect() { isRect = true; }
    // The rect in this transform's own space (pivot at the origin).
    RectF rect() const;
    // Stretch to fill the parent: anchors 0..1, no offsets.
    void StretchToParent();

  private:
    friend class GameObject;
    friend class World;
    RectF ParentRect() const;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
};

// Handler kinds a component can take from the UI pointer (see PointerHandlerMask).
enum PointerHandler : int {
    kHandlesClick = 1,
    kHandlesDownUp = 2,
    kHandlesDrag = 4,
};

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject = nullptr;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { skipUpdate_ = true; }
    virtual void LateUpdate() { skipLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Collider events (sent to every component of both objects when one collider is a trigger).
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}

    // UI pointer events; PointerHandlerMask says which kinds this component takes.
    virtual int PointerHandlerMask() const { return 0; }
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}

    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}

    // Delayed routines owned by this component; they stop when it is disabled or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Expires when the component is destroyed: tweens and callbacks link to it.
    std::weak_ptr<void> AliveToken() const { return alive_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

  private:
    friend class GameObject;
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool skipUpdate_ = false;
    bool skipLateUpdate_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class GameObject {
  public:
    // Creates an object under parent (nullptr: a root of the current scene).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // Builds a UI object: a rect transform under parent.
    static GameObject* CreateUI(const std::string& name, Transform* parent);

    std::string name;
    int layer = 0;  // physics layer 0..31
    std::string tag;
    Transform transform{this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o;
             o = o->transform.parent() ? o->transform.parent()->gameObject : nullptr)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Removed at the end of this frame, with its subtree.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object (and its subtree) when another scene is loaded.
    static void DontDestroyOnLoad(GameObject* object);
    bool survivesSceneChange() const { return persistent_; }

    // Stable handle: expires when the object is destroyed.
    std::weak_ptr<void> AliveToken() const { return alive_; }

    ~GameObject();

  private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(std::string n) : name(std::move(n)) {}
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// An authored object tree: a function that builds it under a parent and returns its root.
using Template = std::function<GameObject*(Transform* parent)>;
GameObject* Instantiate(const Template& templ, Transform* parent = nullptr);

// Runs a build (template, scene) so that Awake/OnEnable of everything it creates run after it.
class BuildScope {
  public:
    BuildScope();
    ~BuildScope();
};

// Every component of type T in the loaded scenes (active ones unless includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- implementation of the templates ----
namespace detail {
const std::vector<Component*>& AllComponents();
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Component* c : detail::AllComponents()) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            if (c->gameObject->destroyed()) continue;
            if (includeInactive || c->gameObject->activeInHierarchy()) return t;
        }
    }
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : detail::AllComponents()) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            if (c->gameObject->destroyed()) continue;
            if (includeInactive || c->gameObject->activeInHierarchy()) out.push_back(t);
        }
    }
    return out;
}
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform.children())
        if (auto* t = child->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform.children())
        for (T* t : child->gameObject->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}
template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
inline Transform& Component::transform() const {
    return gameObject->transform;
}

}  // namespace Velmora
