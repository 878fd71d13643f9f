// The interstitial's interval and the banner's gating, through the ad service and its mediation.
#include "tests/ads/ads_fixture.h"

using namespace Velmora;
using Velmora::Testing::AdsTest;

namespace {
struct Interstitial : AdsTest {
    double base = 0;  // the moment `at` counts from: the service's creation unless a test moves it
    // Asks for an interstitial `at` seconds after base; true when one was shown.
    bool AskAt(ADSManager* ads, double at) {
        const double now = ADSManager::Now();
        const double target = base + at;
        if (target > now) Jump(float(target - now));
        const int shows = Counters().interstitialShows;
        ads->ShowAdsInterstitial();
        return Counters().interstitialShows > shows;
    }
    void CloseIt() {
        Seconds(1.1f);  // the close button comes after the close delay
        ASSERT_TRUE(TapObject("AdInterstitial/Close"));
    }
};
}  // namespace

TEST_F(Interstitial, TheIntervalCountsFromStartUpAndShowingDoesNotRestartIt) {
    ADSManager* ads = MakeReadyService();
    base = ads->TimeStartup;
    ASSERT_TRUE(ads->mediationManager->IsInterstitialReady());
    EXPECT_FLOAT_EQ(ads->TimePerFullAds, 38.f);
    EXPECT_FALSE(AskAt(ads, 30));
    EXPECT_TRUE(AskAt(ads, 39));
    CloseIt();
    // No new one was requested after the close: the next ask only requests one ...
    EXPECT_FALSE(ads->mediationManager->IsInterstitialReady());
    EXPECT_FALSE(AskAt(ads, 41));
    Seconds(0.6f);
    // ... and once it has loaded the next ask shows it, the interval being long past.
    EXPECT_TRUE(AskAt(ads, 42));
}

TEST_F(Interstitial, APaidOutRewardRestartsTheInterval) {
    ADSManager* ads = MakeReadyService();
    Jump(50);
    ASSERT_TRUE(ads->ShowRewardedAd([] {}));
    Seconds(3.2f);  // paid out
    ASSERT_TRUE(TapObject("AdRewardedVideo/Close"));
    EXPECT_NEAR(ads->SecondsSinceStartup(), 0.1, 0.2);
    base = ads->TimeStartup;
    EXPECT_FALSE(AskAt(ads, 30));
    EXPECT_FALSE(AskAt(ads, 37.5));
    EXPECT_TRUE(AskAt(ads, 38.5));
}

TEST_F(Interstitial, PausesTheGameAndOffersTheCloseOnlyAfterTheDelay) {
    Knobs().interstitialCloseDelay = 2;
    ADSManager* ads = MakeReadyService();
    ASSERT_TRUE(AskAt(ads, 40));
    Frames(1);
    EXPECT_EQ(Time::timeScale, 0.f);
    ASSERT_TRUE(Find("AdInterstitial/Close"));
    EXPECT_FALSE(Find("AdInterstitial/Close")->activeSelf());
    EXPECT_FALSE(MediationSdk::Instance().Close());
    Seconds(1);
    EXPECT_EQ(Find("AdInterstitial/Countdown/Seconds")->GetComponent<Text>()->text, "1");
    Seconds(1.1f);
    EXPECT_TRUE(TapObject("AdInterstitial/Close"));
    EXPECT_FALSE(MediationSdk::Instance().IsInterstitialShowing());
    EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(Interstitial, WithoutFillADueInterstitialShowsNothingAndAsksAgain) {
    Knobs().fillRate = 0;
    ADSManager* ads = MakeReadyService();
    const int loads = Counters().interstitialLoads;
    EXPECT_FALSE(AskAt(ads, 40));
    EXPECT_EQ(Counters().interstitialLoads, loads + 1);
    EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(Interstitial, AutoCloseLetsARobotRunPastIt) {
    Knobs().autoClose = true;
    ADSManager* ads = MakeReadyService();
    ASSERT_TRUE(AskAt(ads, 40));
    Seconds(1.2f);
    EXPECT_FALSE(MediationSdk::Instance().IsShowingFullScreen());
    EXPECT_EQ(Time::timeScale, 1.f);
}

using Banner = AdsTest;

TEST_F(Banner, BeforeThePlatformHasStartedShowBannerIsFalseAndLoadsNothing) {
    ADSManager* ads = MakeService();
    EXPECT_FALSE(ads->mediationManager->isinit);
    EXPECT_FALSE(ads->mediationManager->ShowBanner());
    EXPECT_EQ(Counters().bannerLoads, 0);
}

TEST_F(Banner, TheFirstShowLoadsAndALaterOneDisplaysTheStrip) {
    Knobs().fillRate = 0;  // the banner requested at start-up finds no fill
    ADSManager* ads = MakeReadyService();
    MediationManager* m = ads->mediationManager;
    ASSERT_TRUE(m->isinit);
    ASSERT_FALSE(m->bannerLoaded);
    Knobs().fillRate = 1;
    const int loads = Counters().bannerLoads;
    EXPECT_FALSE(m->ShowBanner());
    EXPECT_EQ(Counters().bannerLoads, loads + 1);
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
    Seconds(0.6f);
    EXPECT_TRUE(m->bannerLoaded);
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
    EXPECT_TRUE(m->ShowBanner());
    EXPECT_TRUE(MediationSdk::Instance().IsBannerVisible());
    GameObject* strip = Find("AdBanner/Banner");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->activeInHierarchy());
    // The strip sits at the bottom, across the screen.
    Vec2 corners[4];
    UI::ScreenCorners(strip->transform, corners);
    EXPECT_NEAR(corners[0].y, 0, 1);
    EXPECT_NEAR(corners[1].x - corners[0].x, Screen::width, 1);

    ads->HideBanner();
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
    EXPECT_FALSE(strip->activeInHierarchy());
}

TEST_F(Banner, TheServiceShowsItOnlyWhenTheConsentPlatformAllowsAdRequests) {
    Settings::Current().consent.inConsentRegion = true;
    ADSManager* ads = MakeReadyService();
    MakeConsentRequest();
    Seconds(1);
    ASSERT_TRUE(ConsentSimulator::IsFormShowing());
    ads->ShowBanner(true);
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
    ASSERT_TRUE(ConsentSimulator::Choose(false));  // declining still allows (less personal) ads
    Seconds(2);
    ads->ShowBanner(false);
    EXPECT_TRUE(MediationSdk::Instance().IsBannerVisible());
}

TEST_F(Banner, WithoutNetworkTheBannerStaysHidden) {
    Knobs().networkReachable = false;
    ADSManager* ads = MakeReadyService();
    for (int i = 0; i < 3; ++i) {
        ads->ShowBanner(true);
        Seconds(1);
    }
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
    EXPECT_EQ(Counters().bannerLoads, 0);
}

TEST_F(Banner, TheAdaptiveHeightFollowsTheWidthButStaysAStripOnWideScreens) {
    struct Case {
        int width, height, expected;
    };
    const Case cases[] = {
        {1080, 1920, 168},                   // a phone: the width decides
        {540, 960, 84},    {1280, 720, 90},  // a landscape window: an eighth of the height at most
        {2560, 1440, 180}, {240, 160, 50},   // never thinner than 50 px
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::width = c.width;
        Screen::height = c.height;
        EXPECT_EQ(MediationSdk::Instance().MaxAdaptiveBannerHeight(c.width), c.expected);
    }
}
