#pragma once
// The app-open ad from the ad network platform: one loaded ad at a time, shown on return to the
// app (AppOpenAdTrigger decides when).
#include <memory>
#include <string>

#include "platform/ad_sdk.h"

class AppOpenAdManager {
  public:
    static AppOpenAdManager& Instance();

    std::string AD_UNIT_ID;                  // the app-open unit (a setting)
    std::shared_ptr<Velmora::AppOpenAd> ad;  // the loaded ad, or none
    bool isShowingAd = false;
    bool IsAdAvailable() const { return ad != nullptr; }

    // Requests an app-open ad for AD_UNIT_ID (the network's test unit when ADSManager::openIsTest).
    void LoadAd();
    // Shows the loaded ad when none is showing and at least 38 s have passed since
    // ADSManager::TimeStartup.
    void ShowAdIfAvailable();

    // Forgets the ad and the state (a fresh engine in tests).
    void Reset();

  private:
    AppOpenAdManager();
    int loadGeneration_ = 0;
};
