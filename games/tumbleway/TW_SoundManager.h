#pragma once
// The game's own sound player: slides, buttons, the ball's roll and launch, the win fanfare and
// three bells, loaded from "tumbleway/sound/..." one per frame when it starts. Every sound plays
// only while the shared sound-effects switch is on and its clip has loaded.
#include <vector>

#include "games/kit/SoundTable.h"
#include "platform/audio.h"

namespace Velmora::Tumbleway {

class TW_SoundManager : public Kit::GameSounds<TW_SoundManager> {
  public:
    // The clips in loading order.
    enum Clip : size_t { kSlide, kButton, kBallRoll, kBallStart, kVictory, kBell1 };
    AudioSource* sfx = nullptr;
    AudioSource* ball = nullptr;

    // The clip paths and the synthesizer recipe each is made from.
    static std::vector<Kit::ClipEntry> Clips();

    void SlideSound() { Play(sfx, kSlide); }
    void ButtonSoundClicked() { Play(sfx, kButton); }
    void BellSound(int index) { PlayBell(sfx, kBell1, index); }
    // The roll repeats seamlessly until StopTumbleway (the ball stops).
    void PlayTumbleway();
    void StartBallSoundEffect() { Play(ball, kBallStart); }
    void PlaySoundWin() { Play(ball, kVictory); }
    void StopTumbleway();
};

}  // namespace Velmora::Tumbleway
