/*
 * Picks the set of kinds for a level and scatters triples of them over the tile positions, with
 * the caller's draw function as the sole source of chance.
 */
#include "games/tilemaster/rules/PictureDeal.h"

namespace Velmora::Tilemaster {

std::vector<int> PictureSet(int levelCurrent) {
    std::vector<int> kinds;
    // Adding 3 keeps negative levels in range: -1 % 3 is -1 in C++, which becomes 2 and selects
    // 20..29.
    switch (((levelCurrent % 3) + 3) % 3) {
        case 0:
            for (int k = 1; k <= 8; ++k) kinds.push_back(k);
            break;
        case 1:
            for (int k = 11; k <= 18; ++k) kinds.push_back(k);
            break;
        default:
            for (int k = 20; k <= 29; ++k) kinds.push_back(k);
            break;
    }
    return kinds;
}

std::vector<int> DealPictures(int numberTiles, int levelCurrent, const DrawBelow& below) {
    std::vector<int> kinds(numberTiles > 0 ? numberTiles : 0, kUndealtKind);
    std::vector<bool> dealt(kinds.size(), false);
    const std::vector<int> set = PictureSet(levelCurrent);
    for (int triple = 0; triple < numberTiles / 3; ++triple) {
        const int kind = set[below(static_cast<int>(set.size()))];
        for (int i = 0; i < 3; ++i) {
            // Taken positions are drawn again. A free one is always left, since a triple starts
            // only while at least three positions remain.
            int position = below(numberTiles);
            while (dealt[position]) position = below(numberTiles);
            dealt[position] = true;
            kinds[position] = kind;
        }
    }
    return kinds;
}

}  // namespace Velmora::Tilemaster
