#include "ads/ADSManager.h"

#include <chrono>

#include "ads/AppOpenAdTrigger.h"
#include "ads/MediationManager.h"
#include "platform/consent_sdk.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/time.h"

using namespace Velmora;

namespace {
struct AwayClock {
    bool away = false;
    std::chrono::steady_clock::time_point since;
    double seconds = 0;  // real time spent in the background, all absences together
    double frameClockAtPause = 0;
};
AwayClock& Away() {
    static AwayClock clock;
    return clock;
}
}  // namespace

double ADSManager::Now() {
    return Time::unscaledTime + Away().seconds;
}

void ADSManager::NoteApplicationPause(bool paused) {
    AwayClock& a = Away();
    if (paused == a.away) return;
    a.away = paused;
    if (paused) {
        a.since = std::chrono::steady_clock::now();
        a.frameClockAtPause = Time::unscaledTime;
        return;
    }
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - a.since).count();
    // Whatever part of the absence the frame clock did count is not counted twice.
    const double counted = Time::unscaledTime - a.frameClockAtPause;
    if (real > counted) a.seconds += real - counted;
}

void ADSManager::Awake() {
    if (ads && ads != this) {
        // A second copy arrived with a scene: the first one stays the service.
        GameObject::Destroy(gameObject);
        return;
    }
    TimeStartup = Now();
    ads = this;
    if (!gameObject->transform.parent()) GameObject::DontDestroyOnLoad(gameObject);
    isDebug = isDebug || Settings::Current().isDebug;
    mediationManager = GetComponent<MediationManager>();
    if (!mediationManager) mediationManager = gameObject->AddComponent<MediationManager>();
    if (!GetComponent<AppOpenAdTrigger>()) gameObject->AddComponent<AppOpenAdTrigger>();
    Init();
}

void ADSManager::OnDestroy() {
    if (ads == this) ads = nullptr;
}

void ADSManager::Init() {
    if (mediationManager) mediationManager->Init();
}

bool ADSManager::ShowRewardedAd(std::function<void()> newAction, bool showToast, bool isPriority) {
    (void)showToast;
    (void)isPriority;
    action = std::move(newAction);
    if (canPassReward) {
        // A copy: the action may itself ask for another video and replace the stored one.
        if (auto run = action) run();
        return true;
    }
    if (!mediationManager || !mediationManager->IsRewardLoaded()) return false;
    canShowOpenAds = false;
    auto alive = AliveToken();
    bool started = mediationManager->ShowRewardedVideo([this, alive] {
        if (alive.expired()) return;
        isOnRewarded = true;
        rewardedFrame_ = Time::frameCount;
        TimeStartup = Now();
        canShowOpenAds = true;
    });
    // Nothing is in progress when the video could not start (the network went away in between).
    if (!started) canShowOpenAds = true;
    return started;
}

void ADSManager::Update() {
    if (isOnRewarded && Time::frameCount > rewardedFrame_) {
        isOnRewarded = false;
        if (auto run = action) run();
    }
    // A video closed before its end pays nothing, and it is no longer in progress either: the
    // app-open ad may come back.
    if (!canShowOpenAds && !isOnRewarded && mediationManager && !mediationManager->rewardedInProgress)
        canShowOpenAds = true;
}

void ADSManager::ShowAdsInterstitial() {
    double elapsed = Now() - TimeStartup;
    if (elapsed > TimePerFullAds && mediationManager) mediationManager->ShowInterstitial();
}

void ADSManager::ShowBanner(bool load) {
    (void)load;
    if (!ConsentInformation::CanRequestAds()) return;
    if (mediationManager) mediationManager->ShowBanner();
}

void ADSManager::HideBanner() {
    if (mediationManager) mediationManager->HideBanner();
}

void ADSManager::DestroyBanner() {
    if (mediationManager) mediationManager->DestroyBanner();
}
