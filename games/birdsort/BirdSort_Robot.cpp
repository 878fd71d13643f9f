// The robot player's driver: the solver's moves become two taps each (the branch the birds leave,
// then the branch they go to) at the branches' screen positions, through the real input, physics
// queries, tweens and screens; after each move it waits for the birds to land. Levels past 300
// are generated deals, dealt from the seed given on the command line; they are played in the
// order asked for, also past the wrap from 300 to 100.
#include <ostream>

#include "games/birdsort/BirdSort_Scene.h"
#include "games/birdsort/DataPlayer.h"
#include "games/birdsort/GameManage.h"
#include "games/birdsort/GameUIControl.h"
#include "games/birdsort/rules/BirdSortSolver.h"
#include "games/kit/RobotLoop.h"
#include "platform/random.h"
#include "platform/robot.h"
#include "platform/tween.h"

namespace Velmora::BirdSort {
namespace {

// One tap at the branch's own TapPoint, turned from world into screen coordinates when the gesture
// is made, so it is built afresh for each use.
Robot::Gesture TapOn(const CanhCayControl& branch) {
    return {.kind = "tap", .points = {Robot::ScreenOfWorld(branch.TapPoint())}, .settleFrames = 1};
}

// Plan fills a queue of moves and PerformNext takes them one by one. Autoplay keeps one driver for
// its whole run, but the free NextMove makes a new one per call, so the NextMove method must not
// depend on anything Plan stored.
class BirdSortDriver : public Kit::RobotDriver {
  public:
    std::string game() const override { return "birdsort"; }
    std::string sceneName() const override { return "Bird Sort"; }
    int lastLevel() const override { return 1'000'000; }  // generated levels go on without end

    void StartAt(int level) override {
        // Reloading comes first so that the level is set on the data just loaded.
        DataPlayer::Reload();
        DataPlayer::SetLevelIndex(level);
    }

    // True once the manager and the UI exist for this level and no bird is in flight. It also
    // stores the level, which PressNext needs later.
    bool ReadyToPlay(int level) override {
        GameManage* m = GameManage::Instance;
        if (!m || m->pLevel != level || !GameUIControl::Instance) return false;
        // A failed build counts as ready: otherwise the robot would wait for a board that never
        // comes, and Plan could not report the reason.
        if (!m->built && m->buildError.empty()) return false;
        level_ = level;
        return !m->AnyFlight();
    }

    bool Plan(int, int* least, std::string* error) override {
        GameManage* m = GameManage::Instance;
        // Cleared before the checks, so a plan that fails leaves no moves of the level before for
        // PerformNext.
        moves_.clear();
        next_ = made_ = 0;
        // The comma operator stores the message and then returns false.
        if (!m->buildError.empty()) return *error = "not built: " + m->buildError, false;
        const BirdSortSolveResult solution = SolveBirdSort(m->play.board);
        if (!solution.solved) return *error = "the solver finds no solution", false;
        moves_ = solution.moves;
        *least = static_cast<int>(moves_.size());
        optimal_ = solution.optimal;
        return true;
    }

    bool PerformNext(std::string* error) override {
        GameManage* m = GameManage::Instance;
        // A used-up queue returns false with the error left untouched, which sets it apart from a
        // move the game did not take.
        if (!m || next_ >= moves_.size()) return false;
        const BirdSortSolveMove move = moves_[next_++];
        const int birdsBefore = m->play.board.BirdCount();
        // Both the birds per branch and the board's total are noted before the taps. If neither
        // has changed afterwards, the game did not take the move.
        const std::vector<int> before = Counts(*m);
        Robot::Perform(TapOn(*m->canhCays[move.from]));
        Robot::Perform(TapOn(*m->canhCays[move.to]));
        if (Counts(*m) == before && m->play.board.BirdCount() == birdsBefore) {
            *error =
                "the move " + std::to_string(move.from) + "," + std::to_string(move.to) + " was not taken";
            return false;
        }
        ++made_;
        Robot::WaitFor([m] { return !m->AnyFlight(); }, 3.f);
        return true;
    }

    int movesMade() const override { return made_; }

    bool WinShown() override {
        GameUIControl* ui = GameUIControl::Instance;
        return ui && ui->PanelWin && ui->PanelWin->activeSelf();
    }

    bool PressNext() override {
        GameUIControl* ui = GameUIControl::Instance;
        auto* win = ui && ui->PanelWin ? ui->PanelWin->GetComponent<PanelWin>() : nullptr;
        if (!win || !win->nextBt) return false;
        // The level to come is forced to be the next in number, whatever the game has stored.
        // After level 300 this gives 301 and not the start of the wrap.
        if (DataPlayer::GetLevelIndex() != level_ + 1) DataPlayer::SetLevelIndex(level_ + 1);
        return Robot::TapUI(win->nextBt->gameObject, 1);
    }

    // Solves the board as it stands now instead of following a stored plan, so it stays right
    // after whatever moves a player has made.
    Robot::NextMove NextMove() override {
        if (WinShown()) {
            auto* win = GameUIControl::Instance->PanelWin->GetComponent<PanelWin>();
            // While the panel is still growing its button is not yet at its final size, so the
            // move is held back until the scale is at least 0.99 and the tween is over.
            if (win && win->popBase &&
                (Tweens::IsTweening(win->popBase) || win->popBase->localScale.x < 0.99f))
                return Robot::WaitingFor("the win panel popping up");
            return Robot::Won(win && win->nextBt ? win->nextBt->gameObject : nullptr);
        }
        GameManage* m = GameManage::Instance;
        // Passing the manager's own level makes the level test succeed, so what remains is whether
        // the UI is there, the build has ended and the birds are at rest.
        if (!m || !ReadyToPlay(m->pLevel)) return Robot::WaitingFor("the birds at rest");
        if (!m->buildError.empty()) return Robot::WaitingFor("a level that builds: " + m->buildError);
        const BirdSortSolveResult solution = SolveBirdSort(m->play.board);
        if (!solution.solved || solution.moves.empty()) return Robot::WaitingFor("the win panel");
        const BirdSortSolveMove move = solution.moves.front();
        const auto branch = [m](int index) { return TapOn(*m->canhCays[static_cast<size_t>(index)]); };
        // A branch already chosen: its birds go where the plan says, or it is let go first.
        const int chosen = m->play.previosChoose;
        // For a plan from 2 to 5: with 2 chosen, one tap on 5 is enough; with 4 chosen, a tap on 4
        // lets it go and the next call starts over; with none chosen (a negative index), both taps
        // are given.
        if (chosen == move.from) return Robot::Playing({branch(move.to)});
        if (chosen >= 0) return Robot::Playing({branch(chosen)});
        return Robot::Playing({branch(move.from), branch(move.to)});
    }
    std::string Note() override { return optimal_ ? "" : "(least is the solver's, not proven shortest)"; }

  private:
    // Birds on each branch as the scene objects hold them, in the order of canhCays, so two
    // results can be compared directly.
    static std::vector<int> Counts(const GameManage& m) {
        std::vector<int> counts;
        for (const CanhCayControl* c : m.canhCays)
            counts.push_back(static_cast<int>(c->chimsTrenCanh.size()));
        return counts;
    }

    std::vector<BirdSortSolveMove> moves_;
    size_t next_ = 0;
    int made_ = 0, level_ = 0;
    // Starts true so that Note stays empty until a plan turns out not to be proven shortest.
    bool optimal_ = true;
};

}  // namespace

Robot::NextMove NextMove() {
    BirdSortDriver driver;
    return Kit::NextMoveOf(driver);
}

int Autoplay(const RobotOptions& o, std::ostream& out) {
    // Seeded before the driver starts, so the same seed deals the same generated levels.
    Random::Seed(o.seed);
    BirdSortDriver driver;
    return Kit::RunRobot(driver, o, out);
}

}  // namespace Velmora::BirdSort
