/*
 * Makes the list of levels from a seed: two fixed teaching boards, then one band after another of
 * random fills. A fill is kept only if no tube starts finished and the solver finds a solution.
 * Each band is made in full and sorted from easy to hard before its levels are placed. A board
 * that repeats a puzzle already placed gives way to one from Replacement, so the set of seen
 * puzzles must grow with every level placed.
 */
#include "games/sortball/rules/SortBall_Generator.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "games/kit/rules/SplitMix.h"
#include "games/sortball/rules/SortBall_Canonical.h"

namespace Velmora::SortBall {
namespace {

// The generators' seeded random numbers, the same on every platform.
using Random = Kit::SplitMix64;

SortBall_Board BoardFromTubes(const std::vector<std::vector<int>>& tubes, int capacity) {
    SortBall_LevelGame level;
    level.tube = static_cast<int>(tubes.size());
    level.max = capacity;
    // The colour and tube go up by 1 because FromLevel takes 1 off again. It reads no other piece
    // field, so those stay 0, and the order of the pieces alone sets the stacking.
    for (size_t t = 0; t < tubes.size(); ++t)
        for (int colour : tubes[t]) level.pieces.push_back({0, colour + 1, static_cast<int>(t) + 1, 0});
    return SortBall_Board::FromLevel(level);
}

SortBall_Board RandomFill(const LevelBand& band, Random& random) {
    std::vector<int> balls;
    for (int c = 0; c < band.colours; ++c) balls.insert(balls.end(), band.capacity, c);
    // A Fisher-Yates shuffle on the seeded stream. Adding, dropping or reordering a draw changes
    // the boards that follow for the same seed.
    for (size_t i = balls.size(); i > 1; --i)
        std::swap(balls[i - 1], balls[random.Below(static_cast<int>(i))]);
    std::vector<std::vector<int>> tubes(band.colours + band.emptyTubes);
    // The shuffled balls are cut into full tubes, and the last `emptyTubes` tubes get none. With 3
    // colours, capacity 4 and 2 empty tubes, ball 5 goes to tube 5 / 4 = 1, and tubes 3 and 4 stay
    // empty.
    for (size_t i = 0; i < balls.size(); ++i) tubes[i / band.capacity].push_back(balls[i]);
    return BoardFromTubes(tubes, band.capacity);
}

bool HasFinishedTube(const SortBall_Board& board) {
    for (int t = 0; t < board.TubeCount(); ++t)
        if (board.IsTubeWin(t)) return true;
    return false;
}

// A level in place of one that repeats an earlier puzzle, from a stream of its own so that every
// other level stays as it was: a new puzzle of the band with the same solution length, and if one
// turns up soon, a search effort between its neighbours', so it keeps its place in the curve.
GeneratedLevel Replacement(const LevelBand& band, uint64_t seed, int number, size_t moves, long low,
                           long high, const std::set<std::string>& seen) {
    Random random(seed ^ (0xD1B54A32D192ED03ull * static_cast<uint64_t>(number)));
    constexpr int kTriesInPlace = 2000;
    // Every draw counts as a try, rejected ones included. After 2000 the effort window is dropped,
    // but the other conditions still hold, and the loop ends only when a board meets them.
    for (int tries = 0;; ++tries) {
        SortBall_Board board = RandomFill(band, random);
        // These tests come before Solve so that no search is spent on a board that would be thrown
        // away.
        if (HasFinishedTube(board) || seen.count(CanonicalPuzzle(board))) continue;
        SolveResult solution = Solve(board);
        if (!solution.solved || solution.moves.size() != moves) continue;
        if (tries < kTriesInPlace && (solution.expanded < low || solution.expanded > high)) continue;
        return {LevelFromBoard(board), std::move(solution)};
    }
}

}  // namespace

// The bands must stay in ascending order without gaps from level 3 on. GenerateLevels stops at the
// first band beyond the count and takes a level's number from the length of the list so far.
const std::vector<LevelBand>& LevelBands() {
    static const std::vector<LevelBand> bands = {
        {3, 8, 2, 4, 1},      {9, 20, 3, 4, 2},     {21, 45, 4, 4, 2},    {46, 80, 5, 4, 2},
        {81, 120, 6, 4, 2},   {121, 170, 7, 4, 2},  {171, 225, 8, 4, 2},  {226, 285, 9, 4, 2},
        {286, 350, 10, 4, 2}, {351, 420, 11, 4, 2}, {421, 500, 12, 4, 2}, {501, 575, 12, 5, 2},
        {576, 650, 12, 6, 2},
    };
    return bands;
}

// The reverse of FromLevel: tubes and colours count from 1 again, and each tube's pieces are
// written bottom first, so reading them in order rebuilds the same stacks.
SortBall_LevelGame LevelFromBoard(const SortBall_Board& board) {
    SortBall_LevelGame level;
    level.tube = board.TubeCount();
    level.max = board.Capacity();
    int id = 0;
    for (int t = 0; t < board.TubeCount(); ++t) {
        const auto& balls = board.Balls(t);
        for (size_t k = 0; k < balls.size(); ++k)
            level.pieces.push_back({++id, balls[k] + 1, t + 1, static_cast<int>(k)});
    }
    return level;
}

// Level 1 is won in one move, the single ball of tube 0 going onto the three in tube 1 to fill its
// 4 places. Any other number gives the second board, two mixed tubes of 3 and an empty one.
SortBall_Board TeachingBoard(int level) {
    if (level == 1) return BoardFromTubes({{0}, {0, 0, 0}}, 4);
    return BoardFromTubes({{0, 1, 0}, {1, 0, 1}, {}}, 3);
}

std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count,
                                           const std::function<void(int)>& progress) {
    std::vector<GeneratedLevel> levels;
    std::set<std::string> seen;  // canonical puzzles already placed
    auto report = [&] {
        if (progress) progress(static_cast<int>(levels.size()));
    };
    for (int teaching = 1; teaching <= std::min(count, 2); ++teaching) {
        SortBall_Board board = TeachingBoard(teaching);
        levels.push_back({LevelFromBoard(board), Solve(board)});
        seen.insert(CanonicalPuzzle(board));
        report();
    }
    Random random(seed);
    for (const LevelBand& band : LevelBands()) {
        if (band.firstLevel > count) break;
        // A count that ends inside a band shortens it: 30 levels take 30 - 21 + 1 = 10 from the
        // band 21..45. Those 10 are sorted among themselves, so they need not match levels 21..30
        // of a longer run.
        const int wanted = std::min(band.lastLevel, count) - band.firstLevel + 1;
        std::vector<GeneratedLevel> made;
        while (static_cast<int>(made.size()) < wanted) {
            SortBall_Board board = RandomFill(band, random);
            if (HasFinishedTube(board)) continue;
            SolveResult solution = Solve(board);
            if (!solution.solved) continue;
            made.push_back({LevelFromBoard(board), std::move(solution)});
        }
        // Easiest first inside the band: shorter solutions, then less search. Ties keep the order
        // of making, so the result is fully determined.
        std::vector<size_t> order(made.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Making order is the last key because std::sort does not keep equal elements in place.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const auto& sa = made[a].solution;
            const auto& sb = made[b].solution;
            return std::make_tuple(sa.moves.size(), sa.expanded, a) <
                   std::make_tuple(sb.moves.size(), sb.expanded, b);
        });
        for (size_t k = 0; k < order.size(); ++k) {
            GeneratedLevel level = std::move(made[order[k]]);
            std::string puzzle = CanonicalPuzzle(SortBall_Board::FromLevel(level.level));
            if (seen.count(puzzle)) {
                // Only the next entry is read from `made`, as it still holds its solution. The
                // entries up to k have been moved out, so the lower neighbour comes from `levels`.
                const auto effort = [&](size_t at) { return made[order[at]].solution.expanded; };
                const long low = k > 0 ? levels.back().solution.expanded : 0;
                const long high = k + 1 < order.size() ? effort(k + 1) : level.solution.expanded;
                const int number = static_cast<int>(levels.size()) + 1;
                // Length sorts before effort, so the easier neighbour may have the larger effort.
                // Neighbours of 900 and 400 give the window 400..900, where the unsorted pair
                // would match nothing.
                level = Replacement(band, seed, number, level.solution.moves.size(), std::min(low, high),
                                    std::max(low, high), seen);
                // The replacement is a different puzzle, so its text is worked out again before it
                // is recorded as seen.
                puzzle = CanonicalPuzzle(SortBall_Board::FromLevel(level.level));
            }
            seen.insert(std::move(puzzle));
            levels.push_back(std::move(level));
            report();
        }
    }
    return levels;
}

}  // namespace Velmora::SortBall
