/*
 * Copies the four constant row arrays into vectors and serves levels from them: a level number
 * becomes a row number, the row number picks a vector, and the text found there is decoded anew on
 * each call.
 */
#include "games/unblock/rules/Unblock_Map.h"

#include "games/unblock/rules/Unblock_MapData.h"
#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_TableLayout.h"

namespace Velmora::Unblock {

Unblock_Map::Unblock_Map()
    : data1(kMapData1, kMapData1 + kData1Rows),
      data2(kMapData2, kMapData2 + kDataRows),
      data3(kMapData3, kMapData3 + kDataRows),
      data4(kMapData4, kMapData4 + kDataRows) {}

const std::string& Unblock_Map::Row(int row) const {
    if (row < 0 || row >= kRowCount) return data1[0];
    if (row < kData1Rows) return data1[row];
    // Row 501 gives 0, the first row of data2; row 1501 gives 1000, the first row of data4.
    const int rest = row - kData1Rows;
    if (rest < kDataRows) return data2[rest];
    if (rest < 2 * kDataRows) return data3[rest - kDataRows];
    return data4[rest - 2 * kDataRows];
}

const std::string& Unblock_Map::RowOfLevelText(int pStage) const {
    return Row(RowOfLevel(pStage));
}

Unblock_CarMap Unblock_Map::getLevel(int pStage) const {
    return DecodeRow(RowOfLevelText(pStage));
}

}  // namespace Velmora::Unblock
