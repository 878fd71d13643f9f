#pragma once
// The thin layer between the ad service and the ad mediation platform (platform/ad_sdk.h): starts
// the platform, keeps one banner, one interstitial and one rewarded video loaded, pauses the game
// clock while a full-screen ad is open and reports an earned reward to a callback.
#include <functional>
#include <string>

#include "platform/object.h"

class MediationManager : public Velmora::Component {
  public:
    std::string appKey;                // the app's key on the mediation platform (a setting)
    bool isinit = false;               // the platform reported that its start-up is complete
    bool bannerLoaded = false;         // a banner has loaded at least once
    std::function<void()> onRewarded;  // callback of the rewarded video being shown
    bool isOnReward = false;           // set when a reward arrives, cleared in the next frame

    // Starts the platform for rewarded video, interstitial and banner; loads one of each once it
    // reports that start-up is complete. May be called again (after consent).
    void Init();
    // True unless the device reports the network as unreachable.
    bool HasInternet() const;

    void LoadBanner();
    // false without internet or before start-up; loads a banner (false) until one has loaded.
    bool ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    // Shows a ready interstitial, otherwise requests one (nothing shown this time).
    void ShowInterstitial();

    void LoadRewardedVideo();
    bool IsRewardLoaded() const;
    // Shows a ready rewarded video (true) or requests one (false); callback runs once on reward.
    bool ShowRewardedVideo(std::function<void()> callback);
    // The platform's reward event.
    void OnRewarded();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // A rewarded video has been started and has not closed or failed yet.
    bool rewardedInProgress = false;

  private:
    Velmora::Routine ReloadRewardedLater();
    int listenerId_ = 0;  // 0: not subscribed to the platform's events
    long rewardFrame_ = -1;
};
