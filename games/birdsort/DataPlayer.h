#pragma once
// Bird Sort's progress: one record (AllData) kept as JSON text under "ALLDATA", loaded on first
// use and stored again after every change.
#include "games/birdsort/rules/AllData.h"

class DataPlayer {
  public:
    static constexpr const char* kKey = "ALLDATA";
    static constexpr const char* kKey2 = "ALLDATA2";
    // A stored record that cannot be read is kept here (and logged) before defaults take over.
    static constexpr const char* kBrokenKey = "ALLDATA unreadable";

    static AllData& Data();
    static const AllData2& Data2();
    static void SaveData();
    // Drops the record held in memory; the next use reads the store again (a new store, tests).
    static void Reload();

    static int GetLevelIndex() { return Data().level; }
    static void SetLevelIndex(int level);
    static void NextLevel() { SetLevelIndex(Data().level + 1); }
    static void BackLevel() { SetLevelIndex(Data().level - 1); }
    static int GetKey() { return Data().keyLamp; }
    static void SetKey(int countKey);
    static int GetVib() { return Data().vib; }
    static void EnableVib();
    static void DisableVib();
    static int GetSfx() { return Data().sfx; }
    static void EnableSfx();
    static void DisableSfx();
    static int GetMusic() { return Data().music; }
    static void EnableMusic();
    static void DisableMusic();
    static bool GetCanShowRate() { return Data().canShowRate; }
    static void SetCanShowRate(bool canShowR);
    static bool GetWasUsedFB() { return Data().wasUseFirstBranch; }
    static void DisFB();
    static bool GetWasPasMaxLevel() { return Data().wasPassMaxLevel; }
    static void SetWasPassMaxLevel();
};
