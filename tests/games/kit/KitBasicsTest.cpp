// Level pages, stored level, pool, scene singleton, event and sound table.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "games/kit/Pool.h"
#include "games/kit/Singleton.h"
#include "games/kit/SoundTable.h"
#include "games/kit/StoredLevel.h"
#include "games/kit/rules/LevelPages.h"
#include "hub/GM_Utils.h"
#include "platform/event.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora {
namespace {

using Kit::LevelPages;
using Kit::PageRule;
using Testing::EngineTest;

// The first value says whether a part-filled last page counts as a page, the second whether the
// opened page is held within the existing pages.
constexpr PageRule kRoundUpClamp{PageRule::Count::RoundUp, true};
constexpr PageRule kRoundDownClamp{PageRule::Count::RoundDown, true};
constexpr PageRule kRoundUpAsIs{PageRule::Count::RoundUp, false};

// The opened page is (reached - 1) / perPage: level 20 of 20 a page gives page 0, level 21 gives
// page 1. Pages count from 0, levels from 1.
TEST(LevelPages, OpensThePageOfTheHighestLevelUnderEachGamesRule) {
    struct Case {
        const char* what;
        int perPage, levels, reached;
        PageRule rule;
        // The last level is cut to the level count, but the first is not. Reaching 700 of 650 at
        // 30 a page without clamping opens page 23, whose first level 691 lies past its last, 650.
        // With no buttons the range 1 to 0 is empty as well.
        int pages, current, first, last;
    } cases[] = {
        {"chapters of 20 over 100, reached 40", 20, 100, 40, kRoundUpClamp, 5, 1, 21, 40},
        {"chapters of 30 over 100: short last", 30, 100, 100, kRoundUpClamp, 4, 3, 91, 100},
        {"a full page ends exactly", 20, 600, 20, kRoundDownClamp, 30, 0, 1, 20},
        {"one past a page opens the next", 20, 600, 21, kRoundDownClamp, 30, 1, 21, 40},
        {"rounded down drops the rest", 25, 610, 1, kRoundDownClamp, 24, 0, 1, 25},
        {"past the last page, clamped", 20, 600, 2000, kRoundDownClamp, 30, 29, 581, 600},
        {"past the last page, as is", 30, 650, 700, kRoundUpAsIs, 22, 23, 691, 650},
        {"nothing reached yet", 30, 650, 0, kRoundUpAsIs, 22, 0, 1, 30},
        {"no buttons", 0, 600, 40, kRoundDownClamp, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rounding decides the page count: 610 levels at 25 a page are 24.4 pages, so rounding
        // down gives 24 and leaves levels 601 to 610 on no page.
        LevelPages p = LevelPages::Open(c.perPage, c.levels, c.reached, c.rule);
        EXPECT_EQ(p.pages, c.pages);
        EXPECT_EQ(p.current, c.current);
        EXPECT_EQ(p.FirstLevel(), c.first);
        EXPECT_EQ(p.LastLevel(), c.last);
    }
}

TEST(LevelPages, PageButtonsWrapBothWaysAndButtonsPastTheLastLevelAreNotOffered) {
    // 100 levels at 30 a page make four pages and open the last, which starts at level 91. Button
    // 9 is therefore level 100, and button 10 would be 101.
    LevelPages p = LevelPages::Open(30, 100, 100, kRoundUpClamp);
    EXPECT_TRUE(p.Offered(9));  // level 100
    EXPECT_FALSE(p.Offered(10));
    p.Next();
    EXPECT_EQ(p.current, 0);
    p.Previous();
    EXPECT_EQ(p.current, 3);
    p.Previous();
    EXPECT_EQ(p.current, 2);
    // Page 2 starts at level 61, so its button 29 is level 90.
    EXPECT_EQ(p.LevelAt(29), 90);

    // With zero pages there is nothing to wrap around, and a plain remainder by the page count
    // would divide by zero.
    LevelPages none = LevelPages::Open(0, 600, 1, kRoundDownClamp);
    none.Next();
    none.Previous();
    EXPECT_EQ(none.current, 0);
}

class StoredLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fresh store in memory keeps the tests apart from each other and from preferences on
        // disk.
        PlayerPrefs::Use(MakeMemoryPreferences());
        // The line arrives as a view, so it is copied into a string that outlives the call.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    // The sink holds a pointer to this fixture and must be gone before the fixture is.
    void TearDown() override { Log::SetSink({}); }
    // "GAME" is the key of the first-run marker, "LEVEL GAME" the key of the level, and 400 the
    // highest level allowed.
    const Kit::StoredLevelKeys keys{"Game", "GAME", "LEVEL GAME", 400};
    std::vector<std::string> errors;
};

TEST_F(StoredLevelTest, FirstRunWritesLevelOneAndTheMarker) {
    EXPECT_EQ(Kit::LoadStoredLevel(keys), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GAME"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL GAME"), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoredLevelTest, EveryStoredValueComesBackAsARealLevelAndDamageIsMendedAtOnce) {
    struct Case {
        const char* what;
        // Preferences keep a type with each value, so a damaged store can hold a float or a string
        // where an int belongs.
        std::variant<int, float, std::string> stored;
        int level;
        bool logged;
    } cases[] = {
        {"in range", 37, 37, false},
        {"the last level", 400, 400, false},
        {"zero", 0, 1, true},
        {"negative", -5, 1, true},
        {"past the last", 401, 400, true},
        {"huge", INT_MAX, 400, true},
        {"a string", std::string("12"), 1, true},
        {"a float", 3.5f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        PlayerPrefs::Use(MakeMemoryPreferences());
        // Writing the marker as well makes this a later run, so the stored level is judged and not
        // replaced by the first-run setup.
        PlayerPrefs::SetMany({{"LEVEL GAME", c.stored}, {"GAME", 1}});
        EXPECT_EQ(Kit::LoadStoredLevel(keys), c.level);
        EXPECT_EQ(!errors.empty(), c.logged);
        // The default of -1 is no expected level, so a missing key cannot pass for a mended one.
        EXPECT_EQ(PlayerPrefs::GetInt("LEVEL GAME", -1), c.level);  // an int again, the kept level
        EXPECT_EQ(Kit::LoadStoredLevel(keys), c.level);             // and it stays
    }
}

// The marker tells a later run from the first one. Without the level key the answer is still 1,
// but the store is left as it was.
TEST_F(StoredLevelTest, AMissingLevelAfterTheFirstRunIsLevelOneAndWritesNothing) {
    PlayerPrefs::SetInt("GAME", 1);
    EXPECT_EQ(Kit::LoadStoredLevel(keys), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL GAME"));
    EXPECT_TRUE(errors.empty());
}

class KitObjectsTest : public EngineTest {};

TEST_F(KitObjectsTest, APoolHandsOutInOrderGrowsOnDemandAndHidesAllOnReset) {
    int made = 0;
    Kit::Pool<GameObject> pool([&made] {
        ++made;
        return GameObject::Create("Piece");
    });
    GameObject* a = pool.Get();
    GameObject* b = pool.Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(made, 2);
    // Reset hides the pieces and starts handing out from the first again; the objects themselves
    // stay in the pool.
    pool.Reset();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool.Get(), a);  // reused, not made again
    EXPECT_EQ(pool.Get(), b);
    // Both existing pieces are out again, so this call has to make a third.
    pool.Get();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.items().size(), 3u);

    // A pool with no maker has nothing to grow with and answers null.
    Kit::Pool<GameObject> empty;
    EXPECT_EQ(empty.Get(), nullptr);
}

struct Manager : Kit::Singleton<Manager> {};
struct Tray : Kit::SingletonComponent<Tray> {
    static constexpr const char* kObjectName = "Tray";
};

// An empty lookup is not remembered: the first call finds nothing, yet a manager added later is
// found.
TEST_F(KitObjectsTest, ASingletonIsFoundOnFirstUseAndForgottenWithItsObject) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    GameObject* o = GameObject::Create("Manager");
    auto* m = o->AddComponent<Manager>();
    o->SetActive(false);
    EXPECT_EQ(Manager::Instance(), m);  // inactive ones count
    GameObject::Destroy(o);
    Frames(1);  // destroying happens at the end of the frame
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* again = GameObject::Create("Manager")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), again);

    // Unlike Manager, nobody created a Tray. The first call makes the object, names it after
    // kObjectName, and later calls return the same component.
    Tray* tray = Tray::Instance();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->gameObject->name, "Tray");
    EXPECT_EQ(Tray::Instance(), tray);
}

// The address of the owner is the key. Subscribing a again drops its first handler and puts the
// new one behind b, hence b1 before A1. By the second call b has left, so A2 comes alone.
TEST(KitEvent, HandlersAreKeyedByOwnerAndMayUnsubscribeWhileItRuns) {
    Event<int> changed;
    std::vector<std::string> calls;
    int a = 0, b = 0;
    changed.Subscribe(&a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    changed.Subscribe(&b, [&](int v) {
        calls.push_back("b" + std::to_string(v));
        // The handler removes itself in the middle of a round, and the handler after it must still
        // be called in that round.
        changed.Unsubscribe(&b);
    });
    changed.Subscribe(&a, [&](int v) { calls.push_back("A" + std::to_string(v)); });  // replaces a's
    changed.Invoke(1);
    changed.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "A1", "A2"}));
    EXPECT_EQ(changed.Count(), 1u);
}

TEST_F(KitObjectsTest, ASoundTablePlaysOnlyLoadedClipsWhileItsSwitchIsOn) {
    std::vector<std::string> played;
    Audio::SetObserver(
        [&](const std::string& what, const std::string& clip) { played.push_back(what + " " + clip); });
    bool on = true;
    // The switch is a function asked at play time, so flipping the variable takes effect without
    // touching the table.
    Kit::SoundTable table({{"kittest/tap", "tap"}, {"kittest/win", "win"}}, [&on] { return on; });
    table.Register();
    auto* source = GameObject::Create("Sounds")->AddComponent<AudioSource>();
    table.Play(source, 0);  // not loaded yet
    EXPECT_TRUE(played.empty());
    table.LoadAll();
    ASSERT_TRUE(table.Clip(1));
    table.Play(source, 1);
    on = false;
    table.Play(source, 0);
    table.Play(source, 7);  // no such clip
    // The switch goes back on so that the missing source is what keeps the next call silent.
    on = true;
    table.Play(nullptr, 0);
    // The observer refers to a local list and must be taken away before the test ends.
    Audio::SetObserver({});
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NE(played[0].find("kittest/win"), std::string::npos);
}

// A game's sound manager over the kit: its clips and bells in table order, loaded one a frame once it
// starts, played under the hub's sound switch, the one instance forgotten when it goes.
class KitTestSounds : public Kit::GameSounds<KitTestSounds> {
  public:
    // The values are positions in the Clips table and must keep its order. The bells follow the
    // named clips, so bell index 2 is clip 2 + 2 = 4.
    enum Clip : size_t { kTap, kWin, kBell1 };
    static std::vector<Kit::ClipEntry> Clips() {
        // A bare word serves as both file name and recipe, while a pair names them separately.
        // ClipsWithBells appends three bells, which makes five entries.
        return Kit::ClipsWithBells("kitsounds/", {"tap", {"win", "win"}});
    }
    AudioSource* sfx = nullptr;
    void Awake() override {
        // The base part of Awake has to be called by hand, since this override hides it.
        GameSounds::Awake();
        Source(sfx);
    }
    void Bell(int index) { PlayBell(sfx, kBell1, index); }
};

TEST_F(KitObjectsTest, AGameSoundManagerLoadsItsTableAndPlaysUnderTheHubSwitch) {
    const auto clips = KitTestSounds::Clips();
    ASSERT_EQ(clips.size(), 5u);
    EXPECT_EQ(clips[0].path, "kitsounds/tap");
    EXPECT_EQ(clips[0].recipe, "tap");
    EXPECT_EQ(clips[4].path, "kitsounds/bell3");
    EXPECT_EQ(clips[4].recipe, "bell_high");

    std::vector<std::string> played;
    Audio::SetObserver([&](const std::string& what, const std::string& clip) {
        // Other kinds of sound events are ignored, so the list holds just the one-shot plays.
        if (what == "oneshot") played.push_back(clip);
    });
    GameObject* object = GameObject::Create("Sounds");
    auto* sounds = object->AddComponent<KitTestSounds>();
    // Awake runs inside AddComponent, so the instance and its source are there before a frame has
    // passed.
    EXPECT_EQ(KitTestSounds::Instance, sounds);
    ASSERT_NE(sounds->sfx, nullptr);
    // Five clips at one a frame need five frames; the sixth is slack.
    Frames(6);
    for (size_t i = 0; i < clips.size(); ++i) EXPECT_TRUE(KitTestSounds::Table().Clip(i)) << clips[i].path;
    sounds->Bell(2);
    sounds->Bell(3);  // no fourth bell
    sounds->Bell(-1);
    GM_Utils::sfx = false;
    sounds->Bell(0);
    // The switch is shared by the whole program, so it is put back on for the tests that follow.
    GM_Utils::sfx = true;
    Audio::SetObserver({});
    EXPECT_EQ(played, std::vector<std::string>{"kitsounds/bell3"});

    GameObject::Destroy(object);
    Frames(1);
    EXPECT_EQ(KitTestSounds::Instance, nullptr);
}

}  // namespace
}  // namespace Velmora
