/*
 * Switches scenes by destroying the old scene's objects and running the builder registered under
 * the new name. LoadScene and LoadSceneAsync only record a request; ProcessPending later carries
 * out at most one per call, through LoadSceneNow. A synchronous request goes first and discards
 * the asynchronous ones.
 */
#include "platform/scene.h"

#include <map>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/log.h"
#include "platform/object.h"
#include "platform/sprites.h"
#include "platform/time.h"
#include "platform/world.h"

namespace Velmora {
namespace {
// Built on first use, so scenes can be registered even while other globals are still being
// initialised.
std::map<std::string, SceneBuilder>& Builders() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}
std::string activeScene;
std::string pendingSync;
std::vector<std::shared_ptr<AsyncOperation>> pendingAsync;
}  // namespace

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
    Builders()[name] = std::move(builder);
}
bool SceneRegistry::Has(const std::string& name) {
    return Builders().count(name) > 0;
}
std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, b] : Builders()) out.push_back(n);
    return out;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!SceneRegistry::Has(name)) {
        Log::Error("Error: no scene named \"" + name + "\"");
        return false;
    }
    // One slot, so the last of several calls before the next ProcessPending wins.
    pendingSync = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!SceneRegistry::Has(name)) {
        Log::Error("Error: no scene named \"" + name + "\"");
        auto failed = std::make_shared<AsyncOperation>();
        failed->sceneName = name;
        failed->failed = true;
        return failed;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->requestedFrame = Time::frameCount;
    // The queue and the caller share the operation, so the caller can watch progress or hold back
    // activation.
    pendingAsync.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return activeScene;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name leaves the current scene intact.
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("Error: no scene named \"" + name + "\"");
        return false;
    }
    World::DestroySceneObjects();
    // The old scene's art goes with it, so hub <-> game round trips do not pile textures up.
    Sprites::ReleaseUnused();
#ifdef __GLIBC__
    malloc_trim(0);  // hand the freed pages back, so the resident size shows what is really held
#endif
    // Set before the builder runs, so code in it that asks for the active scene gets the new name.
    activeScene = name;
    BuildScope scope;
    it->second();
    return true;
}

void SceneManager::ProcessPending() {
    if (!pendingSync.empty()) {
        std::string name;
        // Emptied before loading, so a LoadScene made by the builder is kept for the next call.
        name.swap(pendingSync);
        // A newer synchronous load replaces pending asynchronous ones.
        for (auto& op : pendingAsync) op->progress = 0;
        pendingAsync.clear();
        LoadSceneNow(name);
        return;
    }
    for (size_t i = 0; i < pendingAsync.size(); ++i) {
        auto op = pendingAsync[i];
        // A load requested in frame 10 can activate in frame 11 at the earliest.
        if (op->requestedFrame >= Time::frameCount) continue;  // loads over at least one frame
        op->progress = 0.9f;
        // A held operation stays queued at 0.9 and does not block those behind it.
        if (!op->allowSceneActivation) continue;
        // Removed before the builder runs, since the builder may itself add to the queue; `op`
        // keeps the operation alive.
        pendingAsync.erase(pendingAsync.begin() + static_cast<long>(i));
        LoadSceneNow(op->sceneName);
        op->progress = 1;
        op->isDone = true;
        if (op->completed) op->completed();
        return;  // one activation per frame
    }
}

// Registered builders and existing objects stay; dropped operations never complete.
void SceneManager::Reset() {
    pendingSync.clear();
    pendingAsync.clear();
    activeScene.clear();
}

}  // namespace Velmora
