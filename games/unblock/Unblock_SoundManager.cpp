#include "games/unblock/Unblock_SoundManager.h"

#include <string>

#include "hub/GM_Utils.h"

namespace Velmora::Unblock {

Kit::SoundTable& Unblock_SoundManager::Table() {
    static Kit::SoundTable table({{"unblock/slide", "slide"},
                                  {"unblock/background", "music_calm"},
                                  {"unblock/win", "win"},
                                  {"unblock/button", "button"},
                                  {"unblock/bell1", "bell_low"},
                                  {"unblock/bell2", "bell_mid"},
                                  {"unblock/bell3", "bell_high"}},
                                 [] { return GM_Utils::sfx; });
    return table;
}

void Unblock_SoundManager::RegisterClips() {
    Table().Register();
}

void Unblock_SoundManager::Start() {
    Instance = this;
    RegisterClips();
    Kit::SoundTable& table = Table();
    table.LoadAll();
    slide = table.Clip(0);
    background = table.Clip(1);
    win = table.Clip(2);
    button = table.Clip(3);
    for (size_t i = 0; i < bells.size(); ++i) bells[i] = table.Clip(4 + i);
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
