// The robot player: for each level every shape is pressed on in the store, carried by the pointer
// to where its tiles sit over its place in the level file, and let go, through the real input,
// drag events, trigger contacts and tweens; then the win panel's Next button is pressed. The kit's
// robot loop does the rest (adverts, the rate prompt, screenshots, the report).
#include "games/jigsaw/Jigsaw_Robot.h"

#include <ostream>

#include "games/jigsaw/Board.h"
#include "games/jigsaw/Jigsaw_Scene.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/ShapesContainer.h"
#include "games/jigsaw/UIController.h"
#include "games/jigsaw/WinComponent.h"
#include "games/jigsaw/module.h"
#include "games/kit/RobotLoop.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Velmora::Jigsaw {
namespace {

class JigsawDriver : public Kit::RobotDriver {
  public:
    std::string game() const override { return "jigsaw"; }
    std::string sceneName() const override { return kSceneName; }
    int lastLevel() const override { return kLevelCount; }
    void StartAt(int level) override { PlayerPrefs::SetInt(kGameKey, level); }

    // Built, the store slid into view, the header down, nothing over the board.
    bool ReadyToPlay(int level) override {
        Board* board = Board::Instance();
        UIController* ui = UIController::Instance();
        if (!board || !ui || board->level != level || !board->shapesContainer) return false;
        if (board->shapesContainer->listShapes.empty() || Board::state == Board::STATE::WIN) return false;
        if (ui->win && ui->win->isShowing) return false;
        return !Tweens::IsTweening(board->shapesContainer->storeShapes) && !Tweens::IsTweening(ui->header);
    }

    // One drag per shape, in store order, each to its place in the level file.
    bool Plan(int, int* least, std::string* error) override {
        Board* board = Board::Instance();
        shapes_ = board->shapesContainer->listShapes;
        next_ = 0;
        placed_ = 0;
        *least = static_cast<int>(shapes_.size());
        if (shapes_.empty()) *error = board->loadError.empty() ? "no shapes" : board->loadError;
        return !shapes_.empty();
    }

    bool PerformNext(std::string* error) override {
        if (next_ >= shapes_.size()) return false;
        Board* board = Board::Instance();
        Shape* s = shapes_[next_++];
        CarryShape(Canvas::CanvasToScreen(GrabPoint(*s)), Canvas::CanvasToScreen(DropPoint(*s, *board)));
        if (s->shapeTileFitSquare() > 0) {
            *error = "shape " + std::to_string(s->idShape) + " did not fit at its place";
            return false;
        }
        ++placed_;
        return true;
    }

    int movesMade() const override { return placed_; }
    bool WinShown() override {
        UIController* ui = UIController::Instance();
        return ui && ui->win && ui->win->isShowing;
    }
    bool PressNext() override {
        UIController* ui = UIController::Instance();
        return ui && ui->win && Robot::TapUI(ui->win->nextButton, 2);
    }

    Robot::NextMove NextMove() override {
        if (WinShown()) return Robot::Won(UIController::Instance()->win->nextButton);
        Board* board = Board::Instance();
        if (!board || !ReadyToPlay(board->level)) return Robot::WaitingFor("the store at rest");
        for (const Shape* s : board->shapesContainer->listShapes)
            if (s->dragging()) return Robot::WaitingFor("the shape in the finger");
        const Shape* s = board->shapesContainer->FirstUnplaced();
        if (!s) return Robot::WaitingFor("the win panel");
        return Robot::Playing({CarryGesture(Canvas::CanvasToScreen(GrabPoint(*s)),
                                            Canvas::CanvasToScreen(DropPoint(*s, *board)))});
    }

  private:
    std::vector<Shape*> shapes_;
    size_t next_ = 0;
    int placed_ = 0;
};

}  // namespace

// The lift makes the drag begin (and the shape grow to the board's scale) even when its place is
// right above it.
Robot::Gesture CarryGesture(Vec2 from, Vec2 to) {
    const Vec2 lift = from + Canvas::CanvasToScreen({0, 160}) - Canvas::CanvasToScreen({0, 0});
    // Legs of a fortieth of the screen a frame: the shape has grown to the board's scale (0.1 s)
    // long before it arrives.
    return {.kind = "drag",
            .points = {from, lift, to},
            .stepPixels = static_cast<float>(Screen::width) / 40.f,
            .settleFrames = 1};
}

void CarryShape(Vec2 from, Vec2 to) {
    Robot::Perform(CarryGesture(from, to));
}

Robot::NextMove NextMove() {
    JigsawDriver driver;
    return Kit::NextMoveOf(driver);
}

int Autoplay(const RobotOptions& options, std::ostream& out) {
    JigsawDriver driver;
    return Kit::RunRobot(driver, options, out);
}

}  // namespace Velmora::Jigsaw
