#pragma once
// The game's own clips ("numberschain/..."), played while the shared sound switch is on; the win
// sound and button clicks come from the shared SoundManager.
#include <vector>

#include "games/kit/SoundTable.h"
#include "platform/audio.h"

namespace Velmora::ChainsNumber {

class CN_SoundManager : public Kit::GameSounds<CN_SoundManager> {
  public:
    // The table's rows, in loading order, the three bells last.
    enum Clip : size_t { kSlide, kButton, kWin, kBackground, kBell1 };
    static std::vector<Kit::ClipEntry> Clips() {
        return Kit::ClipsWithBells("numberschain/", {"slide", "button", "win", {"background", "music_calm"}});
    }
    AudioSource* sfx = nullptr;
    AudioSource* Bg = nullptr;

    void SlideSound() { Play(sfx, kSlide); }
    void ButtonSoundClicked() { Play(sfx, kButton); }
    void BellSound(int index) { PlayBell(sfx, kBell1, index); }

    void Awake() override {
        GameSounds::Awake();
        Source(sfx);
        Source(Bg);
    }
};

}  // namespace Velmora::ChainsNumber
