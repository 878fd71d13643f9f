// Writes the 400 shipped level files from the fixed seed:
//   tumbleway_generate [ASSETS_DIR] [--seed N] [--levels A-B]
// Each level is proven by the same check the verifier runs (all but the duplicate test) before it
// is written; the same seed always gives the same bytes.
#include <atomic>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "games/tumbleway/rules/Generator.h"
#include "games/tumbleway/rules/Level.h"
#include "games/tumbleway/rules/TumblewayTools.h"
#include "platform/progress.h"

using namespace Velmora::Tumbleway;

// Exits with 0 when every requested level was written, 1 when some failed and 2 for a bad range.
int main(int argc, char** argv) {
    std::string assetsDir = VELMORA_ASSETS_DIR_DEFAULT;
    uint64_t seed = kShippedSeed;
    int first = 1, last = kLevelCount;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            seed = std::stoull(argv[++i]);
        } else if (arg == "--levels" && i + 1 < argc) {
            std::string range = argv[++i];
            // "10-20" gives levels 10 to 20, and a plain "7" gives level 7 alone.
            auto dash = range.find('-');
            first = std::stoi(range.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        } else {
            assetsDir = arg;
        }
    }
    // Must come before the work starts, because the level numbers index the vectors below.
    if (first < 1 || last > kLevelCount || first > last) {
        std::cerr << "levels must lie in 1-" << kLevelCount << "\n";
        return 2;
    }
    std::filesystem::create_directories(assetsDir + "/tumbleway");

    // Indexed by level number, so slot 0 stays unused. The full size is set up front and each task
    // writes only its own level's slots, so the workers need no lock.
    std::vector<std::optional<GeneratedLevel>> made(kLevelCount + 1);
    std::vector<std::string> problems(kLevelCount + 1);
    std::atomic<int> done{0};
    Velmora::ProgressLine progress("tumbleway: generating", last - first + 1);
    Velmora::Kit::ForEachIndex(last - first + 1, true, [&](int index) {
        // The rules keep the verify summary's figures: one set for each thread.
        thread_local const TumblewayRules rules = ShippedRules(assetsDir);
        const int level = first + index;
        made[level] = GenerateLevel(level, seed);
        // When no level was made, the problem text stays empty, so the report below looks at made
        // first.
        if (made[level]) {
            std::string error;
            auto board = Board::FromLevel(made[level]->level, &error);
            problems[level] = board ? Velmora::Kit::CheckOne(rules, level, *board).problem : error;
        }
        // The counter is atomic because levels finish on several threads and in no fixed order.
        progress.Update(++done);
    });
    progress.Finish();

    int failures = 0;
    // Files are written after all generation has ended, in level order. A failed level is reported
    // and skipped, which leaves any file already there unchanged.
    for (int level = first; level <= last; ++level) {
        if (!made[level] || !problems[level].empty()) {
            std::cerr << "level " << level << ": "
                      << (made[level] ? problems[level] : std::string("no level met the plan")) << "\n";
            ++failures;
            continue;
        }
        // Binary mode prevents line-end translation, so the bytes are the same on each platform.
        std::ofstream file(LevelFilePath(assetsDir, level), std::ios::binary);
        file << LevelToJson(made[level]->level);
    }
    // Groups count from the first requested level, not from level 1: 30-100 is reported as 30-79
    // and 80-100.
    for (int from = first; from <= last; from += 50) {
        int low = INT_MAX, high = INT_MIN, attempts = 0;
        for (int level = from; level < from + 50 && level <= last; ++level) {
            // Levels that were made but failed their check still count in these figures.
            if (!made[level]) continue;
            low = std::min(low, made[level]->minMoves);
            high = std::max(high, made[level]->minMoves);
            attempts += made[level]->attempts;
        }
        std::cout << "levels " << from << "-" << std::min(from + 49, last) << ": minimum moves " << low
                  << ".." << high << ", " << attempts << " attempts\n";
    }
    return failures == 0 ? 0 : 1;
}
