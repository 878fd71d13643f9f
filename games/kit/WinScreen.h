#pragma once
// The one win screen frame every game builds its win (or game-over) screen on, so that they all
// read alike: a dimmed popup framed in the game's accent; the heading (and a line under it) at
// the top; the game's own content (stars, a board preview); the reward line, a coin and "+50"
// centred as one group; the coins the player now holds, always the wallet's total; and the
// buttons: the way on (Next, Replay) alone on the bottom row, the others (video, replay, share)
// centred in one row above it. Each game keeps its own words, amounts, buttons and motion.
//
// Also the win screens' motions that two or more games share.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/look/KitUI.h"
#include "games/kit/look/UIParticles.h"
#include "platform/object.h"
#include "platform/tween.h"

namespace Velmora::Kit {

struct WinButton {
    // Go: the way on (green pill); Video: a rewarded video (gold pill with the video icon);
    // Other: anything else, in the accent (an icon-only block when it has no text).
    enum class Role { Go, Video, Other };
    std::string name;
    std::string text;
    Role role = Role::Go;
    std::function<void()> onClick;
    std::optional<Art::Icon> icon;
};

// How far the game's top bar and bottom bar reach in from the canvas' top and bottom edges (canvas
// units), with anything standing on them: badges, a help line under the bar. A bar the game hides
// while its win screen is up counts as 0: the card may use that edge.
struct WinBars {
    float top = 0;
    float bottom = 0;
};

// Where a win card rests: its uniform scale (never above 1) and the y of its centre.
struct WinRest {
    float scale = 1;
    float y = 0;
};
// What a card keeps clear of a bar or a bare edge.
inline constexpr float kWinFitMargin = 30;
// The banner's strip along the bottom edge (the advert stands over it while a game plays): a card
// stays above it even where the game's bottom bar is hidden.
inline constexpr float kWinBannerStrip = 170;

// The card (`card`, its designed size) stays at `designedY` where it fits there between the bars
// with the margin (and above the banner's strip); otherwise it is scaled down only as far as the
// room needs (never up) and moved only as far as needed to lie inside it. On a canvas of any shape.
WinRest FitWinCard(Vec2 card, float designedY, Vec2 canvas, WinBars bars);

struct WinScreenLook {
    std::string name = "WinScreen";
    std::string heading;
    Color accent;
    std::string reward;      // "+50"; the game sets the real amount when it shows the screen
    std::string subheading;  // "" for none
    bool stars = false;      // three stars at the top of the body (`WinStars`)
    float bodyHeight = 0;    // room for the game's own content between the stars and the reward
    std::vector<WinButton> buttons;
    WinBars bars;  // where the game's bars are while the screen is up: the card fits between them
    // The game's own button feel (sound and bounce) in place of the shell's, when set.
    std::function<void(Button&)> feel;
};

struct WinScreenParts {
    UI::PopupParts popup;  // root (hidden; the game's component goes on it), dim, panel (what moves)
    Text* heading = nullptr;
    Text* subheading = nullptr;
    std::vector<Transform*> stars;  // the lit stars, left to right (with `stars`)
    Transform* body = nullptr;      // the game's content, centred in its place
    Transform* rewardLine = nullptr;
    Text* reward = nullptr;
    UI::CounterBadge total;
    std::vector<Button*> buttons;  // in the order given
    Button* ButtonNamed(const std::string& name) const;
    // The button of that name with `onClick` added to its clicks.
    Button* Wire(const std::string& name, std::function<void()> onClick) const;
};

// Sizes of the frame, for the games' layouts and the tests.
inline constexpr float kWinPanelWidth = 900;
inline constexpr float kWinRowHeight = 156;
inline constexpr float kWinButtonGap = 30;

WinScreenParts BuildWinScreen(Transform* canvas, const WinScreenLook& look);

// Three lit stars over their empty slots, the middle one larger and higher, centred on `centre`
// of `parent`; the lit ones are returned, left to right, for the game's motion.
std::vector<Transform*> WinStars(Transform* parent, Vec2 centre = {0, 0});
inline constexpr float kWinStarsHeight = 250;

// On the frame's root: keeps the coin total equal to the wallet (a video's bonus shows at once)
// and the reward line centred as its text changes, and keeps the card (the panel) at its rest for
// the canvas: placed there when the screen shows, and again when the window changes while the
// card stands still.
class WinFrame : public Component {
  public:
    UI::CounterBadge total;
    Text* reward = nullptr;
    Transform* rewardCoin = nullptr;
    Transform* panel = nullptr;
    WinBars bars;
    float restY = 0;  // where the game puts the card (its y where it fits)

    void OnEnable() override;
    void LateUpdate() override;
    void Refresh();
    WinRest Rest() const;
    // The card at its rest: scale and y.
    void PutAtRest();
    // The card's scale set for a motion that ends at the rest; the rest returned.
    WinRest ScaleForRest();

  private:
    long long shownCoins_ = -1;
    std::string laidOut_;
    Vec2 fittedFor_{0, 0};  // the canvas the card's scale was fitted for
};

// The rest of a kit win screen's card (`panel`) when the game puts it at `designedY` ({1,
// designedY} for a panel of no kit win screen).
WinRest WinCardRest(const Transform* panel, float designedY);
// For a game's own entrance: records `designedY` as the card's place, gives the card its fitted
// scale and returns the rest, the place the motion must end at.
WinRest SettleWinCard(Transform* panel, float designedY);

// ---- shared motions ----

// Grows each item from 0 to 1 in turn, `seconds` each (the tween library's ease unless given).
SequencePtr GrowInTurn(const std::vector<Transform*>& items, float seconds, std::optional<Ease> ease,
                       std::weak_ptr<void> alive);
// Scales `t` from 0 to 1 in `seconds` with OutBounce.
void PopInBounce(Transform* t, float seconds);
// The height a panel leaves the screen by: the screen's pixels, or the canvas' units where the
// canvas has more (a small window), so it is really out of sight.
float OffScreenHeight();

// The win screen that rises from below and grows its stars (Tumbleway, Unblock): `Rise()` shows
// it, moves the panel's y from -(screen height) to `shownY` (its fitted rest) in 0.3 s and then grows the
// stars in turn (0.3 s each); `Sink(action)` shrinks the stars in turn (0.1 s each) while the panel drops off
// the screen in 0.3 s, then hides it and runs the action. One sink at a time.
class RisingWinPopup : public Component {
  public:
    std::vector<Transform*> starList;
    Transform* containerUI = nullptr;
    Text* coinGameState = nullptr;  // the coins this win paid ("+50")
    Text* coinUser = nullptr;       // the wallet's total
    float shownY = 300;

    void Rise();
    void AnimateStarList();
    void Sink(std::function<void()> action);
    bool Closing() const { return closing_; }
    // The panel has risen and every star has grown.
    bool Settled() const;

  private:
    bool closing_ = false;
};

// The win screen whose panel slides up from 1.5 screen heights below to 0 (its fitted rest) in 0.25 s, then
// pops its buttons in turn (0.15 s each) and starts its particles (Ordering, Number Connect). The particles
// stop when it is hidden.
class SlidingWinPopup : public Component {
  public:
    Transform* content = nullptr;
    std::vector<Transform*> btn;
    std::vector<UIParticleBurst*> par;

    void SlideUp();
    void OnDisable() override;
    // The panel has arrived and every button has popped in.
    bool Settled() const;

  private:
    SequencePtr show_;
};

}  // namespace Velmora::Kit
