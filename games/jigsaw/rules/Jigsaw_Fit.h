#pragma once
// The live fit test: what a tile's overlap with a board square does to the square and to the
// shape's fit counter. The scene calls these from its trigger events; the plain play model calls
// them from its simulated overlaps, so both share one rule.
//
// A shape fits when its counter (tiles not over a free square) is 0 or less. A tile remembers the
// square whose arrival it counted, and only that square's departure counts it back: a departure the
// physics reports after a square was re-used, fixed by a hint or taken by another shape can then
// never push the counter above the shape's tile count.
namespace Velmora::Jigsaw {

enum class TypeSquare { NONE = 0, SET = 1, FIXED = 2 };

struct SquareState {
    TypeSquare typeSquare = TypeSquare::NONE;   // FIXED: a block, ground under a block, a hinted square
    TypeSquare currentType = TypeSquare::NONE;  // SET while a placed shape's tile sits on it
    int shapeCurrent = -1;                      // the shape placed on it
    bool highlight = false;
    bool CanBePlaced() const { return typeSquare == TypeSquare::NONE && currentType == TypeSquare::SET; }
    // A square left free for `shape`: not fixed and held by no other shape.
    bool FreeFor(int shape) const {
        return typeSquare == TypeSquare::NONE && (shapeCurrent < 0 || shapeCurrent == shape);
    }
};

struct TileState {
    int squareApply = -1;  // the square it would snap onto
    int counted = -1;      // the square whose arrival lowered the counter
};

struct ShapeState {
    int idShape = 0;
    int tileCount = 0;
    int shapeTileFitSquare = 0;
    bool isFixedShape = false;
    bool Fits() const { return shapeTileFitSquare <= 0; }
    // Back in the store: every tile counts again.
    void ResetCounter() { shapeTileFitSquare = tileCount; }
};

namespace Fit {
// A tile of `shape` begins to overlap square `id`.
void Enter(ShapeState& shape, TileState& tile, SquareState& square, int id);
// ... still overlaps it (every physics step). `won`: the level is won.
void Stay(ShapeState& shape, TileState& tile, SquareState& square, int id, bool won);
// ... stops overlapping it.
void Exit(ShapeState& shape, TileState& tile, SquareState& square, int id);
}  // namespace Fit

}  // namespace Velmora::Jigsaw
