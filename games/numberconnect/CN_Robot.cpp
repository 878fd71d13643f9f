// The robot player's driver for the kit's robot loop: each level's chain, found by the solver from
// the level the scene shows, is drawn with a finger through the real input, physics queries and
// step rule, one stroke at a time: a press on the chain's end and a drag through the next cells,
// lifting now and then and pressing again where it stopped. On the guided levels it follows the
// hint hand. A move is one link of the chain, so a level's least is its largest number less one.
#include <ostream>
#include <random>

#include "games/kit/RobotLoop.h"
#include "games/numberconnect/CN_GameManager.h"
#include "games/numberconnect/CN_Point.h"
#include "games/numberconnect/CN_Scene.h"
#include "games/numberconnect/CN_UIController.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Solver.h"
#include "platform/preferences.h"
#include "platform/robot.h"

namespace Velmora::ChainsNumber {
namespace {

// Frames of drag from one cell to the next: short enough for a finger, long enough that a
// diagonal step never passes over a side cell's touch area.
constexpr int kStepsPerCell = 3;

Vec2 ScreenOf(const CN_Point* p) {
    const Vec3 w = p->transform().position();
    return Robot::ScreenOfWorld({w.x, w.y});
}

class CN_Driver : public Kit::RobotDriver {
  public:
    explicit CN_Driver(unsigned seed) : rng_(seed) {}

    std::string game() const override { return "numberconnect"; }
    std::string sceneName() const override { return kSceneName; }
    int lastLevel() const override { return kLevelCount; }

    void StartAt(int level) override {
        if (!PlayerPrefs::HasKey(kGameKey))
            PlayerPrefs::SetMany({{CN_GameManager::LEVELKEY, 1},
                                  {CN_GameManager::HINTKEY, kFirstHints},
                                  {CN_GameManager::BackgroundKey, std::string("0")},
                                  {CN_GameManager::SkinButton, std::string("Dark")},
                                  {kGameKey, 1}});
        PlayerPrefs::SetInt(CN_GameManager::MAXKEY, level);
    }

    bool ReadyToPlay(int level) override {
        CN_GameManager* m = CN_GameManager::Instance;
        CN_UIController* ui = CN_UIController::Instance;
        return m && ui && m->pLevel == level && m->isFinishLoad && !m->win && ui->win &&
               !ui->win->gameObject->activeSelf();
    }

    bool Plan(int, int* least, std::string* error) override {
        CN_GameManager* m = CN_GameManager::Instance;
        strokes_.clear();
        next_ = 0;
        lifts_ = 0;
        if (!m->loadError.empty()) {
            *error = "not loaded: " + m->loadError;
            return false;
        }
        const CountResult solved = CountSolutions(m->LevelCurrent, 1);
        if (solved.solutions == 0) {
            *error = "the solver finds no solution";
            return false;
        }
        guided_ = CONFIG::isInTutorial;
        // Stretches of 4 to 14 links, each starting on the cell where the last one stopped.
        const std::vector<int>& chain = solved.chains.front();
        std::uniform_int_distribution<int> stretch(4, 14);
        for (size_t from = 0; from + 1 < chain.size();) {
            const size_t to = std::min(chain.size() - 1, from + static_cast<size_t>(stretch(rng_)));
            strokes_.emplace_back(chain.begin() + static_cast<long>(from),
                                  chain.begin() + static_cast<long>(to) + 1);
            from = to;
        }
        *least = static_cast<int>(chain.size()) - 1;
        return true;
    }

    bool PerformNext(std::string* error) override {
        CN_GameManager* m = CN_GameManager::Instance;
        if (!m || next_ >= strokes_.size() || m->win) return false;
        const std::vector<int>& stroke = strokes_[next_++];
        Vec2 at = ScreenOf(m->listPoints[static_cast<size_t>(stroke.front())]);
        Robot::Press(at);
        for (size_t k = 1; k < stroke.size(); ++k) {
            int cell = stroke[k];
            // On a guided level the finger goes where the hand shows.
            if (guided_ && !m->board.TutorialQueue().empty()) cell = m->board.TutorialQueue().front();
            const Vec2 to = ScreenOf(m->listPoints[static_cast<size_t>(cell)]);
            for (int s = 1; s <= kStepsPerCell; ++s)
                Robot::MoveTo(at + (to - at) * (static_cast<float>(s) / kStepsPerCell));
            at = to;
        }
        Robot::Release(at);
        if (next_ < strokes_.size()) ++lifts_;
        const size_t reached = m->stackPoints.size();
        const size_t wanted = static_cast<size_t>(movesSoFar() + 1);
        if (reached != wanted) {
            *error = "the chain stopped at " + std::to_string(reached) + " of " + std::to_string(wanted) +
                     " cells";
            return false;
        }
        return true;
    }

    int movesMade() const override {
        const CN_GameManager* m = CN_GameManager::Instance;
        return m && !m->stackPoints.empty() ? static_cast<int>(m->stackPoints.size()) - 1 : 0;
    }

    bool WinShown() override {
        CN_UIController* ui = CN_UIController::Instance;
        if (!ui || !ui->win || !ui->win->isShowing || ui->win->btn.empty()) return false;
        return ui->win->btn.back()->localScale.x > 0.99f;  // Next has grown in
    }

    bool PressNext() override {
        CN_UIController* ui = CN_UIController::Instance;
        if (!ui || !ui->win || ui->win->btn.empty() || !Robot::TapUI(ui->win->btn.back()->gameObject, 1))
            return false;
        return Robot::WaitFor([ui] { return !ui->win->gameObject->activeSelf(); }, 2.0f);
    }

    std::string Note() override {
        std::string note = std::to_string(lifts_) + (lifts_ == 1 ? " lift" : " lifts");
        if (guided_) note += ", guided";
        return note;
    }

    // The rest of the chain in one stroke from its head: the hand's cells on a guided level, else
    // the solver's chain when the chain drawn so far begins it.
    Robot::NextMove NextMove() override {
        if (WinShown()) return Robot::Won(CN_UIController::Instance->win->btn.back()->gameObject);
        CN_GameManager* m = CN_GameManager::Instance;
        if (!m || !ReadyToPlay(m->pLevel) || m->stackPoints.empty()) return Robot::WaitingFor("the level");
        if (!m->loadError.empty()) return Robot::WaitingFor("a level that loads: " + m->loadError);
        std::vector<int> rest;
        if (CONFIG::isInTutorial) {
            rest.assign(m->board.TutorialQueue().begin(), m->board.TutorialQueue().end());
        } else {
            const CountResult solved = CountSolutions(m->LevelCurrent, 1);
            if (solved.solutions == 0) return Robot::WaitingFor("a chain the solver finds");
            const std::vector<int>& chain = solved.chains.front();
            const size_t drawn = m->stackPoints.size();
            for (size_t i = 0; i < drawn; ++i)
                if (i >= chain.size() || m->listPoints[static_cast<size_t>(chain[i])] != m->stackPoints[i])
                    return Robot::WaitingFor("a chain the solver's goes on from");
            rest.assign(chain.begin() + static_cast<long>(drawn), chain.end());
        }
        if (rest.empty()) return Robot::WaitingFor("the win screen");
        Robot::Gesture stroke{.kind = "drag", .steps = kStepsPerCell, .settleFrames = 1};
        stroke.points.push_back(ScreenOf(m->stackPoints.back()));
        for (int cell : rest) stroke.points.push_back(ScreenOf(m->listPoints[static_cast<size_t>(cell)]));
        return Robot::Playing({stroke});
    }

  private:
    // Links the strokes drawn so far cover.
    int movesSoFar() const {
        int links = 0;
        for (size_t i = 0; i < next_; ++i) links += static_cast<int>(strokes_[i].size()) - 1;
        return links;
    }

    std::mt19937 rng_;
    std::vector<std::vector<int>> strokes_;
    size_t next_ = 0;
    int lifts_ = 0;
    bool guided_ = false;
};

}  // namespace

Robot::NextMove NextMove() {
    return Kit::SeededNextMove<CN_Driver>();
}

int Autoplay(const RobotOptions& o, std::ostream& out) {
    return Kit::RunSeededRobot<CN_Driver>(o, out);
}

}  // namespace Velmora::ChainsNumber
