#pragma once
// The rules contract of the level tools: a game describes its levels through its own rule code
// (load, validate, moves, apply, win test, solve, canonical form), and one generic layer gives
// `levels verify`, `solve`, `bench solve` and `levels survey` with the same summary lines for every
// game. A game's tool code is a short adapter that fills a LevelRules.
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "games/kit/rules/SplitMix.h"

namespace Velmora::Kit {

template <class Level>
struct Loaded {
    std::optional<Level> level;
    std::string error;  // why it could not be read, when level is empty
    bool ok() const { return level.has_value(); }
};

template <class Move>
struct Solved {
    bool solved = false;
    bool optimal = false;  // proven shortest
    std::vector<Move> moves;
    long states = 0;    // states the search looked at
    std::string error;  // why there is none, when it is known
};

template <class Level, class State, class Move>
struct LevelRules {
    std::string game;  // the folder name, first word of every line
    int levelCount = 0;
    std::function<Loaded<Level>(int number)> load;
    // Format and difficulty rules beyond reading; empty when the level is good. Optional.
    std::function<std::string(int number, const Level&)> validate;
    std::function<State(const Level&)> start;
    // Every move the rules allow from a state (the survey walks these; verify checks that each
    // solution move is one of them).
    std::function<std::vector<Move>(const State&)> moves;
    // Plays a move; false when the rules refuse it (the state is then unchanged).
    std::function<bool(State&, const Move&)> apply;
    std::function<bool(const State&)> won;
    std::function<Solved<Move>(const Level&)> solve;
    // The same text for two levels that are the same puzzle (up to the renamings and mirror images
    // the rules treat alike). Optional: without it no duplicate check is made.
    std::function<std::string(const Level&)> canonical;
    // How a move is printed by `solve`.
    std::function<std::string(const Move&)> describe;
    // A game's own check of a found solution (say, that it starts with the tutorial's move).
    // Optional; empty when good.
    std::function<std::string(int number, const Level&, const Solved<Move>&)> checkSolution;
    // Extra words for the verify summary line (the game's own measures). Optional.
    std::function<std::string()> summaryNote;
};

// Counters of one pass, and the summary words every game prints.
struct ToolTally {
    int levels = 0, good = 0, failures = 0, shortest = 0, duplicates = 0;
    long movesLeast = -1, movesMost = 0, movesTotal = 0, states = 0;
    void AddSolution(size_t moves, bool optimal, long statesSeen);
    std::string Summary() const;  // "650 levels, 650 good, 0 failures, 650 shortest, moves 3..41 (mean 18)"
};

// Peak resident memory of this process in megabytes.
long PeakResidentMegabytes();

// The reason the moves do not play out from the level's start to a win under the rules (empty when
// they do). Each move must be offered by `moves` (when given) and taken by `apply`.
template <class Level, class State, class Move>
std::string PlayOut(const LevelRules<Level, State, Move>& rules, const Level& level,
                    const std::vector<Move>& moves) {
    State state = rules.start(level);
    for (size_t i = 0; i < moves.size(); ++i) {
        const std::string where = "move " + std::to_string(i + 1);
        if (rules.moves) {
            const std::vector<Move> offered = rules.moves(state);
            if (std::find(offered.begin(), offered.end(), moves[i]) == offered.end())
                return where + " is not among the moves the rules offer";
        }
        if (!rules.apply(state, moves[i])) return where + " is refused by the rules";
    }
    return rules.won(state) ? std::string{} : "the moves do not win the level";
}

// `levels verify GAME`: every shipped level loads, is valid, is no other level's puzzle again,
// is solved, and the solution plays out under the rules. One line per failure, one summary line.
template <class Level, class State, class Move>
int Verify(const LevelRules<Level, State, Move>& rules, std::ostream& out) {
    ToolTally tally;
    std::map<std::string, int> seen;  // canonical form -> first level
    for (int number = 1; number <= rules.levelCount; ++number) {
        ++tally.levels;
        auto fail = [&](const std::string& why) {
            ++tally.failures;
            out << rules.game << " level " << number << ": " << why << "\n";
        };
        Loaded<Level> loaded = rules.load(number);
        if (!loaded.level) {
            fail(loaded.error.empty() ? "cannot be read" : loaded.error);
            continue;
        }
        const Level& level = *loaded.level;
        if (rules.validate) {
            if (std::string why = rules.validate(number, level); !why.empty()) {
                fail(why);
                continue;
            }
        }
        if (rules.canonical) {
            auto [at, fresh] = seen.emplace(rules.canonical(level), number);
            if (!fresh) {
                ++tally.duplicates;
                fail("the same puzzle as level " + std::to_string(at->second));
                continue;
            }
        }
        const Solved<Move> solution = rules.solve(level);
        if (!solution.solved) {
            fail(solution.error.empty() ? "no solution" : solution.error);
            continue;
        }
        if (std::string why = PlayOut(rules, level, solution.moves); !why.empty()) {
            fail("the solver's solution does not play out: " + why);
            continue;
        }
        if (rules.checkSolution) {
            if (std::string why = rules.checkSolution(number, level, solution); !why.empty()) {
                fail(why);
                continue;
            }
        }
        ++tally.good;
        tally.AddSolution(solution.moves.size(), solution.optimal, solution.states);
    }
    out << rules.game << " verify: " << tally.Summary();
    if (rules.summaryNote) {
        const std::string note = rules.summaryNote();
        if (!note.empty()) out << "; " << note;
    }
    out << "\n";
    return tally.failures == 0 ? 0 : 1;
}

// `solve GAME LEVEL`: the solution, one move a line.
template <class Level, class State, class Move>
int SolveOne(const LevelRules<Level, State, Move>& rules, int number, std::ostream& out) {
    if (number < 1 || number > rules.levelCount) {
        out << rules.game << ": no level " << number << " (levels 1.." << rules.levelCount << ")\n";
        return 2;
    }
    Loaded<Level> loaded = rules.load(number);
    if (!loaded.level) {
        out << rules.game << " level " << number << ": " << loaded.error << "\n";
        return 1;
    }
    const Solved<Move> solution = rules.solve(*loaded.level);
    if (!solution.solved) {
        out << rules.game << " level " << number << ": "
            << (solution.error.empty() ? "no solution" : solution.error) << "\n";
        return 1;
    }
    out << rules.game << " level " << number << ": " << solution.moves.size() << " moves, "
        << (solution.optimal ? "shortest" : "not proven shortest") << ", " << solution.states << " states\n";
    for (size_t i = 0; i < solution.moves.size(); ++i)
        out << "  " << (i + 1) << ". " << (rules.describe ? rules.describe(solution.moves[i]) : "?") << "\n";
    return 0;
}

// `bench solve GAME`: the solver over every shipped level, timed.
template <class Level, class State, class Move>
int BenchSolve(const LevelRules<Level, State, Move>& rules, std::ostream& out) {
    std::vector<Level> levels;
    for (int number = 1; number <= rules.levelCount; ++number) {
        Loaded<Level> loaded = rules.load(number);
        if (!loaded.level) {
            out << rules.game << " level " << number << ": " << loaded.error << "\n";
            return 1;
        }
        levels.push_back(std::move(*loaded.level));
    }
    ToolTally tally;
    int unsolved = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Level& level : levels) {
        const Solved<Move> solution = rules.solve(level);
        ++tally.levels;
        if (!solution.solved) {
            ++unsolved;
            continue;
        }
        ++tally.good;
        tally.AddSolution(solution.moves.size(), solution.optimal, solution.states);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    out << rules.game << " bench solve: " << tally.good << "/" << tally.levels << " solved in " << ms
        << " ms (" << ms / std::max(1, tally.levels) << " ms a level), " << tally.states
        << " states, peak RSS " << PeakResidentMegabytes() << " MB\n";
    return unsolved == 0 ? 0 : 1;
}

// `levels survey GAME`: the longer measures, seeded: `walks` random walks of up to `steps` moves
// from every `every`-th level's start through the rules' own moves, how many end won, and what the
// game adds (`extra`, e.g. winnability over many random deals).
struct SurveyOptions {
    std::uint64_t seed = 1;
    int walks = 20, steps = 200, every = 1;
};
template <class Level, class State, class Move>
int Survey(const LevelRules<Level, State, Move>& rules, std::ostream& out, SurveyOptions o = {},
           const std::function<int(std::ostream&)>& extra = {}) {
    SplitMix64 random(o.seed);
    long walks = 0, wins = 0, stuck = 0;
    int levels = 0;
    for (int number = 1; number <= rules.levelCount; number += std::max(1, o.every)) {
        Loaded<Level> loaded = rules.load(number);
        if (!loaded.level || !rules.moves) continue;
        ++levels;
        for (int w = 0; w < o.walks; ++w) {
            State state = rules.start(*loaded.level);
            ++walks;
            for (int s = 0; s < o.steps && !rules.won(state); ++s) {
                const std::vector<Move> offered = rules.moves(state);
                if (offered.empty()) {
                    ++stuck;
                    break;
                }
                rules.apply(state, offered[random.Below(static_cast<int>(offered.size()))]);
            }
            if (rules.won(state)) ++wins;
        }
    }
    out << rules.game << " survey: " << levels << " levels, " << walks << " random walks of up to " << o.steps
        << " moves (seed " << o.seed << "): " << wins << " won, " << stuck << " stuck\n";
    return extra ? extra(out) : 0;
}

}  // namespace Velmora::Kit
