#pragma once
// The game's own three clips, played only while the shared sound-effects switch is on.
#include <vector>

#include "games/kit/SoundTable.h"
#include "platform/audio.h"

namespace Velmora::OneStroke {

class OneStroke_SoundManager : public Kit::GameSounds<OneStroke_SoundManager> {
  public:
    AudioSource* sfxSound = nullptr;
    AudioSource* audioClip = nullptr;
    // slideClip, winClip, buttonClip, in this order.
    enum Clip : size_t { slideClip, winClip, buttonClip };

    // The clip paths under "onestroke/..." and the recipes they are made from.
    static std::vector<Kit::ClipEntry> Clips() {
        return {{"onestroke/slide", "slide"}, {"onestroke/win", "win"}, {"onestroke/button", "button"}};
    }

    void SlideSound() { Play(sfxSound, slideClip); }
    void WinSound() { Play(audioClip, winClip); }
    void ButtonClickSound() { Play(sfxSound, buttonClip); }

    void Awake() override {
        GameSounds::Awake();
        Source(sfxSound);
        Source(audioClip);
    }
};

}  // namespace Velmora::OneStroke
