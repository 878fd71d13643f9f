// The robot player: for each level, the solver's moves become two taps each (source tube, then
// destination tube) at the tubes' screen positions, through the real input, physics and tweens;
// the win popup's Next button is pressed like a finger would.
#include <filesystem>
#include <ostream>

#include "games/sortball/SortBall_BallAgent.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_Scene.h"
#include "games/sortball/SortBall_TubeAgent.h"
#include "games/sortball/SortBall_UIController.h"
#include "games/sortball/module.h"
#include "games/sortball/rules/SortBall_Solver.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"

namespace Velmora::SortBall {
namespace {

bool BallsAtRest(const SortBall_GameManager& m) {
    for (const SortBall_TubeAgent* t : m.listTubes)
        for (const SortBall_BallAgent* b : t->ballsInTube)
            if (b->landingOn) return false;
    return true;
}

void Screenshot(const RobotOptions& o, int level) {
    if (o.screenshotDir.empty()) return;
    std::error_code error;  // a folder that cannot be made is reported by the save below
    std::filesystem::create_directories(o.screenshotDir, error);
    Engine::drawEnabled = true;
    Engine::Frame();
    Engine::SaveScreenshot(o.screenshotDir + "/level" + std::to_string(level) + ".png");
    Engine::drawEnabled = false;
}

}  // namespace

int Autoplay(const RobotOptions& o, std::ostream& out) {
    // As a player who has reached level A.
    PlayerPrefs::SetInt(kGameKey, 1);
    PlayerPrefs::SetInt(kLevelKey, o.firstLevel);
    Engine::drawEnabled = false;
    SceneManager::LoadScene(kSceneName);
    Engine::RunUntil(
        [] { return SortBall_GameManager::Instance && !SortBall_GameManager::Instance->listTubes.empty(); },
        120);
    Robot::WaitSeconds(0.3f);

    int wonCount = 0, total = 0, failures = 0;
    long movesTotal = 0;
    for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
        ++total;
        SortBall_GameManager* m = SortBall_GameManager::Instance;
        SortBall_UIController* ui = SortBall_UIController::Instance;
        if (!m || !ui || m->pLevel != level) {
            out << "level " << level << ": not reached (the game is at level " << (m ? m->pLevel : 0)
                << ")\n";
            ++failures;
            break;
        }
        if (!m->setUpError.empty()) {
            out << "level " << level << ": not set up: " << m->setUpError << "\n";
            ++failures;
            break;
        }
        const SolveResult solution = Solve(m->play.Board());
        if (!solution.solved) {
            out << "level " << level << ": the solver finds no solution\n";
            ++failures;
            break;
        }
        for (const Movement& move : solution.moves) {
            Robot::TapWorld(m->listTubes[move.previous]->TapPoint(), 1);
            Robot::TapWorld(m->listTubes[move.current]->TapPoint(), 1);
            Robot::WaitFor([m] { return BallsAtRest(*m); }, 1.0f);
        }
        const size_t made = m->listMovements().size();
        const bool won = Robot::WaitFor([ui] { return ui->winPopup && ui->winPopup->isShowing; }, 4.0f);
        out << "level " << level << ": moves " << made << " (" << (solution.optimal ? "min " : "solver ")
            << solution.moves.size() << ") " << (won ? "won" : "NOT WON") << "\n";
        if (!won) {
            ++failures;
            break;
        }
        ++wonCount;
        movesTotal += static_cast<long>(made);
        Robot::WaitSeconds(1.0f);  // the Next button has bounced in and the stars are up
        Screenshot(o, level);
        if (!Robot::TapUI(ui->winPopup->nextBtn->gameObject, 1)) {
            out << "level " << level << ": the Next button cannot be pressed\n";
            ++failures;
            break;
        }
        Robot::WaitFor([m, ui] { return !ui->winPopup->gameObject->activeSelf() && !m->listTubes.empty(); },
                       2.0f);
        Robot::WaitSeconds(0.25f);
    }
    out << "sortball autoplay: " << wonCount << "/" << total << " levels won, " << movesTotal << " moves\n";
    Engine::drawEnabled = true;
    return failures == 0 && wonCount == o.lastLevel - o.firstLevel + 1 ? 0 : 1;
}

}  // namespace Velmora::SortBall
