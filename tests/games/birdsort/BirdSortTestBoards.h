#pragma once
// Small boards for the rule tests: one list of kinds per branch, bottom bird first.
#include <initializer_list>
#include <vector>

#include "games/birdsort/rules/BirdSortBoard.h"

inline BirdSortBoard MakeBirdBoard(std::initializer_list<std::vector<int>> branches) {
    BirdSortBoard board;
    int id = 0;
    for (const auto& kinds : branches) {
        board.AddBranch();
        for (int k : kinds) {
            BirdSortBird bird;
            bird.kind = static_cast<int8_t>(k);
            bird.id = static_cast<uint8_t>(id++);
            board.Push(board.BranchCount() - 1, bird);
        }
    }
    return board;
}

inline std::vector<int> Kinds(const BirdSortBoard& board, int b) {
    std::vector<int> out;
    for (int i = 0; i < board.Count(b); ++i) out.push_back(board.Branch(b).birds[i].kind);
    return out;
}
