#include "games/onestroke/OneStroke_Robot.h"

#include <filesystem>

#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/OneStroke_UIController.h"
#include "games/onestroke/rules/OneStroke_Solver.h"
#include "hub/GM_Rate.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace Velmora::OneStroke {
namespace {

void Screenshot(const RobotOptions& o, int level) {
    if (o.screenshotDir.empty()) return;
    std::error_code error;  // a folder that cannot be made is reported by the save below
    std::filesystem::create_directories(o.screenshotDir, error);
    Engine::drawEnabled = true;
    Engine::Frame();
    Engine::SaveScreenshot(o.screenshotDir + "/level" + std::to_string(level) + ".png");
    Engine::drawEnabled = false;
}

// Closes what a level start may open over the board (the tutorial popups, the rate prompt), as a
// player would, so the finger reaches the figure.
void DismissOverlays(OneStroke_UIController* ui) {
    for (int round = 0; round < 4; ++round) {
        bool closed = false;
        for (OneStroke_Popup* popup :
             {ui->tutorialDir, ui->tutorialRepeat, ui->popupLevel1, ui->popupNotify}) {
            if (!popup || !popup->IsShowing()) continue;
            Robot::WaitFor([popup] { return !Tweens::IsTweening(popup->content); }, 1.f);
            if (Transform* ok = popup->content->Find("OK")) Robot::TapUI(ok->gameObject, 1);
            Robot::WaitFor([popup] { return !popup->IsShowing(); }, 1.f);
            closed = true;
        }
        for (GM_Rate* rate : FindObjectsOfType<GM_Rate>()) {
            Robot::WaitSeconds(0.6f);  // it slides in first
            for (Button* b : rate->gameObject->GetComponentsInChildren<Button>())
                if (b->gameObject->name.find("Later") != std::string::npos) Robot::TapUI(b->gameObject, 2);
            Robot::WaitFor([rate] { return !rate->gameObject->activeInHierarchy(); }, 2.f);
            closed = true;
        }
        if (!closed) return;
    }
}

std::vector<Vec2> ScreenPoints(const OneStroke_GameManager& m, const std::vector<std::string>& ids,
                               size_t from, size_t to) {
    std::vector<Vec2> points;
    for (size_t k = from; k < to && k < ids.size(); ++k) {
        auto it = m.listBalls.find(ids[k]);
        if (it != m.listBalls.end()) points.push_back(Robot::ScreenOfWorld(it->second->GetPosition()));
    }
    return points;
}

}  // namespace

int Autoplay(const RobotOptions& o, std::ostream& out) {
    // As a player who has reached level A.
    PlayerPrefs::SetInt(OneStroke_GameManager::GameName, 1);
    PlayerPrefs::SetInt(OneStroke_GameManager::LevelUnlock_KEY, o.firstLevel);
    Engine::drawEnabled = false;
    SceneManager::LoadScene(kSceneName);
    const bool ready = Engine::RunUntil(
        [] { return OneStroke_GameManager::Instance && OneStroke_UIController::Instance; }, 120);
    Robot::WaitSeconds(0.3f);

    int won = 0, total = 0, failures = 0;
    long steps = 0;
    for (int level = o.firstLevel; ready && level <= o.lastLevel; ++level) {
        ++total;
        OneStroke_GameManager* m = OneStroke_GameManager::Instance;
        OneStroke_UIController* ui = OneStroke_UIController::Instance;
        if (!m || !ui || m->pLevel != level) {
            out << "level " << level << ": not reached (the game is at level " << (m ? m->pLevel : 0)
                << ")\n";
            ++failures;
            break;
        }
        if (!m->levelMain) {
            out << "level " << level << ": not loaded: " << m->loadError << "\n";
            ++failures;
            break;
        }
        // Start where the seed says among the vertices a stroke can start from.
        const OneStroke_Solver solver(*m->levelMain);
        SolveResult solution = solver.Solve();
        if (solution.solved && !solution.starts.empty()) {
            const size_t pick = (o.seed * 2654435761u + unsigned(level) * 40503u) % solution.starts.size();
            SolveResult other = solver.Solve(solution.starts[pick]);
            if (other.solved) solution = other;
        }
        if (!solution.solved) {
            out << "level " << level << ": the solver finds no stroke\n";
            ++failures;
            break;
        }
        DismissOverlays(ui);
        const std::vector<std::string>& path = solution.path;
        // Every third level the finger lifts halfway and presses again on the next vertex.
        const size_t lift = (level % 3 == 0 && path.size() >= 4) ? path.size() / 2 : path.size();
        Robot::DragThrough(ScreenPoints(*m, path, 0, lift), 12, 1);
        if (lift < path.size()) Robot::DragThrough(ScreenPoints(*m, path, lift, path.size()), 12, 1);
        const bool shown = Robot::WaitFor([ui] { return ui->winPopup->isShowing; }, 4.f);
        out << "level " << level << ": " << (path.size() - 1) << " steps from " << path.front()
            << (lift < path.size() ? ", lifted once" : "") << " " << (shown ? "won" : "NOT WON") << "\n";
        if (!shown) {
            ++failures;
            break;
        }
        ++won;
        steps += long(path.size() - 1);
        Robot::WaitSeconds(0.9f);  // the Next button has bounced in and the stars are up
        Screenshot(o, level);
        if (!Robot::TapUI(ui->winPopup->nextBtn->gameObject, 1)) {
            out << "level " << level << ": the Next button cannot be pressed\n";
            ++failures;
            break;
        }
        Robot::WaitFor([ui] { return !ui->winPopup->gameObject->activeSelf(); }, 2.f);
        Robot::WaitSeconds(0.3f);
    }
    out << "onestroke autoplay: " << won << "/" << total << " levels won, " << steps << " steps\n";
    Engine::drawEnabled = true;
    return failures == 0 && won == o.lastLevel - o.firstLevel + 1 ? 0 : 1;
}

}  // namespace Velmora::OneStroke
