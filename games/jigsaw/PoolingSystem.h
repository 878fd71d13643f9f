#pragma once
// Made-once squares, shapes and tiles: handed out in order, grown when a level needs more, all
// taken back under the pool at every build.
#include "games/kit/Pool.h"
#include "games/kit/Singleton.h"
#include "platform/object.h"

namespace Velmora::Jigsaw {

class SquareBoard;
class ShapeTile;
class Shape;

class PoolingSystem : public Kit::Singleton<PoolingSystem> {
  public:
    Template squareTemplate, tileTemplate, shapeTemplate;
    Kit::Pool<SquareBoard> squareBoards;
    Kit::Pool<ShapeTile> tiles;
    Kit::Pool<Shape> shapes;
    static constexpr int kSquares = 50, kShapes = 7, kTiles = 20;

    int indexSquare() const { return static_cast<int>(squareBoards.inUse()); }
    int indexTiles() const { return static_cast<int>(tiles.inUse()); }
    int indexShape() const { return static_cast<int>(shapes.inUse()); }

    void Awake() override;
    void SetupPool();
    SquareBoard* GetSquareBoard() { return squareBoards.Get(); }
    ShapeTile* GetShapeTile() { return tiles.Get(); }
    Shape* GetShape() { return shapes.Get(); }
    void ResetPool();
    // The square under this pool id (its place in the list).
    SquareBoard* SquareById(int id) const;
};

}  // namespace Velmora::Jigsaw
