// The robot loop over a toy scene: a counter that a "gesture" raises until it reaches the level's
// number, when the win screen is up.
#include <gtest/gtest.h>

#include <sstream>

#include "games/kit/RobotLoop.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora::Kit {
namespace {

// Lets the driver find the scene's counter without a search. OnDestroy clears the pointer only if
// it still names this object, so an old counter destroyed after a new one has awoken does not wipe
// the new one out.
struct Counter : Component {
    static inline Counter* instance = nullptr;
    int level = 1, made = 0;
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

// StartAt stores the level, the scene reads it when it loads, and ReadyToPlay waits for a counter
// at that level. Plan then sets how many gestures to make, PerformNext makes them one by one, and
// PressNext moves the same counter on without loading the scene again.
class ToyDriver : public RobotDriver {
  public:
    int failAt = 0;      // level whose gestures go wrong
    bool extra = false;  // one move more than needed
    int steps = 0;
    std::string game() const override { return "toy"; }
    std::string sceneName() const override { return "KitRobotToy"; }
    int lastLevel() const override { return 5; }
    void StartAt(int level) override { PlayerPrefs::SetInt("TOY LEVEL", level); }
    bool ReadyToPlay(int level) override { return Counter::instance && Counter::instance->level == level; }
    // A gesture raises the counter by one, so level n needs n of them. `extra` adds one to the
    // plan but not to `least`.
    bool Plan(int level, int* least, std::string*) override {
        *least = level;
        steps = level + (extra ? 1 : 0);
        return true;
    }
    // False has two meanings: with `error` untouched the planned moves are done, with a text in it
    // the gesture failed.
    bool PerformNext(std::string* error) override {
        if (steps == 0) return false;
        if (Counter::instance->level == failAt) {
            *error = "the piece would not move";
            return false;
        }
        --steps;
        ++Counter::instance->made;
        return true;
    }
    int movesMade() const override { return Counter::instance->made; }
    bool WinShown() override { return Counter::instance->made >= Counter::instance->level; }
    bool PressNext() override {
        ++Counter::instance->level;
        Counter::instance->made = 0;
        return true;
    }
};

class RobotLoopTest : public Testing::EngineTest {
  protected:
    // The store in memory keeps the tests away from saved preferences. The scene reads its level
    // at load time, so StartAt has to come before the load.
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(MakeMemoryPreferences());
        SceneRegistry::Register("KitRobotToy", [] {
            GameObject::Create("Counter")->AddComponent<Counter>()->level =
                PlayerPrefs::GetInt("TOY LEVEL", 1);
        });
    }
    // Short limits keep a level that never gets ready or won from holding up the tests for long.
    int Play(ToyDriver& driver, int first, int last) {
        RobotOptions options;
        options.firstLevel = first;
        options.lastLevel = last;
        std::ostringstream stream;
        const int rc =
            RunRobot(driver, options, stream, {.readySeconds = 1, .winSeconds = 1, .settleSeconds = 0});
        out = stream.str();
        return rc;
    }
    std::string out;
};

TEST_F(RobotLoopTest, PlaysEveryLevelFromTheStoredStartAndPrintsOneTotalLine) {
    ToyDriver driver;
    PreferencesStore* store = &PlayerPrefs::Store();
    // Asked for 2 to 9, the run is cut at the driver's last level, 5. Four levels remain, with 2 +
    // 3 + 4 + 5 = 14 moves.
    EXPECT_EQ(Play(driver, 2, 9), 0) << out;
    EXPECT_EQ(&PlayerPrefs::Store(), store);  // the store the command line chose stays
    // Only StartAt writes this key, so the 2 shows that the later levels were reached by Next.
    EXPECT_EQ(PlayerPrefs::GetInt("TOY LEVEL"), 2);
    EXPECT_NE(out.find("toy: Next stops at level 5; playing up to it\n"), std::string::npos) << out;
    EXPECT_NE(out.find("level 2: moves 2 (least 2) won\nlevel 3: moves 3 (least 3) won\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("toy autoplay: 4/4 levels won, 4 in their least moves, 14 moves (least 14), "),
              std::string::npos)
        << out;
}

TEST_F(RobotLoopTest, AFailedGestureOrALongerWinFailsTheRun) {
    ToyDriver broken;
    broken.failAt = 3;
    EXPECT_EQ(Play(broken, 1, 5), 1);
    EXPECT_NE(out.find("level 3: moves 0 (least 3) NOT WON (the piece would not move)\n"), std::string::npos)
        << out;
    // Levels 4 and 5 would have been playable, so 2 of 5 also shows that the run ends at the first
    // failure while still counting all the levels asked for.
    EXPECT_NE(out.find("toy autoplay: 2/5 levels won"), std::string::npos) << out;

    ToyDriver wasteful;
    wasteful.extra = true;
    // Both levels are won, yet the result is 1: a win in more than the least moves counts against
    // the run.
    EXPECT_EQ(Play(wasteful, 1, 2), 1);
    EXPECT_NE(out.find("toy autoplay: 2/2 levels won, 0 in their least moves"), std::string::npos) << out;
}

struct MissingSceneDriver : ToyDriver {
    std::string sceneName() const override { return "NoSuchScene"; }
};

TEST_F(RobotLoopTest, ASceneThatCannotLoadIsReportedNotPlayed) {
    MissingSceneDriver driver;
    // A scene that is not registered gives 2, apart from the 1 for levels played badly, and no
    // level line is printed.
    EXPECT_EQ(Play(driver, 1, 1), 2);
    EXPECT_EQ(out, "toy autoplay: the scene \"NoSuchScene\" cannot be loaded\n");
}

}  // namespace
}  // namespace Velmora::Kit
