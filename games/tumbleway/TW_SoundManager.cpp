/*
 * Lists the clips to load and runs the looping ball roll on the ball's own audio source.
 */
#include "games/tumbleway/TW_SoundManager.h"

namespace Velmora::Tumbleway {

std::vector<Kit::ClipEntry> TW_SoundManager::Clips() {
    // The order must match the Clip enum, which picks sounds by their index here.
    return Kit::ClipsWithBells(
        "tumbleway/sound/", {"slide", "button", {"ball", "roll"}, {"ball_start", "pop"}, {"victory", "win"}});
}

void TW_SoundManager::PlayTumbleway() {
    const AudioClipPtr& roll = Table().Clip(kBallRoll);
    if (!Table().On() || !ball || !roll) return;
    ball->Stop();
    ball->clip = roll;
    ball->loop = true;
    ball->Play();
}

void TW_SoundManager::StopTumbleway() {
    if (!Table().On() || !ball) return;
    ball->Stop();
}

}  // namespace Velmora::Tumbleway
