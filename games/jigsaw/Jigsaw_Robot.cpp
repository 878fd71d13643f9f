// The robot player: for each level every shape is pressed on in the store, carried by the pointer
// to where its tiles sit over its place in the level file, and let go, through the real input,
// drag events, trigger contacts and tweens; then the win panel's Next button is pressed.
#include "games/jigsaw/Jigsaw_Robot.h"

#include <filesystem>
#include <ostream>

#include "games/jigsaw/Board.h"
#include "games/jigsaw/Jigsaw_Scene.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/ShapesContainer.h"
#include "games/jigsaw/UIController.h"
#include "games/jigsaw/WinComponent.h"
#include "games/jigsaw/module.h"
#include "hub/GM_Rate.h"
#include "platform/ad_sdk.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Velmora::Jigsaw {
namespace {

// A full-screen advert is closed once its close button shows; the rate prompt is declined.
void DismissOverlays() {
    MediationSdk& ads = MediationSdk::Instance();
    if (ads.IsShowingFullScreen()) {
        Robot::WaitFor(
            [&] {
                GameObject* close = Robot::FindActive("Close");
                return !ads.IsShowingFullScreen() || close;
            },
            30.f);
        if (ads.IsShowingFullScreen()) Robot::TapUI(Robot::FindActive("Close"), 10);
        Robot::WaitFor([&] { return !ads.IsShowingFullScreen(); }, 5.f);
    }
    for (GM_Rate* rate : FindObjectsOfType<GM_Rate>()) {
        if (!rate->gameObject->activeInHierarchy()) continue;
        Robot::WaitFor([rate] { return !rate->rect || !Tweens::IsTweening(rate->rect); }, 2.f);
        for (Button* button : rate->gameObject->GetComponentsInChildren<Button>())
            if (button->gameObject->name.find("Later") != std::string::npos) {
                Robot::TapUI(button->gameObject, 2);
                break;
            }
        Robot::WaitFor([rate] { return !rate->gameObject->activeInHierarchy(); }, 3.f);
    }
}

// Level `level` is built, its store has slid into view and the header has come down.
bool Ready(int level) {
    Board* board = Board::Instance();
    UIController* ui = UIController::Instance();
    if (!board || !ui || board->level != level || !board->shapesContainer) return false;
    if (board->shapesContainer->listShapes.empty() || Board::state == Board::STATE::WIN) return false;
    if (ui->win && ui->win->isShowing) return false;
    return !Tweens::IsTweening(board->shapesContainer->storeShapes) && !Tweens::IsTweening(ui->header);
}

void Screenshot(const RobotOptions& o, int level) {
    if (o.screenshotDir.empty()) return;
    std::error_code error;  // a folder that cannot be made is reported by the save below
    std::filesystem::create_directories(o.screenshotDir, error);
    Engine::drawEnabled = true;
    Engine::Frame();
    Engine::SaveScreenshot(o.screenshotDir + "/level" + std::to_string(level) + ".png");
    Engine::drawEnabled = false;
}

}  // namespace

// The lift makes the drag begin (and the shape grow to the board's scale) even when its place is
// right above it.
void CarryShape(Vec2 from, Vec2 to) {
    const Vec2 lift = from + Canvas::CanvasToScreen({0, 160}) - Canvas::CanvasToScreen({0, 0});
    Input::Feed({PointerAction::Move, from});
    Input::Feed({PointerAction::Down, from});
    Robot::Frames(1);
    for (int i = 1; i <= 4; ++i) {
        Input::Feed({PointerAction::Move, from + (lift - from) * (float(i) / 4)});
        Robot::Frames(1);
    }
    for (int i = 1; i <= 10; ++i) {
        Input::Feed({PointerAction::Move, lift + (to - lift) * (float(i) / 10)});
        Robot::Frames(1);
    }
    Input::Feed({PointerAction::Up, to});
    Robot::Frames(1);
    Robot::WaitSeconds(0.05f);
}

int Autoplay(const RobotOptions& o, std::ostream& out) {
    PlayerPrefs::SetInt(kGameKey, o.firstLevel);  // as a player who has reached level A
    Engine::drawEnabled = false;
    SceneManager::LoadScene(kSceneName);
    Engine::RunUntil([] { return Board::Instance() != nullptr; }, 120);

    int won = 0, total = 0, failures = 0, drags = 0;
    for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
        ++total;
        DismissOverlays();
        if (!Robot::WaitFor([level] { return Ready(level); }, 5.f)) {
            Board* board = Board::Instance();
            out << "level " << level << ": not reached (the game is at level " << (board ? board->level : 0)
                << (board && !board->loadError.empty() ? ", " + board->loadError : std::string()) << ")\n";
            ++failures;
            break;
        }
        DismissOverlays();
        Board* board = Board::Instance();
        UIController* ui = UIController::Instance();
        const std::vector<Shape*> shapes = board->shapesContainer->listShapes;
        int missed = 0;
        for (Shape* s : shapes) {
            const Vec2 from = Canvas::CanvasToScreen(GrabPoint(*s));
            const Vec2 to = Canvas::CanvasToScreen(DropPoint(*s, *board));
            CarryShape(from, to);
            ++drags;
            if (s->shapeTileFitSquare() > 0) ++missed;
        }
        const bool shown = Robot::WaitFor([ui] { return ui->win && ui->win->isShowing; }, 4.f);
        out << "level " << level << ": " << shapes.size() << " shapes on " << board->levelData.FreeCount()
            << " squares " << (shown ? "won" : "NOT WON")
            << (missed ? " (" + std::to_string(missed) + " missed)" : "") << "\n";
        if (!shown) {
            ++failures;
            break;
        }
        ++won;
        Robot::WaitSeconds(1.6f);  // the stars are up and the buttons have popped in
        Screenshot(o, level);
        if (!Robot::TapUI(ui->win->nextButton, 2)) {
            out << "level " << level << ": the Next button cannot be pressed\n";
            ++failures;
            break;
        }
    }
    out << "jigsaw autoplay: " << won << "/" << total << " levels won, " << drags << " drags\n";
    Engine::drawEnabled = true;
    return failures == 0 && won == o.lastLevel - o.firstLevel + 1 ? 0 : 1;
}

}  // namespace Velmora::Jigsaw
