#pragma once
// The shared sound-effects player: made once in the start-up scene, it survives every scene
// change. Every clip plays only while GM_Utils::SFX is on.
#include <string>

#include "platform/audio.h"

class SoundManager : public Velmora::Component {
  public:
    // The one instance (found among the scene objects on first use when unset); nullptr when none.
    static SoundManager* Instance();
    static inline SoundManager* ins = nullptr;

    Velmora::AudioSource* sfx = nullptr;
    Velmora::AudioClipPtr button, win, slide, bell;
    Velmora::AudioClipPtr Jigsaw_clickShape, Jigsaw_fitShape, Jigsaw_winGame;
    Velmora::AudioClipPtr Tilemaster_clickTile, Tilemaster_mergeTile, Tilemaster_win, Tilemaster_lose,
        Tilemaster_reward;
    Velmora::AudioClipPtr BlockPuz_Destroy;

    // Resource paths of the shared clips ("shared/button", ...), registered with the synthesizer.
    static void RegisterClips();
    // The shared clip by its field name ("win", "Jigsaw_fitShape"); nullptr for an unknown name.
    Velmora::AudioClipPtr Clip(const std::string& name) const;

    // Plays `clip` once on sfx when SFX is on (a null clip plays nothing).
    void PlayVFX(const Velmora::AudioClipPtr& clip);
    void PlayButton();
    void PlayWin();
    void PlaySlideSound();

    // Makes the persistent object with its source and clips (the start-up scene calls this once).
    static SoundManager* Create();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
