// Writes the Unblock level table from a fixed seed:
//   unblock_generate [--seed N] [--threads N] [--out FILE]   (default: the rules' Unblock_MapData.cpp)
//   unblock_generate --stats N [--seed N]                     farthest-state moves of N samples
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "games/unblock/rules/Unblock_Cluster.h"
#include "games/unblock/rules/Unblock_Generator.h"
#include "games/unblock/rules/Unblock_MapDataWriter.h"
#include "platform/progress.h"

using namespace Velmora::Unblock;

namespace {

// Draws the samples one after another, reusing one explorer, with the sample number passed
// alongside the seed. The counts sit in an ordered map, so the lines print from the fewest moves
// to the most.
int PrintStats(std::uint64_t seed, long samples) {
    ClusterExplorer explorer;
    std::map<int, long> byMoves;
    long solvable = 0;
    Velmora::ProgressLine progress("sampling", samples);
    for (long i = 0; i < samples; ++i) {
        // An empty result still counts as a sample, so the counts per move number add up to the
        // solvable total and not to the samples asked for.
        if (auto candidate = SampleCandidate(seed, i, 0, explorer, GeneratorSettings{}.clusterLimit)) {
            ++solvable;
            ++byMoves[candidate->map.minMoves];
        }
        progress.Update(i + 1);
    }
    progress.Finish();
    std::cout << samples << " samples, " << solvable << " solvable\n";
    for (const auto& [moves, count] : byMoves) std::cout << moves << " moves: " << count << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    GeneratorSettings settings;
    std::string out = VELMORA_UNBLOCK_MAP_DATA;
    long stats = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value matches no branch below and ends as an unknown
        // argument with exit code 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            settings.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--threads" && hasValue) {
            settings.threads = std::atoi(argv[++i]);
        } else if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--stats" && hasValue) {
            stats = std::atol(argv[++i]);
        } else {
            std::cerr << "unknown argument: " << arg << "\n";
            return 2;
        }
    }
    // Sampling returns here, before the output file is opened, so this mode leaves the level table
    // untouched.
    if (stats > 0) return PrintStats(settings.seed, stats);

    Velmora::ProgressLine progress("generating (rows missing)", 0);
    // Reports the rows still missing and ignores the sample count. It holds the progress line by
    // reference, which works because both live in main until generation has returned.
    settings.progress = [&](long samples, int missing) {
        progress.Update(missing);
        (void)samples;
    };
    const GeneratedTable table = GenerateTable(settings);
    progress.Finish();
    // An incomplete table stops here, before the stream below would truncate an existing file.
    if (table.missing > 0) {
        std::cerr << "gave up after " << table.samples << " samples with " << table.missing
                  << " rows missing\n";
        return 1;
    }
    // Binary mode keeps the line ends exactly as generated on each platform.
    std::ofstream file(out, std::ios::binary);
    file << MapDataSource(table.rows, settings.seed);
    // Also catches a file that could not be opened, since writing to such a stream leaves it
    // failed.
    if (!file) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
    }
    std::cout << "wrote " << out << " from " << table.samples << " samples (seed " << settings.seed << ")\n";
    return 0;
}
