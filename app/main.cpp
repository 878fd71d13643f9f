// velmora: play in a window, run headless for screenshots, or use the level and robot tools.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/cli.h"
#include "games/kit/ModuleTools.h"
#include "hub/app_shell.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/preferences.h"
#include "platform/settings.h"

using namespace Velmora;

namespace {

// Written to the error stream, so a script reading a command's standard output never takes it for
// a result.
void Usage() {
    std::cerr
        << "usage: velmora [--headless] [--scene NAME] [--frames N] [--screenshot FILE.png]\n"
           "               [--data-dir DIR] [--assets DIR] [--seed N] [--size WxH] [--verbose]\n"
           "       velmora levels verify [GAME...]\n"
           "       velmora levels survey GAME\n"
           "       velmora solve GAME LEVEL\n"
           "       velmora autoplay GAME --levels A-B | autoplay GAME --games N\n"
           "       velmora bench frames | bench roundtrips [ROUNDS] | bench solve GAME | bench GAME\n"
           "       velmora games                         the built games: folder, levels, progress key\n";
}

// Accepts the text only if the number runs to its very end: "12" passes, while "12x" and an empty
// string fail. On failure `out` keeps its old value, so defaults survive.
bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end) return false;
    out = static_cast<int>(v);
    return true;
}

// The app's own options are taken wherever they stand, and other words collect in `command`. An
// unknown "--" word is refused only before the first command word; later it is kept for the
// subcommand. So "autoplay unblock --levels 1-3 --seed 5" leaves the four words up to "1-3" in
// `command` and sets the seed to 5.
bool Parse(int argc, char** argv, App::Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following word as the option's value and moves `i` past it, so the loop does
        // not read it again. Fails when the option is the last word.
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--scene") {
            if (!next(o.scene)) return false;
        } else if (a == "--screenshot") {
            if (!next(o.screenshot)) return false;
        } else if (a == "--data-dir") {
            if (!next(o.dataDir)) return false;
        } else if (a == "--assets") {
            if (!next(o.assetsDir)) return false;
        } else if (a == "--frames") {
            if (!next(v) || !ParseInt(v, o.frames)) return false;
        } else if (a == "--seed") {
            int s = 0;
            if (!next(v) || !ParseInt(v, s)) return false;
            // A negative seed is accepted and wraps round: -1 becomes the largest unsigned value.
            o.seed = static_cast<unsigned>(s);
        } else if (a == "--size") {
            if (!next(v)) return false;
            auto x = v.find('x');
            // "540x960" splits at the x into 540 and 960. Both halves must be whole numbers from
            // 16 to 8192, so "540" and "540x" are refused.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.width) ||
                !ParseInt(v.substr(x + 1), o.height) || o.width < 16 || o.height < 16 || o.width > 8192 ||
                o.height > 8192)
                return false;
        } else if (a.rfind("--", 0) == 0 && o.command.empty()) {
            return false;
        } else {
            o.command.push_back(a);
        }
    }
    return true;
}

int LevelsVerify(const App::Options& o) {
    // Skips the words "levels verify". main has checked that both are there, so the start of the
    // range is valid; with no games named, the list is empty.
    const std::vector<std::string> names(o.command.begin() + 2, o.command.end());
    return Kit::VerifyGames(App::Games(), names, std::cout, std::cerr);
}

int LevelsSurvey(const App::Options& o) {
    // Exactly one game is surveyed, and a missing name takes the same path as an unknown one: the
    // message shows "?" in its place and the result is 2.
    const GameModule* g = o.command.size() > 2 ? App::FindGame(o.command[2]) : nullptr;
    if (!g || !g->surveyLevels) {
        std::cerr << "no level survey for " << (o.command.size() > 2 ? o.command[2] : std::string("?"))
                  << "\n";
        return 2;
    }
    return g->surveyLevels(std::cout);
}

int Solve(const App::Options& o) {
    int level = 0;
    // The size is tested first because the right-hand side reads the third word. The level's range
    // is not checked here; the number goes to the game's solver as given.
    if (o.command.size() < 3 || !ParseInt(o.command[2], level)) {
        Usage();
        return 2;
    }
    const GameModule* g = App::FindGame(o.command[1]);
    if (!g || !g->solve) {
        std::cerr << "no solver for " << o.command[1] << "\n";
        return 2;
    }
    return g->solve(level, std::cout);
}

// One tab-separated line per built game, for scripts: folder, levels, the key of the level reached.
int ListGames() {
    for (const auto& g : App::Games())
        std::cout << g.folder << '\t' << g.levelMax << '\t' << g.keyLevel << '\n';
    return 0;
}

// Takes the options by copy because it forces headless mode on them. Unknown games and malformed
// ranges or counts return 2 before the preferences are replaced or the engine starts.
int Autoplay(App::Options o) {
    if (o.command.size() < 2) {
        Usage();
        return 2;
    }
    // Tested before the game lookup, so "all" is a reserved word here.
    if (o.command[1] == "all") return App::AutoplayAll(o);
    const GameModule* g = App::FindGame(o.command[1]);
    if (!g || !g->autoplay) {
        std::cerr << "no robot player for " << o.command[1] << "\n";
        return 2;
    }
    RobotOptions ro;
    // The same seed that InitServices gave the random generator, so one --seed value governs both.
    ro.seed = o.seed;
    for (size_t i = 2; i < o.command.size(); ++i) {
        if (o.command[i] == "--levels" && i + 1 < o.command.size()) {
            std::string r = o.command[++i];
            auto dash = r.find('-');
            // A single number sets both ends: "3" plays level 3 only, while "1-3" plays 1 to 3.
            // "5-2" fails the order test below, and "-3" fails because nothing stands before the
            // dash.
            bool ok = dash == std::string::npos ? ParseInt(r, ro.firstLevel) && ParseInt(r, ro.lastLevel)
                                                : ParseInt(r.substr(0, dash), ro.firstLevel) &&
                                                      ParseInt(r.substr(dash + 1), ro.lastLevel);
            if (!ok || ro.firstLevel < 1 || ro.lastLevel < ro.firstLevel) {
                std::cerr << "bad level range " << r << "\n";
                return 2;
            }
        } else if (o.command[i] == "--games" && i + 1 < o.command.size()) {
            if (!ParseInt(o.command[++i], ro.games) || ro.games < 1) {
                std::cerr << "bad game count " << o.command[i] << "\n";
                return 2;
            }
        } else if (o.command[i] == "--screenshots" && i + 1 < o.command.size()) {
            ro.screenshotDir = o.command[++i];
        }
    }
    // The robot plays on a store of its own unless a data folder is named: it must never move a
    // player's saved levels or coins.
    if (o.dataDir.empty()) PlayerPrefs::Use(MakeMemoryPreferences());
    o.headless = true;
    if (!App::StartEngine(o)) return 1;
    // As if entered from the hub: wallet, ad service, consent and shared sounds exist. Nobody is
    // there to close an advert, so full-screen ads close themselves once they may.
    Settings::Current().adSimulator.autoClose = true;
    Shell::CreatePersistentServices();
    Shell::LoadWallet();
    Shell::PublishReturnHooks();
    // The result is held back so that the engine is shut down before it becomes the exit code.
    int rc = g->autoplay(ro, std::cout);
    Engine::Shutdown();
    return rc;
}

}  // namespace

// Parses, sets up services, registers scenes, then hands over to one command whose result becomes
// the exit code. A command line that cannot be understood gives 2.
int main(int argc, char** argv) {
    Memory::HandBigBlocksBack();  // before the first picture is painted
    App::Options o;
    // Options may also follow a subcommand ("autoplay unblock --levels 1-3" keeps its own flags).
    if (!Parse(argc, argv, o)) {
        Usage();
        return 2;
    }
    // Needs the parsed options, for the data folder, assets and seed. Scene registration follows
    // for every command, since play and the benchmarks look scenes up by name.
    App::InitServices(o);
    App::RegisterAllScenes();
    // Options alone, without a command word, still mean play.
    if (o.command.empty()) return App::RunPlay(o);
    const std::string& c = o.command[0];
    if (c == "levels" && o.command.size() >= 2 && o.command[1] == "verify") return LevelsVerify(o);
    if (c == "levels" && o.command.size() >= 2 && o.command[1] == "survey") return LevelsSurvey(o);
    if (c == "solve") return Solve(o);
    if (c == "autoplay") return Autoplay(o);
    if (c == "bench") return App::RunBench(o);
    if (c == "games") return ListGames();
    Usage();
    return 2;
}
