#pragma once
// Command-line work on the shipped levels: `velmora levels verify ordering`, `velmora solve
// ordering N` and `velmora bench solve ordering`. Moves print as "x,y,Direction" (the block's
// cell, X from the left and Y from the bottom, and the way it slides): the robot player's input.
#include <ostream>
#include <string>
#include <vector>

#include "games/ordering/rules/ORB_Board.h"

// Loads, checks and solves every shipped level; prints a line per failing level and a summary:
// board sizes and holes, then the solution lengths per fifty levels. Returns 0 when all are good.
int ORB_VerifyLevels(const std::string& assetsDir, std::ostream& out);

// Prints a solution of one level: a header line, then one flick per line. 0 on success.
int ORB_SolveLevel(const std::string& assetsDir, int level, std::ostream& out);

// Times the solver on every shipped level and prints the cost per fifty levels.
int ORB_BenchSolve(const std::string& assetsDir, std::ostream& out);

// The reason a loaded level is not fit to ship (empty when it is): every cell holds exactly one
// piece, at least one hole, not already ordered.
std::string ORB_ShippedLevelProblem(const ORB_LevelData& level);

// The flicks the robot plays on level `level`: the guided steps on level 2, the solver's
// solution elsewhere. Empty when the board cannot be solved.
std::vector<ORB_Flick> ORB_PlanLevel(int level, const ORB_Board& board);
