// The generic level tools over a toy game: reach `goal` from 0 by steps of +1 or +2, never
// landing on `hole`. Each test breaks one thing and reads what verify says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "games/kit/ModuleTools.h"
#include "games/kit/rules/LevelTools.h"
#include "games/kit/rules/SplitMix.h"
#include "games/kit/rules/VisitedTable.h"
#include "games/kit/rules/WriteFile.h"

namespace Velmora::Kit {
namespace {

// A hole of -1 means none, since positions start at 0 and only grow. A negative goal stands for a
// file that cannot be read; see `load` in ToyRules.
struct Toy {
    int goal = 0, hole = -1;
};
// Carries the goal along, because `won` is given the state alone and not the level.
struct ToyState {
    int at = 0, goal = 0;
};
using ToyRulesT = LevelRules<Toy, ToyState, int>;

// Shortest path by breadth-first search over the rules' own moves.
Solved<int> SolveToy(const Toy& toy) {
    Solved<int> out;
    // Doubles as the set of visited positions: a position is entered once, by the first and so
    // shortest way to it. The start gets an entry too, though the walk back stops before reading
    // it.
    std::map<int, int> from;  // state -> move that reached it
    std::deque<int> open{0};
    from[0] = 0;
    while (!open.empty()) {
        const int s = open.front();
        open.pop_front();
        // Counts positions taken from the queue, the goal included. Goal 5 with hole 2 takes 0, 1,
        // 3, 4 and 5, the "5 states" that the solve test expects.
        ++out.states;
        if (s == toy.goal) {
            // Walks back from the goal by subtracting the move that reached each position, putting
            // each in front so the list ends in playing order. For goal 5 and hole 2: 5 came by
            // +2, 3 by +2, 1 by +1, giving 1, 2, 2.
            for (int at = s; at != 0; at -= from[at]) out.moves.insert(out.moves.begin(), from[at]);
            out.solved = out.optimal = true;
            return out;
        }
        for (int step : {1, 2})
            if (s + step <= toy.goal && s + step != toy.hole && !from.count(s + step)) {
                from[s + step] = step;
                open.push_back(s + step);
            }
    }
    // The default result means unsolved. For a goal above 0 this happens only when the hole is the
    // goal itself, since +2 steps over a hole anywhere before it.
    return out;
}

// Builds a complete, working set of rules out of replaceable functions. A test takes it and swaps
// one function, so whatever Verify then reports comes from that change.
ToyRulesT ToyRules(std::vector<Toy> levels) {
    ToyRulesT r;
    r.game = "toy";
    r.levelCount = static_cast<int>(levels.size());
    r.load = [levels](int n) {
        Loaded<Toy> l;
        // Levels are numbered from 1 and the vector from 0, hence `n - 1`. A filled `error` is how
        // a loader says that the level could not be read.
        if (levels[n - 1].goal < 0)
            l.error = "broken file";
        else
            l.level = levels[n - 1];
        return l;
    };
    // An empty string means no fault; any other text is printed after the level's name.
    r.validate = [](int, const Toy& t) { return t.goal > 50 ? std::string("goal past 50") : std::string(); };
    r.start = [](const Toy& t) { return ToyState{0, t.goal}; };
    // Offers both steps everywhere and lets `apply` take them, without looking at the hole.
    // Keeping off the hole is left to SolveToy.
    r.moves = [](const ToyState&) { return std::vector<int>{1, 2}; };
    r.apply = [](ToyState& s, const int& m) {
        s.at += m;
        return true;
    };
    r.won = [](const ToyState& s) { return s.at == s.goal; };
    r.solve = SolveToy;
    r.canonical = [](const Toy& t) { return std::to_string(t.goal) + "/" + std::to_string(t.hole); };
    // Takes the state before the move is applied, so the first move of a solution reads "from 0".
    r.describe = [](const ToyState& s, const int& m) {
        return "+" + std::to_string(m) + " from " + std::to_string(s.at);
    };
    return r;
}

std::string RunVerify(const ToyRulesT& rules, int* rc) {
    std::ostringstream out;
    *rc = Verify(rules, out);
    return out.str();
}

TEST(LevelTools, VerifyPassesGoodLevelsWithOneSummaryLine) {
    auto rules = ToyRules({{3, -1}, {5, 2}, {8, 4}});
    int rc = 0;
    const std::string out = RunVerify(rules, &rc);
    EXPECT_EQ(rc, 0) << out;
    // The shortest solutions take 2, 3 and 5 moves: 8 with a hole at 4 cannot be done in four
    // steps of 2. Their mean, 10 / 3, is printed as 3.
    EXPECT_EQ(out, "toy verify: 3 levels, 3 good, 0 failures, 3 shortest, moves 2..5 (mean 3)\n");
}

TEST(LevelTools, VerifyNamesTheLevelAndTheFaultAndFails) {
    struct Case {
        const char* what;
        std::vector<Toy> levels;
        // Left empty where the level data is itself the fault. The other cases keep good data and
        // spoil one rule after ToyRules has built them.
        std::function<void(ToyRulesT&)> breakIt;
        std::string line;
    } cases[] = {
        {"unreadable", {{3, -1}, {-1, 0}}, {}, "toy level 2: broken file"},
        {"invalid", {{51, -1}}, {}, "toy level 1: goal past 50"},
        {"duplicate", {{4, 1}, {6, -1}, {4, 1}}, {}, "toy level 3: the same puzzle as level 1"},
        {"unsolvable",
         {{5, 1}},
         [](auto& r) { r.solve = [](const Toy&) { return Solved<int>{}; }; },
         "toy level 1: no solution"},
        {"solution refused by the rules",
         {{4, -1}},
         [](auto& r) { r.apply = [](ToyState&, const int& m) { return m != 2; }; },
         "toy level 1: the solver's solution does not play out: move 1 is refused by the rules"},
        {"solution move not offered",
         {{4, -1}},
         [](auto& r) { r.moves = [](const ToyState&) { return std::vector<int>{1}; }; },
         "toy level 1: the solver's solution does not play out: move 1 is not among the moves the rules "
         "offer"},
        {"not won at the end",
         {{4, -1}},
         [](auto& r) { r.won = [](const ToyState&) { return false; }; },
         "toy level 1: the solver's solution does not play out: the moves do not win the level"},
        {"the game's own check",
         {{4, -1}},
         [](auto& r) {
             // Goal 4 is solved by +2, +2, so a demand for +1 first fails on a solution that
             // passes the generic checks.
             r.checkSolution = [](int, const Toy&, const Solved<int>& s) {
                 return s.moves.front() == 1 ? "" : std::string("must start with +1");
             };
         },
         "toy level 1: must start with +1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rules = ToyRules(c.levels);
        if (c.breakIt) c.breakIt(rules);
        int rc = 0;
        const std::string out = RunVerify(rules, &rc);
        EXPECT_EQ(rc, 1);
        // The newline makes the match run to the end of the line, so extra text after the fault
        // would fail the test.
        EXPECT_NE(out.find(c.line + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find("toy verify: "), std::string::npos);
        // The leading space keeps a count such as 11 from matching. One broken level must count
        // once, and the summary must still come after it.
        EXPECT_NE(out.find(" 1 failures"), std::string::npos) << out;
    }
}

TEST(LevelTools, SolvePrintsTheMovesAndRefusesLevelsThatDoNotExist) {
    auto rules = ToyRules({{5, 2}});
    std::ostringstream out;
    EXPECT_EQ(SolveOne(rules, 1, out), 0);
    // Only the first line is compared here; the numbered moves follow it and are checked next.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "toy level 1: 3 moves, shortest, 5 states");
    EXPECT_NE(out.str().find("  1. +1 from 0\n  2. +2 from 1\n  3. +2 from 3\n"), std::string::npos)
        << out.str();
    std::ostringstream none;
    // A level that does not exist gives 2, apart from the 1 that Verify returns for bad levels.
    EXPECT_EQ(SolveOne(rules, 2, none), 2);
    EXPECT_EQ(none.str(), "toy: no level 2 (levels 1..1)\n");
}

TEST(LevelTools, BenchAndSurveyPrintOneLineEach) {
    auto rules = ToyRules({{5, 2}, {7, -1}});
    // Makes the random walks certain to win: each move adds at least 1, so 10 moves pass 5
    // whatever the seed draws. With the exact goal a walk could step over it. Two levels by 5
    // walks give the 10 wins.
    rules.won = [](const ToyState& s) { return s.at >= 5; };
    std::ostringstream bench, survey;
    EXPECT_EQ(BenchSolve(rules, bench), 0);
    // The rest of the line is a time, which varies, so only its beginning is compared.
    EXPECT_EQ(bench.str().rfind("toy bench solve: 2/2 solved in ", 0), 0u) << bench.str();
    EXPECT_EQ(Survey(rules, survey, {.seed = 7, .walks = 5, .steps = 10}), 0);
    EXPECT_EQ(survey.str(),
              "toy survey: 2 levels, 10 random walks of up to 10 moves (seed 7): 10 won, 0 stuck\n");
}

TEST(LevelTools, VerifySideBySideSaysWhatOneByOneSays) {
    // Many levels, some broken three ways; the game's own checks see the levels in order.
    std::vector<Toy> levels;
    // Each 7th level has goal 60 and fails validation; the others have goals from 2 to 41 and
    // repeat every 40 numbers. Level 41 gets goal 2 + 1 = 3 without a hole, the same as level 1.
    // The hole at 1 on each 11th level makes some of the repeats differ.
    for (int n = 1; n <= 300; ++n) levels.push_back({n % 7 == 0 ? 60 : 2 + n % 40, n % 11 == 0 ? 1 : -1});
    auto run = [&](bool parallel) {
        auto rules = ToyRules(levels);
        rules.parallel = parallel;
        // Each run gets a list of its own, shared by the two functions below. It has no lock, so
        // it relies on Verify calling `checkSolution` one level at a time even when the solving is
        // spread out.
        auto order = std::make_shared<std::vector<int>>();
        rules.checkSolution = [order](int number, const Toy&, const Solved<int>&) {
            order->push_back(number);
            return number % 13 == 0 ? std::string("thirteen") : std::string();
        };
        // Puts the number of checks into the summary, so that it takes part in the comparison of
        // the two outputs.
        rules.summaryNote = [order] { return std::to_string(order->size()) + " checked"; };
        int rc = 0;
        std::string out = RunVerify(rules, &rc);
        EXPECT_EQ(rc, 1);
        EXPECT_TRUE(std::is_sorted(order->begin(), order->end()));
        return out;
    };
    const std::string alone = run(false);
    EXPECT_NE(alone.find("toy level 7: goal past 50\n"), std::string::npos) << alone;
    EXPECT_NE(alone.find("toy level 13: thirteen\n"), std::string::npos) << alone;
    EXPECT_NE(alone.find("toy level 41: the same puzzle as level 1\n"), std::string::npos) << alone;
    // Compares the whole text: the same faults in the same order and the same summary.
    EXPECT_EQ(run(true), alone);
}

TEST(LevelTools, AnExtraRecordNumberedZeroIsCheckedAndNamed) {
    auto rules = ToyRules({{4, -1}, {6, -1}, {4, -1}});
    // `levelCount` leaves the extra record out: numbers 0, 1 and 2 are checked, and the summary
    // says 3 levels.
    rules.firstNumber = 0;
    rules.levelCount = 2;
    // The old loader is captured before it is replaced, then called one number higher. Record 0
    // thus reads the first toy, goal 4, which level 2 repeats.
    rules.load = [inner = rules.load](int n) { return inner(n + 1); };
    rules.name = [](int n) { return n == 0 ? std::string("spare row") : "level " + std::to_string(n); };
    int rc = 0;
    const std::string out = RunVerify(rules, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out.find("toy level 2: the same puzzle as spare row\n"), std::string::npos) << out;
    EXPECT_NE(out.find("toy verify: 3 levels, 2 good, 1 failures"), std::string::npos) << out;
    std::ostringstream solve, none;
    EXPECT_EQ(SolveOne(rules, 0, solve), 0);
    EXPECT_EQ(solve.str().rfind("toy spare row: 2 moves, shortest", 0), 0u) << solve.str();
    EXPECT_EQ(SolveOne(rules, -1, none), 2);
    EXPECT_EQ(none.str(), "toy: no level -1 (levels 0..2)\n");
}

TEST(LevelTools, BenchNamesTheSlowestLevelAndGivesALinePerBlock) {
    auto rules = ToyRules({{3, -1}, {5, -1}, {7, -1}, {9, -1}, {11, -1}});
    rules.solve = [inner = rules.solve](const Toy& t) {
        // Goal 7 is level 3. The busy wait of 100 ms makes it the slowest by a margin that
        // ordinary timing noise should not overturn.
        if (t.goal == 7) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            while (std::chrono::steady_clock::now() < until) {
            }
        }
        return inner(t);
    };
    std::ostringstream out;
    // Blocks of 2 over five levels leave a last block of one, printed as "5-5".
    EXPECT_EQ(BenchSolve(rules, out, 2), 0);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("toy bench solve levels 1-2: ", 0), 0u) << text;
    // The newline in front makes sure that the text begins a line.
    EXPECT_NE(text.find("\ntoy bench solve levels 3-4: "), std::string::npos) << text;
    EXPECT_NE(text.find("\ntoy bench solve levels 5-5: "), std::string::npos) << text;
    EXPECT_NE(text.find("\ntoy bench solve: 5/5 solved in "), std::string::npos) << text;
    EXPECT_NE(text.find("slowest level 3, "), std::string::npos) << text;
}

TEST(LevelTools, VerifyGamesRunsEachNamedGameOnceOrAllOfThem) {
    std::vector<std::string> ran;
    // Each made module notes its name when it runs and returns the code it was given, so the
    // order, the repeats and the combined result can all be read afterwards.
    auto game = [&ran](const std::string& name, int rc) {
        GameModule m;
        m.folder = name;
        m.verifyLevels = [&ran, name, rc](std::ostream&) {
            ran.push_back(name);
            return rc;
        };
        return m;
    };
    std::vector<GameModule> games{game("a", 0), game("b", 0), game("c", 1), GameModule{}};
    games.back().folder = "d";  // no shipped levels
    // No names means all games, and one failing game makes the result 1. A repeated name runs
    // once, at its first mention. An unknown name gives 2 before anything runs, even when a known
    // one precedes it, and a game without levels to verify passes.
    struct Case {
        std::vector<std::string> names;
        int rc;
        std::vector<std::string> ran;
    } cases[] = {
        {{}, 1, {"a", "b", "c"}},
        {{"b", "a", "b"}, 0, {"b", "a"}},
        {{"a", "c"}, 1, {"a", "c"}},
        {{"a", "nope"}, 2, {}},
        {{"d"}, 0, {}},
    };
    for (const Case& c : cases) {
        ran.clear();
        std::ostringstream out, err;
        EXPECT_EQ(VerifyGames(games, c.names, out, err), c.rc);
        EXPECT_EQ(ran, c.ran);
        if (c.rc == 2) EXPECT_EQ(err.str(), "no game named nope\n");
    }
}

struct Page {
    int n = 0;
    std::string ToJsonText() const { return "{\"n\": " + std::to_string(n) + "}"; }
};
// Wraps the page so that the writer has to reach it through the member pointer it is given.
struct MadePage {
    Page page;
};

TEST(WriteFile, OnlyLevelsThatReadBackAreWrittenAndTheirFolderIsMade) {
    // The process id keeps test runs at the same time apart. The two inner folders do not exist
    // yet, so the writer has to make the whole path.
    const std::string dir = ::testing::TempDir() + "kit_write_" + std::to_string(::getpid()) + "/deep/er";
    std::vector<MadePage> made{{{1}}, {{2}}, {{3}}};
    const int failures = WriteLevelsReadBack(
        made, &MadePage::page,
        [](const std::string& text, int number, const Page& page) {
            // Receives the text about to be written with its number, counted from 1. An empty
            // return lets the file be written; the reason given for 2 stops that file alone.
            EXPECT_EQ(text, page.ToJsonText());
            return number == 2 ? std::string("does not read back the same") : std::string();
        },
        [&](int number) { return dir + "/p" + std::to_string(number) + ".json"; });
    EXPECT_EQ(failures, 1);
    std::ifstream one(dir + "/p1.json"), three(dir + "/p3.json");
    std::string text;
    std::getline(one, text);
    EXPECT_EQ(text, "{\"n\": 1}");
    EXPECT_TRUE(three.good());
    EXPECT_FALSE(std::ifstream(dir + "/p2.json").good());
    // Removes the top folder of this run, not `dir`, which is only the innermost one.
    std::filesystem::remove_all(::testing::TempDir() + "kit_write_" + std::to_string(::getpid()));
}

TEST(SplitMix, TheSameSeedGivesTheSameNumbersAndDrawsStayInRange) {
    SplitMix64 a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(), b.Next());
    // The first value of seed 0 is the published SplitMix64 reference value.
    EXPECT_EQ(SplitMix64(0).Next(), 0xE220A8397B1DCDAFull);
    SplitMix64 r(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // Both ends can be drawn: -2 to 2 has five values, and 1000 draws are enough to meet each
        // of them.
        const int v = r.Between(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Below(0), 0);
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    r.Shuffle(items);
    // Compared as multisets, since a shuffle may change the order but must neither lose nor double
    // an item.
    EXPECT_EQ(std::multiset<int>(items.begin(), items.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

TEST(VisitedTable, KeepsTheFirstIndexGrowsAndForgetsOnReset) {
    VisitedTable<std::uint64_t> table;
    table.Reset();
    // The keys are multiples of 128, so their low seven bits are all zero, and key 0 is among them
    // as an ordinary key.
    for (std::uint32_t i = 0; i < 20000; ++i) ASSERT_TRUE(table.Insert(std::uint64_t{i} << 7, i).second);
    EXPECT_EQ(table.Size(), 20000u);
    // A second insert keeps the first index: it returns 5, not 99, with false for "not new".
    EXPECT_EQ(table.Insert(std::uint64_t{5} << 7, 99), (std::pair<std::uint32_t, bool>{5, false}));
    EXPECT_EQ(table.Find(std::uint64_t{19999} << 7), 19999u);
    // No multiple of 128 equals 3, so this key was never put in.
    EXPECT_EQ(table.Find(3), VisitedTable<>::kNone);
    table.Reset();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(std::uint64_t{5} << 7), VisitedTable<>::kNone);
    EXPECT_TRUE(table.Insert(std::uint64_t{5} << 7, 1).second);
}

}  // namespace
}  // namespace Velmora::Kit
