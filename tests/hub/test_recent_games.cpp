// The older hub's recent-games order that three games still update when they start.
#include <algorithm>
#include <random>
#include <sstream>

#include "tests/hub/hub_fixture.h"

using namespace Velmora;
using HubTesting::HubTest;

using RecentGames = HubTest;

// Checks the recent-games list, which is kept as text under GM_ORDER_: game indexes separated by
// single spaces, latest first. GetIndexByGame turns a name into its index by exact match, so a
// different case or an added space gives -1. SetEventRecentGame reads the stored text, puts the
// starting game's index in front and writes the list back. The other tests store a text, start a
// game and read the key again.
TEST_F(RecentGames, IndexesFollowTheTableExactly) {
    const std::pair<const char*, int> cases[] = {{"Onestroke", 0},     {"Sortball", 1},  {"Unblock", 7},
                                                 {"NumberConnect", 8}, {"Tumbleway", 9}, {"tumbleway", -1},
                                                 {"Sort Ball", -1},    {"", -1}};
    for (const auto& [name, index] : cases) EXPECT_EQ(GM_Controller::GetIndexByGame(name), index) << name;
}

TEST_F(RecentGames, TheStartingGameMovesToTheFrontAndTheRestKeepTheirOrder) {
    struct Case {
        const char* stored;  // nullptr: no key
        const char* game;
        const char* want;
    };
    // Words that are not whole numbers are dropped, as is a number too large for an int, and a
    // double space becomes single. A name outside the table is still listed, as -1, and like the
    // others it is moved and not repeated: "-1 9" stays as it is.
    const Case cases[] = {
        {"0 1 7 8 9", "Tumbleway", "9 0 1 7 8"},
        {nullptr, "Unblock", "7"},
        {"", "NumberConnect", "8"},
        {"7 8 9", "Unblock", "7 8 9"},
        {"9 x 0 8?", "NumberConnect", "8 9 0"},
        {"1  0", "Tumbleway", "9 1 0"},
        {"0 1", "Pinball", "-1 0 1"},
        {"-1 9", "Pinball", "-1 9"},
        {"99999999999999999999 7", "Tumbleway", "9 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " + " + c.game);
        // Removes the previous case's result, so the nullptr case really starts without a key.
        PlayerPrefs::DeleteKey("GM_ORDER_");
        if (c.stored) PlayerPrefs::SetString("GM_ORDER_", c.stored);
        GM_Controller::SetEventRecentGame(c.game);
        EXPECT_EQ(PlayerPrefs::GetString("GM_ORDER_"), c.want);
    }
}

TEST_F(RecentGames, AnOrderStoredAsAnotherTypeIsLoggedAndReplacedWithoutTouchingOtherKeys) {
    Testing::LogCapture log;
    PlayerPrefs::SetInt("GM_ORDER_", 42);
    PlayerPrefs::SetInt("COUNT GM", 2);
    GM_Controller::SetEventRecentGame("Unblock");
    EXPECT_TRUE(log.Has(Log::Level::Error, "GM_ORDER_"));
    // The stored 42 is not taken over as an index; the list starts afresh with Unblock's 7.
    EXPECT_EQ(PlayerPrefs::GetString("GM_ORDER_"), "7");
    EXPECT_EQ(PlayerPrefs::GetInt("COUNT GM"), 2);
}

TEST_F(RecentGames, RandomStoredOrdersNeverBreakTheUpdate) {
    // Bounded random input: whatever the stored text, the new order starts with the game, holds
    // only decimal numbers separated by single spaces, and never lists the game twice.
    std::mt19937 rng(20261223);
    // Digits, signs, several kinds of white space, a letter and a byte outside ASCII. With up to
    // 39 characters, runs of digits can also grow past the int range.
    const std::string alphabet = "0123456789 -+x\t\n\xff";
    const char* games[] = {"Tumbleway", "Unblock", "NumberConnect", "Other"};
    for (int round = 0; round < 2000; ++round) {
        std::string stored;
        int length = int(rng() % 40);
        for (int i = 0; i < length; ++i) stored += alphabet[rng() % alphabet.size()];
        PlayerPrefs::SetString("GM_ORDER_", stored);
        const char* game = games[rng() % std::size(games)];
        GM_Controller::SetEventRecentGame(game);
        std::string order = PlayerPrefs::GetString("GM_ORDER_");
        std::istringstream words(order);
        std::vector<int> indexes;
        std::string word;
        while (std::getline(words, word, ' ')) {
            // Splitting on one space gives an empty word wherever two spaces meet or the text
            // starts with one.
            ASSERT_FALSE(word.empty()) << "double space in \"" << order << "\" from \"" << stored << "\"";
            size_t used = 0;
            // stoi throws when a word has no number or one out of range, which fails the test. It
            // stops quietly at trailing characters, so the used length is compared with the
            // word's.
            indexes.push_back(std::stoi(word, &used));
            ASSERT_EQ(used, word.size()) << word;
        }
        ASSERT_FALSE(indexes.empty());
        // The expected index is asked of the table, so the same two checks also serve a name whose
        // index is -1.
        int index = GM_Controller::GetIndexByGame(game);
        EXPECT_EQ(indexes[0], index);
        EXPECT_EQ(std::count(indexes.begin(), indexes.end(), index), 1) << order;
    }
}
