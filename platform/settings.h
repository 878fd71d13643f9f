#pragma once
// The app's configuration that is not code: ad unit ids, the mediation app key, store, share and
// policy links, test devices and the behaviour of the local ad and consent platforms. Read from the
// "settings" text resource at start-up; every field keeps a usable default when the file is absent
// or damaged, so the app still runs.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct AdUnitIds {
    std::string banner, interstitial, rewarded, appOpen;
    std::string appOpenTest = "velmora-appopen-test";  // the ad network's published test unit
};

struct AdSimulatorSettings {   // the local ad platform's behaviour, so every failure path can be produced
    float fillRate = 1.0f;     // chance an ad load succeeds, 0..1
    float loadLatency = 1.0f;  // seconds until a load reports
    bool networkReachable = true;
    float rewardedLength = 5.0f;          // seconds a rewarded video plays
    float interstitialCloseDelay = 2.0f;  // seconds before its close button appears
    bool rewardedEarlyClose = false;      // the viewer closes every rewarded video half way (pays nothing)
    bool autoClose = false;               // full-screen ads close themselves once they may (robot runs)
};

struct ConsentSettings {
    bool inConsentRegion = false;  // places the player in a region that needs consent
};

struct Settings {
    AdUnitIds adUnits;
    std::string appKey, storeUrl, shareUrl, privacyPolicyUrl, termsUrl;
    std::vector<std::string> testDeviceIds;
    AdSimulatorSettings adSimulator;
    ConsentSettings consent;
    bool isDebug = false;
    std::string appIdentifier = "com.velmora.puzzles";
    nlohmann::json raw;  // the whole file, for keys other code reads

    static Settings& Current();
};

// Parses settings text into out, starting from the defaults: unknown keys are ignored, missing keys
// keep their defaults, and a wrong-typed or out-of-range value keeps its default and is reported
// ("adSimulator.fillRate: type must be number, but is string") through error, still returning true.
// Returns false, leaving out untouched, only when the text is not a JSON object.
bool ParseSettings(std::string_view text, Settings& out, std::string* error);

// Loads the "settings" resource into Settings::Current(), logging the file and the reason when it is
// missing or damaged (the defaults then stay in force).
void LoadSettings();

}  // namespace Velmora
