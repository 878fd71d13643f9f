#include "hub/GM_Utils.h"

#include "platform/log.h"
#include "platform/preferences.h"

using Velmora::PlayerPrefs;

namespace {
void LoadBeforeFirstUse() {
    Velmora::Log::Debug("wallet: used before the start-up screen loaded it; loading it now");
    GM_Utils::Load();
}
}  // namespace

GM_Utils::Switch& GM_Utils::Switch::operator=(bool on) {
    *flag_ = on;
    PlayerPrefs::SetInt(key_, on ? 1 : 0);
    return *this;
}

GM_Utils::Coins::operator int() const {
    if (!loaded) LoadBeforeFirstUse();
    return coin;
}

GM_Utils::Coins& GM_Utils::Coins::operator=(int count) {
    if (!loaded) LoadBeforeFirstUse();
    coin = count;
    PlayerPrefs::SetInt(COIN_KEY, count);
    return *this;
}

GM_Utils::Coins& GM_Utils::Coins::operator+=(int amount) {
    return *this = coin + amount;
}

void GM_Utils::Load() {
    loaded = true;
    if (!PlayerPrefs::HasKey(PLAYER)) {
        PlayerPrefs::SetInt(PLAYER, 1);
        PlayerPrefs::SetInt(VIBRATE_KEY, 1);
        PlayerPrefs::SetInt(SFX_KEY, 1);
        PlayerPrefs::SetInt(MUSIC_KEY, 1);
        PlayerPrefs::SetInt(COIN_KEY, 100);
        PlayerPrefs::SetInt(RATE, 0);
    }
    SHOWRATEME = PlayerPrefs::GetInt(RATE) == 1;
    COIN = PlayerPrefs::GetInt(COIN_KEY);
    VIBRATE = PlayerPrefs::GetInt(VIBRATE_KEY) == 1;
    SFX = PlayerPrefs::GetInt(SFX_KEY) == 1;
    MUSIC = PlayerPrefs::GetInt(MUSIC_KEY) == 1;
}

void GM_Utils::AddCoin(int amount) {
    COIN = COIN + amount;
}

bool GM_Utils::SpendCoin(int amount) {
    int held = COIN;
    if (amount < 0 || amount > held) return false;
    COIN = held - amount;
    return true;
}
