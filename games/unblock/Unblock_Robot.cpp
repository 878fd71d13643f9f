#include "games/unblock/Unblock_Robot.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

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

bool FullScreenAdOpen() {
    return MediationSdk::Instance().IsShowingFullScreen() || AppOpenSimulator::IsShowing();
}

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
    if (Sliding(*manager) || FullScreenAdOpen() || FindObjectOfType<GM_Rate>()) return false;
    if (manager->ui && manager->ui->winUI && manager->ui->winUI->gameObject->activeInHierarchy())
        return false;
    return true;
}

// The rate prompt comes up at level 3: the robot declines it as a player would.
void DismissRatePrompt() {
    GM_Rate* rate = FindObjectOfType<GM_Rate>();
    if (!rate || (rate->rect && Tweens::IsTweening(rate->rect))) return;  // still sliding in
    for (Button* button : rate->gameObject->GetComponentsInChildren<Button>()) {
        const std::string& name = button->gameObject->name;
        if (name.find("Later") != std::string::npos || name.find("Close") != std::string::npos ||
            name.find("No") != std::string::npos) {
            Robot::TapUI(button->gameObject, 2);
            Robot::WaitFor([rate] { return !rate->gameObject->activeInHierarchy(); }, 3.f);
            return;
        }
    }
}

void Screenshot(const RobotOptions& options, const std::string& name) {
    if (options.screenshotDir.empty()) return;
    std::error_code error;  // a folder that cannot be made is reported by the save below
    std::filesystem::create_directories(options.screenshotDir, error);
    Engine::drawEnabled = true;
    Engine::Frame();
    Engine::SaveScreenshot(options.screenshotDir + "/" + name);
}

// The current anchor along the car's lane.
int LaneOffset(const Unblock_Car& car) {
    if (car.listPos.empty()) return 0;
    return car.type == Unblock_Car::TYPE::HORIZONTAL ? car.listPos.front().x : car.listPos.front().y;
}

// One move through the pointer: press on the car's centre, drag along its axis, release.
bool PlayMove(Unblock_GameManager& manager, const CarMove& move, std::string* error) {
    if (move.car < 0 || move.car >= static_cast<int>(manager.listCars.size())) {
        *error = "move names car " + std::to_string(move.car);
        return false;
    }
    Unblock_Car* car = manager.listCars[move.car];
    const int before = LaneOffset(*car);
    const Vec2 from = car->Centre();
    const float length = DragLengthForCells(move.delta, CONFIG::sizeOfOneUnit);
    const Vec2 to =
        car->type == Unblock_Car::TYPE::HORIZONTAL ? from + Vec2{length, 0} : from + Vec2{0, length};
    Robot::DragWorld(from, to, 8, 1);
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
    for (const Unblock_Car* car : manager.listCars) live.pieces.push_back(*car->position);
    Solver solver;
    const Solution solution = solver.Solve(live);
    *solverMinimum = solution.solved ? solution.minMoves : -1;
    if (!CONFIG::isInTutorial) return solution.moves;

    std::vector<CarMove> steps;
    std::vector<int> anchors;
    for (const Unblock_Car* car : manager.listCars) anchors.push_back(LaneOffset(*car));
    for (const auto& step : manager.movementsTutorial) {
        int index = 0;
        while (index < static_cast<int>(manager.listCars.size()) && manager.listCars[index] != step->car)
            ++index;
        if (index == static_cast<int>(manager.listCars.size())) continue;
        const int target = step->car->type == Unblock_Car::TYPE::HORIZONTAL ? step->tarX : step->tarY;
        steps.push_back({index, target - anchors[index]});
        anchors[index] = target;
    }
    return steps;
}

}  // namespace

float DragLengthForCells(int cells, float sizeOfOneUnit) {
    const float half = sizeOfOneUnit * 0.5f;
    const float magnitude = (std::abs(cells) + 0.5f) * half;
    return cells < 0 ? -magnitude : magnitude;
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    const int first = options.firstLevel;
    int last = options.lastLevel;
    if (last > Unblock_GameManager::kLastLevel) {
        out << "unblock: Next stops at level " << Unblock_GameManager::kLastLevel << "; playing up to it\n";
        last = Unblock_GameManager::kLastLevel;
    }
    if (first > last) {
        out << "unblock: no levels to play\n";
        return 2;
    }
    // Full-screen ads close by themselves once they may, so the robot only waits them out.
    const bool autoClose = Settings::Current().adSimulator.autoClose;
    const bool drawing = Engine::drawEnabled;
    Settings::Current().adSimulator.autoClose = true;
    // The store is the one the command line chose: a store of its own, or --data-dir's file.
    Shell::CreatePersistentServices();
    Shell::LoadWallet();
    // As a player who has reached the first level of the range.
    PlayerPrefs::SetInt(Unblock_GameManager::kFirstRunKey, 1);
    PlayerPrefs::SetInt(Unblock_GameManager::LevelKEY, first);
    Engine::drawEnabled = false;
    if (!SceneManager::LoadScene(kSceneName)) {
        Engine::drawEnabled = drawing;
        Settings::Current().adSimulator.autoClose = autoClose;
        return 2;
    }

    int won = 0, exact = 0, totalMoves = 0, totalMinimum = 0;
    for (int level = first; level <= last; ++level) {
        const bool ready = Robot::WaitFor(
            [level] {
                DismissRatePrompt();
                return ReadyToPlay(level);
            },
            kWaitSeconds);
        Unblock_GameManager* manager = Unblock_GameManager::Instance();
        if (!ready || !manager) {
            out << "level " << level << ": did not start\n";
            break;
        }
        Screenshot(options, "level" + std::to_string(level) + "-start.png");
        Engine::drawEnabled = false;

        const int stated = manager->levelMap.minMoves;
        int solverMinimum = -1;
        const bool tutorial = CONFIG::isInTutorial;
        const std::vector<CarMove> moves = PlanMoves(*manager, &solverMinimum);
        std::string error;
        int played = 0;
        for (const CarMove& move : moves) {
            if (!PlayMove(*manager, move, &error)) break;
            ++played;
        }
        UnBlock_UIController* ui = manager->ui;
        const bool popup = error.empty() && Robot::WaitFor(
                                                [ui] {
                                                    return ui && ui->winUI &&
                                                           ui->winUI->gameObject->activeInHierarchy() &&
                                                           !Tweens::IsTweening(ui->winUI->containerUI);
                                                },
                                                5.f);
        totalMoves += played;
        totalMinimum += stated;
        // A tutorial level's least is its script: only the script's car can be picked.
        const int least = tutorial ? static_cast<int>(moves.size()) : stated;
        out << "level " << level << ": moves " << played << " (min " << stated;
        if (tutorial && least != stated) out << ", tutorial script " << least;
        if (solverMinimum != stated) out << ", solver " << solverMinimum;
        out << ") " << (popup ? "won" : "not won");
        if (!error.empty()) out << " (" << error << ")";
        out << "\n";
        if (!popup) break;
        ++won;
        if (played == least) ++exact;

        Robot::WaitSeconds(1.f);  // the stars
        Screenshot(options, "level" + std::to_string(level) + ".png");
        Engine::drawEnabled = false;
        if (level < last) {
            if (!Robot::TapUI(ui->winUI->nextButton, 2)) {
                out << "level " << level << ": no Next button\n";
                break;
            }
        }
    }
    const int planned = last - first + 1;
    out << "total: " << won << "/" << planned << " won, " << exact << " in their least moves, moves "
        << totalMoves << " (min " << totalMinimum << ")\n";
    Engine::drawEnabled = drawing;
    Settings::Current().adSimulator.autoClose = autoClose;
    return won == planned && exact == planned ? 0 : 1;
}

}  // namespace Velmora::Unblock
