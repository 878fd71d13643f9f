#pragma once
// Builds the "One Stroke" scene (camera, pools, screens, manager) and registers it, with views
// that open one screen for screenshots and checks.
namespace Velmora::OneStroke {

void BuildGameScene();
void RegisterScenes();

}  // namespace Velmora::OneStroke
