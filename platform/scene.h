#pragma once
// Scenes by name: a registry of builder functions and the manager that loads them. Loading
// replaces every object of the previous scene that was not marked to survive; it happens at the
// end of the frame so no component is torn down while it runs.
#include <functional>
#include <memory>
#include <string>

namespace Velmora {

using SceneBuilder = std::function<void()>;

struct SceneRegistry {
    static void Register(const std::string& name, SceneBuilder builder);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
};

// An asynchronous load. progress reaches 0.9 once loaded; with allowSceneActivation false the
// scene waits there until released; then it activates and isDone becomes true (progress 1).
class AsyncOperation {
  public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    // The scene does not exist: the operation never loads anything (and never completes), so a
    // caller that holds or polls it keeps working on the current scene.
    bool failed = false;
    std::string sceneName;
    // Runs once when the scene has activated.
    std::function<void()> completed;

  private:
    friend struct SceneManager;
    long requestedFrame = 0;
};

struct SceneManager {
    // Loads at the end of this frame. Unknown name: logs an error, returns false, nothing changes.
    static bool LoadScene(const std::string& name);
    // Unknown name: logs an error and returns a failed operation; nothing changes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName();
    // Engine: performs the pending load, if any (called at the end of a frame).
    static void ProcessPending();
    // Builds a scene at once (start-up, tests).
    static bool LoadSceneNow(const std::string& name);
    static void Reset();
};

}  // namespace Velmora
