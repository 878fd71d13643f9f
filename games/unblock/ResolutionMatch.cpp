#include "games/unblock/ResolutionMatch.h"

#include "platform/input.h"

namespace Velmora::Unblock {

float ResolutionMatch::HalfHeightFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return kWorldWidth;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (aspect <= 0.5625f) return kWorldWidth / (2.f * aspect);
    return static_cast<float>(screenHeight) / 200.f;
}

void ResolutionMatch::Match() {
    if (!mCamera) mCamera = GetComponent<Camera>();
    if (mCamera) mCamera->orthographicSize = HalfHeightFor(Screen::width, Screen::height);
}

}  // namespace Velmora::Unblock
