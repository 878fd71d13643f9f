#pragma once
// Building blocks of the ad and consent platforms' overlays: persistent top canvases, blocking
// backdrops, pill buttons, the "Ad" badge and the drawn house-ad artwork (the collection's
// own games as the advertised products). Used by ad_sdk.cpp and consent_sdk.cpp only.
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render.h"
#include "platform/sprites.h"
#include "platform/ui.h"
#include "platform/ui_builders.h"

namespace Velmora::AdUi {

// Sorting orders: the banner sits over every scene canvas; full-screen ads over the banner; the
// consent form over everything.
constexpr int kBannerOrder = 900;
constexpr int kFullScreenOrder = 1000;
constexpr int kConsentOrder = 1100;

// A root canvas that survives scene changes.
Canvas* PersistentCanvas(const std::string& name, int order);

// The overlays are built with the plain builders (platform/ui_builders.h) in their argument order,
// (parent, name, place, what it shows..., action); these are the ad platform's own pieces.
using UIBuild::Place;

// A full-size image under parent that takes every pointer hit, so nothing under it reacts.
UIImage* Blocker(Transform* parent, const std::string& name, Color color);
// A pill-shaped button the size of the place, with its label.
Button* PillButton(Transform* parent, const std::string& name, Place place, const std::string& text,
                   Color top, Color bottom, Color textColor, std::function<void()> onClick);
// A round close button with a drawn cross, the size of the place.
Button* CloseButton(Transform* parent, const std::string& name, Place place, std::function<void()> onClick);
// The yellow "Ad" badge, the size of the place (AdBadgeSize gives its proportions).
GameObject* AdBadge(Transform* parent, const std::string& name, Place place);
inline Vec2 AdBadgeSize(float height) {
    return {height * 1.7f, height};
}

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
