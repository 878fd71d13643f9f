#pragma once
// What every table row must satisfy beyond decoding: 8 to 15 cars, exactly one main car with
// its anchor in row 2 at column 0..3, no car off the lot or on another, and the listing order
// (horizontal cars by row then column, then vertical cars by column then row).
#include <string>

#include "games/unblock/rules/Unblock_CarMap.h"

namespace Velmora::Unblock {

inline constexpr int kMinCars = 8;
inline constexpr int kMaxCars = 15;

bool IsInListingOrder(const Unblock_CarMap& map);
void SortIntoListingOrder(Unblock_CarMap& map);

// Empty when the layout is fine, else the first broken rule. Level 1 is exempt from the
// listing order (its tutorial names the main car first).
std::string CheckLayout(const Unblock_CarMap& map, bool requireListingOrder);

}  // namespace Velmora::Unblock
