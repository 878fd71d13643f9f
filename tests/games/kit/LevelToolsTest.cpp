// The generic level tools over a toy game: reach `goal` from 0 by steps of +1 or +2, never
// landing on `hole`. Each test breaks one thing and reads what verify says.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <sstream>

#include "games/kit/rules/LevelTools.h"
#include "games/kit/rules/SplitMix.h"
#include "games/kit/rules/VisitedTable.h"

namespace Velmora::Kit {
namespace {

struct Toy {
    int goal = 0, hole = -1;
};

// Shortest path by breadth-first search over the rules' own moves.
Solved<int> SolveToy(const Toy& toy) {
    Solved<int> out;
    std::map<int, int> from;  // state -> move that reached it
    std::deque<int> open{0};
    from[0] = 0;
    while (!open.empty()) {
        const int s = open.front();
        open.pop_front();
        ++out.states;
        if (s == toy.goal) {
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
    return out;
}

LevelRules<Toy, int, int> ToyRules(std::vector<Toy> levels) {
    LevelRules<Toy, int, int> r;
    r.game = "toy";
    r.levelCount = static_cast<int>(levels.size());
    r.load = [levels](int n) {
        Loaded<Toy> l;
        if (levels[n - 1].goal < 0)
            l.error = "broken file";
        else
            l.level = levels[n - 1];
        return l;
    };
    r.validate = [](int, const Toy& t) { return t.goal > 50 ? std::string("goal past 50") : std::string(); };
    r.start = [](const Toy&) { return 0; };
    r.moves = [](const int&) { return std::vector<int>{1, 2}; };
    r.apply = [](int& s, const int& m) {
        s += m;
        return true;
    };
    r.won = [](const int& s) { return s >= 0; };  // overwritten per test when it matters
    r.solve = SolveToy;
    r.canonical = [](const Toy& t) { return std::to_string(t.goal) + "/" + std::to_string(t.hole); };
    r.describe = [](const int& m) { return "+" + std::to_string(m); };
    return r;
}

std::string RunVerify(const LevelRules<Toy, int, int>& rules, int* rc) {
    std::ostringstream out;
    *rc = Verify(rules, out);
    return out.str();
}

TEST(LevelTools, VerifyPassesGoodLevelsWithOneSummaryLine) {
    auto rules = ToyRules({{3, -1}, {5, 2}, {8, 4}});
    int goal = 0;
    rules.won = [&goal](const int& s) { return s == goal; };
    rules.load = [inner = rules.load, &goal](int n) {
        auto l = inner(n);
        goal = l.level->goal;
        return l;
    };
    int rc = 0;
    const std::string out = RunVerify(rules, &rc);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(out, "toy verify: 3 levels, 3 good, 0 failures, 3 shortest, moves 2..5 (mean 3)\n");
}

TEST(LevelTools, VerifyNamesTheLevelAndTheFaultAndFails) {
    struct Case {
        const char* what;
        std::vector<Toy> levels;
        std::function<void(LevelRules<Toy, int, int>&)> breakIt;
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
         [](auto& r) { r.apply = [](int&, const int& m) { return m != 2; }; },
         "toy level 1: the solver's solution does not play out: move 1 is refused by the rules"},
        {"solution move not offered",
         {{4, -1}},
         [](auto& r) { r.moves = [](const int&) { return std::vector<int>{1}; }; },
         "toy level 1: the solver's solution does not play out: move 1 is not among the moves the rules "
         "offer"},
        {"not won at the end",
         {{4, -1}},
         [](auto& r) { r.won = [](const int&) { return false; }; },
         "toy level 1: the solver's solution does not play out: the moves do not win the level"},
        {"the game's own check",
         {{4, -1}},
         [](auto& r) {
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
        EXPECT_NE(out.find(c.line + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find("toy verify: "), std::string::npos);
        EXPECT_NE(out.find(" 1 failures"), std::string::npos) << out;
    }
}

TEST(LevelTools, SolvePrintsTheMovesAndRefusesLevelsThatDoNotExist) {
    auto rules = ToyRules({{5, 2}});
    std::ostringstream out;
    EXPECT_EQ(SolveOne(rules, 1, out), 0);
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "toy level 1: 3 moves, shortest, 5 states");
    EXPECT_NE(out.str().find("  1. +1\n  2. +2\n  3. +2\n"), std::string::npos) << out.str();
    std::ostringstream none;
    EXPECT_EQ(SolveOne(rules, 2, none), 2);
    EXPECT_EQ(none.str(), "toy: no level 2 (levels 1..1)\n");
}

TEST(LevelTools, BenchAndSurveyPrintOneLineEach) {
    auto rules = ToyRules({{5, 2}, {7, -1}});
    rules.won = [](const int& s) { return s >= 5; };
    std::ostringstream bench, survey;
    EXPECT_EQ(BenchSolve(rules, bench), 0);
    EXPECT_EQ(bench.str().rfind("toy bench solve: 2/2 solved in ", 0), 0u) << bench.str();
    EXPECT_EQ(Survey(rules, survey, {.seed = 7, .walks = 5, .steps = 10}), 0);
    EXPECT_EQ(survey.str(),
              "toy survey: 2 levels, 10 random walks of up to 10 moves (seed 7): 10 won, 0 stuck\n");
}

TEST(SplitMix, TheSameSeedGivesTheSameNumbersAndDrawsStayInRange) {
    SplitMix64 a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(), b.Next());
    // The first value of seed 0 is the published SplitMix64 reference value.
    EXPECT_EQ(SplitMix64(0).Next(), 0xE220A8397B1DCDAFull);
    SplitMix64 r(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Between(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Below(0), 0);
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    r.Shuffle(items);
    EXPECT_EQ(std::multiset<int>(items.begin(), items.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

TEST(VisitedTable, KeepsTheFirstIndexGrowsAndForgetsOnReset) {
    VisitedTable<std::uint64_t> table;
    table.Reset();
    for (std::uint32_t i = 0; i < 20000; ++i) ASSERT_TRUE(table.Insert(std::uint64_t{i} << 7, i).second);
    EXPECT_EQ(table.Size(), 20000u);
    EXPECT_EQ(table.Insert(std::uint64_t{5} << 7, 99), (std::pair<std::uint32_t, bool>{5, false}));
    EXPECT_EQ(table.Find(std::uint64_t{19999} << 7), 19999u);
    EXPECT_EQ(table.Find(3), VisitedTable<>::kNone);
    table.Reset();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(std::uint64_t{5} << 7), VisitedTable<>::kNone);
    EXPECT_TRUE(table.Insert(std::uint64_t{5} << 7, 1).second);
}

}  // namespace
}  // namespace Velmora::Kit
