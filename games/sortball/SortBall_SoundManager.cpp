/*
 * Keeps the game's sound switch the same in memory and in the saved preferences, and hands the
 * shared GameSounds base its clips and two sources.
 */
#include "games/sortball/SortBall_SoundManager.h"

#include "platform/preferences.h"

namespace Velmora::SortBall {

std::vector<Kit::ClipEntry> SortBall_SoundManager::Clips() {
    // Clips are picked by their Clip value, so both orders must match: winTubeClip is 2, the
    // tubeWin entry.
    return {{"sortball/button", "button"},
            {"sortball/slide", "tap"},
            {"sortball/tubeWin", "clear"},
            {"sortball/winGame", "win"},
            {"sortball/rewarded", "unlock"}};
}

void SortBall_SoundManager::SetMUSIC(bool on) {
    _music = on;
    PlayerPrefs::SetInt(kSfxKey, on ? 1 : 0);
}

void SortBall_SoundManager::Awake() {
    GameSounds::Awake();
    Source(sfxAudio);
    Source(effectAudio);
}

void SortBall_SoundManager::Start() {
    if (!PlayerPrefs::HasKey(kSfxKey)) PlayerPrefs::SetInt(kSfxKey, 1);
    _music = PlayerPrefs::GetInt(kSfxKey, 1) == 1;
    GameSounds::Start();
}

void SortBall_SoundManager::PlayRewarded() {
    // Checked before Stop, so a muted or missing reward sound cuts nothing off.
    if (!_music || !Table().Clip(rewardedSound) || !sfxAudio) return;
    sfxAudio->Stop();
    Play(sfxAudio, rewardedSound);
}

}  // namespace Velmora::SortBall
