#pragma once
// The game's own sounds: five synthesized clips on two sources, switched by the game's own flag
// "Sort ball sfx" (not the hub's switches).
#include <vector>

#include "games/kit/SoundTable.h"
#include "platform/audio.h"

namespace Velmora::SortBall {

inline constexpr const char* kSfxKey = "Sort ball sfx";

class SortBall_SoundManager : public Kit::GameSounds<SortBall_SoundManager> {
  public:
    // Every sound of the game plays only while this is on; mirrors "Sort ball sfx".
    static inline bool _music = true;
    static bool MUSIC() { return _music; }
    static void SetMUSIC(bool on);
    static bool On() { return _music; }

    // The clips, in this order: button, tap, tube won, game won, rewarded.
    enum Clip : size_t { buttonClip, tapClip, winTubeClip, winGameClip, rewardedSound };
    static std::vector<Kit::ClipEntry> Clips();

    AudioSource* sfxAudio = nullptr;
    AudioSource* effectAudio = nullptr;

    void PlayButton() { Play(sfxAudio, buttonClip); }
    void PlayTap() { Play(sfxAudio, tapClip); }
    void PlayTubeWin() { Play(effectAudio, winTubeClip); }
    void PlayWinGame() { Play(effectAudio, winGameClip); }
    // Cuts what the effects source is playing, then plays the reward.
    void PlayRewarded();

    void Awake() override;
    // Reads the game's switch (written as on at the first start), then loads the clips.
    void Start() override;
};

}  // namespace Velmora::SortBall
