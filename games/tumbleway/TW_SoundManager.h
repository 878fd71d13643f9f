#pragma once
// The game's own sound player: slides, buttons, the ball's roll and launch, the win fanfare and
// three bells, loaded from "tumbleway/sound/..." one per frame when it starts. Every sound plays
// only while the shared sound-effects switch is on and its clip has loaded.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"

namespace Velmora::Tumbleway {

class TW_SoundManager : public Component {
  public:
    static TW_SoundManager* Instance();

    AudioClipPtr slide, button, ballroll, ballstart, victory;
    std::array<AudioClipPtr, 3> bells;
    AudioSource* sfx = nullptr;
    AudioSource* ball = nullptr;

    // The clip paths and the synthesizer recipe each is made from, in loading order.
    static const std::vector<std::pair<std::string, std::string>>& ClipRecipes();
    static void RegisterClips();

    void SlideSound();
    void ButtonSoundClicked();
    void BellSound(int index);
    void PlayTumbleway();
    void StartBallSoundEffect();
    void PlaySoundWin();
    void StopTumbleway();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline TW_SoundManager* instance_ = nullptr;
    void PlayOn(AudioSource* source, const AudioClipPtr& clip);
    Routine LoadClips();
};

}  // namespace Velmora::Tumbleway
