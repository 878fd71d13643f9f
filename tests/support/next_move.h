#pragma once
// A first visit played the way the browser test plays it: the game is entered from the hub's
// button, and its level 1 is won with nothing but the moves its robot reports (GameModule::
// nextMove), each made as a finger would; then the win screen's Next. Run natively, it shows that
// the reported positions are the ones the game takes.
#include <functional>
#include <set>
#include <string>

#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "platform/game_module.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "tests/support/hub_entry.h"

namespace Velmora::Testing {

struct FirstLevelByMoves {
    bool entered = false;  // the hub's button opened the game
    bool won = false;      // the robot reported the level won (or `done` held)
    bool wentOn = false;   // Next was tapped and the next level has a move to make
    int moves = 0;         // moves made, popups closed included
    int paid = 0;          // coins the win added
    std::set<std::string> kinds;
    std::string stuck;  // what the robot waited for when it gave up
};

// `done`, when given, ends the play instead of a win (Block Puzzle: a game without levels).
inline FirstLevelByMoves PlayFirstLevelByMoves(const GameModule& module,
                                               const std::function<bool()>& done = {}, int maxMoves = 100) {
    FirstLevelByMoves r;
    ListOnlyInHub(module);
    if (module.registerScenes) module.registerScenes();
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();  // a first start
    const auto cleanUp = [&] {
        DataGW::Clear();
        MenuPanel::openMenu = nullptr;
        GM_Utils::loaded = wasLoaded;
    };
    const auto next = [&](Robot::NextMove* move) {
        const bool got = Robot::WaitFor(
            [&] {
                *move = module.nextMove();
                return move->state != Robot::NextMove::State::Wait;
            },
            15.f);
        if (!got) r.stuck = move->why;
        return got;
    };
    if (!SceneManager::LoadSceneNow("Menu")) return cleanUp(), r;
    Robot::WaitSeconds(0.5f);
    ButtonGame* button = HubButton(module.sceneName);
    if (!button) return cleanUp(), r;
    button->Enter();
    r.entered = Robot::WaitFor([&] { return SceneManager::ActiveSceneName() == module.sceneName; }, 10.f);
    if (!r.entered) return cleanUp(), r;
    const int coins = GM_Utils::COIN;
    Robot::NextMove move;
    while (r.moves < maxMoves) {
        if (done && done()) {
            r.won = true;
            break;
        }
        if (!next(&move)) break;
        if (move.state == Robot::NextMove::State::Won) {
            r.won = true;
            break;
        }
        for (const Robot::Gesture& g : move.gestures) {
            r.kinds.insert(g.kind);
            Robot::Perform(g);
        }
        ++r.moves;
        Robot::WaitSeconds(0.05f);
    }
    r.paid = GM_Utils::COIN - coins;
    if (r.won && !done) {
        // As the browser test does: the win screen comes to rest, then its Next as reported now.
        Robot::WaitSeconds(1.f);
        move = module.nextMove();
        for (const Robot::Gesture& g : move.gestures) Robot::Perform(g);
        if (move.gestures.empty()) r.stuck = "a Next button on the win screen";
        // Adverts and popups between the levels are closed as they come; the win screen may
        // still report itself a moment while it goes.
        for (int closes = 0; closes < 20 && !r.wentOn; ++closes) {
            if (!Robot::WaitFor(
                    [&] {
                        move = module.nextMove();
                        return move.state == Robot::NextMove::State::Play;
                    },
                    15.f)) {
                r.stuck = "the next level: " + move.why;
                break;
            }
            bool closing = true;
            for (const Robot::Gesture& g : move.gestures) closing = closing && g.kind == "close";
            r.wentOn = !closing;
            if (closing)
                for (const Robot::Gesture& g : move.gestures) Robot::Perform(g);
        }
        if (r.wentOn) r.stuck.clear();
    }
    cleanUp();
    return r;
}

}  // namespace Velmora::Testing
