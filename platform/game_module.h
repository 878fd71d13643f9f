#pragma once
// What a game offers the app besides its scene: its command-line tools. The app keeps one
// of these per game (app/games.cpp); platform code never names a game.
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/painter.h"
#include "platform/robot.h"

namespace Velmora {

struct RobotOptions {
    int firstLevel = 1;
    int lastLevel = 1;
    unsigned seed = 1;
    std::string screenshotDir;  // when set, the robot saves a frame of each won level there
    int games = 0;              // endless games: how many whole games to play (--games N)
};

struct GameModule {
    std::string folder;     // the name on the command line: "mygame"
    std::string sceneName;  // the scene's name, the hub's title: "My Game"
    // The hub's registry entry: how many levels it offers, the preference key holding the level
    // reached, its accent colour and its avatar drawn at `size` pixels square.
    int levelMax = 0;
    std::string keyLevel;
    // A game without levels names what its key holds instead ("BEST"): the hub shows "BEST 1200".
    std::string valueLabel;
    Color accent = Color::Hex(0x4f8cff);
    std::function<Image(int size)> avatar;
    // What the house adverts say of the game: its title (the scene name when empty) and one line.
    std::string promotionTitle;
    std::string promotionText;
    // Adds the game's scenes to the scene registry.
    std::function<void()> registerScenes;
    // Checks every shipped level; prints one summary line (and one line per failure). 0 = all good.
    std::function<int(std::ostream& out)> verifyLevels;
    // The longer measurements that do not belong in CI (winnability over many random deals, samples
    // of generated levels); prints its figures. 0 = every level meets its targets.
    std::function<int(std::ostream& out)> surveyLevels;
    // Prints a solution of one level. 0 = solved.
    std::function<int(int level, std::ostream& out)> solve;
    // Solver benchmark over the shipped levels.
    std::function<int(std::ostream& out)> benchSolve;
    // The robot player: plays levels through the real scene and input. 0 = every level won.
    std::function<int(const RobotOptions& options, std::ostream& out)> autoplay;
    // The robot's next move on the game's scene as it stands, as data (the browser test makes it
    // by touch through the page's query hook).
    std::function<Robot::NextMove()> nextMove;
};

}  // namespace Velmora
