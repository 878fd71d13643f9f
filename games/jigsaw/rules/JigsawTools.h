#pragma once
// Command-line work on the shipped levels through the kit's level tools: `velmora levels verify
// jigsaw`, `levels survey jigsaw`, `solve jigsaw N` and `bench solve jigsaw`.
#include <string>

#include "games/jigsaw/rules/Jigsaw_Level.h"
#include "games/jigsaw/rules/Jigsaw_Play.h"
#include "games/kit/rules/LevelTools.h"

namespace Velmora::Jigsaw {

// One move: a shape dropped with its bottom-left cell on `anchor`.
struct Placement {
    int shape = 0;
    Cell anchor;
    bool operator==(const Placement&) const = default;
};

using JigsawRules = Kit::LevelRules<JigsawLevel, JigsawPlay, Placement>;
// The shipped levels under assetsDir described through the play rules and the solver. Verify:
// every level loads, is no other level's puzzle again, is tiled by the solver, and both the
// solver's tiling and the file's own solution win through the play rules; the summary adds pieces /
// cells / tilings / search effort per 20 levels. Survey: random play (shapes dropped wherever they
// fit) from every level, how often it wins. Solve: where each shape goes in the solver's tiling.
JigsawRules ShippedRules(const std::string& assetsDir);
// The survey's walks: many short games (a level is a few drops).
inline constexpr Kit::SurveyOptions kSurvey{.seed = 1, .walks = 50, .steps = 40, .every = 1};

}  // namespace Velmora::Jigsaw
