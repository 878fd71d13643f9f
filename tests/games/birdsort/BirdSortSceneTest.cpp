// The real "Bird Sort" scene in a clean engine with a memory store and a scratch asset folder
// searched first, so a test can put small levels (and a feature table) of its own in place. Taps
// go through the robot's gestures: input, physics query, the tap rule, tweens.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/ADSManager.h"
#include "games/birdsort/AudioManage.h"
#include "games/birdsort/BirdSort_Scene.h"
#include "games/birdsort/DataPlayer.h"
#include "games/birdsort/GameManage.h"
#include "games/birdsort/GameUIControl.h"
#include "hub/GM_Utils.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "platform/ui.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"

using namespace Velmora;

namespace {

// Starts from this source file's own path and climbs three folders to the root that holds assets.
std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

// Branches bottom first, kinds 0-based.
std::string LevelText(const std::vector<std::vector<int>>& branches) {
    // Ids run on from 1 across all branches, kinds and branch numbers are raised by one, and the
    // slot stays 0-based. For {{0, 5}, {1}} the pieces are (1, 1, 1, 0), (2, 6, 1, 1) and (3, 2,
    // 2, 0).
    GameLevelData level;
    level.branch = static_cast<int>(branches.size());
    int id = 1;
    for (size_t b = 0; b < branches.size(); ++b)
        for (size_t s = 0; s < branches[b].size(); ++s)
            level.pieces.push_back({id++, branches[b][s] + 1, static_cast<int>(b) + 1, static_cast<int>(s)});
    return level.ToJsonText();
}

// Keeps the state that outlives a scene (record, search paths, ad service, coins) at a known start
// for each test. A test writes its level and table files first, then calls Open, and only then
// uses m and ui.
class BirdSortScene : public Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(nullptr);
        Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        Velmora::BirdSort::RegisterScenes();
        // Reload has to come after the store is replaced, because it reads the record from there;
        // otherwise values of an earlier test would stay in memory.
        DataPlayer::Reload();
        ADSManager::ads = nullptr;
        GM_Utils::COIN = 0;
        // The scratch folder is searched first, so this empty table hides the shipped one and a
        // level has no locks, cages or bombs unless the test calls WriteTable.
        assets_.Write("Level_Bird_Data/NewTypeGame.json", "{\"newBranch\": []}");
    }
    void TearDown() override {
        EngineTest::TearDown();
        ADSManager::ads = nullptr;
        Resources::SetSearchPaths({ShippedAssets()});
        DataPlayer::Reload();
    }

    void WriteLevel(int level, const std::vector<std::vector<int>>& branches) {
        assets_.Write("Level_Bird_Data/lvl" + std::to_string(level) + ".json", LevelText(branches));
    }
    // Takes the rows as bare JSON objects separated by commas and replaces the empty table written
    // by SetUp.
    void WriteTable(const std::string& rows) {
        assets_.Write("Level_Bird_Data/NewTypeGame.json", "{\"newBranch\": [" + rows + "]}");
    }

    // The level index must be set before the load, as the scene picks its level from it. Each call
    // builds a new scene and renews m and ui, so pointers taken from the scene before must be
    // looked up again.
    GameManage* Open(int level) {
        DataPlayer::SetLevelIndex(level);
        SceneManager::LoadScene("Bird Sort");
        Frames(4);
        m = GameManage::Instance;
        ui = GameUIControl::Instance;
        return m;
    }
    // With this service in place, pressing OK on a video question earns the reward. The tests run
    // two frames after the press before they look for its effect.
    void GrantVideos() {
        auto* ads = GameObject::Create("Ads")->AddComponent<ADSManager>();
        ads->canPassReward = true;
        ADSManager::ads = ads;
    }
    void Tap(int branch) { Robot::TapWorld(m->canhCays[branch]->TapPoint(), 0); }
    // The first tap chooses the top group and the second names its target. No time passes for the
    // flight, so the lists of birds are already changed while the birds are still in the air.
    void Move(int from, int to) {
        Tap(from);
        Tap(to);
    }
    // Counts at 60 frames a second and adds one half to round to the nearest frame: 1.2 s gives 72
    // frames, 1.05 s gives 63.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Reads the branch's list from the bottom up. The list follows the rules, not the drawing, so
    // a bird counts for its new branch before it has landed.
    std::vector<int> Kinds(int branch) const {
        std::vector<int> out;
        for (ChimElement* c : m->canhCays[branch]->chimsTrenCanh) out.push_back(c->ID);
        return out;
    }
    Button* FindButton(const std::string& name) const {
        GameObject* o = Robot::FindActive(name);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // The text must match exactly and the message must be on screen; a text left over in a closed
    // message does not count.
    bool MessageShows(const std::string& text) const {
        return FreeMess::Instance && FreeMess::Instance->showing() && FreeMess::Instance->guide->text == text;
    }
    void PressOk() { FreeMess::Instance->btOk->onClick.Invoke(); }

    Testing::ScratchDir assets_;
    GameManage* m = nullptr;
    GameUIControl* ui = nullptr;
};

// Plays the shipped level 1, which two moves are enough to win.
TEST_F(BirdSortScene, LevelOneIsWonByTheHandsTapsAndPaysOnce) {
    ASSERT_TRUE(Open(1));
    ASSERT_EQ(m->canhCays.size(), 3u);
    // Level 1 keeps its rows where they are put: no rising holders.
    EXPECT_NEAR(m->canhCays[2]->transform().position().y, -1.5f, 1e-4f);
    EXPECT_NEAR(m->canhCays[0]->transform().position().x, -5.4f, 1e-3f) << "the view is 10.8 wide";
    GameObject* hand = Robot::FindActive("HandTutorial");
    ASSERT_TRUE(hand);
    const Vec3 handAt = hand->transform.position();
    Move(0, 1);
    Seconds(1.2f);
    EXPECT_GT(Vec3::Distance(hand->transform.position(), handAt), 1.f) << "the hand moved on to branch 1";
    EXPECT_TRUE(m->canhCays[1]->chimsTrenCanh.empty()) << "four of a kind fly away";
    EXPECT_TRUE(m->listMovements().empty());
    Move(0, 2);
    EXPECT_FALSE(ui->PanelWin->activeSelf());
    EXPECT_EQ(DataPlayer::GetLevelIndex(), 2) << "the win is declared at once, the index already moved on";
    // The hub's entry holds the level just won, 1, while the game's own index already names the
    // next one, 2.
    EXPECT_EQ(PlayerPrefs::GetInt("Bird Sort"), 1);
    EXPECT_EQ(static_cast<int>(GM_Utils::COIN), 25);
    // The panel comes later than the win itself: it is still hidden right after the move and must
    // be up after this wait.
    Seconds(2.6f);
    EXPECT_TRUE(ui->PanelWin->activeSelf());
    // Next opens level 2 in a fresh scene.
    Robot::TapUI(ui->PanelWin->GetComponent<PanelWin>()->nextBt->gameObject, 3);
    Frames(3);
    ASSERT_TRUE(GameManage::Instance);
    EXPECT_EQ(GameManage::Instance->pLevel, 2);
    EXPECT_EQ(GameUIControl::Instance->levelTXT->text, "LEVEL 2");
}

TEST_F(BirdSortScene, PartOfAGroupMovesAndTheRestStaysWithoutOutline) {
    // Three 5s lie on top of branch 0, but branch 1 has three birds and so one free perch out of
    // four. Only one 5 can go, and two stay behind.
    WriteLevel(7, {{0, 5, 5, 5}, {0, 0, 5}, {0}});
    ASSERT_TRUE(Open(7));
    Tap(0);
    // Choosing outlines the whole top group, even the birds that will find no room on the target.
    for (ChimElement* c : m->canhCays[0]->GetChimsOnTop()) EXPECT_TRUE(c->chimAnim->highlighted());
    Tap(1);
    EXPECT_EQ(Kinds(0), (std::vector<int>{0, 5, 5}));
    EXPECT_EQ(Kinds(1), (std::vector<int>{0, 0, 5, 5}));
    ASSERT_EQ(m->listMovements().size(), 1u);
    EXPECT_EQ(m->listMovements()[0].chimMoves, 1);
    for (ChimElement* c : m->canhCays[0]->chimsTrenCanh) EXPECT_FALSE(c->chimAnim->highlighted());
    Seconds(1);
    // Landed: on its perch, facing the branch's way.
    ChimElement* moved = m->canhCays[1]->chimsTrenCanh.back();
    EXPECT_LT(Vec3::Distance(moved->transform().position(), m->canhCays[1]->movingPos[3]->position()), 1e-3f);
    // The bird must also become a child of its new branch, or it would stay behind when that
    // branch is moved.
    EXPECT_EQ(moved->transform().parent(), &m->canhCays[1]->transform());
}

TEST_F(BirdSortScene, UndoSpendsChancesThenAsksForAVideo) {
    // The move brings only two 1s together, so nothing flies away and the move can still be
    // undone.
    WriteLevel(7, {{0, 1}, {1}, {0, 0, 0}, {1, 1}});
    ASSERT_TRUE(Open(7));
    DataPlayer::SetKey(1);
    auto* back = Robot::FindActive("BackButton")->GetComponent<BackButton>();
    // The button keeps a count of its own beside the record, so both are set to 1 for the test.
    back->keyRemain = 1;
    back->BackRewindAds();  // nothing to undo: nothing spent
    EXPECT_EQ(DataPlayer::GetKey(), 1);
    Move(0, 1);
    Seconds(1);
    back->BackRewindAds();
    Seconds(1.2f);
    EXPECT_EQ(Kinds(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(DataPlayer::GetKey(), 0);
    // With no chances left the label offers the three that a video brings, marked by the plus
    // sign; a plain number is a count in hand.
    EXPECT_EQ(back->backCount->text, "+3");
    back->BackRewindAds();
    EXPECT_TRUE(MessageShows("Add more back chance by watching a short video ?"));
    // OK closes the question and opens another message in its place, and no chance is granted.
    PressOk();  // no ad service: no video
    EXPECT_TRUE(MessageShows("ADS NOT AVAILABLE"));
    EXPECT_EQ(DataPlayer::GetKey(), 0);
    GrantVideos();
    back->BackRewindAds();
    PressOk();
    Frames(2);
    EXPECT_EQ(DataPlayer::GetKey(), 3);
    EXPECT_EQ(back->backCount->text, "3");
}

TEST_F(BirdSortScene, UndoRefusesAMoveWhoseBirdsFlewAway) {
    WriteLevel(7, {{0, 1}, {1, 1, 1}, {0, 0, 0}, {}});
    ASSERT_TRUE(Open(7));
    auto* back = Robot::FindActive("BackButton")->GetComponent<BackButton>();
    Move(0, 1);  // four 1s: they leave after 0.75 s
    // Five frames are about 0.08 s, so the four birds are still on the branch when undo is
    // pressed. It must be refused already then, not only once they have left.
    Frames(5);
    back->BackRewindAds();
    Seconds(1.5f);
    EXPECT_EQ(back->keyRemain, 2) << "no chance spent";
    // The 1 that was moved does not come back; just the 0 under it remains.
    EXPECT_EQ(Kinds(0), (std::vector<int>{0}));
    EXPECT_TRUE(Kinds(1).empty());
}

TEST_F(BirdSortScene, FirstExtraBranchIsFreeThenAVideo) {
    ASSERT_TRUE(Open(5));
    const size_t before = m->canhCays.size();
    Button* add = FindButton("AddBranch");
    ASSERT_TRUE(add);
    add->onClick.Invoke();
    EXPECT_EQ(m->canhCays.size(), before + 1);
    // The scene's list of branches and the rule board must grow together, since a branch number is
    // used as an index into both.
    EXPECT_EQ(m->play.board.BranchCount(), static_cast<int>(before) + 1);
    // The flag is kept in the record, so the free branch is granted once for the whole game: level
    // 6 below already asks for a video.
    EXPECT_TRUE(DataPlayer::GetWasUsedFB());
    EXPECT_FALSE(add->interactable) << "one extra branch a level";
    // The holders rise after every branch now: the new branch sits in its row.
    const int n = static_cast<int>(m->canhCays.size());
    // Branches stand on two sides, so n of them fill (n + 1) / 2 rows, and the lowest row rises by
    // 0.9 for each. Seven branches give k = 4 and a height of 3.6.
    const int k = (n + 1) / 2;
    EXPECT_NEAR(m->canhCays[0]->transform().position().y, 0.9f * k, 1e-3f);
    ASSERT_TRUE(Open(6));
    FindButton("AddBranch")->onClick.Invoke();
    EXPECT_TRUE(MessageShows("Add a branch by watching a short video ?"));
    GrantVideos();
    PressOk();
    Frames(2);
    EXPECT_EQ(m->canhCays.size(), static_cast<size_t>(m->play.board.BranchCount()));
}

TEST_F(BirdSortScene, AnExtraBranchAddedWhileBirdsFlyLeavesEveryBirdOnItsPerch) {
    WriteLevel(7, {{0, 1, 1}, {1}, {1}, {0, 0, 0}});
    ASSERT_TRUE(Open(7));
    Move(0, 2);  // two 1s in the air toward a left branch; the new branch raises the left side
    Frames(3);
    // Called directly, without the button and its question, so that the branch arrives in the
    // middle of the flight.
    m->AddBranchManage();
    Seconds(1.5f);
    // Bird i belongs on perch i. A flight that kept the target position from its take-off would
    // end where the perch was before the branch rose.
    for (CanhCayControl* c : m->canhCays)
        for (size_t i = 0; i < c->chimsTrenCanh.size(); ++i)
            EXPECT_LT(
                Vec3::Distance(c->chimsTrenCanh[i]->transform().position(), c->movingPos[i]->position()),
                1e-3f)
                << "branch " << c->ID << " perch " << i;
}

TEST_F(BirdSortScene, SkipPaysLikeAWinAndLevel300WrapsTo100ShownAs301) {
    // The ad service is set up before the scene opens and must still serve the skip after the
    // load.
    GrantVideos();
    ASSERT_TRUE(Open(300));
    FindButton("Skip")->onClick.Invoke();
    EXPECT_TRUE(MessageShows("Skip this level by watching a short video ?"));
    PressOk();
    Frames(2);
    EXPECT_EQ(static_cast<int>(GM_Utils::COIN), 25);
    EXPECT_EQ(PlayerPrefs::GetInt("Bird Sort"), 300);
    // Winning level 300 leads back to index 100. The flag stored beside it is what lets the label
    // go on counting: 100 + 201 = 301.
    EXPECT_EQ(DataPlayer::GetLevelIndex(), 100);
    EXPECT_TRUE(DataPlayer::GetWasPasMaxLevel());
    EXPECT_FALSE(ui->skipBt->interactable);
    ASSERT_TRUE(Open(DataPlayer::GetLevelIndex()));
    EXPECT_EQ(ui->levelTXT->text, "LEVEL 301");
}

TEST_F(BirdSortScene, ABrokenLevelFailsSafelyAndHomeStillWorks) {
    struct Case {
        const char* name;
        std::string text;
        bool write;
    } cases[] = {{"missing file", "", false},
                 {"not JSON", "{\"branch\": 3, \"pieces\": [", true},
                 {"missing branch", "{\"branch\":2,\"pieces\":[{\"type\":1,\"branch\":3}]}", true},
                 {"kind without drawing", "{\"branch\":2,\"pieces\":[{\"type\":40,\"branch\":1}]}", true}};
    // All cases share level 9, so the file of the case before is removed first; the missing-file
    // case would otherwise find it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(assets_.File("Level_Bird_Data/lvl9.json"));
        if (c.write) assets_.Write("Level_Bird_Data/lvl9.json", c.text);
        // Without the shipped folder, a file not written here is missing.
        if (c.write)
            Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        else
            Resources::SetSearchPaths({assets_.path()});
        ASSERT_TRUE(Open(9));
        // A failed build leaves its reason in buildError, no branches at all and a message on
        // screen, but the scene itself still opens.
        EXPECT_FALSE(m->buildError.empty());
        EXPECT_TRUE(m->canhCays.empty());
        EXPECT_TRUE(FreeMess::Instance && FreeMess::Instance->showing());
        Robot::TapWorld({0, 0}, 2);  // taps on the empty board do nothing
    }
    EXPECT_EQ(DataPlayer::GetLevelIndex(), 9) << "progress kept";
    bool home = false;
    // A scene of the name that Home loads, whose builder merely sets a flag, shows that the way
    // out works without building the hub.
    SceneRegistry::Register("Menu", [&home] { home = true; });
    FreeMess::Instance->OffMess();
    Robot::FindActive("Home")->GetComponent<Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(home);
}

TEST_F(BirdSortScene, LockCageAndBombOpenAsTheirKeysFlyAndTheBombCounts) {
    // Branch 2 is locked; its key is bird 0 (counted from 0). Bird 4 (counted from 1: the bottom
    // of branch 1) is caged, its key is bird 2 (from 1). The bomb rides on bird 8 (from 1).
    WriteLevel(7, {{0, 0, 0}, {0, 1, 1, 1}, {1}, {}});
    // The table counts in two ways: IdChimHaveKey and IdCanhHaveLong from 0, but IdChimHaveBoom,
    // chimHaveLong and chimHaveKey from 1. The birds have pool indexes 0 to 2 on branch 0, 3 to 6
    // on branch 1 and 7 on branch 2.
    WriteTable(
        "{\"whatLevel\":7,\"isLockByOne\":true,\"IdChimHaveKey\":0,\"IdCanhHaveLong\":2,\"isBoom\":true,"
        "\"IdChimHaveBoom\":8,\"BoomCountdown\":3,\"isSingleLock\":true,\"chimHaveLong\":[4],"
        "\"chimHaveKey\":[2]}");
    ASSERT_TRUE(Open(7));
    ChimPooling* pool = ChimPooling::Instance;
    EXPECT_TRUE(pool->chims[0]->haveKey);
    // The pool is indexed from 0, so key bird 2 of the table is chims[1] and caged bird 4 is
    // chims[3].
    EXPECT_TRUE(pool->chims[1]->isKey);
    EXPECT_TRUE(pool->chims[3]->isLock);
    EXPECT_TRUE(m->canhCays[2]->theLock->gameObject->activeSelf());
    Tap(2);  // locked: ignored
    EXPECT_EQ(m->previosChoose(), nullptr);
    Bird_Boom* boom = m->boomCurrent;
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->timeTxt->text, "3");
    Seconds(2);
    EXPECT_EQ(boom->timeTxt->text, "3") << "it counts once play begins";
    // This also uncovers the caged 0, which is left alone on branch 1.
    Move(1, 3);  // the three 1s onto the empty branch: the first move starts the bomb
    // The extra 0.05 s puts this look and the later ones just past a full second: 1.05 s shows 2,
    // 2.05 s shows 1, 3.05 s shows 0, and at 4.05 s the bomb has gone off.
    Seconds(1.05f);
    EXPECT_EQ(boom->timeTxt->text, "2");
    Tap(1);  // the caged bird on top cannot be chosen
    EXPECT_EQ(m->previosChoose(), nullptr);
    // A caged bird cannot be chosen, yet it still takes birds of its kind and counts toward the
    // four. Both key birds, chims[0] and chims[1], are in this group.
    Move(0, 1);  // three 0s onto the caged 0: four of a kind, keys among them
    EXPECT_TRUE(m->canhCays[2]->isLockByOne) << "opens when the key takes off, not before";
    Seconds(1);
    EXPECT_EQ(boom->timeTxt->text, "1");
    EXPECT_FALSE(m->canhCays[2]->isLockByOne);
    EXPECT_FALSE(pool->chims[3]->isLock);
    Seconds(1);
    EXPECT_EQ(boom->timeTxt->text, "0");
    EXPECT_FALSE(boom->exploded);
    Seconds(1);
    EXPECT_TRUE(boom->exploded) << "t + 1 seconds after the first move";
    EXPECT_FALSE(boom->boomSpr->gameObject->activeSelf());
    // The 1 from the branch now unlocked joins the three on branch 3, which makes the last four.
    Move(2, 3);  // the explosion changes nothing: the level is still won
    Seconds(3);
    EXPECT_TRUE(ui->PanelWin->activeSelf());
}

TEST_F(BirdSortScene, RecordWithoutKeyLampGivesNoUndoChances) {
    PlayerPrefs::SetString("ALLDATA", "{\"level\":4}");
    // The record already in memory must be dropped, or the text just stored would not be seen.
    DataPlayer::Reload();
    ASSERT_TRUE(Open(DataPlayer::GetLevelIndex()));
    EXPECT_EQ(m->pLevel, 4);
    EXPECT_EQ(Robot::FindActive("BackButton")->GetComponent<BackButton>()->backCount->text, "+3");
    // Missing switches read 0 too: this game's sounds stay off.
    EXPECT_FALSE(AudioManage::Instance->canSfx);
}

TEST_F(BirdSortScene, LevelTwoMarksSameAndDifferentTops) {
    // Branch 1 has a 1 on top. Branches 0 and 4 end in the same kind, branch 2 in another, and
    // branch 3 has no top at all.
    WriteLevel(2, {{0, 0, 1}, {1}, {0, 0}, {}, {1, 1}});
    ASSERT_TRUE(Open(2));
    Tap(1);  // top kind 1
    EXPECT_TRUE(m->canhCays[0]->dau->gameObject->activeSelf());
    EXPECT_EQ(m->canhCays[0]->dau->sprite, m->canhCays[0]->dauV);
    EXPECT_EQ(m->canhCays[2]->dau->sprite, m->canhCays[2]->dauX);
    EXPECT_FALSE(m->canhCays[3]->dau->gameObject->activeSelf()) << "an empty branch shows no mark";
    EXPECT_FALSE(m->canhCays[1]->dau->gameObject->activeSelf()) << "nor the branch considered";
    Tap(1);  // self touch hides them
    for (CanhCayControl* c : m->canhCays) EXPECT_FALSE(c->dau->gameObject->activeSelf());
}

}  // namespace

namespace {

TEST_F(BirdSortScene, MusicNeedsBothSwitchesAndTheSettingsFollowTheRecord) {
    ASSERT_TRUE(Open(3));
    AudioManage* audio = AudioManage::Instance;
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->bgSource->isPlaying());
    // This game's switch off: the settings screen stops the music as soon as it opens.
    DataPlayer::DisableMusic();
    ui->OnOpenPanelSetting();
    Frames(2);
    EXPECT_FALSE(audio->bgSource->isPlaying());
    auto* swap = ui->PanelSetting->GetComponent<SwapSetting>();
    EXPECT_EQ(swap->musicBt->sprite, swap->notSet);
    swap->SetMusic();  // on again: the music comes back
    EXPECT_TRUE(audio->bgSource->isPlaying());
    // The hub's switch off: the game's own switch alone does not bring it back.
    GM_Utils::MUSIC = false;
    // The music is stopped first, so that the call after it is the only thing that could start it
    // again.
    audio->StopBGMusic();
    audio->TurnBGMusic(true);
    EXPECT_FALSE(audio->bgSource->isPlaying());
    GM_Utils::MUSIC = true;
    // SetSfx flips the switch, here from on to off, and must change both the audio object and the
    // record.
    swap->SetSfx();
    EXPECT_FALSE(audio->canSfx);
    EXPECT_EQ(DataPlayer::GetSfx(), 0);
}

TEST_F(BirdSortScene, EffectsNeedTheHubsAndTheGamesSwitch) {
    std::vector<std::string> played;
    Audio::SetObserver([&played](const std::string& what, const std::string& clip) {
        // Only one-shot effects are kept, so the background music does not appear in the list.
        if (what == "oneshot") played.push_back(clip);
    });
    ASSERT_TRUE(Open(1));
    Move(0, 1);  // take-off, then four of a kind fly away
    Seconds(1);
    // The whole list is compared, so each sound must come exactly once and the take-off before the
    // flight away, however many birds are moving.
    EXPECT_EQ(played, (std::vector<std::string>{"birdsort/chimBay", "birdsort/chimBayWin"}));
    played.clear();
    GM_Utils::SFX = false;
    Move(0, 2);
    Seconds(3);
    EXPECT_TRUE(played.empty()) << "the hub's switch is off";
    GM_Utils::SFX = true;
    ASSERT_TRUE(Open(1));
    DataPlayer::DisableSfx();
    // DisableSfx changes the record; ReSetSound brings the audio object, which has its own canSfx,
    // into line with it.
    AudioManage::Instance->ReSetSound();
    Move(0, 1);
    Seconds(1);
    EXPECT_TRUE(played.empty()) << "the game's switch is off";
    // The observer refers to the local list, so it must be removed before that list goes out of
    // scope.
    Audio::SetObserver({});
}

TEST_F(BirdSortScene, LevelSixClearsTheRateFlagOnce) {
    ASSERT_TRUE(Open(6));
    EXPECT_FALSE(DataPlayer::GetCanShowRate());
    const std::string stored = PlayerPrefs::GetString("ALLDATA");
    ASSERT_TRUE(Open(6));
    // Comparing the whole stored text shows that the second opening changes nothing in the record,
    // not just that the flag stays off.
    EXPECT_EQ(PlayerPrefs::GetString("ALLDATA"), stored);
}

TEST_F(BirdSortScene, TheMenusShopAndNoAdsOnlySayComingSoon) {
    SceneManager::LoadScene("Bird Sort/Menu");
    Frames(4);
    auto* menu = FindObjectOfType<MenuManage>();
    ASSERT_TRUE(menu);
    const std::string before = PlayerPrefs::GetString("ALLDATA");
    menu->shopBt->onClick.Invoke();
    EXPECT_TRUE(MessageShows("COMING SOON"));
    PressOk();
    menu->notAdsBt->onClick.Invoke();
    EXPECT_TRUE(MessageShows("COMING SOON"));
    // Neither button may leave a trace in the record, so its full text is compared with the one
    // taken before the first press.
    EXPECT_EQ(PlayerPrefs::GetString("ALLDATA"), before);
    menu->settingBt->onClick.Invoke();
    EXPECT_TRUE(menu->panelSetting->activeSelf());
}

}  // namespace
