#pragma once
// Command-line work on Bird Sort's levels: `levels verify birdsort`, `levels survey birdsort`,
// `solve birdsort N` and `bench solve birdsort`. Moves print as 0-based "from,to" branch indexes.
#include <ostream>
#include <string>

#include "games/birdsort/rules/BirdSortBoard.h"

// Reads level `level` and the feature table from an assets folder and builds its board with the
// features on, as the scene does. False with the reason in `error` when the level cannot be built.
bool LoadShippedBoard(const std::string& assetsDir, int level, BirdSortBoard& board, std::string& error);

// Every shipped level loads, meets the format's rules, is not won already, is proven under the
// rule with its features on (no extra branch, no undo) and differs from every other; one summary
// line with the solution-length range per 50 levels and the levels of each feature.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);

// Random walks over the shipped levels, then `count` generated levels from seeds 1..count: all
// proven, and how often the first deal was not; and how often 10,000 first draws cannot be won.
int SurveyLevels(const std::string& assetsDir, int count, std::ostream& out);
int SurveyGenerated(int count, std::ostream& out);

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);
int BenchSolve(const std::string& assetsDir, std::ostream& out);
