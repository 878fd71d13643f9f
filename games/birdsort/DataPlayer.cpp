/*
 * Keeps the player's progress in memory and writes it to the preferences as JSON text. The first
 * read loads the record, later reads share the same copy, and the setters change it and store the
 * whole record at once. A second, read-only record is loaded the same way.
 */
#include "games/birdsort/DataPlayer.h"

#include <optional>

#include "platform/log.h"
#include "platform/preferences.h"

using namespace Velmora;

namespace {

std::optional<AllData>& Held() {
    // An empty optional means "not loaded yet".
    static std::optional<AllData> data;
    return data;
}

std::optional<AllData2>& Held2() {
    static std::optional<AllData2> data;
    return data;
}

}  // namespace

AllData& DataPlayer::Data() {
    std::optional<AllData>& held = Held();
    if (held) return *held;
    // Defaults go in first, so a missing or unreadable record still leaves a playable one.
    held = AllData{};
    if (PlayerPrefs::HasKey(kKey)) {
        const std::string text = PlayerPrefs::GetString(kKey);
        std::string why;
        if (auto parsed = ParseAllData(text, &why)) {
            held = *parsed;
        } else if (!text.empty()) {
            Log::Error("Error: Bird Sort record \"" + std::string(kKey) + "\" cannot be read (" + why +
                       "); it is kept under \"" + kBrokenKey + "\" and play starts afresh");
            // Saved aside because the next SaveData overwrites the original key.
            PlayerPrefs::SetString(kBrokenKey, text);
        }
    }
    if (held->level < 1) {
        Log::Error("Error: Bird Sort record holds level " + std::to_string(held->level) +
                   "; level 1 is played");
        held->level = 1;
    }
    return *held;
}

const AllData2& DataPlayer::Data2() {
    std::optional<AllData2>& held = Held2();
    if (!held) {
        held = AllData2{};
        if (PlayerPrefs::HasKey(kKey2))
            if (auto parsed = ParseAllData2(PlayerPrefs::GetString(kKey2))) held = *parsed;
    }
    return *held;
}

void DataPlayer::SaveData() {
    PlayerPrefs::SetString(kKey, ToJsonText(Data()));
}

void DataPlayer::Reload() {
    // References taken from Data() earlier must not be used after this.
    Held().reset();
    Held2().reset();
}

void DataPlayer::SetLevelIndex(int level) {
    // BackLevel on level 1 passes 0 and stays on 1.
    Data().level = level < 1 ? 1 : level;
    SaveData();
}

void DataPlayer::SetKey(int countKey) {
    Data().keyLamp = countKey;
    SaveData();
}

void DataPlayer::EnableVib() {
    Data().vib = 1, SaveData();
}
void DataPlayer::DisableVib() {
    Data().vib = 0, SaveData();
}
void DataPlayer::EnableSfx() {
    Data().sfx = 1, SaveData();
}
void DataPlayer::DisableSfx() {
    Data().sfx = 0, SaveData();
}
void DataPlayer::EnableMusic() {
    Data().music = 1, SaveData();
}
void DataPlayer::DisableMusic() {
    Data().music = 0, SaveData();
}

void DataPlayer::SetCanShowRate(bool canShowR) {
    Data().canShowRate = canShowR;
    SaveData();
}

void DataPlayer::DisFB() {
    Data().wasUseFirstBranch = true;
    SaveData();
}

void DataPlayer::SetWasPassMaxLevel() {
    Data().wasPassMaxLevel = true;
    SaveData();
}
