/*
 * Plays the part of the consent platform inside the process. Requests become timed events in one
 * shared state, and a host object kept across scene loads fires them from its late step, so
 * callers hear back after their call has returned. An information update decides whether a form is
 * available, Load hands out a form only after that, and Show builds the overlay whose buttons lead
 * to Choose. Choose writes the answer to the preferences, where it outranks what the run state
 * says.
 */
#include "platform/consent_sdk.h"

#include <algorithm>

#include "platform/ad_sdk_ui.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/palette.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora {
namespace {

constexpr float kAnswerDelay = 0.3f;  // seconds the platform takes to answer a request
// A decline is stored as Obtained too; kPersonalisedKey tells the two answers apart.
constexpr int kStoredObtained = int(ConsentStatus::Obtained);

struct Event {
    double due;
    std::function<void()> fire;
};

class ConsentPlatformHost : public Component {
  public:
    void LateUpdate() override;
};

struct Sim {
    std::vector<Event> events;
    // Expires with the host object, which is how EnsureHost knows that a new one is needed.
    std::weak_ptr<void> hostAlive;
    bool informed = false;       // an information update has succeeded this run
    bool formAvailable = false;  // the player is in a consent region
    ConsentRequestParameters last;
    int updates = 0;
    // The open form.
    GameObject* form = nullptr;
    // Tells whether form still points to a living object; the raw pointer alone cannot.
    std::weak_ptr<void> formAlive;
    std::function<void(const std::string&)> dismissed;
    // Set for a form opened by ShowPreview, whose buttons only close it.
    bool preview = false;
};

Sim& S() {
    static Sim sim;
    return sim;
}

bool Online() {
    return Device::IsNetworkReachable();
}

// Creates the object that drives the queue unless one is alive. Without it nothing would call
// LateUpdate and scheduled answers would never arrive.
void EnsureHost() {
    Sim& s = S();
    if (!s.hostAlive.expired()) return;
    GameObject* host = GameObject::Create("ConsentPlatform");
    GameObject::DontDestroyOnLoad(host);
    host->AddComponent<ConsentPlatformHost>();
    s.hostAlive = host->AliveToken();
}

// Due times use unscaled time, so answers still come while the game's time scale is 0. A delay of
// 0 is due at the next pass over the queue, never inside the caller.
void Schedule(float delay, std::function<void()> fire) {
    EnsureHost();
    S().events.push_back({Time::unscaledTime + delay, std::move(fire)});
}

// Fires the due events in passes, so an event that a callback schedules with delay 0 still runs in
// this frame. After eight passes the rest waits for the next frame, which keeps callbacks that
// reschedule themselves from hanging it.
void ConsentPlatformHost::LateUpdate() {
    Sim& s = S();
    for (int pass = 0; pass < 8 && !s.events.empty(); ++pass) {
        const double now = Time::unscaledTime;
        std::vector<Event> due, later;
        for (Event& e : s.events) (e.due <= now ? due : later).push_back(std::move(e));
        // The queue is replaced before anything fires, because a callback may call Schedule or
        // Reset and change s.events while the loop runs.
        s.events = std::move(later);
        if (due.empty()) break;
        // Earlier due times go first; the stable sort keeps events with equal times in the order
        // they were scheduled.
        std::stable_sort(due.begin(), due.end(),
                         [](const Event& a, const Event& b) { return a.due < b.due; });
        for (Event& e : due) e.fire();
    }
}

// The stored choice survives runs; anything but a recorded choice reads as "not asked yet", and a
// damaged value is left in the store untouched until the player chooses again.
bool StoredChoice() {
    return PlayerPrefs::GetInt(ConsentSimulator::kStatusKey, 0) == kStoredObtained;
}

// The debug geography counts only when this device's id is in the list. With EEA and a listed
// device the result is true whatever the settings say; with an unlisted device, or geography
// Disabled, the settings decide.
bool InRegion(const ConsentRequestParameters& p) {
    if (p.debugSettings) {
        const auto& ids = p.debugSettings->testDeviceHashedIds;
        const bool testDevice =
            std::find(ids.begin(), ids.end(), ConsentSimulator::kDeviceHashedId) != ids.end();
        if (testDevice && p.debugSettings->debugGeography == DebugGeography::EEA) return true;
        if (testDevice && p.debugSettings->debugGeography == DebugGeography::NotEEA) return false;
    }
    return Settings::Current().consent.inConsentRegion;
}

// Closes the form and clears its callback without calling it, so a caller that still needs the
// callback or the preview flag must take them first. Does no harm when no form is open.
void ForgetForm() {
    Sim& s = S();
    Input::SetPointerCapture(&s, false);
    if (!s.formAlive.expired() && s.form) GameObject::Destroy(s.form);
    s.form = nullptr;
    s.formAlive.reset();
    s.dismissed = nullptr;
    s.preview = false;
}

// Catches a form that was destroyed from outside, for instance with its scene objects. It runs
// before s.form is tested, as a stale pointer would otherwise count as an open form; the waiting
// callback is dropped uncalled.
void Reconcile() {
    Sim& s = S();
    if (s.form && s.formAlive.expired()) {
        Input::SetPointerCapture(&s, false);
        s.form = nullptr;
        s.dismissed = nullptr;
        s.preview = false;
    }
}

GameObject* BuildForm() {
    Canvas* canvas = AdUi::PersistentCanvas("ConsentForm", AdUi::kConsentOrder);
    Transform* root = &canvas->transform();
    AdUi::Blocker(root, "Blocker", Color(0.02f, 0.03f, 0.06f, 0.82f));

    UIImage* panel = UIBuild::Picture(
        root, "Panel", {{940, 1300}},
        AdUi::PanelSprite("consent", 940, 1300, 56, Shade(Palette::kPanel, 0.08f), Palette::kPanel));
    Tw::Scale(panel->transform(), 0.92f, 0.3f)->From().SetEase(Ease::OutBack).SetUpdate(true);
    Transform* p = &panel->transform();

    UIBuild::Picture(
        p, "Shield", {{150, 170}, {0, -160}, {0.5f, 1}},
        Sprites::Paint("consent/shield", 150, 170, [](Painter& q) {
            std::vector<Vec2> outline{{75, 6}, {140, 30}, {136, 92}, {75, 164}, {14, 92}, {10, 30}};
            q.FillPolygon(outline, Palette::kCalm);
            std::vector<Vec2> inner{{75, 22}, {126, 41}, {123, 90}, {75, 146}, {27, 90}, {24, 41}};
            q.FillPolygon(inner, Shade(Palette::kCalm, -0.25f));
            q.Line({48, 86}, {68, 108}, 12, Palette::kText);
            q.Line({68, 108}, {106, 62}, 12, Palette::kText);
        }));

    UIBuild::Label(p, "Title", {{820, 100}, {0, -310}, {0.5f, 1}}, "Your privacy", 80, true, Palette::kText);
    Text* text =
        UIBuild::Label(p, "Body", UIBuild::Place{{800, 400}, {0, -390}, {0.5f, 1}}.WithPivot({0.5f, 1}),
                       "Velmora is free because it shows ads. With your consent, our ad partners may use "
                       "data from this device to choose ads that suit you.\n\nIf you decline, you still "
                       "see ads, just less personal ones.",
                       44, false, Palette::kTextMuted);
    text->alignment = TextAlign::UpperCenter;
    text->wrap = true;

    // The button handlers capture nothing and act on whichever form the shared state holds, so
    // real and preview forms can share this layout.
    AdUi::PillButton(p, "Agree", {{640, 140}, {0, 370}, {0.5f, 0}}, "Agree", Palette::kConfirm,
                     Shade(Palette::kConfirm, -0.3f), Palette::kText, [] { ConsentSimulator::Choose(true); });
    AdUi::PillButton(p, "Decline", {{640, 120}, {0, 210}, {0.5f, 0}}, "Decline",
                     Shade(Palette::kPanel, 0.25f), Shade(Palette::kPanel, 0.1f), Palette::kText,
                     [] { ConsentSimulator::Choose(false); });

    // The link takes the pointer over its whole place through a clear picture under its text.
    GameObject* policy = UIBuild::Label(p, "PrivacyPolicy", {{500, 120}, {0, 80}, {0.5f, 0}},
                                        "Privacy policy", 38, false, Palette::kLink)
                             ->gameObject;
    policy->AddComponent<UIImage>()->color = Color::Clear();
    policy->AddComponent<Button>()->onClick.AddListener([] {
        const std::string& url = Settings::Current().privacyPolicyUrl;
        if (!url.empty()) Device::OpenURL(url);
    });
    return canvas->gameObject;
}

}  // namespace

// The request is counted and remembered even when offline. Reachability is read at the call, the
// region only when the answer fires. A failed update leaves the result of an earlier successful
// one in force.
void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(const std::string& error)> done) {
    Sim& s = S();
    ++s.updates;
    s.last = parameters;
    if (!Online()) {
        Schedule(kAnswerDelay, [done] {
            if (done) done("network unreachable");
        });
        return;
    }
    // Both are captured by copy, since the caller's objects may be gone when the answer fires.
    Schedule(kAnswerDelay, [parameters, done] {
        Sim& sim = S();
        sim.informed = true;
        sim.formAvailable = InRegion(parameters);
        if (done) done("");
    });
}

bool ConsentInformation::IsConsentFormAvailable() {
    return S().informed && S().formAvailable;
}

// A stored choice wins even before the first update of a run. Without one the status is Unknown
// until an update succeeds, then Required or NotRequired by region.
ConsentStatus ConsentInformation::GetConsentStatus() {
    const Sim& s = S();
    if (StoredChoice()) return ConsentStatus::Obtained;
    if (!s.informed) return ConsentStatus::Unknown;
    return s.formAvailable ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool ConsentInformation::CanRequestAds() {
    const ConsentStatus status = GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

// Afterwards the status falls back to the run state: a player in a consent region who has been
// updated goes from Obtained to Required.
void ConsentInformation::ResetStoredChoice() {
    PlayerPrefs::DeleteKey(ConsentSimulator::kStatusKey);
    PlayerPrefs::DeleteKey(ConsentSimulator::kPersonalisedKey);
}

// Network and availability are checked when the answer fires, not at the call, so an update that
// finishes in between still counts. On failure the form is null and the error says why.
void ConsentForm::Load(LoadCallback done) {
    Schedule(kAnswerDelay, [done] {
        if (!done) return;
        if (!Online()) {
            done(nullptr, "network unreachable");
        } else if (!ConsentInformation::IsConsentFormAvailable()) {
            done(nullptr, "no consent form is available for this player");
        } else {
            done(std::make_shared<ConsentForm>(), "");
        }
    });
}

void ConsentForm::Show(std::function<void(const std::string& error)> dismissed) {
    Reconcile();
    Sim& s = S();
    if (s.form) {
        // The error goes through the queue like other answers; the form already open keeps its own
        // callback.
        Schedule(0, [dismissed] {
            if (dismissed) dismissed("a consent form is already open");
        });
        return;
    }
    s.form = BuildForm();
    s.formAlive = s.form->AliveToken();
    Input::SetPointerCapture(&s, true);
    s.dismissed = std::move(dismissed);
    s.preview = false;
    EnsureHost();
}

namespace ConsentSimulator {

// Events still queued are discarded, so their callbacks never run. The form must be closed first,
// because the fresh state no longer knows about it.
void Reset() {
    ForgetForm();
    S() = Sim{};
}

bool IsFormShowing() {
    Reconcile();
    return S().form != nullptr;
}

bool Choose(bool agree) {
    Reconcile();
    Sim& s = S();
    if (!s.form) return false;
    // Taken before ForgetForm, which clears both.
    const bool preview = s.preview;
    auto dismissed = std::move(s.dismissed);
    ForgetForm();
    if (preview) return true;
    PlayerPrefs::SetInt(kStatusKey, kStoredObtained);
    PlayerPrefs::SetInt(kPersonalisedKey, agree ? 1 : 0);
    Log::Debug(std::string("consent platform: the player ") + (agree ? "agreed" : "declined"));
    // The callback runs from the late step, after the button handler has returned and the choice
    // is stored, so it already sees status Obtained.
    Schedule(0, [dismissed] {
        if (dismissed) dismissed("");
    });
    return true;
}

// Needs both keys: after a decline the status key reads Obtained but this one holds 0, giving
// false.
bool PersonalisedAdsAllowed() {
    return StoredChoice() && PlayerPrefs::GetInt(kPersonalisedKey, 0) == 1;
}

const ConsentRequestParameters& LastRequest() {
    return S().last;
}
int UpdateRequests() {
    return S().updates;
}

void ShowPreview() {
    Reconcile();
    Sim& s = S();
    if (s.form) return;
    s.form = BuildForm();
    s.formAlive = s.form->AliveToken();
    Input::SetPointerCapture(&s, true);
    s.preview = true;
}

}  // namespace ConsentSimulator
}  // namespace Velmora
