#include "games/kit/rules/LevelTools.h"

#include <sys/resource.h>

namespace Velmora::Kit {

void ToolTally::AddSolution(size_t moves, bool optimal, long statesSeen) {
    const long m = static_cast<long>(moves);
    movesLeast = movesLeast < 0 ? m : std::min(movesLeast, m);
    movesMost = std::max(movesMost, m);
    movesTotal += m;
    shortest += optimal ? 1 : 0;
    states += statesSeen;
}

std::string ToolTally::Summary() const {
    std::string s = std::to_string(levels) + " levels, " + std::to_string(good) + " good, " +
                    std::to_string(failures) + " failures, " + std::to_string(shortest) + " shortest";
    if (duplicates > 0) s += ", " + std::to_string(duplicates) + " duplicates";
    if (good > 0)
        s += ", moves " + std::to_string(movesLeast) + ".." + std::to_string(movesMost) + " (mean " +
             std::to_string(movesTotal / good) + ")";
    return s;
}

long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

}  // namespace Velmora::Kit
