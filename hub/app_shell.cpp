#include "hub/app_shell.h"

#include "ads/ADSManager.h"
#include "ads/GDPRRequest.h"
#include "ads/MediationManager.h"
#include "games/kit/look/KitUI.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_AnimationButton.h"
#include "hub/GM_LoadingScene.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/ShellScenes.h"
#include "hub/SoundManager.h"
#include "hub/Toast.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"

using namespace Velmora;

namespace Velmora::Shell {

void RegisterScenes() {
    SoundManager::RegisterClips();
    ShellScenes::Register();
    // The kit's buttons bounce and click like the hub's, and its toasts are the shell's.
    Kit::UI::SetButtonFeel(GM_AnimationButton::Give);
    Kit::UI::SetToast([](const std::string& text) { Toast::Show(text); });
}

bool ShareText(const std::string& text) {
    const Device::ShareResult result = Device::Share(text);
    if (result == Device::ShareResult::Copied) Toast::Show("Link copied");
    if (result == Device::ShareResult::Failed) Toast::Show("Sharing is not available here");
    return result != Device::ShareResult::Failed;
}

bool OpenStorePage() {
    const std::string& store = Settings::Current().storeUrl;
    if (!store.empty() && Device::OpenURL(store)) return true;
    Log::Error("Error: could not open the store page \"" + store + "\"");
    Toast::Show("The store page could not be opened");
    return false;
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
