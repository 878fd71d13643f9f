/*
 * Pays out and reports a win whenever the screen is activated, then leads on to the following
 * level. Both buttons end in Next, which hides the screen, and the active check at the top of each
 * handler makes later presses do nothing.
 */
#include "games/ordering/ORB_Win.h"

#include "ads/ADSManager.h"
#include "games/ordering/ORB_GameManager.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/SoundManager.h"
#include "hub/Toast.h"
#include "platform/tweens_on.h"

using namespace Velmora;

void ORB_Win::OnEnable() {
    doubled_ = false;
    GM_Utils::AddCoin(kCoins);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayWin();
    GM_Analytics::OnWinGame(ORB_GameManager::kGameName, ORB_GameManager::plevel, 0);
    if (coinText) coinText->text = "+" + std::to_string(kCoins);
    SlideUp();
}

void ORB_Win::Next() {
    if (!gameObject->activeSelf()) return;
    ORB_GameManager* manager = ORB_GameManager::Instance();
    // The level must rise before Generate, which sets up whatever plevel holds.
    ORB_GameManager::SetLEVEL(ORB_GameManager::plevel + 1);
    if (manager) manager->Generate(true);
    gameObject->SetActive(false);
}

void ORB_Win::X2Coin() {
    if (!gameObject->activeSelf()) return;
    // The reward may arrive after this screen is gone, so the token is tested before any member is
    // touched.
    const bool started =
        ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                               [this, alive = std::weak_ptr<void>(AliveToken())] {
                                   // One double per win, and only while this win screen is up.
                                   if (alive.expired() || doubled_ || !gameObject->activeSelf()) return;
                                   doubled_ = true;
                                   GM_Utils::AddCoin(kCoins);
                                   Next();
                               },
                               false, true);
    if (!started) Toast::Show("ADS is not available");
}
