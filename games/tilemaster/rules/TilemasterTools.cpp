#include "games/tilemaster/rules/TilemasterTools.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/PictureDeal.h"
#include "games/tilemaster/rules/TilePlay.h"
#include "games/tilemaster/rules/TiledLevel.h"
#include "platform/progress.h"

namespace Velmora::Tilemaster {
namespace {

constexpr int kGroup = kToolGroup;
constexpr uint64_t kSurveySeed = 1000;

std::string GroupLabel(int group) {
    const int first = group * kGroup + 1;
    return std::to_string(first) + "-" + std::to_string(std::min(first + kGroup - 1, kShippedLevelCount));
}

// Plays `picks` through the pick rule with its merge checks; empty when they win the deal.
std::string Replay(const TileLayout& layout, const std::vector<int>& kinds, int number,
                   const std::vector<int>& picks) {
    TilePlay play(layout, kinds, number);
    for (size_t i = 0; i < picks.size(); ++i) {
        if (!play.PickAndSettle(picks[i])) return "pick " + std::to_string(i + 1) + " is refused";
        if (play.IsLost()) return "pick " + std::to_string(i + 1) + " fills the tray";
    }
    return play.IsWon() ? std::string() : "the picks leave tiles behind";
}

// Level 1: the hand's order, whatever the deal.
std::string PlayTutorial(const TileLayout& layout, const std::vector<int>& kinds) {
    TilePlay play(layout, kinds, 1);
    while (play.TutorialTile() >= 0 && !play.IsWon()) {
        const int tile = play.TutorialTile();
        if (!play.PickAndSettle(tile))
            return "the tutorial's tile " + std::to_string(tile) + " cannot be picked";
        if (play.IsLost()) return "the tutorial's order fills the tray";
    }
    return play.IsWon() ? std::string() : "the tutorial's order does not clear the board";
}

// A player who plans nothing: a pick that completes a triple, else one that makes a pair, else
// the one that uncovers the most; ties drawn at random. True when that clears the board.
bool GreedyWins(const TileLayout& layout, const std::vector<int>& kinds, int number, std::mt19937_64& rng) {
    TilePlay play(layout, kinds, number + 3);  // never the tutorial
    while (!play.IsWon() && !play.IsLost()) {
        int best = -1, bestScore = -1;
        for (int t = 0; t < play.TileCount(); ++t) {
            if (play.CheckPick(t) != PickRefusal::None) continue;
            const int have = play.GoalTray().CountOfKind(play.Tile(t).ID);
            int score = have == 2 ? 3000 : have == 1 ? 2000 : 1000;
            for (int u : layout.Under(t)) score += play.Tile(u).IsReleased ? 0 : 10;
            score = score * 16 + static_cast<int>(rng() % 16);
            if (score > bestScore) best = t, bestScore = score;
        }
        if (best < 0) return false;
        play.PickAndSettle(best);
    }
    return play.IsWon();
}

// Level 1's checks, for level 1 and for the test map that stands in for it: few enough tiles
// that the hand's forced order wins whatever the deal, and it does over many deals.
std::string CheckTutorialLayout(const TileLayout& layout) {
    const int tiles = layout.Count();
    if (tiles == 0 || tiles % 3 != 0) return std::to_string(tiles) + " tiles, not a multiple of 3";
    if (tiles > kTutorialMaxTiles)
        return std::to_string(tiles) + " tiles: the tutorial's forced order needs at most " +
               std::to_string(kTutorialMaxTiles);
    for (int d = 0; d < 100; ++d)
        if (std::string reason = PlayTutorial(layout, SeededDeal(tiles, 1, kVerifySeed + d)); !reason.empty())
            return reason;
    return {};
}

struct Stats {
    double min = 1e9, sum = 0;
    int n = 0;
    void Add(double v) {
        min = std::min(min, v);
        sum += v;
        ++n;
    }
    double Mean() const { return n ? sum / n : 0; }
};

std::string Percent(double share) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << share * 100 << "%";
    return s.str();
}

// What the summary adds: tiles and layers of the good levels per group, and the boards seen.
struct Tally {
    std::vector<int> fewest, most, lowLayers, highLayers;
    std::map<std::string, int> boards;  // BoardKey -> first level
    std::vector<std::string> repeats;   // "27 as 19"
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
    if (layout.HEI() < 2 || layout.HEI() > 6 ||
        std::any_of(perLayer.begin(), perLayer.end(), [](int n) { return n == 0; }))
        return std::to_string(layout.HEI()) + " layers (some may be empty); a level has 2 to 6";
    if (level.number != 1) return {};
    if (std::string reason = CheckTutorialLayout(layout); !reason.empty()) return reason;
    const LevelLoadResult map = Kit::LoadLevelFile(TiledFilePath(assetsDir, 1), ParseTiledLevel);
    const std::string mapError =
        map.ok() ? CheckTutorialLayout(TileLayout::FromLevel(*map.level)) : map.error;
    return mapError.empty() ? std::string{} : "the test map: " + mapError;
}

std::string Summary(const Tally& t) {
    std::string s = "level 1's and the test map's hand order wins every deal; tiles and layers per " +
                    std::to_string(kGroup) + " levels:";
    for (size_t g = 0; g < t.fewest.size(); ++g) {
        s += " " + GroupLabel(static_cast<int>(g)) + " ";
        s += t.most[g] == 0
                 ? std::string("none")
                 : std::to_string(t.fewest[g]) + ".." + std::to_string(t.most[g]) + " tiles " +
                       std::to_string(t.lowLayers[g]) + ".." + std::to_string(t.highLayers[g]) + " layers";
        if (g + 1 < t.fewest.size()) s += ",";
    }
    if (!t.repeats.empty()) {
        s += "; " + std::to_string(t.repeats.size()) + " levels repeat an earlier level's board:";
        for (size_t i = 0; i < t.repeats.size(); ++i) s += (i ? ", " : " ") + t.repeats[i];
    }
    return s;
}

// The board's tiles in doubled coordinates, where an odd layer's half-cell shift is one step: a
// tile of layer z at column x, row y sits at (2x + z % 2, 2y + z % 2), and tiles of neighbouring
// layers overlap exactly when both coordinates differ by one.
std::string BoardText(const TileLayout& layout, int flipX, int flipY) {
    std::vector<std::array<int, 3>> cells;
    int minX = 1 << 30, minY = 1 << 30;
    for (const TilePlace& p : layout.Places()) {
        const int x = flipX * (2 * p.X + p.Z % 2), y = flipY * (2 * p.Y + p.Z % 2);
        cells.push_back({p.Z, x, y});
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    // Moved by whole cells only, so that a layer keeps its parity.
    auto evenFloor = [](int v) { return v >= 0 ? v / 2 * 2 : -((-v + 1) / 2 * 2); };
    const int dx = evenFloor(minX), dy = evenFloor(minY);
    for (auto& c : cells) c[1] -= dx, c[2] -= dy;
    std::sort(cells.begin(), cells.end());
    std::string text;
    for (const auto& c : cells)
        text += std::to_string(c[0]) + ":" + std::to_string(c[1]) + "," + std::to_string(c[2]) + " ";
    return text;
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
    r.apply = [](TilePlay& play, const int& tile) { return play.PickAndSettle(tile); };
    r.won = [](const TilePlay& play) { return play.IsWon(); };
    r.solve = [](const TileLevel& level) {
        const DealSolveResult found = SolveDeal(level.layout, level.kinds);
        Kit::Solved<int> out;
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
    static const TilemasterRules play = PlayRules();
    for (uint64_t d = 1; d <= 2; ++d) {
        TileLevel other = level;
        other.kinds = SeededDeal(level.layout.Count(), level.number, kVerifySeed + d);
        const Kit::Solved<int> found = play.solve(other);
        if (!found.solved) continue;
        if (std::string why = Kit::SolutionProblem(play, other, found); !why.empty())
            return "deal " + std::to_string(d + 1) + ": " + why;
    }
    return {};
}

}  // namespace

std::string BoardKey(const TileLevel& level) {
    std::string best;
    for (int flipX : {1, -1})
        for (int flipY : {1, -1}) {
            std::string text = BoardText(level.layout, flipX, flipY);
            if (best.empty() || text < best) best = std::move(text);
        }
    return std::to_string(PictureSet(level.number).size()) + " kinds" +
           (level.number == 1 ? " tutorial" : "") + " | " + best;
}

TilemasterRules ShippedRules(const std::string& assetsDir) {
    auto tally = std::make_shared<Tally>();
    TilemasterRules r = PlayRules();
    r.game = "tilemaster";
    r.levelCount = kShippedLevelCount;
    r.parallel = true;
    r.load = [assetsDir](int number) { return LoadShipped(assetsDir, number); };
    r.validate = [assetsDir](int, const TileLevel& level) { return Validate(assetsDir, level); };
    r.checkSolution = [tally](int number, const TileLevel& level, const Kit::Solved<int>&) {
        if (std::string why = OtherDealsProblem(level); !why.empty()) return why;
        const size_t g = static_cast<size_t>((number - 1) / kGroup);
        const TileLayout& layout = level.layout;
        tally->fewest[g] = std::min(tally->fewest[g], layout.Count());
        tally->most[g] = std::max(tally->most[g], layout.Count());
        tally->lowLayers[g] = std::min(tally->lowLayers[g], layout.HEI());
        tally->highLayers[g] = std::max(tally->highLayers[g], layout.HEI());
        if (auto [at, fresh] = tally->boards.emplace(BoardKey(level), number); !fresh)
            tally->repeats.push_back(std::to_string(number) + " as " + std::to_string(at->second));
        return std::string{};
    };
    r.summaryNote = [tally] { return Summary(*tally); };
    return r;
}

int SurveyDeals(const std::string& assetsDir, std::ostream& out, int deals) {
    const size_t groups = (kShippedLevelCount + kGroup - 1) / kGroup;
    std::vector<Stats> solver(groups), reachable(groups), greedy(groups), covered(groups);
    std::vector<int> undecided(groups, 0);
    std::vector<std::string> weak;
    Stats all;
    ProgressLine progress("surveying tilemaster", kShippedLevelCount);
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        progress.Update(number - 1);
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            out << "tilemaster level " << number << ": " << loaded.error << "\n";
            return 1;
        }
        const TileLayout layout = TileLayout::FromLevel(*loaded.level);
        std::mt19937_64 rng(kSurveySeed + number);
        int won = 0, reachWon = 0, greedyWon = 0, open = 0;
        const size_t g = static_cast<size_t>((number - 1) / kGroup);
        for (int d = 0; d < deals; ++d) {
            const std::vector<int> kinds = SeededDeal(layout.Count(), number, kSurveySeed + d);
            const DealSolveResult r = SolveDeal(layout, kinds);
            if (r.winnable() && Replay(layout, kinds, number + 3, r.picks).empty()) ++won;
            // Picking only tiles nothing is drawn over, as a finger can.
            DealSolveOptions reach;
            reach.reachableOnly = true;
            const DealSolveResult rr = r.winnable() ? SolveDeal(layout, kinds, reach) : r;
            if (rr.winnable() && Replay(layout, kinds, number + 3, rr.picks).empty()) ++reachWon;
            if (r.verdict == DealSolveResult::Verdict::Undecided) ++undecided[g];
            if (GreedyWins(layout, kinds, number, rng)) ++greedyWon;
        }
        for (int t = 0; t < layout.Count(); ++t) open += layout.Above(t).empty() ? 1 : 0;
        const double share = static_cast<double>(won) / deals;
        solver[g].Add(share);
        reachable[g].Add(static_cast<double>(reachWon) / deals);
        all.Add(share);
        greedy[g].Add(static_cast<double>(greedyWon) / deals);
        covered[g].Add(1.0 - static_cast<double>(open) / std::max(1, layout.Count()));
        if (share < 0.95 || (number <= 30 && share < 0.99))
            weak.push_back("level " + std::to_string(number) + " " + Percent(share));
    }
    progress.Finish();
    out << "tilemaster survey: " << deals << " seeded deals per level; winnable without aids (min, mean), "
        << "the same picking only tiles nothing is drawn over (min, mean), a no-planning player's wins (min, "
           "mean), tiles covered at the start (mean):\n";
    for (size_t g = 0; g < groups; ++g)
        out << "  levels " << GroupLabel(static_cast<int>(g)) << ": winnable " << Percent(solver[g].min)
            << ", " << Percent(solver[g].Mean()) << "; reachable tiles only " << Percent(reachable[g].min)
            << ", " << Percent(reachable[g].Mean()) << "; no-planning " << Percent(greedy[g].min) << ", "
            << Percent(greedy[g].Mean()) << "; covered " << Percent(covered[g].Mean())
            << (undecided[g] ? "; " + std::to_string(undecided[g]) + " searches undecided (counted lost)"
                             : "")
            << "\n";
    out << "tilemaster survey: all levels winnable " << Percent(all.min) << " min, " << Percent(all.Mean())
        << " mean; ";
    if (weak.empty())
        out << "every level reaches its target (99% for 1-30, 95% after)\n";
    else {
        out << weak.size() << " under target:";
        for (const std::string& w : weak) out << " " << w;
        out << "\n";
    }
    return weak.empty() ? 0 : 1;
}

}  // namespace Velmora::Tilemaster
