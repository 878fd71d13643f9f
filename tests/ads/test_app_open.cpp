// The app-open ad on return to the app, and what holds it back.
#include <chrono>
#include <thread>

#include "tests/ads/ads_fixture.h"

using namespace Velmora;
using Velmora::Testing::AdsTest;
using Velmora::Testing::LogCapture;

namespace {
struct AppOpen : AdsTest {
    // Leaves the app and comes back `at` seconds after the service's reference moment.
    void ReturnAt(ADSManager* ads, double at) {
        const double target = ads->TimeStartup + at;
        World::BroadcastApplicationPause(true);
        if (target > ADSManager::Now()) Jump(float(target - ADSManager::Now()));
        World::BroadcastApplicationPause(false);
        Frames(2);
    }
};
}  // namespace

TEST_F(AppOpen, ReturningEarlyShowsNothingAndLaterShowsTheLoadedAd) {
    ADSManager* ads = MakeReadyService();
    AppOpenAdManager& open = AppOpenAdManager::Instance();
    ASSERT_TRUE(open.IsAdAvailable());
    EXPECT_EQ(open.AD_UNIT_ID, "unit-app-open");
    ReturnAt(ads, 20);
    EXPECT_FALSE(AppOpenSimulator::IsShowing());
    open.ShowAdIfAvailable();  // the manager keeps the gap on its own too
    Frames(2);
    EXPECT_FALSE(AppOpenSimulator::IsShowing());
    ReturnAt(ads, 60);
    EXPECT_TRUE(AppOpenSimulator::IsShowing());
    EXPECT_TRUE(open.isShowingAd);
    EXPECT_TRUE(Input::PointerCaptured());

    // Dismissed: no ad, not showing, and a new load starts at once.
    const int loads = AppOpenSimulator::LoadRequests();
    ASSERT_TRUE(TapObject("AdAppOpen/Continue"));
    EXPECT_FALSE(AppOpenSimulator::IsShowing());
    EXPECT_FALSE(open.isShowingAd);
    EXPECT_FALSE(Input::PointerCaptured());
    EXPECT_FALSE(open.IsAdAvailable());
    EXPECT_EQ(AppOpenSimulator::LoadRequests(), loads + 1);
    Seconds(1);
    EXPECT_TRUE(open.IsAdAvailable());
}

TEST_F(AppOpen, NotWhileARewardedVideoIsInProgressNorSoonAfterItPaid) {
    ADSManager* ads = MakeReadyService();
    Jump(60);
    ASSERT_TRUE(ads->ShowRewardedAd([] {}));
    ReturnAt(ads, 100);  // the video is still playing
    EXPECT_FALSE(AppOpenSimulator::IsShowing());
    Seconds(3.5f);  // paid out: the gap counts from here now
    ASSERT_TRUE(TapObject("AdRewardedVideo/Close"));
    ReturnAt(ads, 30);
    EXPECT_FALSE(AppOpenSimulator::IsShowing());
    ReturnAt(ads, 39);
    EXPECT_TRUE(AppOpenSimulator::IsShowing());
}

TEST_F(AppOpen, AVideoClosedEarlyNoLongerHoldsItBack) {
    ADSManager* ads = MakeReadyService();
    Jump(60);
    ASSERT_TRUE(ads->ShowRewardedAd([] {}));
    Seconds(1);
    ASSERT_TRUE(TapObject("AdRewardedVideo/Close"));
    Frames(2);
    EXPECT_TRUE(ads->canShowOpenAds);
    ReturnAt(ads, 70);
    EXPECT_TRUE(AppOpenSimulator::IsShowing());
}

TEST_F(AppOpen, ALoadFailureIsLoggedAndNotRetriedUntilTheTriggerStartsAgain) {
    Knobs().fillRate = 0;
    LogCapture log;
    ADSManager* ads = MakeReadyService();
    Seconds(1);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Failed to load the ad. (reason: no fill)"));
    const int loads = AppOpenSimulator::LoadRequests();
    ReturnAt(ads, 60);
    Seconds(2);
    EXPECT_FALSE(AppOpenSimulator::IsShowing());
    EXPECT_EQ(AppOpenSimulator::LoadRequests(), loads);
}

TEST_F(AppOpen, TheTestSwitchUsesTheNetworksTestUnit) {
    MakeReadyService([](ADSManager& a) { a.openIsTest = true; });
    EXPECT_EQ(AppOpenAdManager::Instance().AD_UNIT_ID, AppOpenAd::TestAdUnitId());
    EXPECT_FALSE(AppOpenAd::TestAdUnitId().empty());
}

TEST_F(AppOpen, AnAdThatCannotPresentIsDroppedAndReplaced) {
    ADSManager* ads = MakeReadyService();
    AppOpenAdManager& open = AppOpenAdManager::Instance();
    ASSERT_TRUE(open.IsAdAvailable());
    Jump(60);
    // An interstitial is open, so the app-open ad cannot present itself.
    ASSERT_TRUE(ads->mediationManager->IsInterstitialReady());
    ads->ShowAdsInterstitial();
    const int loads = AppOpenSimulator::LoadRequests();
    open.ShowAdIfAvailable();
    Frames(2);
    EXPECT_FALSE(AppOpenSimulator::IsShowing());
    EXPECT_FALSE(open.isShowingAd);
    EXPECT_EQ(AppOpenSimulator::LoadRequests(), loads + 1);
}

TEST_F(AppOpen, TimeAwayFromTheAppCountsOnTheAdClock) {
    // The engine's frame clock skips the time in the background; the ad clock must not, or a
    // player returning after a long absence would be measured as never having left.
    MakeReadyService();
    const double before = ADSManager::Now();
    const double frameClock = Time::unscaledTime;
    World::BroadcastApplicationPause(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    World::BroadcastApplicationPause(false);
    EXPECT_EQ(Time::unscaledTime, frameClock);
    EXPECT_GE(ADSManager::Now() - before, 0.055);
}
