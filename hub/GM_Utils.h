#pragma once
// The values the whole collection shares: the music, sound-effects and vibration switches and the
// one coin wallet. Each lives in memory for the run and is written through to the preferences
// store on every change; Load() seeds the store on the first start and reads it back.
//
//   if (GM_Utils::SFX) ...;            GM_Utils::MUSIC = false;
//   GM_Utils::AddCoin(50);   (or GM_Utils::COIN += 50; both stop at the int range's end)
#include <string>

class GM_Utils {
  public:
    // Preference keys (all integers).
    static constexpr const char* PLAYER = "PLAYER GM";    // the store has been seeded
    static constexpr const char* VIBRATE_KEY = "GM VIB";  // 1 on, anything else off
    static constexpr const char* SFX_KEY = "GM SFX";
    static constexpr const char* MUSIC_KEY = "GM MUSIC";
    static constexpr const char* COIN_KEY = "GM COIN";
    static constexpr const char* RATE = "GM RATE";  // 1 once the player pressed the rate button

    // In-memory values (read them freely; write through the properties below so the store follows).
    static inline bool music = true;
    static inline bool sfx = true;
    static inline bool vibrate = true;
    static inline int coin = 0;
    // True when the rate prompt must not be offered again in this run. Never stored by itself.
    static inline bool SHOWRATEME = false;

    // A switch: reads the flag; assigning sets it and stores 1 or 0 under its key at once.
    class Switch {
      public:
        constexpr Switch(bool* flag, const char* key) : flag_(flag), key_(key) {}
        operator bool() const { return *flag_; }
        Switch& operator=(bool on);
        Switch& operator=(const Switch& other) { return *this = static_cast<bool>(other); }
        const char* key() const { return key_; }

      private:
        bool* flag_;
        const char* key_;
    };

    // The wallet: reads the count; assigning sets it and stores it under "GM COIN" at once.
    // Used before Load() (a tool that opens a game scene directly), it loads the store first, so a
    // credit is added to the saved count instead of replacing it.
    class Coins {
      public:
        operator int() const;
        Coins& operator=(int count);
        Coins& operator=(const Coins& other) { return *this = static_cast<int>(other); }
        Coins& operator+=(int amount);
    };

    static inline Switch MUSIC{&music, MUSIC_KEY};
    static inline Switch SFX{&sfx, SFX_KEY};
    static inline Switch VIBRATE{&vibrate, VIBRATE_KEY};
    static inline Coins COIN;

    // Seeds the store on the first start, then reads every value into memory (storing each one
    // back in its canonical form). Called once by the start-up loading screen.
    static void Load();
    // Load() has run in this process.
    static inline bool loaded = false;

    // A credit: COIN + amount, held at the int range's end instead of wrapping (the stored total
    // is written at once).
    static void AddCoin(int amount);
    // a + b kept inside the int range: for coins, scores and counters that grow by credits.
    static int SaturatingAdd(int a, long long b);
    // Takes `amount` coins when the wallet holds that many; false (nothing taken) otherwise or for a
    // negative amount.
    static bool SpendCoin(int amount);
};
