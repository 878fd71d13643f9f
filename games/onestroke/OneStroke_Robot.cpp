/*
 * Plays One Stroke by itself, turning a stroke from the solver into finger gestures on the real
 * scene. In a planned run Driver solves the level once, keeps the path and plays it in one or two
 * gestures; NextMove instead works out a single move from the popups and the board as they stand
 * at each call. Both get their screen points from StrokeThrough, so the level's markers must be in
 * listBalls first. ReadyToPlay has to hold before Plan, and Plan has to succeed before
 * PerformNext.
 */
#include "games/onestroke/OneStroke_Robot.h"

#include <algorithm>

#include "games/kit/RobotLoop.h"
#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/OneStroke_UIController.h"
#include "games/onestroke/rules/OneStroke_Solver.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/tween.h"

namespace Velmora::OneStroke {
namespace {

// Presses the first vertex of a stroke the solver found and drags through the others. On every
// third level the finger lifts halfway and presses again on the next vertex, which goes on from
// the stroke's head.
// A stroke through the vertices named, pressed on the first.
bool StrokeThrough(const OneStroke_GameManager& m, const std::vector<std::string>& vertices,
                   Robot::Gesture* out, std::string* error) {
    *out = {.kind = "drag", .stepPixels = 12, .settleFrames = 1};
    for (const std::string& v : vertices) {
        auto it = m.listBalls.find(v);
        if (it == m.listBalls.end()) {
            *error = "vertex " + v + " is not on the board";
            return false;
        }
        // The point is fixed when the gesture is built, so the markers and the camera must stay
        // put until it has been played.
        out->points.push_back(Robot::ScreenOfWorld(it->second->GetPosition()));
    }
    return true;
}

// A popup's OK button: "OK" on the game's own popups, "Ok" on the house message popup.
Transform* OkOf(OneStroke_Popup* popup) {
    Transform* ok = popup->content->Find("OK");
    return ok ? ok : popup->content->Find("Ok");
}

class Driver : public Kit::RobotDriver {
  public:
    explicit Driver(unsigned seed) : seed_(seed) {}
    std::string game() const override { return "onestroke"; }
    std::string sceneName() const override { return kSceneName; }
    int lastLevel() const override { return OneStroke_GameManager::AllLevel; }

    void StartAt(int level) override {
        Kit::StoreReachedLevel(OneStroke_GameManager::GameName, OneStroke_GameManager::LevelUnlock_KEY,
                               level);
    }

    bool ReadyToPlay(int level) override {
        auto* m = OneStroke_GameManager::Instance;
        auto* ui = OneStroke_UIController::Instance;
        if (!m || !ui || m->pLevel != level || ui->winPopup->isShowing) return false;
        if (!m->levelMain) return !m->loadError.empty();  // Plan says why
        return true;
    }

    bool Plan(int level, int* least, std::string* error) override {
        auto* m = OneStroke_GameManager::Instance;
        ui_ = OneStroke_UIController::Instance;
        if (!m->levelMain) {
            *error = "not loaded: " + m->loadError;
            return false;
        }
        // Start where the seed says among the vertices a stroke can start from.
        const OneStroke_Solver solver(*m->levelMain);
        SolveResult solution = solver.Solve();
        if (solution.solved && !solution.starts.empty()) {
            // The product wraps in unsigned arithmetic and the remainder keeps the index inside
            // starts. With seed 0, level 1 and four starts it is 40503 % 4 = 3, the last of them.
            const size_t pick = (seed_ * 2654435761u + unsigned(level) * 40503u) % solution.starts.size();
            if (SolveResult other = solver.Solve(solution.starts[pick]); other.solved) solution = other;
        }
        if (!solution.solved) {
            *error = "the solver finds no stroke";
            return false;
        }
        path_ = solution.path;
        *least = int(path_.size()) - 1;
        // lift_ is the index of the second gesture's first vertex. Level 3 with a path of 9
        // vertices gives 4, so the gestures cover vertices 0 to 3 and 4 to 8. On other levels, or
        // with fewer than 4 vertices, it equals the path's size and one gesture covers everything.
        lift_ = (level % 3 == 0 && path_.size() >= 4) ? path_.size() / 2 : path_.size();
        gestures_ = lift_ < path_.size() ? 2 : 1;
        done_ = 0;
        DismissTutorials();
        return true;
    }

    bool PerformNext(std::string* error) override {
        // False with error untouched means the plan is used up; a stroke that can't be built sets
        // error and leaves done_ as it was.
        if (done_ >= gestures_) return false;
        const size_t from = done_ == 0 ? 0 : lift_, to = done_ == 0 ? lift_ : path_.size();
        Robot::Gesture stroke;
        const std::vector<std::string> part(path_.begin() + long(from), path_.begin() + long(to));
        if (!StrokeThrough(*OneStroke_GameManager::Instance, part, &stroke, error)) return false;
        Robot::Perform(stroke);
        ++done_;
        return true;
    }

    int movesMade() const override {
        auto* m = OneStroke_GameManager::Instance;
        // The path lists vertices, so n of them make n - 1 moves, and a lone pressed vertex counts
        // as 0.
        return m && !m->board.Path().empty() ? int(m->board.Path().size()) - 1 : 0;
    }
    bool WinShown() override { return ui_ && ui_->winPopup->isShowing; }
    bool PressNext() override {
        if (!ui_ || !Robot::TapUI(ui_->winPopup->nextBtn->gameObject, 1)) return false;
        return Robot::WaitFor([this] { return !ui_->winPopup->gameObject->activeSelf(); }, 2.f);
    }
    std::string Note() override {
        return "from " + (path_.empty() ? std::string("-") : path_.front()) +
               (gestures_ > 1 ? ", lifted once" : "");
    }

    // The whole stroke in one gesture; one the board has begun goes on from its head when it
    // follows the solver's stroke from the same start, and a tutorial popup is closed first.
    Robot::NextMove NextMove() override {
        auto* m = OneStroke_GameManager::Instance;
        ui_ = OneStroke_UIController::Instance;
        // The win is tested first because ReadyToPlay is false while the win popup shows, which
        // would otherwise be reported as waiting for the level.
        if (WinShown()) return Robot::Won(ui_->winPopup->nextBtn->gameObject);
        if (!m || !ui_ || !ReadyToPlay(m->pLevel)) return Robot::WaitingFor("the level");
        // ReadyToPlay also accepts a level that failed to load, so this test must come before
        // levelMain is dereferenced below.
        if (!m->levelMain) return Robot::WaitingFor("a level that loads: " + m->loadError);
        for (OneStroke_Popup* popup :
             {ui_->tutorialDir, ui_->tutorialRepeat, ui_->popupLevel1, ui_->popupNotify}) {
            if (!popup || !popup->IsShowing()) continue;
            if (Tweens::IsTweening(popup->content)) return Robot::WaitingFor("a popup coming in");
            if (Transform* ok = OkOf(popup))
                return Robot::Playing({{.kind = "close", .points = {Robot::ScreenOfUI(*ok)}}});
        }
        const std::vector<std::string>& drawn = m->board.Path();
        const OneStroke_Solver solver(*m->levelMain);
        const SolveResult solution = solver.Solve(drawn.empty() ? std::string() : drawn.front());
        if (!solution.solved) return Robot::WaitingFor("a stroke the solver finds");
        // The size test guards std::equal, which reads as many names from the solver's path as the
        // board has drawn.
        if (drawn.size() > solution.path.size() ||
            !std::equal(drawn.begin(), drawn.end(), solution.path.begin()))
            return Robot::WaitingFor("a board the solver's stroke goes on from");
        // The head is pressed again to carry on. With 3 vertices drawn of a path of 8, from is 2
        // and the gesture covers vertices 2 to 7; with all 8 drawn nothing is left but the win.
        const size_t from = drawn.empty() ? 0 : drawn.size() - 1;
        if (from + 1 >= solution.path.size()) return Robot::WaitingFor("the win popup");
        Robot::Gesture stroke;
        std::string error;
        const std::vector<std::string> rest(solution.path.begin() + long(from), solution.path.end());
        if (!StrokeThrough(*m, rest, &stroke, &error)) return Robot::WaitingFor(error);
        return Robot::Playing({stroke});
    }

  private:
    // The tutorial popups a level start opens are closed with their OK, as a player would.
    void DismissTutorials() {
        for (OneStroke_Popup* popup :
             {ui_->tutorialDir, ui_->tutorialRepeat, ui_->popupLevel1, ui_->popupNotify}) {
            if (!popup || !popup->IsShowing()) continue;
            // The tap waits for the popup to stop moving, and the next popup waits for this one to
            // close. Both waits are bounded and their results ignored, so a stuck popup delays the
            // plan but doesn't fail it.
            Robot::WaitFor([popup] { return !Tweens::IsTweening(popup->content); }, 1.f);
            if (Transform* ok = OkOf(popup)) Robot::TapUI(ok->gameObject, 1);
            Robot::WaitFor([popup] { return !popup->IsShowing(); }, 1.f);
        }
    }

    unsigned seed_;
    OneStroke_UIController* ui_ = nullptr;
    std::vector<std::string> path_;
    size_t lift_ = 0;
    int gestures_ = 0, done_ = 0;
};

}  // namespace

Robot::NextMove NextMove() {
    return Kit::SeededNextMove<Driver>();
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    return Kit::RunSeededRobot<Driver>(options, out);
}

}  // namespace Velmora::OneStroke
