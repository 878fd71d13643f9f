/*
 * Builds the rating prompt and runs its slide in and out. The template is registered and cloned on
 * demand, and the component on the clone then moves the panel while the root object is switched on
 * and off around it. Opening the prompt and choosing to rate both set the shared shown flag, but
 * only rating writes the stored preference.
 */
#include "hub/GM_Rate.h"

#include "games/kit/look/KitUI.h"
#include "hub/GM_AnimationButton.h"
#include "hub/GM_Utils.h"
#include "hub/HubArt.h"
#include "hub/TemplateLibrary.h"
#include "hub/app_shell.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/palette.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/tweens_on.h"

using namespace Velmora;

// The flag and the activation come before the panel check, so a prompt without a panel still
// appears, only without the slide.
void GM_Rate::Open() {
    GM_Utils::SHOWRATEME = true;
    gameObject->SetActive(true);
    if (!rect) return;
    // Without this, a Hide still under way would go on moving the panel and then switch the
    // reopened box off.
    Tweens::Kill(rect);
    // Starts above the resting place at y = 0; Hide leaves the other way, to -1920, so the panel
    // passes downward through the screen.
    rect->anchoredPosition = {rect->anchoredPosition.x, 1920};
    Tw::AnchorPos(*rect, {rect->anchoredPosition.x, 0}, 0.4f);
}

void GM_Rate::Hide() {
    GameObject* object = gameObject;
    if (!rect) {
        object->SetActive(false);
        return;
    }
    Tweens::Kill(rect);
    // The object is switched off only when the slide ends, since doing so earlier would hide the
    // panel before it has left.
    Tw::AnchorPos(*rect, {rect->anchoredPosition.x, -1920}, 0.3f)->OnComplete([object] {
        object->SetActive(false);
    });
}

// The choice is stored before the store page opens, so it is recorded whatever the player does
// there.
void GM_Rate::RateMe() {
    PlayerPrefs::SetInt(GM_Utils::RATE, 1);
    GM_Utils::SHOWRATEME = true;
    Hide();
    Shell::OpenStorePage();
}

GameObject* GM_Rate::BuildTemplate(Transform* parent) {
    using namespace Kit::UI;
    // Lives until the function returns, so both buttons built below get the hub's click sound and
    // bounce.
    FeelScope feel(GM_AnimationButton::Give);
    GameObject* root = GameObject::CreateUI("RateBox", parent);
    root->transform.StretchToParent();
    Dim(&root->transform, "Veil", 0.55f);

    GameObject* panel = Node(&root->transform, "Panel", {{880, 860}});
    Picture(&panel->transform, "Card", {{880, 860}},
            HubArt::Card(880, 860, Palette::kPanel, Shade(Palette::kPanel, -0.25f)));
    Picture(&panel->transform, "Heart", {{170, 170}, {0, 280}},
            HubArt::IconSprite(HubArt::Icon::Heart, 170, Color::Hex(0xF15B6C)));
    Label(&panel->transform, "Title", {{780, 100}, {0, 150}}, "Enjoying Velmora?", 70, true);
    Text* body =
        Label(&panel->transform, "Body", {{740, 130}, {0, 40}}, "Your stars help others find us.", 44);
    body->color = Palette::kTextMuted;
    // Centres five stars 124 apart: x runs from -248 through 0 to 248.
    for (int i = 0; i < 5; ++i)
        Picture(&panel->transform, "Star" + std::to_string(i), {{110, 110}, {(i - 2) * 124.f, -90}},
                HubArt::StarSprite(true, 110));

    auto* rate = root->AddComponent<GM_Rate>();
    // The panel moves, not the root, so the dimming veil stays in place during the slide.
    rate->rect = &panel->transform;
    Button* now = FaceButton(&panel->transform, "RateButton", {{560, 150}, {0, -230}, {0.5f, 0.5f}},
                             HubArt::Pill(560, 150, Color::Hex(0x2DC653)), [rate] { rate->RateMe(); });
    Label(&now->transform(), "Label", {{520, 130}, {0, 5}}, "Rate now", 60, true);
    // Anchored to the panel's top right corner and set 60 inward on both axes, unlike the centred
    // rate button.
    Button* later = FaceButton(&panel->transform, "LaterButton", {{130, 130}, {-60, -60}, {1, 1}},
                               HubArt::RoundButton(130, Color::Hex(0x59627A)), [rate] { rate->Hide(); });
    Picture(&later->transform(), "Icon", {{70, 70}}, HubArt::IconSprite(HubArt::Icon::Close, 70));
    return root;
}

// Returns null when the template cannot be loaded or the clone carries no prompt component, so
// callers must check before opening it.
GM_Rate* GM_Rate::CreateFromTemplate(Transform* parent) {
    // The shell registers the template at start-up; a game's own test may run without the shell.
    if (!TemplateLibrary::Has(kTemplatePath)) TemplateLibrary::Register(kTemplatePath, BuildTemplate);
    auto templ = TemplateLibrary::Load(kTemplatePath);
    if (!templ) return nullptr;
    GameObject* clone = Instantiate(*templ, parent);
    GM_Rate* rate = clone ? clone->GetComponent<GM_Rate>() : nullptr;
    if (!rate) Log::Error(std::string("Error: the template \"") + kTemplatePath + "\" has no rate prompt");
    return rate;
}
