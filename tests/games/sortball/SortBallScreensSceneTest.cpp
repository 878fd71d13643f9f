// The screens around the board in the real scene: the win popup and Next, the guided first
// level, the level select, skins and their stores, the game's own sound switch, the message
// popup, bad level files, and the robot player end to end.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "games/sortball/SortBall_LevelSelectedUI.h"
#include "games/sortball/SortBall_StoreManager.h"
#include "games/sortball/SortBall_TutorialManager.h"
#include "games/sortball/module.h"
#include "games/sortball/rules/SortBall_Limits.h"
#include "games/sortball/rules/SortBall_Texts.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/Toast.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/time.h"
#include "tests/games/sortball/SortBallSceneFixture.h"

namespace Velmora::SortBall::Testing {
namespace {

using Velmora::Testing::LogCapture;

// Adds the steps these tests share to the scene fixture: small levels that are quickly won, the
// winning taps, the press on Next and lookups in the level select. A test writes its levels first
// and then calls Open, because the scene loads its level while it opens. The ASSERT lines inside
// these void helpers end only the helper; the failure is recorded, but the calling test runs on.
class SortBallScreens : public SortBallScene {
  protected:
    // Twenty levels that one move wins (tube 1 onto tube 2, as the tutorial asks on level 1).
    void WriteOneMoveLevels(int count) {
        // Two tubes of capacity 2 hold one ball of colour 0 each, so tapping tube 0 and then tube
        // 1 leaves one full tube of a single colour and one empty tube, which wins.
        for (int level = 1; level <= count; ++level) WriteLevel(level, MakeBoard(2, {{0}, {0}}));
    }
    // Works only on a board where moving tube 0 onto tube 1 wins. It returns once the popup shows,
    // by which time the win's coins are in the wallet, so callers can check the balance straight
    // away.
    void WinWithTheOneMove() {
        Tap(0);
        Tap(1);
        ASSERT_TRUE(Robot::WaitFor([this] { return ui->winPopup->isShowing; }, 3.0f));
    }
    // Needs a level that is already won. The tutorial test calls this without waiting for the
    // popup: there the 40 frames of Settle (about 0.67 s) and this 0.7 s make about 1.37 s, just
    // past the popup's 1.3 s delay, so shortening either could send the tap before the button is
    // there.
    void PressNext() {
        Robot::WaitSeconds(0.7f);
        ASSERT_TRUE(Robot::TapUI(ui->winPopup->nextBtn->gameObject, 1));
        ASSERT_TRUE(Robot::WaitFor([this] { return !ui->winPopup->gameObject->activeSelf(); }, 1.0f));
        Frames(2);
    }
    // Finds the button only while its level is on the page being shown, and gives null otherwise,
    // so callers turn to the right page first and check the result. Inactive buttons are skipped
    // because the last page hides the ones it has no levels for.
    Kit::LevelButton* LevelButton(int id) {
        for (auto* b : ui->levelSelectedUI->buttons)
            if (b->ID == id && b->gameObject->activeSelf()) return b;
        return nullptr;
    }
    // The look is the name of a child object of the button, such as "Current" or "Locked". The
    // child must exist, as the result of Find is used directly.
    static bool Shows(const Kit::LevelButton* button, const std::string& look) {
        return button->transform().Find(look)->gameObject->activeSelf();
    }
    void OpenLevelSelect() {
        ui->ShowLevelSelected();
        Frames(3);
    }
};

TEST_F(SortBallScreens, WinOpensThePopupAfterADelayAndPaysEveryTime) {
    WriteOneMoveLevels(3);
    Open(2, 3);
    const int coins = GM_Utils::COIN;  // the wallet as the store holds it
    Tap(0);
    Tap(1);
    // The two waits bracket the delay: after about 1.0 s the level counts as won but the popup is
    // still hidden, and after about 1.6 s it must have opened.
    Robot::WaitSeconds(1.0f);
    EXPECT_TRUE(manager->won);
    EXPECT_FALSE(ui->winPopup->isShowing);  // not before 1.3 s
    Robot::WaitSeconds(0.6f);
    EXPECT_TRUE(ui->winPopup->isShowing);
    EXPECT_EQ(GM_Utils::coin, coins + kWinCoins);
    // The popup names the level as the play screen does.
    EXPECT_EQ(ui->winPopup->levelText->text, "LEVEL 002");
    EXPECT_EQ(ui->winPopup->levelText->text, ui->levelPlay->text);
    // Replay: the same level afresh, and its win pays again.
    ui->ReplayGameOnClick();
    Frames(3);
    EXPECT_EQ(manager->pLevel, 2);
    EXPECT_FALSE(manager->won);
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int>>{{0}, {0}}));
    WinWithTheOneMove();
    // Counted from the balance before the first win, so the sum holds only if both wins of level 2
    // paid and the replay in between changed nothing.
    EXPECT_EQ(GM_Utils::coin, coins + 2 * kWinCoins);
}

TEST_F(SortBallScreens, NextGoesOnFromTheFirstLevelsAndJumpsToTheHighestLevelLater) {
    // The scene opens with reached as the stored level, played is the level then won, next is the
    // level the Next button must open, and storedAfter is what the preferences must hold once it
    // has.
    struct Case {
        int reached, played, next, storedAfter;
    };
    const Case cases[] = {
        {1, 1, 2, 2},      // level 1 leads to level 2
        {2, 2, 3, 3},      // and level 2 to level 3
        {20, 5, 20, 20},   // a replayed old level jumps to the highest reached
        {20, 1, 2, 20},    // ... but not from level 1
        {20, 20, 20, 20},  // the last level repeats, and the stored level stays at the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reached " + std::to_string(c.reached) + ", played " + std::to_string(c.played));
        WriteOneMoveLevels(20);
        Open(c.reached, 20);
        // Open starts on the reached level, so an older one has to be picked in the level select.
        // In the case {20, 5, 20, 20} the scene opens on 20, the button of level 5 is tapped, and
        // Next after that win must return to 20 instead of going on to 6.
        if (c.played != c.reached) {
            OpenLevelSelect();
            Kit::LevelButton* button = LevelButton(c.played);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(Robot::TapUI(button->gameObject, 3));
            ASSERT_EQ(manager->pLevel, c.played);
        }
        WinWithTheOneMove();
        PressNext();
        EXPECT_EQ(manager->pLevel, c.next);
        EXPECT_EQ(PlayerPrefs::GetInt(kLevelKey), c.storedAfter);
        // All the written levels have two tubes, so this shows that the new board was built and
        // that no tubes of the old one stayed in the list.
        EXPECT_EQ(static_cast<int>(manager->listTubes.size()), 2);
        // SetUp runs once for the whole test body, so every case has to end its own scene and put
        // the preferences back as SetUp does before the next Open.
        Reset();
        PlayerPrefs::Use(nullptr);
    }
}

TEST_F(SortBallScreens, TheFirstLevelGuidesOneMoveAndLocksItsTubes) {
    WriteLevel(1, TeachingBoard(1));
    Open(1);
    auto* first = manager->listTubes[0];
    auto* second = manager->listTubes[1];
    EXPECT_EQ(manager->tutorialHeader->text, kTutorialHeaderLevel1);
    EXPECT_TRUE(first->handTutorial->activeSelf());
    EXPECT_EQ(first->tutorialText->text, kTutorialSelectCaption);
    EXPECT_FALSE(second->handTutorial->activeSelf());

    Tap(1);  // not its turn yet
    Frames(5);
    // previousChoose is the tube whose top ball is lifted. Null here means that the tap on the
    // second tube selected nothing while the hint was still on the first.
    EXPECT_EQ(SortBall_GameManager::previousChoose, nullptr);
    Tap(0);
    Frames(5);
    EXPECT_EQ(SortBall_GameManager::previousChoose, first);
    EXPECT_FALSE(first->handTutorial->activeSelf());
    EXPECT_TRUE(second->handTutorial->activeSelf());
    EXPECT_EQ(second->tutorialText->text, kTutorialMoveCaption);
    Tap(0);  // once selected, the first tube ignores every later tap
    Frames(5);
    EXPECT_EQ(SortBall_GameManager::previousChoose, first);
    Tap(1);
    Settle();
    EXPECT_FALSE(second->handTutorial->activeSelf());
    EXPECT_TRUE(second->IsTubeWin());
    EXPECT_TRUE(manager->won);
    PressNext();
    EXPECT_EQ(manager->pLevel, 2);
    EXPECT_EQ(manager->tutorialHeader->text, kTutorialHeaderLevel2);
    EXPECT_FALSE(manager->listTubes[0]->isInTutorial);
    // The event is static and outlives the level, so the handlers of the guided level must be gone
    // by now; one left behind would still be called for taps on level 2.
    EXPECT_EQ(SortBall_TutorialManager::EventTapTube.Count(), 0u);
}

TEST_F(SortBallScreens, LevelSelectOpensOnThePageOfTheHighestLevelAndWrapsRound) {
    // Pages hold 30 levels and count from 0, so the stage is (reached - 1) / 30: level 30 gives 0,
    // level 31 gives 1 and level 300 gives 9. The page count rounds up, so 650 levels need 22
    // pages and 300 need exactly 10. The caption counts from 1.
    struct Case {
        int reached, allLevel, stage, pages;
    };
    for (const Case& c : {Case{30, 650, 0, 22}, Case{31, 650, 1, 22}, Case{300, 300, 9, 10}}) {
        SCOPED_TRACE("reached " + std::to_string(c.reached));
        // Only level 1 is replaced in the scratch folder; levels 30, 31 and 300 are found in the
        // shipped assets, which are searched after it.
        WriteOneMoveLevels(1);
        Open(c.reached, c.allLevel);
        OpenLevelSelect();
        auto* select = ui->levelSelectedUI;
        EXPECT_EQ(select->pages.current, c.stage);
        EXPECT_EQ(select->pages.pages, c.pages);
        EXPECT_EQ(select->caption->text, "STAGE " + std::to_string(c.stage + 1));
        Kit::LevelButton* current = LevelButton(c.reached);
        ASSERT_NE(current, nullptr);
        EXPECT_TRUE(Shows(current, "Current"));
        EXPECT_FALSE(Shows(current, "Locked"));
        EXPECT_EQ(current->face->sprite, manager->data->btnCurrentSprite);
        Reset();
        PlayerPrefs::Use(nullptr);
    }
    // The page buttons wrap round; the last page shows only the levels that exist.
    WriteOneMoveLevels(1);
    Open(30, 650);
    OpenLevelSelect();
    auto* select = ui->levelSelectedUI;
    ASSERT_TRUE(Robot::TapUI(select->previous->gameObject, 2));
    // Going back from page 0 lands on 21, the last of the 22 pages. It starts at level 21 * 30 + 1
    // = 631, which leaves 20 of its 30 places in use.
    EXPECT_EQ(select->pages.current, 21);
    int shown = 0;
    for (auto* b : select->buttons) shown += b->gameObject->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 20);  // 631..650
    ASSERT_TRUE(Robot::TapUI(select->next->gameObject, 2));
    EXPECT_EQ(select->pages.current, 0);
    // A locked level does nothing; a passed one is played.
    ASSERT_TRUE(Robot::TapUI(select->next->gameObject, 2));
    // Page 1 holds levels 31 to 60, so 35 is on it, and it lies beyond the reached level 30. The
    // tap must leave both the level in play and the open level select as they were.
    ASSERT_NE(LevelButton(35), nullptr);
    EXPECT_TRUE(Shows(LevelButton(35), "Locked"));
    ASSERT_TRUE(Robot::TapUI(LevelButton(35)->gameObject, 2));
    EXPECT_EQ(manager->pLevel, 30);
    EXPECT_TRUE(select->gameObject->activeSelf());
    ASSERT_TRUE(Robot::TapUI(select->previous->gameObject, 2));
    ASSERT_NE(LevelButton(7), nullptr);
    ASSERT_TRUE(Robot::TapUI(LevelButton(7)->gameObject, 2));
    EXPECT_EQ(manager->pLevel, 7);
    // Playing an older level changes pLevel only; the highest unlocked level stays at 30, which is
    // what lets Next jump back to it later.
    EXPECT_EQ(SortBall_GameManager::levelUnlocked, 30);
    EXPECT_FALSE(select->gameObject->activeSelf());
}

TEST_F(SortBallScreens, SkinStoresUnlockByVideoAndRedrawAtOnce) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    Open(2);
    const SortBall_Data& data = *manager->data;
    ui->OpenStoreUI();
    Frames(30);
    auto& buttons = ui->storeBallUI->listButtonSkins;
    ASSERT_EQ(buttons.size(), data.listBalls.size());
    ASSERT_GE(buttons.size(), 5u);
    // A fresh install: everything locked, "Default" included, which still wears the current frame.
    for (auto* b : buttons) EXPECT_TRUE(b->adIcon->activeSelf()) << b->skinName;
    // The frame shows which skin is in use and the ad icon shows whether it is still locked. The
    // two are independent, which is how "Default" can be current and locked at once.
    EXPECT_EQ(buttons[0]->background->sprite, data.roundBallCurrent);
    EXPECT_EQ(buttons[1]->background->sprite, data.roundBallLock);

    // No video: a toast, still locked.
    Robot::TapUI(buttons[1]->gameObject, 2);
    EXPECT_FALSE(SortBall_GameManager::IsUnlockBallSkin(buttons[1]->skinName));
    ASSERT_NE(Toast::Instance, nullptr);
    EXPECT_EQ(Toast::Instance->toastText->text, "ADS is not available");

    // With a video: unlocked, chosen, the balls redrawn at once, the tubes left as they are.
    GrantVideos();
    // The same tap as before, but now the ad service passes the reward, so the whole chain runs:
    // unlock, choose, store the name and redraw.
    Robot::TapUI(buttons[1]->gameObject, 2);
    Frames(3);
    const std::string candy = buttons[1]->skinName;
    EXPECT_TRUE(SortBall_GameManager::IsUnlockBallSkin(candy));
    EXPECT_EQ(manager->ballSkin, candy);
    EXPECT_EQ(PlayerPrefs::GetString(kBallSkinKey), candy);
    for (auto* t : manager->listTubes) {
        EXPECT_EQ(t->skin, "Default");
        // A ball's ID is its colour and also its index in the skin's list, so a ball of colour 1
        // must now wear balls[1] of the new skin.
        for (auto* b : t->ballsInTube) EXPECT_EQ(b->sr->sprite, data.GetSkinBall(candy)->balls[b->ID]);
    }
    EXPECT_EQ(buttons[1]->background->sprite, data.roundBallCurrent);
    EXPECT_EQ(buttons[0]->background->sprite, data.roundBallLock);
    EXPECT_FALSE(buttons[1]->adIcon->activeSelf());
    // The next level takes the matching tubes.
    manager->SetUp(false, false);
    // Tubes take their skin when SetUp builds them, under the name of the chosen ball skin. That
    // is why they were still "Default" right after the purchase and match only now.
    Frames(2);
    EXPECT_EQ(manager->listTubes[0]->skin, candy);

    // Backgrounds: the game's and the win popup's change together.
    ui->CloseStoreUI();
    ui->OpenStoreBackgroundUI();
    Frames(30);
    auto& backgrounds = ui->storeBackgroundUI->listButtonSkins;
    ASSERT_EQ(backgrounds.size(), data.listBalls.size());
    // The ad object made by GrantVideos is still in the scene, so this one tap both unlocks the
    // background and chooses it.
    Robot::TapUI(backgrounds[3]->gameObject, 2);
    Frames(3);
    const std::string chosen = backgrounds[3]->skinName;
    EXPECT_EQ(manager->backgroundSkin, chosen);
    EXPECT_EQ(manager->background->sprite, data.GetBackground(chosen)->bg);
    EXPECT_EQ(manager->backgroundWinUI->sprite, data.GetBackground(chosen)->bg);
    EXPECT_EQ(backgrounds[3]->background->sprite, data.roundBgCurrent);
}

TEST_F(SortBallScreens, UnknownSkinNamesFallBackToTheFirstEntry) {
    const SortBall_Data& data = SortBall_Data::Shipped();
    // Addresses are compared, not contents: the lookup must return the list's own first entry and
    // never null, so callers can use the result without a check.
    EXPECT_EQ(data.GetSkinBall("No such skin"), &data.listBalls.front());
    EXPECT_EQ(data.GetSkinTube("No such skin"), &data.listTubes.front());
    EXPECT_EQ(data.GetBackground("No such skin"), &data.backgrounds.front());
    EXPECT_EQ(data.GetSkinTube(data.listTubes[2].skinName), &data.listTubes[2]);
    // Unlike the skin names, a colour ID outside the list has no fallback and gives null.
    EXPECT_EQ(data.listBalls.front().GetSkinBallByID(99), nullptr);
    // The same names in the same order in all three lists, as the stores expect.
    ASSERT_EQ(data.listBalls.size(), data.listTubes.size());
    ASSERT_EQ(data.listBalls.size(), data.backgrounds.size());
    for (size_t i = 0; i < data.listBalls.size(); ++i) {
        // Ball skin names are also used to look up tubes. A name missing from the tube list would
        // silently give the first tube skin, so the lists have to agree entry by entry.
        EXPECT_EQ(data.listTubes[i].skinName, data.listBalls[i].skinName);
        EXPECT_EQ(data.backgrounds[i].skinName, data.listBalls[i].skinName);
    }
    // In play: a tube skin name no entry carries gives the first tube skin.
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    Open(2);
    // Set on the manager directly, since the stores offer only names from the lists. The rebuilt
    // tube must then carry the name of the entry it fell back to, not the unknown one.
    manager->ballSkin = "No such skin";
    manager->SetUp(false, false);
    Frames(2);
    EXPECT_EQ(manager->listTubes[0]->skin, data.listTubes.front().skinName);
    EXPECT_EQ(manager->listTubes[0]->ballsInTube[0]->sr->sprite, data.listBalls.front().balls[0]);
}

// Draws no scene and compares raw pixels. One set collects the pictures of all balls, backgrounds
// and tubes, so a picture repeated anywhere among them fails, not just one repeated within a skin.
TEST(SortBallArt, EverySkinDrawsItsOwnBallForEveryColour) {
    const SortBall_Data& data = SortBall_Data::Shipped();
    ASSERT_GE(data.listBalls.size(), 5u);
    std::set<std::vector<uint32_t>> seen;
    for (const auto& skin : data.listBalls) {
        ASSERT_EQ(skin.balls.size(), static_cast<size_t>(kSkinColourCount)) << skin.skinName;
        for (const SpritePtr& ball : skin.balls) {
            ASSERT_TRUE(ball) << skin.skinName;
            // insert reports false in second when an identical picture is already in the set,
            // which is how a duplicate is caught.
            EXPECT_TRUE(seen.insert(ball->pixels).second) << skin.skinName << ": a ball drawn twice";
            // Round with soft edges: opaque middle, clear corners.
            const auto alpha = [&](int x, int y) { return ball->pixels[y * ball->width + x] >> 24; };
            // Pixels are stored row by row with alpha in the top byte, so the shift by 24 gives 0
            // for clear and 255 for opaque.
            EXPECT_GT(alpha(ball->width / 2, ball->height / 2), 200u) << skin.skinName;
            EXPECT_EQ(alpha(0, 0), 0u) << skin.skinName;
        }
        // Both icons are checked for null before their pixels are read, and they must differ so
        // that the store can show which state a skin is in.
        EXPECT_TRUE(skin.IconStoreOn && skin.IconStoreOff &&
                    skin.IconStoreOn->pixels != skin.IconStoreOff->pixels);
    }
    for (const auto& bg : data.backgrounds) EXPECT_TRUE(seen.insert(bg.bg->pixels).second) << bg.skinName;
    for (const auto& tube : data.listTubes)
        EXPECT_TRUE(seen.insert(tube.tube->pixels).second) << tube.skinName;
}

TEST(SortBallSounds, TheFiveClipsAreSynthesizedAndAudible) {
    // This test has no scene fixture to register the clips in its SetUp, so it does so itself;
    // LoadClip finds them by these paths.
    SortBall_SoundManager::RegisterClips();
    for (const char* path :
         {"sortball/button", "sortball/slide", "sortball/tubeWin", "sortball/winGame", "sortball/rewarded"}) {
        AudioClipPtr clip = Audio::LoadClip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length, 0.02f) << path;
    }
}

TEST_F(SortBallScreens, TheGameFollowsOnlyItsOwnSoundSwitch) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    std::vector<std::string> played;
    // Keeps only the names of one-shot sounds and ignores whatever else the audio layer reports.
    // It holds a reference to the local list, so it has to be removed before the test returns.
    Audio::SetObserver([&](const std::string& what, const std::string& clip) {
        if (what == "oneshot") played.push_back(clip);
    });
    Open(2);
    // Without this wait the tap below could come before the slide clip is loaded, and its sound
    // would be missing from the list.
    Frames(8);  // the clips load one a frame
    EXPECT_EQ(PlayerPrefs::GetInt(kSfxKey), 1);
    GM_Utils::sfx = false;  // the hub's switch is not this game's
    Tap(0);
    EXPECT_EQ(played, (std::vector<std::string>{"sortball/slide"}));
    ui->ShowSettings();
    Frames(20);
    // Toggles the game's stored switch from 1 to 0. Together with the tap above this shows both
    // directions: the hub's switch off does not silence the game, and the game's own does.
    ui->settings->OnClickMusicButton();
    EXPECT_EQ(PlayerPrefs::GetInt(kSfxKey), 0);
    EXPECT_EQ(ui->settings->musicIcon->sprite, ui->settings->off);
    ui->settings->OnClose();
    Frames(20);
    // Drops the slide recorded earlier and anything played while the settings were open, so the
    // list holds only what the taps below cause.
    played.clear();
    Tap(0);
    Tap(2);
    Settle();
    EXPECT_TRUE(played.empty());
    // The observer and the hub's switch are global and would carry over into later tests, so both
    // are put back.
    Audio::SetObserver({});
    GM_Utils::sfx = true;
}

TEST_F(SortBallScreens, MessagePopupRunsItsActionOnceAndOnlyOnOk) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    Open(2);
    auto* popup = ui->popupController->popup;
    int runs = 0;
    ui->popupController->ShowNotify("Hello", [&] { ++runs; });
    Frames(20);
    EXPECT_EQ(popup->notifyText->text, "Hello");
    EXPECT_NEAR(popup->content->localScale.x, 1.f, 1e-4f);
    // The two calls come with no frame between them, like a double tap while the popup is still
    // closing. The action must run on the first and be gone by the second.
    popup->OnOKClick();
    popup->OnOKClick();
    Frames(20);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup->gameObject->activeSelf());
    ui->popupController->ShowNotify("", [&] { ++runs; });  // an empty text keeps the last one
    EXPECT_EQ(popup->notifyText->text, "Hello");
    // Closing drops the action that came with the empty text, so the count stays at 1 from the
    // earlier OK.
    popup->OnClose();
    Frames(20);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup->gameObject->activeSelf());
}

// Each message of play in the house popup: its title, its text, and the real OK button closing it
// and running the pending action once.
TEST_F(SortBallScreens, EachMessageShowsInTheHousePopupAndItsOkButtonClosesIt) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    Open(2);
    auto* controller = ui->popupController;
    auto* popup = controller->popup;
    // Holds a pointer to the controller's method, so one loop can call all three messages in the
    // same way.
    struct Case {
        void (SortBall_PopupController::*show)();
        const char* text;
    };
    const Case cases[] = {{&SortBall_PopupController::ShowCannotAddMoreTube, kCannotAddMoreTubeText},
                          {&SortBall_PopupController::ShowCannotBackMovement, kCannotBackMovementText},
                          {&SortBall_PopupController::ADSNotExist, kAdNotAvailableText}};
    // Starts out null, so the first message only needs an icon of some kind; each later one is
    // compared with the message just before it.
    SpritePtr lastIcon;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        (controller->*c.show)();
        Frames(20);
        ASSERT_TRUE(MessageShows(c.text));
        EXPECT_EQ(popup->content->Find("Title")->gameObject->GetComponent<Text>()->text, "OOPS!");
        ASSERT_TRUE(popup->icon && popup->icon->sprite);
        EXPECT_NE(popup->icon->sprite, lastIcon);  // each message its own icon
        lastIcon = popup->icon->sprite;
        EXPECT_EQ(popup->notifyText->alignment, TextAlign::MiddleCenter);
        int runs = 0;
        // These messages are shown without an action, so the counter is put into the popup's
        // pending slot by hand. It goes in after the popup is shown, so that showing it cannot
        // replace the counter.
        popup->ac = [&runs] { ++runs; };
        GameObject* ok = Robot::FindActive("Ok");
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(Robot::TapUI(ok));
        Frames(20);
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(popup->gameObject->activeSelf());
    }
}

TEST_F(SortBallScreens, ABrokenLevelFileIsLoggedAndTheGameStaysUsable) {
    struct Case {
        const char* what;
        const char* text;
        const char* reason;
    };
    // Every text breaks the format in its own way: a piece names tube 3 in a level of two tubes, a
    // colour lies beyond those the skins draw, two pieces share a tube that holds one, and the
    // last text stops in the middle of the object. The reason is the part of the logged error that
    // tells them apart.
    const Case cases[] = {
        {"a tube outside the level",
         R"({"tube": 2, "max": 2, "pieces": [{"type": 1, "tube": 3}, {"type": 1, "tube": 1}]})",
         "names tube 3"},
        {"a colour the skin cannot draw", R"({"tube": 2, "max": 1, "pieces": [{"type": 13, "tube": 1}]})",
         "colour 13"},
        {"an over-full tube",
         R"({"tube": 2, "max": 1, "pieces": [{"type": 1, "tube": 1}, {"type": 1, "tube": 1}]})", "over-full"},
        {"not JSON", "{\"tube\": 3, \"max\": ", "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLevelText(2, c.text);
        WriteLevel(1, TeachingBoard(1));
        // Must exist before Open, because the level is read and the error logged while the scene
        // starts.
        LogCapture log;
        Open(2);
        // A refused level leaves no tubes at all rather than a half-built board, and the scene
        // itself stays alive for the steps below.
        EXPECT_TRUE(manager->listTubes.empty());
        EXPECT_TRUE(log.Has(Log::Level::Error, "lvl2.json")) << "the file is named";
        EXPECT_TRUE(log.Has(Log::Level::Error, c.reason)) << "the reason is given";
        // Home still works ...
        bool home = false;
        MenuPanel::openMenu = [&] { home = true; };
        ui->BackToGameHub();
        Robot::WaitSeconds(0.2f);
        EXPECT_TRUE(home);
        // The hook refers to a local variable of this pass of the loop, so it is cleared before
        // that variable goes away.
        MenuPanel::openMenu = nullptr;
        // ... and so does choosing another level.
        OpenLevelSelect();
        ASSERT_NE(LevelButton(1), nullptr);
        ASSERT_TRUE(Robot::TapUI(LevelButton(1)->gameObject, 3));
        EXPECT_EQ(manager->pLevel, 1);
        EXPECT_EQ(manager->listTubes.size(), 2u);
        Reset();
        PlayerPrefs::Use(nullptr);
    }
}

TEST_F(SortBallScreens, AStoredLevelOutsideTheLevelsResumesAtTheNearestOne) {
    // The stored number is clamped to 1..650: 0 and -7 give 1, and 9999 gives 650. The corrected
    // number must also be written back to the preferences, and since no level is written here, the
    // boards come from the shipped files.
    for (auto [stored, resumed] : {std::pair{0, 1}, std::pair{-7, 1}, std::pair{9999, 650}}) {
        SCOPED_TRACE(stored);
        Open(stored);
        EXPECT_EQ(manager->pLevel, resumed);
        EXPECT_EQ(PlayerPrefs::GetInt(kLevelKey), resumed);
        EXPECT_FALSE(manager->listTubes.empty());
        Reset();
        PlayerPrefs::Use(nullptr);
    }
}

TEST_F(SortBallScreens, SettingsOpenThePolicyLink) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    std::vector<std::string> urls;
    // Records the address handed to the device. It captures a local list by reference, so it is
    // removed at the end of the test.
    Device::SetObserver([&](const std::string& what, const std::string& detail) {
        if (what == "url") urls.push_back(detail);
    });
    Open(2);
    ui->ShowSettings();
    Frames(20);
    // Set before the tap so that the check does not depend on the link the game is built with.
    ui->settings->policyUrl = "https://example.org/privacy";
    ASSERT_TRUE(Robot::TapUI(ui->settings->content->Find("Policy")->gameObject, 2));
    EXPECT_EQ(urls, (std::vector<std::string>{"https://example.org/privacy"}));
    Device::SetObserver({});
}

TEST_F(SortBallScreens, TheLoadingSceneHoldsTheGameUntilItsBarIsFull) {
    // Scenes are loaded by name, so they must be registered first; the loading scene also needs
    // the game's scene registered to move on to it.
    RegisterScenes();
    ASSERT_TRUE(SceneManager::LoadSceneNow(kLoadingSceneName));
    Frames(2);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_FALSE(Application::vSync);
    Frames(150);  // 2.5 s: still filling
    EXPECT_EQ(SceneManager::ActiveSceneName(), kLoadingSceneName);
    // At 60 frames a second the scene change has to fall between frame 152 (about 2.5 s) and frame
    // 212 (about 3.5 s) after loading. A change to the bar's fill time must stay inside that
    // window or move these numbers.
    Frames(60);
    EXPECT_EQ(SceneManager::ActiveSceneName(), kSceneName);
    Frames(3);
    ASSERT_NE(SortBall_GameManager::Instance, nullptr);
    EXPECT_FALSE(SortBall_GameManager::Instance->listTubes.empty());
}

TEST_F(SortBallScreens, TheRobotWinsLevelsThroughTapsAndNext) {
    RegisterScenes();
    std::ostringstream out;
    // Autoplay writes its report to the stream and returns 0 on success. No test levels are
    // written, so it plays the shipped ones, and the report is attached to every check to show
    // where a run stopped.
    const int rc = Autoplay(RobotOptions{1, 4, 1, ""}, out);
    EXPECT_EQ(rc, 0) << out.str();
    EXPECT_NE(out.str().find("level 1: moves 1 (least 1) won"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("4/4 levels won"), std::string::npos) << out.str();
    EXPECT_EQ(PlayerPrefs::GetInt(kLevelKey), 4);  // Next is not pressed after the run's last level
}

}  // namespace
}  // namespace Velmora::SortBall::Testing
