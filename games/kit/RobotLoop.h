#pragma once
// The robot player's one loop: a game supplies a driver (is the level ready, plan it, perform the
// next gesture, is the win screen up, press Next); the loop owns everything else the same way for
// every game: the progress it starts from (through the store the command line chose, so
// --data-dir is honoured), waiting out adverts and overlays (the rate prompt is declined as a
// player would), screenshots, timing, one line per level and one total line.
#include <iosfwd>
#include <string>

#include "platform/game_module.h"
#include "platform/robot.h"

namespace Velmora::Kit {

class RobotDriver {
  public:
    virtual ~RobotDriver() = default;
    virtual std::string game() const = 0;       // "sortball": first word of the total line
    virtual std::string sceneName() const = 0;  // the scene to load
    virtual int lastLevel() const = 0;          // Next stops here
    // Stores the game's progress as a player who has reached `level` (its own keys).
    virtual void StartAt(int level) = 0;
    // The scene shows level `level`, set up, with nothing moving.
    virtual bool ReadyToPlay(int level) = 0;
    // Plans the level from what the scene shows; false (with the reason) when there is no plan.
    // `least` is the fewest moves it can be won in (the plan's length when not known better).
    virtual bool Plan(int level, int* least, std::string* error) = 0;
    // Performs the next gesture of the plan and waits for it to settle; false when the plan is done
    // or a gesture failed (then with the reason).
    virtual bool PerformNext(std::string* error) = 0;
    // Moves the scene counted for this level so far.
    virtual int movesMade() const = 0;
    virtual bool WinShown() = 0;
    virtual bool PressNext() = 0;
    // Words added to the level's line (what the driver noticed), may be empty.
    virtual std::string Note() { return {}; }
    // The next move from what the scene shows now, as gestures, without making it (the browser
    // test makes it by touch); planned afresh on every call. Won once the win screen is up.
    virtual Robot::NextMove NextMove() { return Robot::WaitingFor(game() + " offers no next move"); }
};

// What a player does about an open advert or rate prompt: the tap on the advert's close button
// once it is up, or on the prompt's "later"; a wait meanwhile.
Robot::NextMove OverlayMove();
// The driver's next move, or OverlayMove while an advert or the rate prompt is up.
Robot::NextMove NextMoveOf(RobotDriver& driver);

// An advert, the app-open advert or the rate prompt is up.
bool OverlayOpen();
// Declines the rate prompt once it has slid in; true when one was there.
bool DeclineRatePrompt();

// Stores progress as a player who has reached `level`: the level, then the game's first-run marker
// (1), in one write.
void StoreReachedLevel(const char* markerKey, const char* levelKey, int level);

// What every robot run holds for its length, the loop's and an endless game's own (Block Puzzle
// plays whole games, not levels): full-screen adverts close themselves (nobody is there to close
// them) and frames are drawn only for screenshots; both are put back when it ends.
class RobotSession {
  public:
    RobotSession();
    ~RobotSession();
    RobotSession(const RobotSession&) = delete;
    RobotSession& operator=(const RobotSession&) = delete;
    // Loads the game's scene; false, with "GAME autoplay: the scene "NAME" cannot be loaded", when it
    // cannot.
    static bool LoadScene(const std::string& game, const std::string& scene, std::ostream& out);
    // Saves a frame as options.screenshotDir + "/" + file when a folder was given.
    static void Screenshot(const RobotOptions& options, const std::string& file);

  private:
    bool autoClose_, drawing_;
};

struct RobotTiming {
    float readySeconds = 10;  // for a level to come up (past adverts and the rate prompt)
    float winSeconds = 6;     // for the win screen after the last move
    float settleSeconds = 1;  // after the win screen opens (stars, coins) before Next
};

// Plays options.firstLevel..lastLevel (clipped to the driver's last level), pressing Next on every
// win screen but the last one played. 0 when every level was
// won in its least moves, 1 when one was not, 2 when nothing could be played.
int RunRobot(RobotDriver& driver, const RobotOptions& options, std::ostream& out, RobotTiming timing = {});

// A game's two robot entry points over a driver made from a seed: the run's own, and seed 1 for
// the browser's next move (the first level plays the same either way).
template <class Driver>
Robot::NextMove SeededNextMove() {
    Driver driver(1);
    return NextMoveOf(driver);
}
template <class Driver>
int RunSeededRobot(const RobotOptions& options, std::ostream& out) {
    Driver driver(options.seed);
    return RunRobot(driver, options, out);
}

}  // namespace Velmora::Kit
