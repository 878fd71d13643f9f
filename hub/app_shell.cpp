#include "hub/app_shell.h"

// Placeholder until the shell exists: the app starts at the engine's demo scene.
namespace Velmora::Shell {
void RegisterScenes() {}
void CreatePersistentServices() {}
void LoadWallet() {}
std::string StartupScene() { return "Demo"; }
}  // namespace Velmora::Shell
