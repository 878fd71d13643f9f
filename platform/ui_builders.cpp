/*
 * Creates UI objects under a given parent and sets up their rect transforms, pictures and texts.
 * Picture and Label go through Node, which copies a Place into the transform, and then add one
 * component; Line and Backdrop only adjust what those two return.
 */
#include "platform/ui_builders.h"

namespace Velmora::UIBuild {

GameObject* Node(Transform* parent, const std::string& name, Place place) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.anchorMin = place.anchor;
    // Without anchorMax both anchors coincide and size is the rect's own size. With Whole() they
    // are (0,0) and (1,1), so a size of 0 gives exactly the parent's rect.
    o->transform.anchorMax = place.anchorMax.value_or(place.anchor);
    o->transform.pivot = place.pivot;
    o->transform.anchoredPosition = place.position;
    o->transform.sizeDelta = place.size;
    return o;
}

GameObject* Layer(Transform* parent, const std::string& name) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.StretchToParent();
    return o;
}

UIImage* Picture(Transform* parent, const std::string& name, Place place, SpritePtr sprite) {
    auto* image = Node(parent, name, place)->AddComponent<UIImage>();
    image->sprite = std::move(sprite);
    // A Graphic takes hits by default. Label needs no such line, because Text's constructor
    // already clears the flag.
    image->raycastTarget = false;
    return image;
}

Text* Label(Transform* parent, const std::string& name, Place place, const std::string& text, float fontSize,
            bool bold, Color color) {
    auto* label = Node(parent, name, place)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = color;
    return label;
}

Text* Line(Transform* parent, const std::string& name, Place place, const std::string& text, float fontSize,
           bool bold, Color color) {
    Text* label = Label(parent, name, place, text, fontSize, bold, color);
    label->wrap = false;
    return label;
}

UIImage* Backdrop(Transform* canvas, SpritePtr sprite) {
    return Picture(canvas, "Background", Whole(), std::move(sprite));
}

}  // namespace Velmora::UIBuild
