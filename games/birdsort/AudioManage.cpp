/*
 * Plays Bird Sort's sounds, music and vibration, and shows the message panel that offers a
 * rewarded advert. Effects go through one audio source and the looping music through another, with
 * clips from one shared table; both the hub's switch and the game's own must allow them. The
 * game's switches are copied from DataPlayer by ReSetSound, which therefore has to run again after
 * a saved setting changes. AskForVideo gives the panel's OK button a new action for each question,
 * then reuses the panel if no advert can be shown.
 */
#include "games/birdsort/AudioManage.h"

#include "ads/ADSManager.h"
#include "games/birdsort/DataPlayer.h"
#include "games/kit/SoundTable.h"
#include "hub/GM_Utils.h"
#include "hub/Vibrator.h"

using namespace Velmora;

namespace {

// The values are positions in the table below: kFly is row 0 and kMusic row 4. Reorder the two
// together, or methods will play the wrong clip.
enum Clip : size_t { kFly, kClick, kFlyWin, kWin, kMusic };

// The game's clips; the table plays only while the hub's sound effects are on, and each method
// adds this game's own switch.
Velmora::Kit::SoundTable& Clips() {
    // The switch is passed as a function, so its current value is read whenever the table asks and
    // a change in the hub needs no rebuilding.
    static Velmora::Kit::SoundTable table({{"birdsort/chimBay", "fly"},
                                           {"birdsort/click", "button"},
                                           {"birdsort/chimBayWin", "clear"},
                                           {"birdsort/win", "win"},
                                           {"birdsort/music", "music_calm"}},
                                          [] { return static_cast<bool>(GM_Utils::SFX); });
    return table;
}

}  // namespace

void AudioManage::RegisterClips() {
    Clips().Register();
}

void AudioManage::Awake() {
    // A later copy leaves before it creates audio sources or touches the shared pointer.
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject);
        return;
    }
    Instance = this;
    // Only an object without a parent is marked to survive scene loads; a child's life depends on
    // its parent.
    if (!transform().parent()) GameObject::DontDestroyOnLoad(gameObject);
    source = gameObject->AddComponent<AudioSource>();
    bgSource = gameObject->AddComponent<AudioSource>();
    bgSource->loop = true;
    bgSource->volume = 0.5f;
    Clips().LoadAll();
    chimBaySound = Clips().Clip(kFly);
    clickButtonSound = Clips().Clip(kClick);
    chimBayWin = Clips().Clip(kFlyWin);
    winSound = Clips().Clip(kWin);
    bgMusic = Clips().Clip(kMusic);
    // The music is only made ready here; TurnBGMusic starts it.
    bgSource->clip = bgMusic;
}

void AudioManage::Start() {
    ReSetSound();
}

void AudioManage::OnDestroy() {
    // The check matters when a duplicate is destroyed: it must not clear the pointer to the one
    // that stays.
    if (Instance == this) Instance = nullptr;
}

void AudioManage::ReSetSound() {
    // A stored 1 means on, and any other value means off.
    canSfx = DataPlayer::GetSfx() == 1;
    canVib = DataPlayer::GetVib() == 1;
    canMusic = DataPlayer::GetMusic() == 1;
}

void AudioManage::PlayChimBayBase() {
    if (canSfx) Clips().Play(source, kFly);
}

void AudioManage::PlayerClickSound() {
    if (canSfx) Clips().Play(source, kClick);
}

void AudioManage::PlayChimBayWinSound() {
    if (canSfx) Clips().Play(source, kFlyWin);
}

void AudioManage::PlayerWinSound() {
    // The win tune follows the game's music switch, not its effects switch. It still plays through
    // the table, so the hub's sound effects must be on too.
    if (!canMusic || !source) return;
    source->loop = false;
    Clips().Play(source, kWin);
}

void AudioManage::PlayerVib() {
    if (GM_Utils::VIBRATE && canVib) Vibrator::Vibrate(75);
}

// The game's own music switch gates the music too: both must be on.
void AudioManage::TurnBGMusic(bool on) {
    if (!bgSource) return;
    if (!on) return StopBGMusic();
    // With either switch off this starts nothing, but it does not silence music already playing;
    // StopBGMusic does that.
    if (!GM_Utils::MUSIC || !canMusic) return;
    // StopBGMusic disables the source, so it must be enabled again before it can play.
    bgSource->SetEnabled(true);
    // A repeated call lets the running tune go on instead of starting it over.
    if (!bgSource->isPlaying()) bgSource->Play();
}

void AudioManage::StopBGMusic() {
    if (!bgSource) return;
    bgSource->Stop();
    bgSource->SetEnabled(false);
}

// ---- FreeMess ----

void FreeMess::Awake() {
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject);
        return;
    }
    Instance = this;
    if (!transform().parent()) GameObject::DontDestroyOnLoad(gameObject);
    // The panel starts hidden, whatever state it was built in.
    OffMess();
}

void FreeMess::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Sets only the text and visibility. What the OK button does is up to the caller.
void FreeMess::ShowMess(const std::string& text) {
    if (guide) guide->text = text;
    if (panelMess) panelMess->SetActive(true);
}

void FreeMess::OffMess() {
    if (panelMess) panelMess->SetActive(false);
}

void FreeMess::SetAdsOrNot(bool isAds) {
    if (btOkSprite) btOkSprite->sprite = isAds ? btAds : btNormal;
    if (adsIcon) adsIcon->SetActive(isAds);
}

// Without a panel or an OK button it returns at once, and the reward is not run.
void AskForVideo(const std::string& text, bool toast, std::function<void()> reward) {
    FreeMess* mess = FreeMess::Instance;
    if (!mess || !mess->btOk) return;
    // Drops the action of an earlier question that was never answered; otherwise one press would
    // also ask for that one's reward.
    mess->btOk->onClick.RemoveAllListeners();
    mess->SetAdsOrNot(true);
    mess->ShowMess(text);
    mess->btOk->onClick.AddListener([mess, toast, reward] {
        if (AudioManage::Instance) AudioManage::Instance->PlayerClickSound();
        // A missing ad manager counts as no advert. The reward is handed to the advert call and is
        // not run here.
        const bool shown = ADSManager::ads && ADSManager::ads->ShowRewardedAd(reward, toast, false);
        mess->btOk->onClick.RemoveAllListeners();
        if (!shown) {
            mess->SetAdsOrNot(false);
            mess->ShowMess("ADS NOT AVAILABLE");
            // After the refusal, the next press just closes the panel.
            mess->btOk->onClick.AddListener([mess] { mess->OffMess(); });
        } else {
            mess->OffMess();
        }
    });
}
