#pragma once
// The consent platform: whether the player must give advertising consent, the consent form and the
// stored choice. Served by a local simulator: the player is in a consent region when the settings
// say so (Settings::consent.inConsentRegion) or when the request's debug geography places a listed
// test device there; the form is a real overlay (agree / decline) on a top canvas, and the choice
// is kept in the preferences store. Answers arrive as events from the platform's late frame step.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

class ConsentInformation {
  public:
    // Asks the platform for the player's consent information; done gets "" or the error text
    // (no network: "network unreachable").
    static void Update(const ConsentRequestParameters& parameters,
                       std::function<void(const std::string& error)> done);
    static bool IsConsentFormAvailable();
    static ConsentStatus GetConsentStatus();
    // Ads may be requested: consent is not required or has been given or refused.
    static bool CanRequestAds();
    // Forgets the stored choice (the privacy-options entry point).
    static void ResetStoredChoice();
};

class ConsentForm {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm> form, const std::string& error)>;
    static void Load(LoadCallback done);
    // Shows the form; dismissed gets "" once the player has chosen, or the error text.
    void Show(std::function<void(const std::string& error)> dismissed);
};

namespace ConsentSimulator {
// The hashed id the simulator gives this device.
inline constexpr const char* kDeviceHashedId = "velmora-local-device";
// The stored choice's preference keys.
inline constexpr const char* kStatusKey = "CONSENT STATUS";
inline constexpr const char* kPersonalisedKey = "CONSENT PERSONALISED";
// Forgets the platform's run state (not the stored choice) and closes the form.
void Reset();
bool IsFormShowing();
// The player's choice on the open form; false when no form is open.
bool Choose(bool agree);
// The player agreed to personalised ads (false after decline or before any choice).
bool PersonalisedAdsAllowed();
// The last parameters passed to ConsentInformation::Update.
const ConsentRequestParameters& LastRequest();
int UpdateRequests();
// Shows the form overlay at once (screenshots).
void ShowPreview();
}  // namespace ConsentSimulator

}  // namespace Velmora
