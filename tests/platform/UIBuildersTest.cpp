#include <vector>

#include "platform/ui_builders.h"
#include "tests/platform/engine_fixture.h"

using namespace Velmora;
using Velmora::Testing::EngineTest;

namespace {
struct PlaceCase {
    const char* what;
    UIBuild::Place place;
    Vec2 lowerLeft, upperRight;  // on the 1080 x 1920 canvas, y up
};
}  // namespace

using UIBuilders = EngineTest;

// Every form a screen or overlay uses: centred, pinned to a corner by its own corner, a strip along
// an edge, a frame reaching past its parent, and the whole parent.
TEST_F(UIBuilders, APlaceLandsWhereItsAnchorPivotAndStretchSay) {
    const std::vector<PlaceCase> cases{
        {"centred", {{200, 100}}, {440, 910}, {640, 1010}},
        {"top-left corner",
         UIBuild::Place{{200, 100}, {60, -60}, {0, 1}}.WithPivot({0, 1}),
         {60, 1760},
         {260, 1860}},
        {"centre on the top edge", {{200, 100}, {0, -60}, {0.5f, 1}}, {440, 1810}, {640, 1910}},
        {"bottom strip",
         UIBuild::Place{{0, 150}, {0, 0}, {0, 0}}.StretchedTo({1, 0}).WithPivot({0.5f, 0}),
         {0, 0},
         {1080, 150}},
        {"frame past its parent",
         UIBuild::Place{{20, 20}, {0, 0}, {0, 0}}.StretchedTo({1, 1}),
         {-10, -10},
         {1090, 1930}},
        {"whole", UIBuild::Whole(), {0, 0}, {1080, 1920}},
    };
    Canvas* canvas = Canvas::Create("Canvas");
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = UIBuild::Node(&canvas->transform(), c.what, c.place);
        Vec2 corners[4];
        UI::ScreenCorners(o->transform, corners);
        // Canvas points count from its centre; the cases from its lower-left corner.
        const Vec2 lowerLeft = Canvas::ScreenToCanvas(corners[0]) + Canvas::Size() * 0.5f;
        const Vec2 upperRight = Canvas::ScreenToCanvas(corners[2]) + Canvas::Size() * 0.5f;
        EXPECT_NEAR(lowerLeft.x, c.lowerLeft.x, 0.5f);
        EXPECT_NEAR(lowerLeft.y, c.lowerLeft.y, 0.5f);
        EXPECT_NEAR(upperRight.x, c.upperRight.x, 0.5f);
        EXPECT_NEAR(upperRight.y, c.upperRight.y, 0.5f);
    }
}
