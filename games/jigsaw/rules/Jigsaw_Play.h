#pragma once
// The rules of one level without a scene: the ground squares, the shapes and their tiles, and
// what dragging, dropping, picking up, a hint and the win check do to them. Overlaps are simulated
// the way the physics reports them (a tile over a square enters it, moving away exits it), and go
// through the same fit rule the scene's trigger events use. Tests, the level checker and the robot
// drive this.
#include <optional>
#include <vector>

#include "games/jigsaw/rules/Jigsaw_Fit.h"
#include "games/jigsaw/rules/Jigsaw_Level.h"
#include "games/jigsaw/rules/Jigsaw_Shape.h"

namespace Velmora::Jigsaw {

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

class JigsawPlay {
  public:
    explicit JigsawPlay(const JigsawLevel& level);

    int W = 0, H = 0;
    std::vector<SquareState> squares;  // the ground squares in build order (rows from the top)
    std::vector<Cell> squareCells;
    std::vector<ShapeModel> models;
    std::vector<ShapeState> shapes;
    std::vector<std::vector<TileState>> tiles;
    bool won = false;
    int winsRaised = 0;  // how often the check turned the level won

    // The ground square at (x, y), or -1.
    int SquareAt(int x, int y) const;
    int SquareAt(Cell c) const { return SquareAt(c.x, c.y); }

    // Drag begins: the tiles leave the squares they were placed on.
    void PickUp(int shape);
    // While dragging: the shape's bottom-left cell over `anchor` (nullopt: nowhere near the board).
    void Hover(int shape, std::optional<Cell> anchor);
    // Drag ends: snaps onto the squares when it fits, else goes back to the store. Raises the win
    // check either way. Returns whether it fitted.
    bool Drop(int shape);
    // Drag, hover over `anchor`, drop: one whole gesture.
    bool Place(int shape, Cell anchor);
    // The paid hint: places the first shape still unplaced at its solution place, sending back any
    // shape in its way. Returns the hinted shape (or -1) and fills `sentBack`.
    int Hint(std::vector<int>* sentBack = nullptr);
    // The win-check handler: true when this call turned the level won.
    bool CheckWin();
    // The first shape (store order) whose counter is above 0, or -1.
    int FirstUnplaced() const;

  private:
    void Snap(int shape);
    void Release(int shape);
    void ReturnToStore(int shape);
    std::vector<std::vector<int>> over_;  // per shape and tile: the square it overlaps now
    std::vector<int> grid_;
};

}  // namespace Velmora::Jigsaw
