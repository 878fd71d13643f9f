#include "games/birdsort/rules/BirdSortTools.h"

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "games/birdsort/rules/AutoGenLevel.h"
#include "games/birdsort/rules/BirdSortPlay.h"
#include "games/birdsort/rules/BirdSortSolver.h"
#include "games/birdsort/rules/LevelGenerator.h"
#include "games/birdsort/rules/LevelNumbering.h"
#include "platform/progress.h"

namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

bool LoadTable(const std::string& assetsDir, NewTypeTable& table, std::string& error) {
    std::string text;
    const std::string path = assetsDir + "/" + kNewTypeTableResource + ".json";
    if (!ReadFile(path, text)) return error = path + ": missing", false;
    std::string why;
    auto parsed = ParseNewTypeTable(text, &why);
    if (!parsed) return error = path + ": " + why, false;
    table = *parsed;
    return true;
}

bool BuildBoard(const std::string& assetsDir, int level, const NewTypeTable& table, BirdSortBoard& board,
                GameLevelData* data, std::string& error) {
    std::string text;
    const std::string path = LevelFilePath(assetsDir, level);
    if (!ReadFile(path, text)) return error = path + ": missing", false;
    LevelLoadResult loaded = ParseLevel(text, LevelResourceName(level));
    if (!loaded.ok()) return error = loaded.error, false;
    BirdSortPlay play(BirdSortBoard::FromLevel(*loaded.level));
    for (const std::string& line : play.InitNewGameType(table, level))
        if (line.rfind("Error:", 0) == 0) return error = line, false;
    board = play.board;
    if (data) *data = *loaded.level;
    return true;
}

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

int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    NewTypeTable table;
    std::string error;
    if (!LoadTable(assetsDir, table, error)) {
        out << "birdsort: " << error << "\n";
        return 1;
    }
    int failures = 0, optimal = 0;
    std::map<int, std::pair<int, int>> lengthRange;  // per 50 levels
    std::map<uint64_t, int> fingerprints;
    std::vector<int> locks, cages, bombs, doubles;
    Velmora::ProgressLine progress("birdsort levels", kBirdSortFileLevels);
    for (int level = 1; level <= kBirdSortFileLevels; ++level) {
        progress.Update(level);
        auto fail = [&](const std::string& why) {
            out << "birdsort level " << level << ": " << why << "\n";
            ++failures;
        };
        BirdSortBoard board;
        GameLevelData data;
        if (!BuildBoard(assetsDir, level, table, board, &data, error)) {
            fail(error);
            continue;
        }
        if (board.IsWon()) {
            fail("already won");
            continue;
        }
        auto [it, fresh] = fingerprints.emplace(LevelFingerprint(data), level);
        if (!fresh) fail("the same puzzle as level " + std::to_string(it->second));
        if (level == 1) {
            BirdSortBoard tutorial = board;
            if (!tutorial.MoveAndFly(0, 1).completed)
                fail("the hand's move (branch 0 to 1) does not fill a branch");
        }
        const BirdSortSolveResult solved = SolveBirdSort(board);
        if (!solved.solved || !IsWinningSequence(board, solved.moves)) {
            fail(solved.exhausted ? "cannot be won" : "not proven within the search bound");
            continue;
        }
        optimal += solved.optimal;
        const int len = static_cast<int>(solved.moves.size());
        auto& range = lengthRange.try_emplace((level - 1) / 50, len, len).first->second;
        range.first = std::min(range.first, len);
        range.second = std::max(range.second, len);
        const int features =
            table.IsLevelLock(level) + table.IsLevelSingleLock(level) + table.IsLevelBoom(level);
        if (table.IsLevelLock(level)) locks.push_back(level);
        if (table.IsLevelSingleLock(level)) cages.push_back(level);
        if (table.IsLevelBoom(level)) bombs.push_back(level);
        if (features > 1) doubles.push_back(level);
    }
    progress.Finish();
    out << "birdsort: " << kBirdSortFileLevels - failures << "/" << kBirdSortFileLevels << " levels proven ("
        << optimal << " shortest), solution lengths";
    for (auto [block, range] : lengthRange)
        out << " " << block * 50 + 1 << "-" << block * 50 + 50 << ":" << range.first << ".." << range.second;
    out << "; locked branch: " << Join(locks) << "; cages: " << Join(cages) << "; bomb: " << Join(bombs)
        << "; two features: " << Join(doubles) << "\n";
    return failures == 0 ? 0 : 1;
}

int SurveyLevels(int count, std::ostream& out) {
    int unproven = 0, unwinnable = 0, failed = 0, redrawsMax = 0;
    long attempts = 0;
    std::map<int, int> branches;
    Velmora::ProgressLine progress("birdsort survey", count);
    for (int seed = 1; seed <= count; ++seed) {
        progress.Update(seed);
        std::mt19937 engine(static_cast<unsigned>(seed));
        BirdSortRange range = [&](int lo, int hi) {
            return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(engine);
        };
        AutoGenResult r = AutoGenLevel(range);
        unproven += r.firstUnproven;
        unwinnable += r.firstUnwinnable;
        attempts += r.attempts;
        redrawsMax = std::max(redrawsMax, r.attempts - 1);
        ++branches[r.draw.branchCount];
        BirdSortSolveResult check = SolveBirdSort(r.draw.Board());
        if (!r.proven || !check.solved || !IsWinningSequence(r.draw.Board(), check.moves)) ++failed;
    }
    progress.Finish();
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
        std::mt19937 engine(static_cast<unsigned>(seed) * 2654435761u);
        BirdSortRange range = [&](int lo, int hi) {
            return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(engine);
        };
        const BirdSortSolveResult r = SolveBirdSort(DrawAutoGenLevel(range, DefaultIdHaven()).Board());
        drawsUnwinnable += r.exhausted;
        drawsUndecided += !r.solved && !r.exhausted;
    }
    drawProgress.Finish();
    out << "birdsort draws: of " << kDraws << " first draws " << drawsUnwinnable << " ("
        << 100.0 * drawsUnwinnable / kDraws << "%) cannot be won, " << drawsUndecided
        << " undecided within the search bound\n";
    return failed == 0 ? 0 : 1;
}

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    BirdSortBoard board;
    std::string error;
    if (!LoadShippedBoard(assetsDir, level, board, error)) {
        out << error << "\n";
        return 1;
    }
    BirdSortSolveResult r = SolveBirdSort(board);
    if (!r.solved) {
        out << "birdsort level " << level << ": no solution found\n";
        return 1;
    }
    out << "birdsort level " << level << ": " << r.moves.size() << " moves"
        << (r.optimal ? " (shortest)" : "") << "\n";
    for (const auto& m : r.moves) out << m.from << "," << m.to << "\n";
    return 0;
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    NewTypeTable table;
    std::string error;
    if (!LoadTable(assetsDir, table, error)) {
        out << error << "\n";
        return 1;
    }
    for (int block = 0; block < kBirdSortFileLevels / 50; ++block) {
        long expanded = 0;
        auto start = std::chrono::steady_clock::now();
        for (int level = block * 50 + 1; level <= block * 50 + 50; ++level) {
            BirdSortBoard board;
            if (BuildBoard(assetsDir, level, table, board, nullptr, error))
                expanded += SolveBirdSort(board).expanded;
        }
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        out << "birdsort solve levels " << block * 50 + 1 << "-" << block * 50 + 50 << ": " << ms << " ms, "
            << expanded << " states expanded\n";
    }
    return 0;
}
