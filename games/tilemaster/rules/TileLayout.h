#pragma once
// Where a level's tiles lie: their places in creation order (layer 0 first; within a layer rows
// from the top; within a row columns from the left) and, for each tile, the tiles directly above
// that cover it and directly below that it covers. The board, the solver and the generator all
// read a level through this.
#include <vector>

#include "games/tilemaster/rules/BoardMatrix.h"
#include "games/tilemaster/rules/Level.h"
#include "platform/math.h"

namespace Velmora::Tilemaster {

class TileLayout {
  public:
    TileLayout() = default;
    // The level must have passed the loader's checks (every layer has width x height values).
    static TileLayout FromLevel(const Level& level);
    // Layers of cell values (kNoTile or not), each `columns` x `rows`, bottom first.
    static TileLayout FromCells(int columns, int rows, const std::vector<std::vector<int>>& layers);

    int COL() const { return columns_; }
    int ROW() const { return rows_; }
    int HEI() const { return layers_; }
    int Count() const { return static_cast<int>(places_.size()); }
    const std::vector<TilePlace>& Places() const { return places_; }
    const TilePlace& Place(int tile) const { return places_[tile]; }
    // The grid with every tile in its cell.
    const BoardMatrix& Full() const { return full_; }
    // Tiles of the layer above overlapping `tile`; tiles of the layer below that `tile` lies on.
    const std::vector<int>& Above(int tile) const { return above_[tile]; }
    const std::vector<int>& Under(int tile) const { return under_[tile]; }
    // Tiles of any layer above drawn over `tile`, and tiles of any layer below it is drawn over. The
    // covering rule looks only one layer up, so a tile can be pickable while a tile two layers up
    // hides it from the pointer; a player (and the robot) can only reach tiles nothing is drawn over.
    const std::vector<int>& DrawnOver(int tile) const { return overAll_[tile]; }
    const std::vector<int>& DrawnUnder(int tile) const { return underAll_[tile]; }
    // Tiles of each layer.
    std::vector<int> TilesPerLayer() const;

  private:
    int columns_ = 0, rows_ = 0, layers_ = 0;
    std::vector<TilePlace> places_;
    BoardMatrix full_;
    std::vector<std::vector<int>> above_, under_, overAll_, underAll_;
};

// The board's scale rule: 0.9 x the smaller of the two fits of the COL x ROW grid of
// `sizeOfUnit` cells into the board image.
float BoardScale(Vec2 boardSize, float sizeOfUnit, int columns, int rows);

// A tile's anchored position under the board's parent, with s = sizeOfUnit x SCALE: the grid is
// centred, and odd layers sit 0.475 of a cell right of and below the even ones.
Vec2 TileAnchoredPosition(const TilePlace& place, int columns, int rows, float s);

}  // namespace Velmora::Tilemaster
