#pragma once
// Command-line work on the shipped levels through the kit's level tools: `velmora levels verify
// ordering`, `velmora solve ordering N`, `velmora bench solve ordering` and `velmora levels survey
// ordering`. Moves print as "x,y,Direction" (the block's cell, X from the left and Y from the
// bottom, and the way it slides): the robot player's input.
#include <ostream>
#include <string>
#include <vector>

#include "games/kit/rules/LevelTools.h"
#include "games/ordering/rules/ORB_Board.h"

using ORB_LevelRules = Velmora::Kit::LevelRules<ORB_LevelData, ORB_Board, ORB_Flick>;

// The rules contract over the level files under `assetsDir`. Verify also checks that level 1 is
// won by its hand's flick and level 2 by exactly its two guided steps, and its summary adds the
// board shapes and the solution lengths (shortest, or the proven lower bound) per fifty levels.
ORB_LevelRules ORB_ShippedLevelRules(const std::string& assetsDir);

int ORB_VerifyLevels(const std::string& assetsDir, std::ostream& out);
int ORB_SolveLevel(const std::string& assetsDir, int level, std::ostream& out);
int ORB_BenchSolve(const std::string& assetsDir, std::ostream& out);
int ORB_SurveyLevels(const std::string& assetsDir, std::ostream& out);

// The reason a loaded level is not fit to ship (empty when it is): every cell holds exactly one
// piece, at least one hole, not already ordered.
std::string ORB_ShippedLevelProblem(const ORB_LevelData& level);

// The flicks the robot plays on level `level`: the guided steps on level 2, the solver's
// solution elsewhere. Empty when the board cannot be solved.
std::vector<ORB_Flick> ORB_PlanLevel(int level, const ORB_Board& board);

// Plays `moves` the way a player does, through the level-2 guide where it applies. The reason a
// flick is refused or the board is not ordered at the end; empty when the moves win.
std::string ORB_ReplayAsPlayer(int level, ORB_Board board, const std::vector<ORB_Flick>& moves);
