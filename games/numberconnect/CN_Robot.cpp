// The robot player: for each level it draws the solver's chain with a finger through the real
// input, physics queries and step rule: one press on cell 1 and a drag through the cells in order,
// now and then lifting and pressing again on the chain's end to carry on. On the guided levels it
// follows the hint hand. It waits for the win popup and presses Next like a player.
#include <filesystem>
#include <ostream>
#include <random>

#include "games/numberconnect/CN_GameManager.h"
#include "games/numberconnect/CN_Point.h"
#include "games/numberconnect/CN_Scene.h"
#include "games/numberconnect/CN_UIController.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Solver.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"

namespace Velmora::ChainsNumber {
namespace {

// Frames of drag from one cell to the next: short enough for a finger, long enough that a
// diagonal step never passes over a side cell's touch area.
constexpr int kStepsPerCell = 3;

void Screenshot(const RobotOptions& o, int level) {
    if (o.screenshotDir.empty()) return;
    std::error_code error;  // a folder that cannot be made is reported by the save below
    std::filesystem::create_directories(o.screenshotDir, error);
    Engine::drawEnabled = true;
    Engine::Frame();
    Engine::SaveScreenshot(o.screenshotDir + "/level" + std::to_string(level) + ".png");
    Engine::drawEnabled = false;
}

Vec2 ScreenOf(const CN_Point* p) {
    const Vec3 w = p->transform().position();
    return Robot::ScreenOfWorld({w.x, w.y});
}

// The rate prompt of level 3 is put away as a player would, with its "later" button.
void DismissRatePrompt() {
    if (GameObject* later = Robot::FindActive("LaterButton")) {
        Robot::TapUI(later, 2);
        Robot::WaitFor([] { return Robot::FindActive("LaterButton") == nullptr; }, 1.0f);
    }
}

// Draws the chain `order` (cell indexes, cell 1 first). Returns the number of lifts.
int DrawChain(CN_GameManager& m, const std::vector<int>& order, std::mt19937& rng, bool followHand) {
    int lifts = 0;
    std::uniform_int_distribution<int> stretch(4, 14);
    int untilLift = stretch(rng);
    Vec2 at = ScreenOf(m.listPoints[static_cast<size_t>(order.front())]);
    Robot::Press(at);
    for (size_t k = 1; k < order.size() && !m.win; ++k) {
        int next = order[k];
        if (followHand && !m.board.TutorialQueue().empty()) next = m.board.TutorialQueue().front();
        const Vec2 to = ScreenOf(m.listPoints[static_cast<size_t>(next)]);
        for (int s = 1; s <= kStepsPerCell; ++s)
            Robot::MoveTo(at + (to - at) * (static_cast<float>(s) / kStepsPerCell));
        at = to;
        if (--untilLift == 0 && k + 1 < order.size()) {
            Robot::Release(at);
            Robot::Press(at);  // again on the chain's end, and on from there
            ++lifts;
            untilLift = stretch(rng);
        }
    }
    Robot::Release(at);
    return lifts;
}

}  // namespace

int Autoplay(const RobotOptions& o, std::ostream& out) {
    // As a player who has reached level A.
    if (!PlayerPrefs::HasKey(kGameKey)) {
        PlayerPrefs::SetInt(CN_GameManager::HINTKEY, kFirstHints);
        PlayerPrefs::SetString(CN_GameManager::BackgroundKey, "0");
        PlayerPrefs::SetString(CN_GameManager::SkinButton, "Dark");
        PlayerPrefs::SetInt(CN_GameManager::LEVELKEY, 1);
        PlayerPrefs::SetInt(kGameKey, 1);
    }
    PlayerPrefs::SetInt(CN_GameManager::MAXKEY, o.firstLevel);
    Engine::drawEnabled = false;
    SceneManager::LoadScene(kSceneName);
    Engine::RunUntil([] { return CN_GameManager::Instance && CN_GameManager::Instance->isFinishLoad; }, 120);
    Robot::WaitSeconds(0.3f);

    std::mt19937 rng(o.seed);
    int wonCount = 0, total = 0, failures = 0;
    long cellsTotal = 0, liftsTotal = 0;
    for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
        ++total;
        CN_GameManager* m = CN_GameManager::Instance;
        CN_UIController* ui = CN_UIController::Instance;
        if (!m || !ui || m->pLevel != level) {
            out << "level " << level << ": not reached (the game is at level " << (m ? m->pLevel : 0)
                << ")\n";
            ++failures;
            break;
        }
        if (!m->loadError.empty()) {
            out << "level " << level << ": not loaded: " << m->loadError << "\n";
            ++failures;
            break;
        }
        DismissRatePrompt();
        const CountResult solved = CountSolutions(m->LevelCurrent, 1);
        if (solved.solutions == 0) {
            out << "level " << level << ": the solver finds no solution\n";
            ++failures;
            break;
        }
        const bool guided = CONFIG::isInTutorial;
        const int lifts = DrawChain(*m, solved.chains.front(), rng, guided);
        const bool won = Robot::WaitFor([ui] { return ui->win && ui->win->isShowing; }, 2.0f);
        out << "level " << level << ": " << m->LevelCurrent.col << "x" << m->LevelCurrent.row << ", "
            << m->stackPoints.size() << "/" << m->board.MaxNumber() << " cells, " << lifts << " lifts"
            << (guided ? ", guided" : "") << (won ? ", won" : ", NOT WON") << "\n";
        if (!won) {
            ++failures;
            break;
        }
        ++wonCount;
        cellsTotal += static_cast<long>(m->stackPoints.size());
        liftsTotal += lifts;
        // The Next button has grown in.
        Transform* next = ui->win->btn.empty() ? nullptr : ui->win->btn.back();
        Robot::WaitFor([next] { return next && next->localScale.x > 0.99f; }, 2.0f);
        Screenshot(o, level);
        if (!next || !Robot::TapUI(next->gameObject, 1)) {
            out << "level " << level << ": the Next button cannot be pressed\n";
            ++failures;
            break;
        }
        Robot::WaitFor([ui] { return !ui->win->gameObject->activeSelf(); }, 2.0f);
        Robot::WaitSeconds(0.25f);  // the splash fade
    }
    out << "numberconnect autoplay: " << wonCount << "/" << total << " levels won, " << cellsTotal
        << " cells drawn, " << liftsTotal << " lifts\n";
    Engine::drawEnabled = true;
    return failures == 0 && wonCount == o.lastLevel - o.firstLevel + 1 ? 0 : 1;
}

}  // namespace Velmora::ChainsNumber
