#pragma once
// The board of one level in its own coordinates: cell (X, Y) with X = the file's column and
// Y = row - 1 - the file's row, so Y counts from the bottom and grows upward on screen.
// Holds the tiles' kinds, locks, one-way markers and current openings; slides and turns change
// it. No pictures here: the scene mirrors this state.
#include <optional>
#include <string>
#include <vector>

#include "games/tumbleway/rules/Level.h"
#include "games/tumbleway/rules/TileCatalogue.h"

namespace Velmora::Tumbleway {

struct BoardTile {
    int ID = 0;
    int type = 0;
    int X = 0;
    int Y = 0;
    bool locked = false;  // neither slides nor turns (honoured only below type 11)
    bool startTile = false;
    bool finishTile = false;
    bool canRotate = false;
    Openings direction{};  // current openings: left, up, right, down
    int forceDirect = -1;  // side the track may not be entered through, or -1
    int quarterTurns = 0;  // net turns applied since the level was built (picture angle)
    int diretion = -1;     // the marker as the file gave it, kept for writing the file back
};

class Board {
  public:
    // Builds from a level that passed ValidateLevel; a level that does not is refused with the
    // reason in `error`.
    static std::optional<Board> FromLevel(const Level& level, std::string* error = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<BoardTile>& Tiles() const { return tiles_; }
    const BoardTile& Tile(int index) const { return tiles_[index]; }
    int StartIndex() const { return start_; }
    int FinishIndex() const { return finish_; }

    bool IsInBoard(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    bool IsEmptyTile(int x, int y) const { return IsInBoard(x, y) && cells_[y * width_ + x] < 0; }
    bool IsTileExist(int x, int y) const { return IsInBoard(x, y) && cells_[y * width_ + x] >= 0; }
    // Index into Tiles() of the tile on the cell, or -1.
    int TileIndexAt(int x, int y) const { return IsInBoard(x, y) ? cells_[y * width_ + x] : -1; }
    const BoardTile* GetTile(int x, int y) const {
        int index = TileIndexAt(x, y);
        return index >= 0 ? &tiles_[index] : nullptr;
    }

    // A tile slides one cell across `side` into an empty cell; locked tiles never move.
    bool CanSlide(int x, int y, int side) const;
    bool Slide(int x, int y, int side);
    // A turn moves the openings one side clockwise; only turnable, unlocked tiles turn.
    bool CanTurn(int x, int y) const;
    bool Turn(int x, int y);
    bool BackTurn(int x, int y);  // the exact reverse of Turn

    // The current layout as a level file (turnable tiles are written as the type showing their
    // current openings), in the original file order.
    Level ToLevel() const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<BoardTile> tiles_;
    std::vector<int> cells_;
    int start_ = -1, finish_ = -1;
};

}  // namespace Velmora::Tumbleway
