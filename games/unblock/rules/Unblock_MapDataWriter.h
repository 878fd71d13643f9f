#pragma once
// The source text of Unblock_MapData.cpp for a generated table.
#include <array>
#include <cstdint>
#include <string>

#include "games/unblock/rules/Unblock_TableLayout.h"

namespace Velmora::Unblock {

std::string MapDataSource(const std::array<std::string, kRowCount>& rows, std::uint64_t seed);

}  // namespace Velmora::Unblock
