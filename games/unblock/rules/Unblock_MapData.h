#pragma once
// The level table's rows as string constants (written by unblock_generate into
// Unblock_MapData.cpp). Row layout: see Unblock_TableLayout.h.

namespace Velmora::Unblock {

inline constexpr int kData1Rows = 501;
inline constexpr int kDataRows = 500;

extern const char* const kMapData1[kData1Rows];
extern const char* const kMapData2[kDataRows];
extern const char* const kMapData3[kDataRows];
extern const char* const kMapData4[kDataRows];

}  // namespace Velmora::Unblock
