#pragma once
// The game's scenes: "Sort Ball" (board and screens), its loading scene, and views that open one
// screen straight away (for screenshots and checks).
#include <string>

#include "platform/object.h"
#include "platform/ui.h"

namespace Velmora::SortBall {

inline constexpr const char* kSceneName = "Sort Ball";
inline constexpr const char* kLoadingSceneName = "Sort Ball Loading";

// Builds the whole "Sort Ball" scene into the current scene.
void BuildGameScene();
void RegisterScenes();

// Fills the loading bar, then lets the held load of the game scene activate.
class SortBall_Loading : public Component {
  public:
    UIImage* loadingFilled = nullptr;
    void Start() override;
};

}  // namespace Velmora::SortBall
