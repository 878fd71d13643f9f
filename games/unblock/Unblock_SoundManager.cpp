#include "games/unblock/Unblock_SoundManager.h"

#include <string>

#include "hub/GM_Utils.h"

namespace Velmora::Unblock {

void Unblock_SoundManager::RegisterClips() {
    Audio::RegisterClip("unblock/slide", "slide");
    Audio::RegisterClip("unblock/background", "music_calm");
    Audio::RegisterClip("unblock/win", "win");
    Audio::RegisterClip("unblock/button", "button");
    Audio::RegisterClip("unblock/bell1", "bell_low");
    Audio::RegisterClip("unblock/bell2", "bell_mid");
    Audio::RegisterClip("unblock/bell3", "bell_high");
}

void Unblock_SoundManager::Start() {
    Instance = this;
    RegisterClips();
    slide = Audio::LoadClip("unblock/slide");
    background = Audio::LoadClip("unblock/background");
    win = Audio::LoadClip("unblock/win");
    button = Audio::LoadClip("unblock/button");
    for (int i = 0; i < 3; ++i) bells[i] = Audio::LoadClip("unblock/bell" + std::to_string(i + 1));
    RefreshMusic();
}

void Unblock_SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Unblock_SoundManager::RefreshMusic() {
    if (!bgAudio) return;
    if (GM_Utils::music && background) {
        if (!bgAudio->isPlaying()) {
            bgAudio->clip = background;
            bgAudio->loop = true;
            bgAudio->Play();
        }
    } else if (bgAudio->isPlaying()) {
        bgAudio->Stop();
    }
}

void Unblock_SoundManager::PlayEffect(const AudioClipPtr& clip) {
    if (GM_Utils::sfx && sfxAudio && clip) sfxAudio->PlayOneShot(clip);
}

void Unblock_SoundManager::SlideSound() {
    PlayEffect(slide);
}
void Unblock_SoundManager::ButtonSound() {
    PlayEffect(button);
}
void Unblock_SoundManager::BellSound(int index) {
    if (index >= 0 && index < static_cast<int>(bells.size())) PlayEffect(bells[index]);
}

}  // namespace Velmora::Unblock
