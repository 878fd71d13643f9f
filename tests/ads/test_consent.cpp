// The consent request at start-up against the local consent platform.
#include "tests/ads/ads_fixture.h"

using namespace Velmora;
using Velmora::Testing::AdsTest;
using Velmora::Testing::LogCapture;

namespace {
// Adds a record of the game clock to the ads fixture. A pause that begins and ends within a wait
// would be missed by looking only at the end, so Watch checks after every frame. It truncates the
// frame count where Seconds rounds, so three seconds is about 180 frames.
struct Consent : AdsTest {
    bool clockStopped = false;
    // Runs frames, noting whether the game clock stood still in any of them.
    void Watch(float seconds) {
        for (int i = 0; i < int(seconds / kStep); ++i) {
            Frames(1, kStep);
            clockStopped = clockStopped || Time::timeScale == 0.f;
        }
    }
};
}  // namespace

// The fixture leaves the consent region off, so the request makes its one update and stops there.
// No form is loaded, hence no pause and no second start of mediation.
TEST_F(Consent, OutsideConsentRegionsNoFormShowsAndTheClockNeverStops) {
    MakeService();
    MakeConsentRequest();
    Watch(3);
    EXPECT_EQ(ConsentSimulator::UpdateRequests(), 1);
    EXPECT_FALSE(ConsentSimulator::IsFormShowing());
    EXPECT_FALSE(clockStopped);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_EQ(Counters().initCalls, 1);  // only the start at creation
}

// Follows the whole path for a player in the region: update, form load, pause, choice, reload,
// resume. The init count goes from 1 at creation to 2 once the choice is settled.
TEST_F(Consent, APlayerWhoMustConsentSeesTheFormWithTheGamePaused) {
    Settings::Current().consent.inConsentRegion = true;
    ADSManager* ads = MakeService();
    MakeConsentRequest();
    Seconds(1);
    ASSERT_TRUE(ConsentSimulator::IsFormShowing());
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_TRUE(Input::PointerCaptured());  // nothing under the form takes a press
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    EXPECT_EQ(Counters().initCalls, 1);

    // The form's own button: the form is loaded once more, no longer required, and then the
    // clock runs again and mediation is started again.
    ASSERT_TRUE(TapObject("ConsentForm/Panel/Agree"));
    EXPECT_FALSE(ConsentSimulator::IsFormShowing());
    // The tap runs only two frames, about 0.03 seconds, which is too short for the reload to
    // finish.
    EXPECT_EQ(Time::timeScale, 0.f);  // still paused while the form reloads
    Seconds(1);
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_FALSE(ConsentSimulator::IsFormShowing());
    EXPECT_FALSE(Input::PointerCaptured());
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(ConsentSimulator::PersonalisedAdsAllowed());
    EXPECT_EQ(Counters().initCalls, 2);
    Seconds(1);
    EXPECT_TRUE(ads->mediationManager->isinit);
    // The choice is stored as the status number, which is what a later run reads back.
    EXPECT_EQ(PlayerPrefs::GetInt(ConsentSimulator::kStatusKey), int(ConsentStatus::Obtained));
}

// Declining also ends as Obtained and allows ad requests; only the personalised flag differs from
// agreeing.
TEST_F(Consent, DecliningIsAChoiceToo) {
    Settings::Current().consent.inConsentRegion = true;
    MakeService();
    MakeConsentRequest();
    Seconds(1);
    ASSERT_TRUE(TapObject("ConsentForm/Panel/Decline"));
    Seconds(1);
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(ConsentSimulator::PersonalisedAdsAllowed());
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_EQ(Counters().initCalls, 2);
}

TEST_F(Consent, AChoiceFromAnEarlierRunIsNotAskedAgain) {
    Settings::Current().consent.inConsentRegion = true;
    // Both keys are written before the service and the request exist, so start-up finds them as an
    // earlier run would have left them.
    PlayerPrefs::SetInt(ConsentSimulator::kStatusKey, int(ConsentStatus::Obtained));
    PlayerPrefs::SetInt(ConsentSimulator::kPersonalisedKey, 1);
    MakeService();
    MakeConsentRequest();
    Watch(2);
    EXPECT_FALSE(ConsentSimulator::IsFormShowing());
    // Only the final clock is checked, because loading the form pauses it for a while even when no
    // choice is needed.
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_EQ(Counters().initCalls, 2);  // the form was loaded, not required, mediation restarted
    EXPECT_TRUE(ConsentSimulator::PersonalisedAdsAllowed());
}

TEST_F(Consent, ADamagedStoredChoiceAsksAgainAndIsKeptUntilThePlayerChooses) {
    Settings::Current().consent.inConsentRegion = true;
    struct Case {
        const char* name;
        std::function<void()> store;
    };
    // The first two are integers that match no status; the others are stored under another type.
    // Even 3.0, a whole number, must not pass as a stored choice.
    const Case cases[] = {
        {"unknown number", [] { PlayerPrefs::SetInt(ConsentSimulator::kStatusKey, 42); }},
        {"negative", [] { PlayerPrefs::SetInt(ConsentSimulator::kStatusKey, -3); }},
        {"text", [] { PlayerPrefs::SetString(ConsentSimulator::kStatusKey, "yes please"); }},
        {"float", [] { PlayerPrefs::SetFloat(ConsentSimulator::kStatusKey, 3.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlatforms();
        // Each case needs an empty world and store, or the objects and the valid choice left by
        // the case before would decide the result.
        World::Clear();
        PlayerPrefs::Use(nullptr);
        c.store();
        MakeService();
        MakeConsentRequest();
        Seconds(1);
        EXPECT_TRUE(ConsentSimulator::IsFormShowing());
        EXPECT_TRUE(PlayerPrefs::HasKey(ConsentSimulator::kStatusKey));  // nothing wiped
        // Chooses directly instead of tapping the button, as the tap path has its own tests.
        ASSERT_TRUE(ConsentSimulator::Choose(true));
        Seconds(1);
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
        EXPECT_EQ(Time::timeScale, 1.f);
    }
}

// The region is on, so a form would appear if the update succeeded. The failure comes before any
// form load, so the clock keeps running and mediation is not started again.
TEST_F(Consent, WithoutNetworkTheUpdateErrorIsLoggedAndNothingElseHappens) {
    Settings::Current().consent.inConsentRegion = true;
    Knobs().networkReachable = false;
    LogCapture log;
    MakeService();
    MakeConsentRequest();
    Watch(2);
    EXPECT_TRUE(log.Has(Log::Level::Error, "network unreachable"));
    EXPECT_FALSE(ConsentSimulator::IsFormShowing());
    EXPECT_FALSE(clockStopped);
    EXPECT_EQ(Counters().initCalls, 1);
}

TEST_F(Consent, AFormThatCannotLoadResumesTheClockAndStartsMediation) {
    Settings::Current().consent.inConsentRegion = true;
    LogCapture log;
    MakeService();
    GDPRRequest* request = MakeConsentRequest();
    // 0.4 seconds is 24 frames. The network must drop inside this window: earlier the update
    // itself would fail, later the form would already be loaded.
    Seconds(0.4f);  // information updated; the form is loading with the clock paused
    ASSERT_EQ(Time::timeScale, 0.f);
    Knobs().networkReachable = false;
    Seconds(1);
    EXPECT_TRUE(log.Has(Log::Level::Error, "form load failed"));
    EXPECT_EQ(Time::timeScale, 1.f);
    // A failed load still restarts mediation, so the player is left neither paused nor without
    // ads.
    EXPECT_EQ(Counters().initCalls, 2);
    EXPECT_FALSE(ConsentSimulator::IsFormShowing());
    (void)request;
}

// No ad service is made, since only the outgoing parameters matter. One frame is enough for each
// request to be sent, and the second replaces the first as the last request.
TEST_F(Consent, TheRequestCarriesDebugSettingsOnlyInTestMode) {
    Settings::Current().testDeviceIds = {"device-a", "device-b"};
    for (bool testMode : {true, false}) {
        SCOPED_TRACE(testMode);
        MakeConsentRequest(testMode);
        Frames(1);
        const ConsentRequestParameters& p = ConsentSimulator::LastRequest();
        EXPECT_FALSE(p.tagForUnderAgeOfConsent);
        // Stops the test on a mismatch, before the optional is dereferenced below.
        ASSERT_EQ(p.debugSettings.has_value(), testMode);
        if (testMode) {
            EXPECT_EQ(p.debugSettings->debugGeography, DebugGeography::EEA);
            EXPECT_EQ(p.debugSettings->testDeviceHashedIds,
                      (std::vector<std::string>{"device-a", "device-b"}));
        }
    }
}

// The region setting stays off here. The first test also runs in test mode and sees no form, so
// listing this device's id is what makes the difference.
TEST_F(Consent, TheDebugGeographyPlacesAListedTestDeviceInTheRegion) {
    Settings::Current().testDeviceIds = {ConsentSimulator::kDeviceHashedId};
    MakeService();
    MakeConsentRequest(true);
    Seconds(1);
    EXPECT_TRUE(ConsentSimulator::IsFormShowing());
}
