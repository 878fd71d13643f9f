#pragma once
// Builds the level table. Hard starts do not come from random placement: each sample is a
// random solvable layout whose whole cluster is explored, and the level starts from the
// cluster's state farthest from any goal. Clusters are told apart by their smallest state, so
// no two rows come from the same cluster (and no two rows are the same layout).
//
// Deterministic from the seed whatever the number of threads: sample i draws from its own
// generator seeded by (seed, i), samples run in fixed-size batches, and each batch's results
// are merged in sample order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/unblock/rules/Unblock_CarMap.h"
#include "games/unblock/rules/Unblock_Cluster.h"
#include "games/unblock/rules/Unblock_TableLayout.h"

namespace Velmora::Unblock {

struct GeneratorSettings {
    std::uint64_t seed = 20240611;
    int threads = 0;                    // 0: one per core
    int batchSize = 1024;               // samples per batch; part of the result, unlike `threads`
    long maxSamples = 400'000'000;      // gives up (leaving rows empty) after this many
    std::size_t clusterLimit = 65'536;  // larger clusters are skipped
    // Rows wanted per block; by default every row that is not given.
    std::array<int, 4> wanted{};
    // Called after each batch with the samples done and the rows still missing.
    std::function<void(long samples, int missing)> progress;
};

// A candidate level: a cluster's farthest state, in listing order, `minMoves` set.
struct Candidate {
    Unblock_CarMap map;
    std::size_t clusterSize = 0;
    std::string identity;  // the row of the cluster's smallest state
};

// One sample: a random layout from (seed, index); its candidate when the cluster is solvable
// and its farthest state needs at least `minDepth` moves.
std::optional<Candidate> SampleCandidate(std::uint64_t seed, std::uint64_t index, int minDepth,
                                         ClusterExplorer& explorer, std::size_t clusterLimit);

struct GeneratedTable {
    std::array<std::string, kRowCount> rows;  // given rows verbatim, generated rows filled in
    long samples = 0;
    int missing = 0;  // rows left empty because the sample budget ran out
};

// The wanted rows per block when every non-given row is generated.
std::array<int, 4> DefaultWantedRows();

GeneratedTable GenerateTable(const GeneratorSettings& settings);

// Picks `count` candidates spreading them as evenly as the supply allows over the band's
// move counts, then orders them by moves and cluster size (rising difficulty).
std::vector<Candidate> PickForBlock(std::vector<Candidate> supply, int count);

}  // namespace Velmora::Unblock
