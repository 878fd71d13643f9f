#pragma once
// The game's own clips ("numberschain/..."), played while the shared sound switch is on; the win
// sound and button clicks come from the shared SoundManager.
#include <array>

#include "platform/audio.h"

namespace Velmora::ChainsNumber {

class CN_SoundManager : public Component {
  public:
    static inline CN_SoundManager* Instance = nullptr;
    AudioClipPtr slide, button, win, background;
    std::array<AudioClipPtr, 3> bells;
    AudioSource* sfx = nullptr;
    AudioSource* Bg = nullptr;

    // The clip paths and the synthesizer recipes they are made from.
    static void RegisterClips();

    void SlideSound();
    void ButtonSoundClicked();
    void BellSound(int index);

    void Awake() override;
    // Loads one clip a frame: slide, button, then the three bells.
    void Start() override;
    void OnDestroy() override;

  private:
    void Play(const AudioClipPtr& clip);
};

}  // namespace Velmora::ChainsNumber
