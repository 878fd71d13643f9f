#pragma once
// Command-line work on the shipped levels through the kit's level tools: `velmora levels verify
// jigsaw`, `levels survey jigsaw`, `solve jigsaw N` and `bench solve jigsaw`.
#include <ostream>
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
// The shipped levels under assetsDir described through the play rules and the solver.
JigsawRules ShippedRules(const std::string& assetsDir);

// Every level loads, is no other level's puzzle again, is tiled by the solver, and both the solver's
// tiling and the file's own solution win through the play rules. Failures one line each, then the
// summary line with pieces / cells / tilings / search effort per 20 levels. 0 when all are good.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);
// Random play (shapes dropped wherever they fit) from every level: how often it wins.
int SurveyLevels(const std::string& assetsDir, std::ostream& out);
// Where each shape goes in the solver's tiling.
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);
// Times the solver over the shipped levels.
int BenchSolve(const std::string& assetsDir, std::ostream& out);

}  // namespace Velmora::Jigsaw
