#pragma once
// The hub with one game in its list, as the game-from-the-hub tests need it: the game's registry
// entry from its module, the shell's scenes, and the game's button once the hub is built.
#include <string>

#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/ShellScenes.h"
#include "platform/game_module.h"
#include "platform/object.h"

namespace Velmora::Testing {

// The hub lists only `module`'s game (its scenes are the test's to register).
inline void ListOnlyInHub(const GameModule& module) {
    DataGW::Clear();
    DataGW::Register({module.sceneName, nullptr, module.levelMax, module.keyLevel, module.accent,
                      module.avatar, module.valueLabel});
    ShellScenes::Register();
}

// The built hub's button of the game named `name`, or nullptr.
inline ButtonGame* HubButton(const std::string& name) {
    for (ButtonGame* button : FindObjectsOfType<ButtonGame>())
        if (button->gameD.name == name) return button;
    return nullptr;
}

}  // namespace Velmora::Testing
