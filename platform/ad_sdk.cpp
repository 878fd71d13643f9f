/*
 * Simulates an ad platform inside the app: banners, interstitials, rewarded videos and app-open
 * ads are loaded, drawn and closed locally. All state sits in one Sim object, reached through S().
 * Public calls change that state at once but report through queued events, which a host component
 * delivers in LateUpdate before advancing the open ad's clock. Banners, interstitials and rewarded
 * videos each have a slot that must become Ready before showing, and their loads need Init to have
 * completed first. App-open ads are separate objects with their own handlers, but share the single
 * full-screen overlay.
 */
#include "platform/ad_sdk.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "platform/ad_sdk_ui.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/palette.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora {

// Lets the simulator mark an app-open ad as shown.
struct AppOpenAdAccess {
    static bool& Used(AppOpenAd& ad) { return ad.used_; }
};

namespace {

constexpr float kInitDelay = 0.3f;        // seconds until the platform reports it has started
constexpr float kFailDelay = 0.1f;        // an offline load reports its failure this soon
constexpr float kAppOpenMinShown = 1.0f;  // an auto-closing app-open splash stays this long
// Overlay layout: 60 canvas units clear at the edges, buttons at least 120 units.
constexpr float kEdge = 60;
constexpr float kCloseSize = 120;
// 60 + 120 / 2 = 120, so a 120-unit button centred here spans 60 to 180 and keeps the 60-unit edge
// clear.
constexpr float kTopRow = kEdge + kCloseSize / 2;  // centre of the top bar, from the top

// A slot goes from Empty to Loading to Ready. A failed load returns it to Empty, and so does
// showing the ad, or for a banner destroying it.
enum class Slot { Empty, Loading, Ready };
enum class Full { None, Interstitial, Rewarded, AppOpen };

// The due time is on the Now() clock, in unscaled seconds, and is compared only in LateUpdate.
struct Event {
    double due;
    std::function<void()> fire;
};

// The platform's own object: delivers events after every component's Update and runs the open ad.
class AdPlatformHost : public Component {
  public:
    void LateUpdate() override;
};

// The whole state of the platform. Raw object pointers are paired with weak alive tokens because
// the engine may destroy the objects on its own; test the token before touching the pointer. The
// labels, progress image and close button belong to the overlay and share its lifetime.
struct Sim {
    std::vector<Event> events;
    std::map<int, MediationListener> listeners;
    int nextListener = 1;

    bool initialized = false;
    bool paused = false;
    double pausedAt = 0;

    // These slots are passed by reference to Load, which keeps their address in a queued event.
    // That address stays valid because the Sim is a static that Reset assigns over in place.
    Slot banner = Slot::Empty, interstitial = Slot::Empty, rewarded = Slot::Empty;
    bool bannerWanted = false;  // displayed as soon as it is loaded
    bool bannerVisible = false;
    int bannerWidth = 0, bannerHeight = 0;
    GameObject* bannerObject = nullptr;
    std::weak_ptr<void> bannerAlive;

    Full showing = Full::None;
    double shownAt = 0;
    float length = 0;  // rewarded: video length; interstitial: close delay
    bool rewardPaid = false;
    bool closeReady = false;
    bool preview = false;  // a screenshot overlay: no events
    GameObject* overlay = nullptr;
    std::weak_ptr<void> overlayAlive;
    Text* countdown = nullptr;
    Text* hint = nullptr;
    UIImage* progress = nullptr;
    GameObject* closeButton = nullptr;
    std::function<void()> appOpenClosed;  // the shown app-open ad's dismissal handler

    std::weak_ptr<void> hostAlive;
    MediationSdk::Counters counters;
    int appOpenLoads = 0;
    int nextProduct = 0;
    // The fixed seed makes partial fill rates repeatable: the same sequence of loads gives the
    // same fills on each run, and again after Reset.
    std::mt19937 rng{20261223u};
};

Sim& S() {
    static Sim sim;
    return sim;
}

// Looked up on each use, so a changed knob such as autoClose takes effect on the next tick. An
// ad's length is the exception, because Open stores it when the ad appears.
const AdSimulatorSettings& Knobs() {
    return Settings::Current().adSimulator;
}
// Unscaled time keeps loads and countdowns running while the game has its time scale at zero.
double Now() {
    return Time::unscaledTime;
}
bool Online() {
    return Device::IsNetworkReachable();
}

// Creates the host on first need and again if the engine has destroyed it. Without a live host no
// event is delivered and no overlay advances. It is kept across scene loads so that pending events
// survive a scene change.
void EnsureHost() {
    Sim& s = S();
    if (!s.hostAlive.expired()) return;
    GameObject* host = GameObject::Create("AdPlatform");
    GameObject::DontDestroyOnLoad(host);
    host->AddComponent<AdPlatformHost>();
    s.hostAlive = host->AliveToken();
}

// Never runs the callback inline. Even a zero delay waits for the host's LateUpdate, so the
// calling method finishes its state changes before anyone reacts. Negative delays count as zero.
void Schedule(float delay, std::function<void()> fire) {
    EnsureHost();
    S().events.push_back({Now() + std::max(0.f, delay), std::move(fire)});
}

// Queues one event to every listener, delivered in the platform's next late step.
template <class Member, class... Args>
void Emit(Member member, Args... args) {
    // The arguments are captured by value, as the event outlives this call. The listener table is
    // read only at delivery, so a listener added after Emit but before delivery still hears the
    // event, and one removed in between does not.
    Schedule(0, [member, args...] {
        // A copy: a reaction may add or remove listeners.
        std::vector<MediationListener> targets;
        // The map is ordered by id, so listeners are called in the order they were added. One
        // removed by another's reaction still gets the event being delivered.
        for (auto& [id, l] : S().listeners) targets.push_back(l);
        for (auto& l : targets)
            if (l.*member) (l.*member)(args...);
    });
}

// Decides whether the network has an ad. Rates of 1 or more, or 0 or less, are settled without a
// random draw; at 0.7 a draw of 0.65 fills and one of 0.8 does not.
bool Fills() {
    const float rate = Knobs().fillRate;
    if (rate >= 1.f) return true;
    if (rate <= 0.f) return false;
    return std::uniform_real_distribution<float>(0.f, 1.f)(S().rng) < rate;
}

// One load of a slot through the network: latency, then fill or no fill.
void Load(Slot& slot, std::function<void()> ready, std::function<void(const std::string&)> failed) {
    // A refused call runs neither callback, so callers that owe their listeners an answer must
    // handle a busy slot before calling.
    if (slot != Slot::Empty) return;  // one at a time, and a ready ad stays until shown
    if (!Online()) {
        // The slot stays Empty on this path, so another load can be tried at once, even before the
        // failure is reported.
        Schedule(kFailDelay, [failed] { failed("network unreachable"); });
        return;
    }
    slot = Slot::Loading;
    Slot* target = &slot;
    Schedule(Knobs().loadLatency, [target, ready, failed] {
        if (*target != Slot::Loading) return;  // reset meanwhile
        // The connection is tested again because it may have dropped during the latency. Either
        // failure empties the slot before the callback runs, so a listener can request a new load
        // right away.
        if (!Online()) {
            *target = Slot::Empty;
            failed("network unreachable");
        } else if (!Fills()) {
            *target = Slot::Empty;
            failed("no fill");
        } else {
            *target = Slot::Ready;
            ready();
        }
    });
}

// ---- overlays ----

bool OverlayGone() {
    Sim& s = S();
    return s.showing != Full::None && s.overlayAlive.expired();
}

// The engine was cleared under the platform (tests): forget what was on screen.
void Reconcile() {
    // Public calls run this first so they never act on an overlay or banner that no longer exists.
    Sim& s = S();
    if (OverlayGone()) {
        // The capture must be released here as well, or presses would stay blocked with no ad left
        // to close. The dismissal handler is dropped without being called.
        Input::SetPointerCapture(&s, false);
        s.showing = Full::None;
        s.overlay = nullptr;
        s.countdown = nullptr;
        s.hint = nullptr;
        s.progress = nullptr;
        s.closeButton = nullptr;
        s.appOpenClosed = nullptr;
    }
    // Only the visible flag and pointer are cleared. The slot keeps its loaded ad, so
    // DisplayBanner can build the strip again.
    if (s.bannerVisible && s.bannerAlive.expired()) {
        s.bannerVisible = false;
        s.bannerObject = nullptr;
    }
}

void DestroyOverlay() {
    Sim& s = S();
    // The token is tested before the pointer because the engine may already have destroyed the
    // object, leaving the pointer dangling.
    if (!s.overlayAlive.expired() && s.overlay) GameObject::Destroy(s.overlay);
    s.overlay = nullptr;
    s.overlayAlive.reset();
    s.countdown = nullptr;
    s.hint = nullptr;
    s.progress = nullptr;
    s.closeButton = nullptr;
}

int NextProduct() {
    // One counter serves banners and full-screen ads alike, so successive ads differ: with three
    // products the order is 0, 1, 2, 0.
    return S().nextProduct++ % AdUi::ProductCount();
}

void CloseFromButton() {
    MediationSdk::Instance().Close();
}

// Bobbing, turning shapes on the video's placard: real time, so they move while the game is paused.
void Animate(Transform& t, float rise, float seconds, float delay) {
    // The target is worked out from the current position, so the piece must be placed before this
    // call. With a rise of 60, one placed at 185 swings between 185 and 245 without end.
    Tw::AnchorPos(t, t.anchoredPosition + Vec2{0, rise}, seconds)
        ->SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(delay)
        .SetUpdate(true);
}

// Builds the video screen and leaves the countdown, progress bar, hint and close button in Sim,
// where TickOverlay drives them. The countdown text starts empty and is filled on the first tick.
GameObject* BuildRewarded(float seconds) {
    Sim& s = S();
    const int product = NextProduct();
    const AdUi::Product& info = AdUi::ProductAt(product);
    Canvas* canvas = AdUi::PersistentCanvas("AdRewardedVideo", AdUi::kFullScreenOrder);
    Transform* root = &canvas->transform();
    AdUi::Blocker(root, "Blocker", Color::Hex(0x05070D));

    // The "video": a placard with the product's card, its bobbing emblem and a sweeping light.
    GameObject* placard =
        UIBuild::Picture(root, "Video", {{940, 1180}, {0, 80}}, AdUi::ProductCard(product, 940, 1180))
            ->gameObject;
    Tw::Scale(placard->transform, 1.02f, 1.6f)
        ->SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUpdate(true);
    // The game's own picture, bobbing three times over between the brand line and the tagline.
    for (int i = 0; i < 3; ++i) {
        UIImage* piece = UIBuild::Picture(&placard->transform, "Piece" + std::to_string(i),
                                          {{130, 130}, {-250.f + 250.f * i, 185}, {0.5f, 0}},
                                          AdUi::ProductAvatar(product, 130));
        // Starts of 0, 0.18 and 0.36 seconds put the three pieces out of step, so they move as a
        // wave.
        Animate(piece->transform(), 60, 0.55f, 0.18f * i);
    }
    // The title and tagline stand under the card's emblem, clear of it.
    const float titleY = AdUi::ProductCardEmblemBottom(940, 1180) - 20 - 110 / 2.f;
    UIBuild::Label(&placard->transform, "Title", {{860, 110}, {0, titleY}, {0.5f, 0}}, info.title, 92, true,
                   Palette::kText);
    UIBuild::Label(&placard->transform, "Tagline", {{860, 70}, {0, titleY - 88}, {0.5f, 0}}, info.tagline, 48,
                   false, Color(1, 1, 1, 0.85f));
    UIBuild::Label(&placard->transform, "Brand", {{860, 60}, {0, 80}, {0.5f, 0}},
                   "Free in the Velmora collection", 40, false, Color(1, 1, 1, 0.7f));

    // Top bar: the badge, the countdown and the close button (an early close pays nothing).
    AdUi::AdBadge(root, "AdBadge", {AdUi::AdBadgeSize(54), {kEdge + 46, -kTopRow}, {0, 1}});
    s.countdown = UIBuild::Label(root, "Countdown", {{640, 80}, {0, -kTopRow}, {0.5f, 1}}, "", 50, true,
                                 Palette::kText);
    Button* close = AdUi::CloseButton(root, "Close", {{kCloseSize, kCloseSize}, {-kTopRow, -kTopRow}, {1, 1}},
                                      CloseFromButton);
    s.closeButton = close->gameObject;

    // Bottom: how much of the video has played.
    UIImage* track = UIBuild::Picture(root, "Progress", {{900, 26}, {0, 150}, {0.5f, 0}},
                                      AdUi::BarSprite("track", 900, 26, Color(1, 1, 1, 0.18f)));
    s.progress = UIBuild::Picture(&track->transform(), "Fill", UIBuild::Whole(),
                                  AdUi::BarSprite("fill", 900, 26, Color::Hex(0xFFD23F)));
    s.progress->type = UIImage::Type::Filled;
    s.progress->fillMethod = UIImage::FillMethod::Horizontal;
    s.progress->fillAmount = 0;
    s.hint = UIBuild::Label(root, "Hint", {{900, 60}, {0, 80}, {0.5f, 0}},
                            "Watch to the end to get your reward", 40, false, Palette::kTextMuted);
    (void)seconds;
    return canvas->gameObject;
}

GameObject* BuildInterstitial() {
    Sim& s = S();
    const int product = NextProduct();
    const AdUi::Product& info = AdUi::ProductAt(product);
    Canvas* canvas = AdUi::PersistentCanvas("AdInterstitial", AdUi::kFullScreenOrder);
    Transform* root = &canvas->transform();
    UIImage* back = AdUi::Blocker(root, "Blocker", Color::White());
    // The name includes the product number because the top colour depends on that product's
    // accent; the app-open gradient has fixed colours and a single name.
    back->sprite = AdUi::Gradient("interstitial/" + std::to_string(product), Shade(info.accent, -0.55f),
                                  Palette::kBackgroundBottom);

    UIImage* card =
        UIBuild::Picture(root, "Card", {{900, 1100}, {0, 120}}, AdUi::ProductCard(product, 900, 1100));
    Tw::Scale(card->transform(), 0.9f, 0.35f)->From().SetEase(Ease::OutBack).SetUpdate(true);
    UIBuild::Label(&card->transform(), "Title", {{820, 110}, {0, 400}, {0.5f, 0}}, info.title, 96, true,
                   Palette::kText);
    UIBuild::Label(&card->transform(), "Tagline", {{820, 70}, {0, 300}, {0.5f, 0}}, info.tagline, 48, false,
                   Color(1, 1, 1, 0.85f));
    // A click is only reported to listeners. The ad stays open until it is closed.
    AdUi::PillButton(&card->transform(), "Install", {{520, 130}, {0, 150}, {0.5f, 0}}, "Play now",
                     Color::Hex(0xFFD23F), Color::Hex(0xF0A81C), Color::Hex(0x1A1A1A), [] {
                         Log::Debug("ad platform: interstitial clicked");
                         Emit(&MediationListener::interstitialClicked);
                     });

    UIBuild::Label(root, "Brand", {{900, 70}, {0, 260}, {0.5f, 0}}, "Free in the Velmora collection", 46,
                   false, Palette::kTextMuted);

    AdUi::AdBadge(root, "AdBadge", {AdUi::AdBadgeSize(54), {kEdge + 46, -kTopRow}, {0, 1}});
    // The countdown disc and the close button share this place, so only one of them may be active
    // at a time. TickOverlay swaps them when the delay has run out.
    const UIBuild::Place topRight{{kCloseSize, kCloseSize}, {-kTopRow, -kTopRow}, {1, 1}};
    UIImage* count =
        UIBuild::Picture(root, "Countdown", topRight, Sprites::Paint("ads/disc", 120, 120, [](Painter& p) {
                             p.FillCircle({60, 60}, 55, Color(0, 0, 0, 0.55f));
                         }));
    UIImage* ring = UIBuild::Picture(&count->transform(), "Ring", UIBuild::Whole(),
                                     Sprites::Paint("ads/ring", 120, 120, [](Painter& p) {
                                         p.Ring({60, 60}, 50, 7, Color(1, 1, 1, 0.9f));
                                     }));
    ring->type = UIImage::Type::Filled;
    ring->fillMethod = UIImage::FillMethod::Radial360;
    // The ring hangs directly under the disc. TickOverlay relies on that when it hides the ring's
    // parent to remove disc, ring and seconds together.
    s.progress = ring;
    s.countdown =
        UIBuild::Label(&count->transform(), "Seconds", UIBuild::Whole(), "", 46, true, Palette::kText);
    Button* close = AdUi::CloseButton(root, "Close", topRight, CloseFromButton);
    s.closeButton = close->gameObject;
    s.closeButton->SetActive(false);
    return canvas->gameObject;
}

GameObject* BuildAppOpen() {
    Sim& s = S();
    const int product = NextProduct();
    const AdUi::Product& info = AdUi::ProductAt(product);
    Canvas* canvas = AdUi::PersistentCanvas("AdAppOpen", AdUi::kFullScreenOrder);
    Transform* root = &canvas->transform();
    UIImage* back = AdUi::Blocker(root, "Blocker", Color::White());
    back->sprite = AdUi::Gradient("appopen", Palette::kBackgroundTop, Palette::kBackgroundBottom);

    UIBuild::Label(root, "Welcome", {{960, 140}, {0, -300}, {0.5f, 1}}, "Welcome back", 110, true,
                   Palette::kText);
    UIBuild::Label(root, "Sponsored", {{960, 70}, {0, -420}, {0.5f, 1}}, "A word from our sponsor", 48, false,
                   Palette::kTextMuted);

    UIImage* card =
        UIBuild::Picture(root, "Card", {{820, 900}, {0, -20}}, AdUi::ProductCard(product, 820, 900));
    UIBuild::Label(&card->transform(), "Title", {{760, 100}, {0, 230}, {0.5f, 0}}, info.title, 86, true,
                   Palette::kText);
    UIBuild::Label(&card->transform(), "Tagline", {{760, 64}, {0, 140}, {0.5f, 0}}, info.tagline, 44, false,
                   Color(1, 1, 1, 0.85f));
    AdUi::AdBadge(&card->transform(), "AdBadge", {AdUi::AdBadgeSize(50), {80, -60}, {0, 1}});

    // The button calls AppOpenSimulator::Close because MediationSdk::Close leaves app-open ads
    // alone and returns false for them.
    Button* go = AdUi::PillButton(root, "Continue", {{640, 140}, {0, 260}, {0.5f, 0}}, "Continue to app",
                                  Palette::kCalm, Shade(Palette::kCalm, -0.3f), Palette::kText,
                                  [] { AppOpenSimulator::Close(); });
    s.closeButton = go->gameObject;
    return canvas->gameObject;
}

// Puts one full-screen ad on screen and starts its clock. It does not check whether another ad is
// open: the Show methods refuse that case beforehand, while the previews replace what is there.
void Open(Full kind, float length, bool preview) {
    Sim& s = S();
    // Must come before the build step, which stores new label and button pointers in Sim; run
    // afterwards, it would clear them and destroy nothing but the old overlay's successor.
    DestroyOverlay();
    s.showing = kind;
    s.shownAt = Now();
    s.length = length;
    s.rewardPaid = false;
    // MediationSdk::Close refuses an interstitial until this is true. Rewarded videos can be
    // closed at any moment, with the reward at stake instead.
    s.closeReady = kind != Full::Interstitial || length <= 0;
    s.preview = preview;
    GameObject* o = nullptr;
    switch (kind) {
        case Full::Rewarded:
            o = BuildRewarded(length);
            break;
        case Full::Interstitial:
            o = BuildInterstitial();
            break;
        case Full::AppOpen:
            o = BuildAppOpen();
            break;
        case Full::None:
            break;
    }
    s.overlay = o;
    s.overlayAlive = o ? o->AliveToken() : std::weak_ptr<void>{};
    // The game under a full-screen ad sees no presses until it closes.
    Input::SetPointerCapture(&s, o != nullptr);
    EnsureHost();
}

// Clears the preview flag too, so a closing method must copy that flag beforehand to know whether
// to send its event.
void EndFullScreen() {
    Sim& s = S();
    DestroyOverlay();
    Input::SetPointerCapture(&s, false);
    s.showing = Full::None;
    s.preview = false;
}

// The running overlay's clock: countdowns, the reward, the close button, the knobs.
void TickOverlay() {
    Sim& s = S();
    // A paused app freezes the overlay here, and OnApplicationPause moves shownAt forward on
    // return so the elapsed time carries on where it stopped.
    if (s.showing == Full::None || s.paused) return;
    const double elapsed = Now() - s.shownAt;
    const AdSimulatorSettings& knobs = Knobs();
    if (s.showing == Full::Rewarded) {
        const float length = std::max(s.length, 0.f);
        const double left = std::max(0.0, length - elapsed);
        if (s.progress) s.progress->fillAmount = length > 0 ? float(std::min(1.0, elapsed / length)) : 1.f;
        // The rewardPaid flag makes this run once per video. A length of zero or less counts as
        // watched on the first tick.
        if (!s.rewardPaid && elapsed >= length) {
            s.rewardPaid = true;
            if (s.countdown) s.countdown->text = "Reward earned!";
            if (s.hint) s.hint->text = "Close the video to go back to your game";
            if (s.closeButton)  // the way out now pays: point at it
                Tw::Scale(s.closeButton->transform, 1.12f, 0.45f)
                    ->SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetUpdate(true);
            if (!s.preview) Emit(&MediationListener::rewardedRewarded);
        } else if (!s.rewardPaid && s.countdown) {
            // Rounds up, so a 15-second video at 3.2 seconds has 11.8 left and shows 12, and zero
            // is not shown before the reward is due.
            s.countdown->text = "Reward in " + std::to_string(int(std::ceil(left))) + " s";
        }
        // Halfway through, 15 seconds into a 30-second video, the simulated viewer leaves. Since
        // rewardPaid is still false, listeners get the closed event without a reward.
        if (!s.preview && !s.rewardPaid && knobs.rewardedEarlyClose && elapsed >= length * 0.5) {
            Log::Debug("ad platform: the viewer closed the rewarded video early");
            MediationSdk::Instance().Close();
            // Close has destroyed the overlay and reset the state, so nothing below may run for
            // this ad.
            return;
        }
        // The reward event was queued before the closed event, and delivery keeps that order, so
        // listeners learn of the reward first even when both fall in the same tick.
        if (!s.preview && s.rewardPaid && knobs.autoClose) MediationSdk::Instance().Close();
    } else if (s.showing == Full::Interstitial) {
        const double left = std::max(0.0, s.length - elapsed);
        if (!s.closeReady) {
            if (s.countdown) s.countdown->text = std::to_string(int(std::ceil(left)));
            // The ring empties as time passes: with a 5-second delay, 2 seconds in, it is filled
            // to 3 / 5 = 0.6 and the label reads 3.
            if (s.progress) s.progress->fillAmount = s.length > 0 ? float(left / s.length) : 0.f;
            if (elapsed >= s.length) {
                s.closeReady = true;
                if (s.closeButton) s.closeButton->SetActive(true);
                if (s.progress) s.progress->transform().parent()->gameObject->SetActive(false);
            }
        }
        if (!s.preview && s.closeReady && knobs.autoClose) MediationSdk::Instance().Close();
    } else if (s.showing == Full::AppOpen) {
        if (!s.preview && knobs.autoClose && elapsed >= kAppOpenMinShown) AppOpenSimulator::Close();
    }
}

void AdPlatformHost::LateUpdate() {
    Sim& s = S();
    // Runs before delivery, so handlers and TickOverlay do not meet pointers to objects the engine
    // has removed.
    Reconcile();
    // Events queued while delivering wait for a later pass of this same step, in due order.
    for (int pass = 0; pass < 8 && !s.events.empty(); ++pass) {
        const double now = Now();
        std::vector<Event> due, later;
        // Due events move to a local list first. Handlers may queue new events while it is being
        // walked, and adding to the list under iteration would invalidate it.
        for (Event& e : s.events) (e.due <= now ? due : later).push_back(std::move(e));
        s.events = std::move(later);
        if (due.empty()) break;
        // Stability matters: events with the same due time keep the order they were queued in,
        // such as opened before show succeeded.
        std::stable_sort(due.begin(), due.end(),
                         [](const Event& a, const Event& b) { return a.due < b.due; });
        for (Event& e : due) e.fire();
    }
    // Ticking after delivery means that what the overlay emits here reaches listeners in the next
    // LateUpdate.
    TickOverlay();
}

// ---- banner ----

void BuildBanner() {
    Sim& s = S();
    // A hidden banner is reused with its product and size, so a new bannerHeight has no effect
    // until the old object is gone.
    if (!s.bannerAlive.expired()) return;
    const int product = NextProduct();
    const AdUi::Product& info = AdUi::ProductAt(product);
    Canvas* canvas = AdUi::PersistentCanvas("AdBanner", AdUi::kBannerOrder);
    // Converts pixels to canvas units: 168 pixels at a scale factor of 0.5 give 336 units. The
    // lower bound prevents a division by zero.
    const float height = float(s.bannerHeight) / std::max(Canvas::ScaleFactor(), 1e-3f);
    UIImage* back =
        UIBuild::Picture(&canvas->transform(), "Banner",
                         UIBuild::Place{{0, height}, {0, 0}, {0, 0}}.StretchedTo({1, 0}).WithPivot({0.5f, 0}),
                         AdUi::Gradient("banner", Color::Hex(0xF7F8FC), Color::Hex(0xDDE2EE)));
    back->raycastTarget = true;
    Transform* strip = &back->transform();
    UIImage* line = UIBuild::Picture(
        strip, "Edge", UIBuild::Place{{0, 4}, {0, 0}, {0, 1}}.StretchedTo({1, 1}).WithPivot({0.5f, 1}),
        nullptr);
    line->color = Shade(info.accent, -0.1f);

    // The badge in the top-left corner, the icon and the texts after it.
    const float badge = height * 0.22f;
    AdUi::AdBadge(strip, "AdBadge",
                  {AdUi::AdBadgeSize(badge), {badge * 0.85f + 18, -badge * 0.5f - 18}, {0, 1}});
    const float icon = height * 0.68f;
    const float iconLeft = badge * 1.7f + 36;
    UIBuild::Picture(strip, "Icon",
                     UIBuild::Place{{icon, icon}, {iconLeft, -4}, {0, 0.5f}}.WithPivot({0, 0.5f}),
                     AdUi::ProductIcon(product, std::max(16, int(icon))));
    const float textLeft = iconLeft + icon + 28;
    const float button = std::max(220.f, height * 1.5f);
    // What remains between the icon and the button. For a strip 200 high on a canvas 1080 wide,
    // the text starts at 274.8 and the button takes 300, leaving 445.2; on narrow canvases the
    // width does not drop below 240.
    const float textWidth = std::max(240.f, Canvas::Size().x - textLeft - button - 60);
    // Two lines beside the icon, the title above its middle and the tagline below, read from the left.
    Text* titleText =
        UIBuild::Line(strip, "Title",
                      UIBuild::Place{{textWidth, height * 0.36f}, {textLeft, 2}, {0, 0.5f}}.WithPivot({0, 0}),
                      info.title, height * 0.3f, true, Color::Hex(0x1C2233));
    Text* taglineText =
        UIBuild::Line(strip, "Tagline",
                      UIBuild::Place{{textWidth, height * 0.3f}, {textLeft, -2}, {0, 0.5f}}.WithPivot({0, 1}),
                      info.tagline, height * 0.21f, false, Color::Hex(0x4A5470));
    for (Text* t : {titleText, taglineText}) {
        t->alignment = TextAlign::MiddleLeft;
        t->bestFit = true;  // a narrow phone shrinks the line rather than breaking it
    }
    // The height is at least 120 units where the strip allows, but stays 16 below the strip's own
    // height. The offset keeps the button's right side 60 units from the edge.
    AdUi::PillButton(strip, "Open",
                     {{button, std::min(std::max(120.f, height * 0.56f), height - 16)},
                      {-(button / 2 + kEdge), 0},
                      {1, 0.5f}},
                     "Play", info.accent, Shade(info.accent, -0.25f), Palette::kText, [] {
                         Log::Debug("ad platform: banner clicked");
                         Emit(&MediationListener::bannerClicked);
                     });
    s.bannerObject = canvas->gameObject;
    s.bannerAlive = canvas->gameObject->AliveToken();
}

// Builds the strip on first display, then only toggles it. Hiding without a strip just records the
// state.
void SetBannerVisible(bool visible) {
    Sim& s = S();
    if (visible) {
        BuildBanner();
        if (s.bannerObject) s.bannerObject->SetActive(true);
    } else if (!s.bannerAlive.expired() && s.bannerObject) {
        s.bannerObject->SetActive(false);
    }
    // Only a change from hidden to visible counts, so this test must come before the flag is
    // updated.
    if (visible && !s.bannerVisible) ++s.counters.bannerDisplays;
    s.bannerVisible = visible;
}

}  // namespace

// ---------------------------------------------------------------- mediation platform

MediationSdk& MediationSdk::Instance() {
    static MediationSdk sdk;
    return sdk;
}

void MediationSdk::StartAdQuality(const std::string& appKey) {
    // The key itself stays out of the log.
    Log::Debug(std::string("ad platform: ad quality started") +
               (appKey.empty() ? " without an app key" : ""));
}

// Start-up completes 0.3 seconds later through the event queue; until then banner and interstitial
// loads fail. The formats are only counted for the log and do not limit what can be loaded.
void MediationSdk::Init(const std::string& appKey, const std::vector<AdFormat>& formats,
                        std::function<void()> onComplete) {
    Reconcile();
    ++S().counters.initCalls;
    Log::Debug("ad platform: starting with " + std::to_string(formats.size()) + " ad formats" +
               (appKey.empty() ? std::string(" and no app key") : std::string()));
    Schedule(kInitDelay, [onComplete] {
        // Set before the callback so that onComplete can start loading ads straight away.
        S().initialized = true;
        if (onComplete) onComplete();
    });
}

bool MediationSdk::IsInitialized() const {
    return S().initialized;
}
void MediationSdk::ValidateIntegration() {
    Log::Debug("ad platform: integration is valid (local simulator)");
}
void MediationSdk::TrackNetworkState(bool on) {
    Log::Debug(std::string("ad platform: network tracking ") + (on ? "on" : "off"));
}

void MediationSdk::OnApplicationPause(bool paused) {
    Sim& s = S();
    // A repeated pause must not overwrite pausedAt, or the time already spent in the background
    // would count as watched.
    if (paused == s.paused) return;
    s.paused = paused;
    if (paused) {
        s.pausedAt = Now();
    } else {
        // A video does not play on while the app is in the background.
        s.shownAt += Now() - s.pausedAt;
    }
}

// Ids start at 1 and grow without reuse until Reset, so an old id cannot remove a newer listener.
// Removing an unknown id does nothing.
int MediationSdk::AddListener(MediationListener listener) {
    Sim& s = S();
    const int id = s.nextListener++;
    s.listeners[id] = std::move(listener);
    return id;
}

void MediationSdk::RemoveListener(int id) {
    S().listeners.erase(id);
}

int MediationSdk::MaxAdaptiveBannerHeight(int widthPixels) const {
    // An adaptive strip: about 0.156 of the width (a phone banner's proportion), but never more
    // than an eighth of the screen's height (landscape windows), within 50..400 px.
    const double byWidth = widthPixels * 0.156;
    const double byHeight = Screen::height > 0 ? Screen::height * 0.125 : byWidth;
    // On a 1080 by 1920 screen the width gives 168 and the height 240, so the result is 168. On
    // 1920 by 1080 they give 300 and 135, so the height wins with 135.
    return std::clamp(int(std::lround(std::min(byWidth, byHeight))), 50, 400);
}

void MediationSdk::LoadBanner(int widthPixels, int heightPixels, BannerPosition position) {
    Reconcile();
    Sim& s = S();
    (void)position;
    if (!s.initialized) {
        Emit(&MediationListener::bannerLoadFailed, std::string("platform not started"));
        return;
    }
    s.bannerWidth = widthPixels;
    s.bannerHeight = heightPixels > 0 ? heightPixels : MaxAdaptiveBannerHeight(widthPixels);
    // A banner that is already loaded is announced again, so the caller still gets an answer. If a
    // load is in progress, the call returns silently and that load's result serves as the answer.
    if (s.banner == Slot::Ready) {
        Emit(&MediationListener::bannerLoaded);
        return;
    }
    if (s.banner == Slot::Loading) return;
    // Counts loads that start while online; an offline attempt fails without being counted.
    if (Online()) ++s.counters.bannerLoads;
    Load(
        s.banner,
        [] {
            Sim& sim = S();
            // Covers DisplayBanner being called before the load finished. The strip is shown
            // before bannerLoaded is queued, so listeners already find it visible.
            if (sim.bannerWanted) SetBannerVisible(true);
            Emit(&MediationListener::bannerLoaded);
        },
        [](const std::string& e) { Emit(&MediationListener::bannerLoadFailed, e); });
}

void MediationSdk::DisplayBanner() {
    Reconcile();
    Sim& s = S();
    s.bannerWanted = true;
    if (s.banner == Slot::Ready) SetBannerVisible(true);
}

void MediationSdk::HideBanner() {
    Reconcile();
    // The loaded ad is kept, so a later DisplayBanner needs no new load.
    S().bannerWanted = false;
    SetBannerVisible(false);
}

void MediationSdk::DestroyBanner() {
    Reconcile();
    Sim& s = S();
    s.bannerWanted = false;
    s.bannerVisible = false;
    if (!s.bannerAlive.expired() && s.bannerObject) GameObject::Destroy(s.bannerObject);
    s.bannerObject = nullptr;
    s.bannerAlive.reset();
    // A load in progress is not cancelled. It still ends as Ready, but with bannerWanted off the
    // strip stays off the screen.
    if (s.banner == Slot::Ready) s.banner = Slot::Empty;
}

void MediationSdk::LoadInterstitial() {
    Reconcile();
    Sim& s = S();
    if (!s.initialized) {
        Emit(&MediationListener::interstitialLoadFailed, std::string("platform not started"));
        return;
    }
    // Unlike LoadBanner, a call with an ad already loaded sends no event; use IsInterstitialReady
    // to find out.
    if (s.interstitial != Slot::Empty) return;
    if (Online()) ++s.counters.interstitialLoads;
    Load(
        s.interstitial, [] { Emit(&MediationListener::interstitialReady); },
        [](const std::string& e) { Emit(&MediationListener::interstitialLoadFailed, e); });
}

bool MediationSdk::IsInterstitialReady() const {
    return S().interstitial == Slot::Ready;
}

void MediationSdk::ShowInterstitial() {
    Reconcile();
    Sim& s = S();
    if (s.showing != Full::None) {
        Emit(&MediationListener::interstitialShowFailed, std::string("another ad is open"));
        return;
    }
    if (s.interstitial != Slot::Ready) {
        Emit(&MediationListener::interstitialShowFailed, std::string("no interstitial ready"));
        return;
    }
    // Emptied on showing rather than on closing, so the next interstitial can load while this one
    // is still on screen.
    s.interstitial = Slot::Empty;
    ++s.counters.interstitialShows;
    Open(Full::Interstitial, Knobs().interstitialCloseDelay, false);
    Emit(&MediationListener::interstitialOpened);
    Emit(&MediationListener::interstitialShowSucceeded);
}

void MediationSdk::LoadRewardedVideo() {
    Reconcile();
    Sim& s = S();
    // Counts each call, including those that return early, while rewardedLoads counts only loads
    // begun online.
    ++s.counters.rewardedLoadCalls;
    if (!s.initialized) return;  // rewarded videos load on their own once the platform has started
    if (s.rewarded != Slot::Empty) return;
    if (Online()) ++s.counters.rewardedLoads;
    Load(
        s.rewarded, [] { Emit(&MediationListener::rewardedAvailable); },
        [](const std::string& e) {
            // The unavailable event carries no reason, so the log is where the cause of a failure
            // can be found.
            Log::Debug("ad platform: rewarded video load failed: " + e);
            Emit(&MediationListener::rewardedUnavailable);
        });
}

bool MediationSdk::IsRewardedVideoAvailable() const {
    return S().rewarded == Slot::Ready;
}

void MediationSdk::ShowRewardedVideo() {
    Reconcile();
    Sim& s = S();
    if (s.showing != Full::None) {
        Emit(&MediationListener::rewardedShowFailed, std::string("another ad is open"));
        return;
    }
    if (s.rewarded != Slot::Ready) {
        Emit(&MediationListener::rewardedShowFailed, std::string("no rewarded video ready"));
        return;
    }
    // A rewarded video needs the network when shown as well as when loaded. The slot stays Ready
    // on this path, so the same video can be shown once the connection returns.
    if (!Online()) {
        Emit(&MediationListener::rewardedShowFailed, std::string("network unreachable"));
        return;
    }
    s.rewarded = Slot::Empty;
    ++s.counters.rewardedShows;
    Open(Full::Rewarded, Knobs().rewardedLength, false);
    Emit(&MediationListener::rewardedOpened);
    Emit(&MediationListener::rewardedUnavailable);
}

void MediationSdk::Reset() {
    Sim& s = S();
    // Objects must be destroyed and the capture released before the assignment below, which
    // forgets the pointers. After it, listeners, queued events and counters are gone, and Init has
    // to be called again.
    DestroyOverlay();
    Input::SetPointerCapture(&s, false);
    if (!s.bannerAlive.expired() && s.bannerObject) GameObject::Destroy(s.bannerObject);
    s = Sim{};
}

// Covers interstitials and rewarded videos only; app-open ads are reported by
// AppOpenSimulator::IsShowing.
bool MediationSdk::IsShowingFullScreen() const {
    Reconcile();
    return S().showing == Full::Interstitial || S().showing == Full::Rewarded;
}
bool MediationSdk::IsRewardedShowing() const {
    Reconcile();
    return S().showing == Full::Rewarded;
}
bool MediationSdk::IsInterstitialShowing() const {
    Reconcile();
    return S().showing == Full::Interstitial;
}
bool MediationSdk::IsBannerVisible() const {
    Reconcile();
    return S().bannerVisible;
}

// Returns true only if it closed an ad. It gives false when nothing is open, while an
// interstitial's delay is running, and for app-open ads.
bool MediationSdk::Close() {
    Reconcile();
    Sim& s = S();
    // Copied now because EndFullScreen resets it, and a preview must close without sending the
    // closed event.
    const bool preview = s.preview;
    if (s.showing == Full::Interstitial) {
        if (!s.closeReady) return false;
        EndFullScreen();
        if (!preview) Emit(&MediationListener::interstitialClosed);
        return true;
    }
    if (s.showing == Full::Rewarded) {
        if (!s.rewardPaid) Log::Debug("ad platform: rewarded video closed before its end; no reward");
        EndFullScreen();
        if (!preview) Emit(&MediationListener::rewardedClosed);
        return true;
    }
    return false;
}

void MediationSdk::ShowRewardedPreview() {
    Reconcile();
    Open(Full::Rewarded, Knobs().rewardedLength, true);
}

void MediationSdk::ShowInterstitialPreview() {
    Reconcile();
    Open(Full::Interstitial, Knobs().interstitialCloseDelay, true);
}

void MediationSdk::ShowBannerPreview() {
    Reconcile();
    Sim& s = S();
    // Without an earlier LoadBanner there is no height yet, so one is derived from the screen's
    // width. The banner slot is left as it is.
    if (s.bannerHeight <= 0) s.bannerHeight = MaxAdaptiveBannerHeight(Screen::width);
    SetBannerVisible(true);
}

const MediationSdk::Counters& MediationSdk::counters() const {
    return S().counters;
}

// ---------------------------------------------------------------- ad network: app-open ads

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done) {
    (void)request;
    Reconcile();
    // Counts each request, including those that fail for want of an id or a connection.
    ++S().appOpenLoads;
    if (adUnitId.empty()) {
        Schedule(kFailDelay, [done] {
            if (done) done(nullptr, "no ad unit id");
        });
        return;
    }
    if (!Online()) {
        Schedule(kFailDelay, [done] {
            if (done) done(nullptr, "network unreachable");
        });
        return;
    }
    // App-open loads use no slot, so several can run at once and each successful one hands its
    // callback a new ad object. Without a callback, nothing is created.
    Schedule(Knobs().loadLatency, [adUnitId, done] {
        if (!done) return;
        if (!Online()) {
            done(nullptr, "network unreachable");
        } else if (!Fills()) {
            done(nullptr, "no fill");
        } else {
            done(std::make_shared<AppOpenAd>(adUnitId), "");
        }
    });
}

std::string AppOpenAd::TestAdUnitId() {
    return Settings::Current().adUnits.appOpenTest;
}

void AppOpenAd::Show() {
    Reconcile();
    Sim& s = S();
    // Events carry copies of the handlers: a handler may drop the last reference to this ad.
    auto failed = OnAdFullScreenContentFailed;
    if (AppOpenAdAccess::Used(*this) || s.showing != Full::None) {
        const std::string why =
            AppOpenAdAccess::Used(*this) ? "the ad was already shown" : "another ad is open";
        Schedule(0, [failed, why] {
            if (failed) failed(why);
        });
        return;
    }
    // An ad object can be shown once; another showing needs a new load. A refusal because another
    // ad is open happens before this point and leaves the object usable.
    AppOpenAdAccess::Used(*this) = true;
    auto opened = OnAdFullScreenContentOpened;
    auto impression = OnAdImpressionRecorded;
    auto paid = OnAdPaid;
    Open(Full::AppOpen, 0, false);
    // Kept in Sim rather than read from the ad on closing, because the ad object may be gone by
    // then. Handlers assigned after Show have no effect on this showing.
    s.appOpenClosed = OnAdFullScreenContentClosed;
    // A single event makes the three calls, which fixes their order: opened, impression, paid.
    Schedule(0, [opened, impression, paid] {
        if (opened) opened();
        if (impression) impression();
        if (paid) paid(1250, "USD");
    });
}

namespace AppOpenSimulator {
bool IsShowing() {
    Reconcile();
    return S().showing == Full::AppOpen;
}

bool Close() {
    Reconcile();
    Sim& s = S();
    if (s.showing != Full::AppOpen) return false;
    const bool preview = s.preview;
    auto closed = std::move(s.appOpenClosed);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    s.appOpenClosed = nullptr;
    EndFullScreen();
    if (!preview) {
        // Queued, so the handler runs after the overlay is gone and can open another ad.
        Schedule(0, [closed] {
            if (closed) closed();
        });
    }
    return true;
}

int LoadRequests() {
    return S().appOpenLoads;
}

void ShowPreview() {
    Reconcile();
    Open(Full::AppOpen, 0, true);
}
}  // namespace AppOpenSimulator

}  // namespace Velmora
