// Shared popups, the rate prompt, the bouncing button and the shared sound players.
#include "games/kit/look/KitUI.h"
#include "hub/GM_AnimationButton.h"
#include "hub/GM_LoadingScene.h"
#include "hub/GM_Rate.h"
#include "hub/GM_SettingsPopup.h"
#include "hub/Popup.h"
#include "hub/app_shell.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "tests/hub/hub_fixture.h"

using namespace Velmora;
using HubTesting::HubTest;

namespace {
// Drives hub screens and shared services frame by frame and checks what a player would see or
// hear. Before each test the fixture registers the scenes and then makes a bare canvas, so a test
// can either build a prompt under that canvas or load a whole scene. Taps and calls start the
// work, a number of frames lets the motion run, and the results are read from transforms,
// PlayerPrefs and the recorded audio and device calls.
struct Shared : HubTest {
    Canvas* canvas = nullptr;
    void SetUp() override {
        HubTest::SetUp();
        Shell::RegisterScenes();
        canvas = Canvas::Create("Canvas");
    }
    // Sixty frames make a second. Adding 0.5 rounds to the nearest whole frame, where a bare cast
    // would cut down: 0.42 s is 25.2 and runs 25 frames, 0.35 s runs 21.
    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
};
}  // namespace

TEST_F(Shared, TheRatePromptSlidesInAndRatingIsRememberedForLaterRuns) {
    GM_Utils::Load();
    GM_Rate* rate = GM_Rate::CreateFromTemplate(&canvas->transform());
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(rate->rect, nullptr);
    rate->Open();
    EXPECT_TRUE(GM_Utils::SHOWRATEME);
    EXPECT_TRUE(rate->gameObject->activeInHierarchy());
    Frames(1);
    // One frame in, the panel is still far above its resting place at y = 0.
    EXPECT_GT(rate->rect->anchoredPosition.y, 1500);
    Seconds(0.42f);
    EXPECT_NEAR(rate->rect->anchoredPosition.y, 0, 1e-3);

    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("RateButton")));
    // Checked before the closing slide gets its 21 frames, so the rating must be stored and the
    // store page opened without waiting for the slide to end.
    EXPECT_EQ(PlayerPrefs::GetInt("GM RATE"), 1);
    EXPECT_EQ(Count(device, "url", Settings::Current().storeUrl), 1);
    Seconds(0.35f);
    EXPECT_FALSE(rate->gameObject->activeInHierarchy());
    // It came in from positive y and ends at -1920, so it leaves on the opposite side.
    EXPECT_NEAR(rate->rect->anchoredPosition.y, -1920, 1e-3);

    // The next run: the prompt is never offered again.
    GM_Utils::SHOWRATEME = false;
    // The flag was just cleared by hand to stand for a new process, so only the stored GM RATE of
    // 1 can set it again.
    GM_Utils::Load();
    EXPECT_TRUE(GM_Utils::SHOWRATEME);
}

TEST_F(Shared, LaterClosesTheRatePromptWithoutRatingAndAMissingTemplateIsNoCrash) {
    GM_Rate* rate = GM_Rate::CreateFromTemplate(&canvas->transform());
    ASSERT_NE(rate, nullptr);
    rate->Open();
    Seconds(0.5f);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("LaterButton")));
    Seconds(0.35f);
    EXPECT_FALSE(rate->gameObject->activeInHierarchy());
    // This test never calls Load, which would seed the key with 0, so a key found here could only
    // come from the Later path.
    EXPECT_FALSE(PlayerPrefs::HasKey("GM RATE"));
    EXPECT_TRUE(device.empty());
}

TEST_F(Shared, PopupScalesInAndOutOverAQuarterSecond) {
    GameObject* object = GameObject::CreateUI("Popup", &canvas->transform());
    GameObject* panel = GameObject::CreateUI("Panel", &object->transform);
    auto* popup = object->AddComponent<Popup>();
    // The popup scales the panel but switches the outer object on and off, so the two are checked
    // separately below.
    popup->rect = &panel->transform;
    object->SetActive(false);
    popup->OnShow();
    EXPECT_TRUE(object->activeSelf());
    // A quarter second is 15 frames: 7 frames land in mid-scale, and the 9 that follow make 16,
    // just past the end.
    Seconds(0.12f);
    float mid = panel->transform.localScale.x;
    EXPECT_GT(mid, 0.2f);
    EXPECT_LT(mid, 1.0f);
    Seconds(0.15f);
    EXPECT_NEAR(panel->transform.localScale.x, 1.0f, 1e-3);
    popup->OnClose();
    Seconds(0.12f);
    // The object has to stay active while it shrinks, and goes inactive only once the scale has
    // reached zero.
    EXPECT_TRUE(object->activeSelf());
    Seconds(0.15f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_NEAR(panel->transform.localScale.x, 0.0f, 1e-3);
}

TEST_F(Shared, SharedSoundsPlayOnlyWhileSoundEffectsAreOn) {
    Shell::CreatePersistentServices();
    Frames(1);
    SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->gameObject->survivesSceneChange());
    for (const char* name : {"button", "win", "slide", "bell", "Jigsaw_clickShape", "Jigsaw_fitShape",
                             "Jigsaw_winGame", "Tilemaster_clickTile", "Tilemaster_mergeTile",
                             "Tilemaster_win", "Tilemaster_lose", "Tilemaster_reward", "BlockPuz_Destroy"}) {
        AudioClipPtr clip = sounds->Clip(name);
        ASSERT_NE(clip, nullptr) << name;
        // A clip that exists but holds next to no sound would pass the null check, so its length
        // is checked too.
        EXPECT_GT(clip->length, 0.02f) << name;
    }
    // An unknown name gives null, and PlayVFX must accept null without recording a call, as the
    // exact list further down shows.
    EXPECT_EQ(sounds->Clip("nothing"), nullptr);

    GM_Utils::SFX = false;
    sounds->PlayWin();
    sounds->PlayButton();
    sounds->PlayVFX(sounds->Tilemaster_win);
    EXPECT_TRUE(audio.empty());
    GM_Utils::SFX = true;
    sounds->PlayWin();
    sounds->PlaySlideSound();
    sounds->PlayVFX(sounds->BlockPuz_Destroy);
    sounds->PlayVFX(nullptr);
    // The whole list is compared, so order and count both matter: four plays were asked for, and
    // the null one leaves no entry.
    EXPECT_EQ(audio, (std::vector<HubTesting::Call>{{"oneshot", sounds->win->name},
                                                    {"oneshot", sounds->slide->name},
                                                    {"oneshot", sounds->BlockPuz_Destroy->name}}));

    // Made once: a second start-up (or --scene after start-up) adds no second player or ad service.
    ADSManager* ads = ADSManager::ads;
    Shell::CreatePersistentServices();
    Frames(1);
    EXPECT_EQ(FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(ADSManager::ads, ads);
    // It survives scene changes with the ad service.
    SceneRegistry::Register("Empty", [] {});
    ASSERT_TRUE(SceneManager::LoadSceneNow("Empty"));
    Frames(1);
    EXPECT_EQ(SoundManager::Instance(), sounds);
}

TEST_F(Shared, TheStartUpSceneMakesItsLastingServicesFirstInOrder) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Loading"));
    std::vector<std::string> persistent;
    for (GameObject* root : World::Roots())
        if (root->survivesSceneChange()) persistent.push_back(root->name);
    // (the ad platform may add objects of its own after these)
    ASSERT_GE(persistent.size(), 4u);
    // Only the first four are compared, in root order, so a service made out of turn fails. The
    // size check before this has to stop the test, because resize would pad a shorter list with
    // empty names.
    persistent.resize(4);
    EXPECT_EQ(persistent,
              (std::vector<std::string>{"ADSManager", "GDPRRequest", "SoundManager", "GM_Analytics"}));
    ASSERT_NE(ADSManager::ads, nullptr);
    EXPECT_NE(ADSManager::ads->mediationManager, nullptr);
    EXPECT_EQ(GM_LoadingScene::NEXTSCENE, "SCENE") << "set when the screen starts, not when it is built";
    Frames(1);
    EXPECT_EQ(GM_LoadingScene::NEXTSCENE, "Menu");
}

TEST_F(Shared, HubMusicLoopsOnlyWhileMusicIsOnAndTheClickFollowsSoundEffects) {
    GM_Utils::Load();
    // Load seeds music as on, so the switch is turned off before the scene is loaded. Otherwise
    // the loop would already be playing, and the first click below would stop it instead of
    // starting it.
    GM_Utils::MUSIC = false;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(2);
    ASSERT_NE(GM_SoundManager::soundGM, nullptr);
    EXPECT_EQ(Count(audio, "loop", "hub/music"), 0);
    MenuPanel* menu = FindObjectOfType<MenuPanel>();
    menu->settings->OnMusicClick();
    EXPECT_EQ(Count(audio, "loop", "hub/music"), 1);
    menu->settings->OnMusicClick();
    EXPECT_EQ(Count(audio, "stop", "hub/music"), 1);

    GM_Utils::SFX = false;
    GM_SoundManager::soundGM->ClickButton();
    EXPECT_EQ(Count(audio, "oneshot", "hub/click"), 0);
    GM_Utils::SFX = true;
    GM_SoundManager::soundGM->ClickButton();
    EXPECT_EQ(Count(audio, "oneshot", "hub/click"), 1);
}

TEST_F(Shared, AnAnimationButtonClicksAndBouncesBackToItsSize) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Seconds(1.0f);
    GameObject* share = Robot::FindActive("ShareButton");
    ASSERT_NE(share->GetComponent<GM_AnimationButton>(), nullptr);
    // Drops whatever the scene recorded while it started, so the count below belongs to this tap
    // alone.
    audio.clear();
    ASSERT_TRUE(Robot::TapUI(share, 0));
    EXPECT_EQ(Count(audio, "oneshot", "hub/click"), 1);
    // The largest scale is kept over the tap and the next eight frames, so the test need not know
    // which frame holds the peak. By the last of them, about 0.13 s, the button must be back at 1.
    float peak = share->transform.localScale.x;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        peak = std::max(peak, share->transform.localScale.x);
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_LE(peak, 1.1f + 1e-3);
    EXPECT_NEAR(share->transform.localScale.x, 1.0f, 1e-3);
}

// The rate prompt can be built first inside a game whose own buttons have another feel: the hub's
// buttons still bounce and click like the hub's.
TEST_F(Shared, TheHubsButtonsKeepTheHubsFeelWhenBuiltWhileAGameHasItsOwn) {
    int gameFelt = 0;
    // The scope object lives to the end of the test, so both popups below are built while the
    // game's feel is in force. The counter goes up if that feel is ever applied to a button.
    Kit::UI::FeelScope game([&gameFelt](Button&) { ++gameFelt; });
    ASSERT_NE(GM_Rate::CreateFromTemplate(&canvas->transform()), nullptr);
    ASSERT_NE(GM_SettingsPopup::Build(&canvas->transform()), nullptr);
    const std::vector<Button*> buttons = canvas->gameObject->GetComponentsInChildren<Button>(true);
    // Without a minimum count, the loop below would pass on an empty list.
    EXPECT_GE(buttons.size(), 5u);
    for (Button* button : buttons)
        EXPECT_NE(button->gameObject->GetComponent<GM_AnimationButton>(), nullptr)
            << button->gameObject->name;
    EXPECT_EQ(gameFelt, 0);
}

TEST_F(Shared, TheFreeCoinsVideoCreditsOneHundredAndShowsThePopup) {
    Shell::CreatePersistentServices();
    GM_Utils::Load();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Seconds(1.0f);
    ASSERT_NE(ADSManager::ads, nullptr);
    // Set by hand so that the tap leads to the reward.
    ADSManager::ads->canPassReward = true;
    MenuPanel* menu = FindObjectOfType<MenuPanel>();
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("FreeCoinsButton")));
    Frames(2);
    // The seeded 100 plus 100 for the video. The wallet, the saved key and the label on the menu
    // must all agree.
    EXPECT_EQ(GM_Utils::COIN, 200);
    EXPECT_EQ(PlayerPrefs::GetInt("GM COIN"), 200);
    EXPECT_EQ(menu->coin->text, "200");
    EXPECT_TRUE(menu->popup->gameObject->activeInHierarchy());
}
