#include "games/tilemaster/rules/TilemasterTools.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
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

constexpr int kGroup = 20;  // levels per summary group
constexpr uint64_t kVerifySeed = 7;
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

}  // namespace

int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    constexpr int kDeals = 3;
    int failures = 0;
    std::vector<int> fewest((kShippedLevelCount + kGroup - 1) / kGroup, 1 << 30), most(fewest.size(), 0);
    std::vector<int> lowLayers(fewest.size(), 1 << 30), highLayers(fewest.size(), 0);
    ProgressLine progress("verifying tilemaster", kShippedLevelCount);
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        progress.Update(number - 1);
        auto fail = [&](const std::string& reason) {
            out << "tilemaster level " << number << ": " << reason << "\n";
            ++failures;
        };
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            fail(loaded.error);
            continue;
        }
        const TileLayout layout = TileLayout::FromLevel(*loaded.level);
        const int tiles = layout.Count();
        if (tiles == 0 || tiles % 3 != 0) {
            fail(std::to_string(tiles) + " tiles, not a multiple of 3");
            continue;
        }
        const std::vector<int> perLayer = layout.TilesPerLayer();
        if (layout.HEI() < 2 || layout.HEI() > 6 ||
            std::any_of(perLayer.begin(), perLayer.end(), [](int n) { return n == 0; })) {
            fail(std::to_string(layout.HEI()) + " layers (some may be empty); a level has 2 to 6");
            continue;
        }
        if (number == 1) {
            if (std::string reason = CheckTutorialLayout(layout); !reason.empty()) {
                fail(reason);
                continue;
            }
        }
        int won = 0;
        std::string replayError;
        for (int d = 0; d < kDeals; ++d) {
            const std::vector<int> kinds = SeededDeal(tiles, number, kVerifySeed + d);
            const DealSolveResult r = SolveDeal(layout, kinds);
            if (!r.winnable()) continue;
            if (std::string e = Replay(layout, kinds, number + 3, r.picks); !e.empty())
                replayError = e;
            else
                ++won;
        }
        if (!replayError.empty()) {
            fail("the solver's picks do not replay: " + replayError);
            continue;
        }
        if (won == 0) {
            fail("the solver wins none of " + std::to_string(kDeals) + " seeded deals");
            continue;
        }
        const size_t g = static_cast<size_t>((number - 1) / kGroup);
        fewest[g] = std::min(fewest[g], tiles);
        most[g] = std::max(most[g], tiles);
        lowLayers[g] = std::min(lowLayers[g], layout.HEI());
        highLayers[g] = std::max(highLayers[g], layout.HEI());
    }
    progress.Finish();
    const int levelFailures = failures;
    // The test map, read through the shared tile-map model as the board's test loader reads it.
    const LevelLoadResult map = Kit::LoadLevelFile(TiledFilePath(assetsDir, 1), ParseTiledLevel);
    std::string mapError = map.ok() ? CheckTutorialLayout(TileLayout::FromLevel(*map.level)) : map.error;
    if (!mapError.empty()) {
        out << "tilemaster test map: " << mapError << "\n";
        ++failures;
    }
    out << "tilemaster: " << kShippedLevelCount - levelFailures << "/" << kShippedLevelCount
        << " levels good (tile counts multiples of 3, solver wins seeded deals, level 1's and the test "
           "map's hand order wins every deal); tiles and layers per "
        << kGroup << " levels:";
    for (size_t g = 0; g < fewest.size(); ++g) {
        out << " " << GroupLabel(static_cast<int>(g)) << " ";
        if (most[g] == 0)
            out << "none";
        else
            out << fewest[g] << ".." << most[g] << " tiles " << lowLayers[g] << ".." << highLayers[g]
                << " layers";
        out << (g + 1 < fewest.size() ? "," : "\n");
    }
    return failures == 0 ? 0 : 1;
}

int SurveyLevels(const std::string& assetsDir, std::ostream& out, int deals) {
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

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, level));
    if (!loaded.ok()) {
        out << "tilemaster level " << level << ": " << loaded.error << "\n";
        return 1;
    }
    const TileLayout layout = TileLayout::FromLevel(*loaded.level);
    const std::vector<int> kinds = SeededDeal(layout.Count(), level, kVerifySeed);
    const DealSolveResult r = SolveDeal(layout, kinds);
    if (!r.winnable()) {
        out << "tilemaster level " << level << ": the seeded deal is "
            << (r.verdict == DealSolveResult::Verdict::Undecided ? "undecided" : "not winnable") << "\n";
        return 1;
    }
    out << "tilemaster level " << level << ": " << r.picks.size()
        << " picks (tile, kind; tiles in creation order), " << r.nodes << " picks searched\n";
    for (int t : r.picks) out << t << "," << kinds[t] << "\n";
    return 0;
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    constexpr int kDeals = 20;
    double totalMs = 0;
    long nodes = 0;
    for (int g = 0; g * kGroup < kShippedLevelCount; ++g) {
        double ms = 0;
        for (int number = g * kGroup + 1; number <= std::min(kShippedLevelCount, (g + 1) * kGroup);
             ++number) {
            const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
            if (!loaded.ok()) {
                out << "tilemaster level " << number << ": " << loaded.error << "\n";
                return 1;
            }
            const TileLayout layout = TileLayout::FromLevel(*loaded.level);
            for (int d = 0; d < kDeals; ++d) {
                const std::vector<int> kinds = SeededDeal(layout.Count(), number, kSurveySeed + d);
                const auto start = std::chrono::steady_clock::now();
                nodes += SolveDeal(layout, kinds).nodes;
                ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                          .count();
            }
        }
        out << "tilemaster solve levels " << GroupLabel(g) << ": " << ms / (kGroup * kDeals)
            << " ms a deal\n";
        totalMs += ms;
    }
    out << "tilemaster solve total: " << totalMs << " ms for " << kShippedLevelCount * kDeals << " deals, "
        << nodes << " picks searched\n";
    return 0;
}

}  // namespace Velmora::Tilemaster
