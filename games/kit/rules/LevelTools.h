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
#include <utility>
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
    // The first number load() takes: a game whose files hold a record no level plays (kept so it is
    // checked all the same) numbers it 0 and names it through `name`.
    int firstNumber = 1;
    std::function<Loaded<Level>(int number)> load;
    // Format and difficulty rules beyond reading; empty when the level is good. Optional. Verify
    // calls it in level order, so it may compare a level with the ones before it.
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
    // How a move is printed by `solve`, from the state it is played in.
    std::function<std::string(const State& before, const Move&)> describe;
    // A game's own check of a found solution (say, that it starts with the tutorial's move).
    // Optional; empty when good. Called in level order.
    std::function<std::string(int number, const Level&, const Solved<Move>&)> checkSolution;
    // Extra words for the verify summary line (the game's own measures). Optional.
    std::function<std::string()> summaryNote;
    // How the lines name a level ("level 12" when not given).
    std::function<std::string(int number)> name;
    // True when `solve`, `start`, `moves`, `apply` and `won` may run on several threads at once:
    // verify then proves the levels side by side.
    bool parallel = false;

    std::string Name(int number) const { return name ? name(number) : "level " + std::to_string(number); }
};

// Every ordered pair (from, to) of `count` places (tubes, branches) that allowed(from, to) accepts,
// as Move{from, to}: the moves of the sorting games.
template <class Move, class Allowed>
std::vector<Move> PairMoves(int count, Allowed allowed) {
    std::vector<Move> moves;
    for (int from = 0; from < count; ++from)
        for (int to = 0; to < count; ++to)
            if (allowed(from, to)) moves.push_back(Move{from, to});
    return moves;
}

// Counters of one pass, and the summary words every game prints.
struct ToolTally {
    int levels = 0, good = 0, failures = 0, shortest = 0, duplicates = 0;
    long movesLeast = -1, movesMost = 0, movesTotal = 0, states = 0;
    void AddSolution(size_t moves, bool optimal, long statesSeen);
    std::string Summary() const;  // "650 levels, 650 good, 0 failures, 650 shortest, moves 3..41 (mean 18)"
};

// Peak resident memory of this process in megabytes.
long PeakResidentMegabytes();

// Runs work(0) .. work(count - 1), each index once: when `parallel`, on every core this process may
// use (at most 16; one thread in the browser build).
void ForEachIndex(int count, bool parallel, const std::function<void(int index)>& work);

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

// Why a found solution is not a proof of the level: not solved, or its moves do not play out.
template <class Level, class State, class Move>
std::string SolutionProblem(const LevelRules<Level, State, Move>& rules, const Level& level,
                            const Solved<Move>& solution) {
    if (!solution.solved) return solution.error.empty() ? "no solution" : solution.error;
    if (std::string why = PlayOut(rules, level, solution.moves); !why.empty())
        return "the solver's solution does not play out: " + why;
    return {};
}

// One level through every check of verify but the duplicate test: valid, solved, the solution
// plays out and passes the game's own check. `problem` is empty when the level is good.
template <class Move>
struct LevelVerdict {
    std::string problem;
    Solved<Move> solution;
};
template <class Level, class State, class Move>
LevelVerdict<Move> CheckOne(const LevelRules<Level, State, Move>& rules, int number, const Level& level) {
    LevelVerdict<Move> verdict;
    if (rules.validate) verdict.problem = rules.validate(number, level);
    if (!verdict.problem.empty()) return verdict;
    verdict.solution = rules.solve(level);
    verdict.problem = SolutionProblem(rules, level, verdict.solution);
    if (verdict.problem.empty() && rules.checkSolution)
        verdict.problem = rules.checkSolution(number, level, verdict.solution);
    return verdict;
}

// `levels verify GAME`: every shipped level loads, is valid, is no other level's puzzle again,
// is solved, and the solution plays out under the rules. One line per failure, one summary line.
// Reading, validating and the duplicate test go in level order; the solving may go side by side
// (rules.parallel); the game's solution check and the lines go in level order again.
template <class Level, class State, class Move>
int Verify(const LevelRules<Level, State, Move>& rules, std::ostream& out) {
    struct Entry {
        std::optional<Level> level;
        std::string problem;
        Solved<Move> solution;
    };
    const int first = rules.firstNumber, count = std::max(0, rules.levelCount - first + 1);
    std::vector<Entry> entries(static_cast<size_t>(count));
    ToolTally tally;
    std::map<std::string, int> seen;  // canonical form -> first level
    for (int i = 0; i < count; ++i) {
        const int number = first + i;
        Entry& e = entries[i];
        Loaded<Level> loaded = rules.load(number);
        if (!loaded.level) {
            e.problem = loaded.error.empty() ? "cannot be read" : loaded.error;
            continue;
        }
        if (rules.validate) e.problem = rules.validate(number, *loaded.level);
        if (e.problem.empty() && rules.canonical) {
            auto [at, fresh] = seen.emplace(rules.canonical(*loaded.level), number);
            if (!fresh) {
                ++tally.duplicates;
                e.problem = "the same puzzle as " + rules.Name(at->second);
            }
        }
        if (e.problem.empty()) e.level = std::move(loaded.level);
    }
    ForEachIndex(count, rules.parallel, [&](int i) {
        Entry& e = entries[i];
        if (!e.level) return;
        e.solution = rules.solve(*e.level);
        e.problem = SolutionProblem(rules, *e.level, e.solution);
    });
    for (int i = 0; i < count; ++i) {
        const int number = first + i;
        Entry& e = entries[i];
        ++tally.levels;
        if (e.problem.empty() && rules.checkSolution)
            e.problem = rules.checkSolution(number, *e.level, e.solution);
        if (!e.problem.empty()) {
            ++tally.failures;
            out << rules.game << " " << rules.Name(number) << ": " << e.problem << "\n";
            continue;
        }
        ++tally.good;
        tally.AddSolution(e.solution.moves.size(), e.solution.optimal, e.solution.states);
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
    if (number < rules.firstNumber || number > rules.levelCount) {
        out << rules.game << ": no level " << number << " (levels " << rules.firstNumber << ".."
            << rules.levelCount << ")\n";
        return 2;
    }
    const std::string name = rules.game + " " + rules.Name(number);
    Loaded<Level> loaded = rules.load(number);
    if (!loaded.level) {
        out << name << ": " << loaded.error << "\n";
        return 1;
    }
    const Solved<Move> solution = rules.solve(*loaded.level);
    if (!solution.solved) {
        out << name << ": " << (solution.error.empty() ? "no solution" : solution.error) << "\n";
        return 1;
    }
    out << name << ": " << solution.moves.size() << " moves, "
        << (solution.optimal ? "shortest" : "not proven shortest") << ", " << solution.states << " states\n";
    State state = rules.start(*loaded.level);
    for (size_t i = 0; i < solution.moves.size(); ++i) {
        out << "  " << (i + 1) << ". " << (rules.describe ? rules.describe(state, solution.moves[i]) : "?")
            << "\n";
        rules.apply(state, solution.moves[i]);
    }
    return 0;
}

// `bench solve GAME`: the solver over every shipped level, one after another, timed; with `block`,
// one more line for each block of that many levels (where the cost grows).
template <class Level, class State, class Move>
int BenchSolve(const LevelRules<Level, State, Move>& rules, std::ostream& out, int block = 0) {
    std::vector<Level> levels;
    for (int number = rules.firstNumber; number <= rules.levelCount; ++number) {
        Loaded<Level> loaded = rules.load(number);
        if (!loaded.level) {
            out << rules.game << " " << rules.Name(number) << ": " << loaded.error << "\n";
            return 1;
        }
        levels.push_back(std::move(*loaded.level));
    }
    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    };
    ToolTally tally, part;
    int unsolved = 0, slowestNumber = 0;
    double ms = 0, slowest = -1, partMs = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = rules.firstNumber + static_cast<int>(i);
        const auto begin = Clock::now();
        const Solved<Move> solution = rules.solve(levels[i]);
        const double took = msSince(begin);
        ms += took;
        partMs += took;
        if (took > slowest) slowest = took, slowestNumber = number;
        for (ToolTally* t : {&tally, &part}) {
            ++t->levels;
            t->states += solution.states;
        }
        if (!solution.solved) ++unsolved;
        if (block > 0 && (part.levels == block || i + 1 == levels.size())) {
            out << rules.game << " bench solve levels " << number - part.levels + 1 << "-" << number << ": "
                << partMs << " ms (" << partMs / part.levels << " ms a level), " << part.states
                << " states\n";
            part = {};
            partMs = 0;
        }
    }
    out << rules.game << " bench solve: " << tally.levels - unsolved << "/" << tally.levels << " solved in "
        << ms << " ms (" << ms / std::max(1, tally.levels) << " ms a level; slowest "
        << rules.Name(slowestNumber) << ", " << std::max(0.0, slowest) << " ms), " << tally.states
        << " states (" << static_cast<long>(tally.states / std::max(ms / 1000, 1e-9))
        << " a second), peak RSS " << PeakResidentMegabytes() << " MB\n";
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
    for (int number = rules.firstNumber; number <= rules.levelCount; number += std::max(1, o.every)) {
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
