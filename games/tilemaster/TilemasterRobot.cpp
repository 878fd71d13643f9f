#include "games/tilemaster/TilemasterRobot.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "games/kit/RobotLoop.h"
#include "games/tilemaster/Board.h"
#include "games/tilemaster/GoalTarget.h"
#include "games/tilemaster/TilemasterScene.h"
#include "games/tilemaster/UIController.h"
#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "platform/ad_sdk.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Velmora::Tilemaster {
namespace {

Board* B() {
    return Board::Instance;
}

bool WinShown() {
    return B() && B()->ui && B()->ui->winUI && B()->ui->winUI->isShow;
}
bool LoseShown() {
    return B() && B()->ui && B()->ui->loseUI && B()->ui->loseUI->isShow;
}

// A point of the tile where a tap reaches it and nothing drawn over it.
bool TapPoint(Tile* tile, Vec2* point) {
    Vec2 corners[4];
    UI::ScreenCorners(tile->transform(), corners);
    const Vec2 c = UI::ScreenCenter(tile->transform());
    const float f[][2] = {{0, 0},      {-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f},
                          {0, -0.35f}, {0, 0.35f},     {-0.35f, 0},   {0.35f, 0}};
    const Vec2 u = (corners[1] - corners[0]), v = (corners[3] - corners[0]);
    for (auto& q : f) {
        const Vec2 p = c + u * q[0] + v * q[1];
        if (UI::FindHandler(p, kHandlesClick) == tile->gameObject) {
            *point = p;
            return true;
        }
    }
    return false;
}

// Taps a board tile; true when the board took that very tile.
bool TapTile(int index) {
    Board* b = B();
    Tile* tile = b ? b->TileAt(index) : nullptr;
    if (!tile) return false;
    // A click is refused while the tray is full (a triple waiting to merge): wait for room.
    Robot::WaitFor([] { return !B() || B()->play.GoalTray().Count() < B()->play.GoalTray().Slot(); }, 3.f);
    Vec2 p;
    if (!TapPoint(tile, &p)) {
        Robot::WaitFor([] { return B() && B()->Settled(); }, 3.f);
        if (!TapPoint(tile, &p)) return false;
    }
    Robot::Perform({.kind = "tap", .points = {p}, .settleFrames = 1});
    return B() && B()->play.Tile(index).IsReleased;
}

// The solver's picks from what the board shows (it sees every tile's picture); none when no
// plan wins without aids.
std::vector<int> PicksFromBoard(const TilePlay& play) {
    std::vector<int> kinds(static_cast<size_t>(play.TileCount()));
    std::vector<bool> taken(static_cast<size_t>(play.TileCount()));
    for (int i = 0; i < play.TileCount(); ++i) {
        kinds[static_cast<size_t>(i)] = play.Tile(i).ID;
        taken[static_cast<size_t>(i)] = play.Tile(i).IsReleased;
    }
    DealSolveOptions options;
    options.slot = play.GoalTray().Slot();
    options.reachableOnly = true;
    const DealSolveResult plan = SolveFrom(play.Layout(), kinds, taken, options);
    return plan.winnable() ? plan.picks : std::vector<int>{};
}

void Settle() {
    Robot::WaitFor([] { return !B() || B()->Settled() || WinShown() || LoseShown(); }, 5.f);
}

// The pick a player who plans no further takes: one that completes a triple, else one that makes a
// pair, else the one that uncovers the most.
int GreedyPick(const TilePlay& play) {
    int best = -1, bestScore = -1;
    for (int t = 0; t < play.TileCount(); ++t) {
        if (play.CheckPick(t) != PickRefusal::None) continue;
        bool hidden = false;
        for (int over : play.Layout().DrawnOver(t)) hidden = hidden || !play.Tile(over).IsReleased;
        if (hidden) continue;
        const int have = play.GoalTray().CountOfKind(play.Tile(t).ID);
        int score = (have == 2   ? 3000
                     : have == 1 ? 2000
                                 : 1000) +
                    static_cast<int>(play.Layout().Under(t).size());
        if (score > bestScore) best = t, bestScore = score;
    }
    return best;
}

// Plays one dealt board at a time: the solver's picks (it sees every tile's picture), re-planned
// from what the board shows whenever a tap goes astray; when no plan wins without aids, the extra
// slot, then picks a player would make and a revive when the tray fills.
class TilemasterDriver : public Kit::RobotDriver {
  public:
    std::string game() const override { return "tilemaster"; }
    std::string sceneName() const override { return kSceneName; }
    int lastLevel() const override { return kShippedLevelCount; }
    void StartAt(int level) override { Kit::StoreReachedLevel(Board::kFirstRunKey, Board::GAME, level); }
    bool ReadyToPlay(int level) override {
        return B() && B()->Built() && B()->levelCurrent == level && B()->Settled() && !WinShown() &&
               !LoseShown();
    }
    bool Plan(int level, int* least, std::string* error) override {
        (void)level;
        picks_.clear();
        next_ = 0;
        steps_ = taps_ = pulled_ = revives_ = extraSlots_ = putbacks_ = 0;
        judged_ = false;
        if (!B() || !B()->Built()) {
            *error = "the board is not built";
            return false;
        }
        // Every tile leaves the board once: by a tap, or pulled in by a revive.
        *least = B()->play.TileCount();
        return true;
    }
    bool PerformNext(std::string* error) override {
        if (++steps_ > 6000) {
            *error = "still playing after 6000 steps";
            return false;
        }
        Board* b = B();
        if (!b || !b->Built()) {
            *error = "the board is gone";
            return false;
        }
        if (Tilemaster::WinShown()) return false;
        if (LoseShown()) return Revive(error);
        Settle();
        if (Tilemaster::WinShown()) return false;
        if (LoseShown()) return Revive(error);
        if (b->play.IsTutorial()) return Take(b->play.TutorialTile());  // level 1: the hand's order
        if (next_ < picks_.size()) {
            const int pick = picks_[next_++];
            const size_t before = b->listMovements().size();
            if (Take(pick)) return true;
            // The tap took another tile or none: put a wrong pick back and plan again.
            picks_.clear();
            if (B()->listMovements().size() > before && B()->play.CanPutBack()) {
                Settle();
                if (Robot::TapUI(Robot::FindActive("PutbackButton"), 2)) ++putbacks_;
            }
            return true;
        }
        if (PlanFromBoard()) return true;
        judged_ = true;
        if (b->play.GoalTray().Slot() <= GoalTarget::SlotTotal && BuyExtraSlot()) return true;
        // No plan even with the eighth slot: the picks a player would make, and a revive later.
        const int pick = GreedyPick(b->play);
        if (pick < 0 && Robot::WaitFor(LoseShown, 2.f)) return Revive(error);
        if (pick < 0) {
            *error = "no tile can be picked";
            return false;
        }
        Take(pick);
        return true;
    }
    int movesMade() const override { return taps_ + pulled_; }
    bool WinShown() override { return Tilemaster::WinShown() && B()->ui->winUI->Settled(); }
    bool PressNext() override {
        if (!B()) return false;
        const bool tapped = Robot::TapUI(B()->ui->winUI->buttonNextPlay->gameObject, 2);
        return tapped && Robot::WaitFor([] { return !Tilemaster::WinShown(); }, 2.f);
    }
    std::string Note() override {
        std::string note = std::to_string(B() ? B()->play.TileCount() : 0) + " tiles";
        if (judged_) note += ", deal judged unwinnable without aids";
        if (extraSlots_) note += ", extra slot";
        if (revives_) note += ", " + std::to_string(revives_) + (revives_ > 1 ? " revives" : " revive");
        if (putbacks_)
            note += ", " + std::to_string(putbacks_) + (putbacks_ > 1 ? " put-backs" : " put-back");
        return note;
    }

    // One tap: the hand's tile on the tutorial level, else the solver's next pick (the picks a
    // player who plans no further makes when no plan wins without aids).
    Robot::NextMove NextMove() override {
        if (WinShown()) return Robot::Won(B()->ui->winUI->buttonNextPlay->gameObject);
        Board* b = B();
        if (!b || !b->Built() || !b->Settled() || Tilemaster::WinShown() || LoseShown())
            return Robot::WaitingFor("the board at rest");
        if (b->play.GoalTray().Count() >= b->play.GoalTray().Slot())
            return Robot::WaitingFor("room in the tray");
        int tile = -1;
        if (b->play.IsTutorial()) {
            tile = b->play.TutorialTile();
        } else {
            const std::vector<int> picks = PicksFromBoard(b->play);
            tile = picks.empty() ? GreedyPick(b->play) : picks.front();
        }
        Vec2 p;
        if (tile < 0 || !b->TileAt(tile) || !TapPoint(b->TileAt(tile), &p))
            return Robot::WaitingFor("a tile to tap");
        return Robot::Playing({{.kind = "tap", .points = {p}, .settleFrames = 1}});
    }

  private:
    bool Take(int tile) {
        if (!TapTile(tile)) return false;
        ++taps_;
        return true;
    }
    bool PlanFromBoard() {
        picks_ = PicksFromBoard(B()->play);
        next_ = 0;
        return !picks_.empty();
    }
    bool BuyExtraSlot() {
        GameObject* addSlot = Robot::FindActive("AddSlotButton");
        if (!addSlot || !Robot::TapUI(addSlot, 2)) return false;
        Robot::WaitFor([] { return B()->play.GoalTray().Slot() > GoalTarget::SlotTotal; }, 30.f);
        if (B()->play.GoalTray().Slot() <= GoalTarget::SlotTotal) return false;
        ++extraSlots_;
        return true;
    }
    bool Revive(std::string* error) {
        Robot::WaitFor([] { return !Tweens::IsTweening(B()->ui->loseUI->content); }, 2.f);
        const size_t before = B()->listMovements().size();
        if (!Robot::TapUI(Robot::FindActive("ReviveButton"), 2)) {
            *error = "no Revive button to press";
            return false;
        }
        Robot::WaitFor([] { return !LoseShown(); }, 3.f);
        Robot::WaitSeconds(0.6f);
        Settle();
        ++revives_;
        pulled_ += static_cast<int>(B()->listMovements().size() - before);
        picks_.clear();
        return true;
    }

    std::vector<int> picks_;
    size_t next_ = 0;
    int steps_ = 0, taps_ = 0, pulled_ = 0, revives_ = 0, extraSlots_ = 0, putbacks_ = 0;
    bool judged_ = false;
};

}  // namespace

Robot::NextMove NextMove() {
    TilemasterDriver driver;
    return Kit::NextMoveOf(driver);
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    TilemasterDriver driver;
    Kit::RobotTiming timing;
    timing.readySeconds = 30;
    return Kit::RunRobot(driver, options, out, timing);
}

}  // namespace Velmora::Tilemaster
