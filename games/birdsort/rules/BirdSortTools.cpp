/*
 * Runs the offline jobs on Bird Sort levels: verifying, surveying, solving and benchmarking. A
 * level file and the feature table are read, the level's features are switched on through
 * BirdSortPlay, and the resulting board goes to the solver. ShippedRules wraps those steps as
 * callbacks that the kit's generic Verify, Survey, SolveOne and BenchSolve drive, while
 * SurveyGenerated runs its own loops over seeded generated levels. The callbacks share one feature
 * table and one set of notes through shared pointers. The notes fill as solutions are checked and
 * are turned into text by the summary callback, so the summary means something only after the
 * checks have run.
 */
#include "games/birdsort/rules/BirdSortTools.h"

#include <chrono>
#include <map>
#include <memory>
#include <random>

#include "games/birdsort/rules/AutoGenLevel.h"
#include "games/birdsort/rules/BirdSortPlay.h"
#include "games/birdsort/rules/BirdSortSolver.h"
#include "games/birdsort/rules/LevelGenerator.h"
#include "games/birdsort/rules/LevelNumbering.h"
#include "games/kit/rules/LevelFile.h"
#include "games/kit/rules/LevelTools.h"
#include "platform/progress.h"

namespace {

// The file's text, else "<path>: <why>" ("missing" when it cannot be opened; a special or huge file
// is refused unread).
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::string why;
    std::optional<std::string> read = Velmora::Kit::ReadLevelText(path, "missing", &why);
    if (!read) return error = path + ": " + why, false;
    text = std::move(*read);
    return true;
}

// The caller's table is assigned only after both the read and the parse succeed, so a failure
// leaves it as it was and sets just the error.
bool LoadTable(const std::string& assetsDir, NewTypeTable& table, std::string& error) {
    std::string text;
    const std::string path = assetsDir + "/" + kNewTypeTableResource + ".json";
    if (!ReadFile(path, text, error)) return false;
    std::string why;
    auto parsed = ParseNewTypeTable(text, &why);
    if (!parsed) return error = path + ": " + why, false;
    table = *parsed;
    return true;
}

// Board and data are written only once the features have been applied without an error, so a
// failed build leaves both untouched. A caller that needs only the board passes null for data.
bool BuildBoard(const std::string& assetsDir, int level, const NewTypeTable& table, BirdSortBoard& board,
                GameLevelData* data, std::string& error) {
    std::string text;
    const std::string path = LevelFilePath(assetsDir, level);
    if (!ReadFile(path, text, error)) return false;
    // The resource name is handed over as the source, and ParseLevel puts it in front of its
    // reasons, so its error is passed on without adding the path again.
    LevelLoadResult loaded = ParseLevel(text, LevelResourceName(level));
    if (!loaded.ok()) return error = loaded.error, false;
    BirdSortPlay play(BirdSortBoard::FromLevel(*loaded.level));
    // InitNewGameType reports in text lines. rfind with start 0 can match only at the beginning,
    // so a line counts as a failure when it starts with "Error:", not when the word appears
    // further in.
    for (const std::string& line : play.InitNewGameType(table, level))
        if (line.rfind("Error:", 0) == 0) return error = line, false;
    board = play.board;
    if (data) *data = *loaded.level;
    return true;
}

// The separator is added only once the string has content, so {17, 33} gives "17,33". An empty
// list gives "none", which keeps the summary line readable.
std::string Join(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s.empty() ? "none" : s;
}

}  // namespace

bool LoadShippedBoard(const std::string& assetsDir, int level, BirdSortBoard& board, std::string& error) {
    NewTypeTable table;
    if (!LoadTable(assetsDir, table, error)) return false;
    return BuildBoard(assetsDir, level, table, board, nullptr, error);
}

namespace {

// A shipped level as the tools see it: the file's pieces and the board built from them with the
// level's features on, as the scene builds it.
struct ShippedLevel {
    int number = 0;
    GameLevelData data;
    BirdSortBoard board;
    std::string features;  // the feature row's text, part of what makes the puzzle
};

// What verify measures beyond the kit's tally: solution lengths per 50 levels, feature levels.
struct VerifyNotes {
    std::map<int, std::pair<int, int>> lengthRange;
    std::vector<int> locks, cages, bombs, doubles;
};

// Builds the callbacks for one run. They outlive this function, so the table, its error and the
// notes are held by shared pointers captured by value. Each call with the default argument gets
// new notes, which keeps one run's tallies out of the next.
Velmora::Kit::LevelRules<ShippedLevel, BirdSortBoard, BirdSortSolveMove> ShippedRules(
    const std::string& assetsDir, std::shared_ptr<VerifyNotes> notes = std::make_shared<VerifyNotes>()) {
    auto table = std::make_shared<NewTypeTable>();
    auto tableError = std::make_shared<std::string>();
    // A table that cannot be loaded does not stop the building of the rules. The reason is kept,
    // and every later load returns it instead of a level. Clearing the rows leaves nothing
    // half-read for the lookups below.
    if (!LoadTable(assetsDir, *table, *tableError)) table->newBranch.clear();
    Velmora::Kit::LevelRules<ShippedLevel, BirdSortBoard, BirdSortSolveMove> r;
    r.game = "birdsort";
    r.levelCount = kBirdSortFileLevels;
    r.load = [assetsDir, table, tableError](int number) {
        Velmora::Kit::Loaded<ShippedLevel> out;
        if (!tableError->empty()) return out.error = *tableError, out;
        ShippedLevel level;
        level.number = number;
        std::string error;
        if (!BuildBoard(assetsDir, number, *table, level.board, &level.data, error))
            return out.error = error, out;
        // Only this level's own row goes into the text, through a table holding that single row. A
        // level without a row keeps an empty text.
        if (const WhatNewOnBranch* row = table->Row(number)) {
            NewTypeTable one;
            one.newBranch.push_back(*row);
            level.features = one.ToJsonText();
        }
        out.level = std::move(level);
        return out;
    };
    // An empty string means the level is accepted. On level 1 the tutorial's move is tried on a
    // copy, because MoveAndFly changes the board it runs on.
    r.validate = [](int number, const ShippedLevel& level) -> std::string {
        if (level.board.IsWon()) return "already won";
        if (number == 1) {
            BirdSortBoard tutorial = level.board;
            if (!tutorial.MoveAndFly(0, 1).completed)
                return "the hand's move (branch 0 to 1) does not fill a branch";
        }
        return {};
    };
    r.start = [](const ShippedLevel& level) { return level.board; };
    r.moves = [](const BirdSortBoard& board) {
        return Velmora::Kit::PairMoves<BirdSortSolveMove>(
            board.BranchCount(), [&](int from, int to) { return board.CanMove(from, to); });
    };
    // A move that shifts no bird counts as refused, which is how the caller learns that the board
    // did not accept it.
    r.apply = [](BirdSortBoard& board, const BirdSortSolveMove& m) {
        return board.MoveAndFly(m.from, m.to).moved > 0;
    };
    r.won = [](const BirdSortBoard& board) { return board.IsWon(); };
    // Keeps two kinds of failure apart: an exhausted search saw every reachable state, so the
    // level is lost for certain, while running out of node budget proves nothing either way.
    r.solve = [](const ShippedLevel& level) {
        const BirdSortSolveResult solved = SolveBirdSort(level.board);
        Velmora::Kit::Solved<BirdSortSolveMove> out;
        out.solved = solved.solved;
        out.optimal = solved.optimal;
        out.moves = solved.moves;
        out.states = solved.expanded;
        if (!solved.solved)
            out.error = solved.exhausted ? "cannot be won" : "not proven within the search bound";
        return out;
    };
    // The fingerprint ignores the order of branches and the numbering of kinds, so a reshuffled or
    // recoloured copy still matches. The feature text is appended because the same deal under
    // different features is a different puzzle.
    r.canonical = [](const ShippedLevel& level) {
        return std::to_string(LevelFingerprint(level.data)) + level.features;
    };
    r.describe = [](const BirdSortBoard&, const BirdSortSolveMove& m) {
        return "branch " + std::to_string(m.from) + " to branch " + std::to_string(m.to);
    };
    // Collects notes and accepts every solution by returning an empty string. Subtracting 1 before
    // dividing puts levels 1 to 50 in block 0 and level 51 in block 1.
    r.checkSolution = [notes, table](int number, const ShippedLevel&,
                                     const Velmora::Kit::Solved<BirdSortSolveMove>& solved) -> std::string {
        const int len = static_cast<int>(solved.moves.size());
        // try_emplace seeds both ends with the first length seen in the block and leaves an
        // existing range alone, so the minimum never starts from a false 0.
        auto& range = notes->lengthRange.try_emplace((number - 1) / 50, len, len).first->second;
        range.first = std::min(range.first, len);
        range.second = std::max(range.second, len);
        const int features =
            table->IsLevelLock(number) + table->IsLevelSingleLock(number) + table->IsLevelBoom(number);
        if (table->IsLevelLock(number)) notes->locks.push_back(number);
        if (table->IsLevelSingleLock(number)) notes->cages.push_back(number);
        if (table->IsLevelBoom(number)) notes->bombs.push_back(number);
        if (features > 1) notes->doubles.push_back(number);
        return {};
    };
    // Turns a block index back into level numbers: block 2 prints as 101-150, followed by its
    // shortest and longest solution.
    r.summaryNote = [notes] {
        std::string s = "solution lengths";
        for (auto [block, range] : notes->lengthRange)
            s += " " + std::to_string(block * 50 + 1) + "-" + std::to_string(block * 50 + 50) + ":" +
                 std::to_string(range.first) + ".." + std::to_string(range.second);
        return s + "; locked branch: " + Join(notes->locks) + "; cages: " + Join(notes->cages) +
               "; bomb: " + Join(notes->bombs) + "; two features: " + Join(notes->doubles);
    };
    return r;
}

}  // namespace

int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    return Velmora::Kit::Verify(ShippedRules(assetsDir), out);
}

// The generated part is handed over as a callback that captures count by value, so the kit decides
// when it runs and what becomes of its result.
int SurveyLevels(const std::string& assetsDir, int count, std::ostream& out) {
    // Random walks over the shipped levels' own moves, then the generated levels.
    return Velmora::Kit::Survey(ShippedRules(assetsDir), out, {1, 10, 300, 10},
                                [count](std::ostream& o) { return SurveyGenerated(count, o); });
}

// Each seed gets its own engine, so a single level can be reproduced without replaying those
// before it. The standard leaves the distribution's algorithm open, so another standard library
// may deal other levels from the same seeds.
int SurveyGenerated(int count, std::ostream& out) {
    int unproven = 0, unwinnable = 0, failed = 0, redrawsMax = 0;
    long attempts = 0;
    std::map<int, int> branches;
    Velmora::ProgressLine progress("birdsort survey", count);
    for (int seed = 1; seed <= count; ++seed) {
        progress.Update(seed);
        std::mt19937 engine(static_cast<unsigned>(seed));
        // The upper end is excluded: (0, 4) gives 0 to 3. An empty range returns lo before the
        // distribution is built, since its lower bound must not exceed its upper one.
        BirdSortRange range = [&](int lo, int hi) {
            return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(engine);
        };
        AutoGenResult r = AutoGenLevel(range);
        unproven += r.firstUnproven;
        unwinnable += r.firstUnwinnable;
        attempts += r.attempts;
        // The first deal counts as an attempt, so 3 attempts mean 2 redraws.
        redrawsMax = std::max(redrawsMax, r.attempts - 1);
        ++branches[r.draw.branchCount];
        // The generator's own verdict is not enough: the level is solved again and the moves are
        // replayed through the rule. A level that misses any of the three conditions counts as one
        // failure.
        BirdSortSolveResult check = SolveBirdSort(r.draw.Board());
        if (!r.proven || !check.solved || !IsWinningSequence(r.draw.Board(), check.moves)) ++failed;
    }
    progress.Finish();
    // Both percentages are shares of all levels, not of each other: with 200 levels, 10 unproven
    // and 4 unwinnable print as 5% and 2%. The max keeps a count of 0 from dividing by zero.
    out << "birdsort survey: " << count - failed << "/" << count << " generated levels proven (";
    for (auto [b, n] : branches) out << n << " of " << b << " branches, ";
    out << "seeds 1.." << count << "); first deals not proven: " << unproven << " ("
        << 100.0 * unproven / std::max(1, count) << "%), of them shown unwinnable: " << unwinnable << " ("
        << 100.0 * unwinnable / std::max(1, count) << "%); deals drawn " << attempts << ", most redraws "
        << redrawsMax << "\n";
    // How often the draw procedure alone deals a level that cannot be won: 10,000 first draws.
    constexpr int kDraws = 10'000;
    int drawsUnwinnable = 0, drawsUndecided = 0;
    Velmora::ProgressLine drawProgress("birdsort draws", kDraws);
    for (int seed = 1; seed <= kDraws; ++seed) {
        drawProgress.Update(seed);
        // The multiplier is odd, so in 32-bit arithmetic different seeds stay different after the
        // multiplication.
        std::mt19937 engine(static_cast<unsigned>(seed) * 2654435761u);
        BirdSortRange range = [&](int lo, int hi) {
            return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(engine);
        };
        // The draw is solved as dealt, with no redraw, so the result measures the draw procedure
        // and not AutoGenLevel's choice.
        const BirdSortSolveResult r = SolveBirdSort(DrawAutoGenLevel(range, DefaultIdHaven()).Board());
        drawsUnwinnable += r.exhausted;
        // Neither solved nor exhausted means the budget ran out, so these are reported apart from
        // the boards shown to be lost.
        drawsUndecided += !r.solved && !r.exhausted;
    }
    drawProgress.Finish();
    out << "birdsort draws: of " << kDraws << " first draws " << drawsUnwinnable << " ("
        << 100.0 * drawsUnwinnable / kDraws << "%) cannot be won, " << drawsUndecided
        << " undecided within the search bound\n";
    // Only failed generated levels decide the return value; the figures on first draws are
    // informative.
    return failed == 0 ? 0 : 1;
}

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    return Velmora::Kit::SolveOne(ShippedRules(assetsDir), level, out);
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    return Velmora::Kit::BenchSolve(ShippedRules(assetsDir), out);
}
