/*
 * Plays Ordering with the pointer gestures a player would make. Driver plans a whole level once
 * and then plays it flick by flick, while NextMove plans afresh from the board at each call and
 * hands out just the first flick. Both read the live board from the scene's manager and build
 * their gestures with FlickGesture. Both count on the blocks being at rest, since a press is aimed
 * at a cell's place on the grid.
 */
#include "games/ordering/ORB_Robot.h"

#include <ostream>

#include "games/kit/RobotLoop.h"
#include "games/ordering/ORB_Block.h"
#include "games/ordering/ORB_GameManager.h"
#include "games/ordering/ORB_Scene.h"
#include "games/ordering/ORB_Win.h"
#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelTools.h"
#include "games/ordering/rules/ORB_Solver.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/tween.h"

using namespace Velmora;

namespace ORB_Robot {
namespace {

ORB_GameManager* Manager() {
    return ORB_GameManager::Instance();
}

// Looks for tweens on the blocks' own transforms; null cells are holes and are skipped. Without a
// manager the answer is false, so waiting goes on.
bool BlocksResting() {
    ORB_GameManager* m = Manager();
    if (!m) return false;
    for (const auto& row : m->matrix)
        for (ORB_Block* b : row)
            if (b && Tweens::IsTweening(&b->transform())) return false;
    return true;
}

std::string CellName(ORB_Cell c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

class Driver : public Kit::RobotDriver {
  public:
    std::string game() const override { return "ordering"; }
    std::string sceneName() const override { return ORB_Scene::kSceneName; }
    int lastLevel() const override { return kOrderShippedLevels; }
    void StartAt(int level) override { PlayerPrefs::SetInt(ORB_GameManager::kLevelKey, level); }

    // The win screen must be down as well, so that the screen of the level before is not taken for
    // play.
    bool ReadyToPlay(int level) override {
        ORB_GameManager* m = Manager();
        return m && m->BuiltLevel() == level && m->PoppedIn() && m->WIN == 0 && BlocksResting() &&
               !(m->win && m->win->gameObject->activeSelf());
    }

    // Needs a live manager, so ReadyToPlay has to hold first. Level 2 plays its guided steps, yet
    // a proven least still comes from the solver: with 7 guided steps and a proven solution of 5
    // flicks, least is 5 while the plan holds 7.
    bool Plan(int level, int* least, std::string* error) override {
        ORB_GameManager* m = Manager();
        const ORB_SolveResult shortest = ORB_Solve(m->board, ORB_ShippedLimits());
        plan_ = level == 2 ? ORB_PlanLevel(level, m->board) : shortest.moves;
        if (!shortest.solved || plan_.empty()) {
            *error = "the solver finds no solution";
            return false;
        }
        // On the largest boards the shortest length is not always proven; the plan then stands
        // for the least, and the proven lower bound goes into the note.
        *least = shortest.optimal ? static_cast<int>(shortest.moves.size()) : static_cast<int>(plan_.size());
        note_ =
            shortest.optimal ? "" : "(no solution shorter than " + std::to_string(shortest.lowerBound) + ")";
        next_ = 0;
        made_ = 0;
        // Wins are counted from here, so WinShown answers only to a win made after this plan.
        winsBefore_ = m->WinsShown();
        return true;
    }

    // Returns false with error untouched once the plan is used up, and false with a text when the
    // cell holds no block. next_ moves on before the flick is tried, made_ only after it succeeds.
    bool PerformNext(std::string* error) override {
        if (next_ >= plan_.size()) return false;
        const ORB_Flick& flick = plan_[next_++];
        if (!PlayFlick(flick)) {
            *error = "no block stands on " + CellName(flick.from);
            return false;
        }
        ++made_;
        return true;
    }

    int movesMade() const override { return made_; }

    bool WinShown() override {
        ORB_GameManager* m = Manager();
        return m && m->WinsShown() > winsBefore_ && m->win && m->win->Settled();
    }

    bool PressNext() override {
        ORB_GameManager* m = Manager();
        return m && m->win && !m->win->btn.empty() && Robot::TapUI(m->win->btn.front()->gameObject, 2);
    }

    std::string Note() override { return note_; }

  private:
    std::vector<ORB_Flick> plan_;
    size_t next_ = 0;
    int made_ = 0;
    int winsBefore_ = 0;
    std::string note_;
};

}  // namespace

namespace {
// With the block at x = 2 and the hole at x = 3 in world units, the release falls at 2.8.
Robot::Gesture FlickGesture(const ORB_GameManager& m, const ORB_Flick& flick) {
    const Vec2 from = m.GetPosOnGrid(flick.from.x, flick.from.y);
    const ORB_Cell toCell = ORB_Neighbour(flick.from, flick.dir);
    const Vec2 to = m.GetPosOnGrid(toCell.x, toCell.y);
    // Most of a cell toward the hole, released there, as a finger flicks.
    return {.kind = "flick",
            .points = {Robot::ScreenOfWorld(from), Robot::ScreenOfWorld(from + (to - from) * 0.8f)},
            .steps = 5,
            .settleFrames = 1};
}
}  // namespace

// True means that a block stood there and the gesture was made, not that the board changed.
bool PlayFlick(const ORB_Flick& flick) {
    ORB_GameManager* m = Manager();
    if (!m || !m->BlockAt(flick.from.x, flick.from.y)) return false;
    Robot::Perform(FlickGesture(*m, flick));
    Robot::WaitFor(BlocksResting, 2.f);
    return true;
}

Robot::NextMove NextMove() {
    ORB_GameManager* m = Manager();
    if (m && m->win && m->win->gameObject->activeSelf())
        return m->win->Settled() ? Robot::Won(m->win->btn.empty() ? nullptr : m->win->btn.front()->gameObject)
                                 : Robot::WaitingFor("the win screen at rest");
    if (Kit::OverlayOpen()) return Kit::OverlayMove();
    Driver driver;
    if (!m || !driver.ReadyToPlay(m->BuiltLevel())) return Robot::WaitingFor("the blocks at rest");
    // Planned from the board as it stands: the guided steps on level 2, the solver's elsewhere.
    const std::vector<ORB_Flick> plan =
        m->BuiltLevel() == 2 ? ORB_PlanLevel(2, m->board) : ORB_Solve(m->board, ORB_ShippedLimits()).moves;
    // A board already in order needs no flicks, so an empty plan is read as a win still inside its
    // 0.3 s delay.
    if (plan.empty()) return Robot::WaitingFor("the win screen");
    if (!m->BlockAt(plan.front().from.x, plan.front().from.y)) return Robot::WaitingFor("a block to flick");
    return Robot::Playing({FlickGesture(*m, plan.front())});
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    Driver driver;
    return Kit::RunRobot(driver, options, out);
}

}  // namespace ORB_Robot
