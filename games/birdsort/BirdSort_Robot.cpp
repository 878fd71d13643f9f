// The robot player: for each level the solver's moves become two taps each (the branch the birds
// leave, then the branch they go to) at the branches' screen positions, through the real input,
// physics queries, tweens and screens; it waits for the birds to land and presses Next on the win
// panel. Levels past 300 are generated deals, played from the seed given on the command line.
#include <filesystem>
#include <ostream>

#include "games/birdsort/BirdSort_Scene.h"
#include "games/birdsort/DataPlayer.h"
#include "games/birdsort/GameManage.h"
#include "games/birdsort/GameUIControl.h"
#include "games/birdsort/rules/BirdSortSolver.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/robot.h"
#include "platform/scene.h"

namespace Velmora::BirdSort {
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

bool LevelReady(int level) {
    GameManage* m = GameManage::Instance;
    return m && m->pLevel == level && (m->built || !m->buildError.empty()) && GameUIControl::Instance;
}

}  // namespace

int Autoplay(const RobotOptions& o, std::ostream& out) {
    Random::Seed(o.seed);
    DataPlayer::Reload();
    DataPlayer::SetLevelIndex(o.firstLevel);
    Engine::drawEnabled = false;
    SceneManager::LoadScene("Bird Sort");
    int wonCount = 0, total = 0, failures = 0;
    long movesTotal = 0;
    for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
        ++total;
        if (!Robot::WaitFor([level] { return LevelReady(level); }, 10.f)) {
            GameManage* m = GameManage::Instance;
            out << "level " << level << ": not reached (the game is at level " << (m ? m->pLevel : 0)
                << ")\n";
            ++failures;
            break;
        }
        Robot::WaitSeconds(0.2f);
        GameManage* m = GameManage::Instance;
        GameUIControl* ui = GameUIControl::Instance;
        if (!m->buildError.empty()) {
            out << "level " << level << ": not built: " << m->buildError << "\n";
            ++failures;
            break;
        }
        const BirdSortSolveResult solution = SolveBirdSort(m->play.board);
        if (!solution.solved) {
            out << "level " << level << ": the solver finds no solution\n";
            ++failures;
            break;
        }
        int made = 0;
        for (const BirdSortSolveMove& move : solution.moves) {
            const size_t before = m->play.board.BirdCount();
            const auto records = m->listMovements().size();
            Robot::TapWorld(m->canhCays[move.from]->TapPoint(), 1);
            Robot::TapWorld(m->canhCays[move.to]->TapPoint(), 1);
            if (m->listMovements().size() != records + 1 && m->play.board.BirdCount() == before &&
                !m->listMovements().empty()) {
                out << "level " << level << ": the move " << move.from << "," << move.to
                    << " was not taken\n";
                break;
            }
            ++made;
            Robot::WaitFor([m] { return !m->AnyFlight(); }, 3.f);
        }
        const bool won = Robot::WaitFor([ui] { return ui->PanelWin && ui->PanelWin->activeSelf(); }, 5.f);
        out << "level " << level << ": moves " << made << " (" << (solution.optimal ? "min " : "solver ")
            << solution.moves.size() << ") " << (won ? "won" : "NOT WON") << "\n";
        if (!won) {
            ++failures;
            break;
        }
        ++wonCount;
        movesTotal += made;
        Robot::WaitSeconds(1.0f);  // the panel has popped and the stars are up
        Screenshot(o, level);
        // Levels are played in the order asked for, also past the wrap from 300 to 100.
        if (level < o.lastLevel && DataPlayer::GetLevelIndex() != level + 1)
            DataPlayer::SetLevelIndex(level + 1);
        auto* win = ui->PanelWin->GetComponent<PanelWin>();
        if (level < o.lastLevel && !(win && Robot::TapUI(win->nextBt->gameObject, 1))) {
            out << "level " << level << ": the Next button cannot be pressed\n";
            ++failures;
            break;
        }
    }
    out << "birdsort autoplay: " << wonCount << "/" << total << " levels won, " << movesTotal << " moves\n";
    Engine::drawEnabled = true;
    return failures == 0 && wonCount == o.lastLevel - o.firstLevel + 1 ? 0 : 1;
}

}  // namespace Velmora::BirdSort
