#pragma once
// The game's own three clips, played only while the shared sound-effects switch is on.
#include "games/kit/SoundTable.h"
#include "platform/audio.h"

namespace Velmora::OneStroke {

class OneStroke_SoundManager : public Component {
  public:
    static inline OneStroke_SoundManager* Instance = nullptr;
    AudioSource* sfxSound = nullptr;
    AudioSource* audioClip = nullptr;
    // slideClip, winClip, buttonClip, in this order.
    enum Clip : size_t { slideClip, winClip, buttonClip };
    static Kit::SoundTable& Table();

    // The clip paths under "onestroke/..." and the recipes they are made from.
    static void RegisterClips();

    void SlideSound();
    void WinSound();
    void ButtonClickSound();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Velmora::OneStroke
