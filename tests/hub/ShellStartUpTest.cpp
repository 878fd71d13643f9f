// The shell's start-up makes the run's ad service and consent request, once.
#include "hub/app_shell.h"
#include "tests/ads/ads_fixture.h"

using namespace Velmora;
using Velmora::Testing::AdsTest;

using ShellStartUp = AdsTest;

TEST_F(ShellStartUp, TheShellsStartUpMakesAWorkingServiceAndConsentRequest) {
    Shell::CreatePersistentServices();
    ASSERT_NE(ADSManager::ads, nullptr);
    ADSManager* ads = ADSManager::ads;
    ASSERT_NE(ads->mediationManager, nullptr);
    ASSERT_NE(FindObjectOfType<GDPRRequest>(), nullptr);
    Seconds(2);
    EXPECT_TRUE(ads->mediationManager->isinit);
    EXPECT_EQ(ConsentSimulator::UpdateRequests(), 1);
    EXPECT_EQ(Counters().initCalls, 1);  // outside consent regions mediation starts once
    int paid = 0;
    ASSERT_TRUE(ads->ShowRewardedAd([&] { ++paid; }));
    Seconds(3.5f);
    EXPECT_EQ(paid, 1);
    // A second start-up run finds the service and makes no copy.
    Shell::CreatePersistentServices();
    Frames(1);
    EXPECT_EQ(ADSManager::ads, ads);
    EXPECT_EQ(FindObjectsOfType<ADSManager>().size(), 1u);
}
