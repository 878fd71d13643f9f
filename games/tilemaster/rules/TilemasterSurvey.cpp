// `levels survey tilemaster`'s own measures over many seeded deals (the kit adds its random walks).
#include <algorithm>
#include <iomanip>
#include <random>
#include <sstream>
#include <vector>

#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TilePlay.h"
#include "games/tilemaster/rules/TilemasterTools.h"
#include "platform/progress.h"

namespace Velmora::Tilemaster {
namespace {

constexpr int kGroup = kToolGroup;
constexpr uint64_t kSurveySeed = 1000;

// Plays `picks` through the pick rule with its merge checks; empty when they win the deal.
std::string Replay(const TileLayout& layout, const std::vector<int>& kinds, int number,
                   const std::vector<int>& picks) {
    // The callers pass the level number plus 3, so level 1 is played without its tutorial gate,
    // which would refuse picks outside the hand's order.
    TilePlay play(layout, kinds, number);
    for (size_t i = 0; i < picks.size(); ++i) {
        if (!play.PickAndSettle(picks[i])) return "pick " + std::to_string(i + 1) + " is refused";
        // Asked after the merge check, so a pick that takes the last slot but completes a triple
        // is no loss.
        if (play.IsLost()) return "pick " + std::to_string(i + 1) + " fills the tray";
    }
    return play.IsWon() ? std::string() : "the picks leave tiles behind";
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
            // The steps of 1000 outweigh the 10 per tile still lying beneath as long as fewer than
            // 100 lie there, so a triple beats a pair and a pair beats uncovering.
            int score = have == 2 ? 3000 : have == 1 ? 2000 : 1000;
            for (int u : layout.Under(t)) score += play.Tile(u).IsReleased ? 0 : 10;
            // Scaling by 16 leaves room for a random 0 to 15 that settles only ties: a pair over
            // two tiles scores 2020, so 32320 to 32335, while 2010 reaches at most 32175.
            score = score * 16 + static_cast<int>(rng() % 16);
            if (score > bestScore) best = t, bestScore = score;
        }
        // No tile can be picked although the deal is neither won nor lost: counted as a failure,
        // as the loop would otherwise never end.
        if (best < 0) return false;
        play.PickAndSettle(best);
    }
    return play.IsWon();
}

// Running minimum and mean of one measure. With nothing added the mean is 0 and the minimum stays
// at its huge start value.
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

int SurveyDeals(const std::string& assetsDir, std::ostream& out, int deals) {
    // Rounds up so that a last, partly filled group gets its place: 45 levels in groups of 20
    // would make 3.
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
            // The solver, the restricted solver and the greedy player all get this same deal, so
            // their shares can be compared.
            const std::vector<int> kinds = SeededDeal(layout.Count(), number, kSurveySeed + d);
            const DealSolveResult r = SolveDeal(layout, kinds);
            // A solver's win counts once its picks also play out under the pick rule; a failed
            // replay lowers the share like a lost deal.
            if (r.winnable() && Replay(layout, kinds, number + 3, r.picks).empty()) ++won;
            // Picking only tiles nothing is drawn over, as a finger can.
            DealSolveOptions reach;
            reach.reachableOnly = true;
            // A win under the restriction would also be a win without it, so the second search
            // runs only where the first one won. Otherwise r is reused and the deal counts as not
            // won here either.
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
        // The share of tiles with something above them: 12 open tiles out of 30 give 0.6. The max
        // avoids a division by zero on an empty layout.
        covered[g].Add(1.0 - static_cast<double>(open) / std::max(1, layout.Count()));
        // At 200 deals, level 30 needs at least 198 wins to stay off the list and level 31 at
        // least 190.
        if (share < 0.95 || (number <= 30 && share < 0.99))
            weak.push_back("level " + std::to_string(number) + " " + Percent(share));
    }
    progress.Finish();
    out << "tilemaster survey: " << deals << " seeded deals per level; winnable without aids (min, mean), "
        << "the same picking only tiles nothing is drawn over (min, mean), a no-planning player's wins (min, "
           "mean), tiles covered at the start (mean):\n";
    for (size_t g = 0; g < groups; ++g)
        out << "  levels " << ToolGroupLabel(static_cast<int>(g)) << ": winnable " << Percent(solver[g].min)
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
    // A level under its target gives 1, the same result as a level that fails to load.
    return weak.empty() ? 0 : 1;
}

}  // namespace Velmora::Tilemaster
