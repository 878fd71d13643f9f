/*
 * Works out level select paging: Open fixes the page size, count and starting page, and the other
 * methods step through that state or read it.
 */
#include "games/kit/rules/LevelPages.h"

#include <algorithm>

namespace Velmora::Kit {

LevelPages LevelPages::Open(int perPage, int levels, int reached, PageRule rule) {
    LevelPages p;
    p.levels = std::max(0, levels);
    // Leaves pages at 0 and avoids dividing by zero below.
    if (perPage <= 0) return p;
    p.perPage = perPage;
    // 25 levels at 10 a page make 3 pages rounded up, 2 rounded down.
    p.pages =
        rule.count == PageRule::Count::RoundUp ? (p.levels + perPage - 1) / perPage : p.levels / perPage;
    p.current = (std::max(1, reached) - 1) / perPage;
    if (rule.clampStart) p.current = std::clamp(p.current, 0, std::max(0, p.pages - 1));
    return p;
}

void LevelPages::Next() {
    if (pages <= 0) return;
    current = current + 1 >= pages ? 0 : current + 1;
}

void LevelPages::Previous() {
    if (pages <= 0) return;
    current = current - 1 < 0 ? pages - 1 : current - 1;
}

int LevelPages::LastLevel() const {
    return std::min(levels, FirstLevel() + perPage - 1);
}

}  // namespace Velmora::Kit
