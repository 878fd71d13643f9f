/*
 * Plays a range of levels through a game's driver and reports how each went. RunRobot sets up a
 * RobotSession, loads the scene, and for each level waits until it is ready, asks the driver for a
 * plan, performs the moves, waits for the win and presses Next. Rate prompts and adverts can cover
 * the game at any time, so the readiness check clears the prompt and waits for the rest.
 * NextMoveOf serves callers that want only the next move described, with overlays coming before
 * the game.
 */
#include "games/kit/RobotLoop.h"

#include <chrono>
#include <filesystem>
#include <ostream>

#include "hub/GM_Rate.h"
#include "platform/ad_sdk.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Velmora::Kit {

namespace {

// A prompt that exists but is hidden counts as closed.
GM_Rate* OpenRatePrompt() {
    GM_Rate* rate = FindObjectOfType<GM_Rate>();
    return rate && rate->gameObject->activeInHierarchy() ? rate : nullptr;
}

}  // namespace

// Both keys go in one call, so the level is stored together with its marker.
void StoreReachedLevel(const char* markerKey, const char* levelKey, int level) {
    PlayerPrefs::SetMany({{levelKey, level}, {markerKey, 1}});
}

// The initialisers save both settings before the body changes them; the destructor puts them back.
RobotSession::RobotSession()
    : autoClose_(Settings::Current().adSimulator.autoClose), drawing_(Engine::drawEnabled) {
    Settings::Current().adSimulator.autoClose = true;
    Engine::drawEnabled = false;
}

RobotSession::~RobotSession() {
    Engine::drawEnabled = drawing_;
    Settings::Current().adSimulator.autoClose = autoClose_;
}

bool RobotSession::LoadScene(const std::string& game, const std::string& scene, std::ostream& out) {
    if (SceneManager::LoadScene(scene)) return true;
    out << game << " autoplay: the scene \"" << scene << "\" cannot be loaded\n";
    return false;
}

void RobotSession::Screenshot(const RobotOptions& options, const std::string& file) {
    if (options.screenshotDir.empty()) return;
    std::error_code error;  // a folder that cannot be made is reported by the save below
    std::filesystem::create_directories(options.screenshotDir, error);
    // Drawing is off during a session, so it is switched on for the one frame that gets saved.
    Engine::drawEnabled = true;
    Engine::Frame();
    Engine::SaveScreenshot(options.screenshotDir + "/" + file);
    Engine::drawEnabled = false;
}

bool OverlayOpen() {
    return MediationSdk::Instance().IsShowingFullScreen() || AppOpenSimulator::IsShowing() ||
           OpenRatePrompt();
}

// True means a prompt was open when the call began, even if it has just been closed, so the caller
// should look again before going on.
bool DeclineRatePrompt() {
    GM_Rate* rate = OpenRatePrompt();
    if (!rate) return false;
    if (rate->rect && Tweens::IsTweening(rate->rect)) return true;  // still sliding in
    for (Button* button : rate->gameObject->GetComponentsInChildren<Button>()) {
        const std::string& name = button->gameObject->name;
        // Matches any part of the name, case included; the first such button is tapped.
        if (name.find("Later") != std::string::npos || name.find("Close") != std::string::npos ||
            name.find("No") != std::string::npos) {
            Robot::TapUI(button->gameObject, 2);
            Robot::WaitFor([rate] { return !rate->gameObject->activeInHierarchy(); }, 3.f);
            break;
        }
    }
    return true;
}

// Describes the tap that would clear the overlay but performs nothing. The rate prompt is looked
// at first, then a close button.
Robot::NextMove OverlayMove() {
    const auto tap = [](const GameObject* o) {
        return Robot::Playing({{.kind = "close", .points = {Robot::ScreenOfUI(o->transform)}}});
    };
    if (GM_Rate* rate = OpenRatePrompt()) {
        if (rate->rect && Tweens::IsTweening(rate->rect))
            return Robot::WaitingFor("the rate prompt sliding in");
        for (Button* button : rate->gameObject->GetComponentsInChildren<Button>()) {
            const std::string& name = button->gameObject->name;
            if (name.find("Later") != std::string::npos || name.find("Close") != std::string::npos ||
                name.find("No") != std::string::npos)
                return tap(button->gameObject);
        }
        return Robot::WaitingFor("a way to decline the rate prompt");
    }
    if (const GameObject* close = Robot::FindActive("Close")) return tap(close);
    return Robot::WaitingFor("the advert's close button");
}

Robot::NextMove NextMoveOf(RobotDriver& driver) {
    if (OverlayOpen()) return OverlayMove();
    return driver.NextMove();
}

int RunRobot(RobotDriver& driver, const RobotOptions& options, std::ostream& out, RobotTiming timing) {
    const int first = options.firstLevel;
    // Asking for levels 1 to 50 from a driver that ends at 30 plays 1 to 30, and the summary
    // counts 30 planned levels.
    const int last = std::min(options.lastLevel, driver.lastLevel());
    if (options.lastLevel > last)
        out << driver.game() << ": Next stops at level " << driver.lastLevel() << "; playing up to it\n";
    if (first > last) {
        out << driver.game() << " autoplay: no levels to play\n";
        return 2;
    }
    // Created after the range check and destroyed on every way out below, so the settings come
    // back after a failure too.
    const RobotSession session;
    const auto started = std::chrono::steady_clock::now();

    driver.StartAt(first);
    if (!RobotSession::LoadScene(driver.game(), driver.sceneName(), out)) return 2;

    int won = 0, least = 0, movesTotal = 0, leastTotal = 0;
    for (int level = first; level <= last; ++level) {
        const bool ready = Robot::WaitFor(
            [&driver, level] {
                // After handling a prompt this says not ready, so the level is examined afresh on
                // the next poll.
                if (DeclineRatePrompt()) return false;
                return !OverlayOpen() && driver.ReadyToPlay(level);
            },
            timing.readySeconds);
        if (!ready) {
            out << "level " << level << ": did not start\n";
            break;
        }
        int leastMoves = 0;
        std::string error;
        if (!driver.Plan(level, &leastMoves, &error)) {
            out << "level " << level << ": no plan: " << error << "\n";
            break;
        }
        // A false return means either that the moves are done or that one failed; the error text
        // tells them apart.
        while (driver.PerformNext(&error)) {
        }
        // After a failed move there is no win to wait for, so the wait is skipped.
        const bool shown =
            error.empty() && Robot::WaitFor([&driver] { return driver.WinShown(); }, timing.winSeconds);
        const int made = driver.movesMade();
        movesTotal += made;
        leastTotal += leastMoves;
        out << "level " << level << ": moves " << made << " (least " << leastMoves << ") "
            << (shown ? "won" : "NOT WON");
        if (!error.empty()) out << " (" << error << ")";
        if (std::string note = driver.Note(); !note.empty()) out << " " << note;
        out << "\n";
        // The run ends here, and the levels not reached count against it in the summary.
        if (!shown) break;
        ++won;
        if (made == leastMoves) ++least;
        // Gives the win screen time to settle before the picture is taken.
        Robot::WaitSeconds(timing.settleSeconds);
        RobotSession::Screenshot(options, "level" + std::to_string(level) + ".png");
        // Next is not pressed after the last level, as nothing follows it in this run.
        if (level < last && !driver.PressNext()) {
            out << "level " << level << ": the Next button cannot be pressed\n";
            break;
        }
    }
    const int planned = last - first + 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out << driver.game() << " autoplay: " << won << "/" << planned << " levels won, " << least
        << " in their least moves, " << movesTotal << " moves (least " << leastTotal << "), " << seconds
        << " s\n";
    // Success needs every level won in its least moves: for levels 3 to 7, 5 are planned, and 5
    // won with 4 in least moves still gives 1.
    return won == planned && least == planned ? 0 : 1;
}

}  // namespace Velmora::Kit
