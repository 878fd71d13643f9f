/*
 * Plans a level from the cars' present cells, plays each planned move as a drag and checks that
 * the car travelled as far as planned. Autoplay hands a Driver to the kit's loop, where Plan
 * stores the moves and PerformNext plays them one by one. The free NextMove takes another path: it
 * keeps no plan and works out a single gesture afresh from what the scene shows. Both rely on the
 * order of the manager's car list, since a move names its car by index.
 */
#include "games/unblock/Unblock_Robot.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "games/kit/RobotLoop.h"
#include "games/unblock/UnBlock_UIController.h"
#include "games/unblock/Unblock_Config.h"
#include "games/unblock/Unblock_GameManager.h"
#include "games/unblock/Unblock_Popups.h"
#include "games/unblock/Unblock_Scene.h"
#include "games/unblock/rules/Unblock_Solver.h"
#include "hub/GM_Rate.h"
#include "hub/app_shell.h"
#include "platform/ad_sdk.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/tween.h"

namespace Velmora::Unblock {
namespace {

constexpr float kWaitSeconds = 30.f;

// True while at least one car has a running tween, so it covers the fly-in at the start as well as
// the slide after a move.
bool Sliding(const Unblock_GameManager& manager) {
    for (const Unblock_Car* car : manager.listCars) {
        if (Tweens::IsTweening(&car->transform())) return true;
    }
    return false;
}

// The level `level` is built, its cars have flown in and nothing covers the board.
bool ReadyToPlay(int level) {
    Unblock_GameManager* manager = Unblock_GameManager::Instance();
    if (!manager || Unblock_GameManager::levelCurrent != level || manager->listCars.empty()) return false;
    if (Sliding(*manager) || Kit::OverlayOpen()) return false;
    if (manager->ui && manager->ui->winUI && manager->ui->winUI->gameObject->activeInHierarchy())
        return false;
    return true;
}

// The current anchor along the car's lane.
int LaneOffset(const Unblock_Car& car) {
    // A car changes only this coordinate when it moves, so the difference of two readings is the
    // signed number of cells travelled.
    if (car.listPos.empty()) return 0;
    return car.type == Unblock_Car::TYPE::HORIZONTAL ? car.listPos.front().x : car.listPos.front().y;
}

// One move as a finger makes it: a press on the car's centre, a drag along its axis, a release.
Robot::Gesture GestureOf(const Unblock_Car& car, const CarMove& move) {
    const Vec2 from = car.Centre();
    const float length = DragLengthForCells(move.delta, CONFIG::sizeOfOneUnit);
    const Vec2 to =
        car.type == Unblock_Car::TYPE::HORIZONTAL ? from + Vec2{length, 0} : from + Vec2{0, length};
    Robot::Gesture g;
    g.kind = "drag";
    g.points = {Robot::ScreenOfWorld(from), Robot::ScreenOfWorld(to)};
    g.steps = 8;
    g.settleFrames = 1;
    return g;
}

bool PlayMove(Unblock_GameManager& manager, const CarMove& move, std::string* error) {
    if (move.car < 0 || move.car >= static_cast<int>(manager.listCars.size())) {
        *error = "move names car " + std::to_string(move.car);
        return false;
    }
    Unblock_Car* car = manager.listCars[move.car];
    // Read before the gesture, because the drag changes the car's cells and the distance is
    // measured against this value.
    const int before = LaneOffset(*car);
    Robot::Perform(GestureOf(*car, move));
    Robot::WaitFor([car] { return !Tweens::IsTweening(&car->transform()); }, 3.f);
    const int travelled = LaneOffset(*car) - before;
    if (travelled != move.delta) {
        *error = "car " + std::to_string(move.car) + " travelled " + std::to_string(travelled) +
                 " cells, not " + std::to_string(move.delta);
        return false;
    }
    return true;
}

// The moves that win the level from where its cars stand: the tutorial's steps on a tutorial
// level (only their car can be picked), the solver's optimal moves elsewhere.
std::vector<CarMove> PlanMoves(const Unblock_GameManager& manager, int* solverMinimum) {
    Unblock_CarMap live;
    // Pieces go in by list order, so the car index in a solver move is also an index into
    // listCars.
    for (const Unblock_Car* car : manager.listCars) live.pieces.push_back(*car->position);
    Solver solver;
    const Solution solution = solver.Solve(live);
    *solverMinimum = solution.solved ? solution.minMoves : -1;
    // The solver has already run at this point even on a tutorial level, because Note reports its
    // minimum there too.
    if (!CONFIG::isInTutorial) return solution.moves;

    std::vector<CarMove> steps;
    std::vector<int> anchors;
    // The script gives absolute targets while a move is relative, so each car's anchor is tracked
    // as if the earlier steps were done. A car at 2 sent to 4 and then to 1 gets the moves +2 and
    // -3.
    for (const Unblock_Car* car : manager.listCars) anchors.push_back(LaneOffset(*car));
    for (const auto& step : manager.movementsTutorial) {
        int index = 0;
        while (index < static_cast<int>(manager.listCars.size()) && manager.listCars[index] != step->car)
            ++index;
        // A step whose car is not in the list is left out of the plan.
        if (index == static_cast<int>(manager.listCars.size())) continue;
        const int target = step->car->type == Unblock_Car::TYPE::HORIZONTAL ? step->tarX : step->tarY;
        steps.push_back({index, target - anchors[index]});
        anchors[index] = target;
    }
    return steps;
}

}  // namespace

float DragLengthForCells(int cells, float sizeOfOneUnit) {
    // One cell of travel costs half a cell of drag, and the extra half step aims at the middle of
    // the band. With a unit of 1.8, two cells give 2.5 * 0.9 = 2.25, between 1.8 (two cells) and
    // 2.7 (three); -1 gives -1.35.
    const float half = sizeOfOneUnit * 0.5f;
    const float magnitude = (std::abs(cells) + 0.5f) * half;
    return cells < 0 ? -magnitude : magnitude;
}

namespace {

// Plan resets the whole playing state, so it comes before PerformNext, movesMade and Note.
// NextMove and WinShown read the live scene instead and work without a plan.
class Driver : public Kit::RobotDriver {
  public:
    std::string game() const override { return "unblock"; }
    std::string sceneName() const override { return kSceneName; }
    int lastLevel() const override { return Unblock_GameManager::kLastLevel; }
    void StartAt(int level) override {
        Kit::StoreReachedLevel(Unblock_GameManager::kFirstRunKey, Unblock_GameManager::LevelKEY, level);
    }
    // The namespace must be spelled out: the bare name would find this method and recurse without
    // end.
    bool ReadyToPlay(int level) override { return Unblock::ReadyToPlay(level); }
    bool Plan(int, int* least, std::string*) override {
        Unblock_GameManager* manager = Unblock_GameManager::Instance();
        stated_ = manager->levelMap.minMoves;
        tutorial_ = CONFIG::isInTutorial;
        moves_ = PlanMoves(*manager, &solverMinimum_);
        next_ = 0;
        played_ = 0;
        // A tutorial level's least is its script: only the script's car can be picked.
        *least = tutorial_ ? static_cast<int>(moves_.size()) : stated_;
        return true;
    }
    bool PerformNext(std::string* error) override {
        Unblock_GameManager* manager = Unblock_GameManager::Instance();
        // Running out of moves also returns false, but leaves `error` untouched.
        if (!manager || next_ >= moves_.size()) return false;
        // The index advances even when the move fails, while played_ counts only the moves that
        // went as planned.
        if (!PlayMove(*manager, moves_[next_++], error)) return false;
        ++played_;
        return true;
    }
    int movesMade() const override { return played_; }
    bool WinShown() override {
        Unblock_GameManager* manager = Unblock_GameManager::Instance();
        UnBlock_UIController* ui = manager ? manager->ui : nullptr;
        // The panel must have stopped as well, so that a tap on Next does not aim at a moving
        // button.
        return ui && ui->winUI && ui->winUI->gameObject->activeInHierarchy() &&
               !Tweens::IsTweening(ui->winUI->containerUI);
    }
    bool PressNext() override {
        Unblock_GameManager* manager = Unblock_GameManager::Instance();
        return manager && manager->ui && manager->ui->winUI &&
               Robot::TapUI(manager->ui->winUI->nextButton, 2);
    }
    Robot::NextMove NextMove() override {
        Unblock_GameManager* manager = Unblock_GameManager::Instance();
        // WinShown is true only with a manager, ui and winUI present, so this chain needs no
        // checks of its own.
        if (WinShown()) return Robot::Won(manager->ui->winUI->nextButton);
        UnBlock_UIController* ui = manager ? manager->ui : nullptr;
        if (ui && ui->tutorialPopup && ui->tutorialPopup->gameObject->activeInHierarchy()) {
            if (Tweens::IsTweening(ui->tutorialPopup->content))
                return Robot::WaitingFor("the tutorial popup");
            if (Transform* ok = ui->tutorialPopup->content->Find("OkButton"))
                return Robot::Playing({{.kind = "close", .points = {Robot::ScreenOfUI(*ok)}}});
        }
        // Passing the current level makes the level check hold by itself; what remains is the
        // manager, the cars at rest and an uncovered board. Past this line the manager is not
        // null.
        if (!Unblock::ReadyToPlay(Unblock_GameManager::levelCurrent))
            return Robot::WaitingFor("the cars at rest");
        // Only the first real move is returned, since the next call plans again from the new
        // positions.
        int minimum = 0;
        // Planned from where the cars stand; a tutorial step already made moves its car by nothing.
        for (const CarMove& move : PlanMoves(*manager, &minimum))
            if (move.delta != 0 && move.car >= 0 && move.car < static_cast<int>(manager->listCars.size()))
                return Robot::Playing({GestureOf(*manager->listCars[move.car], move)});
        return Robot::WaitingFor("the win popup");
    }
    std::string Note() override {
        std::string note;
        // Empty when all the numbers agree. With a stated minimum of 5, a script of 3 moves and a
        // solver result of 4 it reads "(min 5, tutorial script 3, stated 5, solver 4)"; an
        // unsolved level shows solver -1.
        if (tutorial_ && static_cast<int>(moves_.size()) != stated_)
            note = "min " + std::to_string(stated_) + ", tutorial script " + std::to_string(moves_.size());
        if (solverMinimum_ != stated_)
            note += (note.empty() ? "" : ", ") + std::string("stated ") + std::to_string(stated_) +
                    ", solver " + std::to_string(solverMinimum_);
        return note.empty() ? note : "(" + note + ")";
    }

  private:
    std::vector<CarMove> moves_;
    size_t next_ = 0;
    int played_ = 0, stated_ = 0, solverMinimum_ = -1;
    bool tutorial_ = false;
};

}  // namespace

Robot::NextMove NextMove() {
    // A fresh driver for each call is enough, because its NextMove uses none of the fields that
    // Plan fills.
    Driver driver;
    return Kit::NextMoveOf(driver);
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    Driver driver;
    return Kit::RunRobot(driver, options, out,
                         {.readySeconds = kWaitSeconds, .winSeconds = 5, .settleSeconds = 1});
}

}  // namespace Velmora::Unblock
