// The page's query hook: what the browser test reads to find where to touch. A wrong position
// here makes the browser test tap beside a car, so the mapping is checked against the engine's
// own screen conversions and against the page box, with a pixel ratio as on a phone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "platform/preferences.h"
#include "platform/render.h"
#include "platform/robot.h"
#include "platform/sprites.h"
#include "platform/ui.h"
#include "platform/web_query.h"
#include "tests/platform/engine_fixture.h"

using namespace Velmora;
using nlohmann::json;
using Velmora::Testing::EngineTest;

namespace {

// Sends text queries to the page's query hook and checks the JSON that comes back against values
// worked out independently from the engine. Tests build a small scene through the shared fixture,
// usually run a frame or more, then ask; the parsed answer is compared with the engine's screen
// conversions, the scene tree, the stored preferences or a scripted robot move. Screen pixels
// count y from the bottom and page pixels from the top, so expected page positions are a third of
// the screen ones with y flipped. The screen, the main camera, the preferences and the move source
// are global state that the tests set up for themselves.
json Ask(const std::string& what) {
    // With exceptions turned off, text that is not JSON parses to a discarded value, so the test
    // fails with the query's name instead of ending in a parse exception.
    json answer = json::parse(WebQuery::Answer(what), nullptr, false);
    EXPECT_FALSE(answer.is_discarded()) << what;
    return answer;
}

// A phone: 390 x 844 CSS pixels at a pixel ratio of 3.
struct QueryFixture : EngineTest {
    // The size is given in device pixels: 1170 / 3 = 390 and 2532 / 3 = 844 page pixels.
    // Preferences go to a memory store, so the coins and names a test writes stay out of any real
    // one.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::width = 1170;
        Screen::height = 2532;
        Screen::dpiScale = 3;
        PlayerPrefs::Use(MakeMemoryPreferences());
        GameObject* cam = GameObject::Create("Main Camera");
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;
        Camera::main = camera;
        canvas = Canvas::Create("Canvas");
    }
    // The pixel ratio and the main camera are globals. The camera pointer is cleared so that it
    // does not outlive this test's scene.
    void TearDown() override {
        Screen::dpiScale = 1;
        Camera::main = nullptr;
        EngineTest::TearDown();
    }
    // The painter callback draws nothing: the tests need only the sprite's box, whose world size
    // comes from SetSize and not from the 16 x 16 picture.
    GameObject* Sprite(const std::string& name, Vec2 at, Vec2 size) {
        GameObject* o = GameObject::Create(name);
        o->transform.SetPosition({at.x, at.y, 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Sprites::Paint("query-test-box", 16, 16, [](Painter&) {});
        r->SetSize(size);
        return o;
    }
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace

using WebQueryObjects = QueryFixture;

TEST_F(WebQueryObjects, WorldObjectsReportTheirCentreAndSizeInPagePixels) {
    Sprite("Car 1", {1.5f, -2.f}, {2.f, 1.f});
    Frames(1);
    json car = Ask("object:Car 1");
    ASSERT_TRUE(car["found"].get<bool>());
    // With the view centred on the origin, 10 world units fill 2532 pixels, or 253.2 each: x = 585
    // + 1.5 * 253.2 = 964.8 and y = 1266 - 2 * 253.2 = 759.6. On the page that is about (321.6,
    // 590.8).
    Vec2 screen = Robot::ScreenOfWorld({1.5f, -2.f});
    EXPECT_NEAR(car["screen"][0].get<double>(), screen.x, 0.1);
    EXPECT_NEAR(car["screen"][1].get<double>(), screen.y, 0.1);
    // Page pixels: a third of the screen pixels, y measured from the top.
    EXPECT_NEAR(car["page"][0].get<double>(), screen.x / 3, 0.1);
    EXPECT_NEAR(car["page"][1].get<double>(), (2532 - screen.y) / 3, 0.1);
    // The half-height of 5 world units spans 422 page pixels: one unit is 84.4 of them.
    EXPECT_NEAR(car["pageSize"][0].get<double>(), 2 * 84.4, 0.2);
    EXPECT_NEAR(car["pageSize"][1].get<double>(), 84.4, 0.2);
}

TEST_F(WebQueryObjects, ASpriteHangingOffItsPositionIsFoundWhereItIsDrawn) {
    // Pivot at the lower-left corner: the transform is the corner, the finger must go to the middle.
    GameObject* o = GameObject::Create("Main car");
    o->transform.SetPosition({-1.f, 0.f, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::Paint("query-test-corner", 16, 16, [](Painter&) {}, 100, {0, 0});
    r->SetSize({2.f, 1.f});
    Frames(1);
    json car = Ask("object:Main car");
    // From its corner at (-1, 0) the 2 x 1 sprite covers x -1..1 and y 0..1, which puts the middle
    // at (0, 0.5).
    Vec2 middle = Robot::ScreenOfWorld({0.f, 0.5f});
    EXPECT_NEAR(car["screen"][0].get<double>(), middle.x, 0.5);
    EXPECT_NEAR(car["screen"][1].get<double>(), middle.y, 0.5);
    // The transform's own position is still reported, as "origin" and in page pixels: here 331.8 /
    // 3 = 110.6 across and (2532 - 1266) / 3 = 422 down.
    Vec2 corner = Robot::ScreenOfWorld({-1.f, 0.f});
    EXPECT_NEAR(car["origin"][0].get<double>(), corner.x / 3, 0.2);
    EXPECT_NEAR(car["origin"][1].get<double>(), (2532 - corner.y) / 3, 0.2);
}

TEST_F(WebQueryObjects, UIElementsReportTheirRectAndText) {
    GameObject* button = GameObject::CreateUI("PlayButton", &canvas->transform());
    button->transform.anchoredPosition = {0, -600};
    button->transform.sizeDelta = {400, 150};
    button->AddComponent<UIImage>();
    GameObject* label = GameObject::CreateUI("Label", &button->transform);
    label->transform.StretchToParent();
    // The quotes in the label check that text is escaped on its way into the JSON and comes back
    // unchanged.
    label->AddComponent<Text>()->text = "Play \"now\"";
    Frames(1);

    json b = Ask("object:PlayButton");
    ASSERT_TRUE(b["found"].get<bool>());
    Vec2 centre = UI::ScreenCenter(button->transform);
    EXPECT_NEAR(b["page"][0].get<double>(), centre.x / 3, 0.1);
    EXPECT_NEAR(b["page"][1].get<double>(), (2532 - centre.y) / 3, 0.1);
    // The canvas scales the 1080 reference width to 390 page pixels.
    EXPECT_NEAR(b["pageSize"][0].get<double>(), 400 * 390.0 / 1080, 0.5);
    // Text belongs to the object that carries the Text component. The button does not take over
    // its child's label, so a caller has to ask for the label itself.
    EXPECT_FALSE(b.contains("text"));
    EXPECT_EQ(Ask("object:Label")["text"], "Play \"now\"");
}

TEST_F(WebQueryObjects, TappablesAreTheActiveElementsThatTakeClicks) {
    auto button = [&](const std::string& name) {
        GameObject* o = GameObject::CreateUI(name, &canvas->transform());
        o->transform.sizeDelta = {200, 200};
        o->AddComponent<UIImage>();
        return o->AddComponent<Button>();
    };
    button("Play");
    // A button that is not interactable stays in the list with its flag false, whereas an inactive
    // object or a disabled Button component drops out of it.
    button("Skip")->interactable = false;
    button("Hidden")->gameObject->SetActive(false);
    button("Off")->SetEnabled(false);
    GameObject::CreateUI("Picture", &canvas->transform())->AddComponent<UIImage>();  // draws, takes no taps
    Frames(1);
    std::vector<std::pair<std::string, bool>> seen;
    json answer = Ask("tappables");
    for (const auto& t : answer["tappables"]) seen.emplace_back(t["name"], t["interactable"]);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"Play", true}, {"Skip", false}}));
    // The path runs from the root down to the element, joined by slashes, which tells apart
    // elements that share a name.
    EXPECT_EQ(answer["tappables"][0]["path"], "Canvas/Play");
}

TEST_F(WebQueryObjects, OnlyActiveObjectsAreFoundAndListedInTreeOrder) {
    GameObject* lot = GameObject::Create("Lot");
    GameObject* a = GameObject::Create("Car 0", &lot->transform);
    GameObject* hiddenParent = GameObject::Create("Parked", &lot->transform);
    // This car is never switched off itself; it is left out because its parent is inactive.
    GameObject::Create("Car 9", &hiddenParent->transform);
    GameObject* b = GameObject::Create("Car 1", &lot->transform);
    GameObject::Create("Carpet");  // a root: found before the cars, which are deeper
    hiddenParent->SetActive(false);
    Frames(1);

    json list = Ask("objects:Car");
    std::vector<std::string> names;
    for (const auto& o : list["objects"]) names.push_back(o["name"]);
    // The match is a plain prefix, so "Carpet" counts as well. The order goes level by level: the
    // root first, then the two cars in the order they were created under the lot.
    EXPECT_EQ(names, (std::vector<std::string>{"Carpet", "Car 0", "Car 1"}));

    EXPECT_FALSE(Ask("object:Car 9")["found"].get<bool>());
    // No frame runs between this change and the next query, so the answer must come from the live
    // scene and not from a list made at the last frame.
    b->SetActive(false);
    EXPECT_FALSE(Ask("object:Car 1")["found"].get<bool>());
    EXPECT_TRUE(Ask("object:Car 0")["found"].get<bool>());
    (void)a;
}

TEST_F(WebQueryObjects, StateAndPreferencesReadWhatTheAppHolds) {
    Frames(3);
    json state = Ask("state");
    EXPECT_EQ(state["frame"].get<long>(), Time::frameCount);
    EXPECT_EQ(state["screen"]["width"], 1170);
    EXPECT_EQ(state["screen"]["height"], 2532);
    EXPECT_NEAR(state["page"]["width"].get<double>(), 390, 0.01);
    EXPECT_NEAR(state["page"]["height"].get<double>(), 844, 0.01);
    EXPECT_EQ(state["audio"], "none");

    EXPECT_FALSE(Ask("pref:GM COIN")["has"].get<bool>());
    // A missing key still answers with the number 0; "has" is what tells it from a stored zero.
    EXPECT_EQ(Ask("pref:GM COIN")["int"], 0);
    PlayerPrefs::SetInt("GM COIN", 350);
    PlayerPrefs::SetString("name", "Ruby");
    json coin = Ask("pref:GM COIN");
    EXPECT_TRUE(coin["has"].get<bool>());
    EXPECT_EQ(coin["int"], 350);
    EXPECT_EQ(Ask("prefstring:name")["string"], "Ruby");
}

// The robot's next move, as the browser test makes it: every point where a touch must land on
// the page, and the pace of the stroke in page pixels.
TEST_F(WebQueryObjects, TheNextMoveIsReportedInPagePixelsWithItsPace) {
    // Holds only while no move source is set, which is why this test clears its own at the end.
    EXPECT_EQ(Ask("move")["state"], "none");
    Robot::Gesture drag{
        .kind = "drag", .points = {{300, 600}, {600, 600}, {600, 1200}}, .stepPixels = 30, .holdFrames = 2};
    // The source captures the local `drag` by reference, so it must be replaced before this body
    // returns. The first gesture names no kind and is expected back as a "tap"; its point (90,
    // 2502) becomes (30, 10) on the page.
    WebQuery::SetMoveSource([&] { return Robot::Playing({{.points = {{90, 2532 - 30}}}, drag}); });
    json move = Ask("move");
    EXPECT_EQ(move["state"], "play");
    ASSERT_EQ(move["gestures"].size(), 2u);
    EXPECT_EQ(move["gestures"][0]["kind"], "tap");
    EXPECT_EQ(move["gestures"][0]["page"], json::parse("[[30, 10]]"));
    const json& g = move["gestures"][1];
    EXPECT_EQ(g["kind"], "drag");
    // Each point is divided by 3 after flipping y: (300, 600) gives (100, 644) and (600, 1200)
    // gives (200, 444). The step shrinks likewise from 30 to 10, while the hold is counted in
    // frames and stays 2.
    EXPECT_EQ(g["page"], json::parse("[[100, 644], [200, 644], [200, 444]]"));
    EXPECT_EQ(g["stepPage"], 10);
    EXPECT_EQ(g["steps"], 0);
    EXPECT_EQ(g["hold"], 2);
    WebQuery::SetMoveSource([] { return Robot::WaitingFor("the cars at rest"); });
    EXPECT_EQ(Ask("move")["why"], "the cars at rest");
    EXPECT_TRUE(Ask("move")["gestures"].empty());
    WebQuery::SetMoveSource({});
}

TEST_F(WebQueryObjects, MalformedQueriesAnswerAnErrorAndChangeNothing) {
    // "states" is one letter off a valid query, and the queries ending in a colon lack the name or
    // key they need.
    for (const char* what : {"", "states", "object:", "pref:", "prefstring:", "nothing:here", ":"}) {
        json answer = Ask(what);
        EXPECT_TRUE(answer.contains("error")) << "\"" << what << "\" -> " << answer.dump();
    }
    EXPECT_TRUE(Ask("objects:")["objects"].is_array());  // an empty prefix lists everything
    // The C entry point must survive a null query and still return a string, since std::string
    // cannot be built from null.
    EXPECT_EQ(std::string(velmora_query(nullptr)).find("error") != std::string::npos, true);
}

TEST_F(WebQueryObjects, RandomQueriesAlwaysGiveJsonAnObjectOrAnError) {
    // nlohmann's dump throws on invalid UTF-8 by default, so such a name has to be handled before
    // or while the answer is written.
    GameObject::Create("Car \xff\xfe broken");  // a name that is not UTF-8
    Frames(1);
    EXPECT_FALSE(Ask("objects:Car")["objects"].empty());
    // The fixed seed gives the same 2000 queries on every run, so the number printed on a failure
    // leads back to the same query.
    std::mt19937 rng(7);
    const std::string prefixes[] = {"object:", "objects:", "pref:", "prefstring:", "state", ""};
    for (int i = 0; i < 2000; ++i) {
        std::string what = prefixes[rng() % 6];
        int n = static_cast<int>(rng() % 24);
        // Any byte value may come up, including zero, quotes and invalid UTF-8, up to 23 of them
        // after the prefix.
        for (int k = 0; k < n; ++k) what.push_back(static_cast<char>(rng() % 256));
        json answer = json::parse(WebQuery::Answer(what), nullptr, false);
        ASSERT_FALSE(answer.is_discarded()) << "query #" << i;
        ASSERT_TRUE(answer.is_object());
    }
}
