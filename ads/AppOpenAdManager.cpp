/*
 * Carries one app-open ad through its cycle: a successful load fills the pointer, showing attaches
 * the handlers, and a close or a failed presentation drops the ad and requests the next. The
 * callbacks that change state remember the generation they were created in and do nothing once
 * Reset has moved it on. A failed load is only logged, so another attempt needs a new LoadAd call.
 */
#include "ads/AppOpenAdManager.h"

#include "ads/ADSManager.h"
#include "ads/AppOpenAdTrigger.h"
#include "platform/log.h"
#include "platform/settings.h"

using namespace Velmora;

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager instance;
    return instance;
}

AppOpenAdManager::AppOpenAdManager() {
    AD_UNIT_ID = Settings::Current().adUnits.appOpen;
}

void AppOpenAdManager::Reset() {
    ++loadGeneration_;  // answers to earlier loads are dropped
    AD_UNIT_ID = Settings::Current().adUnits.appOpen;
    ad.reset();
    isShowingAd = false;
}

void AppOpenAdManager::LoadAd() {
    // The test unit overwrites AD_UNIT_ID, which keeps it until Reset reads the setting again.
    if (ADSManager::ads && ADSManager::ads->openIsTest) AD_UNIT_ID = AppOpenAd::TestAdUnitId();
    const int generation = loadGeneration_;
    AppOpenAd::Load(AD_UNIT_ID, AdRequest{},
                    [this, generation](std::shared_ptr<AppOpenAd> loaded, const std::string& error) {
                        // A load begun in generation 0 and answered after one Reset compares 0
                        // with 1 and is dropped, so it cannot bring back an ad that was meant to
                        // be forgotten.
                        if (generation != loadGeneration_) return;
                        if (!error.empty() || !loaded) {
                            Log::Error("Failed to load the ad. (reason: " +
                                       (error.empty() ? std::string("no ad") : error) + ")");
                            return;
                        }
                        ad = std::move(loaded);
                    });
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!ad || isShowingAd) return;
    const double reference = ADSManager::ads ? ADSManager::ads->TimeStartup : 0.0;
    // With TimeStartup at 100, a call at 130 returns and one at 138 goes on. Without a service the
    // reference is 0, the zero of the ad clock.
    if (ADSManager::Now() - reference < AppOpenAdTrigger::kOpenAdGap) return;

    const int generation = loadGeneration_;
    auto current = [this, generation] { return generation == loadGeneration_; };
    // Handlers go on before Show, so an event raised during that call is not missed.
    ad->OnAdFullScreenContentOpened = [this, current] {
        if (!current()) return;
        Log::Debug("App open ad presented");
        isShowingAd = true;
    };
    ad->OnAdFullScreenContentClosed = [this, current] {
        if (!current()) return;
        Log::Debug("App open ad dismissed");
        ad.reset();
        isShowingAd = false;
        LoadAd();
    };
    ad->OnAdFullScreenContentFailed = [this, current](const std::string& error) {
        if (!current()) return;
        Log::Error("App open ad failed to present: " + error);
        ad.reset();
        LoadAd();
    };
    ad->OnAdPaid = [](long long micros, const std::string& currency) {
        Log::Debug("App open ad paid " + std::to_string(micros) + " " + currency);
    };
    ad->OnAdImpressionRecorded = [] { Log::Debug("App open ad recorded an impression"); };
    ad->OnAdClicked = [] { Log::Debug("App open ad was clicked"); };
    ad->Show();
}
