#include "games/tilemaster/TilemasterRobot.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "games/tilemaster/Board.h"
#include "games/tilemaster/GoalTarget.h"
#include "games/tilemaster/TilemasterScene.h"
#include "games/tilemaster/UIController.h"
#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "hub/GM_Rate.h"
#include "platform/ad_sdk.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Velmora::Tilemaster {
namespace {

Board* B() {
    return Board::Instance;
}

void DismissOverlays() {
    MediationSdk& ads = MediationSdk::Instance();
    if (ads.IsShowingFullScreen()) {
        Robot::WaitFor(
            [&] {
                GameObject* close = Robot::FindActive("Close");
                return !ads.IsShowingFullScreen() || (close && close->activeInHierarchy());
            },
            30.f);
        if (ads.IsShowingFullScreen()) Robot::TapUI(Robot::FindActive("Close"), 10);
        Robot::WaitFor([&] { return !ads.IsShowingFullScreen(); }, 5.f);
    }
    // The rate prompt: "later" is any of its buttons other than the one that rates.
    for (GM_Rate* rate : FindObjectsOfType<GM_Rate>()) {
        if (!rate->gameObject->activeInHierarchy()) continue;
        for (Button* button : rate->gameObject->GetComponentsInChildren<Button>()) {
            const std::string& name = button->gameObject->name;
            if (name.find("Rate") == std::string::npos && name.find("rate") == std::string::npos) {
                Robot::TapUI(button->gameObject, 30);
                break;
            }
        }
        Robot::WaitFor([rate] { return !rate->gameObject->activeInHierarchy(); }, 3.f);
    }
}

bool WinShown() {
    return B() && B()->ui && B()->ui->winUI && B()->ui->winUI->isShow;
}
bool LoseShown() {
    return B() && B()->ui && B()->ui->loseUI && B()->ui->loseUI->isShow;
}

// A point of the tile where a tap reaches it and nothing drawn over it.
bool TapPoint(Tile* tile, Vec2* point) {
    Vec2 corners[4];
    UI::ScreenCorners(tile->transform(), corners);
    const Vec2 c = UI::ScreenCenter(tile->transform());
    const float f[][2] = {{0, 0},      {-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f},
                          {0, -0.35f}, {0, 0.35f},     {-0.35f, 0},   {0.35f, 0}};
    const Vec2 u = (corners[1] - corners[0]), v = (corners[3] - corners[0]);
    for (auto& q : f) {
        const Vec2 p = c + u * q[0] + v * q[1];
        if (UI::FindHandler(p, kHandlesClick) == tile->gameObject) {
            *point = p;
            return true;
        }
    }
    return false;
}

// Taps a board tile; true when the board took that very tile.
bool TapTile(int index) {
    Board* b = B();
    Tile* tile = b ? b->TileAt(index) : nullptr;
    if (!tile) return false;
    // A click is refused while the tray is full (a triple waiting to merge): wait for room.
    Robot::WaitFor([] { return !B() || B()->play.GoalTray().Count() < B()->play.GoalTray().Slot(); }, 3.f);
    Vec2 p;
    if (!TapPoint(tile, &p)) {
        Robot::WaitFor([] { return B() && B()->Settled(); }, 3.f);
        if (!TapPoint(tile, &p)) return false;
    }
    Robot::Tap(p, 1);
    return B() && B()->play.Tile(index).IsReleased;
}

void Settle() {
    Robot::WaitFor([] { return !B() || B()->Settled() || WinShown() || LoseShown(); }, 5.f);
}

// The pick a player who plans no further takes: one that completes a triple, else one that makes a
// pair, else the one that uncovers the most.
int GreedyPick(const TilePlay& play) {
    int best = -1, bestScore = -1;
    for (int t = 0; t < play.TileCount(); ++t) {
        if (play.CheckPick(t) != PickRefusal::None) continue;
        bool hidden = false;
        for (int over : play.Layout().DrawnOver(t)) hidden = hidden || !play.Tile(over).IsReleased;
        if (hidden) continue;
        const int have = play.GoalTray().CountOfKind(play.Tile(t).ID);
        int score = (have == 2   ? 3000
                     : have == 1 ? 2000
                                 : 1000) +
                    static_cast<int>(play.Layout().Under(t).size());
        if (score > bestScore) best = t, bestScore = score;
    }
    return best;
}

struct LevelRun {
    int picks = 0;
    bool judgedUnwinnable = false;
    int extraSlots = 0, revives = 0, putbacks = 0;
    std::string failure;
};

bool PlayLevel(LevelRun& run) {
    for (int step = 0; step < 4000; ++step) {
        DismissOverlays();
        if (WinShown()) return true;
        Board* b = B();
        if (!b || !b->Built()) {
            run.failure = "the board is gone";
            return false;
        }
        if (LoseShown()) {
            Robot::WaitFor([] { return B()->ui->loseUI->content->anchoredPosition.y > -1; }, 2.f);
            Robot::WaitSeconds(0.5f);
            if (!Robot::TapUI(Robot::FindActive("ReviveButton"), 2)) {
                run.failure = "no Revive button to press";
                return false;
            }
            ++run.revives;
            Robot::WaitFor([] { return !LoseShown(); }, 3.f);
            Settle();
            continue;
        }
        Settle();
        if (WinShown()) return true;
        const TilePlay& play = b->play;
        if (play.IsTutorial()) {
            // Level 1's hand takes the tiles in its own order.
            if (TapTile(play.TutorialTile())) ++run.picks;
            continue;
        }
        std::vector<int> kinds(play.TileCount());
        std::vector<bool> taken(play.TileCount());
        for (int i = 0; i < play.TileCount(); ++i) {
            kinds[i] = play.Tile(i).ID;
            taken[i] = play.Tile(i).IsReleased;
        }
        DealSolveOptions options;
        options.slot = play.GoalTray().Slot();
        options.reachableOnly = true;
        const DealSolveResult plan = SolveFrom(play.Layout(), kinds, taken, options);
        if (plan.winnable()) {
            bool onPlan = true;
            for (int pick : plan.picks) {
                DismissOverlays();
                const size_t before = B()->listMovements().size();
                if (TapTile(pick)) {
                    ++run.picks;
                    continue;
                }
                // The tap took another tile, or none: put a wrong pick back and plan again.
                if (B()->listMovements().size() > before && B()->play.CanPutBack()) {
                    Settle();
                    if (Robot::TapUI(Robot::FindActive("PutbackButton"), 2)) ++run.putbacks;
                }
                onPlan = false;
                break;
            }
            if (onPlan) Settle();
            continue;
        }
        run.judgedUnwinnable = true;
        if (play.GoalTray().Slot() <= GoalTarget::SlotTotal) {
            GameObject* addSlot = Robot::FindActive("AddSlotButton");
            if (addSlot && Robot::TapUI(addSlot, 2)) {
                DismissOverlays();
                Robot::WaitFor([] { return B()->play.GoalTray().Slot() > GoalTarget::SlotTotal; }, 10.f);
                DismissOverlays();
                if (B()->play.GoalTray().Slot() > GoalTarget::SlotTotal) {
                    ++run.extraSlots;
                    continue;
                }
            }
        }
        // No plan even with the eighth slot: play on as a player would, and revive when the tray fills.
        const int pick = GreedyPick(play);
        if (pick < 0) {
            run.failure = "no tile can be picked";
            return false;
        }
        if (TapTile(pick)) ++run.picks;
        Settle();
    }
    if (!WinShown()) run.failure = "still playing after every step";
    return WinShown();
}

void Screenshot(const RobotOptions& options, const std::string& name) {
    if (options.screenshotDir.empty()) return;
    Engine::drawEnabled = true;
    Engine::Frame();
    Engine::SaveScreenshot(options.screenshotDir + "/" + name + ".png");
    Engine::drawEnabled = false;
}

}  // namespace

int Autoplay(const RobotOptions& options, std::ostream& out) {
    const int first = std::clamp(options.firstLevel, 1, kShippedLevelCount);
    const int last = std::clamp(options.lastLevel, first, kShippedLevelCount);
    PlayerPrefs::SetInt(Board::kFirstRunKey, 1);
    PlayerPrefs::SetInt(Board::GAME, first);
    if (!SceneManager::LoadScene(kSceneName)) {
        out << "tilemaster: the scene cannot be loaded\n";
        return 1;
    }
    Engine::RunFrames(3);
    const bool drew = Engine::drawEnabled;
    Engine::drawEnabled = false;
    if (!options.screenshotDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.screenshotDir, error);
    }
    int won = 0, judged = 0;
    long picks = 0;
    for (int level = first; level <= last; ++level) {
        DismissOverlays();
        const bool reached = Robot::WaitFor(
            [level] { return B() && B()->Built() && B()->levelCurrent == level && B()->Settled(); }, 20.f);
        if (!reached) {
            out << "level " << level << ": not reached\n";
            break;
        }
        DismissOverlays();
        Screenshot(options, "level" + std::to_string(level) + "_start");
        LevelRun run;
        const bool ok =
            PlayLevel(run) && Robot::WaitFor([] { return B() && B()->ui->winUI->Settled(); }, 10.f);
        std::string aids;
        if (run.extraSlots) aids += ", extra slot";
        if (run.revives)
            aids += ", " + std::to_string(run.revives) + " revive" + (run.revives > 1 ? "s" : "");
        if (run.putbacks)
            aids += ", " + std::to_string(run.putbacks) + " put-back" + (run.putbacks > 1 ? "s" : "");
        out << "level " << level << ": " << B()->play.TileCount() << " tiles, " << run.picks << " taps"
            << (run.judgedUnwinnable ? ", deal judged unwinnable without aids" : "") << aids
            << (ok ? ", won\n" : ", not won (" + run.failure + ")\n");
        if (!ok) break;
        ++won;
        judged += run.judgedUnwinnable ? 1 : 0;
        picks += run.picks;
        Screenshot(options, "level" + std::to_string(level));
        if (level < last) {
            Robot::TapUI(B()->ui->winUI->buttonNextPlay->gameObject, 2);
            Robot::WaitFor([] { return !WinShown(); }, 2.f);
        }
    }
    out << "tilemaster autoplay: " << won << " of " << (last - first + 1) << " levels won, " << picks
        << " taps, " << judged << " deals judged unwinnable without aids\n";
    Engine::drawEnabled = drew;
    return won == last - first + 1 ? 0 : 1;
}

}  // namespace Velmora::Tilemaster
