/*
 * Keeps one process-wide store of scene objects and components and drives their lifecycle.
 * Creation links an object to its parent or the root list, and components made inside a build wait
 * in a queue until the outermost build ends. A component then goes through Awake, OnEnable and
 * Start before it receives Update and LateUpdate. Destruction is mostly queued and carried out by
 * FlushDestroys, which also closes the gaps left in the component list.
 */
#include "platform/world.h"

#include <algorithm>

#include "platform/log.h"

namespace Velmora {
namespace {
struct State {
    std::vector<std::unique_ptr<GameObject>> objects;  // owns every object
    // Not owning; an object is listed here only while its transform has no parent.
    std::vector<GameObject*> roots;
    std::vector<Component*> components;  // creation order; null where destroyed
    std::vector<Component*> pendingAwake;
    // Filled when a component awakes; a disabled or inactive one stays here until it can start.
    std::vector<Component*> pendingStart;
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
    int buildDepth = 0;
    bool componentHoles = false;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

namespace detail {
const std::vector<Component*>& AllComponents() {
    return S().components;
}
}  // namespace detail

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* o = owned.get();
    S().objects.push_back(std::move(owned));
    if (parent) {
        o->transform.parent_ = parent;
        parent->children_.push_back(&o->transform);
        // A child made under an inactive parent is inactive from the start, so its Awake is held
        // back.
        o->activeInHierarchy_ = parent->gameObject->activeInHierarchy();
    } else {
        S().roots.push_back(o);
    }
    return o;
}

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
    GameObject* o = Create(name, parent);
    o->transform.MakeRect();
    return o;
}

const std::vector<GameObject*>& World::Roots() {
    return S().roots;
}
void World::AddRoot(GameObject* root) {
    S().roots.push_back(root);
}
void World::RemoveRoot(GameObject* root) {
    std::erase(S().roots, root);
}

void World::Register(Component* c) {
    S().components.push_back(c);
}
// Nulls the slot rather than erasing it, so that the indexes used by a running UpdateAll or
// LateUpdateAll don't shift. The pending queues are purged as well, because the caller may free
// the component right afterwards.
void World::Unregister(Component* c) {
    auto& v = S().components;
    auto it = std::find(v.begin(), v.end(), c);
    if (it != v.end()) {
        *it = nullptr;
        S().componentHoles = true;
    }
    std::erase(S().pendingAwake, c);
    std::erase(S().pendingStart, c);
}

void World::QueueAwake(Component* c) {
    S().pendingAwake.push_back(c);
}
bool World::Building() {
    return S().buildDepth > 0;
}
void World::BeginBuild() {
    ++S().buildDepth;
}
void World::EndBuild() {
    // Only the outermost build flushes: with two nested builds the depth goes 2, 1, 0, and Awake
    // runs at 0.
    if (--S().buildDepth > 0) return;
    // Flush in creation order; Awake may build more (queued again, handled in this loop).
    for (size_t i = 0; i < S().pendingAwake.size(); ++i) {
        Component* c = S().pendingAwake[i];
        if (c && !c->awoken_ && !c->destroyed_ && c->gameObject->activeInHierarchy()) RunAwakeAndEnable(c);
    }
    // Components on inactive objects stay queued, and the next outermost EndBuild tries them
    // again.
    std::erase_if(S().pendingAwake, [](Component* c) { return c->awoken_ || c->destroyed_; });
}

void World::RunAwakeAndEnable(Component* c) {
    if (c->awoken_) return;
    // Set before the call, so that an Awake which leads back here doesn't run twice.
    c->awoken_ = true;
    S().pendingStart.push_back(c);
    c->Awake();
    // Awake may have destroyed, disabled or deactivated the component, so its state is read
    // afresh. enableCalled_ keeps OnEnable and OnDisable paired.
    if (!c->destroyed_ && c->enabled_ && c->gameObject->activeInHierarchy() && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
}

void World::StartPending() {
    // Start() may create components: they start next frame.
    std::vector<Component*> now;
    // Swapping empties the shared queue, so components awoken by a Start() collect there without
    // disturbing this loop.
    now.swap(S().pendingStart);
    std::vector<Component*> later;
    for (Component* c : now) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            later.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    S().pendingStart.insert(S().pendingStart.end(), later.begin(), later.end());
}

void World::UpdateAll() {
    auto& v = S().components;
    // The count is fixed up front: components added by an Update wait for the next pass. Indexing,
    // unlike an iterator, survives the list growing.
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (!c || c->skipUpdate_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->Update();
    }
}

void World::LateUpdateAll() {
    auto& v = S().components;
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (!c || c->skipLateUpdate_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->LateUpdate();
    }
}

void World::QueueDestroy(GameObject* o) {
    S().destroyObjects.push_back(o);
}
void World::QueueDestroy(Component* c) {
    S().destroyComponents.push_back(c);
}

// Runs the shutdown callbacks for a whole subtree, children before their parent, but frees
// nothing. Routines stop first, then OnDisable runs if OnEnable did, then OnDestroy if Awake did.
// The child list is copied because callbacks may change it.
void World::DisableAndDestroyComponents(GameObject* o) {
    for (Transform* child : std::vector<Transform*>(o->transform.children()))
        DisableAndDestroyComponents(child->gameObject);
    for (auto& up : o->components()) {
        Component* c = up.get();
        if (c->destroyed_) continue;
        Routines::StopAll(c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        c->alive_.reset();
    }
    o->destroyed_ = true;
    o->activeInHierarchy_ = false;
    o->alive_.reset();
}

void World::CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* child : o->transform.children()) CollectSubtree(child->gameObject, out);
}

void World::DestroyNow(GameObject* o) {
    // An empty token means the object has already been through destruction.
    if (!o || o->alive_ == nullptr) return;
    DisableAndDestroyComponents(o);
    if (Transform* p = o->transform.parent_) {
        std::erase(p->children_, &o->transform);
        o->transform.parent_ = nullptr;
    } else {
        std::erase(S().roots, o);
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(o, subtree);
    // Must come before the erase below, which frees the components and would leave dangling
    // pointers in the component list.
    for (GameObject* g : subtree)
        for (auto& c : g->components_) Unregister(c.get());
    auto& objs = S().objects;
    std::erase_if(objs, [&](const std::unique_ptr<GameObject>& up) {
        return std::find(subtree.begin(), subtree.end(), up.get()) != subtree.end();
    });
}

void World::FlushDestroys() {
    // Destroying may queue more destroys (OnDestroy); loop until none are left.
    while (!S().destroyObjects.empty() || !S().destroyComponents.empty()) {
        std::vector<Component*> comps;
        comps.swap(S().destroyComponents);
        // Components go before objects, since destroying an object frees its components, including
        // ones still in this batch.
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            GameObject* o = c->gameObject;
            Routines::StopAll(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
            Unregister(c);
            auto& v = o->components_;
            std::erase_if(v, [c](const std::unique_ptr<Component>& up) { return up.get() == c; });
        }
        std::vector<GameObject*> objs;
        objs.swap(S().destroyObjects);
        // An object may be queued twice, or with an ancestor: destroy what is still alive.
        std::vector<std::weak_ptr<void>> alive;
        // Tokens are taken while every pointer is still valid. If a parent and its child are both
        // queued, destroying the parent expires the child's token and the child is skipped.
        for (GameObject* o : objs) alive.push_back(o->AliveToken());
        for (size_t i = 0; i < objs.size(); ++i)
            if (!alive[i].expired()) DestroyNow(objs[i]);
    }
    // Compaction waits until here, outside the indexed update loops.
    if (S().componentHoles) {
        std::erase(S().components, nullptr);
        S().componentHoles = false;
    }
}

void World::DestroySceneObjects() {
    // Copied because DestroyNow removes each root from the live list.
    std::vector<GameObject*> roots = S().roots;
    for (GameObject* r : roots)
        if (!r->persistent_) DestroyNow(r);
    FlushDestroys();
}

void World::Clear() {
    std::vector<GameObject*> roots = S().roots;
    for (GameObject* r : roots) DestroyNow(r);
    // Destroys queued by the callbacks above are dropped, not run, since their targets are
    // normally gone with the roots.
    S().destroyObjects.clear();
    S().destroyComponents.clear();
    std::erase(S().components, nullptr);
    S().pendingAwake.clear();
    S().pendingStart.clear();
    S().buildDepth = 0;
}

void World::BroadcastApplicationPause(bool paused) {
    // Iterates a copy, so components created by a handler are not notified. Unlike Update, this
    // also reaches components that have not started.
    auto v = S().components;
    for (Component* c : v)
        if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

int World::ComponentCount() {
    int n = 0;
    // Slots nulled since the last flush are not counted.
    for (Component* c : S().components) n += c ? 1 : 0;
    return n;
}

}  // namespace Velmora
