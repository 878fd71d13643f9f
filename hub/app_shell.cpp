#include "hub/app_shell.h"

#include "ads/ADSManager.h"
#include "ads/GDPRRequest.h"
#include "ads/MediationManager.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_LoadingScene.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/ShellScenes.h"
#include "hub/SoundManager.h"
#include "platform/settings.h"

using namespace Velmora;

namespace Velmora::Shell {

void RegisterScenes() {
    SoundManager::RegisterClips();
    ShellScenes::Register();
}

void CreatePersistentServices() {
    // The ad service keeps its first instance; a second start-up (a test, a --scene run after
    // the start-up scene) finds the services already there and makes nothing new.
    if (!ADSManager::ads) {
        GameObject* adsObject = GameObject::Create("ADSManager");
        auto* mediation = adsObject->AddComponent<MediationManager>();
        auto* ads = adsObject->AddComponent<ADSManager>();
        ads->mediationManager = mediation;
        GameObject::DontDestroyOnLoad(adsObject);

        GameObject* consentObject = GameObject::Create("GDPRRequest");
        auto* consent = consentObject->AddComponent<GDPRRequest>();
        consent->adsmanager = ads;
        consent->testDevices = Settings::Current().testDeviceIds;
        GameObject::DontDestroyOnLoad(consentObject);
    }
    // The shared player has no duplicate check of its own: make it only once.
    if (!SoundManager::Instance()) GameObject::DontDestroyOnLoad(SoundManager::Create()->gameObject);
    if (!FindObjectOfType<GM_Analytics>(true)) {
        GameObject* analytics = GameObject::Create("GM_Analytics");
        analytics->AddComponent<GM_Analytics>();
        GameObject::DontDestroyOnLoad(analytics);
    }
}

void LoadWallet() {
    GM_Utils::Load();
}

void PublishReturnHooks() {
    MenuPanel::PublishReturnHooks();
}

std::string StartupScene() {
    return GM_LoadingScene::kSceneName;
}

}  // namespace Velmora::Shell
