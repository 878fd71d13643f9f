/*
 * Builds a playable level from a number and a seed by drawing boards until one fits. PlanForLevel
 * sets the sizes and percentages, SolvedLayout lays a random track with decoys and gaps, Scramble
 * plays reverse moves on it, and the solver's move count decides whether GenerateLevel keeps the
 * board. One random stream runs through these steps, so adding, removing or reordering a single
 * draw changes the levels that a seed gives. Levels 1 and 2 skip all this and come from fixed
 * tables.
 */
#include "games/tumbleway/rules/Generator.h"

#include <algorithm>
#include <vector>

#include "games/kit/rules/SplitMix.h"
#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/Side.h"
#include "games/tumbleway/rules/Solver.h"
#include "games/tumbleway/rules/TileCatalogue.h"
#include "games/tumbleway/rules/TrackSearch.h"

namespace Velmora::Tumbleway {

using Random = Kit::SplitMix64;
namespace {

struct Cell {
    int x, y;  // board coordinates (Y up)
    bool operator==(const Cell&) const = default;
};

// Gives -1 when the cells are not direct neighbours. Callers pass consecutive path cells and need
// a real side, because OpeningsOf uses it as an index.
int SideToward(Cell from, Cell to) {
    for (int side = 0; side < kSideCount; ++side) {
        if (from.x + deltaX[side] == to.x && from.y + deltaY[side] == to.y) return side;
    }
    return -1;
}

Openings OpeningsOf(int sideA, int sideB) {
    Openings o{};
    o[sideA] = 1;
    o[sideB] = 1;
    return o;
}

// A self-avoiding walk of `length` cells, restarted from scratch when it runs into itself.
std::optional<std::vector<Cell>> RandomPath(Random& rng, int cols, int rows, int length) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<Cell> path{{rng.Below(cols), rng.Below(rows)}};
        std::vector<uint8_t> used(cols * rows, 0);
        used[path[0].y * cols + path[0].x] = 1;
        while (static_cast<int>(path.size()) < length) {
            Cell at = path.back();
            std::vector<Cell> options;
            for (int side = 0; side < kSideCount; ++side) {
                Cell n{at.x + deltaX[side], at.y + deltaY[side]};
                if (n.x >= 0 && n.x < cols && n.y >= 0 && n.y < rows && !used[n.y * cols + n.x])
                    options.push_back(n);
            }
            // A dead end leaves the path short, so the length check below fails and the next
            // attempt draws a new first cell; after 200 such walks the result is empty.
            if (options.empty()) break;
            Cell n = options[rng.Below(static_cast<int>(options.size()))];
            used[n.y * cols + n.x] = 1;
            path.push_back(n);
        }
        if (static_cast<int>(path.size()) == length) return path;
    }
    return std::nullopt;
}

// A tile before it is written out: the cell counts Y upward, while diretion already holds the
// file's marker number (1 to 4, or -1) and not a side.
struct Placed {
    Cell cell;
    int type;
    bool locked = false, start = false, finish = false;
    int diretion = -1;
};

Level ToFile(int cols, int rows, std::vector<Placed> placed) {
    // File order: reading order of the file (row from the top, then column).
    std::sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
        // Files count rows from the top, so with 4 rows a cell at y 0 becomes row 3.
        int ra = rows - 1 - a.cell.y, rb = rows - 1 - b.cell.y;
        return ra != rb ? ra < rb : a.cell.x < b.cell.x;
    });
    Level level;
    level.col = cols;
    level.row = rows;
    // Ids are handed out after the sort, so they follow reading order whatever order the tiles
    // were placed in.
    int id = 0;
    for (const Placed& p : placed) {
        level.grid.push_back(
            {id++, p.type, p.cell.x, rows - 1 - p.cell.y, p.locked, p.start, p.finish, p.diretion});
    }
    return level;
}

// A decoy tile for a cell off the track: blockers, fixed and turning pieces.
Placed Decoy(Random& rng, Cell cell, const LevelPlan& plan) {
    Placed p{cell, kBlocker};
    // One roll splits the kinds: with decoyTurnPercent 8, rolls 0 to 17 give a blocker, 18 to 25 a
    // turning piece and 26 to 99 a fixed one.
    int roll = rng.Below(100);
    if (roll < 18) {
        p.type = kBlocker;
    } else if (roll < 18 + plan.decoyTurnPercent) {
        // Adding 0 to 5 relies on the six types of a family having consecutive numbers.
        p.type = kTurnStraightHorizontal + rng.Below(6);
    } else {
        p.type = kStraightHorizontal + rng.Below(6);
    }
    const TileKind& kind = *OrdinaryKind(p.type);
    if (!kind.canRotate && rng.Chance(plan.lockPercent)) p.locked = true;
    // The marker is picked from the tile's open sides, so that list must not be empty when Below
    // is called; blockers are kept out here.
    if (!kind.canRotate && p.type != kBlocker && rng.Chance(plan.oneWayPercent)) {
        std::vector<int> open;
        for (int side = 0; side < kSideCount; ++side) {
            if (kind.arrows[side]) open.push_back(side);
        }
        p.diretion = SideToMarker(open[rng.Below(static_cast<int>(open.size()))]);
    }
    return p;
}

std::optional<Level> SolvedLayout(Random& rng, const LevelPlan& plan) {
    // The + 1 makes trackMax reachable: for a track of 4 to 7 cells, Below(4) adds 0 to 3.
    int length = plan.trackMin + rng.Below(plan.trackMax - plan.trackMin + 1);
    auto path = RandomPath(rng, plan.cols, plan.rows, length);
    if (!path) return std::nullopt;
    std::vector<Placed> placed;
    std::vector<uint8_t> onTrack(plan.cols * plan.rows, 0);
    for (size_t i = 0; i < path->size(); ++i) {
        Cell cell = (*path)[i];
        onTrack[cell.y * plan.cols + cell.x] = 1;
        // Both ends open toward their only neighbour on the path and are locked. This needs a path
        // of at least two cells, which a trackMin of 4 or more ensures.
        if (i == 0 || i + 1 == path->size()) {
            Cell toward = i == 0 ? (*path)[1] : (*path)[i - 1];
            Placed end{cell, EndTypeForSide(SideToward(cell, toward)), true, i == 0, i != 0};
            placed.push_back(end);
            continue;
        }
        int back = SideToward(cell, (*path)[i - 1]);
        int ahead = SideToward(cell, (*path)[i + 1]);
        // Turning track tiles get neither a lock nor an arrow, and the draws for those are then
        // skipped as well.
        bool turns = rng.Chance(plan.trackTurnPercent);
        Placed p{cell, *OrdinaryTypeFor(OpeningsOf(back, ahead), turns)};
        if (!turns && rng.Chance(plan.lockPercent)) p.locked = true;
        // A one-way arrow along the direction of travel: right in place, wrong if reversed.
        if (!turns && rng.Chance(plan.oneWayPercent)) p.diretion = SideToMarker(ahead);
        placed.push_back(p);
    }
    std::vector<Cell> free;
    for (int y = 0; y < plan.rows; ++y) {
        for (int x = 0; x < plan.cols; ++x) {
            if (!onTrack[y * plan.cols + x]) free.push_back({x, y});
        }
    }
    if (static_cast<int>(free.size()) < plan.empties) return std::nullopt;
    // Empty cells next to the track make the scramble reach it at once.
    auto touchesTrack = [&](Cell c) {
        for (int side = 0; side < kSideCount; ++side) {
            int x = c.x + deltaX[side], y = c.y + deltaY[side];
            if (x >= 0 && x < plan.cols && y >= 0 && y < plan.rows && onTrack[y * plan.cols + x]) return true;
        }
        return false;
    };
    // Moves the chosen gaps to the front of the list. Each slot gets up to four draws and stops at
    // a cell beside the track; if all four miss, the last cell drawn stays.
    for (int i = 0; i < plan.empties; ++i) {
        for (int draw = 0; draw < 4; ++draw) {
            std::swap(free[i], free[i + rng.Below(static_cast<int>(free.size()) - i)]);
            if (touchesTrack(free[i])) break;
        }
    }
    // The cells before this index get no tile, which is how a gap is stored: it simply has no
    // entry in the grid.
    for (size_t i = plan.empties; i < free.size(); ++i) placed.push_back(Decoy(rng, free[i], plan));
    return ToFile(plan.cols, plan.rows, std::move(placed));
}

// Reverse moves from the solved layout: any slide (its own reverse) and turns back (reversed
// by one turn). The tile slid last is not slid straight back, which would waste a step.
// Slides of track tiles are drawn three times as often: moving scenery alone breaks nothing.
void Scramble(Random& rng, Board& board, const TrackRoute& track, int steps) {
    // No tile stands at (-1, -1), so this bars nothing on the first step, and nothing after a
    // turn.
    Cell lastMoved{-1, -1};
    for (int done = 0; done < steps;) {
        std::vector<Move> slides, turns;
        for (size_t index = 0; index < board.Tiles().size(); ++index) {
            const BoardTile& tile = board.Tiles()[index];
            for (int side = 0; side < kSideCount; ++side) {
                if (board.CanSlide(tile.X, tile.Y, side) && !(Cell{tile.X, tile.Y} == lastMoved)) {
                    // Route membership is looked up by position in Tiles(), so it depends on that
                    // order staying the same while tiles slide.
                    int weight = track.Contains(static_cast<int>(index)) ? 3 : 1;
                    for (int w = 0; w < weight; ++w) slides.push_back(SlideMove(tile.X, tile.Y, side));
                }
            }
            if (board.CanTurn(tile.X, tile.Y)) turns.push_back(TurnMove(tile.X, tile.Y));
        }
        if (slides.empty() && turns.empty()) return;
        // With both kinds available a slide is chosen 65 times in 100; when one kind is missing
        // the other is taken without a draw.
        bool slide = !slides.empty() && (turns.empty() || rng.Chance(65));
        if (slide) {
            Move m = slides[rng.Below(static_cast<int>(slides.size()))];
            board.Slide(m.x, m.y, m.side);
            // Stores the cell the tile has reached, not the one it left, because the next pass
            // compares it with where tiles stand now. It bars every slide of that tile for one
            // step, not just the way back.
            lastMoved = {m.x + deltaX[m.side], m.y + deltaY[m.side]};
        } else {
            Move m = turns[rng.Below(static_cast<int>(turns.size()))];
            board.BackTurn(m.x, m.y);
            lastMoved = {-1, -1};
        }
        ++done;
    }
}

}  // namespace

// The size comes from one branch and the later ifs add to it: level 130 gets a 5 x 5 board, 30
// percent turning track tiles, 35 percent locks and 15 percent arrows. The number of empties is
// not set here, so it keeps its default of one.
LevelPlan PlanForLevel(int level) {
    LevelPlan plan;
    if (level <= 50) {
        plan.cols = 4, plan.rows = 4, plan.trackMin = 4, plan.trackMax = 7;
    } else if (level <= 120) {
        plan.cols = 4, plan.rows = 5, plan.trackMin = 5, plan.trackMax = 9;
    } else if (level <= 200) {
        plan.cols = 5, plan.rows = 5, plan.trackMin = 6, plan.trackMax = 11;
    } else if (level <= 300) {
        plan.cols = 5, plan.rows = 6, plan.trackMin = 7, plan.trackMax = 13;
    } else {
        plan.cols = 6, plan.rows = 6, plan.trackMin = 8, plan.trackMax = 15;
    }
    if (level >= 4) plan.trackTurnPercent = 30, plan.decoyTurnPercent = 8;
    if (level >= 11) plan.lockPercent = 35;
    if (level >= 21) plan.oneWayPercent = 15;
    // Two moves at level 3 rising to twelve by level 400, in a band two moves wide.
    plan.minMoves = 2 + (std::max(level, 3) - 3) * 10 / 397;
    // Integer division rounds the rise down: level 200 gives 197 * 10 / 397 = 4, so a band of 6 to
    // 7, and level 400 gives 10, so 12 to 13.
    plan.maxMoves = plan.minMoves + 1;
    return plan;
}

// Any number other than 1 gives the second board.
Level TutorialLevel(int level) {
    // Drawn in file coordinates (column, row from the top); the rest of the board is scenery.
    const int rows = 4;
    std::vector<Placed> placed;
    auto put = [&](int fx, int fy, int type, bool start = false, bool finish = false) {
        // Flips the row to board coordinates, which ToFile flips back, and locks both ends.
        placed.push_back({{fx, rows - 1 - fy}, type, start || finish, start, finish});
    };
    if (level == 1) {
        // Bottom row: start, straight, gap, finish; the straight above the gap drops into it.
        put(0, 3, EndTypeForSide(kRight), true);
        put(1, 3, kStraightHorizontal);
        put(3, 3, EndTypeForSide(kLeft), false, true);
        put(2, 2, kStraightHorizontal);
        // Here -1 marks cells the table leaves alone: those filled above, and the one gap at (2,
        // 3).
        const int scenery[4][4] = {
            {kCornerRightDown, kStraightHorizontal, kStraightHorizontal, kCornerDownLeft},
            {kStraightVertical, kBlocker, kBlocker, kStraightVertical},
            {kCornerUpRight, kStraightHorizontal, -1, kCornerLeftUp},
            {-1, -1, -1, -1}};
        for (int fy = 0; fy < 4; ++fy) {
            for (int fx = 0; fx < 4; ++fx) {
                if (scenery[fy][fx] >= 0) put(fx, fy, scenery[fy][fx]);
            }
        }
    } else {
        // The track climbs through column 1: the corner at (1, 1) moves up into the gap at (1, 0),
        // then the corner at (1, 2) follows it into (1, 1).
        put(0, 1, EndTypeForSide(kRight), true);
        put(1, 1, kCornerRightDown);
        put(1, 2, kCornerLeftUp);
        put(2, 0, kStraightHorizontal);
        put(3, 0, EndTypeForSide(kLeft), false, true);
        // Same convention as the first board; the cell that stays empty is (1, 0).
        const int scenery[4][4] = {{kBlocker, -1, -1, -1},
                                   {-1, -1, kStraightVertical, kBlocker},
                                   {kCornerUpRight, -1, kCornerDownLeft, kStraightVertical},
                                   {kStraightHorizontal, kStraightHorizontal, kCornerLeftUp, kCornerUpRight}};
        for (int fy = 0; fy < 4; ++fy) {
            for (int fx = 0; fx < 4; ++fx) {
                if (scenery[fy][fx] >= 0) put(fx, fy, scenery[fy][fx]);
            }
        }
    }
    return ToFile(4, rows, std::move(placed));
}

std::optional<GeneratedLevel> GenerateLevel(int level, uint64_t seed, int maxAttempts) {
    // The level number doubles as the solution length: one slide for level 1, two for level 2.
    if (level == 1 || level == 2) return GeneratedLevel{TutorialLevel(level), level, 1};
    LevelPlan plan = PlanForLevel(level);
    // Created once, outside the loop, so each attempt goes on from where the previous one stopped
    // instead of drawing the same board again.
    Random rng(seed * 1000003ull + static_cast<uint64_t>(level));
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        auto layout = SolvedLayout(rng, plan);
        if (!layout) continue;
        auto board = Board::FromLevel(*layout);
        TrackRoute track;
        // Tests the layout before it is scrambled and records its route, which Scramble uses to
        // weight its slides.
        if (!board || !IsTrackComplete(*board, &track)) continue;
        // As maxMoves is one above minMoves, this draws 0 to 4 extra steps: 2 to 6 for a band of 2
        // to 3. The shortest solution can be shorter than the scramble, so the step count is not
        // taken as the difficulty.
        Scramble(rng, *board, track, plan.minMoves + rng.Below(plan.maxMoves - plan.minMoves + 4));
        // The scramble may have moved only scenery or undone itself, leaving a whole track.
        if (IsTrackComplete(*board)) continue;
        SolveOptions options;
        // Caps the search at the top of the band, as a longer solution would be refused anyway.
        options.maxMoves = plan.maxMoves;
        SolveResult solved = Solve(*board, options);
        if (!solved.Solved()) continue;
        int moves = static_cast<int>(solved.moves.size());
        if (moves < plan.minMoves || moves > plan.maxMoves) continue;
        return GeneratedLevel{board->ToLevel(), moves, attempt};
    }
    return std::nullopt;
}

}  // namespace Velmora::Tumbleway
