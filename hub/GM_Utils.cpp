#include "hub/GM_Utils.h"

#include <algorithm>
#include <climits>
#include <string>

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
    // Every change of the wallet is in the log before it is stored, so a run can be audited:
    // the stored count is the last line's new value, or its old one if the run died in between.
    if (count != coin)
        Velmora::Log::Debug("wallet: " + std::to_string(coin) + " -> " + std::to_string(count));
    coin = count;
    PlayerPrefs::SetInt(COIN_KEY, count);
    return *this;
}

GM_Utils::Coins& GM_Utils::Coins::operator+=(int amount) {
    if (!loaded) LoadBeforeFirstUse();
    return *this = SaturatingAdd(coin, amount);
}

void GM_Utils::Load() {
    loaded = true;
    if (!PlayerPrefs::HasKey(PLAYER)) {
        // One step, marker last: a kill during the first start must not keep the marker without
        // the coins and switches it stands for.
        PlayerPrefs::SetMany(
            {{VIBRATE_KEY, 1}, {SFX_KEY, 1}, {MUSIC_KEY, 1}, {COIN_KEY, 100}, {RATE, 0}, {PLAYER, 1}});
    }
    SHOWRATEME = PlayerPrefs::GetInt(RATE) == 1;
    coin = PlayerPrefs::GetInt(COIN_KEY);  // read, not a change: the wallet log stays quiet
    COIN = coin;
    VIBRATE = PlayerPrefs::GetInt(VIBRATE_KEY) == 1;
    SFX = PlayerPrefs::GetInt(SFX_KEY) == 1;
    MUSIC = PlayerPrefs::GetInt(MUSIC_KEY) == 1;
}

int GM_Utils::SaturatingAdd(int a, long long b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void GM_Utils::AddCoin(int amount) {
    COIN += amount;
}

bool GM_Utils::SpendCoin(int amount) {
    int held = COIN;
    if (amount < 0 || amount > held) return false;
    COIN = held - amount;
    return true;
}
