#pragma once
// The board of Ordering as plain data: W × H cells holding block numbers (0 = empty), indexed
// [Y][X] with X from the left and Y from the bottom, the flick rule and the win test. The scene,
// the solver, the generator and the robot all play through this class.
#include <vector>

#include "games/ordering/rules/ORB_DragDirection.h"
#include "games/ordering/rules/ORB_LevelData.h"

// One player move: the block on `from` slides one cell `dir`.
struct ORB_Flick {
    ORB_Cell from;
    DraggedDirection dir = DraggedDirection::Down;
    bool operator==(const ORB_Flick&) const = default;
};

class ORB_Board {
  public:
    ORB_Board() = default;
    ORB_Board(int w, int h) : W(w), H(h), cells_(static_cast<size_t>(w) * h, 0) {}
    // Blocks (type ≠ 0) on their positions; every other cell is empty.
    static ORB_Board FromLevel(const ORB_LevelData& level);

    int W = 0;
    int H = 0;

    // The cell of a reading-order position 1..W × H, and back.
    static ORB_Cell PositionToCell(int possition, int w, int h) {
        return {(possition - 1) % w, h - 1 - (possition - 1) / w};
    }
    int Position(ORB_Cell c) const { return (H - 1 - c.y) * W + c.x + 1; }

    bool Inside(ORB_Cell c) const { return c.x >= 0 && c.x < W && c.y >= 0 && c.y < H; }
    int At(ORB_Cell c) const { return cells_[static_cast<size_t>(c.y) * W + c.x]; }
    void Set(ORB_Cell c, int id) { cells_[static_cast<size_t>(c.y) * W + c.x] = id; }
    // Inside the board and holding no block.
    bool isValid(ORB_Cell c) const { return Inside(c) && At(c) == 0; }

    // Slides the block on `f.from` one cell in `f.dir` when that cell is valid; false (and nothing
    // changes) when there is no block to move or the way is blocked.
    bool Flick(const ORB_Flick& f);
    // Every block stands on the position of its number, reading the rows from the top; empty
    // cells take up their numbers.
    bool CheckWin() const;

    // The flicks that would move a block (each into an empty neighbour).
    std::vector<ORB_Flick> LegalFlicks() const;
    int HoleCount() const;

    // The board as a level file: blocks with type 1, then one type-0 piece per empty cell
    // carrying the numbers no block has, the smallest first, in reading order of the holes.
    ORB_LevelData ToLevel() const;

    bool operator==(const ORB_Board&) const = default;

  private:
    std::vector<int> cells_;
};
