/*
 * Builds and runs a panel with three on/off rows and two link buttons. Build creates the whole
 * object tree, stores the panel and toggles in the popup's fields and leaves the root inactive. A
 * row click flips one GM_Utils switch, which also stores the new value, and Refresh then repaints
 * the toggles from those switches, so the buttons hold no state of their own. Open and Hide
 * animate the same rect, and each kills the tween already running on it first.
 */
#include "hub/GM_SettingsPopup.h"

#include "games/kit/look/KitUI.h"
#include "hub/GM_AnimationButton.h"
#include "hub/GM_SoundManager.h"
#include "hub/GM_Utils.h"
#include "hub/HubArt.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/palette.h"
#include "platform/settings.h"
#include "platform/tweens_on.h"

using namespace Velmora;

namespace {
// Changes only the picture. A missing button or one without an image is skipped, so a partly wired
// popup can still refresh.
void Show(Button* button, bool on, const SpritePtr& onSprite, const SpritePtr& offSprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<UIImage>()) image->sprite = on ? onSprite : offSprite;
}
}  // namespace

void GM_SettingsPopup::Start() {
    Refresh();
}

void GM_SettingsPopup::Refresh() {
    // Filled in only while unset, so sprites assigned beforehand are kept.
    if (!on) on = HubArt::SwitchSprite(true);
    if (!off) off = HubArt::SwitchSprite(false);
    Show(vibrate, GM_Utils::VIBRATE, on, off);
    Show(music, GM_Utils::MUSIC, on, off);
    Show(sfx, GM_Utils::SFX, on, off);
}

void GM_SettingsPopup::OnVibrateClick() {
    GM_Utils::VIBRATE = !GM_Utils::VIBRATE;
    Refresh();
}

void GM_SettingsPopup::OnMusicClick() {
    // Flip first: the test below and RefreshMusic both read the new value.
    GM_Utils::MUSIC = !GM_Utils::MUSIC;
    // Called only on the way to off, and only once a hook has been set; switching back on leaves
    // that music alone.
    if (!GM_Utils::MUSIC && stopBirdSortMusic) stopBirdSortMusic();
    // The hub's own music follows the switch both ways.
    if (GM_SoundManager::soundGM) GM_SoundManager::soundGM->RefreshMusic();
    Refresh();
}

void GM_SettingsPopup::OnSfxClick() {
    GM_Utils::SFX = !GM_Utils::SFX;
    Refresh();
}

void GM_SettingsPopup::Open() {
    gameObject->SetActive(true);
    // The switches may have changed while the popup was hidden, so the toggles are repainted at
    // each opening.
    Refresh();
    if (!rect) return;
    // A hide still in progress would keep shrinking the panel and switch the popup off when it
    // finished.
    Tweens::Kill(rect);
    // Starting from zero gives the full growth even when the popup is reopened halfway through a
    // hide. Depth stays at 1 because the panel is flat.
    rect->localScale = {0, 0, 1};
    Tw::Scale(*rect, 1.0f, 0.2f);
}

void GM_SettingsPopup::Hide() {
    GameObject* object = gameObject;
    if (!rect) {
        object->SetActive(false);
        return;
    }
    Tweens::Kill(rect);
    // The root stays active until the shrink ends; switching it off at once would cut the
    // animation short.
    Tw::Scale(*rect, 0.0f, 0.2f)->OnComplete([object] { object->SetActive(false); });
}

void GM_SettingsPopup::Policy(const std::string& url) {
    // An empty address stops at the first test and never reaches the device; it is logged just
    // like a failed opening.
    if (url.empty() || !Device::OpenURL(url)) Log::Error("Error: could not open the link \"" + url + "\"");
}

GM_SettingsPopup* GM_SettingsPopup::Build(Transform* parent) {
    using namespace Kit::UI;
    // Lives until Build returns, so it spans each FaceButton call below.
    FeelScope feel(GM_AnimationButton::Give);
    GameObject* root = GameObject::CreateUI("SettingsPopup", parent);
    root->transform.StretchToParent();
    auto* popup = root->AddComponent<GM_SettingsPopup>();
    Dim(&root->transform, "Veil", 0.6f);

    const Vec2 size{900, 1080};
    GameObject* panel = Node(&root->transform, "Panel", {size});
    popup->rect = &panel->transform;
    Picture(&panel->transform, "Card", {size},
            HubArt::Card(int(size.x), int(size.y), Palette::kPanel, Shade(Palette::kPanel, -0.25f)));
    Label(&panel->transform, "Title", {{600, 110}, {0, 410}}, "Settings", 78, true);

    // Ties a row's field to its handler so that one loop can wire all three. The two must name the
    // same switch, or a click would flip one setting while the loop stored its button under
    // another.
    struct Row {
        const char* name;
        const char* label;
        HubArt::Icon icon;
        Button* GM_SettingsPopup::*field;
        void (GM_SettingsPopup::*click)();
    };
    const Row rows[] = {
        {"Music", "Music", HubArt::Icon::Music, &GM_SettingsPopup::music, &GM_SettingsPopup::OnMusicClick},
        {"Sound", "Sound effects", HubArt::Icon::Sound, &GM_SettingsPopup::sfx,
         &GM_SettingsPopup::OnSfxClick},
        {"Vibrate", "Vibration", HubArt::Icon::Vibrate, &GM_SettingsPopup::vibrate,
         &GM_SettingsPopup::OnVibrateClick}};
    // Rows are 170 high and 200 apart, at y 230, 30 and -170. A fourth would land at -370, on top
    // of the link buttons at -385.
    float y = 230;
    for (const Row& row : rows) {
        GameObject* line = Node(&panel->transform, std::string(row.name) + "Row", {{780, 170}, {0, y}});
        Picture(&line->transform, "Back", {{780, 160}}, HubArt::Rounded(780, 160, 40, Color(1, 1, 1, 0.06f)));
        Picture(&line->transform, "Icon", {{90, 90}, {-320, 0}},
                HubArt::IconSprite(row.icon, 90, Palette::kText));
        Text* text = Label(&line->transform, "Label", {{400, 100}, {-60, 0}}, row.label, 52, true);
        text->alignment = TextAlign::MiddleLeft;
        // The "on" face is only a placeholder until Refresh paints the real state. No handler is
        // passed here because the listener is added below.
        Button* toggle =
            FaceButton(&line->transform, std::string(row.name) + "Switch",
                       {{220, 130}, {260, 0}, {0.5f, 0.5f}}, HubArt::SwitchSprite(true), nullptr);
        popup->*row.field = toggle;
        // Copied out because rows is a local array, while the listener lives on after Build
        // returns.
        void (GM_SettingsPopup::*click)() = row.click;
        toggle->onClick.AddListener([popup, click] { (popup->*click)(); });
        y -= 200;
    }

    const Settings& settings = Settings::Current();
    // Copied now and captured by value, so the links keep the addresses that were current when the
    // popup was built.
    std::string privacy = settings.privacyPolicyUrl, terms = settings.termsUrl;
    Button* privacyButton = FaceButton(
        &panel->transform, "PrivacyButton", {{380, 140}, {-200, -385}, {0.5f, 0.5f}},
        HubArt::Pill(380, 140, Color::Hex(0x3D5AFE)), [popup, privacy] { popup->Policy(privacy); });
    Label(&privacyButton->transform(), "Label", {{340, 120}, {0, 5}}, "Privacy", 50, true);
    Button* termsButton =
        FaceButton(&panel->transform, "TermsButton", {{380, 140}, {200, -385}, {0.5f, 0.5f}},
                   HubArt::Pill(380, 140, Color::Hex(0x3D5AFE)), [popup, terms] { popup->Policy(terms); });
    Label(&termsButton->transform(), "Label", {{340, 120}, {0, 5}}, "Terms", 50, true);

    // Anchored to the panel's corner at {1, 1} and moved 60 units inwards on both axes, so it
    // follows that corner if the panel is resized.
    Button* close = FaceButton(&panel->transform, "CloseButton", {{130, 130}, {-60, -60}, {1, 1}},
                               HubArt::RoundButton(130, Color::Hex(0xE63946)), [popup] { popup->Hide(); });
    Picture(&close->transform(), "Icon", {{70, 70}}, HubArt::IconSprite(HubArt::Icon::Close, 70));
    root->SetActive(false);
    return popup;
}
