// Rewarded videos through the ad service: what the caller's action sees in every outcome.
#include "tests/ads/ads_fixture.h"

using namespace Velmora;
using Velmora::Testing::AdsTest;

namespace {
// A board game's way of reading the pointer: polling it every frame.
struct PressCounter : Component {
    int presses = 0;
    void Update() override {
        if (Input::GetMouseButtonDown()) ++presses;
    }
};

struct RewardedVideo : AdsTest {
    int runs = 0;
    long runFrame = -1;
    long rewardFrame = -1;
    int rewardListener = 0;
    std::function<void()> Action() {
        return [this] {
            ++runs;
            runFrame = Time::frameCount;
        };
    }
    // Watches the platform's reward event, to tell in which frame it arrived.
    void WatchReward() {
        MediationListener l;
        l.rewardedRewarded = [this] { rewardFrame = Time::frameCount; };
        rewardListener = MediationSdk::Instance().AddListener(l);
    }
};
}  // namespace

TEST_F(RewardedVideo, PassRewardRunsTheActionBeforeReturningAndShowsNothing) {
    ADSManager* ads = MakeReadyService([](ADSManager& a) { a.canPassReward = true; });
    ASSERT_TRUE(ads->mediationManager->IsRewardLoaded());
    const double startup = ads->TimeStartup;
    EXPECT_TRUE(ads->ShowRewardedAd(Action(), true, true));
    EXPECT_EQ(runs, 1);
    Seconds(5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Counters().rewardedShows, 0);
    EXPECT_FALSE(MediationSdk::Instance().IsShowingFullScreen());
    EXPECT_EQ(ads->TimeStartup, startup);  // no video paid out, so the interval stays
    // An empty action is fine too.
    EXPECT_TRUE(ads->ShowRewardedAd(nullptr));
}

TEST_F(RewardedVideo, WithoutFillTheAnswerIsFalseAndTheActionNeverRunsLater) {
    Knobs().fillRate = 0;
    ADSManager* ads = MakeReadyService();
    EXPECT_FALSE(ads->ShowRewardedAd(Action()));
    EXPECT_FALSE(MediationSdk::Instance().IsShowingFullScreen());
    EXPECT_TRUE(ads->canShowOpenAds);
    // A video that becomes ready afterwards does not pay the refused request.
    Knobs().fillRate = 1;
    ads->mediationManager->LoadRewardedVideo();
    Seconds(2);
    ASSERT_TRUE(ads->mediationManager->IsRewardLoaded());
    EXPECT_EQ(runs, 0);
}

TEST_F(RewardedVideo, WatchedToTheEndRunsTheActionOnceInTheNextFrame) {
    ADSManager* ads = MakeReadyService();
    WatchReward();
    const double before = ads->TimeStartup;
    ASSERT_TRUE(ads->ShowRewardedAd(Action(), false, false));
    EXPECT_FALSE(ads->canShowOpenAds);
    Frames(2);
    EXPECT_TRUE(MediationSdk::Instance().IsRewardedShowing());
    EXPECT_EQ(Time::timeScale, 0.f);  // the game is paused under the video
    ASSERT_TRUE(Find("AdRewardedVideo/Countdown"));
    EXPECT_EQ(Find("AdRewardedVideo/Countdown")->GetComponent<Text>()->text, "Reward in 3 s");

    Seconds(3.1f);
    ASSERT_GE(rewardFrame, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(runFrame, rewardFrame + 1);
    EXPECT_GT(ads->TimeStartup, before + 2.9);
    EXPECT_TRUE(ads->canShowOpenAds);

    // Closing after the reward pays nothing more, resumes the clock and brings a new video.
    EXPECT_TRUE(TapObject("AdRewardedVideo/Close"));
    EXPECT_FALSE(MediationSdk::Instance().IsShowingFullScreen());
    EXPECT_EQ(Time::timeScale, 1.f);
    Seconds(2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ads->mediationManager->IsRewardLoaded());
}

TEST_F(RewardedVideo, ClosedEarlyRunsNothingResumesTheClockAndReloads) {
    ADSManager* ads = MakeReadyService();
    const double before = ads->TimeStartup;
    const int loads = Counters().rewardedLoads;
    ASSERT_TRUE(ads->ShowRewardedAd(Action()));
    Seconds(1);
    EXPECT_TRUE(TapObject("AdRewardedVideo/Close"));
    EXPECT_EQ(Time::timeScale, 1.f);
    Seconds(5);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ads->TimeStartup, before);
    EXPECT_EQ(Counters().rewardedLoads, loads + 1);
    EXPECT_TRUE(ads->mediationManager->IsRewardLoaded());
}

TEST_F(RewardedVideo, AViewerWhoAlwaysClosesEarlyNeverEarnsTheReward) {
    Knobs().rewardedEarlyClose = true;
    ADSManager* ads = MakeReadyService();
    ASSERT_TRUE(ads->ShowRewardedAd(Action()));
    Seconds(1.4f);
    EXPECT_TRUE(MediationSdk::Instance().IsRewardedShowing());
    Seconds(0.3f);  // half of the 3 s video
    EXPECT_FALSE(MediationSdk::Instance().IsRewardedShowing());
    Seconds(4);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(RewardedVideo, TheOverlayTakesEveryTapMeantForTheGameUnderIt) {
    ADSManager* ads = MakeReadyService();
    Canvas* game = Canvas::Create("GameCanvas");
    GameObject* o = GameObject::CreateUI("Hint", &game->transform());
    o->transform.sizeDelta = {600, 600};
    o->AddComponent<UIImage>();
    int clicks = 0;
    o->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto* board = GameObject::Create("Board")->AddComponent<PressCounter>();
    const Vec2 centre = UI::ScreenCenter(o->transform);
    const Vec2 empty{100, 1700};  // no UI there: a press on the board
    Tap(centre);
    Tap(empty);
    ASSERT_EQ(clicks, 1);
    ASSERT_EQ(board->presses, 2);

    ASSERT_TRUE(ads->ShowRewardedAd(Action()));
    Frames(1);
    Tap(centre);
    Tap(empty);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(board->presses, 2);
    EXPECT_TRUE(UI::IsBlocking(empty));  // board games asking IsPointerOverUI see it too
    Seconds(3.5f);
    EXPECT_TRUE(TapObject("AdRewardedVideo/Close"));
    EXPECT_EQ(board->presses, 2);  // not even the press on the close button
    Tap(centre);
    Tap(empty);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(board->presses, 4);
    EXPECT_EQ(runs, 1);
}

TEST_F(RewardedVideo, ANewRequestReplacesTheStoredActionAndEachVideoPaysOnlyItsOwn) {
    ADSManager* ads = MakeReadyService();
    int first = 0, second = 0;
    ASSERT_TRUE(ads->ShowRewardedAd([&] { ++first; }));
    Seconds(3.5f);
    ASSERT_TRUE(TapObject("AdRewardedVideo/Close"));
    Seconds(2);  // the next video loads
    ASSERT_TRUE(ads->ShowRewardedAd([&] { ++second; }));
    Seconds(3.5f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardedVideo, WithoutNetworkNothingLoadsAndNothingShows) {
    Knobs().networkReachable = false;
    ADSManager* ads = MakeReadyService();
    Seconds(2);
    EXPECT_FALSE(ads->mediationManager->HasInternet());
    EXPECT_FALSE(ads->ShowRewardedAd(Action()));
    EXPECT_FALSE(ads->mediationManager->ShowRewardedVideo([] {}));
    EXPECT_FALSE(ads->mediationManager->ShowBanner());
    EXPECT_EQ(Counters().rewardedLoads + Counters().interstitialLoads + Counters().bannerLoads, 0);
    EXPECT_FALSE(MediationSdk::Instance().IsShowingFullScreen());
    EXPECT_FALSE(MediationSdk::Instance().IsBannerVisible());
    EXPECT_EQ(runs, 0);
}

TEST_F(RewardedVideo, TheNetworkGoingAwayAfterTheLoadMakesTheShowFail) {
    ADSManager* ads = MakeReadyService();
    ASSERT_TRUE(ads->mediationManager->IsRewardLoaded());
    Knobs().networkReachable = false;
    EXPECT_FALSE(ads->ShowRewardedAd(Action()));
    // Nothing is in progress, so the app-open ad is not held back.
    EXPECT_TRUE(ads->canShowOpenAds);
    Seconds(4);
    EXPECT_EQ(runs, 0);
}
