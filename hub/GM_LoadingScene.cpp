/*
 * Runs the start-up screen as a coroutine beside a per-frame percentage text. The scene load
 * begins at once but may not activate until the fill tween completes, so the wait ends when both
 * the fill and the load are done.
 */
#include "hub/GM_LoadingScene.h"

#include <cmath>

#include "ads/ADSManager.h"
#include "hub/GM_Utils.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

using namespace Velmora;

namespace {
Routine LoadNext(GM_LoadingScene* self) {
    if (self->image) self->image->fillAmount = 0;
    auto operation = SceneManager::LoadSceneAsync(GM_LoadingScene::NEXTSCENE);
    self->operation = operation;
    // On failure the coroutine ends here and the loading screen stays up.
    if (!operation || operation->failed) {
        Log::Error("Error: the loading screen cannot enter \"" + GM_LoadingScene::NEXTSCENE + "\"");
        co_return;
    }
    operation->allowSceneActivation = false;
    if (self->image) {
        Tw::Fill(*self->image, 1, GM_LoadingScene::kFillSeconds)->OnComplete([operation] {
            operation->allowSceneActivation = true;
        });
    } else {
        // Without a fill image there is no tween to release the scene, so it is released at once.
        operation->allowSceneActivation = true;
    }
    // A named awaiter: g++ 12 mishandles a temporary holding a std::function in co_await.
    WaitUntil loaded{[operation] { return operation->isDone; }};
    co_await loaded;
}
}  // namespace

void GM_LoadingScene::Start() {
    Application::targetFrameRate = 60;
    Application::vSync = false;
    // Must come before the coroutine starts, which reads the scene name from this static.
    NEXTSCENE = scene;
    StartCoroutine(LoadNext(this));
    GM_Utils::Load();
    if (ADSManager::ads) ADSManager::ads->ShowBanner(false);
}

void GM_LoadingScene::Update() {
    // Rounding down keeps "100%" for a full bar: 0.999 shows 99%.
    if (percent && image) percent->text = std::to_string(int(std::floor(image->fillAmount * 100))) + "%";
}
