#pragma once
// The house rules for controls, for tests of every screen: each active button a player can press
// is at least 120 x 120 canvas units, keeps 60 units clear of the screen's edges and stays out of
// the banner's strip at the bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/object.h"
#include "platform/ui.h"

namespace Velmora::Testing {

inline constexpr float kEdge = 60, kBannerStrip = 170, kMinButton = 120;

// Checks every active button's box in canvas units (origin at the canvas centre).
inline ::testing::AssertionResult ButtonsKeepTheHouseRules() {
    const Vec2 canvas = Canvas::Size();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool failed = false;
    for (Button* b : FindObjectsOfType<Button>()) {
        if (!b->gameObject->activeInHierarchy()) continue;
        const Transform& t = b->transform();
        const RectF r = t.rect();
        const Vec2 a = t.TransformPoint({r.x, r.y}), c = t.TransformPoint({r.x + r.w, r.y + r.h});
        const float left = std::min(a.x, c.x), right = std::max(a.x, c.x);
        const float low = std::min(a.y, c.y), high = std::max(a.y, c.y);
        std::string why;
        if (right - left < kMinButton - 0.5f || high - low < kMinButton - 0.5f)
            why = "smaller than 120 x 120";
        if (left < -canvas.x / 2 + kEdge - 0.5f || right > canvas.x / 2 - kEdge + 0.5f ||
            high > canvas.y / 2 - kEdge + 0.5f)
            why = "closer than 60 to the edge";
        if (low < -canvas.y / 2 + kBannerStrip - 0.5f) why = "in the banner's strip";
        if (why.empty()) continue;
        if (!failed) result = ::testing::AssertionFailure();
        failed = true;
        result << "\n  " << b->gameObject->name << " (" << left << ".." << right << ", " << low << ".."
               << high << " on a canvas of " << canvas.x << " x " << canvas.y << "): " << why;
    }
    return result;
}

}  // namespace Velmora::Testing
