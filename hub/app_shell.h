#pragma once
// What the app asks of the shell (hub + ads) at start-up. The app calls these; the shell never
// names a game.
#include <string>

namespace Velmora::Shell {

// Registers the start-up scene and the hub scene "Menu".
void RegisterScenes();
// The start-up scene's persistent components (ad service with mediation, consent request, shared
// sound player), made and marked to survive scene changes, in the start-up order. `velmora --scene
// NAME` calls this and then opens NAME where the hub would have opened it.
void CreatePersistentServices();
// Loads the wallet and switches (what the loading screen does before the hub) for --scene runs.
void LoadWallet();
// Publishes the hub's return hooks before any hub has run, so that a game opened straight from
// the command line goes Home to the hub like one entered from it.
void PublishReturnHooks();
// Share and Rate for the hub and every game, telling the player what happened in a toast:
// "Link copied" when the text went to the clipboard (nothing when a share sheet opened), "Sharing
// is not available here" when neither could be used, "The store page could not be opened" when
// no browser opened. ShareText returns what the device did; OpenStorePage whether it opened.
bool ShareText(const std::string& text);
bool OpenStorePage();
// The name of the scene the app starts at.
std::string StartupScene();

}  // namespace Velmora::Shell
