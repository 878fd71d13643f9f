#pragma once
// Small builders for the shell's screens: images, texts and buttons on rect transforms.
#include <functional>
#include <string>

#include "platform/ui.h"

namespace HubWidgets {

// A UI object anchored at `anchor` (0..1 of the parent), placed at `position` from there.
Velmora::GameObject* Node(Velmora::Transform* parent, const std::string& name, Velmora::Vec2 size,
                          Velmora::Vec2 position = {0, 0}, Velmora::Vec2 anchor = {0.5f, 0.5f});
Velmora::UIImage* Picture(Velmora::Transform* parent, const std::string& name, Velmora::SpritePtr sprite,
                          Velmora::Vec2 size, Velmora::Vec2 position = {0, 0},
                          Velmora::Vec2 anchor = {0.5f, 0.5f});
Velmora::Text* Label(Velmora::Transform* parent, const std::string& name, const std::string& text,
                     float fontSize, bool bold, Velmora::Vec2 size, Velmora::Vec2 position = {0, 0},
                     Velmora::Vec2 anchor = {0.5f, 0.5f});
// An image that takes clicks, bounces and clicks (GM_AnimationButton), running onClick.
Velmora::Button* ButtonWith(Velmora::Transform* parent, const std::string& name, Velmora::SpritePtr face,
                            Velmora::Vec2 size, Velmora::Vec2 position, Velmora::Vec2 anchor,
                            std::function<void()> onClick);
// A dark veil over the whole parent that swallows the pointer.
Velmora::UIImage* Veil(Velmora::Transform* parent, float alpha = 0.6f);

}  // namespace HubWidgets
