// The level picker's chapters, the debug level entry, pause and the doors.
#include "games/tumbleway/TW_LevelSelected.h"
#include "platform/settings.h"
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayScreens = SceneTest;

// A picker with `count` bare buttons (each with its four looks), outside any scene.
TW_LevelSelected* MakePicker(int count, int levelMax, bool unlockAll = false) {
    BuildScope scope;
    GameObject* root = GameObject::CreateUI("Picker", nullptr);
    // Kept inactive while it is being wired up. A test switches it on once the level count, the
    // buttons and levelMax are in place.
    root->SetActive(false);
    auto* picker = root->AddComponent<TW_LevelSelected>();
    picker->levels = levelMax;
    picker->isUnlockAll = unlockAll;
    picker->next = GameObject::CreateUI("Next", &root->transform)->AddComponent<Button>();
    picker->previous = GameObject::CreateUI("Back", &root->transform)->AddComponent<Button>();
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::CreateUI("Button" + std::to_string(i), &root->transform);
        auto* button = o->AddComponent<Kit::LevelButton>();
        button->button = o->AddComponent<Button>();
        GameObject* lock = GameObject::CreateUI("Lock", &o->transform);
        GameObject* unlock = GameObject::CreateUI("Unlock", &o->transform);
        GameObject* current = GameObject::CreateUI("Current", &o->transform);
        GameObject* pass = GameObject::CreateUI("Pass", &o->transform);
        // One set of objects for each state: passed, current and locked. Unlock belongs to two of
        // them, so only Pass, Current and Lock tell the states apart.
        button->shows = {{{unlock, pass}, {unlock, current}, {lock}}};
        picker->buttons.push_back(button);
    }
    return picker;
}

// The look is found by its child's name and used without a null check, so it must be one of the
// four that MakePicker creates.
bool Shows(const Kit::LevelButton* button, const std::string& look) {
    return button->transform().Find(look)->gameObject->activeSelf();
}

// The IDs come in button order, so the front and back are the first and last levels of the
// chapter. Hidden buttons are left out; with none shown the list is empty and has neither.
std::vector<int> ShownIds(const TW_LevelSelected& picker) {
    std::vector<int> ids;
    for (Kit::LevelButton* b : picker.buttons) {
        if (b->gameObject->activeSelf()) ids.push_back(b->ID);
    }
    return ids;
}

TEST_F(TumblewayScreens, PickerOpensOnTheChapterOfTheHighestLevelAndWraps) {
    TW_GameManager::levelMax = 40;
    TW_LevelSelected* picker = MakePicker(20, 100);
    picker->gameObject->SetActive(true);
    Frames(1);
    // Chapters count from 0 and level 40 is the last of its own: (40 - 1) / 20 = 1, which holds
    // levels 21 to 40. Dividing 40 by 20 would land one chapter too far.
    EXPECT_EQ(picker->pages.current, 1);
    EXPECT_EQ(picker->pages.pages, 5);
    EXPECT_EQ(ShownIds(*picker).front(), 21);
    EXPECT_EQ(ShownIds(*picker).back(), 40);
    EXPECT_TRUE(Shows(picker->buttons[19], "Current"));
    EXPECT_TRUE(picker->buttons[19]->Open());
    EXPECT_FALSE(Shows(picker->buttons[18], "Current"));
    picker->pages.current = 4;
    // Next on the last of five chapters wraps to 0, and Back from there wraps to 4, whose first
    // level is 4 x 20 + 1 = 81.
    picker->next->Click();
    EXPECT_EQ(picker->pages.current, 0);
    picker->previous->Click();
    EXPECT_EQ(picker->pages.current, 4);
    EXPECT_EQ(ShownIds(*picker).front(), 81);
    EXPECT_FALSE(picker->buttons[0]->Open());  // 81 is beyond the highest level
    EXPECT_TRUE(Shows(picker->buttons[0], "Lock"));
}

TEST_F(TumblewayScreens, LastChapterHidesTheButtonsPastTheLastLevel) {
    TW_GameManager::levelMax = 1;
    TW_LevelSelected* picker = MakePicker(30, 100, /*unlockAll=*/true);
    picker->gameObject->SetActive(true);
    Frames(1);
    // 100 levels in chapters of 30 need a fourth, partly filled one. It starts at 3 x 30 + 1 = 91,
    // so ten buttons are used and twenty hidden.
    EXPECT_EQ(picker->pages.pages, 4);
    picker->pages.current = 3;
    // Setting the chapter number by hand does not redraw the buttons, so the refresh is asked for
    // here.
    picker->Refresh();
    std::vector<int> ids = ShownIds(*picker);
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(ids.front(), 91);
    EXPECT_EQ(ids.back(), 100);
    // levelMax is 1, so only the unlock-all switch can open these. The loop takes in the hidden
    // buttons too.
    for (Kit::LevelButton* b : picker->buttons) EXPECT_TRUE(b->Open()) << b->ID;  // unlock-all
}

TEST_F(TumblewayScreens, ScenePickerOffersEveryLevelAndPlaysAReachedOne) {
    Start(40);
    M().ui->OnClickShowLevelSelected();
    Frames(60);
    TW_LevelSelected* picker = M().ui->levelSelected;
    ASSERT_TRUE(picker->OnScreen());
    // The product is exact, so the scene's chapters are all full and no level is left without a
    // button.
    EXPECT_EQ(picker->pages.pages * static_cast<int>(picker->buttons.size()), kLevelCount);
    EXPECT_EQ(ShownIds(*picker).back(), 40);
    // A locked level does nothing; a reached one is played, the highest level stays.
    picker->next->Click();
    Frames(20);
    // The first button of the next chapter is level 41, one past the highest reached.
    ASSERT_TRUE(Robot::TapUI(picker->buttons[0]->gameObject));
    Frames(30);
    EXPECT_EQ(M().level, 40);
    picker->previous->Click();
    Frames(20);
    ASSERT_TRUE(Robot::TapUI(picker->buttons[4]->gameObject));  // level 25
    ASSERT_TRUE(WaitForLevel(25));
    EXPECT_FALSE(picker->OnScreen());
    // Replaying level 25 must not pull the stored progress down from 40.
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 40);
    // Opened again after more levels were reached, it shows them open.
    TW_GameManager::levelMax = 41;
    M().ui->OnClickShowLevelSelected();
    Frames(60);
    picker->next->Click();
    Frames(20);
    EXPECT_TRUE(picker->buttons[0]->Open());
}

TEST_F(TumblewayScreens, DebugLevelEntryOnlyWithDebugAndRefusesBadNumbers) {
    Settings::Current().isDebug = false;
    Start(5);
    Frames(2);
    EXPECT_FALSE(M().ui->levelSelectedObject->activeSelf());
    // One past the last level, no number, nothing at all, and a number with a tail. The last would
    // pass as 12 if parsing stopped at the first letter.
    for (const char* text : {"401", "abc", "", "12x"}) {
        M().ui->levelField->text = text;
        M().ui->GoToLevel();
        Frames(40);
        EXPECT_EQ(M().level, 5) << text;
    }
    Settings::Current().isDebug = true;
    // The setting takes effect in the running scene; the level is not started again.
    Frames(2);
    EXPECT_TRUE(M().ui->levelSelectedObject->activeSelf());
    M().ui->levelField->text = "12";
    M().ui->GoToLevel();
    EXPECT_TRUE(WaitForLevel(12));
    // The setting is global and not part of the scene, so it is switched off again for the tests
    // that follow.
    Settings::Current().isDebug = false;
}

TEST_F(TumblewayScreens, BackAndSkipAreDisabledOnlyWhereThereIsNoLevelToGoTo) {
    struct Case {
        int level;
        bool back, skip;
    };
    // The first level has nothing before it and the last nothing after it; level 2 shows that both
    // buttons work as soon as there is a neighbour on each side.
    for (const Case& c : {Case{1, false, true}, Case{2, true, true}, Case{kLevelCount, true, false}}) {
        Start(c.level);
        TW_UIController& ui = *M().ui;
        ASSERT_TRUE(ui.backButton && ui.skipButton);
        EXPECT_EQ(ui.backButton->interactable, c.back) << c.level;
        EXPECT_EQ(ui.skipButton->interactable, c.skip) << c.level;
        // Each face tells its state: the active and the disabled ones differ.
        EXPECT_EQ(ui.backButton->GetComponent<UIImage>()->sprite, c.back ? ui.backOn : ui.backOff);
        EXPECT_EQ(ui.skipButton->GetComponent<UIImage>()->sprite, c.skip ? ui.skipOn : ui.skipOff);
        // If both faces were the same picture, the two comparisons above would pass without
        // telling the states apart.
        EXPECT_NE(ui.backOn, ui.backOff);
        // A tap on a disabled one changes nothing.
        Button* disabled = !c.back ? ui.backButton : !c.skip ? ui.skipButton : nullptr;
        // Level 2 has no disabled button, so this part is passed over for it.
        if (disabled) {
            ASSERT_TRUE(Robot::TapUI(disabled->gameObject));
            Frames(60);
            EXPECT_EQ(M().level, c.level);
            EXPECT_TRUE(ui.DoorsOpen());
        }
    }
}

TEST_F(TumblewayScreens, PauseClosesTheDoorsAndContinueOpensThem) {
    Start(5);
    M().ui->OpenPause();
    Frames(60);
    EXPECT_TRUE(M().ui->pauseScreen->activeSelf());
    EXPECT_TRUE(M().ui->DoorsClosed());
    // A scale of 1 means the Continue button has reached its full size by the time the doors are
    // shut.
    EXPECT_FLOAT_EQ(M().ui->buttonContinue->localScale.x, 1.f);
    M().ui->ContinueGame();
    Frames(120);
    EXPECT_FALSE(M().ui->pauseScreen->activeSelf());
    EXPECT_TRUE(M().ui->DoorsOpen());
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
