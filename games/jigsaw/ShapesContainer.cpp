#include "games/jigsaw/ShapesContainer.h"

#include <algorithm>

#include "games/jigsaw/Board.h"
#include "games/jigsaw/PoolingSystem.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/UIController.h"
#include "platform/tweens_on.h"

namespace Velmora::Jigsaw {

void ShapesContainer::Awake() {
    if (storeShapes) restPosition = storeShapes->anchoredPosition;
}

void ShapesContainer::ClearAllShapes() {
    listShapes.clear();
}

Shape* ShapesContainer::CreatNewShape(const std::vector<int>& layer, int H, int W, int idShape) {
    Shape* shape = PoolingSystem::Instance()->GetShape();
    shape->transform().SetParent(storeShapes, false);
    shape->gameObject->SetActive(true);
    shape->RequestShape(layer, H, W, idShape);
    shape->storeParent = storeShapes;
    listShapes.push_back(shape);
    return shape;
}

bool ShapesContainer::CheckWin() const {
    for (const Shape* s : listShapes)
        if (s->shapeTileFitSquare() > 0) return false;
    return true;
}

Shape* ShapesContainer::FirstUnplaced() const {
    for (Shape* s : listShapes)
        if (s->shapeTileFitSquare() > 0) return s;
    return nullptr;
}

void ShapesContainer::LayoutStore() {
    if (!storeShapes || listShapes.empty()) return;
    const int n = static_cast<int>(listShapes.size());
    const int columns = n <= 4 ? n : n <= 6 ? 3 : n <= 8 ? 4 : n <= 10 ? 5 : 4;
    const int rows = (n + columns - 1) / columns;
    const Vec2 area = storeShapes->sizeDelta;
    std::vector<float> rowHeight(static_cast<size_t>(rows), 0);
    for (int i = 0; i < n; ++i) {
        const Shape* s = listShapes[static_cast<size_t>(i)];
        rowHeight[static_cast<size_t>(i / columns)] =
            std::max(rowHeight[static_cast<size_t>(i / columns)], s->sizeDelta.y * s->scaleBegin.y);
    }
    float total = 0;
    for (float h : rowHeight) total += h;
    const float gap = std::clamp((area.y - 40 - total) / float(rows + 1), 12.f, 70.f);
    float y = (total + gap * (rows - 1)) / 2;
    for (int r = 0; r < rows; ++r) {
        const int first = r * columns, count = std::min(columns, n - first);
        const float slot = area.x / float(columns);
        const float rowCentre = y - rowHeight[static_cast<size_t>(r)] / 2;
        for (int k = 0; k < count; ++k) {
            Shape* s = listShapes[static_cast<size_t>(first + k)];
            const float x = (k - (count - 1) / 2.0f) * slot;
            s->storePosition = {x, rowCentre};
            s->storeSibling = s->transform().GetSiblingIndex();
            s->transform().anchorMin = s->transform().anchorMax = {0.5f, 0.5f};
            s->transform().pivot = {0.5f, 0.5f};
            s->transform().anchoredPosition = s->storePosition;
        }
        y -= rowHeight[static_cast<size_t>(r)] + gap;
    }
}

void ShapesContainer::AnimationShapesContainer() {
    LayoutStore();
    if (storeShapes) {
        // Shifted out to the right, then it slides back into view by itself.
        Tweens::Kill(storeShapes);
        storeShapes->anchoredPosition = restPosition + Vec2{1200, 0};
        Tw::AnchorPos(*storeShapes, restPosition, slideSeconds)->SetEase(Ease::OutCubic);
    }
    Board* board = Board::Instance();
    if (board && board->level <= 2) StartCoroutine(WaitForTut());
}

Routine ShapesContainer::WaitForTut() {
    co_await WaitForSeconds{0.5f};
    if (UIController* ui = UIController::Instance()) ui->NextTut(nullptr);
}

}  // namespace Velmora::Jigsaw
