#pragma once
// Makes the shipped levels: designed outlines stacked in 2 to 6 layers (odd layers half a cell
// right of and below the even ones), tile counts a multiple of 3 rising with the level, each
// kept only when the deal solver wins enough of its random deals.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "games/tilemaster/rules/Level.h"
#include "games/tilemaster/rules/TileLayout.h"

namespace Velmora::Tilemaster {

constexpr int kShippedLevelCount = 200;
constexpr uint64_t kShippedLevelSeed = 20261224;
// Level 1's tutorial takes the tiles in one forced order whatever the deal: with at most nine
// tiles (three triples, so at most three kinds) seven picks always hold a triple.
constexpr int kTutorialMaxTiles = 9;

// How a design stacks layers on its outline: a tile of an upper layer needs `support` of the
// four tiles under it, and the layer then keeps the cells its `pattern` picks.
enum class LayerPattern { Full, Ring, Core, Stripes };

struct Design {
    std::string silhouette;
    int layers = 0;
    int support = 4;
    LayerPattern pattern = LayerPattern::Full;
    int columns = 0, rows = 0;
    std::vector<std::vector<int>> cells;  // per layer, columns x rows values: 0 = tile, kNoTile = none

    int TileCount() const;
    Level ToLevel(int number) const;
};

// Stacks `layers` layers over the named outline, then takes tiles off the top (keeping the
// outline's mirror symmetry where it can) until the count is a multiple of 3. Empty cells
// when an upper layer comes out empty.
Design StackDesign(const std::string& silhouette, int layers, int support, LayerPattern pattern);

// The tiles a level aims at and its layer count.
int TargetTiles(int number);
int TargetLayers(int number);

// Share of `deals` seeded deals of the layout that the solver wins without aids; undecided
// searches count as lost. `seed` picks the deals.
struct WinShare {
    int deals = 0;
    int won = 0;
    int undecided = 0;
    double Share() const { return deals ? static_cast<double>(won) / deals : 0; }
};
WinShare MeasureWinShare(const TileLayout& layout, int levelNumber, int deals, uint64_t seed);

// The deal number `deal` of level `number` as the survey and the generator draw it.
std::vector<int> SeededDeal(int tiles, int number, uint64_t seed);

struct GeneratedLevel {
    Level level;
    Design design;
    WinShare measured;  // the generator's own sample
};

// The layout of the test map "Tiled/lvl1" (played as level 1 when the board's `isTest` is on).
Level TestMapLevel();

// Levels 1..count from `seed`. The same seed gives the same levels, and no two share a board
// (BoardKey): a level that would repeat an earlier one's board is drawn again from the same
// layers and tile count, and the other levels stay as they were.
std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count,
                                           const std::function<void(int done)>& progress = {});

}  // namespace Velmora::Tilemaster
