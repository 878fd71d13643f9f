#include "games/onestroke/OneStroke_SoundManager.h"

#include "hub/GM_Utils.h"
#include "platform/routine.h"

namespace Velmora::OneStroke {
namespace {

struct ClipEntry {
    const char* path;
    const char* recipe;
    AudioClipPtr OneStroke_SoundManager::*slot;
};
const ClipEntry kClips[] = {
    {"onestroke/slide", "slide", &OneStroke_SoundManager::slideClip},
    {"onestroke/win", "win", &OneStroke_SoundManager::winClip},
    {"onestroke/button", "button", &OneStroke_SoundManager::buttonClip},
};

void Play(AudioSource* source, const AudioClipPtr& clip) {
    if (!GM_Utils::sfx || !clip || !source) return;
    source->PlayOneShot(clip);
}

}  // namespace

void OneStroke_SoundManager::RegisterClips() {
    for (const ClipEntry& c : kClips) Audio::RegisterClip(c.path, c.recipe);
}

void OneStroke_SoundManager::Awake() {
    Instance = this;
    if (!sfxSound) sfxSound = gameObject->AddComponent<AudioSource>();
    if (!audioClip) audioClip = gameObject->AddComponent<AudioSource>();
}

void OneStroke_SoundManager::Start() {
    // One clip a frame, so the scene's first frame does not wait for all three.
    StartCoroutine([](OneStroke_SoundManager* self) -> Routine {
        for (const ClipEntry& c : kClips) {
            self->*c.slot = Audio::LoadClip(c.path);
            co_await NextFrame{};
        }
    }(this));
}

void OneStroke_SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void OneStroke_SoundManager::SlideSound() {
    Play(sfxSound, slideClip);
}

void OneStroke_SoundManager::WinSound() {
    Play(audioClip, winClip);
}

void OneStroke_SoundManager::ButtonClickSound() {
    Play(sfxSound, buttonClip);
}

}  // namespace Velmora::OneStroke
