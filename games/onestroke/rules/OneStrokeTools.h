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
// Verify: every level loads, has clean geometry, is no other level's puzzle again, is drawn by the
// solver and its stroke plays out under the step rule, and its edge list is a winning stroke (the
// hint); the first repeated and one-way levels are levelRepeat and levelDir. The summary adds
// vertices, edges, repeats, one-way pairs and starts per 100 levels. Survey: random strokes (any
// allowed step) from every level, how often they draw the whole figure. Solve: one stroke, vertex
// by vertex.
OneStrokeRules ShippedRules(const std::string& assetsDir);

}  // namespace Velmora::OneStroke
