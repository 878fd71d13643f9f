#pragma once
// The game's own sounds: the slide of a car, the looping background music (only while music is
// on), a win jingle, a button click and three bells. Clips are synthesized at their resource
// paths under "unblock/".
#include <vector>

#include "games/kit/SoundTable.h"
#include "platform/audio.h"

namespace Velmora::Unblock {

class Unblock_SoundManager : public Kit::GameSounds<Unblock_SoundManager> {
  public:
    // The clips of the game, in this order.
    enum Clip : size_t { kSlide, kBackground, kWin, kButton, kBell1 };
    AudioSource* sfxAudio = nullptr;
    AudioSource* bgAudio = nullptr;

    // The clip paths and the recipe each one is made from.
    static std::vector<Kit::ClipEntry> Clips();

    // Loads every clip at once (the music starts with the scene).
    void Start() override;

    void SlideSound() { Play(sfxAudio, kSlide); }
    void ButtonSound() { Play(sfxAudio, kButton); }
    void BellSound(int index) { PlayBell(sfxAudio, kBell1, index); }
    // Follows the music switch: starts the loop when music is on, stops it when off.
    void RefreshMusic();
};

}  // namespace Velmora::Unblock
