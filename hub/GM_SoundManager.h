#pragma once
// The hub's sounds: the looping background music (only while MUSIC is on) and the click.
#include "platform/audio.h"

class GM_SoundManager : public Velmora::Component {
  public:
    static inline GM_SoundManager* soundGM = nullptr;  // set when it starts

    Velmora::AudioSource* background = nullptr;
    Velmora::AudioSource* sfx = nullptr;
    Velmora::AudioClipPtr clickClip;
    Velmora::AudioClipPtr musicClip;

    // Plays the click once when SFX is on.
    void ClickButton();
    // Starts the music when MUSIC is on, stops it when it is off.
    void RefreshMusic();

    void Start() override;
    void OnDestroy() override;
};
