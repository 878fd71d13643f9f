#pragma once
// The game's own clips ("numberschain/..."), played while the shared sound switch is on; the win
// sound and button clicks come from the shared SoundManager.
#include "games/kit/SoundTable.h"
#include "platform/audio.h"

namespace Velmora::ChainsNumber {

class CN_SoundManager : public Component {
  public:
    static inline CN_SoundManager* Instance = nullptr;
    // The table's rows, in loading order: slide, button, then the three bells.
    enum Clip : size_t { kSlide, kButton, kBell1, kBell2, kBell3, kWin, kBackground };
    AudioSource* sfx = nullptr;
    AudioSource* Bg = nullptr;

    // The clip paths and the synthesizer recipes they are made from.
    static void RegisterClips();
    static Kit::SoundTable& Table();

    void SlideSound() { Table().Play(sfx, kSlide); }
    void ButtonSoundClicked() { Table().Play(sfx, kButton); }
    void BellSound(int index) {
        if (index >= 0 && index < 3) Table().Play(sfx, kBell1 + static_cast<size_t>(index));
    }

    void Awake() override;
    // Loads one clip a frame.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Velmora::ChainsNumber
