/*
 * Shows one message at a time on a strip that slides in, waits and slides out. Show finds or makes
 * the toast, and ShowText records the message and resets the count; the strip itself moves only
 * when Update next runs and sets the animator's isToastUp. Create binds that bool to the tweens.
 * Update sets it back once the duration has passed, and the strip is switched off when its fade
 * ends.
 */
#include "hub/Toast.h"

#include "hub/HubArt.h"
#include "platform/log.h"
#include "platform/palette.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

using namespace Velmora;

void Toast::Show(const std::string& text) {
    Show(text, 1.0f);
}

void Toast::Show(const std::string& text, float duration) {
    Log::Debug("Toast: " + text);
    // A scene that made no strip of its own still shows the message, on a canvas of its own.
    Toast* toast = Instance ? Instance : Create(nullptr);
    toast->ShowText(text, duration);
}

void Toast::Show(const std::string& text, float duration, ToastColor) {
    Show(text, duration);
}

void Toast::Show() {
    // Only Create fills co, so a toast made another way keeps its own colour.
    if (Instance && Instance->toastColorImage && !Instance->co.empty())
        Instance->toastColorImage->color = Instance->co[0];
    Show("Hello ;)", 1.0f);
}

void Toast::ShowText(const std::string& text, float duration) {
    if (toastText) toastText->text = text;
    _counter = 0;
    _duration = duration;
    // _isToastShown is left as it is: a message arriving while the strip is up changes the text in
    // place and restarts the count, with no second slide-in.
    _isToasting = true;
}

void Toast::Awake() {
    Instance = this;
}

void Toast::OnDestroy() {
    // An older toast going away must not unset a newer one's Instance.
    if (Instance == this) Instance = nullptr;
}

void Toast::Update() {
    if (!_isToasting) return;
    if (!_isToastShown) {
        if (anim) anim->SetBool("isToastUp", true);
        _isToastShown = true;
    }
    _counter += Time::deltaTime;
    if (_counter >= _duration) {
        _counter = 0;
        _isToasting = false;
        if (anim) anim->SetBool("isToastUp", false);
        _isToastShown = false;
    }
}

Toast* Toast::Create(Transform* canvas) {
    if (!canvas) canvas = &Canvas::Create("ToastCanvas", 900)->transform();
    // The holder stays active (it runs the count); the strip inside moves in and out.
    GameObject* holder = GameObject::CreateUI("Toast", canvas);
    holder->transform.anchorMin = holder->transform.anchorMax = {0.5f, 0};
    holder->transform.anchoredPosition = {0, 560};
    holder->transform.sizeDelta = {900, 140};

    GameObject* strip = GameObject::CreateUI("Strip", &holder->transform);
    strip->transform.sizeDelta = {900, 140};
    auto* group = strip->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* image = strip->AddComponent<UIImage>();
    image->sprite = HubArt::Strip(900, 140);
    image->raycastTarget = false;

    GameObject* label = GameObject::CreateUI("Text", &strip->transform);
    label->transform.StretchToParent();
    label->transform.sizeDelta = {-80, -20};
    label->transform.anchoredPosition = {0, 7};
    auto* text = label->AddComponent<Text>();
    text->fontSize = 50;
    text->bold = true;
    text->color = Palette::kText;
    text->bestFit = true;

    auto* toast = holder->AddComponent<Toast>();
    toast->toastText = text;
    toast->toastColorImage = image;
    toast->co = {Color::Hex(0x3F4D78), Color::Hex(0xC62F3B), Color::Hex(0x1E9E4A),
                 Color::Hex(0x2F6FE0), Color::Hex(0xB03AC4), Color::Hex(0xE05A9A)};
    image->color = toast->co[0];
    strip->SetActive(false);

    auto* anim = holder->AddComponent<Animator>();
    toast->anim = anim;
    Transform* st = &strip->transform;
    anim->BindBool("isToastUp", [strip, st, group](bool up) {
        // Both targets are cleared first, so that tweens of an unfinished slide do not pull
        // against the new ones.
        Tweens::Kill(st);
        Tweens::Kill(group);
        if (up) {
            strip->SetActive(true);
            // A finished hide leaves the strip at y 40, so each show sets the start again: 50
            // units below its place and at 0.92 of its size.
            st->anchoredPosition = {0, -50};
            st->localScale = {0.92f, 0.92f, 1};
            Tw::AnchorPos(*st, {0, 0}, 0.25f)->SetEase(Ease::OutBack);
            Tw::Scale(*st, 1.0f, 0.25f)->SetEase(Ease::OutBack);
            Tw::Fade(*group, 1, 0.2f);
        } else {
            Tw::AnchorPos(*st, {0, 40}, 0.25f);
            Tw::Fade(*group, 0, 0.25f)->OnComplete([strip] { strip->SetActive(false); });
        }
    });
    return toast;
}
