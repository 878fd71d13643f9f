/*
 * Turns a validated level into a playable board, applies slides and turns to it, and writes it
 * back as a level. Tiles keep their place in tiles_ for the board's life, while cells_ maps each
 * cell to such an index, or -1 when empty. A slide must therefore update both, and the start and
 * finish indices stay valid throughout.
 */
#include "games/tumbleway/rules/Board.h"

#include "games/tumbleway/rules/LevelLoader.h"
#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {

std::optional<Board> Board::FromLevel(const Level& level, std::string* error) {
    if (std::string problem = ValidateLevel(level); !problem.empty()) {
        if (error) *error = problem;
        return std::nullopt;
    }
    Board board;
    board.width_ = level.col;
    board.height_ = level.row;
    board.cells_.assign(level.col * level.row, -1);
    for (const Grid& g : level.grid) {
        const TileKind* kind =
            g.start ? StartKind(g.type) : (g.finish ? FinishKind(g.type) : OrdinaryKind(g.type));
        BoardTile tile;
        tile.ID = g.id;
        tile.type = g.type;
        tile.X = g.x;
        // Flips the row: with 4 rows, file row 0 becomes Y = 3. ToLevel applies the same formula
        // to flip it back.
        tile.Y = level.row - 1 - g.y;
        tile.locked = LockHonoured(g.type) && g.locked;
        tile.startTile = g.start;
        tile.finishTile = g.finish;
        tile.canRotate = kind->canRotate;
        tile.direction = kind->direction;
        tile.diretion = g.diretion;
        // A marker only takes effect where the template has the arrow to show it.
        int side = MarkerToSide(g.diretion);
        tile.forceDirect = side >= 0 && kind->arrows[side] ? side : -1;
        int index = static_cast<int>(board.tiles_.size());
        if (g.start) board.start_ = index;
        if (g.finish) board.finish_ = index;
        board.cells_[tile.Y * board.width_ + tile.X] = index;
        board.tiles_.push_back(tile);
    }
    return board;
}

// The side is checked before it indexes the delta arrays. Cells off the board don't count as
// empty, so the edge blocks a slide.
bool Board::CanSlide(int x, int y, int side) const {
    const BoardTile* tile = GetTile(x, y);
    if (!tile || tile->locked || !IsSide(side)) return false;
    return IsEmptyTile(x + deltaX[side], y + deltaY[side]);
}

bool Board::Slide(int x, int y, int side) {
    if (!CanSlide(x, y, side)) return false;
    // Read the index before the old cell is cleared, or the tile would be lost.
    int index = cells_[y * width_ + x];
    int nx = x + deltaX[side], ny = y + deltaY[side];
    cells_[y * width_ + x] = -1;
    cells_[ny * width_ + nx] = index;
    tiles_[index].X = nx;
    tiles_[index].Y = ny;
    return true;
}

bool Board::CanTurn(int x, int y) const {
    const BoardTile* tile = GetTile(x, y);
    return tile && tile->canRotate && !tile->locked;
}

bool Board::Turn(int x, int y) {
    if (!CanTurn(x, y)) return false;
    BoardTile& tile = tiles_[TileIndexAt(x, y)];
    tile.direction = TurnedOpenings(tile.direction);
    // Not wrapped at four: five turns give 5, while the openings look as after one.
    ++tile.quarterTurns;
    return true;
}

bool Board::BackTurn(int x, int y) {
    if (!CanTurn(x, y)) return false;
    BoardTile& tile = tiles_[TileIndexAt(x, y)];
    tile.direction = BackTurnedOpenings(tile.direction);
    --tile.quarterTurns;
    return true;
}

Level Board::ToLevel() const {
    Level level;
    level.col = width_;
    level.row = height_;
    for (const BoardTile& tile : tiles_) {
        Grid g;
        g.id = tile.ID;
        g.type = tile.type;
        // The level has no field for turns, so the type carries them; start and finish tiles keep
        // their own type.
        if (tile.canRotate && !tile.startTile && !tile.finishTile) {
            g.type = OrdinaryTypeFor(tile.direction, true).value_or(tile.type);
        }
        g.x = tile.X;
        g.y = height_ - 1 - tile.Y;
        g.locked = tile.locked;
        g.start = tile.startTile;
        g.finish = tile.finishTile;
        // Writes the raw marker, not forceDirect, so one that had no effect still survives a round
        // trip.
        g.diretion = tile.diretion;
        level.grid.push_back(g);
    }
    return level;
}

}  // namespace Velmora::Tumbleway
