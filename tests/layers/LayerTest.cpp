// The layers as a build fact: every quoted include of the tree is read and checked against the
// layer of the file that makes it.
//   platform          only platform (and never names a game)
//   hub               platform, hub, ads and the kit's look
//   ads               platform, ads and the kit's look (the hub calls the ads, never the reverse)
//   games/kit/look    platform and the look
//   games/kit/rules   the kit's rules and the plain platform headers
//   games/kit         platform, hub, ads and the kit
//   games/G/rules     G's rules, the kit's rules and the plain platform headers (no scene code)
//   games/G           G, the kit, hub, ads and platform (never another game)
//   tests/games/G     as games/G, plus the test support
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kGames{"tumbleway", "ordering", "unblock",   "tilemaster",    "jigsaw",
                                      "sortball",  "birdsort", "onestroke", "numberconnect", "blockpuzzle"};
const std::vector<std::string> kPlainPlatform{"platform/json.h", "platform/math.h", "platform/log.h",
                                              "platform/progress.h"};

bool Starts(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
bool AnyOf(const std::string& s, const std::vector<std::string>& prefixes) {
    for (const std::string& p : prefixes)
        if (Starts(s, p)) return true;
    return false;
}
bool Plain(const std::string& include) {
    for (const std::string& p : kPlainPlatform)
        if (include == p) return true;
    return false;
}

// The game folder a path lies in ("games/G/..." or "tests/games/G/..."), empty for the kit or none.
std::string GameOf(const std::string& path, const std::string& base) {
    if (!Starts(path, base)) return {};
    const std::string rest = path.substr(base.size());
    const std::string game = rest.substr(0, rest.find('/'));
    return game == "kit" || rest.find('/') == std::string::npos ? std::string{} : game;
}

// Why `file` may not include `include`, or empty when it may.
std::string Broken(const std::string& file, const std::string& include) {
    const bool project = AnyOf(include, {"platform/", "hub/", "ads/", "games/", "app/", "tests/", "tools/"});
    if (!project) return {};  // a header next to the file or a library's
    if (Starts(file, "platform/")) return Starts(include, "platform/") ? "" : "platform includes " + include;
    if (Starts(file, "hub/"))
        return AnyOf(include, {"platform/", "hub/", "ads/", "games/kit/look/"})
                   ? ""
                   : "the hub includes " + include;
    if (Starts(file, "ads/"))
        return AnyOf(include, {"platform/", "ads/", "games/kit/look/"}) ? "" : "the ads include " + include;
    if (Starts(file, "games/kit/look/"))
        return AnyOf(include, {"platform/", "games/kit/look/"}) ? "" : "the kit's look includes " + include;
    if (Starts(file, "games/kit/rules/"))
        return Starts(include, "games/kit/rules/") || Plain(include) ? ""
                                                                     : "the kit's rules include " + include;
    if (Starts(file, "games/kit/"))
        return AnyOf(include, {"platform/", "hub/", "ads/", "games/kit/"}) ? ""
                                                                           : "the kit includes " + include;
    const std::string game = GameOf(file, "games/");
    const std::string testedGame = GameOf(file, "tests/games/");
    if (!game.empty()) {
        const std::string own = "games/" + game + "/";
        if (Starts(file, own + "rules/"))
            return Starts(include, own + "rules/") || Starts(include, "games/kit/rules/") || Plain(include)
                       ? ""
                       : "a game's rules include " + include;
        return Starts(include, own) || AnyOf(include, {"games/kit/", "hub/", "ads/", "platform/"})
                   ? ""
                   : "a game includes " + include;
    }
    if (!testedGame.empty()) {
        if (Starts(include, "games/") && !Starts(include, "games/kit/") &&
            !Starts(include, "games/" + testedGame + "/"))
            return "a game's tests include " + include;
        if (Starts(include, "tests/games/") && !Starts(include, "tests/games/" + testedGame + "/"))
            return "a game's tests include " + include;
    }
    return {};
}

// Every breach under `root`: "file: why", plus game names written in platform code.
std::vector<std::string> Breaches(const fs::path& root) {
    std::vector<std::string> out;
    const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::string names;
    for (const std::string& g : kGames) names += (names.empty() ? "" : "|") + g;
    const std::regex gameName("\\b(" + names +
                              "|Tumbleway|Ordering|Unblock|Jigsaw|Tile Master|Sort Ball|Bird Sort|One "
                              "Stroke|Number Connect|Block Puzzle)\\b");
    for (const char* top : {"platform", "hub", "ads", "games", "tests", "app", "tools"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (Starts(file, "tests/layers/")) continue;  // this test names what it forbids
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                std::smatch m;
                if (std::regex_search(line, m, includeLine)) {
                    if (std::string why = Broken(file, m[1]); !why.empty())
                        out.push_back(file + ":" + std::to_string(number) + ": " + why);
                } else if (Starts(file, "platform/") && std::regex_search(line, m, gameName)) {
                    out.push_back(file + ":" + std::to_string(number) + ": platform names the game \"" +
                                  m[1].str() + "\"");
                }
            }
        }
    }
    return out;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& line : v) s += line + "\n";
    return s;
}

TEST(Layers, TheTreeKeepsEveryLayerRule) {
    const std::vector<std::string> breaches = Breaches(VELMORA_SOURCE_DIR);
    EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

// A small tree with one wrong include of each kind, and the right ones beside them.
TEST(Layers, EachKindOfWrongIncludeIsFound) {
    const fs::path root = fs::temp_directory_path() / ("velmora-layers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("platform/a.cpp", "#include \"platform/b.h\"\n#include \"hub/Toast.h\"\n");
    write("platform/b.h", "// the hub shows Sort Ball here\n#include <vector>\n");
    write("hub/c.cpp", "#include \"games/kit/look/KitUI.h\"\n#include \"games/unblock/Unblock_Art.h\"\n");
    write("ads/d.cpp", "#include \"games/kit/RobotLoop.h\"\n#include \"hub/GM_Utils.h\"\n");
    write("hub/j.cpp", "#include \"ads/ADSManager.h\"\n#include \"hub/GM_Utils.h\"\n");
    write("games/kit/look/e.cpp", "#include \"hub/Toast.h\"\n");
    write("games/kit/rules/f.cpp", "#include \"platform/json.h\"\n#include \"platform/ui.h\"\n");
    write("games/jigsaw/g.cpp",
          "#include \"games/kit/Pool.h\"\n#include \"games/sortball/SortBall_Art.h\"\n");
    write("games/jigsaw/rules/h.cpp",
          "#include \"games/jigsaw/rules/x.h\"\n#include \"games/jigsaw/Board.h\"\n");
    write("tests/games/jigsaw/i.cpp",
          "#include \"games/jigsaw/Board.h\"\n#include \"games/unblock/Unblock_Car.h\"\n");
    const std::vector<std::string> found = Breaches(root);
    fs::remove_all(root);
    const std::vector<std::string> expected{
        "platform/a.cpp:2: platform includes hub/Toast.h",
        "platform/b.h:1: platform names the game \"Sort Ball\"",
        "hub/c.cpp:2: the hub includes games/unblock/Unblock_Art.h",
        "ads/d.cpp:1: the ads include games/kit/RobotLoop.h",
        "ads/d.cpp:2: the ads include hub/GM_Utils.h",
        "games/kit/look/e.cpp:1: the kit's look includes hub/Toast.h",
        "games/kit/rules/f.cpp:2: the kit's rules include platform/ui.h",
        "games/jigsaw/g.cpp:2: a game includes games/sortball/SortBall_Art.h",
        "games/jigsaw/rules/h.cpp:2: a game's rules include games/jigsaw/Board.h",
        "tests/games/jigsaw/i.cpp:2: a game's tests include games/unblock/Unblock_Car.h",
    };
    for (const std::string& e : expected)
        EXPECT_NE(std::find(found.begin(), found.end(), e), found.end()) << e << "\nfound:\n" << Lines(found);
    EXPECT_EQ(found.size(), expected.size()) << Lines(found);
}

}  // namespace
