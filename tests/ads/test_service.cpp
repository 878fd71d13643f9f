// The ad service as one object for the whole run, and the mediation manager's event reactions.
#include "platform/scene.h"
#include "tests/ads/ads_fixture.h"

using namespace Velmora;
using Velmora::Testing::AdsTest;

using AdService = AdsTest;

TEST_F(AdService, KeepsTheFirstInstanceAndDestroysLaterCopies) {
    ADSManager* first = MakeService();
    ASSERT_EQ(ADSManager::ads, first);
    EXPECT_TRUE(first->gameObject->survivesSceneChange());
    ASSERT_NE(first->mediationManager, nullptr);
    ADSManager* second = MakeService();
    Frames(1);
    EXPECT_EQ(ADSManager::ads, first);
    EXPECT_TRUE(second == nullptr || FindObjectsOfType<ADSManager>().size() == 1);
    EXPECT_EQ(Counters().initCalls, 1);  // the copy started nothing

    // A scene change keeps the service and its platform.
    SceneRegistry::Register("AdsTestScene", [] { GameObject::Create("Board"); });
    ASSERT_TRUE(SceneManager::LoadScene("AdsTestScene"));
    Frames(2);
    EXPECT_EQ(ADSManager::ads, first);
    EXPECT_EQ(FindObjectsOfType<ADSManager>().size(), 1u);
}

TEST_F(AdService, StartingMediationAgainDoesNotDoubleItsReactions) {
    ADSManager* ads = MakeReadyService();
    ads->Init();  // what the consent request does once consent is settled
    Seconds(1);
    ASSERT_TRUE(ads->mediationManager->isinit);
    int paid = 0;
    ASSERT_TRUE(ads->ShowRewardedAd([&] { ++paid; }));
    const int calls = Counters().rewardedLoadCalls;
    const int loads = Counters().rewardedLoads;
    Seconds(3.5f);
    ASSERT_TRUE(TapObject("AdRewardedVideo/Close"));
    Seconds(2);
    EXPECT_EQ(paid, 1);
    // One reload asked after the reward and one after the close, each once: a second
    // subscription would ask twice each time. The network saw one new video request.
    EXPECT_EQ(Counters().rewardedLoadCalls, calls + 2);
    EXPECT_EQ(Counters().rewardedLoads, loads + 1);
}

TEST_F(AdService, TheRewardFlagOfTheMediationManagerLastsOneFrame) {
    ADSManager* ads = MakeReadyService();
    MediationManager* m = ads->mediationManager;
    bool seen = false;
    long seenFrame = -1;
    ASSERT_TRUE(ads->ShowRewardedAd([] {}));
    for (int i = 0; i < 240 && !seen; ++i) {
        Frames(1);
        if (m->isOnReward) {
            seen = true;
            seenFrame = Time::frameCount;
        }
    }
    ASSERT_TRUE(seen);
    Frames(1);
    EXPECT_FALSE(m->isOnReward);
    EXPECT_GT(Time::frameCount, seenFrame);
}
