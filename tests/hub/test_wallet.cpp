// The shared wallet and switches: first-start seeding, reading back, write-through, damaged
// values, and the vibration wrappers.
#include <optional>

#include "hub/Vibrator.h"
#include "tests/hub/hub_fixture.h"

using namespace Velmora;
using HubTesting::HubTest;

using Wallet = HubTest;

// Checks that coins and switches in GM_Utils stay in step with PlayerPrefs. Load looks at PLAYER
// GM: without it the six keys are seeded, and with it the stored values are read, so tests that
// set it to 1 play a later start. Writes to the coin count or a switch go straight to the store,
// which is why tests read the key right after a change. A default of -1 in GetInt tells a missing
// key from a stored 0.
TEST_F(Wallet, FirstStartSeedsTheSixKeysAndLoadsThem) {
    GM_Utils::Load();
    EXPECT_EQ(GM_Utils::COIN, 100);
    EXPECT_TRUE(GM_Utils::MUSIC);
    EXPECT_TRUE(GM_Utils::SFX);
    EXPECT_TRUE(GM_Utils::VIBRATE);
    EXPECT_FALSE(GM_Utils::SHOWRATEME);
    const std::pair<const char*, int> seeded[] = {{"PLAYER GM", 1}, {"GM VIB", 1},    {"GM SFX", 1},
                                                  {"GM MUSIC", 1},  {"GM COIN", 100}, {"GM RATE", 0}};
    for (const auto& [key, value] : seeded) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
    }
}

TEST_F(Wallet, CreditsStopAtTheIntRangeInsteadOfWrapping) {
    GM_Utils::Load();
    // Seven below the largest int, so a plain addition of 50 would overflow.
    GM_Utils::COIN = 2147483640;
    GM_Utils::AddCoin(50);
    EXPECT_EQ(GM_Utils::COIN, 2147483647);
    // The compound assignment has to stop at the limit as AddCoin does, and the capped value is
    // what gets saved.
    GM_Utils::COIN += 100;
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN"), 2147483647);
    EXPECT_TRUE(GM_Utils::SpendCoin(47));
    EXPECT_EQ(GM_Utils::COIN, 2147483600);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(GM_Utils::SaturatingAdd(-2147483647, -100), -2147483647 - 1);
}

TEST_F(Wallet, LaterStartsReadTheStoreAndRewriteSwitchesAsOneOrZero) {
    struct Case {
        const char* name;
        int coin, vib, sfx, music, rate;
        int wantCoin;
        bool wantVib, wantSfx, wantMusic, wantShowRate;
    };
    // Only exactly 1 counts as on: a vibration value of 5 reads off and is written back as 0. The
    // rate key follows the same rule, so 2 leaves SHOWRATEME false, yet the 2 stays stored.
    const Case cases[] = {
        {"coins 350 and sound off", 350, 1, 0, 1, 0, 350, true, false, true, false},
        {"rated before", 100, 1, 1, 1, 1, 100, true, true, true, true},
        {"switch holding 5 reads off", 0, 5, 1, 1, 0, 0, false, true, true, false},
        {"negative count kept", -20, 1, 1, 0, 2, -20, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one test and GM_Utils is static, so each case must begin from a clean
        // state.
        ResetShell();
        PlayerPrefs::SetInt("PLAYER GM", 1);
        PlayerPrefs::SetInt("GM COIN", c.coin);
        PlayerPrefs::SetInt("GM VIB", c.vib);
        PlayerPrefs::SetInt("GM SFX", c.sfx);
        PlayerPrefs::SetInt("GM MUSIC", c.music);
        PlayerPrefs::SetInt("GM RATE", c.rate);
        GM_Utils::Load();
        EXPECT_EQ(GM_Utils::COIN, c.wantCoin);
        EXPECT_EQ(bool(GM_Utils::VIBRATE), c.wantVib);
        EXPECT_EQ(bool(GM_Utils::SFX), c.wantSfx);
        EXPECT_EQ(bool(GM_Utils::MUSIC), c.wantMusic);
        EXPECT_EQ(GM_Utils::SHOWRATEME, c.wantShowRate);
        EXPECT_EQ(PlayerPrefs::GetInt("GM VIB"), c.wantVib ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("GM SFX"), c.wantSfx ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("GM MUSIC"), c.wantMusic ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("GM RATE"), c.rate) << "Load never writes the rate key";
    }
}

TEST_F(Wallet, MissingKeysAfterTheFirstStartReadAsOffAndZero) {
    // With the marker present nothing is seeded, so the missing count is 0 and not the first-start
    // 100. Load also writes that 0 back, as the last check shows.
    PlayerPrefs::SetInt("PLAYER GM", 1);
    GM_Utils::Load();
    EXPECT_EQ(GM_Utils::COIN, 0);
    EXPECT_FALSE(GM_Utils::MUSIC);
    EXPECT_FALSE(GM_Utils::SFX);
    EXPECT_FALSE(GM_Utils::VIBRATE);
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN", -1), 0);
}

TEST_F(Wallet, WrongTypedValuesAreLoggedAndReadAsTheTextSaysWithoutTouchingOtherKeys) {
    Testing::LogCapture log;
    PlayerPrefs::SetInt("PLAYER GM", 1);
    PlayerPrefs::SetString("GM COIN", "lots");
    // A float of 1.0 is not accepted as the int 1, so sound effects read off.
    PlayerPrefs::SetFloat("GM SFX", 1.0f);
    PlayerPrefs::SetInt("GM VIB", 1);
    PlayerPrefs::SetInt("GM MUSIC", 1);
    // A key the wallet does not own, to show that repairing the damaged ones leaves the rest of
    // the store alone.
    PlayerPrefs::SetString("TUMBLE WAY", "kept");
    GM_Utils::Load();
    EXPECT_TRUE(log.Has(Log::Level::Error, "GM COIN"));
    EXPECT_TRUE(log.Has(Log::Level::Error, "GM SFX"));
    EXPECT_EQ(GM_Utils::COIN, 0);
    EXPECT_FALSE(GM_Utils::SFX);
    EXPECT_TRUE(GM_Utils::VIBRATE);
    EXPECT_TRUE(GM_Utils::MUSIC);
    // Rewritten with the right type, so the next start reads cleanly.
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GM SFX", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("TUMBLE WAY"), "kept");
}

TEST_F(Wallet, EveryWriteReachesTheStoreAtOnceAndSurvivesAReopen) {
    std::string path = scratch.File("prefs.db");
    std::string error;
    // Swaps in a store backed by a real file, because the writes have to be found again by a
    // second store opened on it.
    PlayerPrefs::Use(OpenSqlitePreferences(path, &error));
    ASSERT_TRUE(error.empty()) << error;
    GM_Utils::Load();
    GM_Utils::COIN = GM_Utils::COIN + 50;
    GM_Utils::AddCoin(25);
    GM_Utils::MUSIC = false;
    // As if the process ended right here: a new store on the same file sees every write.
    PlayerPrefs::Use(OpenSqlitePreferences(path, &error));
    // 100 seeded, 50 assigned and 25 added.
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN"), 175);
    EXPECT_EQ(PlayerPrefs::GetInt("GM MUSIC", -1), 0);
    // Clears the values held in memory, so the 175 below can come only from the file.
    GM_Utils::coin = 0;
    GM_Utils::loaded = false;
    GM_Utils::Load();
    EXPECT_EQ(GM_Utils::COIN, 175);
    EXPECT_FALSE(GM_Utils::MUSIC);
}

TEST_F(Wallet, ACreditBeforeTheStartUpLoadAddsToTheSavedCountInsteadOfReplacingIt) {
    PlayerPrefs::SetInt("PLAYER GM", 1);
    PlayerPrefs::SetInt("GM COIN", 350);
    PlayerPrefs::SetInt("GM SFX", 1);
    // A game scene opened directly (the robot player) wins a level before any Load().
    GM_Utils::COIN = GM_Utils::COIN + 50;
    // Using COIN before Load must fetch the saved 350 first. Starting from 0 would store 50 and
    // wipe out the player's coins.
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN"), 400);
    GM_Utils::COIN += 35;
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN"), 435);
    // The start-up screen's own Load later reads the same values back.
    GM_Utils::Load();
    EXPECT_EQ(GM_Utils::COIN, 435);
    EXPECT_TRUE(GM_Utils::SFX);
}

TEST_F(Wallet, SpendingTakesOnlyWhatTheWalletHolds) {
    GM_Utils::Load();
    EXPECT_FALSE(GM_Utils::SpendCoin(101));
    // A negative price is refused too, since taking away -5 would add coins. After both refusals
    // the saved count is still the seeded 100.
    EXPECT_FALSE(GM_Utils::SpendCoin(-5));
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN"), 100);
    EXPECT_TRUE(GM_Utils::SpendCoin(60));
    EXPECT_EQ(GM_Utils::COIN, 40);
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN"), 40);
}

TEST_F(Wallet, VibratorHonoursTheSwitchAndVibrationDoesNot) {
    GM_Utils::Load();
    GM_Utils::VIBRATE = false;
    Vibrator::Vibrate(75);
    EXPECT_EQ(Count(device, "vibrate", "75"), 0);
    // Vibration goes to the device whatever the switch says; a caller that must respect the
    // player's choice has to use Vibrator.
    Vibration::Vibrate(75);
    EXPECT_EQ(Count(device, "vibrate", "75"), 1);
    GM_Utils::VIBRATE = true;
    Vibrator::Vibrate(75);
    // The count adds up over the test: one direct call and one through Vibrator with the switch
    // on.
    EXPECT_EQ(Count(device, "vibrate", "75"), 2);
}
