/*
 * Fills the level table with the hardest starts found in random layouts. GenerateTable works in
 * batches: worker threads claim slots, SampleCandidate builds a lot for each, explores its cluster
 * and returns the farthest state, and the calling thread then files the results by block and move
 * count. Once the blocks have enough, or the sample budget is spent, PickForBlock chooses and
 * sorts the rows, and given rows are copied in verbatim. A sample depends on the seed and its
 * index, not on the worker, so the thread count does not change the table.
 */
#include "games/unblock/rules/Unblock_Generator.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "games/kit/rules/SplitMix.h"
#include "games/unblock/rules/Unblock_Board.h"
#include "games/unblock/rules/Unblock_LayoutRules.h"
#include "games/unblock/rules/Unblock_PackedLot.h"
#include "games/unblock/rules/Unblock_RowCodec.h"

namespace Velmora::Unblock {

using Kit::SplitMix64;
namespace {

// Dense lots with a good share of three-cell cars give the deepest clusters and small ones
// (cheap to explore); one sample in four is sparser, for variety among the easier levels.
struct Density {
    int minCars;
    int maxCars;
    // Chance that an attempt tries a three-cell car: at 45, draws of 0 to 44 do.
    int truckPercent;
};
constexpr Density kDenseLot{13, 15, 45};
constexpr Density kSparseLot{9, 12, 35};
// Ends the placement loop on a crowded lot with no room left, which then holds fewer cars than
// wanted.
constexpr int kPlacementAttempts = 400;
// Clusters this large are sparse lots whose farthest states are shallow; exploring them
// would dominate the generator's time.
constexpr std::size_t kGivenClusterLimit = 2'000'000;

int LowestBandMoves() {
    return BandOfBlock(0).low;
}
int HighestBandMoves() {
    return BandOfBlock(3).high;
}

// Gives -1 for a move count that lies outside all four bands.
int BlockOfMoves(int moves) {
    for (int block = 0; block < 4; ++block) {
        if (moves >= BandOfBlock(block).low && moves <= BandOfBlock(block).high) return block;
    }
    return -1;
}

Unblock_CarMap RandomLayout(SplitMix64& random, const Density& density) {
    Unblock_CarMap map;
    Board board;
    // The anchor is at most 3, one short of the exit, so no layout starts out won.
    const Unblock_CarPosition mainCar(1, random.Between(0, kExitAnchorX - 1), kMainCarRow, kMainCarKind);
    map.pieces.push_back(mainCar);
    board.Write(CarCells(mainCar), kMainCarKind);

    const int wantedCars = random.Between(density.minCars, density.maxCars);
    for (int attempt = 0; attempt < kPlacementAttempts && static_cast<int>(map.pieces.size()) < wantedCars;
         ++attempt) {
        const bool truck = random.Below(100) < density.truckPercent;
        const bool vertical = random.Below(2) == 1;
        const int kind = truck ? (vertical ? 5 : 4) : (vertical ? 3 : 2);
        const int length = KindLength(kind);
        Unblock_CarPosition car(1, 0, 0, kind);
        if (vertical) {
            car.x = random.Below(kLotWidth);
            // The + 1 counts the last anchor that fits: length 3 on 6 rows draws from 4 values, 0
            // to 3, and anchor 3 covers rows 3 to 5.
            car.y = random.Below(kLotHeight - length + 1);
        } else {
            car.x = random.Below(kLotWidth - length + 1);
            car.y = random.Below(kLotHeight);
            // Another horizontal car in the main car's row could never let it out (or never matter).
            if (car.y == kMainCarRow) continue;
        }
        const std::vector<Cell> cells = CarCells(car);
        // A car that touches a taken cell is dropped, not shifted, and the try still counts
        // towards the attempt limit.
        if (!std::all_of(cells.begin(), cells.end(), [&](const Cell& c) { return board.IsFree(c.x, c.y); })) {
            continue;
        }
        board.Write(cells, kind);
        map.pieces.push_back(car);
    }
    SortIntoListingOrder(map);
    return map;
}

std::string ClusterIdentity(const PackedLot& lot, LotState smallest) {
    // Cutting two characters needs the count to be a single digit followed by a space; what
    // remains describes the cars alone.
    return EncodeRow(lot.ToMap(smallest)).substr(2);
}

// The clusters of the given rows, so no generated row repeats one of them.
std::set<std::string> GivenClusters() {
    std::set<std::string> identities;
    ClusterExplorer explorer;
    for (const GivenRow& given : kGivenRows) {
        Unblock_CarMap map = DecodeRow(given.text);
        // Random layouts are sorted the same way before packing, so the identities of both can be
        // compared.
        SortIntoListingOrder(map);
        const std::optional<PackedLot> lot = PackedLot::FromMap(map);
        if (!lot) continue;
        const ClusterSummary summary = explorer.Explore(*lot, lot->Start(), kGivenClusterLimit);
        // Past the limit the smallest state is not known, so such a cluster adds no identity.
        if (summary.complete) identities.insert(ClusterIdentity(*lot, summary.smallest));
    }
    return identities;
}

std::uint64_t SampleSeed(std::uint64_t seed, std::uint64_t index) {
    // The multiplier is odd, so different indices give different products modulo 2^64 and no two
    // samples of a run share a mixer seed.
    SplitMix64 mix(seed ^ (index * 0xD1B54A32D192ED03ull));
    return mix.Next();
}

}  // namespace

std::optional<Candidate> SampleCandidate(std::uint64_t seed, std::uint64_t index, int minDepth,
                                         ClusterExplorer& explorer, std::size_t clusterLimit) {
    SplitMix64 random(SampleSeed(seed, index));
    // Indices 0, 4, 8 and so on take the sparse lot.
    const Unblock_CarMap layout = RandomLayout(random, index % 4 == 0 ? kSparseLot : kDenseLot);
    // Placement can run out of attempts, so the number of cars has to be checked again here.
    if (static_cast<int>(layout.pieces.size()) < kMinCars) return std::nullopt;
    const std::optional<PackedLot> lot = PackedLot::FromMap(layout);
    if (!lot) return std::nullopt;
    const ClusterSummary summary = explorer.Explore(*lot, lot->Start(), clusterLimit);
    if (!summary.complete || !summary.solvable || summary.farthestDistance < minDepth) return std::nullopt;
    Candidate candidate;
    // The distance from this state to the nearest goal is the fewest moves that solve it, so it
    // becomes the candidate's minMoves.
    candidate.map = lot->ToMap(summary.farthest, summary.farthestDistance);
    candidate.clusterSize = summary.size;
    candidate.identity = ClusterIdentity(*lot, summary.smallest);
    return candidate;
}

std::array<int, 4> DefaultWantedRows() {
    std::array<int, 4> wanted{};
    for (int row = 0; row < kRowCount; ++row) {
        if (GivenRowText(row).empty()) ++wanted[BlockOfRow(row)];
    }
    return wanted;
}

std::vector<Candidate> PickForBlock(std::vector<Candidate> supply, int count) {
    std::map<int, std::vector<Candidate>> byMoves;
    for (Candidate& candidate : supply) byMoves[candidate.map.minMoves].push_back(std::move(candidate));

    // Water-filling: the largest even share t that the supply allows, then the remainder to
    // the hardest move counts that still have candidates.
    auto takenAt = [&](std::size_t share) {
        std::size_t total = 0;
        for (const auto& [moves, group] : byMoves) total += std::min(group.size(), share);
        return total;
    };
    const auto wanted = static_cast<std::size_t>(count);
    // Groups of 1, 4 and 5 with 8 wanted: shares of 1, 2 and 3 take 3, 5 and 7, a share of 4 would
    // take 9, so share stops at 3 with a remainder of 1. The second test ends the loop when a
    // larger share takes nothing more.
    std::size_t share = 0;
    while (takenAt(share + 1) <= wanted && takenAt(share + 1) > takenAt(share)) ++share;
    std::size_t remainder = wanted - std::min(wanted, takenAt(share));

    std::vector<Candidate> picked;
    for (auto it = byMoves.rbegin(); it != byMoves.rend(); ++it) {
        std::vector<Candidate>& group = it->second;
        std::size_t take = std::min(group.size(), share);
        if (remainder > 0 && group.size() > share) {
            ++take;
            --remainder;
        }
        for (std::size_t i = 0; i < take; ++i) picked.push_back(std::move(group[i]));
    }
    // GenerateTable lets each identity in once, so for its supply the last comparison settles
    // every tie and the order is fixed.
    std::sort(picked.begin(), picked.end(), [](const Candidate& a, const Candidate& b) {
        if (a.map.minMoves != b.map.minMoves) return a.map.minMoves < b.map.minMoves;
        if (a.clusterSize != b.clusterSize) return a.clusterSize < b.clusterSize;
        return a.identity < b.identity;
    });
    return picked;
}

GeneratedTable GenerateTable(const GeneratorSettings& settings) {
    GeneratedTable table;
    // Wanted counts that are all zero ask for the default: the rows of each block that are not
    // given.
    const std::array<int, 4> wanted =
        settings.wanted == std::array<int, 4>{} ? DefaultWantedRows() : settings.wanted;

    // Starting from the given clusters lets one set turn away repeats of given rows and of earlier
    // samples alike.
    std::set<std::string> seen = GivenClusters();
    // Per block, per move count: never more than the block needs, which bounds the memory.
    std::array<std::map<int, std::vector<Candidate>>, 4> supply;
    auto supplied = [&](int block) {
        std::size_t total = 0;
        for (const auto& [moves, group] : supply[block]) total += group.size();
        return total;
    };
    auto missingRows = [&] {
        int missing = 0;
        for (int block = 0; block < 4; ++block) {
            // The cap is per move count, so a block can hold more than it needs; the max keeps
            // that surplus from hiding a shortage in another block.
            missing += std::max(0, wanted[block] - static_cast<int>(supplied(block)));
        }
        return missing;
    };

    // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
    const int threads = settings.threads > 0
                            ? settings.threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int batch = std::max(1, settings.batchSize);
    std::vector<std::optional<Candidate>> results(batch);
    // One explorer per worker, because an explorer's buffers cannot be shared between running
    // threads.
    std::vector<ClusterExplorer> explorers(threads);

    long done = 0;
    while (missingRows() > 0 && done < settings.maxSamples) {
        std::atomic<int> next{0};
        auto work = [&](int worker) {
            // The atomic increment gives each slot to one worker, so no two threads write the same
            // result. All slots are refilled in each batch, which leaves nothing behind from the
            // one before.
            for (int i = next++; i < batch; i = next++) {
                results[i] = SampleCandidate(settings.seed, static_cast<std::uint64_t>(done) + i,
                                             LowestBandMoves(), explorers[worker], settings.clusterLimit);
            }
        };
        if (threads == 1) {
            work(0);
        } else {
            std::vector<std::thread> pool;
            for (int worker = 0; worker < threads; ++worker) pool.emplace_back(work, worker);
            for (std::thread& thread : pool) thread.join();
        }
        // Runs after the workers have joined and in slot order, so which of two samples with the
        // same cluster is kept depends on their index, not on timing.
        for (std::optional<Candidate>& result : results) {
            if (!result || result->map.minMoves > HighestBandMoves()) continue;
            const int block = BlockOfMoves(result->map.minMoves);
            if (block < 0) continue;
            std::vector<Candidate>& group = supply[block][result->map.minMoves];
            if (static_cast<int>(group.size()) >= wanted[block]) continue;
            if (!seen.insert(result->identity).second) continue;
            group.push_back(std::move(*result));
        }
        // Whole batches keep the sample indices from repeating; the total can pass maxSamples by
        // less than one batch.
        done += batch;
        if (settings.progress) settings.progress(done, missingRows());
    }
    table.samples = done;
    table.missing = missingRows();

    std::array<std::vector<Candidate>, 4> picked;
    for (int block = 0; block < 4; ++block) {
        std::vector<Candidate> all;
        for (auto& [moves, group] : supply[block]) {
            for (Candidate& candidate : group) all.push_back(std::move(candidate));
        }
        picked[block] = PickForBlock(std::move(all), wanted[block]);
    }
    std::array<std::size_t, 4> used{};
    for (int row = 0; row < kRowCount; ++row) {
        const std::string_view given = GivenRowText(row);
        if (!given.empty()) {
            table.rows[row] = std::string(given);
            continue;
        }
        const int block = BlockOfRow(row);
        // The picks are sorted, so minMoves does not fall from one generated row of a block to the
        // next. When the supply ran short, the block's last generated rows are left unfilled.
        if (used[block] < picked[block].size()) table.rows[row] = EncodeRow(picked[block][used[block]++].map);
    }
    return table;
}

}  // namespace Velmora::Unblock
