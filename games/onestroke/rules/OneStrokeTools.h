#pragma once
// Command-line work on the shipped levels through the kit's level tools: `velmora levels verify
// onestroke`, `levels survey onestroke`, `solve onestroke N` and `bench solve onestroke`.
#include <ostream>
#include <string>

#include "games/kit/rules/LevelTools.h"
#include "games/onestroke/rules/OneStroke_Board.h"
#include "games/onestroke/rules/OneStroke_Level.h"

namespace Velmora::OneStroke {

// One move is the vertex the finger reaches: the first one starts the stroke, every later one is a
// step from the stroke's head under the step rule.
using StrokeMove = std::string;
using OneStrokeRules = Kit::LevelRules<OneStroke_Level, OneStroke_Board, StrokeMove>;
// The shipped levels under assetsDir described through the step rule and the stroke solver.
OneStrokeRules ShippedRules(const std::string& assetsDir);

// Every level loads, has clean geometry, is no other level's puzzle again, is drawn by the solver
// and its stroke plays out under the step rule, and its edge list is a winning stroke (the hint);
// the first repeated and one-way levels are levelRepeat and levelDir. Failures one line each,
// then the summary with vertices, edges, repeats, one-way pairs and starts per 100 levels.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);
// Random strokes (any allowed step) from every level: how often they draw the whole figure.
int SurveyLevels(const std::string& assetsDir, std::ostream& out);
// One stroke of a level, vertex by vertex.
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);
// Times the solver over the shipped levels.
int BenchSolve(const std::string& assetsDir, std::ostream& out);

}  // namespace Velmora::OneStroke
