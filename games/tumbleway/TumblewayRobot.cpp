#include "games/tumbleway/TumblewayRobot.h"

#include <filesystem>
#include <ostream>

#include "games/tumbleway/TW_GameManager.h"
#include "games/tumbleway/TW_UIController.h"
#include "games/tumbleway/TW_Win.h"
#include "games/tumbleway/TumblewayScene.h"
#include "games/tumbleway/rules/Side.h"
#include "games/tumbleway/rules/Solver.h"
#include "games/tumbleway/rules/TutorialSteps.h"
#include "hub/GM_Rate.h"
#include "platform/ad_sdk.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Velmora::Tumbleway {
namespace {

TW_GameManager* Manager() {
    return TW_GameManager::Instance;
}

bool TilesSettled() {
    TW_GameManager* m = Manager();
    if (!m) return false;
    for (TW_Tile* tile : m->tiles) {
        if (!tile) continue;
        if (tile->isShuff || Tweens::IsTweening(&tile->transform())) return false;
    }
    return true;
}

// The moves a player makes: the guided slides on the tutorial levels, the solver's elsewhere.
std::vector<Move> PlanFor(TW_GameManager& m, int* minimum) {
    SolveResult solved = Solve(*m.board);
    *minimum = solved.Solved() ? static_cast<int>(solved.moves.size()) : -1;
    auto steps = TutorialStepsFor(m.level);
    if (steps.empty()) return solved.moves;
    std::vector<Move> guided;
    for (const TutorialStep& step : steps) {
        int x = step.tileX, y = m.HEIGHT - 1 - step.tileY;
        int tx = step.targetX, ty = m.HEIGHT - 1 - step.targetY;
        for (int side = 0; side < kSideCount; ++side) {
            if (x + deltaX[side] == tx && y + deltaY[side] == ty) guided.push_back(SlideMove(x, y, side));
        }
    }
    return guided;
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

bool WaitForLevel(int level, float seconds) {
    return Robot::WaitFor(
        [level] {
            TW_GameManager* m = Manager();
            return m && m->BuiltLevel() == level && m->level == level && m->ui && m->ui->DoorsOpen() &&
                   TilesSettled();
        },
        seconds);
}

bool PlayMove(const Move& move) {
    TW_GameManager* m = Manager();
    if (!m || !m->GetTile(move.x, move.y)) return false;
    Vec2 centre = m->CellCentre(move.x, move.y);
    float unit = CONFIG::SIZEOFUNIT / 100.f;
    if (move.kind == MoveKind::Turn) {
        Robot::TapWorld(centre, 2);
    } else {
        // Past the half-cell threshold, toward the empty cell; released over it.
        Vec2 toward{static_cast<float>(deltaX[move.side]), static_cast<float>(deltaY[move.side])};
        Robot::DragWorld(centre, centre + toward * (0.9f * unit), 6, 2);
    }
    Robot::WaitFor(TilesSettled, 2.f);
    return true;
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    const int first = std::clamp(options.firstLevel, 1, kLevelCount);
    const int last = std::clamp(options.lastLevel, first, kLevelCount);
    // As a player who has reached the first level.
    PlayerPrefs::SetInt(TW_GameManager::kFirstStartKey, 1);
    PlayerPrefs::SetInt(TW_GameManager::kLevelKey, first);
    if (!SceneManager::LoadScene(kSceneName)) {
        out << "tumbleway: the scene cannot be loaded\n";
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
    long totalMoves = 0;
    for (int level = first; level <= last; ++level) {
        DismissOverlays();
        if (!WaitForLevel(level, 20.f)) {
            DismissOverlays();
            if (!WaitForLevel(level, 10.f)) {
                out << "level " << level << ": not reached\n";
                break;
            }
        }
        DismissOverlays();
        TW_GameManager* m = Manager();
        int minimum = 0;
        std::vector<Move> plan = PlanFor(*m, &minimum);
        if (minimum < 0) {
            out << "level " << level << ": no solution found\n";
            break;
        }
        Screenshot(options, "level" + std::to_string(level) + "_start");
        bool played_ok = true;
        for (const Move& move : plan) {
            DismissOverlays();
            if (!PlayMove(move)) {
                played_ok = false;
                break;
            }
        }
        int made = m && m->isWin ? m->listMovements.Count() : -1;
        if (played_ok && !options.screenshotDir.empty() && m && m->BallRunning()) {
            Robot::WaitSeconds(m->timeMove * 0.45f);
            Screenshot(options, "level" + std::to_string(level) + "_run");
        }
        bool shown = played_ok && Robot::WaitFor(
                                      [] {
                                          TW_GameManager* g = Manager();
                                          return g && g->ui && g->ui->win && g->ui->win->Settled();
                                      },
                                      15.f);
        if (!shown) {
            out << "level " << level << ": moves " << made << " (min " << minimum << ") not won\n";
            break;
        }
        ++won;
        totalMoves += made;
        out << "level " << level << ": moves " << made << " (min " << minimum << ") won\n";
        Screenshot(options, "level" + std::to_string(level));
        if (level < last) Robot::TapUI(Manager()->ui->win->nextButton->gameObject, 2);
    }
    out << "tumbleway autoplay: " << won << " of " << (last - first + 1) << " levels won, " << totalMoves
        << " moves\n";
    Engine::drawEnabled = drew;
    return won == last - first + 1 ? 0 : 1;
}

}  // namespace Velmora::Tumbleway
