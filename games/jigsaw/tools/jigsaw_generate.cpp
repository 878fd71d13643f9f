// Writes the shipped Jigsaw levels: jigsaw_generate [assetsDir] [--preview]
#include <cstdio>
#include <fstream>
#include <string>

#include "games/jigsaw/rules/Jigsaw_Generator.h"
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "platform/progress.h"

using namespace Velmora::Jigsaw;

// Generates all the levels first, then takes them one at a time: each is turned to JSON, parsed
// back and compared, and only then written or, in a preview, printed. A failing level is reported
// and counted while the others go on, and one failure is enough for exit code 1.
int main(int argc, char** argv) {
    bool preview = false;
    std::string assetsDir = JIGSAW_ASSETS_DIR;
    for (int i = 1; i < argc; ++i) {
        // Whatever is not the preview switch is taken as the assets folder; the last one given
        // wins.
        if (std::string(argv[i]) == "--preview")
            preview = true;
        else
            assetsDir = argv[i];
    }
    Velmora::ProgressLine progress("jigsaw levels", kLevelCount);
    const auto levels = GenerateLevels(kLevelSeed, kLevelCount, [&](int done) { progress.Update(done); });
    progress.Finish();
    int failures = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& g = levels[i];
        const JigsawLevel& L = g.level;
        // A level without layers still holds its place in the list, so the numbers of the later
        // levels don't shift.
        if (L.layers.empty()) {
            std::fprintf(stderr, "level %zu: no level made\n", i + 1);
            ++failures;
            continue;
        }
        const std::string text = LevelToJson(L);
        const LevelLoadResult back = ParseLevel(text, LevelResourceName(static_cast<int>(i) + 1));
        // The ok() test comes first because only a successful parse has a level to compare.
        if (!back.ok() || !(*back.level == L)) {
            std::fprintf(stderr, "level %zu does not read back: %s\n", i + 1, back.error.c_str());
            ++failures;
            continue;
        }
        if (!preview) {
            std::ofstream out(LevelFilePath(assetsDir, static_cast<int>(i) + 1),
                              std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) {
                std::fprintf(stderr, "cannot write level %zu under %s\n", i + 1, assetsDir.c_str());
                ++failures;
            }
        } else {
            std::printf("level %zu %s %dx%d pieces %d free %d tilings %ld nodes %ld\n", i + 1,
                        g.silhouette.c_str(), L.W, L.H, L.ShapeCount(), L.FreeCount(), g.solution.tilings,
                        g.solution.nodes);
            // Row 0 is the bottom of the level, so the rows are printed from the last one down.
            for (int y = L.H - 1; y >= 0; --y) {
                for (int x = 0; x < L.W; ++x) {
                    char c = '.';
                    // Shape 0 prints as 'a' and shape 2 as 'c', read from layers 2 and 4; a block
                    // hides any shape.
                    if (L.Block(x, y))
                        c = '#';
                    else
                        for (int s = 0; s < L.ShapeCount(); ++s)
                            if (L.At(s + 2, x, y)) c = static_cast<char>('a' + s);
                    std::putchar(c);
                }
                std::putchar('\n');
            }
        }
    }
    if (!preview)
        std::printf("jigsaw: wrote %zu levels to %s/Jigsaw (%d failures)\n", levels.size(), assetsDir.c_str(),
                    failures);
    return failures == 0 ? 0 : 1;
}
