/*
 * Keeps the shapes of the current level in layer order, sets them out in centred rows and slides
 * the store into view. CreatNewShape fills the list, and AnimationShapesContainer then computes
 * the slots from the size and scale each shape worked out for itself. A win is judged from the
 * shapes' fit counters alone.
 */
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

// An empty list counts as won.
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
    // Rows filled in layer order as long as the shapes fit side by side, each row centred.
    const Vec2 area = storeShapes->sizeDelta;
    constexpr float kGapX = 36;
    struct Row {
        size_t first = 0, count = 0;
        float width = 0, height = 0;
    };
    std::vector<Row> rows;
    for (size_t i = 0; i < listShapes.size(); ++i) {
        const Shape* s = listShapes[i];
        const float w = s->sizeDelta.x * s->scaleBegin.x, h = s->sizeDelta.y * s->scaleBegin.y;
        // Starting at -kGapX cancels the gap before the first shape: widths 100 and 200 give 100,
        // then 336. A shape wider than the area still gets a row to itself.
        if (rows.empty() || rows.back().width + kGapX + w > area.x) rows.push_back({i, 0, -kGapX, 0});
        Row& row = rows.back();
        ++row.count;
        row.width += kGapX + w;
        row.height = std::max(row.height, h);
    }
    float total = 0;
    for (const Row& r : rows) total += r.height;
    // Spare height is shared between the rows and both ends: an area of 500 with two rows
    // totalling 380 gives 120 / 3 = 40. The limits keep it from 10 to 60.
    const float gap = rows.size() > 1 ? std::clamp((area.y - total) / float(rows.size() + 1), 10.f, 60.f) : 0;
    // The top edge of the block, measured from the centre, falling row by row; in that example
    // (380 + 40) / 2 = 210.
    float y = (total + gap * float(rows.size() - 1)) / 2;
    for (const Row& r : rows) {
        float x = -r.width / 2;
        for (size_t k = r.first; k < r.first + r.count; ++k) {
            Shape* s = listShapes[k];
            const float w = s->sizeDelta.x * s->scaleBegin.x;
            s->storePosition = {x + w / 2, y - r.height / 2};
            s->storeSibling = s->transform().GetSiblingIndex();
            s->transform().anchorMin = s->transform().anchorMax = {0.5f, 0.5f};
            s->transform().pivot = {0.5f, 0.5f};
            s->transform().anchoredPosition = s->storePosition;
            x += w + kGapX;
        }
        y -= r.height + gap;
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
    // Slightly longer than the default slide of 0.45 seconds, so the tutorial step comes once the
    // store is at rest.
    co_await WaitForSeconds{0.5f};
    if (UIController* ui = UIController::Instance()) ui->NextTut(nullptr);
}

}  // namespace Velmora::Jigsaw
