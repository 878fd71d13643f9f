#pragma once
// The live set of scene objects and components and the lifecycle steps the frame runs.
#include <vector>

#include "platform/object.h"

namespace Velmora {

class World {
  public:
    // Root objects of the loaded scene(s), persistent ones included, in creation order.
    static const std::vector<GameObject*>& Roots();
    // Start() for every enabled component that has not started yet.
    static void StartPending();
    static void UpdateAll();
    static void LateUpdateAll();
    // Deferred destroys of this frame.
    static void FlushDestroys();
    // Destroys every root that is not marked to survive a scene change (at once).
    static void DestroySceneObjects();
    // Destroys everything, persistent objects too (tests, shutdown).
    static void Clear();
    static void BroadcastApplicationPause(bool paused);
    static int ComponentCount();

    // Internal to the object model.
    static void AddRoot(GameObject* root);
    static void RemoveRoot(GameObject* root);
    static void Register(Component* c);
    static void Unregister(Component* c);
    static void QueueAwake(Component* c);
    static bool Building();
    static void BeginBuild();
    static void EndBuild();
    static void RunAwakeAndEnable(Component* c);
    static void QueueDestroy(GameObject* o);
    static void QueueDestroy(Component* c);
    static void DestroyNow(GameObject* o);
    static void DisableAndDestroyComponents(GameObject* o);
    static void CollectSubtree(GameObject* o, std::vector<GameObject*>& out);
};

}  // namespace Velmora
