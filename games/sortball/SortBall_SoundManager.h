#pragma once
// The game's own sounds: five synthesized clips on two sources, switched by the game's own flag
// "Sort ball sfx" (not the hub's switches).
#include "games/kit/SoundTable.h"
#include "platform/audio.h"

namespace Velmora::SortBall {

inline constexpr const char* kSfxKey = "Sort ball sfx";

class SortBall_SoundManager : public Component {
  public:
    static inline SortBall_SoundManager* Instance = nullptr;
    // Every sound of the game plays only while this is on; mirrors "Sort ball sfx".
    static inline bool _music = true;
    static bool MUSIC() { return _music; }
    static void SetMUSIC(bool on);

    AudioSource* sfxAudio = nullptr;
    AudioSource* effectAudio = nullptr;
    AudioClipPtr buttonClip, tapClip, winTubeClip, winGameClip, rewardedSound;

    // The clip resource paths and the recipes they are made from.
    static void RegisterClips();

    void PlayButton() { Play(sfxAudio, buttonClip); }
    void PlayTap() { Play(sfxAudio, tapClip); }
    void PlayTubeWin() { Play(effectAudio, winTubeClip); }
    void PlayWinGame() { Play(effectAudio, winGameClip); }
    void PlayRewarded();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Play(AudioSource* source, const AudioClipPtr& clip);
    // The clips, in this order: button, tap, tube won, game won, rewarded.
    static Kit::SoundTable& Table();
};

}  // namespace Velmora::SortBall
