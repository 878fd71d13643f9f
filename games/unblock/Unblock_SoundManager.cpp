/*
 * Lists the game's clips, loads them when the component starts and keeps the background loop in
 * step with the music switch. Start registers the clips before loading them, so RefreshMusic has a
 * background clip to look up.
 */
#include "games/unblock/Unblock_SoundManager.h"

#include "hub/GM_Utils.h"

namespace Velmora::Unblock {

std::vector<Kit::ClipEntry> Unblock_SoundManager::Clips() {
    return Kit::ClipsWithBells("unblock/", {"slide", {"background", "music_calm"}, "win", "button"});
}

void Unblock_SoundManager::Start() {
    RegisterClips();
    Table().LoadAll();
    RefreshMusic();
}

void Unblock_SoundManager::RefreshMusic() {
    if (!bgAudio) return;
    const AudioClipPtr& background = Table().Clip(kBackground);
    if (GM_Utils::music && background) {
        // Asking isPlaying first keeps a repeated call from restarting the loop.
        if (!bgAudio->isPlaying()) {
            bgAudio->clip = background;
            bgAudio->loop = true;
            bgAudio->Play();
        }
    } else if (bgAudio->isPlaying()) {
        bgAudio->Stop();
    }
}

}  // namespace Velmora::Unblock
