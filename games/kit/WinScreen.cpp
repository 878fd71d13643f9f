/*
 * Builds a win card from a WinScreenLook and moves it on and off the screen. The build adds up
 * heights from top to bottom, places the items by them, puts a WinFrame on the popup's root and
 * leaves the popup hidden. While shown, the frame polls the coin count and the reward text, and
 * refits the card when the canvas changes size. The rising and sliding popups first ask
 * SettleWinCard for the card's scale and resting height, then start it below the screen and tween
 * it up to that height.
 */
#include "games/kit/WinScreen.h"

#include <algorithm>
#include <cmath>

#include "hub/GM_Utils.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/tweens_on.h"

namespace Velmora::Kit {

namespace {

constexpr float kTopPad = 60, kBottomPad = 70;
constexpr float kHeadingHeight = 110, kSubheadingHeight = 64;
constexpr float kRewardHeight = 110, kRewardCoin = 100, kRewardFont = 80;
constexpr float kTotalHeight = 84, kTotalWidth = 300;
constexpr float kRowGap = 24;
constexpr float kRowWidth = kWinPanelWidth - 80;  // the widest a row of buttons may be
constexpr float kGoWidth = 560, kOtherWidth = 440;
const Color kRewardInk = Color::Hex(0xFFD54A);
const Color kVideoFace = Color::Hex(0xF2A007);

// Top-anchored place in the panel: `top` is the distance of the item's top edge from the
// panel's top.
UI::Place FromTop(Vec2 size, float top, float x = 0) {
    // Offsets are from the panel's top edge to the item's centre, and down is negative: an item
    // 110 high with top 60 gets y = -(60 + 55) = -115.
    return {size, {x, -(top + size.y / 2)}, {0.5f, 1}};
}

Color FaceOf(const WinButton& b, Color accent) {
    switch (b.role) {
        case WinButton::Role::Go:
            return Palette::kConfirm;
        case WinButton::Role::Video:
            return kVideoFace;
        default:
            return accent;
    }
}

// Widths of one row's buttons: icon-only ones are square, text ones share what is left.
std::vector<float> RowWidths(const std::vector<const WinButton*>& row, float alone) {
    int texts = 0;
    for (const WinButton* b : row) texts += b->text.empty() ? 0 : 1;
    const float gaps = kWinButtonGap * float(row.size() - 1);
    const float icons = kWinRowHeight * float(int(row.size()) - texts);
    // Only a button that is alone in its row may be as wide as `alone`; a text button beside an
    // icon is already held to kOtherWidth. When the row is too full for that, the text buttons
    // split the space left after icons and gaps equally.
    const float each = texts == 0 ? 0
                                  : std::min(row.size() == 1 ? alone : kOtherWidth,
                                             (kRowWidth - icons - gaps) / float(texts));
    std::vector<float> widths;
    for (const WinButton* b : row) widths.push_back(b->text.empty() ? kWinRowHeight : each);
    return widths;
}

void LayOutReward(Text* reward, Transform* coin) {
    // Coin and amount are placed as a pair from the amount's text and the parent line's width, so
    // this has to run again whenever the text changes.
    if (!reward || !coin) return;
    const UI::IconLabelLayout at = UI::LayOutIconAndLabel(kRewardCoin, kRewardFont, reward->text,
                                                          reward->transform().parent()->sizeDelta.x);
    coin->anchoredPosition.x = at.iconX;
    reward->transform().anchoredPosition.x = at.labelX;
    reward->transform().sizeDelta.x = at.labelWidth + 8;
}

// Bars that leave next to no room still get a card that can be read and pressed.
constexpr float kLeastFitScale = 0.25f;

}  // namespace

WinRest FitWinCard(Vec2 card, float designedY, Vec2 canvas, WinBars bars) {
    // A card without a size would divide by zero below, so it keeps full scale and its designed
    // height.
    if (card.x <= 0 || card.y <= 0) return {1, designedY};
    const float top = canvas.y / 2 - bars.top - kWinFitMargin;
    // The canvas origin is its centre with y upwards. The banner strip stays free even when the
    // reported bottom bar is smaller or zero.
    const float bottom = -canvas.y / 2 + std::max(bars.bottom, kWinBannerStrip) + kWinFitMargin;
    const float across = canvas.x - 2 * kWinFitMargin;
    WinRest rest;
    // The card is shrunk to fit, never enlarged: 1250 high in 1000 of free height gives 0.8 when
    // the width allows it, while the floor stops it at 0.25.
    rest.scale = std::max(kLeastFitScale, std::min({1.f, (top - bottom) / card.y, across / card.x}));
    const float half = rest.scale * card.y / 2;
    const float low = bottom + half, high = top - half;
    // The designed height is kept as long as the scaled card stays inside the free space. When the
    // floor scale leaves the card taller than that space, low exceeds high, which std::clamp does
    // not allow, so the card is centred between the limits instead.
    rest.y = low <= high ? std::clamp(designedY, low, high) : (top + bottom) / 2;
    return rest;
}

Button* WinScreenParts::ButtonNamed(const std::string& name) const {
    for (Button* b : buttons)
        if (b->gameObject->name == name) return b;
    return nullptr;
}

Button* WinScreenParts::Wire(const std::string& name, std::function<void()> onClick) const {
    Button* b = ButtonNamed(name);
    // The listener is added to whatever the button was built with, not put in its place. An
    // unknown name gives nullptr, so callers must check the result; an empty onClick makes this a
    // plain lookup.
    if (b && onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

WinScreenParts BuildWinScreen(Transform* canvas, const WinScreenLook& look) {
    std::vector<const WinButton*> goRow, otherRow;
    // The rows hold pointers into look.buttons, which also serve as identities when the buttons
    // are put back in order at the end.
    for (const WinButton& b : look.buttons) (b.role == WinButton::Role::Go ? goRow : otherRow).push_back(&b);
    const int rows = int(!goRow.empty()) + int(!otherRow.empty());

    // The panel's height follows from what it holds, top to bottom.
    float y = kTopPad;
    const float headingTop = y;
    y += kHeadingHeight;
    const float subheadingTop = y + 4;
    // The subheading, stars and body take up height only when present; the reward and total lines
    // below take theirs in every case.
    if (!look.subheading.empty()) y += 4 + kSubheadingHeight;
    y += 20;
    const float starsTop = y;
    if (look.stars) y += kWinStarsHeight + 20;
    const float bodyTop = y;
    if (look.bodyHeight > 0) y += look.bodyHeight + 20;
    const float rewardTop = y;
    y += kRewardHeight + 10;
    const float totalTop = y;
    y += kTotalHeight + 40;
    const float rowsTop = y;
    // Two rows add one gap between them; the max keeps a card without buttons from subtracting a
    // gap.
    y += float(rows) * kWinRowHeight + float(std::max(0, rows - 1)) * kRowGap + kBottomPad;
    const float height = y;

    WinScreenParts parts;
    parts.popup = UI::Popup(canvas, look.name, {kWinPanelWidth, height}, "", look.accent);
    Transform* panel = parts.popup.panel;
    parts.heading = UI::Label(panel, "Heading", FromTop({kWinPanelWidth - 100, kHeadingHeight}, headingTop),
                              look.heading, 88, true);
    parts.heading->wrap = false;
    if (!look.subheading.empty()) {
        parts.subheading =
            UI::Label(panel, "Subheading", FromTop({kWinPanelWidth - 100, kSubheadingHeight}, subheadingTop),
                      look.subheading, 48, false, Palette::kTextMuted);
    }
    // The body node exists even when no height was asked for, one unit high, so callers can use
    // parts.body without a check.
    parts.body =
        &UI::Node(panel, "Body", FromTop({kWinPanelWidth - 80, std::max(look.bodyHeight, 1.f)}, bodyTop))
             ->transform;

    if (look.stars) {
        Transform* row =
            &UI::Node(panel, "Stars", FromTop({kWinPanelWidth - 80, kWinStarsHeight}, starsTop))->transform;
        parts.stars = WinStars(row);
    }

    GameObject* line = UI::Node(panel, "Reward", FromTop({kWinPanelWidth - 200, kRewardHeight}, rewardTop));
    parts.rewardLine = &line->transform;
    UIImage* coin =
        UI::Picture(parts.rewardLine, "Coin", {{kRewardCoin, kRewardCoin}}, Art::Coin(int(kRewardCoin)));
    parts.reward = UI::Label(parts.rewardLine, "Amount", {{kRewardCoin, kRewardHeight}, {0, 4}}, look.reward,
                             kRewardFont, true, kRewardInk);
    parts.reward->wrap = false;
    LayOutReward(parts.reward, &coin->transform());

    // The wallet is read when the screen shows (reading it here would load the store early).
    parts.total =
        UI::Counter(panel, "Total", FromTop({kTotalWidth, kTotalHeight}, totalTop), Art::Coin(64), 0);

    // The buttons: the others in one centred row, the way on alone below them.
    {
        // Declared outside the loops so that it lasts until the last button has been made; without
        // look.feel no scope is opened.
        std::optional<UI::FeelScope> own;
        if (look.feel) own.emplace(look.feel);
        float top = rowsTop;
        std::vector<std::pair<const WinButton*, Button*>> made;
        for (const auto* row : {&otherRow, &goRow}) {
            if (row->empty()) continue;
            const std::vector<float> widths = RowWidths(*row, kGoWidth);
            float total = kWinButtonGap * float(row->size() - 1);
            for (float w : widths) total += w;
            // x is the left edge of the next button, starting half the row's width left of centre.
            // Widths 300 and 100 with a gap of 20 would make 420: x starts at -210 and the centres
            // fall at -60 and 160.
            float x = -total / 2;
            for (size_t i = 0; i < row->size(); ++i) {
                const WinButton& b = *(*row)[i];
                const UI::Place place = FromTop({widths[i], kWinRowHeight}, top, x + widths[i] / 2);
                const Color face = FaceOf(b, look.accent);
                std::optional<Art::Icon> icon = b.icon;
                if (!icon && b.role == WinButton::Role::Video) icon = Art::Icon::Video;
                Button* button = b.text.empty()
                                     ? UI::IconButton(panel, b.name, place, icon.value_or(Art::Icon::Play),
                                                      face, b.onClick)
                                     : UI::TextButton(panel, b.name, place, b.text, face, b.onClick,
                                                      icon ? &*icon : nullptr);
                made.emplace_back(&b, button);
                x += widths[i] + kWinButtonGap;
            }
            top += kWinRowHeight + kRowGap;
        }
        // The buttons were made row by row with the Go row last; this restores the order of
        // look.buttons, so parts.buttons[i] belongs to look.buttons[i].
        for (const WinButton& b : look.buttons)
            for (auto& [wanted, button] : made)
                if (wanted == &b) parts.buttons.push_back(button);
    }

    auto* frame = parts.popup.root->AddComponent<WinFrame>();
    frame->total = parts.total;
    frame->reward = parts.reward;
    frame->rewardCoin = &coin->transform();
    frame->panel = panel;
    frame->bars = look.bars;
    // Hidden only after the frame has its fields: showing the popup later runs WinFrame::OnEnable,
    // which fits the card and fills in the total.
    parts.popup.root->SetActive(false);
    return parts;
}

std::vector<Transform*> WinStars(Transform* parent, Vec2 centre) {
    std::vector<Transform*> lit;
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and 30 units higher than its neighbours, at x offsets -220, 0
        // and 220. Each lit star is a child of its dark slot, so scaling the lit one to zero
        // leaves the slot visible.
        const float side = i == 1 ? 220.f : 170.f;
        const Vec2 at = centre + Vec2{(i - 1) * 220.f, i == 1 ? 15.f : -15.f};
        UIImage* slot = UI::Picture(parent, "StarSlot" + std::to_string(i), {{side, side}, at},
                                    Art::Star(false, int(side)));
        lit.push_back(&UI::Picture(&slot->transform(), "Star" + std::to_string(i), {{side, side}},
                                   Art::Star(true, int(side)))
                           ->transform());
    }
    return lit;
}

void WinFrame::OnEnable() {
    PutAtRest();
    Refresh();
}

void WinFrame::LateUpdate() {
    // A card in motion is not refitted, since that would fight its tween. fittedFor_ then still
    // holds the old size, so the refit happens on the first frame after the tween ends.
    Refresh();
    // The window changed while the card stands still: it fits the new canvas.
    if (panel && !(Canvas::Size() == fittedFor_) && !Tweens::IsTweening(panel)) PutAtRest();
}

WinRest WinFrame::Rest() const {
    return panel ? FitWinCard(panel->sizeDelta, restY, Canvas::Size(), bars) : WinRest{1, restY};
}

WinRest WinFrame::ScaleForRest() {
    const WinRest rest = Rest();
    // Sets the scale and records the canvas size but leaves the position alone, so a motion can
    // start elsewhere and travel to the returned height.
    fittedFor_ = Canvas::Size();
    if (panel) panel->localScale = {rest.scale, rest.scale, 1};
    return rest;
}

void WinFrame::PutAtRest() {
    if (!panel) return;
    panel->anchoredPosition.y = ScaleForRest().y;
}

namespace {
WinFrame* FrameOf(const Transform* panel) {
    if (!panel || !panel->parent()) return nullptr;
    WinFrame* frame = panel->parent()->gameObject->GetComponent<WinFrame>();
    // The frame must name this very panel; another child of the same root counts as having no
    // frame, and its callers then get scale 1 and the designed height.
    return frame && frame->panel == panel ? frame : nullptr;
}
}  // namespace

WinRest WinCardRest(const Transform* panel, float designedY) {
    const WinFrame* frame = FrameOf(panel);
    return frame ? FitWinCard(panel->sizeDelta, designedY, Canvas::Size(), frame->bars)
                 : WinRest{1, designedY};
}

WinRest SettleWinCard(Transform* panel, float designedY) {
    WinFrame* frame = FrameOf(panel);
    if (!frame) return {1, designedY};
    // Stored so that later refits, after a window change, work from this height too. WinCardRest
    // does the same sum without changing anything.
    frame->restY = designedY;
    return frame->ScaleForRest();
}

void WinFrame::Refresh() {
    const long long coins = static_cast<int>(GM_Utils::COIN);
    if (coins != shownCoins_) {
        shownCoins_ = coins;
        total.Set(int(coins));
    }
    // Game code may simply assign a new reward text; the comparison notices it on the next frame
    // and centres coin and amount again.
    if (reward && reward->text != laidOut_) {
        laidOut_ = reward->text;
        LayOutReward(reward, rewardCoin);
    }
}

// ---- shared motions ----

SequencePtr GrowInTurn(const std::vector<Transform*>& items, float seconds, std::optional<Ease> ease,
                       std::weak_ptr<void> alive) {
    SequencePtr sequence = Tweens::NewSequence();
    for (Transform* item : items) {
        // An older tween has to go before the scale is reset, or it would overwrite the zero.
        // Items grow one after another, so three at 0.3 seconds take 0.9 in total. The list must
        // not contain null.
        Tweens::Kill(item);
        item->localScale = {0, 0, 1};
        TweenPtr grow = Tw::Scale(*item, 1.f, seconds);
        if (ease) grow->SetEase(*ease);
        sequence->Append(grow);
    }
    sequence->SetLink(std::move(alive));
    return sequence;
}

void PopInBounce(Transform* t, float seconds) {
    if (!t) return;
    Tweens::Kill(t);
    t->localScale = {0, 0, 1};
    Tw::Scale(*t, 1.f, seconds)->SetEase(Ease::OutBounce);
}

float OffScreenHeight() {
    // Screen pixels and canvas units can differ, so the larger is used: a screen of 1920 with a
    // canvas of 2400 gives 2400.
    return std::max(static_cast<float>(Screen::height), Canvas::Size().y);
}

namespace {
TweenPtr MoveY(Transform* t, float y, float seconds) {
    TweenPtr tween = Tweens::To([t] { return t->anchoredPosition.y; },
                                [t](float v) { t->anchoredPosition.y = v; }, y, seconds);
    // The target is what lets Tweens::Kill and IsTweening find this tween by its transform; the
    // refit check and Settled depend on that.
    tween->SetTarget(t);
    tween->SetLink(t->gameObject->AliveToken());
    return tween;
}
}  // namespace

void RisingWinPopup::Rise() {
    closing_ = false;
    // Activation comes before the card is moved, because showing a WinFrame puts its card at rest
    // and would undo the off-screen start.
    gameObject->SetActive(true);
    for (Transform* star : starList) star->localScale = {0, 0, 1};
    if (!containerUI) return;
    Tweens::Kill(containerUI);
    const WinRest rest = SettleWinCard(containerUI, shownY);
    containerUI->anchoredPosition.y = -OffScreenHeight();
    MoveY(containerUI, rest.y, 0.3f)->OnComplete([this] { AnimateStarList(); });
}

void RisingWinPopup::AnimateStarList() {
    GrowInTurn(starList, 0.3f, std::nullopt, gameObject->AliveToken());
}

void RisingWinPopup::Sink(std::function<void()> action) {
    if (closing_) return;  // one close at a time: a second press must not skip two levels
    closing_ = true;
    // The stars shrink while the card sinks: three at 0.1 seconds each take 0.3, as long as the
    // card's move.
    SequencePtr stars = Tweens::NewSequence();
    for (Transform* star : starList) {
        Tweens::Kill(star);
        stars->Append(Tw::Scale(*star, 0.f, 0.1f));
    }
    stars->SetLink(gameObject->AliveToken());
    auto finish = [this, action = std::move(action)] {
        // The popup is hidden and closing_ cleared before the action runs, so the action may open
        // the same popup again.
        gameObject->SetActive(false);
        closing_ = false;
        if (action) action();
    };
    if (!containerUI) {
        finish();
        return;
    }
    Tweens::Kill(containerUI);
    MoveY(containerUI, -OffScreenHeight(), 0.3f)->OnComplete(finish);
}

bool RisingWinPopup::Settled() const {
    if (!gameObject->activeInHierarchy() || closing_ || !containerUI) return false;
    // The height is compared with the rest for the current canvas, within half a unit, so a card
    // still waiting for its refit does not count as settled.
    if (Tweens::IsTweening(containerUI) ||
        std::abs(containerUI->anchoredPosition.y - WinCardRest(containerUI, shownY).y) > 0.5f)
        return false;
    // A star waiting for its turn still has scale 0, so the scale test catches it even before its
    // own tween runs.
    for (Transform* star : starList)
        if (Tweens::IsTweening(star) || star->localScale.x < 0.999f) return false;
    return true;
}

void SlidingWinPopup::SlideUp() {
    for (Transform* b : btn) {
        Tweens::Kill(b);
        b->localScale = {0, 0, 1};
    }
    // Kept in a member so that Settled can tell whether the show is still running. With three
    // buttons it lasts 0.25 + 3 * 0.15 = 0.7 seconds; without content the particles and buttons
    // start at once.
    show_ = Tweens::NewSequence();
    if (content) {
        Tweens::Kill(content);
        const WinRest rest = SettleWinCard(content, 0);
        content->anchoredPosition.y = -1.5f * OffScreenHeight();
        show_->Append(Tw::AnchorPos(*content, {content->anchoredPosition.x, rest.y}, 0.25f));
    }
    // The panel has arrived: the particles start as the buttons pop in.
    show_->AppendCallback([this] {
        for (UIParticleBurst* p : par)
            if (p) p->Play();
    });
    for (Transform* b : btn) show_->Append(Tw::Scale(*b, 1.f, 0.15f));
    show_->SetLink(gameObject->AliveToken());
}

void SlidingWinPopup::OnDisable() {
    // Hiding the popup stops the particles, which SlideUp's callback started.
    for (UIParticleBurst* p : par)
        if (p) p->Stop();
}

bool SlidingWinPopup::Settled() const {
    // A finished sequence is not enough: the buttons must also have reached full size, which they
    // have not if the show was cut short.
    if (!gameObject->activeInHierarchy() || (show_ && show_->IsActive())) return false;
    for (Transform* b : btn)
        if (b->localScale.x < 0.999f) return false;
    return true;
}

}  // namespace Velmora::Kit
