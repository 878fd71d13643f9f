/*
 * Checks which UI element gets a press, a click or a wheel turn. A test builds buttons, queues
 * pointer events with Input::Feed, runs frames, then looks at what the click listeners recorded or
 * where a list has moved. Frames take up at most one press or release each, so a press and release
 * queued together need two. The scroll tests build on the same steps and show when a press belongs
 * to the list and when to the button under it.
 */
#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/platform/engine_fixture.h"

using namespace Velmora;
using Velmora::Testing::EngineTest;

namespace {
struct Fixture : EngineTest {
    Canvas* canvas = nullptr;
    void SetUp() override {
        // This override replaces the base SetUp, so the base version has to be called by hand, and
        // before the canvas is made.
        EngineTest::SetUp();
        canvas = Canvas::Create("Canvas");
    }
    // Without a parent the button goes straight onto the fixture's canvas. Order of creation
    // matters, since a later sibling lies above an earlier one.
    Button* MakeButton(const std::string& name, Vec2 pos, Vec2 size, Transform* parent = nullptr) {
        GameObject* o = GameObject::CreateUI(name, parent ? parent : &canvas->transform());
        o->transform.anchoredPosition = pos;
        o->transform.sizeDelta = size;
        o->AddComponent<UIImage>();
        return o->AddComponent<Button>();
    }
    // The second frame is for the release; with one frame the click would still be pending when a
    // test checks it.
    void Tap(Vec2 screen) {
        Input::Feed({PointerAction::Down, screen});
        Input::Feed({PointerAction::Up, screen});
        Frames(2);
    }
};
}  // namespace

using UIRouting = Fixture;

TEST_F(UIRouting, ClickGoesToTheTopmostElementOnly) {
    std::vector<std::string> clicks;
    Button* under = MakeButton("under", {0, 0}, {400, 400});
    Button* over = MakeButton("over", {0, 0}, {200, 200});
    under->onClick.AddListener([&] { clicks.push_back("under"); });
    over->onClick.AddListener([&] { clicks.push_back("over"); });
    Vec2 centre = UI::ScreenCenter(over->transform());
    EXPECT_NEAR(centre.x, 540, 0.5);
    EXPECT_NEAR(centre.y, 960, 0.5);
    Tap(centre);
    // An offset of 150 is outside the upper button, which reaches 100 from the centre, but inside
    // the lower one, which reaches 200.
    Tap(centre + Vec2{150, 0});  // only the lower button is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));
    // Bringing the lower one to the top changes who gets the click.
    under->transform().SetAsLastSibling();
    Tap(centre);
    EXPECT_EQ(clicks.back(), "under");
}

TEST_F(UIRouting, ACanvasWithAHigherOrderIsOnTop) {
    std::vector<std::string> clicks;
    Button* low = MakeButton("low", {0, 0}, {300, 300});
    // The order of 10 decides between the canvases, whatever the order of the buttons within each.
    Canvas* top = Canvas::Create("Top", 10);
    Button* high = MakeButton("high", {0, 0}, {300, 300}, &top->transform());
    low->onClick.AddListener([&] { clicks.push_back("low"); });
    high->onClick.AddListener([&] { clicks.push_back("high"); });
    Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"high"}));
    // An inactive canvas must drop out of the search for a target, not swallow the tap.
    top->gameObject->SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(clicks.back(), "low");
}

TEST_F(UIRouting, NoClickWhenReleasedElsewhereOrDraggedOrBlocked) {
    int clicks = 0;
    Button* b = MakeButton("b", {0, 0}, {200, 200});
    b->onClick.AddListener([&] { ++clicks; });
    // The button covers 440 to 640 across and 860 to 1060 up, so the press is on it and the
    // release well outside.
    Input::Feed({PointerAction::Down, {540, 960}});
    Input::Feed({PointerAction::Up, {900, 300}});
    Frames(2);
    EXPECT_EQ(clicks, 0);
    // The group's flag and the button's own flag can each block the click alone, so each is
    // switched off while the other is on. The last tap shows that both being on is enough.
    auto* group = b->gameObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    b->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    b->interactable = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIRouting, PointerOverUIAndFramesSeeEachPressAndRelease) {
    MakeButton("b", {0, 0}, {200, 200});
    Input::Feed({PointerAction::Down, {540, 960}});
    Input::Feed({PointerAction::Up, {540, 960}});
    // Both events are already queued, yet this frame may show only the press; otherwise code that
    // polls once a frame could miss a short tap.
    Engine::Step(1.f / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::IsPointerOverUI());
    Engine::Step(1.f / 60);
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButtonUp()) << "a release queued with its press lands in the next frame";
    Input::Feed({PointerAction::Move, {10, 10}});
    Engine::Step(1.f / 60);
    EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(UIRouting, RectTransformsFollowAnchorsOnAnyScreen) {
    Screen::width = 1080;
    Screen::height = 2340;  // taller than 9:16: the canvas grows in height
    GameObject* top = GameObject::CreateUI("top", &canvas->transform());
    top->transform.anchorMin = top->transform.anchorMax = {0.5f, 1};
    top->transform.anchoredPosition = {0, -100};
    top->transform.sizeDelta = {200, 200};
    // Refresh applies the new screen size without running a frame. The anchor is the middle of the
    // top edge and y grows upwards, so -100 puts the centre 100 below the top.
    canvas->Refresh();
    EXPECT_NEAR(Canvas::Size().y, 2340, 0.5);
    EXPECT_NEAR(UI::ScreenCenter(top->transform).y, 2340 - 100, 0.5);
}

TEST_F(UIRouting, EveryPressAndReleaseIsSeenOnceEvenWhenTheyArriveTogether) {
    // A backend may deliver a second press before the first release (touch ids, lost events).
    // The engine releases first and keeps the new press, one change a frame.
    Input::Feed({PointerAction::Down, {100, 100}});
    Input::Feed({PointerAction::Down, {300, 300}});
    Input::Feed({PointerAction::Up, {300, 300}});
    std::vector<std::string> seen;
    // Four changes at one a frame take four frames; the fifth shows that nothing is reported
    // twice.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        if (Input::GetMouseButtonDown()) seen.push_back("down");
        if (Input::GetMouseButtonUp()) seen.push_back("up");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "down", "up"}));
    EXPECT_EQ(Input::mousePosition(), (Vec2{300, 300}));
}

TEST_F(UIRouting, AListScrollsByWheelOverItAndADragThatEndsOnAButtonDoesNotClickIt) {
    GameObject* view = GameObject::CreateUI("view", &canvas->transform());
    view->transform.sizeDelta = {400, 400};
    view->AddComponent<UIImage>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("content", &view->transform);
    // With anchor and pivot both at the top edge, the content's y is the distance scrolled. It is
    // 1600 high in a view of 400, which leaves 1200 to scroll.
    content->transform.anchorMin = content->transform.anchorMax = content->transform.pivot = {0.5f, 1};
    content->transform.sizeDelta = {400, 1600};
    scroll->content = &content->transform;
    int clicks = 0;
    Button* item = MakeButton("item", {0, -300}, {400, 200}, &content->transform);
    item->onClick.AddListener([&] { ++clicks; });
    Frames(1);
    const Vec2 centre = UI::ScreenCenter(view->transform);
    const float top = content->transform.anchoredPosition.y;

    Input::Feed({PointerAction::Move, centre + Vec2{0, 1000}});  // outside the list
    Input::FeedWheel(-1);
    // The frames give the list time to come to rest, so the checks read a settled position and not
    // one on the way.
    Frames(30);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, top) << "a wheel elsewhere leaves the list";

    Input::Feed({PointerAction::Move, centre});
    Input::FeedWheel(-1);
    Frames(30);
    const float scrolled = content->transform.anchoredPosition.y;
    EXPECT_GT(scrolled, top + 100) << "a notch toward the user shows what lies further down";
    // Forty notches ask for more than the list has left; it must stop at 1600 - 400 = 1200.
    Input::FeedWheel(-40);
    Frames(120);
    EXPECT_NEAR(content->transform.anchoredPosition.y, top + 1200, 1) << "held at the list's end";

    // Press on an item, drag the list, release on the item: a scroll, not a click.
    Input::FeedWheel(40);
    Frames(120);
    const Vec2 onItem = UI::ScreenCenter(item->transform());
    Input::Feed({PointerAction::Down, onItem});
    Frames(1);
    // The finger moves 12 pixels a frame, 72 in all, which must count as a drag and not as an
    // unsteady tap.
    for (int i = 1; i <= 6; ++i) {
        Input::Feed({PointerAction::Move, onItem + Vec2{0, 12.f * i}});
        Frames(1);
    }
    // The item has moved along with the list, so its centre is read again. Press and release are
    // then both on the same button, and only the drag can be what prevents the click.
    Input::Feed({PointerAction::Up, UI::ScreenCenter(item->transform())});
    Frames(2);
    EXPECT_EQ(clicks, 0);
    Frames(240);  // the drag's glide runs out (a press during it would only stop it)
    Tap(UI::ScreenCenter(item->transform()));
    EXPECT_EQ(clicks, 1) << "a plain tap still opens it";
}

TEST_F(UIRouting, AFlungListGlidesOnAndAPressOnItStopsItWithoutOpeningWhatIsUnderTheFinger) {
    GameObject* view = GameObject::CreateUI("view", &canvas->transform());
    view->transform.sizeDelta = {400, 400};
    view->AddComponent<UIImage>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("content", &view->transform);
    content->transform.anchorMin = content->transform.anchorMax = content->transform.pivot = {0.5f, 1};
    content->transform.sizeDelta = {400, 4000};
    scroll->content = &content->transform;
    int clicks = 0;
    for (int k = 0; k < 20;
         ++k) {  // buttons from top to bottom: wherever the list stops, one is under the finger
        Button* item =
            MakeButton("item" + std::to_string(k), {0, -100.f - 200 * k}, {400, 200}, &content->transform);
        // Anchored to the content's top edge, the centres lie at 100, 300, 500 and so on below it.
        // Twenty buttons of 200 fill the 4000 without gaps.
        item->transform().anchorMin = item->transform().anchorMax = {0.5f, 1};
        item->onClick.AddListener([&] { ++clicks; });
    }
    Frames(1);
    const Vec2 centre = UI::ScreenCenter(view->transform);
    // The position is read anew at each call, because the list moves between checks.
    auto y = [&] { return content->transform.anchoredPosition.y; };
    // Up by 120 pixels over six frames, then `holdFrames` frames still before the release.
    auto fling = [&](int holdFrames) {
        Input::Feed({PointerAction::Down, centre});
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            Input::Feed({PointerAction::Move, centre + Vec2{0, 20.f * i}});
            Frames(1);
        }
        // Frames without movement let the measured speed die down before the release; with 0 the
        // finger leaves at full speed.
        Frames(holdFrames);
        Input::Feed({PointerAction::Up, centre + Vec2{0, 120}});
        Frames(1);
    };

    fling(0);
    float released = y();
    Frames(10);
    EXPECT_GT(y(), released + 50) << "a released fling glides on";
    const float caught = y();
    Tap(centre);
    EXPECT_EQ(clicks, 0) << "the press that stopped the glide opened the button under it";
    // The list may still move a little before the press takes hold, so a small distance is
    // allowed, unlike in the check after it, which allows none.
    EXPECT_LT(y() - caught, 60.f);
    const float stopped = y();
    Frames(30);
    EXPECT_FLOAT_EQ(y(), stopped) << "the press stopped the glide";
    Tap(centre);
    EXPECT_EQ(clicks, 1) << "a tap on the list at rest opens the button";

    // The drag is the same as before; only the 30 still frames differ, so any lasting glide would
    // come from speed remembered from before the pause.
    fling(30);
    released = y();
    Frames(30);
    EXPECT_LT(y() - released, 5.f) << "a finger held still, then lifted, leaves the list where it is";
    // Because no glide is left to stop, this tap counts as a click, bringing the total from 1 to
    // 2.
    Tap(centre);
    EXPECT_EQ(clicks, 2);
}
