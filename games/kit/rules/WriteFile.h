#pragma once
// The level generators' writing: every level made is read back through the game's own loader
// before its file is written, so a file that lands on disk is known to load as the level made.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/progress.h"

namespace Velmora::Kit {

// Replaces `path` with `text`, making its folder when missing; says on stderr when it cannot.
inline bool WriteLevelText(const std::string& path, const std::string& text) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (out) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

// Why a level's text did not read back as the level (empty when it did), from the game loader's
// result (ok(), level, error).
template <class LoadResult, class Level>
std::string ReadBackProblem(const LoadResult& check, const Level& level) {
    if (!check.ok()) return "does not read back: " + check.error;
    return *check.level == level ? std::string{} : "does not read back the same";
}

// `generate(seed, count, progress)` with a progress line on the terminal.
template <class Generate>
auto GenerateWithProgress(const std::string& label, std::uint64_t seed, int count, Generate generate) {
    ProgressLine progress(label, count);
    auto made = generate(seed, count, [&](int done) { progress.Update(done); });
    progress.Finish();
    return made;
}

// Writes level i + 1 of `made` (its `level` member's ToJsonText()) to path(i + 1) when
// readBack(text, number, level) finds no problem; says each failure on stderr. The failures.
template <class Made, class Level, class ReadBack, class Path>
int WriteLevelsReadBack(const std::vector<Made>& made, Level Made::*level, ReadBack readBack, Path path) {
    int failures = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const Level& one = made[i].*level;
        const std::string text = one.ToJsonText();
        if (const std::string why = readBack(text, number, one); !why.empty()) {
            std::fprintf(stderr, "level %d: %s\n", number, why.c_str());
            ++failures;
        } else if (!WriteLevelText(path(number), text)) {
            ++failures;
        }
    }
    return failures;
}

// A generator's whole run: makes levels 1..count from `seed`, writes those that read back, and
// prints "GAME: wrote N of COUNT levels (F failures)". The exit code: 0 when all were written.
template <class Generate, class Made, class Level, class ReadBack, class Path>
int GenerateAndWrite(const std::string& game, std::uint64_t seed, int count, Generate generate,
                     Level Made::*level, ReadBack readBack, Path path) {
    const std::vector<Made> made = GenerateWithProgress(game + " levels", seed, count, generate);
    const int failures = WriteLevelsReadBack(made, level, readBack, path);
    std::printf("%s: wrote %d of %d levels (%d failures)\n", game.c_str(),
                static_cast<int>(made.size()) - failures, count, failures);
    return failures == 0 && static_cast<int>(made.size()) == count ? 0 : 1;
}

}  // namespace Velmora::Kit
