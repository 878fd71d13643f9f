#include "games/birdsort/rules/LevelGenerator.h"

#include <algorithm>
#include <map>
#include <set>

#include "games/birdsort/rules/BirdSortPlay.h"
#include "games/birdsort/rules/BirdSortSolver.h"
#include "games/kit/rules/SplitMix.h"

namespace {

using SplitMix = Velmora::Kit::SplitMix64;

// Levels carrying features; each feature comes first on an easy level, then recurs, and a few
// levels carry two.
const std::set<int> kLockLevels = {8,   21,  37,  52,  68,  85,  103, 110, 122,
                                   141, 163, 187, 212, 220, 238, 263, 270, 288};
const std::set<int> kCageLevels = {13,  27,  44,  60,  77,  95,  110, 113, 132, 152,
                                   170, 175, 199, 224, 250, 270, 276, 297, 299};
const std::set<int> kBombLevels = {17,  33,  48,  64,  81,  99,  118, 137, 158,
                                   170, 181, 206, 220, 231, 256, 281, 299};

GameLevelData ToLevel(int branches, const std::vector<std::vector<int>>& deal) {
    GameLevelData level;
    level.branch = branches;
    int id = 1;
    for (int b = 0; b < branches; ++b)
        for (size_t s = 0; s < deal[b].size(); ++s)
            level.pieces.push_back({id++, deal[b][s] + 1, b + 1, static_cast<int>(s)});
    return level;
}

// The tutorial: tap branch 0, then branch 1, and three birds of one kind fly away; one more
// move wins.
GameLevelData LevelOne() {
    return ToLevel(3, {{1, 0}, {0, 0, 0}, {1, 1, 1}});
}

// A random deal of the plan: `kinds` kinds drawn from the 17, four birds each, spread over the
// non-empty branches, none starting as a finished branch.
std::vector<std::vector<int>> Deal(const LevelPlan& plan, SplitMix& rng) {
    std::vector<int> all;
    for (int k = 0; k < kBirdKinds; ++k) all.push_back(k);
    rng.Shuffle(all);
    std::vector<int> birds;
    for (int k = 0; k < plan.kinds; ++k)
        for (int i = 0; i < kBranchCapacity; ++i) birds.push_back(all[k]);
    for (;;) {
        rng.Shuffle(birds);
        const int used = plan.branches - plan.emptyBranches;
        std::vector<int> counts(used, 0);
        if (used * kBranchCapacity == static_cast<int>(birds.size())) {
            std::fill(counts.begin(), counts.end(), kBranchCapacity);
        } else {
            // More branches than the birds fill: every one gets a bird, the rest land at random.
            std::fill(counts.begin(), counts.end(), 1);
            for (int left = static_cast<int>(birds.size()) - used; left > 0;) {
                int b = rng.Below(used);
                if (counts[b] < kBranchCapacity) ++counts[b], --left;
            }
        }
        rng.Shuffle(counts);
        std::vector<std::vector<int>> deal(plan.branches);
        int at = 0;
        for (int b = 0; b < used; ++b)
            for (int i = 0; i < counts[b]; ++i) deal[b].push_back(birds[at++]);
        // The empty branches are spread among the filled ones.
        for (int b = plan.branches - 1; b > 0; --b) std::swap(deal[b], deal[rng.Below(b + 1)]);
        bool finished = false;
        for (const auto& br : deal)
            if (br.size() == kBranchCapacity && std::count(br.begin(), br.end(), br[0]) == kBranchCapacity)
                finished = true;
        if (!finished) return deal;
    }
}

// Features for a deal: the locked branch holds birds and its key bird sits elsewhere; a caged
// bird is never the top of its branch and never carries a key itself.
std::optional<WhatNewOnBranch> Features(int level, const LevelPlan& plan, const GameLevelData& data,
                                        SplitMix& rng) {
    if (!plan.lock && !plan.cages && !plan.bomb) return std::nullopt;
    WhatNewOnBranch row;
    row.whatLevel = level;
    const int n = static_cast<int>(data.pieces.size());
    std::vector<int> topOf(data.branch + 1, -1);
    for (int i = 0; i < n; ++i) topOf[data.pieces[i].branch] = i;
    std::set<int> taken;
    if (plan.lock) {
        std::vector<int> candidates;
        for (int b = 1; b <= data.branch; ++b)
            if (topOf[b] >= 0) candidates.push_back(b);
        const int locked = candidates[rng.Below(static_cast<int>(candidates.size()))];
        int key;
        do key = rng.Below(n);
        while (data.pieces[key].branch == locked);
        row.isLockByOne = true;
        row.IdCanhHaveLong = locked - 1;
        row.IdChimHaveKey = key;  // 0-based
        taken.insert(key);
    }
    if (plan.cages) {
        row.isSingleLock = true;
        for (int c = 0; c < plan.cages; ++c) {
            int caged, key;
            int tries = 0;
            do caged = rng.Below(n);
            while ((taken.count(caged) || topOf[data.pieces[caged].branch] == caged) && ++tries < 1000);
            taken.insert(caged);
            do key = rng.Below(n);
            while (taken.count(key) && ++tries < 2000);
            taken.insert(key);
            row.chimHaveLong.push_back(caged + 1);
            row.chimHaveKey.push_back(key + 1);
        }
    }
    if (plan.bomb) {
        row.isBoom = true;
        row.IdChimHaveBoom = rng.Below(n) + 1;
        row.BoomCountdown = 30 + 10 * rng.Below(4);
    }
    return row;
}

struct Candidate {
    GameLevelData level;
    std::optional<WhatNewOnBranch> features;
    BirdSortSolveResult solved;
};

Candidate Try(int number, const LevelPlan& plan, SplitMix& rng) {
    Candidate c;
    c.level = number == 1 ? LevelOne() : ToLevel(plan.branches, Deal(plan, rng));
    c.features = Features(number, plan, c.level, rng);
    BirdSortPlay play(BirdSortBoard::FromLevel(c.level));
    if (c.features) {
        NewTypeTable table;
        table.newBranch.push_back(*c.features);
        play.InitNewGameType(table, number);
    }
    c.solved = SolveBirdSort(play.board);
    return c;
}

// Level 2 teaches the marks: of its filled branches' top kinds, some match and some do not.
bool ShowsMarks(const GameLevelData& level) {
    std::map<int, int> topKind;
    for (const auto& p : level.pieces) topKind[p.branch] = p.type;
    std::map<int, int> perKind;
    for (auto [b, k] : topKind) ++perKind[k];
    bool pair = false;
    for (auto [k, n] : perKind) pair |= n >= 2;
    return pair && perKind.size() >= 2;
}

}  // namespace

LevelPlan PlanFor(int level) {
    LevelPlan p;
    if (level <= 1) {
        p.kinds = 2, p.branches = 3, p.emptyBranches = 0, p.targetLength = 2;
        return p;
    }
    // More kinds every stretch of levels; past 120 some levels keep one spare branch instead of two.
    static const int kKindsFrom[][2] = {{2, 3},  {10, 4},  {30, 5},  {60, 6},
                                        {95, 7}, {135, 8}, {180, 9}, {235, 10}};
    for (const auto& step : kKindsFrom)
        if (level >= step[0]) p.kinds = step[1];
    p.branches = p.kinds + 2;
    p.emptyBranches = 2;
    if (level >= 120 && level % 3 == 0) p.emptyBranches = 1;
    if (level >= 200 && level % 5 == 0) p.emptyBranches = 0;
    if (level >= 150 && level % 7 == 0) p.branches = p.kinds + 1, p.emptyBranches = 1;
    p.lock = kLockLevels.count(level) > 0;
    p.cages = kCageLevels.count(level) ? (level < 60 ? 1 : level < 150 ? 2 : 3) : 0;
    p.bomb = kBombLevels.count(level) > 0;
    p.targetLength = 4 + level * 32 / 300;
    return p;
}

std::vector<GeneratedLevel> GenerateShippedLevels(uint64_t seed, int first, int last,
                                                  const std::function<void(int)>& progress) {
    std::vector<GeneratedLevel> out;
    std::set<uint64_t> seen;
    for (int number = first; number <= last; ++number) {
        SplitMix rng(seed ^ (static_cast<uint64_t>(number) * 0x100000001b3ull));
        const LevelPlan plan = PlanFor(number);
        std::optional<Candidate> best;
        const int wanted = number == 1 ? 1 : 8;
        int proven = 0;
        for (int attempt = 0; attempt < 400 && proven < wanted; ++attempt) {
            Candidate c = Try(number, plan, rng);
            if (!c.solved.solved) continue;
            if (number == 2 && !ShowsMarks(c.level)) continue;
            if (seen.count(LevelFingerprint(c.level))) continue;
            ++proven;
            auto distance = [&](const Candidate& x) {
                return std::abs(static_cast<int>(x.solved.moves.size()) - plan.targetLength);
            };
            if (!best || distance(c) < distance(*best)) best = std::move(c);
        }
        if (!best) continue;  // the caller reports the missing level
        seen.insert(LevelFingerprint(best->level));
        out.push_back(
            {best->level, best->features, static_cast<int>(best->solved.moves.size()), best->solved.optimal});
        if (progress) progress(number - first + 1);
    }
    return out;
}

uint64_t LevelFingerprint(const GameLevelData& level) {
    std::vector<std::vector<int>> branches(level.branch);
    for (const auto& p : level.pieces) branches[p.branch - 1].push_back(p.type);
    // A kind is described by where its birds sit (branch size, slot), which renaming keeps.
    std::map<int, std::vector<int>> where;
    for (const auto& br : branches)
        for (size_t s = 0; s < br.size(); ++s) where[br[s]].push_back(static_cast<int>(br.size() * 8 + s));
    std::map<int, uint64_t> profile;
    for (auto& [kind, spots] : where) {
        std::sort(spots.begin(), spots.end());
        uint64_t h = 1469598103934665603ull;
        for (int v : spots) h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull;
        profile[kind] = h;
    }
    std::vector<uint64_t> rows;
    for (const auto& br : branches) {
        // Which birds of the branch are alike, and what is known of each kind.
        uint64_t h = 7;
        std::vector<int> firstSeen;
        for (int k : br) {
            auto at = std::find(firstSeen.begin(), firstSeen.end(), k);
            const uint64_t local = static_cast<uint64_t>(at - firstSeen.begin());
            if (at == firstSeen.end()) firstSeen.push_back(k);
            h = (h * 31 + profile[k] + local * 0x9e3779b97f4a7c15ull) * 1099511628211ull;
        }
        rows.push_back(h);
    }
    std::sort(rows.begin(), rows.end());
    uint64_t h = static_cast<uint64_t>(level.branch);
    for (uint64_t r : rows) h = (h ^ r) * 1099511628211ull;
    return h;
}
