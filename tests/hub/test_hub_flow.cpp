// The app's scene flow through the real shell scenes: start-up screen, hub, a game, back home.
// The "game" is a throwaway scene of the test that writes its level key and credits coins.
#include <algorithm>
#include <optional>

#include "hub/ButtonGame.h"
#include "hub/Toast.h"
#include "hub/app_shell.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "tests/hub/hub_fixture.h"

using namespace Velmora;
using HubTesting::HubTest;

namespace {

// Plays one "level" when it starts: stores the level reached and credits the win.
class FakeGame : public Component {
  public:
    void Start() override {
        PlayerPrefs::SetInt("TESTGAME LEVEL", 37);
        // Goes through COIN for both the read and the write, so a wallet of 100 becomes 150 when
        // the scene starts.
        GM_Utils::COIN = GM_Utils::COIN + 50;
    }
};

// A levelMax of 0 describes a game without levels; the caller then sets valueLabel on the returned
// entry itself.
DataGW::Game GameEntry(const std::string& name, int levelMax, const std::string& key) {
    DataGW::Game game;
    game.name = name;
    game.levelMax = levelMax;
    game.keyLevel = key;
    return game;
}

struct HubFlow : HubTest {
    void SetUp() override {
        HubTest::SetUp();
        Shell::RegisterScenes();
        // This only makes the scene loadable. The hub shows a button for it once a test also
        // registers a DataGW entry of the same name.
        SceneRegistry::Register("Testgame", [] {
            Canvas::Create("Canvas");
            GameObject::Create("Game")->AddComponent<FakeGame>();
        });
    }
    // Converts seconds to frames at 60 a second. Adding a half rounds to the nearest frame, so
    // 0.15 s gives 9 frames even if the float product lands just under 9.
    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    static std::vector<ButtonGame*> Buttons() { return FindObjectsOfType<ButtonGame>(); }
    static MenuPanel* Menu() { return FindObjectOfType<MenuPanel>(); }
    // Looks at the active scene's name alone, so it succeeds at once if that scene is already
    // active. Tests that reload the hub from the hub wait for its new objects instead.
    static bool RunUntilScene(const std::string& name, float seconds) {
        return Robot::WaitFor([&] { return SceneManager::ActiveSceneName() == name; }, seconds);
    }
};

}  // namespace

TEST_F(HubFlow, StartUpHoldsTheHubForFiveSecondsThenGameAndHomeShowFreshValues) {
    DataGW::Register(GameEntry("Testgame", 100, "TESTGAME LEVEL"));
    Testing::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow(Shell::StartupScene()));
    // Stops just short of the five seconds. With the wait of 0.5 s further down, the change to the
    // hub has to fall between about 4.9 s and 5.4 s.
    Seconds(4.9f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), Shell::StartupScene())
        << "the hub loaded quickly but waits for the fill";
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_FALSE(Application::vSync);
    // The fixture set the coin field to 0 and emptied the preferences, so 100 can only appear once
    // the wallet has been loaded.
    EXPECT_EQ(GM_Utils::COIN, 100) << "the wallet was loaded by the start-up screen";
    ASSERT_TRUE(RunUntilScene("Menu", 0.5f));
    EXPECT_NE(ADSManager::ads, nullptr) << "the ad service survived the scene change";
    EXPECT_NE(SoundManager::Instance(), nullptr);

    Seconds(1.0f);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->nameGame->text, "Testgame");
    EXPECT_EQ(buttons[0]->levelPass->text, "0/100");
    EXPECT_EQ(Menu()->coin->text, "100");
    ASSERT_TRUE(MenuPanel::openMenu);

    ASSERT_TRUE(Robot::TapUI(buttons[0]->gameObject));
    ASSERT_TRUE(RunUntilScene("Testgame", 1.0f));
    EXPECT_TRUE(log.Has(Log::Level::Debug, "Enter game: Testgame"));
    // Leaves time for the game's Start to run, which adds its 50 coins to the 100.
    Frames(2);
    EXPECT_EQ(GM_Utils::COIN, 150);

    // The hook is static, so the game can still call it after the hub that published it has been
    // unloaded.
    MenuPanel::openMenu();
    ASSERT_TRUE(RunUntilScene("Menu", 1.0f));
    Seconds(1.0f);
    // The earlier pointers belonged to the first hub and went with it, so the buttons have to be
    // looked up again. The new button reads the 37 that the game stored.
    buttons = Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->levelPass->text, "37/100");
    EXPECT_EQ(Menu()->coin->text, "150");
}

TEST_F(HubFlow, ADoubleTapOnAGameLoadsItOnce) {
    int builds = 0;
    // The scene's builder runs when the scene is built, so counting its runs shows a repeated load
    // that the scene name alone would hide.
    SceneRegistry::Register("Counted", [&builds] {
        ++builds;
        Canvas::Create("Canvas");
    });
    DataGW::Register(GameEntry("Counted", 10, "COUNTED"));
    DataGW::Register(GameEntry("Testgame", 100, "TESTGAME LEVEL"));
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Seconds(1.0f);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    // Picks the buttons by their game, so the test does not depend on the order in which they are
    // found.
    ButtonGame* counted = buttons[0]->game == "Counted" ? buttons[0] : buttons[1];
    ButtonGame* other = counted == buttons[0] ? buttons[1] : buttons[0];
    // Three entries come one after another: a tap, the same button again, then a different game.
    // The first one has to win, with neither a second build nor a switch to the other scene.
    ASSERT_TRUE(Robot::TapUI(counted->gameObject, 0));
    counted->Enter();
    other->Enter();
    ASSERT_TRUE(RunUntilScene("Counted", 1.0f));
    Seconds(0.5f);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Counted");
}

TEST_F(HubFlow, TheReturnHookIsPublishedByTheFirstHubOnly) {
    EXPECT_FALSE(MenuPanel::openMenu) << "no hub yet: a game's Home does nothing";
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(2);
    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(MenuPanel::openGame);
    ASSERT_TRUE(MenuPanel::onLoadGame);

    // Whatever was published first stays: a second hub must not replace it.
    int calls = 0;
    // Swaps in a hook that counts its calls and still loads the hub. If the next hub published its
    // own hook over this one, the second call would not be counted and calls would stay at 1.
    MenuPanel::openMenu = [&calls] {
        ++calls;
        SceneManager::LoadSceneAsync("Menu");
    };
    MenuPanel::openMenu();
    // The scene is already called Menu here, so the wait is for a hub that has its list of
    // buttons.
    ASSERT_TRUE(Robot::WaitFor([&] { return Menu() && Menu()->listButtons; }, 1.0f));
    Frames(2);
    MenuPanel::openMenu();
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(Robot::WaitFor([&] { return SceneManager::ActiveSceneName() == "Menu"; }, 1.0f));
}

TEST_F(HubFlow, HomePressedTwiceBuildsTheHubOnce) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(2);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Testgame"));
    Frames(2);
    MenuPanel::openMenu();
    MenuPanel::openMenu();  // the second tap lands before the hub has loaded
    ASSERT_TRUE(RunUntilScene("Menu", 1.0f));
    // The new name marks this one object. A second load would replace it with a hub under the
    // usual name, and the search for FirstHub would then fail.
    Menu()->gameObject->name = "FirstHub";  // (a rebuilt hub may reuse the same address)
    // Gives a second load, if one had been started, time to come through before the check.
    Seconds(0.5f);
    EXPECT_NE(Robot::FindActive("FirstHub"), nullptr) << "a second hub replaced the first";
    EXPECT_EQ(FindObjectsOfType<MenuPanel>(true).size(), 1u);
    // Once the hub is there, Home works again.
    ASSERT_TRUE(SceneManager::LoadSceneNow("Testgame"));
    MenuPanel::openMenu();
    EXPECT_TRUE(RunUntilScene("Menu", 1.0f));
}

TEST_F(HubFlow, MissingScenesAreSkippedAndAnEmptyRegistrySaysSo) {
    Testing::LogCapture log;
    // This entry has no registered scene behind it. The hub must leave out its button, name it in
    // an error, and with no other game left show the empty text.
    DataGW::Register(GameEntry("Ghost", 10, "GHOST"));
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(2);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_TRUE(log.Has(Log::Level::Error, "Ghost"));
    ASSERT_NE(Menu()->emptyText, nullptr);
    EXPECT_TRUE(Menu()->emptyText->gameObject->activeInHierarchy());
    EXPECT_EQ(Menu()->coin->text, "100") << "the wallet is loaded on first use";

    DataGW::Clear();
    DataGW::Register(GameEntry("Testgame", 100, "TESTGAME LEVEL"));
    MenuPanel::openMenu();
    // Waits for a button, not for the scene name, because the old hub is also called Menu. The old
    // hub has no buttons, so finding one proves that the new list was built.
    ASSERT_TRUE(Robot::WaitFor([&] { return Menu() && !Buttons().empty(); }, 1.0f));
    EXPECT_FALSE(Menu()->emptyText->gameObject->activeInHierarchy());
}

TEST_F(HubFlow, LevelTextsReadEachGamesKeyAndButtonsPopInOneAfterAnother) {
    struct Entry {
        const char* key;
        int levelMax;
        // An empty optional means that the key is never written, which must read as level 0, just
        // like a stored 0.
        std::optional<int> stored;
        std::string text;
        bool asString = false;
    };
    // K6 holds the text "five" under a key that is read as a number, and must show 0. Its stored 5
    // is never written; it only gets the entry past the e.stored check below.
    const Entry entries[] = {{"K1", 100, 37, "37/100"},   {"K2", 650, std::nullopt, "0/650"},
                             {"K3", 400, 400, "400/400"}, {"K4", 2000, 1, "1/2000"},
                             {"K5", 30, 0, "0/30"},       {"K6", 758, 5, "0/758", true}};
    int i = 0;
    for (const Entry& e : entries) {
        std::string scene = "Game" + std::to_string(++i);
        SceneRegistry::Register(scene, [] { Canvas::Create("Canvas"); });
        DataGW::Register(GameEntry(scene, e.levelMax, e.key));
        if (e.stored && e.asString)
            PlayerPrefs::SetString(e.key, "five");
        else if (e.stored)
            PlayerPrefs::SetInt(e.key, *e.stored);
    }
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(1);  // started
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 6u);
    // Sorting by sibling index gives the order on screen, which must be the order of registration.
    // The loop below relies on it to pair button k with entry k.
    std::sort(buttons.begin(), buttons.end(), [](ButtonGame* a, ButtonGame* b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    for (size_t k = 0; k < buttons.size(); ++k) {
        EXPECT_EQ(buttons[k]->game, "Game" + std::to_string(k + 1));
        EXPECT_EQ(buttons[k]->levelPass->text, entries[k].text) << entries[k].key;
        for (UIImage* star : buttons[k]->stars) EXPECT_EQ(star->sprite, buttons[k]->starYellow);
    }
    // Six pops of 0.15 s, the last one settling 0.1 s later: about 1 s in all.
    Seconds(0.7f);
    // Pops start 0.15 s apart, so the sixth begins at 5 x 0.15 = 0.75 s, just after this moment.
    // The next check, near 0.9 s, catches it at its overshoot, and the last one, near 1.05 s,
    // comes after it has settled.
    EXPECT_NEAR(buttons.back()->transform().localScale.x, 0.0f, 1e-3) << "the last one has not started";
    EXPECT_NEAR(buttons.front()->transform().localScale.x, 1.0f, 1e-3);
    Seconds(0.2f);
    EXPECT_GT(buttons.back()->transform().localScale.x, 1.0f) << "the last one overshoots before it settles";
    Seconds(0.15f);
    for (ButtonGame* b : buttons) EXPECT_NEAR(b->transform().localScale.x, 1.0f, 1e-3);
}

// A game that stores the level after its last (Ordering: "Order" holds 301 after level 300) shows a
// finished game the way the others do (their stored level stops at the total); a damaged negative
// value shows 0.
TEST_F(HubFlow, ALevelCountOutsideTheGamesLevelsShowsWithinThem) {
    // Covers one above the total, exactly the total, far above it and below zero. For example,
    // 5000 of 100 shows as "100/100" and -4 as "0/100".
    const struct {
        int levelMax, stored;
        const char* text;
    } cases[] = {{300, 301, "300/300"}, {300, 300, "300/300"}, {100, 5000, "100/100"}, {100, -4, "0/100"}};
    int i = 0;
    for (const auto& c : cases) {
        const std::string scene = "Count" + std::to_string(++i);
        SceneRegistry::Register(scene, [] { Canvas::Create("Canvas"); });
        DataGW::Register(GameEntry(scene, c.levelMax, scene));
        PlayerPrefs::SetInt(scene, c.stored);
    }
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(1);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), std::size(cases));
    // The digits after "Count" lead back to the case, so the order of the buttons does not matter:
    // "Count3" gives 3, less 1 is index 2, whose text is "100/100".
    for (ButtonGame* b : buttons)
        EXPECT_EQ(b->levelPass->text, cases[std::stoi(b->game.substr(5)) - 1].text) << b->game;
}

TEST_F(HubFlow, SettingsSwitchesTogglePersistAndOpenThePolicyLinks) {
    GM_Utils::Load();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(2);
    MenuPanel* menu = Menu();
    GameObject* settingsButton = Robot::FindActive("SettingsButton");
    ASSERT_TRUE(Robot::TapUI(settingsButton));
    Seconds(0.3f);
    GM_SettingsPopup* popup = menu->settings;
    ASSERT_TRUE(popup->gameObject->activeInHierarchy());

    struct Case {
        // A pointer to member names the button without needing a popup, so one loop can drive the
        // three switches through popup->*c.button.
        Button* GM_SettingsPopup::*button;
        const char* key;
        std::function<bool()> flag;
    };
    const Case cases[] = {{&GM_SettingsPopup::music, "GM MUSIC", [] { return bool(GM_Utils::MUSIC); }},
                          {&GM_SettingsPopup::sfx, "GM SFX", [] { return bool(GM_Utils::SFX); }},
                          {&GM_SettingsPopup::vibrate, "GM VIB", [] { return bool(GM_Utils::VIBRATE); }}};
    // The switches start on, so the first tap must turn one off and store 0, and the second must
    // turn it on and store 1. Flag, stored value and sprite are checked together because they have
    // to agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Button* button = popup->*c.button;
        ASSERT_TRUE(Robot::TapUI(button->gameObject));
        EXPECT_FALSE(c.flag());
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0);
        EXPECT_EQ(button->GetComponent<UIImage>()->sprite, popup->off);
        ASSERT_TRUE(Robot::TapUI(button->gameObject));
        EXPECT_TRUE(c.flag());
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 1);
        EXPECT_EQ(button->GetComponent<UIImage>()->sprite, popup->on);
    }

    // Bird Sort's music is stopped only once Bird Sort has registered its stop.
    int stops = 0;
    // The loop above toggled the music with no hook set, which must work too. It left the music
    // on, so of the two clicks that follow the first turns it off and calls the stop, while the
    // second turns it on and does not; hence one stop.
    GM_SettingsPopup::stopBirdSortMusic = [&stops] { ++stops; };
    popup->OnMusicClick();
    popup->OnMusicClick();
    EXPECT_EQ(stops, 1);

    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("PrivacyButton")));
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("TermsButton")));
    EXPECT_EQ(Count(device, "url", Settings::Current().privacyPolicyUrl), 1);
    EXPECT_EQ(Count(device, "url", Settings::Current().termsUrl), 1);

    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("CloseButton")));
    // The popup is given time to close before it is expected to be inactive.
    Seconds(0.3f);
    EXPECT_FALSE(popup->gameObject->activeInHierarchy());
}

TEST_F(HubFlow, ShareAndRateUseTheLinksFromTheSettings) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Seconds(1.0f);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("ShareButton")));
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("RateButton")));
    const auto& s = Settings::Current();
    // The expected text falls back to the store link when there is no share link. The fixture sets
    // both, so here the share link is the one expected.
    EXPECT_EQ(
        Count(device, "share", "This game is awesome!! " + (s.shareUrl.empty() ? s.storeUrl : s.shareUrl)),
        1);
    EXPECT_EQ(Count(device, "url", s.storeUrl), 1);
}

TEST_F(HubFlow, ShareAndRateSayWhatHappenedInAToast) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Seconds(1.0f);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("ShareButton")));
    ASSERT_NE(Toast::Instance, nullptr);
    EXPECT_EQ(Toast::Instance->toastText->text, "Link copied");
    Seconds(2.0f);
    // No store link: no browser can open, and the player is told so.
    Settings& settings = Settings::Current();
    const std::string store = settings.storeUrl;
    // The settings are shared, so the link is emptied just for this tap and put back before the
    // check that follows.
    settings.storeUrl.clear();
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("RateButton")));
    settings.storeUrl = store;
    EXPECT_EQ(Toast::Instance->toastText->text, "The store page could not be opened");
}

TEST_F(HubFlow, TenGamesScrollAndTheLastOneCanBeEntered) {
    for (int i = 1; i <= 10; ++i) {
        std::string scene = "Game" + std::to_string(i);
        SceneRegistry::Register(scene, [] { Canvas::Create("Canvas"); });
        DataGW::Register(GameEntry(scene, 100, "K" + std::to_string(i)));
    }
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Seconds(2.0f);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 10u);
    ButtonGame* last = nullptr;
    for (ButtonGame* b : buttons)
        if (b->game == "Game10") last = b;
    ASSERT_NE(last, nullptr);
    GameObject* list = Robot::FindActive("GameList");
    Vec2 listCentre = UI::ScreenCenter(list->transform);
    Vec2 corners[4];
    UI::ScreenCorners(list->transform, corners);
    float listBottom = corners[0].y;
    // Screen y grows upwards here, so a smaller y than the list's bottom edge means that the
    // button lies below the visible part.
    EXPECT_LT(UI::ScreenCenter(last->transform()).y, listBottom)
        << "ten buttons do not fit without scrolling";
    // Each drag runs from 500 below the list's centre to 500 above it, moving the finger up by
    // 1000 and the later games into view.
    for (int i = 0; i < 3; ++i) Robot::Drag(listCentre - Vec2{0, 500}, listCentre + Vec2{0, 500}, 10, 30);
    Vec2 lastCentre = UI::ScreenCenter(last->transform());
    // The button's centre must lie between the list's bottom and top edges before the tap, or the
    // tap would not land on a visible part of it.
    EXPECT_GT(lastCentre.y, listBottom);
    EXPECT_LT(lastCentre.y, corners[2].y);
    ASSERT_TRUE(Robot::TapUI(last->gameObject));
    EXPECT_TRUE(RunUntilScene("Game10", 1.0f));
}

TEST_F(HubFlow, ATapOnTheGlidingListStopsItAndOpensNoGame) {
    for (int i = 1; i <= 10; ++i) {
        std::string scene = "Game" + std::to_string(i);
        SceneRegistry::Register(scene, [] { Canvas::Create("Canvas"); });
        DataGW::Register(GameEntry(scene, 100, "K" + std::to_string(i)));
    }
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Seconds(2.0f);
    GameObject* list = Robot::FindActive("GameList");
    const Vec2 centre = UI::ScreenCenter(list->transform);
    Transform* content = list->transform.Find("Content");
    ASSERT_NE(content, nullptr);
    // The card under the list's centre (the finger lands there).
    auto cardAtCentre = [&] {
        ButtonGame* nearest = nullptr;
        for (ButtonGame* b : Buttons())
            if (!nearest || std::abs(UI::ScreenCenter(b->transform()).y - centre.y) <
                                std::abs(UI::ScreenCenter(nearest->transform()).y - centre.y))
                nearest = b;
        return nearest;
    };

    Robot::Drag(centre - Vec2{0, 150}, centre + Vec2{0, 150}, 6, 1);  // a flick up, let go at speed
    const float released = content->anchoredPosition.y;
    Frames(3);
    // The finger has already let go, so more than 10 units of further travel must come from the
    // glide. Without this check the test could pass on a list that was never moving.
    ASSERT_GT(content->anchoredPosition.y, released + 10) << "the list glides on after the flick";
    ASSERT_TRUE(Robot::TapUI(cardAtCentre()->gameObject));
    // Here the wait is meant to run out: it watches for half a second for any scene other than the
    // hub, and seeing one is the failure.
    EXPECT_FALSE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() != "Menu"; }, 0.5f))
        << "the tap that stopped the list opened " << SceneManager::ActiveSceneName();
    const float stopped = content->anchoredPosition.y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, stopped) << "the tap stopped the glide";

    // The list has come to rest at a new place, so the card is looked up again. This second tap
    // shows that stopping the glide does not leave the cards dead.
    ButtonGame* card = cardAtCentre();
    const std::string game = card->game;  // the card goes with the hub
    ASSERT_TRUE(Robot::TapUI(card->gameObject));
    EXPECT_TRUE(RunUntilScene(game, 1.0f)) << "a tap on the list at rest opens the game";
}

TEST_F(HubFlow, TheBottomBarRisesOneElementAfterAnother) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    std::vector<Transform*> rects;
    // The names stand in the order in which the elements rise; the checks at 0.15 s depend on it.
    for (const char* name : {"ShareButton", "RateButton", "FreeCoinsButton"})
        rects.push_back(&Robot::FindActive(name)->transform);
    // No frame has run since the load, so the three must already be at their starting place, 300
    // units down, and not jump there later.
    for (Transform* r : rects) EXPECT_NEAR(r->anchoredPosition.y, -300, 1e-3);
    Seconds(0.15f);  // the first is up, the second on its way, the third still waiting
    EXPECT_NEAR(rects[0]->anchoredPosition.y, 0, 1e-3);
    EXPECT_GT(rects[1]->anchoredPosition.y, -300);
    EXPECT_NEAR(rects[2]->anchoredPosition.y, -300, 1e-3);
    // Brings the total to about 0.35 s, by which time the third must have arrived too.
    Seconds(0.2f);
    for (Transform* r : rects) EXPECT_NEAR(r->anchoredPosition.y, 0, 1e-3);
}

TEST_F(HubFlow, TheLoadingOverlayHoldsAGameLoadUntilItHasFadedIn) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(2);
    ASSERT_TRUE(MenuPanel::onLoadGame);
    // The test starts the load itself and hands it to the hook, so the overlay is checked without
    // a game button taking part.
    auto operation = SceneManager::LoadSceneAsync("Testgame");
    MenuPanel::onLoadGame(operation);
    // With activation switched off, a scene that has finished loading still cannot replace the
    // hub. That is why Menu is still active 0.1 s later.
    EXPECT_FALSE(operation->allowSceneActivation);
    Seconds(0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_TRUE(Menu()->Loading->gameObject->activeInHierarchy());
    // The hold must also end: the scene has to take over within another 0.3 s, or the game would
    // stay behind the overlay.
    EXPECT_TRUE(RunUntilScene("Testgame", 0.3f));
    EXPECT_FALSE(MenuPanel::onLoadGame) << "the hook of a hub that is gone is cleared";
    MenuPanel::onLoadGame = nullptr;
}

TEST_F(HubFlow, AGameOpenedStraightFromTheCommandLineGoesHomeToTheHub) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Testgame"));
    // No hub has run yet to publish the hooks, so this call has to provide the way home.
    Shell::PublishReturnHooks();
    ASSERT_TRUE(MenuPanel::openMenu);
    MenuPanel::openMenu();
    ASSERT_TRUE(RunUntilScene("Menu", 1.0f));
    // The hub that then starts keeps what was published.
    auto published = MenuPanel::openMenu.target_type().name();
    Frames(2);
    // Two std::function objects cannot be compared, so the type of the stored callable is compared
    // instead. Each lambda expression has a type of its own, so a hook replaced by a different
    // lambda would show another name.
    EXPECT_STREQ(MenuPanel::openMenu.target_type().name(), published);
}

TEST_F(HubFlow, AGameWithoutLevelsShowsItsStoredValueUnderItsLabel) {
    // An endless game names what its key holds; the games with levels keep "reached/max".
    SceneRegistry::Register("Endless", [] { Canvas::Create("Canvas"); });
    SceneRegistry::Register("Levels", [] { Canvas::Create("Canvas"); });
    // With a levelMax of 0 there is no total to show or to limit the value by, so the stored 12300
    // appears whole as "BEST 12300".
    DataGW::Game endless = GameEntry("Endless", 0, "ENDLESS BEST");
    endless.valueLabel = "BEST";
    DataGW::Register(endless);
    DataGW::Register(GameEntry("Levels", 50, "LEVELS KEY"));
    PlayerPrefs::SetInt("ENDLESS BEST", 12300);
    PlayerPrefs::SetInt("LEVELS KEY", 7);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(1);
    std::vector<std::string> texts;
    // Putting the game's name in front and sorting makes the result independent of the order in
    // which the buttons are found.
    for (ButtonGame* b : Buttons()) texts.push_back(b->game + ": " + b->levelPass->text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"Endless: BEST 12300", "Levels: 7/50"}));
}
