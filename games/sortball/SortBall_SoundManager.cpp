#include "games/sortball/SortBall_SoundManager.h"

#include "platform/preferences.h"
#include "platform/routine.h"

namespace Velmora::SortBall {

Kit::SoundTable& SortBall_SoundManager::Table() {
    static Kit::SoundTable table({{"sortball/button", "button"},
                                  {"sortball/slide", "tap"},
                                  {"sortball/tubeWin", "clear"},
                                  {"sortball/winGame", "win"},
                                  {"sortball/rewarded", "unlock"}},
                                 [] { return _music; });
    return table;
}

void SortBall_SoundManager::RegisterClips() {
    Table().Register();
}

void SortBall_SoundManager::SetMUSIC(bool on) {
    _music = on;
    PlayerPrefs::SetInt(kSfxKey, on ? 1 : 0);
}

void SortBall_SoundManager::Awake() {
    Instance = this;
    if (!sfxAudio) sfxAudio = gameObject->AddComponent<AudioSource>();
    if (!effectAudio) effectAudio = gameObject->AddComponent<AudioSource>();
}

void SortBall_SoundManager::Start() {
    if (!PlayerPrefs::HasKey(kSfxKey)) PlayerPrefs::SetInt(kSfxKey, 1);
    _music = PlayerPrefs::GetInt(kSfxKey, 1) == 1;
    // One clip a frame, so opening the scene does not stall on synthesis.
    StartCoroutine([](SortBall_SoundManager* self) -> Routine {
        AudioClipPtr* slots[] = {&self->buttonClip, &self->tapClip, &self->winTubeClip, &self->winGameClip,
                                 &self->rewardedSound};
        Kit::SoundTable& table = Table();
        for (size_t i = 0; i < table.entries().size(); ++i) {
            *slots[i] = Audio::LoadClip(table.entries()[i].path);
            co_await NextFrame{};
        }
    }(this));
}

void SortBall_SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SortBall_SoundManager::Play(AudioSource* source, const AudioClipPtr& clip) {
    if (!_music || !clip || !source) return;
    source->PlayOneShot(clip);
}

void SortBall_SoundManager::PlayRewarded() {
    if (!_music || !rewardedSound || !sfxAudio) return;
    sfxAudio->Stop();
    sfxAudio->PlayOneShot(rewardedSound);
}

}  // namespace Velmora::SortBall
