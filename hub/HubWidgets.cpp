/*
 * Creates UI objects for the shell's screens, each returned ready for further changes. Node makes
 * the object and sets its rect, and the picture, label and button builders add their components on
 * top of it. Veil stretches over its parent instead, so it bypasses Node.
 */
#include "hub/HubWidgets.h"

#include "hub/GM_AnimationButton.h"
#include "hub/HubArt.h"
#include "platform/palette.h"

using namespace Velmora;

namespace HubWidgets {

GameObject* Node(Transform* parent, const std::string& name, Vec2 size, Vec2 position, Vec2 anchor) {
    GameObject* o = GameObject::CreateUI(name, parent);
    // With both anchors at one point the object doesn't stretch with its parent, so sizeDelta is
    // its actual size.
    o->transform.anchorMin = o->transform.anchorMax = anchor;
    o->transform.anchoredPosition = position;
    o->transform.sizeDelta = size;
    return o;
}

UIImage* Picture(Transform* parent, const std::string& name, SpritePtr sprite, Vec2 size, Vec2 position,
                 Vec2 anchor) {
    auto* image = Node(parent, name, size, position, anchor)->AddComponent<UIImage>();
    image->sprite = std::move(sprite);
    // Pictures are decoration; one lying over a button must not take its presses.
    image->raycastTarget = false;
    return image;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, float fontSize, bool bold,
            Vec2 size, Vec2 position, Vec2 anchor) {
    auto* label = Node(parent, name, size, position, anchor)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = Palette::kText;
    return label;
}

Button* ButtonWith(Transform* parent, const std::string& name, SpritePtr face, Vec2 size, Vec2 position,
                   Vec2 anchor, std::function<void()> onClick) {
    GameObject* o = Node(parent, name, size, position, anchor);
    auto* image = o->AddComponent<UIImage>();
    image->sprite = std::move(face);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    // An empty function adds no listener, so a caller can pass none and attach its own later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    o->AddComponent<GM_AnimationButton>();
    return button;
}

UIImage* Veil(Transform* parent, float alpha) {
    GameObject* o = GameObject::CreateUI("Veil", parent);
    o->transform.StretchToParent();
    auto* image = o->AddComponent<UIImage>();
    // A white square with no rounding takes the tint unchanged and shows no corners when
    // stretched.
    image->sprite = HubArt::Rounded(8, 8, 0, Color::White());
    image->color = Color(0.02f, 0.03f, 0.07f, alpha);
    image->raycastTarget = true;
    return image;
}

}  // namespace HubWidgets
