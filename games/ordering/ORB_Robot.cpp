#include "games/ordering/ORB_Robot.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "games/ordering/ORB_Block.h"
#include "games/ordering/ORB_GameManager.h"
#include "games/ordering/ORB_Scene.h"
#include "games/ordering/ORB_Win.h"
#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelTools.h"
#include "games/ordering/rules/ORB_Solver.h"
#include "hub/GM_Rate.h"
#include "platform/ad_sdk.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

using namespace Velmora;

namespace ORB_Robot {
namespace {

ORB_GameManager* Manager() {
    return ORB_GameManager::Instance();
}

bool BlocksResting() {
    ORB_GameManager* m = Manager();
    if (!m) return false;
    for (const auto& row : m->matrix)
        for (ORB_Block* b : row)
            if (b && Tweens::IsTweening(&b->transform())) return false;
    return true;
}

bool LevelReady(int level) {
    ORB_GameManager* m = Manager();
    return m && m->BuiltLevel() == level && m->PoppedIn() && m->WIN == 0 && BlocksResting() &&
           !(m->win && m->win->gameObject->activeSelf());
}

// Frames are not drawn while the robot plays, except the one a screenshot keeps.
void Screenshot(const RobotOptions& options, const std::string& name) {
    if (options.screenshotDir.empty()) return;
    Engine::drawEnabled = true;
    Engine::Frame();
    Engine::SaveScreenshot(options.screenshotDir + "/" + name + ".png");
    Engine::drawEnabled = false;
}

}  // namespace

void DismissOverlays() {
    MediationSdk& ads = MediationSdk::Instance();
    if (ads.IsShowingFullScreen()) {
        // A player waits for the close button to come up, then presses it.
        Robot::WaitFor(
            [&] {
                GameObject* close = Robot::FindActive("Close");
                return !ads.IsShowingFullScreen() || (close && close->activeInHierarchy());
            },
            30.f);
        if (ads.IsShowingFullScreen()) Robot::TapUI(Robot::FindActive("Close"), 10);
        Robot::WaitFor([&] { return !ads.IsShowingFullScreen(); }, 5.f);
    }
    // The rate prompt: "later" is any of its buttons but the one that rates.
    for (GM_Rate* rate : FindObjectsOfType<GM_Rate>()) {
        if (!rate->gameObject->activeInHierarchy()) continue;
        Robot::WaitFor([rate] { return !rate->rect || !Tweens::IsTweening(rate->rect); }, 2.f);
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

bool PlayFlick(const ORB_Flick& flick) {
    ORB_GameManager* m = Manager();
    if (!m || !m->BlockAt(flick.from.x, flick.from.y)) return false;
    const Vec2 from = m->GetPosOnGrid(flick.from.x, flick.from.y);
    const ORB_Cell toCell = ORB_Neighbour(flick.from, flick.dir);
    const Vec2 to = m->GetPosOnGrid(toCell.x, toCell.y);
    // Most of a cell toward the hole, released there, as a finger flicks.
    Robot::DragWorld(from, from + (to - from) * 0.8f, 5, 1);
    Robot::WaitFor(BlocksResting, 2.f);
    return true;
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    const int first = std::max(1, options.firstLevel);
    const int last = std::max(first, options.lastLevel);
    // As a player who has reached the first level.
    PlayerPrefs::SetInt(ORB_GameManager::kLevelKey, first);
    if (!SceneManager::LoadScene(ORB_Scene::kSceneName)) {
        out << "ordering: the scene cannot be loaded\n";
        return 1;
    }
    Engine::RunFrames(3);
    const bool drew = Engine::drawEnabled;
    Engine::drawEnabled = false;
    if (!options.screenshotDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.screenshotDir, error);
    }

    int won = 0;
    long totalFlicks = 0;
    for (int level = first; level <= last; ++level) {
        DismissOverlays();
        if (!Robot::WaitFor([level] { return LevelReady(level); }, 20.f)) {
            DismissOverlays();
            if (!Robot::WaitFor([level] { return LevelReady(level); }, 10.f)) {
                out << "level " << level << ": not reached\n";
                break;
            }
        }
        DismissOverlays();
        ORB_GameManager* m = Manager();
        const ORB_SolveResult shortest = ORB_Solve(m->board, ORB_ShippedLimits());
        const std::vector<ORB_Flick> plan = ORB_PlanLevel(level, m->board);
        if (plan.empty()) {
            out << "level " << level << ": no solution found\n";
            break;
        }
        Screenshot(options, "level" + std::to_string(level) + "_start");
        const int winsBefore = m->WinsShown();
        int made = 0;
        bool played = true;
        for (const ORB_Flick& flick : plan) {
            DismissOverlays();
            if (!PlayFlick(flick)) {
                played = false;
                break;
            }
            ++made;
        }
        if (played && !options.screenshotDir.empty() &&
            Robot::WaitFor([] { return Manager() && Manager()->WIN == 1; }, 2.f)) {
            Robot::WaitSeconds(0.18f);
            Screenshot(options, "level" + std::to_string(level) + "_pulse");
        }
        const bool shown =
            played && Robot::WaitFor(
                          [winsBefore] {
                              ORB_GameManager* g = Manager();
                              return g && g->WinsShown() > winsBefore && g->win && g->win->Settled();
                          },
                          10.f);
        const std::string length = shortest.optimal ? "shortest " + std::to_string(shortest.moves.size())
                                                    : "at least " + std::to_string(shortest.lowerBound);
        if (!shown) {
            out << "level " << level << ": " << made << " flicks (" << length << "), not won\n";
            break;
        }
        ++won;
        totalFlicks += made;
        out << "level " << level << ": " << made << " flicks (" << length << "), won\n";
        if (!options.screenshotDir.empty()) {
            Robot::WaitSeconds(0.4f);  // the confetti in flight
            Screenshot(options, "level" + std::to_string(level));
        }
        if (level < last) Robot::TapUI(Manager()->win->btn.front()->gameObject, 2);
    }
    out << "ordering autoplay: " << won << " of " << (last - first + 1) << " levels won, " << totalFlicks
        << " flicks\n";
    Engine::drawEnabled = drew;
    return won == last - first + 1 ? 0 : 1;
}

}  // namespace ORB_Robot
