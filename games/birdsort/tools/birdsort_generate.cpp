// Writes the shipped Bird Sort levels and their feature table: birdsort_generate [assetsDir]
// Each level is proven while it is made and read back through the loader before it is written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/birdsort/rules/LevelGenerator.h"
#include "games/birdsort/rules/LevelNumbering.h"
#include "platform/progress.h"

// Returns 1 before any level is written when the generator comes up short. A level that fails to
// read back also makes the result 1, but the remaining levels and the table are still written.
int main(int argc, char** argv) {
    const std::string assetsDir = argc > 1 ? argv[1] : BIRDSORT_ASSETS_DIR;
    // An ofstream does not create missing directories, so this has to come before the first write.
    std::filesystem::create_directories(assetsDir + "/Level_Bird_Data");
    Velmora::ProgressLine progress("birdsort levels", kBirdSortFileLevels);
    const auto levels = GenerateShippedLevels(kBirdSortLevelSeed, 1, kBirdSortFileLevels,
                                              [&](int done) { progress.Update(done); });
    progress.Finish();
    if (static_cast<int>(levels.size()) != kBirdSortFileLevels) {
        std::fprintf(stderr, "only %zu of %d levels could be made\n", levels.size(), kBirdSortFileLevels);
        return 1;
    }
    NewTypeTable table;
    int failures = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string text = levels[i].level.ToJsonText();
        LevelLoadResult check = ParseLevel(text, LevelResourceName(number));
        // The ok() test comes first because the comparison dereferences check.level.
        if (!check.ok() || !(*check.level == levels[i].level)) {
            std::fprintf(stderr, "level %d does not read back: %s\n", number, check.error.c_str());
            ++failures;
            // Skips the level's file and its feature row together, so the new table gains no row
            // for a level not written in this run.
            continue;
        }
        // Binary mode keeps line ends untranslated, so the text goes out as it was checked.
        std::ofstream(LevelFilePath(assetsDir, number), std::ios::binary | std::ios::trunc) << text;
        if (levels[i].features) table.newBranch.push_back(*levels[i].features);
    }
    std::ofstream(assetsDir + "/" + kNewTypeTableResource + ".json", std::ios::binary | std::ios::trunc)
        << table.ToJsonText();
    std::printf("birdsort: wrote %zu levels and %zu feature rows to %s/Level_Bird_Data (%d failures)\n",
                levels.size() - failures, table.newBranch.size(), assetsDir.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
