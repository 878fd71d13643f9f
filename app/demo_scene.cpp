// A small scene of the engine's own: painted sprites, a tween sequence, a button and text. It is
// what starts before any shell is built, and what the frame benchmark and screenshots look at.
#include "app/cli.h"
#include "platform/painter.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/sprites.h"
#include "platform/tweens_on.h"
#include "platform/ui.h"

namespace Velmora::App {

namespace {
// The colour changes only from top to bottom, so a narrow picture is enough; the scene stretches
// it over the whole background.
SpritePtr Background() {
    return Sprites::Paint("demo/background", 64, 256,
                          [](Painter& p) { p.VerticalGradient(Color::Hex(0x2b3a67), Color::Hex(0x141a2e)); });
}
// A radius of 58 around the middle of a 128-pixel square leaves 6 clear pixels on each side. The
// colour is captured by copy, so the painter does not depend on this call's argument.
SpritePtr Ball(Color c, const std::string& key) {
    return Sprites::Paint(key, 128, 128, [c](Painter& p) { p.GlossyBall({64, 64}, 58, c); });
}
// The tile is 144 pixels wide inside 160, which leaves a margin of 8 all round. Each colour is
// given a key of its own by the caller.
SpritePtr Tile(Color c, const std::string& key) {
    return Sprites::Paint(key, 160, 160, [c](Painter& p) { p.EmbossedTile({8, 8, 144, 144}, 30, c); });
}
// Painted from back to front: the shadow, the orange body over it, then a quarter-opaque white
// strip as a highlight. Another order would cover the highlight or lay the shadow over the body.
SpritePtr ButtonSprite() {
    return Sprites::Paint("demo/button", 480, 160, [](Painter& p) {
        p.Shadow({16, 20, 448, 128}, 40, 10, Color(0, 0, 0, 0.35f));
        p.FillRoundedRectGradient({16, 12, 448, 128}, 40, Color::Hex(0xffb74a), Color::Hex(0xf08a24));
        p.FillRoundedRect({36, 20, 408, 40}, 20, Color(1, 1, 1, 0.25f));
    });
}
}  // namespace

// The builder captures nothing from outside, so each run of it makes a complete new scene.
void RegisterDemoScene() {
    SceneRegistry::Register("Demo", [] {
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->transform.SetPosition({0, 0, -10});
        auto* cam = camObj->AddComponent<Camera>();
        cam->orthographicSize = 8;
        Camera::main = cam;

        GameObject* bg = GameObject::Create("Background");
        auto* bgr = bg->AddComponent<SpriteRenderer>();
        bgr->sprite = Background();
        bgr->drawMode = SpriteRenderer::DrawMode::Sliced;
        bgr->SetSize({20, 20});
        // Far below the orders 1 and 2 used for the numbers and the ball, so the background stays
        // behind them.
        bgr->sortingOrder = -100;

        const Color colors[] = {Color::Hex(0xe8505b), Color::Hex(0xf9d56e), Color::Hex(0x14b1ab),
                                Color::Hex(0x6a8dff)};
        for (int i = 0; i < 4; ++i) {
            GameObject* t = GameObject::Create("Tile" + std::to_string(i));
            // The centres fall at x = -3.3, -1.1, 1.1 and 3.3. Tiles 1.9 wide on a step of 2.2
            // leave gaps of 0.3.
            t->transform.SetPosition({-3.3f + i * 2.2f, -1.5f, 0});
            auto* r = t->AddComponent<SpriteRenderer>();
            r->sprite = Tile(colors[i], "demo/tile" + std::to_string(i));
            r->SetSize({1.9f, 1.9f});
            // Being a child of the tile, the number follows it if the tile is moved.
            GameObject* label = GameObject::Create("Number", &t->transform);
            auto* tr = label->AddComponent<TextRenderer>();
            tr->text = std::to_string(i + 1);
            tr->fontSize = 1.0f;
            tr->sortingOrder = 1;
        }

        GameObject* ball = GameObject::Create("Ball");
        ball->transform.SetPosition({-3.3f, 2.5f, 0});
        auto* br = ball->AddComponent<SpriteRenderer>();
        br->sprite = Ball(Color::Hex(0x4fc3f7), "demo/ball");
        br->SetSize({1.4f, 1.4f});
        br->sortingOrder = 2;

        GameObject* trail = GameObject::Create("Trail");
        auto* line = trail->AddComponent<LineRenderer>();
        // These are the ball's starting point and the three targets of the sequence below. Change
        // both together, or the ball leaves its drawn path.
        line->positions = {{-3.3f, 2.5f, 0}, {-1.1f, 4.0f, 0}, {1.1f, 2.5f, 0}, {3.3f, 4.0f, 0}};
        line->startWidth = line->endWidth = 0.18f;
        line->startColor = Color::Hex(0xffffff, false).WithAlpha(0.9f);
        line->endColor = Color::Hex(0xffb74a);

        // Three moves of 0.5 s and a pause of 0.3 s make one pass last 1.8 s; the loop setting
        // then plays it back and forth without end.
        auto seq = Tweens::NewSequence();
        seq->Append(Tw::Move(ball->transform, {-1.1f, 4.0f, 0}, 0.5f));
        seq->Append(Tw::Move(ball->transform, {1.1f, 2.5f, 0}, 0.5f));
        seq->Append(Tw::Move(ball->transform, {3.3f, 4.0f, 0}, 0.5f));
        // Join runs this beside the step appended just before it, so the ball grows during its
        // last move. Placed after the interval, it would no longer accompany that move.
        seq->Join(Tw::Scale(ball->transform, 1.25f, 0.5f));
        seq->AppendInterval(0.3f);
        seq->SetLoops(-1, LoopType::Yoyo);
        // The sequence never ends by itself, so it is tied to the ball's life; otherwise it could
        // go on driving the transform of a destroyed object.
        seq->SetLink(ball->AliveToken());

        Canvas* canvas = Canvas::Create("Canvas");
        GameObject* title = GameObject::CreateUI("Title", &canvas->transform());
        // Both anchors sit at the middle of the top edge, so the title keeps its distance from the
        // top whatever the window's height. The subtitle does the same, 140 units lower.
        title->transform.anchorMin = title->transform.anchorMax = {0.5f, 1};
        title->transform.anchoredPosition = {0, -260};
        title->transform.sizeDelta = {960, 200};
        auto* tt = title->AddComponent<Text>();
        tt->text = "Velmora";
        tt->fontSize = 150;
        tt->bold = true;
        GameObject* sub = GameObject::CreateUI("Subtitle", &canvas->transform());
        sub->transform.anchorMin = sub->transform.anchorMax = {0.5f, 1};
        sub->transform.anchoredPosition = {0, -400};
        sub->transform.sizeDelta = {960, 90};
        auto* st = sub->AddComponent<Text>();
        st->text = "ten puzzles, one wallet";
        st->fontSize = 56;
        st->color = Color(1, 1, 1, 0.75f);

        GameObject* btn = GameObject::CreateUI("PlayButton", &canvas->transform());
        // Anchored to the middle of the bottom edge, 420 units up. Its size equals the 480 by 160
        // picture from ButtonSprite, which keeps the proportions of the painted corners.
        btn->transform.anchorMin = btn->transform.anchorMax = {0.5f, 0};
        btn->transform.anchoredPosition = {0, 420};
        btn->transform.sizeDelta = {480, 160};
        auto* img = btn->AddComponent<UIImage>();
        img->sprite = ButtonSprite();
        auto* button = btn->AddComponent<Button>();
        GameObject* label = GameObject::CreateUI("Label", &btn->transform);
        label->transform.StretchToParent();
        auto* lt = label->AddComponent<Text>();
        lt->text = "Play";
        lt->fontSize = 72;
        lt->bold = true;
        // The count must outlive this builder, so the listener shares ownership of it. It is
        // raised before it is shown: the first press reads "Played 1".
        auto clicks = std::make_shared<int>(0);
        button->onClick.AddListener([lt, clicks] { lt->text = "Played " + std::to_string(++*clicks); });
        // An endless pulse between normal size and 6% larger. The label is a child of the button
        // and swells with it.
        Tw::Scale(btn->transform, 1.06f, 0.6f)->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    });
}

}  // namespace Velmora::App
