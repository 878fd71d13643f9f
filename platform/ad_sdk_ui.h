#pragma once
// Building blocks of the ad and consent platforms' overlays: persistent top canvases, blocking
// backdrops, labels, pill buttons, the "Ad" badge and the drawn house-ad artwork (the collection's
// own games as the advertised products). Used by ad_sdk.cpp and consent_sdk.cpp only.
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render.h"
#include "platform/sprites.h"
#include "platform/ui.h"

namespace Velmora::AdUi {

// Sorting orders: the banner sits over every scene canvas; full-screen ads over the banner; the
// consent form over everything.
constexpr int kBannerOrder = 900;
constexpr int kFullScreenOrder = 1000;
constexpr int kConsentOrder = 1100;

// A root canvas that survives scene changes.
Canvas* PersistentCanvas(const std::string& name, int order);

// A rect child placed by anchors (min, max), pivot, position and size.
GameObject* Rect(Transform* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                 Vec2 position, Vec2 size);
// A child stretched over its parent.
GameObject* Fill(Transform* parent, const std::string& name);

UIImage* Image(GameObject* o, SpritePtr sprite, Color color = Color::White(), bool raycast = false);
// A full-size image under parent that takes every pointer hit, so nothing under it reacts.
UIImage* Blocker(Transform* parent, Color color);
Text* Label(GameObject* o, const std::string& text, float size, bool bold, Color color,
            TextAlign align = TextAlign::MiddleCenter);

// A pill-shaped button with a label; its object carries the given name.
Button* PillButton(Transform* parent, const std::string& name, const std::string& text, Vec2 anchor,
                   Vec2 position, Vec2 size, Color top, Color bottom, Color textColor,
                   std::function<void()> onClick);
// A round close button with a drawn cross.
Button* CloseButton(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, float size,
                    std::function<void()> onClick);
// The yellow "Ad" badge.
GameObject* AdBadge(Transform* parent, Vec2 anchor, Vec2 position, float height);

// The products the house ads advertise: the collection's built games, handed over by the app from
// their modules (title, promotion text, accent, avatar). Until then, or with none, the collection
// itself is the one product.
struct Product {
    std::string title, tagline;
    Color accent;
    std::function<Velmora::Image(int size)> avatar;  // may be empty: a plain emblem is drawn
};
void SetProducts(std::vector<Product> products);
int ProductCount();  // at least 1
const Product& ProductAt(int index);
// Artwork of a product: a card with the accent gradient and its emblem.
SpritePtr ProductCard(int index, int width, int height);
// How far above a product card's bottom edge its emblem ends: texts laid under it start below.
float ProductCardEmblemBottom(int width, int height);
// A square app icon of a product.
SpritePtr ProductIcon(int index, int size);
// The product's avatar alone, `size` pixels square.
SpritePtr ProductAvatar(int index, int size);
// A vertical gradient (backdrops).
SpritePtr Gradient(const std::string& key, Color top, Color bottom);
// A rounded panel with a soft shadow, for cards and forms.
SpritePtr PanelSprite(const std::string& key, int width, int height, float radius, Color top, Color bottom);
// A horizontal progress track and its fill.
SpritePtr BarSprite(const std::string& key, int width, int height, Color color);

}  // namespace Velmora::AdUi
