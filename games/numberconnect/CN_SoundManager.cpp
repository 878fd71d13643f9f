/*
 * Ties the game's clip names to sound names in one shared table and plays them through two audio
 * sources on the component's own object. Awake publishes the instance and fills in the sources;
 * Start then registers the clips and runs the table's loading coroutine.
 */
#include "games/numberconnect/CN_SoundManager.h"

#include "hub/GM_Utils.h"

namespace Velmora::ChainsNumber {

Kit::SoundTable& CN_SoundManager::Table() {
    // The switch goes in as a lambda, so it is read when the table asks, not fixed at building.
    static Kit::SoundTable table({{"numberschain/slide", "slide"},
                                  {"numberschain/button", "button"},
                                  {"numberschain/bell1", "bell_low"},
                                  {"numberschain/bell2", "bell_mid"},
                                  {"numberschain/bell3", "bell_high"},
                                  {"numberschain/win", "win"},
                                  {"numberschain/background", "music_calm"}},
                                 [] { return static_cast<bool>(GM_Utils::sfx); });
    return table;
}

void CN_SoundManager::RegisterClips() {
    Table().Register();
}

void CN_SoundManager::Awake() {
    Instance = this;
    if (!sfx) sfx = gameObject->AddComponent<AudioSource>();
    if (!Bg) Bg = gameObject->AddComponent<AudioSource>();
}

void CN_SoundManager::Start() {
    RegisterClips();
    StartCoroutine(Table().LoadOnePerFrame());
}

void CN_SoundManager::OnDestroy() {
    // A later instance may have taken the pointer in its Awake; it must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Velmora::ChainsNumber
