/*
 * Builds the squares, shapes and tiles of a level from templates and lends the same objects out
 * again for later levels. Awake installs the makers and makes a first stock, and ResetPool takes
 * everything back under this object. Squares carry their list place as an id, which tiles store
 * instead of a pointer.
 */
#include "games/jigsaw/PoolingSystem.h"

#include <type_traits>

#include "games/jigsaw/Shape.h"
#include "games/jigsaw/ShapeTile.h"
#include "games/jigsaw/SquareBoard.h"
#include "platform/tween.h"

namespace Velmora::Jigsaw {
namespace {

template <class T>
void SetMaker(Kit::Pool<T>& pool, const Template& templ, Transform* parent) {
    pool.SetMaker([&pool, templ, parent]() -> T* {
        GameObject* o = Instantiate(templ, parent);
        o->SetActive(false);
        T* t = o->GetComponent<T>();
        // SquareById indexes the list by this id, so it must equal the place the new square gets:
        // the first is 0.
        if constexpr (std::is_same_v<T, SquareBoard>) t->id = static_cast<int>(pool.items().size());
        return t;
    });
}

// Made ahead of the first level so that a usual level needs no new objects.
template <class T>
void Fill(Kit::Pool<T>& pool, int count) {
    for (int i = 0; i < count; ++i) pool.Get();
    pool.Reset();
}

}  // namespace

void PoolingSystem::Awake() {
    SetupPool();
}

void PoolingSystem::SetupPool() {
    // A second call would make a second stock, so it stops here.
    if (!squareBoards.items().empty()) return;
    SetMaker(squareBoards, squareTemplate, &transform());
    SetMaker(tiles, tileTemplate, &transform());
    SetMaker(shapes, shapeTemplate, &transform());
    Fill(squareBoards, kSquares);
    Fill(shapes, kShapes);
    Fill(tiles, kTiles);
}

void PoolingSystem::ResetPool() {
    // Tiles first: they are children of the shapes.
    tiles.Reset();
    squareBoards.Reset();
    shapes.Reset();
    auto back = [this](Component* c) {
        // A tween left running would go on moving an object already lent to the next level.
        Tweens::Kill(&c->transform());
        c->transform().SetParent(&transform(), false);
    };
    for (ShapeTile* t : tiles.items()) back(t);
    for (SquareBoard* s : squareBoards.items()) back(s);
    for (Shape* s : shapes.items()) back(s);
}

SquareBoard* PoolingSystem::SquareById(int id) const {
    const auto& all = squareBoards.items();
    return id >= 0 && id < static_cast<int>(all.size()) ? all[static_cast<size_t>(id)] : nullptr;
}

}  // namespace Velmora::Jigsaw
