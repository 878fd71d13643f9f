// Bounded random sessions against the ad service: whatever the player, the network and the fill
// do, the game clock and the pointer come back, and every paid video pays its own action once.
#include <map>
#include <random>

#include "tests/ads/ads_fixture.h"

using namespace Velmora;
using Velmora::Testing::AdsTest;

namespace {
struct RandomSessions : AdsTest {};
}  // namespace

// The generator is seeded with the loop's number, so a failing seed and step from the trace can be
// replayed with the same standard library.
TEST_F(RandomSessions, ClockPointerAndRewardsStayConsistent) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ResetPlatforms();
        World::Clear();
        Time::timeScale = 1;
        // Cases 7 and 8 below leave the network and fill knobs changed, so every seed begins from
        // fresh settings.
        Knobs() = AdSimulatorSettings{};
        Knobs().loadLatency = 0.3f;
        Knobs().rewardedLength = 1.5f;
        Knobs().interstitialCloseDelay = 0.5f;
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

        ADSManager* ads = MakeReadyService();
        int rewards = 0;
        MediationListener l;
        // Counts the platform's own reward events, independently of the actions, to compare the
        // two totals at the end.
        l.rewardedRewarded = [&] { ++rewards; };
        MediationSdk::Instance().AddListener(l);
        std::map<int, int> runs;  // action id -> times run
        int nextId = 0;

        for (int step = 0; step < 150; ++step) {
            switch (pick(10)) {
                case 0:
                case 1: {
                    const int id = nextId++;
                    // The id is captured by value because nextId moves on. An entry appears in
                    // runs only when its action runs, so refused or unfinished requests leave
                    // none.
                    ads->ShowRewardedAd([&runs, id] { ++runs[id]; });
                    break;
                }
                case 2:
                    ads->ShowAdsInterstitial();
                    break;
                case 3:
                    pick(2) ? ads->ShowBanner(false) : ads->HideBanner();
                    break;
                case 4:
                    MediationSdk::Instance().Close();
                    break;
                case 5:
                    AppOpenSimulator::Close();
                    break;
                case 6:
                    World::BroadcastApplicationPause(true);
                    // Jumps 0 to 49 s while paused, so a single step can pass the 38 s
                    // interstitial interval.
                    Jump(float(pick(50)));
                    World::BroadcastApplicationPause(false);
                    break;
                case 7:
                    Knobs().networkReachable = pick(4) != 0;
                    break;
                case 8:
                    Knobs().fillRate = pick(3) ? 1.f : 0.f;
                    break;
                default:
                    ads->Init();
                    break;
            }
            Frames(1 + pick(90));
            Frames(2);  // the platform's events of the step have all arrived

            const bool full = MediationSdk::Instance().IsShowingFullScreen();
            const bool open = AppOpenSimulator::IsShowing();
            // Either kind of ad captures the pointer, but only the mediation's full-screen ads
            // stop the clock; an app-open ad leaves it at 1.
            ASSERT_EQ(Input::PointerCaptured(), full || open) << "step " << step;
            ASSERT_EQ(Time::timeScale, full ? 0.f : 1.f) << "step " << step;
            for (auto& [id, n] : runs) ASSERT_LE(n, 1) << "action " << id;
        }
        // Let everything finish: close whatever is open and run out the clock.
        Knobs().networkReachable = true;
        // Each round's 2 s outlasts the 1.5 s video, so one still playing can pay out before it is
        // closed.
        for (int i = 0; i < 4; ++i) {
            Seconds(2);
            MediationSdk::Instance().Close();
            AppOpenSimulator::Close();
        }
        Seconds(1);
        int paid = 0;
        for (auto& [id, n] : runs) paid += n;
        // Three reward events, for example, must give three action runs: a lost payment makes paid
        // smaller, an unearned one larger.
        EXPECT_EQ(paid, rewards);
        EXPECT_EQ(Time::timeScale, 1.f);
        EXPECT_FALSE(Input::PointerCaptured());
    }
}
