#include "games/numberconnect/CN_SoundManager.h"

#include <string>

#include "hub/GM_Utils.h"
#include "platform/routine.h"

namespace Velmora::ChainsNumber {

void CN_SoundManager::RegisterClips() {
    Audio::RegisterClip("numberschain/slide", "slide");
    Audio::RegisterClip("numberschain/button", "button");
    Audio::RegisterClip("numberschain/bell1", "bell_low");
    Audio::RegisterClip("numberschain/bell2", "bell_mid");
    Audio::RegisterClip("numberschain/bell3", "bell_high");
    Audio::RegisterClip("numberschain/win", "win");
    Audio::RegisterClip("numberschain/background", "music_calm");
}

void CN_SoundManager::Awake() {
    Instance = this;
    if (!sfx) sfx = gameObject->AddComponent<AudioSource>();
    if (!Bg) Bg = gameObject->AddComponent<AudioSource>();
}

void CN_SoundManager::Start() {
    RegisterClips();
    StartCoroutine([](CN_SoundManager* self) -> Routine {
        self->slide = Audio::LoadClip("numberschain/slide");
        co_await NextFrame{};
        self->button = Audio::LoadClip("numberschain/button");
        co_await NextFrame{};
        for (int i = 0; i < 3; ++i) {
            self->bells[static_cast<size_t>(i)] = Audio::LoadClip("numberschain/bell" + std::to_string(i + 1));
            co_await NextFrame{};
        }
    }(this));
}

void CN_SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CN_SoundManager::Play(const AudioClipPtr& clip) {
    if (clip && sfx && GM_Utils::sfx) sfx->PlayOneShot(clip);
}

void CN_SoundManager::SlideSound() {
    Play(slide);
}

void CN_SoundManager::ButtonSoundClicked() {
    Play(button);
}

void CN_SoundManager::BellSound(int index) {
    if (index >= 0 && index < static_cast<int>(bells.size())) Play(bells[static_cast<size_t>(index)]);
}

}  // namespace Velmora::ChainsNumber
