#include "games/tumbleway/TW_SoundManager.h"

#include "hub/GM_Utils.h"

namespace Velmora::Tumbleway {

TW_SoundManager* TW_SoundManager::Instance() {
    if (!instance_) instance_ = FindObjectOfType<TW_SoundManager>();
    return instance_;
}

const std::vector<std::pair<std::string, std::string>>& TW_SoundManager::ClipRecipes() {
    static const std::vector<std::pair<std::string, std::string>> clips = {
        {"tumbleway/sound/slide", "slide"},    {"tumbleway/sound/button", "button"},
        {"tumbleway/sound/ball", "roll"},      {"tumbleway/sound/ball_start", "pop"},
        {"tumbleway/sound/victory", "win"},    {"tumbleway/sound/bell1", "bell_low"},
        {"tumbleway/sound/bell2", "bell_mid"}, {"tumbleway/sound/bell3", "bell_high"},
    };
    return clips;
}

void TW_SoundManager::RegisterClips() {
    for (const auto& [path, recipe] : ClipRecipes()) Audio::RegisterClip(path, recipe);
}

void TW_SoundManager::Awake() {
    instance_ = this;
    RegisterClips();
}

void TW_SoundManager::Start() {
    StartCoroutine(LoadClips());
}

void TW_SoundManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

Routine TW_SoundManager::LoadClips() {
    AudioClipPtr* slots[] = {&slide,   &button,   &ballroll, &ballstart,
                             &victory, &bells[0], &bells[1], &bells[2]};
    const auto& clips = ClipRecipes();
    for (size_t i = 0; i < clips.size(); ++i) {
        *slots[i] = Audio::LoadClip(clips[i].first);
        co_await NextFrame{};
    }
}

void TW_SoundManager::PlayOn(AudioSource* source, const AudioClipPtr& clip) {
    if (!GM_Utils::SFX || !source || !clip) return;
    source->PlayOneShot(clip);
}

void TW_SoundManager::SlideSound() {
    PlayOn(sfx, slide);
}
void TW_SoundManager::ButtonSoundClicked() {
    PlayOn(sfx, button);
}
void TW_SoundManager::BellSound(int index) {
    if (index < 0 || index >= static_cast<int>(bells.size())) return;
    PlayOn(sfx, bells[index]);
}

void TW_SoundManager::PlayTumbleway() {
    if (!GM_Utils::SFX || !ball || !ballroll) return;
    // The roll is made to repeat seamlessly; it runs until the ball stops.
    ball->Stop();
    ball->clip = ballroll;
    ball->loop = true;
    ball->Play();
}

void TW_SoundManager::StartBallSoundEffect() {
    PlayOn(ball, ballstart);
}
void TW_SoundManager::PlaySoundWin() {
    PlayOn(ball, victory);
}

void TW_SoundManager::StopTumbleway() {
    if (!GM_Utils::SFX || !ball) return;
    ball->Stop();
}

}  // namespace Velmora::Tumbleway
