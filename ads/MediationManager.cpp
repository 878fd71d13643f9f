/*
 * Turns the mediation platform's events into game state and the game's requests into platform
 * calls. Init subscribes once and starts the platform; its completion sets isinit and requests the
 * first banner, interstitial and rewarded video. From then on the listener drives the rest:
 * full-screen ads stop and restart the clock, and a closed, failed or rewarded video schedules the
 * next load. Load requests made while offline are dropped without a retry of their own.
 */
#include "ads/MediationManager.h"

#include "platform/ad_sdk.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/time.h"

using namespace Velmora;

namespace {
constexpr float kRewardedReloadDelay = 1.0f;

// There is no nesting count: one close sets the scale to 1, whatever it was before the ad opened.
void Paused(bool paused) {
    Time::timeScale = paused ? 0.0f : 1.0f;
}
}  // namespace

void MediationManager::Awake() {
    if (appKey.empty()) appKey = Settings::Current().appKey;
}

void MediationManager::OnDestroy() {
    if (listenerId_) MediationSdk::Instance().RemoveListener(listenerId_);
    listenerId_ = 0;
}

void MediationManager::Init() {
    // Goes back to false on a repeated Init too, so ShowBanner refuses until the platform reports
    // completion again.
    isinit = false;
    if (appKey.empty()) appKey = Settings::Current().appKey;
    MediationSdk& sdk = MediationSdk::Instance();
    sdk.StartAdQuality(appKey);
    // One subscription for the life of the manager: Init runs again after consent, and a second
    // subscription would run every reaction twice (two reloads per closed video).
    if (!listenerId_) {
        MediationListener l;
        auto alive = AliveToken();
        // Wraps a reaction so that it does nothing once this component is destroyed, since the
        // platform's listener may outlive it. The manager is passed as the first argument, which
        // lets the reactions themselves capture nothing. Handlers that only log and never touch
        // the manager can go without it.
        auto guard = [alive, this](auto f) {
            return [alive, this, f](auto&&... args) {
                if (!alive.expired()) f(this, args...);
            };
        };
        l.bannerLoaded = guard([](MediationManager* m) {
            m->bannerLoaded = true;
            Log::Debug("ads: banner loaded");
        });
        l.bannerLoadFailed = guard(
            [](MediationManager*, const std::string& e) { Log::Debug("ads: banner load failed: " + e); });
        l.bannerClicked = [] { Log::Debug("ads: banner clicked"); };
        l.bannerScreenPresented = [] { Log::Debug("ads: banner screen presented"); };
        l.bannerScreenDismissed = [] { Log::Debug("ads: banner screen dismissed"); };
        l.bannerLeftApplication = [] { Log::Debug("ads: banner left application"); };

        l.interstitialOpened = guard([](MediationManager*) { Paused(true); });
        l.interstitialClosed = guard([](MediationManager*) { Paused(false); });
        l.interstitialReady = [] { Log::Debug("ads: interstitial ready"); };
        l.interstitialLoadFailed = [](const std::string& e) {
            Log::Debug("ads: interstitial load failed: " + e);
        };
        l.interstitialClicked = [] { Log::Debug("ads: interstitial clicked"); };
        l.interstitialShowSucceeded = [] { Log::Debug("ads: interstitial shown"); };
        l.interstitialShowFailed = [](const std::string& e) {
            Log::Debug("ads: interstitial show failed: " + e);
        };

        l.rewardedOpened = guard([](MediationManager*) { Paused(true); });
        l.rewardedClosed = guard([](MediationManager* m) {
            Paused(false);
            // ADSManager::Update polls this flag; clearing it lets app-open ads return after a
            // video that was closed without a reward.
            m->rewardedInProgress = false;
            m->StartCoroutine(m->ReloadRewardedLater());
        });
        l.rewardedShowFailed = guard([](MediationManager* m, const std::string& e) {
            Log::Debug("ads: rewarded video show failed: " + e);
            m->rewardedInProgress = false;
            m->StartCoroutine(m->ReloadRewardedLater());
        });
        l.rewardedRewarded = guard([](MediationManager* m) { m->OnRewarded(); });
        // Zero means unsubscribed, both in the test above and in OnDestroy, so the stored id must
        // be nonzero.
        listenerId_ = sdk.AddListener(std::move(l));
    }
    auto alive = AliveToken();
    sdk.Init(appKey, {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner}, [this, alive] {
        if (alive.expired()) return;
        isinit = true;
        LoadBanner();
        LoadInterstitial();
        LoadRewardedVideo();
    });
    sdk.ValidateIntegration();
    sdk.TrackNetworkState(true);
}

bool MediationManager::HasInternet() const {
    return Device::IsNetworkReachable();
}

void MediationManager::LoadBanner() {
    if (!HasInternet()) return;
    MediationSdk& sdk = MediationSdk::Instance();
    int width = Screen::width;
    sdk.LoadBanner(width, sdk.MaxAdaptiveBannerHeight(width), BannerPosition::Bottom);
}

bool MediationManager::ShowBanner() {
    if (!HasInternet()) return false;
    if (!isinit) return false;
    if (bannerLoaded) {
        MediationSdk::Instance().DisplayBanner();
        return true;
    }
    // The loaded event only sets bannerLoaded and displays nothing itself, so the caller has to
    // ask again once the banner is there.
    LoadBanner();
    return false;
}

void MediationManager::HideBanner() {
    MediationSdk::Instance().HideBanner();
}

void MediationManager::DestroyBanner() {
    MediationSdk::Instance().DestroyBanner();
    // Cleared so that the next ShowBanner requests a new banner instead of displaying the
    // destroyed one. HideBanner leaves the flag set, and a hidden banner can be displayed again at
    // once.
    bannerLoaded = false;
}

void MediationManager::LoadInterstitial() {
    if (HasInternet()) MediationSdk::Instance().LoadInterstitial();
}

bool MediationManager::IsInterstitialReady() const {
    return MediationSdk::Instance().IsInterstitialReady();
}

void MediationManager::ShowInterstitial() {
    if (IsInterstitialReady()) {
        MediationSdk::Instance().ShowInterstitial();
    } else {
        LoadInterstitial();
    }
}

void MediationManager::LoadRewardedVideo() {
    if (HasInternet()) MediationSdk::Instance().LoadRewardedVideo();
}

bool MediationManager::IsRewardLoaded() const {
    return MediationSdk::Instance().IsRewardedVideoAvailable();
}

bool MediationManager::ShowRewardedVideo(std::function<void()> callback) {
    // Stored before the checks, so a call that returns false has still replaced the earlier
    // callback.
    onRewarded = std::move(callback);
    if (!HasInternet()) return false;
    if (IsRewardLoaded()) {
        // Set before the platform call: if the show failed during that call, its handler would
        // clear the flag first, and setting it afterwards would leave it stuck at true and hold
        // back app-open ads.
        rewardedInProgress = true;
        MediationSdk::Instance().ShowRewardedVideo();
        return true;
    }
    LoadRewardedVideo();
    return false;
}

void MediationManager::OnRewarded() {
    isOnReward = true;
    rewardFrame_ = Time::frameCount;
    if (onRewarded) {
        auto callback = std::move(onRewarded);
        // Emptied before the call, because the callback may request another video and store a new
        // one, which clearing afterwards would erase. A repeated reward event then finds nothing
        // to run. The explicit null is needed as a moved-from function has no specified content.
        onRewarded = nullptr;
        callback();
    }
    StartCoroutine(ReloadRewardedLater());
}

Routine MediationManager::ReloadRewardedLater() {
    // Waits in real time because a reward can arrive while the ad still holds the time scale at 0,
    // where a scaled wait would not advance.
    co_await WaitForSecondsRealtime{kRewardedReloadDelay};
    LoadRewardedVideo();
}

void MediationManager::Update() {
    // A reward in frame 500 keeps isOnReward true for the rest of that frame; the Update of frame
    // 501 clears it.
    if (isOnReward && Time::frameCount > rewardFrame_) isOnReward = false;
}

void MediationManager::OnApplicationPause(bool paused) {
    MediationSdk::Instance().OnApplicationPause(paused);
}
