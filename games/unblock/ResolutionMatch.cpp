#include "games/unblock/ResolutionMatch.h"

#include <algorithm>

#include "platform/input.h"

namespace Velmora::Unblock {

float ResolutionMatch::HalfHeightFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return kWorldWidth;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (aspect <= 0.5625f) return kWorldWidth / (2.f * aspect);
    // Wider screens: the height in pixels / 200, but never less than the 9:16 layout's height, so
    // the whole lot and the bars above and below it stay in view (a desktop window of 800 pixels
    // would otherwise show only 8 of the lot's 10.8 units).
    return std::max(static_cast<float>(screenHeight) / 200.f, kPortraitHalfHeight);
}

void ResolutionMatch::Match() {
    if (!mCamera) mCamera = GetComponent<Camera>();
    matchedWidth_ = Screen::width;
    matchedHeight_ = Screen::height;
    if (mCamera) mCamera->orthographicSize = HalfHeightFor(Screen::width, Screen::height);
}

}  // namespace Velmora::Unblock
