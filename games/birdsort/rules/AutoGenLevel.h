#pragma once
// Levels past 300 are dealt at random (AutoGenLevel): 11 branches (or 9), the first n - 2 full of
// four birds each, the last two empty. A deal can be unwinnable, which a player cannot know, so
// the deal is drawn again, the same way, until the solver proves it; the attempts and the search
// per attempt are bounded.
#include <functional>
#include <vector>

#include "games/birdsort/rules/BirdSortBoard.h"

// [min, maxExclusive), as the engine's random generator draws.
using BirdSortRange = std::function<int(int min, int maxExclusive)>;

struct AutoGenDraw {
    int branchCount = 0;
    std::vector<int> kinds;  // per bird, in perching order
    std::vector<int> branchOf;
    BirdSortBoard Board() const;
};

// One deal by the draw procedure: `idHaven` is the list of usable kinds (0..16).
AutoGenDraw DrawAutoGenLevel(const BirdSortRange& range, std::vector<int> idHaven);

struct AutoGenResult {
    AutoGenDraw draw;
    int attempts = 0;              // deals drawn; 1 when the first was proven
    bool proven = false;           // false only when every attempt failed and the fallback was dealt
    bool firstUnproven = false;    // the first deal was not proven within the search bound
    bool firstUnwinnable = false;  // ... and was shown unwinnable (every reachable state seen)
};

inline constexpr int kAutoGenMaxAttempts = 40;
inline constexpr long kAutoGenNodeBudget = 60'000;

std::vector<int> DefaultIdHaven();  // 0..16
AutoGenResult AutoGenLevel(const BirdSortRange& range, const std::vector<int>& idHaven = DefaultIdHaven());
