#pragma once
// The game's own sounds: the slide of a car, the looping background music (only while music is
// on), a win jingle, a button click and three bells. Clips are synthesized at their resource
// paths under "unblock/".
#include <array>

#include "games/kit/SoundTable.h"
#include "platform/audio.h"
#include "platform/object.h"

namespace Velmora::Unblock {

class Unblock_SoundManager : public Component {
  public:
    static inline Unblock_SoundManager* Instance = nullptr;

    AudioSource* sfxAudio = nullptr;
    AudioSource* bgAudio = nullptr;
    AudioClipPtr slide, background, win, button;
    std::array<AudioClipPtr, 3> bells{};

    // The clip paths and the recipe each one is made from.
    static void RegisterClips();

    void Start() override;
    void OnDestroy() override;

    void SlideSound();
    void ButtonSound();
    void BellSound(int index);
    // Follows the music switch: starts the loop when music is on, stops it when off.
    void RefreshMusic();

  private:
    void PlayEffect(const AudioClipPtr& clip);
    // The clips of the game, in this order: slide, background, win, button, bell1..3.
    static Kit::SoundTable& Table();
};

}  // namespace Velmora::Unblock
