/*
 * Plays levels through simulated pointer input: each planned move becomes a tap or a slide at its
 * tile's screen point, and the tiles are given time to settle before the next one. Driver answers
 * the kit's robot loop and keeps the plan and its cursor between calls, so Plan has to come before
 * PerformNext. Its NextMove uses neither: it plans again from the live board and only describes
 * the gesture or what is being waited for. Both paths share PlanFor, GestureOf and the same tests
 * of readiness.
 */
#include "games/tumbleway/TumblewayRobot.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "games/kit/RobotLoop.h"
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

// Settled means that no tile has isShuff set or a tween on its transform; empty entries are
// skipped. A missing manager counts as not settled, so callers go on waiting.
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
    // Solved on tutorial levels too, because the caller needs to know whether the board can be
    // won. -1 stands for no solution, while 0 means already solved.
    SolveResult solved = Solve(*m.board);
    *minimum = solved.Solved() ? static_cast<int>(solved.moves.size()) : -1;
    auto steps = TutorialStepsFor(m.level);
    if (steps.empty()) return solved.moves;
    std::vector<Move> guided;
    for (const TutorialStep& step : steps) {
        // Tutorial rows are counted from the opposite end to the board's, so y is mirrored: with a
        // HEIGHT of 4, tileY 0 becomes row 3.
        int x = step.tileX, y = m.HEIGHT - 1 - step.tileY;
        int tx = step.targetX, ty = m.HEIGHT - 1 - step.targetY;
        for (int side = 0; side < kSideCount; ++side) {
            // Only a target directly beside the tile matches a side; any other step adds no move.
            if (x + deltaX[side] == tx && y + deltaY[side] == ty) guided.push_back(SlideMove(x, y, side));
        }
    }
    return guided;
}

}  // namespace

void DismissOverlays() {
    MediationSdk& ads = MediationSdk::Instance();
    if (ads.IsShowingFullScreen()) {
        // A player waits for the close button to come up, then presses it.
        Robot::WaitFor(
            [&] {
                GameObject* close = Robot::FindActive("Close");
                // The ad may also end by itself, which finishes the wait without a button. That is
                // why the state is tested again before the tap.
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
            // The search is case-sensitive, hence two spellings. The first button with neither is
            // pressed and the loop stops, so a prompt gets one press.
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

namespace {
// A turn is a tap on the tile; a slide presses it and drags past the half-cell threshold toward
// the empty cell, released over it.
Robot::Gesture GestureOf(const TW_GameManager& m, const Move& move) {
    const Vec2 centre = m.CellCentre(move.x, move.y);
    if (move.kind == MoveKind::Turn) return {.kind = "tap", .points = {Robot::ScreenOfWorld(centre)}};
    const float unit = CONFIG::SIZEOFUNIT / 100.f;
    const Vec2 toward{static_cast<float>(deltaX[move.side]), static_cast<float>(deltaY[move.side])};
    // The release point is 0.9 of a cell from the press: with a unit of 1, a slide toward +x from
    // x 2.5 ends at 3.4, just short of the neighbour's centre at 3.5.
    return {.kind = "slide",
            .points = {Robot::ScreenOfWorld(centre), Robot::ScreenOfWorld(centre + toward * (0.9f * unit))},
            .steps = 6};
}
}  // namespace

bool PlayMove(const Move& move) {
    TW_GameManager* m = Manager();
    if (!m || !m->GetTile(move.x, move.y)) return false;
    Robot::Perform(GestureOf(*m, move));
    // The result of the wait is not used: true means that the gesture was sent, not that the board
    // changed.
    Robot::WaitFor(TilesSettled, 2.f);
    return true;
}

namespace {

class Driver : public Kit::RobotDriver {
  public:
    std::string game() const override { return "tumbleway"; }
    std::string sceneName() const override { return kSceneName; }
    int lastLevel() const override { return kLevelCount; }
    void StartAt(int level) override {
        Kit::StoreReachedLevel(TW_GameManager::kFirstStartKey, TW_GameManager::kLevelKey, level);
    }
    bool ReadyToPlay(int level) override {
        DismissOverlays();
        TW_GameManager* m = Manager();
        return m && m->BuiltLevel() == level && m->level == level && m->ui && m->ui->DoorsOpen() &&
               TilesSettled();
    }
    // An unsolvable board fails the plan even where guided moves exist. On a guided level `least`
    // is the number of guided slides, not the length of the solver's answer.
    bool Plan(int, int* least, std::string* error) override {
        int minimum = 0;
        plan_ = PlanFor(*Manager(), &minimum);
        next_ = 0;
        if (minimum < 0) {
            *error = "no solution found";
            return false;
        }
        *least = static_cast<int>(plan_.size());
        return true;
    }
    bool PerformNext(std::string* error) override {
        // A false with `error` untouched means that the plan is used up; a failed move sets
        // `error`.
        if (next_ >= plan_.size()) return false;
        DismissOverlays();
        if (!PlayMove(plan_[next_++])) {
            *error = "the move's tile is not on the board";
            return false;
        }
        return true;
    }
    int movesMade() const override {
        TW_GameManager* m = Manager();
        return m ? m->listMovements.Count() : 0;
    }
    bool WinShown() override {
        TW_GameManager* g = Manager();
        return g && g->ui && g->ui->win && g->ui->win->Settled();
    }
    bool PressNext() override {
        TW_GameManager* g = Manager();
        return g && g->ui && g->ui->win && Robot::TapUI(g->ui->win->nextButton->gameObject, 2);
    }

    // Planned from the board as it stands; on a guided level the steps not yet made.
    Robot::NextMove NextMove() override {
        // The win screen is tested before the doors, because they are closed behind it and the
        // next test would report the wrong wait.
        TW_GameManager* m = Manager();
        if (m && m->ui && m->ui->win && m->ui->win->gameObject->activeSelf())
            return WinShown() ? Robot::Won(m->ui->win->nextButton->gameObject)
                              : Robot::WaitingFor("the win screen at rest");
        if (!m || m->BuiltLevel() != m->level || !m->ui || !m->ui->DoorsOpen() || !TilesSettled())
            return Robot::WaitingFor("the doors open and the tiles at rest");
        int minimum = 0;
        std::vector<Move> plan = PlanFor(*m, &minimum);
        // Guided steps are listed from the level's start, so those already made are dropped: 2
        // moves made out of 3 leave one. The min keeps the erase within the plan when more moves
        // were made than it holds. A solver plan starts from the present board and needs no
        // trimming.
        if (!TutorialStepsFor(m->level).empty())
            plan.erase(plan.begin(),
                       plan.begin() + std::min<long>(m->listMovements.Count(), long(plan.size())));
        else if (minimum < 0)
            return Robot::WaitingFor("a board the solver wins");
        if (plan.empty()) return Robot::WaitingFor("the ball's run");
        if (!m->GetTile(plan.front().x, plan.front().y)) return Robot::WaitingFor("the move's tile");
        return Robot::Playing({GestureOf(*m, plan.front())});
    }

  private:
    std::vector<Move> plan_;
    size_t next_ = 0;
};

}  // namespace

Robot::NextMove NextMove() {
    Driver driver;
    return Kit::NextMoveOf(driver);
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    Driver driver;
    // The ball's run and the win screen's motion take their time.
    return Kit::RunRobot(driver, options, out, {.readySeconds = 30, .winSeconds = 15, .settleSeconds = 0});
}

}  // namespace Velmora::Tumbleway
