#pragma once
// The one ad service the hub and every game call: rewarded videos that pay a caller's action, an
// interstitial shown at most once per interval, the bottom banner and (through AppOpenAdTrigger)
// the app-open ad on return to the app. Banner, interstitial and rewarded requests go through the
// MediationManager next to it.
#include <functional>

#include "platform/object.h"

class MediationManager;

class ADSManager : public Velmora::Component {
  public:
    // The single instance, reachable from every scene (null until the start-up scene made it).
    static inline ADSManager* ads = nullptr;

    MediationManager* mediationManager = nullptr;

    // Authored switches.
    bool isDebug = false;        // read by games (level pickers); changes nothing here
    bool canPassReward = false;  // every rewarded request pays at once, no video
    bool openIsTest = false;     // the app-open ad uses the network's test unit

    // Minimum seconds between TimeStartup and an interstitial.
    float TimePerFullAds = 38.0f;
    // The interval's reference moment, in seconds on the ad clock (Now()): set when the service is
    // created and whenever a rewarded video pays out. Showing an interstitial does not move it.
    double TimeStartup = 0;

    // The reward action of the latest rewarded request; runs from Update once the reward is earned.
    std::function<void()> action;
    bool isOnRewarded = false;
    // False while a rewarded video is in progress.
    bool canShowOpenAds = true;

    // true: the reward was granted at once (canPassReward) or a rewarded video has started; the
    // action then runs in the frame after the reward is earned. false: no video available, nothing
    // shown, the caller shows its own message. showToast and isPriority change nothing.
    bool ShowRewardedAd(std::function<void()> action, bool showToast = false, bool isPriority = false);
    // Shows an interstitial once more than TimePerFullAds seconds have passed since TimeStartup.
    void ShowAdsInterstitial();
    // Shows the bottom banner when the consent platform allows ad requests; load is ignored.
    void ShowBanner(bool load = true);
    void HideBanner();
    void DestroyBanner();
    // Starts the mediation platform (again); the consent request calls it once consent is settled.
    void Init();

    // Seconds on the ad clock: real time since the app started, unaffected by the time scale and
    // counting the time the app spent in the background (the engine's frame clock skips that).
    static double Now();
    // The app went to the background or came back: the ad clock measures the time away. Safe to
    // call from every component that hears the pause; only the first call of each change counts.
    static void NoteApplicationPause(bool paused);
    // Seconds since TimeStartup.
    double SecondsSinceStartup() const { return Now() - TimeStartup; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override { NoteApplicationPause(paused); }

  private:
    long rewardedFrame_ = -1;  // the frame the reward event arrived in
};
