/*
 * Plays the three clips through one shared table whose switch is read from GM_Utils::sfx. Slides
 * and button clicks share sfxSound, while the win clip has audioClip to itself.
 */
#include "games/onestroke/OneStroke_SoundManager.h"

#include "hub/GM_Utils.h"

namespace Velmora::OneStroke {

Kit::SoundTable& OneStroke_SoundManager::Table() {
    // Entries keep the order of the Clip enum, because Play is handed the enum value: slideClip is
    // 0, the first entry.
    static Kit::SoundTable table(
        {{"onestroke/slide", "slide"}, {"onestroke/win", "win"}, {"onestroke/button", "button"}},
        [] { return static_cast<bool>(GM_Utils::sfx); });
    return table;
}

void OneStroke_SoundManager::RegisterClips() {
    Table().Register();
}

void OneStroke_SoundManager::Awake() {
    Instance = this;
    if (!sfxSound) sfxSound = gameObject->AddComponent<AudioSource>();
    if (!audioClip) audioClip = gameObject->AddComponent<AudioSource>();
}

void OneStroke_SoundManager::Start() {
    StartCoroutine(Table().LoadOnePerFrame());
}

void OneStroke_SoundManager::OnDestroy() {
    // An instance destroyed after a newer one woke must not clear the newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

void OneStroke_SoundManager::SlideSound() {
    Table().Play(sfxSound, slideClip);
}

void OneStroke_SoundManager::WinSound() {
    Table().Play(audioClip, winClip);
}

void OneStroke_SoundManager::ButtonClickSound() {
    Table().Play(sfxSound, buttonClip);
}

}  // namespace Velmora::OneStroke
