/*
 * Plays the click and the looping music through two audio sources, checking the shared SFX and
 * MUSIC switches at each request; Start publishes the instance that other code calls.
 */
#include "hub/GM_SoundManager.h"

#include "hub/GM_Utils.h"

using namespace Velmora;

void GM_SoundManager::Start() {
    soundGM = this;
    Audio::RegisterClip("hub/click", "click");
    Audio::RegisterClip("hub/music", "music_calm");
    if (!clickClip) clickClip = Audio::LoadClip("hub/click");
    if (!musicClip) musicClip = Audio::LoadClip("hub/music");
    if (background) {
        background->clip = musicClip;
        background->loop = true;
    }
    // Comes last because it does nothing while the source has no clip.
    RefreshMusic();
}

void GM_SoundManager::OnDestroy() {
    // A newer instance may already have taken the pointer, so only its current holder clears it.
    if (soundGM == this) soundGM = nullptr;
}

void GM_SoundManager::ClickButton() {
    if (!GM_Utils::SFX || !sfx || !clickClip) return;
    sfx->PlayOneShot(clickClip);
}

void GM_SoundManager::RefreshMusic() {
    if (!background || !background->clip) return;
    if (GM_Utils::MUSIC) {
        // A track already playing is left to run on.
        if (!background->isPlaying()) background->Play();
    } else if (background->isPlaying()) {
        background->Stop();
    }
}
