/*
 * Checks how settings text is turned into a Settings record, how the settings file is loaded into
 * the shared current record, and how device calls use that record. ParseSettings has two kinds of
 * failure: text that is not a JSON object is refused and leaves the record alone, while a wrong
 * value inside an object is reported and keeps its default. LoadSettings adds the file lookup and
 * logs the problems. Search paths, Settings::Current and the device observer are shared, so the
 * fixtures save or clear them around each test.
 */
#include "platform/device.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "services_test_support.h"

namespace Velmora {
namespace {

using Testing::LogCapture;
using Testing::ScratchDir;

TEST(Settings, TheShippedFileReadsWithoutAProblem) {
    auto text = Resources::LoadText("settings");
    ASSERT_TRUE(text.has_value());
    Settings settings;
    // Filled beforehand so that the test also proves a clean parse empties the message; a true
    // result alone does not mean there was nothing to report.
    std::string error = "stale";
    ASSERT_TRUE(ParseSettings(*text, settings, &error));
    EXPECT_EQ(error, "") << "the shipped file must not rely on defaults by mistake";
    EXPECT_EQ(settings.adUnits.banner, "velmora-banner-01");
    EXPECT_FALSE(settings.adUnits.interstitial.empty());
    EXPECT_FALSE(settings.adUnits.rewarded.empty());
    EXPECT_FALSE(settings.adUnits.appOpen.empty());
    EXPECT_FALSE(settings.appKey.empty());
    for (const std::string* url :
         {&settings.storeUrl, &settings.shareUrl, &settings.privacyPolicyUrl, &settings.termsUrl}) {
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // test for the prefix.
        EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
    }
    EXPECT_FALSE(settings.testDeviceIds.empty());
    EXPECT_EQ(settings.appIdentifier, "com.velmora.puzzles");
    EXPECT_TRUE(settings.raw.contains("adSimulator"));
}

// Most values are compared with a fresh Settings instead of literals, so a changed default needs
// no change here.
TEST(Settings, AnEmptyObjectKeepsEveryDefault) {
    Settings settings;
    std::string error;
    ASSERT_TRUE(ParseSettings("{}", settings, &error));
    EXPECT_EQ(error, "");
    const Settings defaults;
    EXPECT_EQ(settings.adSimulator.fillRate, defaults.adSimulator.fillRate);
    EXPECT_EQ(settings.adSimulator.loadLatency, defaults.adSimulator.loadLatency);
    EXPECT_EQ(settings.adSimulator.networkReachable, defaults.adSimulator.networkReachable);
    EXPECT_EQ(settings.adSimulator.rewardedLength, defaults.adSimulator.rewardedLength);
    EXPECT_EQ(settings.adSimulator.interstitialCloseDelay, defaults.adSimulator.interstitialCloseDelay);
    EXPECT_EQ(settings.consent.inConsentRegion, defaults.consent.inConsentRegion);
    EXPECT_EQ(settings.appIdentifier, "com.velmora.puzzles");
    EXPECT_TRUE(settings.testDeviceIds.empty());
}

// The values differ from zero-like absence only by being present: a fillRate of 0 and a
// networkReachable of false must be stored, not taken as missing. Whole numbers such as 2 are
// accepted for float fields.
TEST(Settings, ReadsNestedBlocksAndKeepsUnknownKeysInRaw) {
    Settings settings;
    std::string error;
    ASSERT_TRUE(ParseSettings(R"({
        "adSimulator": {"fillRate": 0, "loadLatency": 2, "networkReachable": false,
                        "rewardedLength": 0.5, "interstitialCloseDelay": 4},
        "consent": {"inConsentRegion": true},
        "isDebug": true,
        "analytics": {"endpoint": "local"}
    })",
                              settings, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(settings.adSimulator.fillRate, 0.0f);
    EXPECT_EQ(settings.adSimulator.loadLatency, 2.0f);
    EXPECT_FALSE(settings.adSimulator.networkReachable);
    EXPECT_EQ(settings.adSimulator.rewardedLength, 0.5f);
    EXPECT_EQ(settings.adSimulator.interstitialCloseDelay, 4.0f);
    EXPECT_TRUE(settings.consent.inConsentRegion);
    EXPECT_TRUE(settings.isDebug);
    // The record has no field for this block, so it can be reached only through raw.
    EXPECT_EQ(settings.raw["analytics"]["endpoint"], "local");
}

// A wrong value is not a failed parse: ParseSettings returns true and the message carries the
// problem, so callers have to look at both.
TEST(Settings, WrongValuesAreReportedByKeyAndKeepTheirDefault) {
    struct Case {
        const char* text;
        const char* problem;  // part of the report
    };
    // Nested keys are reported by their dotted path. An explicit null is a wrong type, not a
    // missing key, and 1 does not pass for true. The 1e30 still fits a float, so it takes the
    // range check to catch it.
    const Case cases[] = {
        {R"({"appKey": 12})", "appKey: type must be string, but is number"},
        {R"({"adUnits": "velmora-banner-01"})", "adUnits: type must be object, but is string"},
        {R"({"adUnits": {"banner": null}})", "adUnits.banner: type must be string, but is null"},
        {R"({"adSimulator": {"fillRate": "high"}})",
         "adSimulator.fillRate: type must be number, but is string"},
        {R"({"adSimulator": {"fillRate": 1.5}})", "adSimulator.fillRate: must be between 0 and 1"},
        {R"({"adSimulator": {"loadLatency": -1}})", "adSimulator.loadLatency: must be between 0 and 3600"},
        {R"({"adSimulator": {"rewardedLength": 1e30}})", "adSimulator.rewardedLength: must be between"},
        {R"({"adSimulator": {"networkReachable": 1}})", "adSimulator.networkReachable: type must be boolean"},
        {R"({"consent": {"inConsentRegion": "yes"}})", "consent.inConsentRegion: type must be boolean"},
        {R"({"testDeviceIds": "abc"})", "testDeviceIds: type must be array, but is string"},
        {R"({"isDebug": "true"})", "isDebug: type must be boolean, but is string"},
        {R"({"appIdentifier": ""})", "appIdentifier: must not be empty"},
    };
    const Settings defaults;
    for (const Case& c : cases) {
        Settings settings;
        std::string error;
        ASSERT_TRUE(ParseSettings(c.text, settings, &error)) << c.text;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << " gave: " << error;
        // All these fields are compared in every case, which also catches a bad value that
        // disturbs some other field.
        EXPECT_EQ(settings.appKey, defaults.appKey);
        EXPECT_EQ(settings.adUnits.banner, defaults.adUnits.banner);
        EXPECT_EQ(settings.adSimulator.fillRate, defaults.adSimulator.fillRate);
        EXPECT_EQ(settings.adSimulator.loadLatency, defaults.adSimulator.loadLatency);
        EXPECT_EQ(settings.adSimulator.rewardedLength, defaults.adSimulator.rewardedLength);
        EXPECT_EQ(settings.adSimulator.networkReachable, defaults.adSimulator.networkReachable);
        EXPECT_EQ(settings.consent.inConsentRegion, defaults.consent.inConsentRegion);
        EXPECT_EQ(settings.isDebug, defaults.isDebug);
        EXPECT_EQ(settings.appIdentifier, defaults.appIdentifier);
    }
}

// Reading goes on after a problem and the message collects all three. In the array only the bad
// element is dropped: ["dev-a", 7, "dev-b"] becomes two ids, and the 7 is reported by its original
// index, 1.
TEST(Settings, OneBadValueDoesNotCostItsNeighbours) {
    Settings settings;
    std::string error;
    ASSERT_TRUE(ParseSettings(R"({"appKey": "k1", "adSimulator": {"fillRate": "x", "loadLatency": 3},
                                  "testDeviceIds": ["dev-a", 7, "dev-b"], "storeUrl": false})",
                              settings, &error));
    EXPECT_EQ(settings.appKey, "k1");
    EXPECT_EQ(settings.adSimulator.loadLatency, 3.0f);
    EXPECT_EQ(settings.testDeviceIds, (std::vector<std::string>{"dev-a", "dev-b"}));
    EXPECT_NE(error.find("testDeviceIds[1]: type must be string"), std::string::npos) << error;
    EXPECT_NE(error.find("adSimulator.fillRate"), std::string::npos) << error;
    EXPECT_NE(error.find("storeUrl"), std::string::npos) << error;
}

// Covers both text that does not parse and valid JSON of another type. In the case with the
// trailing comma appKey is complete before the error, so "kept" survives only if nothing is stored
// until the whole text has parsed. The last text is an array behind a UTF-8 byte order mark.
TEST(Settings, TextThatIsNotAnObjectIsRefusedAndChangesNothing) {
    for (const char* text : {"", "   ", "[]", "[{\"appKey\": \"k\"}]", "42", "\"settings\"", "null", "{",
                             "{\"appKey\": \"k\",}", "{\"appKey\" \"k\"}", "\xEF\xBB\xBF[1]"}) {
        Settings settings;
        settings.appKey = "kept";
        std::string error;
        EXPECT_FALSE(ParseSettings(text, settings, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(settings.appKey, "kept") << text;
    }
}

// An accepted text replaces the whole record. Keys it leaves out go back to their defaults, here
// "" and 1.0, so loading twice cannot mix old and new values.
TEST(Settings, ParsingStartsFromTheDefaultsNotFromThePreviousValues) {
    Settings settings;
    settings.appKey = "previous";
    settings.adSimulator.fillRate = 0.2f;
    std::string error;
    ASSERT_TRUE(ParseSettings(R"({"storeUrl": "https://velmora.example/store"})", settings, &error));
    EXPECT_EQ(settings.appKey, "");
    EXPECT_EQ(settings.adSimulator.fillRate, 1.0f);
}

class LoadSettingsFromFolder : public ::testing::Test {
  protected:
    // Both shared values are saved before either is replaced. The current record then starts from
    // the defaults, so nothing read by an earlier test can pass for a result of LoadSettings.
    void SetUp() override {
        saved_ = Resources::SearchPaths();
        savedSettings_ = Settings::Current();
        Resources::SetSearchPaths({dir_.path()});
        Settings::Current() = Settings{};
    }
    void TearDown() override {
        Resources::SetSearchPaths(saved_);
        Settings::Current() = savedSettings_;
    }
    ScratchDir dir_;
    std::vector<std::string> saved_;
    Settings savedSettings_;
};

TEST_F(LoadSettingsFromFolder, LoadsIntoCurrent) {
    dir_.Write("settings.json", R"({"appKey": "from-file", "adSimulator": {"networkReachable": false}})");
    LoadSettings();
    EXPECT_EQ(Settings::Current().appKey, "from-file");
    EXPECT_FALSE(Settings::Current().adSimulator.networkReachable);
}

// Goes through three failures in turn: no file, a file that does not parse, and a file with one
// wrong value. Only the last one still delivers its good values.
TEST_F(LoadSettingsFromFolder, FailuresNameTheFileAndTheReason) {
    LogCapture log;
    LoadSettings();
    EXPECT_TRUE(log.Has(Log::Level::Error, "not found"));
    EXPECT_EQ(Settings::Current().appIdentifier, "com.velmora.puzzles");

    const std::string path = dir_.Write("settings.json", "{\n  \"appKey\": \"k\"\n  \"termsUrl\": 1\n}");
    // Without clearing, errors from the step before would still be in the capture.
    log.Clear();
    LoadSettings();
    EXPECT_TRUE(log.Has(Log::Level::Error, path + ": line 3, col")) << "file and position of the fault";
    // appKey stands before the fault in the text, yet nothing of a refused file is taken over.
    EXPECT_EQ(Settings::Current().appKey, "");

    dir_.Write("settings.json", R"({"appKey": "k", "termsUrl": 1})");
    log.Clear();
    LoadSettings();
    EXPECT_TRUE(log.Has(Log::Level::Error, "termsUrl: type must be string"));
    EXPECT_EQ(Settings::Current().appKey, "k");
}

// ---- Device services read the settings and report to an observer -----------------------------------

class DeviceCalls : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = Settings::Current();
        // Each call is recorded as its kind, a space and its detail, so one vector shows both what
        // arrived and in which order.
        Device::SetObserver([this](const std::string& what, const std::string& detail) {
            calls_.push_back(what + " " + detail);
        });
    }
    // The observer captures this fixture, so it has to be removed before the fixture goes away.
    void TearDown() override {
        Device::SetObserver({});
        Settings::Current() = saved_;
    }
    std::vector<std::string> calls_;
    Settings saved_;
};

TEST_F(DeviceCalls, LinksOpenOnlyWhenTheyAreWebOrMailLinks) {
    EXPECT_TRUE(Device::OpenURL("https://velmora.example/privacy"));
    EXPECT_TRUE(Device::OpenURL("mailto:help@velmora.example"));
    LogCapture log;
    // A link needs an accepted scheme at its start, so a bare host name is refused too. A line
    // break spoils even a link that begins with https.
    for (const char* bad : {"", "--help", "file:///etc/passwd", "javascript:alert(1)",
                            "https://velmora.example/\nrm -rf", "velmora.example"}) {
        EXPECT_FALSE(Device::OpenURL(bad)) << bad;
    }
    EXPECT_TRUE(log.Has(Log::Level::Error, "refused"));
    // Only the two good links are here, so a refused one is stopped before it reaches the
    // observer.
    EXPECT_EQ(calls_, (std::vector<std::string>{"url https://velmora.example/privacy",
                                                "url mailto:help@velmora.example"}));
}

TEST_F(DeviceCalls, VibrationAndShareReachTheObserver) {
    Device::Vibrate(75);
    Device::Vibrate(0);   // nothing to do
    Device::Vibrate(-5);  // nor here
    // 2^40 ms is cut down to 10000, and the zero and negative requests leave no record, so four
    // calls give two entries.
    Device::Vibrate(1LL << 40);
    Device::Share("This game is awesome!! https://velmora.example/get");
    EXPECT_EQ(calls_, (std::vector<std::string>{"vibrate 75", "vibrate 10000",
                                                "share This game is awesome!! https://velmora.example/get"}));
}

TEST_F(DeviceCalls, WithoutAVibratorTheRequestIsLogged) {
    // An empty function removes the observer set in SetUp, which leaves the log as the only trace
    // of the request.
    Device::SetObserver({});
    LogCapture log;
    Device::Vibrate(75);
    EXPECT_TRUE(log.Has(Log::Level::Debug, "vibrate 75 ms"));
}

// The device functions read the current settings at each call, so a change shows at once without
// any reload.
TEST_F(DeviceCalls, ReachabilityAndIdentityComeFromTheSettings) {
    Settings::Current().adSimulator.networkReachable = false;
    EXPECT_FALSE(Device::IsNetworkReachable());
    Settings::Current().adSimulator.networkReachable = true;
    EXPECT_TRUE(Device::IsNetworkReachable());
    Settings::Current().appIdentifier = "com.velmora.test";
    EXPECT_EQ(Device::AppIdentifier(), "com.velmora.test");
    EXPECT_EQ(Device::Version(), VELMORA_VERSION);
}

}  // namespace
}  // namespace Velmora
