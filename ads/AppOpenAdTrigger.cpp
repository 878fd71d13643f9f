#include "ads/AppOpenAdTrigger.h"

#include "ads/ADSManager.h"
#include "ads/AppOpenAdManager.h"

void AppOpenAdTrigger::Start() {
    AppOpenAdManager::Instance().LoadAd();
}

void AppOpenAdTrigger::OnApplicationPause(bool paused) {
    // The time away counts toward the gap whichever component hears the return first.
    ADSManager::NoteApplicationPause(paused);
    if (paused) return;
    ADSManager* ads = ADSManager::ads;
    if (!ads || !ads->canShowOpenAds) return;
    if (ads->SecondsSinceStartup() > kOpenAdGap) AppOpenAdManager::Instance().ShowAdIfAvailable();
}
