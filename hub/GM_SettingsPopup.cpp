#include "hub/GM_SettingsPopup.h"

#include "hub/GM_SoundManager.h"
#include "hub/GM_Utils.h"
#include "hub/HubArt.h"
#include "hub/HubWidgets.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/palette.h"
#include "platform/settings.h"
#include "platform/tweens_on.h"

using namespace Velmora;

namespace {
void Show(Button* button, bool on, const SpritePtr& onSprite, const SpritePtr& offSprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<UIImage>()) image->sprite = on ? onSprite : offSprite;
}
}  // namespace

void GM_SettingsPopup::Start() {
    Refresh();
}

void GM_SettingsPopup::Refresh() {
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
    GM_Utils::MUSIC = !GM_Utils::MUSIC;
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
    Refresh();
    if (!rect) return;
    Tweens::Kill(rect);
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
    Tw::Scale(*rect, 0.0f, 0.2f)->OnComplete([object] { object->SetActive(false); });
}

void GM_SettingsPopup::Policy(const std::string& url) {
    if (url.empty() || !Device::OpenURL(url)) Log::Error("Error: could not open the link \"" + url + "\"");
}

GM_SettingsPopup* GM_SettingsPopup::Build(Transform* parent) {
    using namespace HubWidgets;
    GameObject* root = GameObject::CreateUI("SettingsPopup", parent);
    root->transform.StretchToParent();
    auto* popup = root->AddComponent<GM_SettingsPopup>();
    Veil(&root->transform, 0.6f);

    const Vec2 size{900, 1080};
    GameObject* panel = Node(&root->transform, "Panel", size);
    popup->rect = &panel->transform;
    Picture(&panel->transform, "Card",
            HubArt::Card(int(size.x), int(size.y), Palette::kPanel, Shade(Palette::kPanel, -0.25f)), size);
    Label(&panel->transform, "Title", "Settings", 78, true, {600, 110}, {0, 410});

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
    float y = 230;
    for (const Row& row : rows) {
        GameObject* line = Node(&panel->transform, std::string(row.name) + "Row", {780, 170}, {0, y});
        Picture(&line->transform, "Back", HubArt::Rounded(780, 160, 40, Color(1, 1, 1, 0.06f)), {780, 160});
        Picture(&line->transform, "Icon", HubArt::IconSprite(row.icon, 90, Palette::kText), {90, 90},
                {-320, 0});
        Text* text = Label(&line->transform, "Label", row.label, 52, true, {400, 100}, {-60, 0});
        text->alignment = TextAlign::MiddleLeft;
        Button* toggle = ButtonWith(&line->transform, std::string(row.name) + "Switch",
                                    HubArt::SwitchSprite(true), {220, 130}, {260, 0}, {0.5f, 0.5f}, nullptr);
        popup->*row.field = toggle;
        void (GM_SettingsPopup::*click)() = row.click;
        toggle->onClick.AddListener([popup, click] { (popup->*click)(); });
        y -= 200;
    }

    const Settings& settings = Settings::Current();
    std::string privacy = settings.privacyPolicyUrl, terms = settings.termsUrl;
    Button* privacyButton =
        ButtonWith(&panel->transform, "PrivacyButton", HubArt::Pill(380, 140, Color::Hex(0x3D5AFE)),
                   {380, 140}, {-200, -385}, {0.5f, 0.5f}, [popup, privacy] { popup->Policy(privacy); });
    Label(&privacyButton->transform(), "Label", "Privacy", 50, true, {340, 120}, {0, 5});
    Button* termsButton =
        ButtonWith(&panel->transform, "TermsButton", HubArt::Pill(380, 140, Color::Hex(0x3D5AFE)), {380, 140},
                   {200, -385}, {0.5f, 0.5f}, [popup, terms] { popup->Policy(terms); });
    Label(&termsButton->transform(), "Label", "Terms", 50, true, {340, 120}, {0, 5});

    Button* close =
        ButtonWith(&panel->transform, "CloseButton", HubArt::RoundButton(130, Color::Hex(0xE63946)),
                   {130, 130}, {-60, -60}, {1, 1}, [popup] { popup->Hide(); });
    Picture(&close->transform(), "Icon", HubArt::IconSprite(HubArt::Icon::Close, 70), {70, 70});
    root->SetActive(false);
    return popup;
}
