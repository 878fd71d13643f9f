// The robot player's Sort Ball driver: the solver's moves become two taps each (source tube, then
// destination tube) at the tubes' screen positions, through the real input, physics and tweens;
// the win popup's Next button is pressed like a finger would. The kit's robot loop does the rest.
#include <ostream>

#include "games/kit/RobotLoop.h"
#include "games/sortball/SortBall_BallAgent.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_Scene.h"
#include "games/sortball/SortBall_TubeAgent.h"
#include "games/sortball/SortBall_UIController.h"
#include "games/sortball/module.h"
#include "games/sortball/rules/SortBall_Solver.h"
#include "platform/preferences.h"
#include "platform/robot.h"

namespace Velmora::SortBall {
namespace {

// A ball with landingOn set counts as still on its way to a tube. ReadyToPlay and the wait after
// each planned move both rest on this test.
bool BallsAtRest(const SortBall_GameManager& m) {
    for (const SortBall_TubeAgent* t : m.listTubes)
        for (const SortBall_BallAgent* b : t->ballsInTube)
            if (b->landingOn) return false;
    return true;
}

Robot::Gesture TapOn(const SortBall_TubeAgent& tube) {
    return {.kind = "tap", .points = {Robot::ScreenOfWorld(tube.TapPoint())}, .settleFrames = 1};
}

class Driver : public Kit::RobotDriver {
  public:
    std::string game() const override { return "sortball"; }
    std::string sceneName() const override { return kSceneName; }
    int lastLevel() const override { return SortBall_GameManager::AllLevelCount(); }
    void StartAt(int level) override { Kit::StoreReachedLevel(kGameKey, kLevelKey, level); }
    // A failed set-up counts as ready, because otherwise the wait would hide the error. In the
    // normal case the tubes must exist, the balls must lie still and the win popup must be gone.
    bool ReadyToPlay(int level) override {
        SortBall_GameManager* m = SortBall_GameManager::Instance;
        SortBall_UIController* ui = SortBall_UIController::Instance;
        if (!m || !ui || m->pLevel != level) return false;
        if (!m->setUpError.empty()) return true;  // Plan reports it
        return !m->listTubes.empty() && BallsAtRest(*m) && !(ui->winPopup && ui->winPopup->isShowing);
    }
    // Solves the board as it stands and rewinds next_, so PerformNext starts at the first move. It
    // needs a live manager, which ReadyToPlay has checked. The value in *least is the length of
    // the solution found; Note says when that is not proven shortest.
    bool Plan(int, int* least, std::string* error) override {
        SortBall_GameManager* m = SortBall_GameManager::Instance;
        if (!m->setUpError.empty()) {
            *error = "not set up: " + m->setUpError;
            return false;
        }
        solution_ = Solve(m->play.Board());
        next_ = 0;
        if (!solution_.solved) {
            *error = "the solver finds no solution";
            return false;
        }
        *least = static_cast<int>(solution_.moves.size());
        return true;
    }
    bool PerformNext(std::string*) override {
        SortBall_GameManager* m = SortBall_GameManager::Instance;
        if (!m || next_ >= solution_.moves.size()) return false;
        // The index advances before the taps, so a move is taken from the plan once, whatever the
        // taps lead to.
        const Movement& move = solution_.moves[next_++];
        Robot::Perform(TapOn(*m->listTubes[move.previous]));
        Robot::Perform(TapOn(*m->listTubes[move.current]));
        Robot::WaitFor([m] { return BallsAtRest(*m); }, 1.0f);
        return true;
    }
    int movesMade() const override {
        SortBall_GameManager* m = SortBall_GameManager::Instance;
        return m ? static_cast<int>(m->listMovements().size()) : 0;
    }
    bool WinShown() override {
        SortBall_UIController* ui = SortBall_UIController::Instance;
        return ui && ui->winPopup && ui->winPopup->isShowing;
    }
    bool PressNext() override {
        SortBall_GameManager* m = SortBall_GameManager::Instance;
        SortBall_UIController* ui = SortBall_UIController::Instance;
        if (!m || !ui || !Robot::TapUI(ui->winPopup->nextBtn->gameObject, 1)) return false;
        // The popup must be gone and tubes must be on the board before the next level can be
        // judged ready.
        Robot::WaitFor([m, ui] { return !ui->winPopup->gameObject->activeSelf() && !m->listTubes.empty(); },
                       2.0f);
        return true;
    }
    // Works from the live board and not from solution_, so it can advise from whatever position a
    // player has reached. The win popup is tested first because ReadyToPlay is false while it
    // shows.
    Robot::NextMove NextMove() override {
        if (WinShown()) return Robot::Won(SortBall_UIController::Instance->winPopup->nextBtn->gameObject);
        SortBall_GameManager* m = SortBall_GameManager::Instance;
        if (!m || !ReadyToPlay(m->pLevel)) return Robot::WaitingFor("the balls at rest");
        // ReadyToPlay also returns true after a failed set-up, so the error has to be caught here,
        // before the solver is given the board.
        if (!m->setUpError.empty()) return Robot::WaitingFor("a level that sets up: " + m->setUpError);
        const SolveResult solution = Solve(m->play.Board());
        // An empty move list has no front(), so it must be turned away before the next line.
        if (!solution.solved || solution.moves.empty()) return Robot::WaitingFor("the win popup");
        const Movement& move = solution.moves.front();
        // For a planned move from 2 to 5: with the ball of 2 lifted, one tap on 5 is left; with
        // the ball of 3 lifted, the tap goes to 3; with none lifted, both taps are given.
        const auto tube = [m](int index) { return TapOn(*m->listTubes[static_cast<size_t>(index)]); };
        // A ball already lifted: it goes where the plan says, or back down first.
        if (const std::optional<int> lifted = m->play.Selection())
            return Robot::Playing({tube(*lifted == move.previous ? move.current : *lifted)});
        return Robot::Playing({tube(move.previous), tube(move.current)});
    }
    std::string Note() override { return solution_.optimal ? "" : "(solver's moves, not proven shortest)"; }

  private:
    SolveResult solution_;
    size_t next_ = 0;
};

}  // namespace

// A new driver with an empty plan is enough, since Driver::NextMove solves the board itself.
Robot::NextMove NextMove() {
    Driver driver;
    return Kit::NextMoveOf(driver);
}

int Autoplay(const RobotOptions& o, std::ostream& out) {
    Driver driver;
    return Kit::RunRobot(driver, o, out);
}

}  // namespace Velmora::SortBall
