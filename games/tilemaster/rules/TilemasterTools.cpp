/*
 * Supplies the kit's level tools with this game's callbacks: loading a level with a seeded deal,
 * checking its format, listing and applying picks, solving, and summing up. PlayRules holds the
 * parts that depend on the level and the play state alone; ShippedRules starts from it and adds
 * those that need the assets directory or gather numbers across levels. Level 1 is also played in
 * its tutorial order, on its own layout and on the test map's. The numbers per group collect in a
 * shared Tally, which the summary reads.
 */
#include "games/tilemaster/rules/TilemasterTools.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "games/tilemaster/rules/BoardKey.h"
#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TilePlay.h"
#include "games/tilemaster/rules/TiledLevel.h"

namespace Velmora::Tilemaster {
namespace {

constexpr int kGroup = kToolGroup;

// Level 1: the hand's order, whatever the deal.
std::string PlayTutorial(const TileLayout& layout, const std::vector<int>& kinds) {
    // Number 1 switches the tutorial on, so picks outside the hand's order are refused here,
    // unlike in PlayRules.
    TilePlay play(layout, kinds, 1);
    // The hand's walk ends at -1 once it has passed the first tile; tiles still left by then are
    // reported after the loop.
    while (play.TutorialTile() >= 0 && !play.IsWon()) {
        const int tile = play.TutorialTile();
        if (!play.PickAndSettle(tile))
            return "the tutorial's tile " + std::to_string(tile) + " cannot be picked";
        if (play.IsLost()) return "the tutorial's order fills the tray";
    }
    return play.IsWon() ? std::string() : "the tutorial's order does not clear the board";
}

// Level 1's checks, for level 1 and for the test map that stands in for it: few enough tiles
// that the hand's forced order wins whatever the deal, and it does over many deals.
std::string CheckTutorialLayout(const TileLayout& layout) {
    const int tiles = layout.Count();
    // Tiles leave the tray only in threes, so any other count could never be cleared.
    if (tiles == 0 || tiles % 3 != 0) return std::to_string(tiles) + " tiles, not a multiple of 3";
    if (tiles > kTutorialMaxTiles)
        return std::to_string(tiles) + " tiles: the tutorial's forced order needs at most " +
               std::to_string(kTutorialMaxTiles);
    // Uses the seeds kVerifySeed to kVerifySeed + 99; the first deal that fails ends the check
    // with its reason.
    for (int d = 0; d < 100; ++d)
        if (std::string reason = PlayTutorial(layout, SeededDeal(tiles, 1, kVerifySeed + d)); !reason.empty())
            return reason;
    return {};
}

// What the summary adds: tiles and layers of the good levels per group.
struct Tally {
    // The start values give way to the first level counted, and a `most` still at 0 tells Summary
    // that the group has none.
    std::vector<int> fewest, most, lowLayers, highLayers;
    Tally()
        : fewest(Groups(), 1 << 30),
          most(Groups(), 0),
          lowLayers(Groups(), 1 << 30),
          highLayers(Groups(), 0) {}
    static size_t Groups() { return (kShippedLevelCount + kGroup - 1) / kGroup; }
};

Kit::Loaded<TileLevel> LoadShipped(const std::string& assetsDir, int number) {
    Kit::Loaded<TileLevel> out;
    const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
    if (!loaded.ok()) {
        out.error = loaded.error;
        return out;
    }
    TileLevel level;
    level.number = number;
    level.layout = TileLayout::FromLevel(*loaded.level);
    level.kinds = SeededDeal(level.layout.Count(), number, kVerifySeed);
    out.level = std::move(level);
    return out;
}

// The format and size rules, and level 1's tutorial (with the test map, read through the shared
// tile-map model as the board's test loader reads it).
std::string Validate(const std::string& assetsDir, const TileLevel& level) {
    const TileLayout& layout = level.layout;
    const int tiles = layout.Count();
    if (tiles == 0 || tiles % 3 != 0) return std::to_string(tiles) + " tiles, not a multiple of 3";
    const std::vector<int> perLayer = layout.TilesPerLayer();
    // The layer count alone would not show a layer without tiles, so the counts per layer are
    // searched too.
    if (layout.HEI() < 2 || layout.HEI() > 6 ||
        std::any_of(perLayer.begin(), perLayer.end(), [](int n) { return n == 0; }))
        return std::to_string(layout.HEI()) + " layers (some may be empty); a level has 2 to 6";
    if (level.number != 1) return {};
    if (std::string reason = CheckTutorialLayout(layout); !reason.empty()) return reason;
    const LevelLoadResult map = Kit::LoadLevelFile(TiledFilePath(assetsDir, 1), ParseTiledLevel);
    // A map that cannot be read and one that fails the tutorial check end up in the same string,
    // so both get the "the test map" prefix.
    const std::string mapError =
        map.ok() ? CheckTutorialLayout(TileLayout::FromLevel(*map.level)) : map.error;
    return mapError.empty() ? std::string{} : "the test map: " + mapError;
}

std::string Summary(const Tally& t) {
    std::string s = "level 1's and the test map's hand order wins every deal; tiles and layers per " +
                    std::to_string(kGroup) + " levels:";
    for (size_t g = 0; g < t.fewest.size(); ++g) {
        s += " " + ToolGroupLabel(static_cast<int>(g)) + " ";
        s += t.most[g] == 0
                 ? std::string("none")
                 : std::to_string(t.fewest[g]) + ".." + std::to_string(t.most[g]) + " tiles " +
                       std::to_string(t.lowLayers[g]) + ".." + std::to_string(t.highLayers[g]) + " layers";
        if (g + 1 < t.fewest.size()) s += ",";
    }
    return s;
}

// The rules of play over one deal, without the tools' reading and summary.
TilemasterRules PlayRules() {
    TilemasterRules r;
    // Played past the tutorial's gate: the solver's picks are not the hand's order.
    r.start = [](const TileLevel& level) { return TilePlay(level.layout, level.kinds, level.number + 3); };
    r.moves = [](const TilePlay& play) {
        std::vector<int> picks;
        if (play.IsWon() || play.IsLost()) return picks;
        for (int t = 0; t < play.TileCount(); ++t)
            if (play.CheckPick(t) == PickRefusal::None) picks.push_back(t);
        return picks;
    };
    // A move covers the pick, the merge check and the count together, so `won` and `moves` see the
    // settled board.
    r.apply = [](TilePlay& play, const int& tile) { return play.PickAndSettle(tile); };
    r.won = [](const TilePlay& play) { return play.IsWon(); };
    r.solve = [](const TileLevel& level) {
        const DealSolveResult found = SolveDeal(level.layout, level.kinds);
        Kit::Solved<int> out;
        // An undecided search counts as unsolved just like a lost deal; only the error text tells
        // them apart.
        out.solved = found.winnable();
        out.optimal = out.solved;  // every win picks every tile once
        out.moves = found.picks;
        out.states = found.nodes;
        if (!out.solved)
            out.error = std::string("the seeded deal is ") +
                        (found.verdict == DealSolveResult::Verdict::Undecided ? "undecided" : "not winnable");
        return out;
    };
    r.describe = [](const TilePlay& play, const int& tile) {
        const TilePlace& p = play.Tile(tile).place;
        return "tile " + std::to_string(tile) + " (kind " + std::to_string(play.Tile(tile).ID) + ", column " +
               std::to_string(p.X) + ", row " + std::to_string(p.Y) + ", layer " + std::to_string(p.Z) + ")";
    };
    return r;
}

// Two more seeded deals of the level: where the solver wins one, its picks must play out too.
std::string OtherDealsProblem(const TileLevel& level) {
    // Built once and shared by later calls; its callbacks capture nothing, so no level's state
    // stays in it.
    static const TilemasterRules play = PlayRules();
    // Deal 1 is the level's own, dealt with kVerifySeed; d = 1 and 2 use the next two seeds and
    // are reported as deal 2 and deal 3.
    for (uint64_t d = 1; d <= 2; ++d) {
        TileLevel other = level;
        other.kinds = SeededDeal(level.layout.Count(), level.number, kVerifySeed + d);
        const Kit::Solved<int> found = play.solve(other);
        // A deal the solver does not win is passed over: these deals need not be winnable, but a
        // claimed win has to play out.
        if (!found.solved) continue;
        if (std::string why = Kit::SolutionProblem(play, other, found); !why.empty())
            return "deal " + std::to_string(d + 1) + ": " + why;
    }
    return {};
}

}  // namespace

// Group 1 starts at 21 and reads "21-40"; a last group that is not full ends at
// kShippedLevelCount.
std::string ToolGroupLabel(int group) {
    const int first = group * kGroup + 1;
    return std::to_string(first) + "-" + std::to_string(std::min(first + kGroup - 1, kShippedLevelCount));
}

TilemasterRules ShippedRules(const std::string& assetsDir) {
    // Owned jointly by the checkSolution and summaryNote callbacks, so it lives on after this
    // function returns, and copies of the rules write to the same tally.
    auto tally = std::make_shared<Tally>();
    TilemasterRules r = PlayRules();
    r.game = "tilemaster";
    r.levelCount = kShippedLevelCount;
    r.parallel = true;
    // The callbacks keep their own copy of the path, since the caller's string may be gone when
    // they run.
    r.load = [assetsDir](int number) { return LoadShipped(assetsDir, number); };
    r.validate = [assetsDir](int, const TileLevel& level) { return Validate(assetsDir, level); };
    // A repeated board is the same family of deals again: the same puzzle.
    r.canonical = [](const TileLevel& level) { return BoardKey(level.layout, level.number); };
    r.checkSolution = [tally](int number, const TileLevel& level, const Kit::Solved<int>&) {
        if (std::string why = OtherDealsProblem(level); !why.empty()) return why;
        // Reached only when the other deals held, so a level failing there leaves the ranges
        // untouched. Level 20 falls in group 0, level 21 in group 1.
        const size_t g = static_cast<size_t>((number - 1) / kGroup);
        const TileLayout& layout = level.layout;
        tally->fewest[g] = std::min(tally->fewest[g], layout.Count());
        tally->most[g] = std::max(tally->most[g], layout.Count());
        tally->lowLayers[g] = std::min(tally->lowLayers[g], layout.HEI());
        tally->highLayers[g] = std::max(tally->highLayers[g], layout.HEI());
        return std::string{};
    };
    r.summaryNote = [tally] { return Summary(*tally); };
    return r;
}

}  // namespace Velmora::Tilemaster
