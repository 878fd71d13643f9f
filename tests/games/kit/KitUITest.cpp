// The house UI builders: one argument order, touch targets of at least 120 units, popups that dim
// what lies under them and slide in, icon and label centred together, the shell's hooks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "platform/painter.h"
#include "platform/palette.h"
#include "platform/render.h"
#include "platform/sprites.h"
#include "platform/tween.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora::Kit {
namespace {

class KitUITest : public Testing::EngineTest {
  protected:
    // The engine has to be up before a canvas can be created in it.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &Canvas::Create("Canvas", 0)->transform();
    }
    // Both hooks are global and the tests hand them functions that refer to their own locals, so
    // they are emptied after each test.
    void TearDown() override {
        UI::SetButtonFeel({});
        UI::SetToast({});
        EngineTest::TearDown();
    }
    Transform* canvas = nullptr;
};

TEST_F(KitUITest, ButtonsAreAtLeastTheHouseTouchSizeAndGetTheShellsFeel) {
    int felt = 0;
    UI::SetButtonFeel([&felt](Button&) { ++felt; });
    int clicks = 0;
    // The braces give size, position and anchor. The size of 80 by 80 is raised to 120 by 120,
    // while the position and anchor stay as asked.
    Button* small = UI::IconButton(canvas, "Undo", {{80, 80}, {100, -100}, {0, 1}}, Art::Icon::Undo,
                                   Color::Hex(0xFF9F1C), [&clicks] { ++clicks; });
    EXPECT_EQ(small->transform().sizeDelta, (Vec2{120, 120}));
    EXPECT_EQ(small->transform().anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(small->transform().anchoredPosition, (Vec2{100, -100}));
    small->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    UI::TextButton(canvas, "Next", {{420, 140}}, "NEXT", Color::Hex(0xFF9F1C), {});
    // The feel is applied once to each button as it is built: one icon button and one text button.
    EXPECT_EQ(felt, 2);
}

// Scopes nest. Each puts its own feel in place and brings back the one before when it ends, and a
// button keeps the feel that was current when it was built.
TEST_F(KitUITest, AGamesFeelReplacesTheShellsOnlyWhileItsScopeLives) {
    std::string felt;
    UI::SetButtonFeel([&felt](Button&) { felt += "shell "; });
    {
        UI::FeelScope game([&felt](Button&) { felt += "game "; });
        UI::FaceButton(canvas, "Home", {{160, 160}}, nullptr, {});
        {
            UI::FeelScope inner([&felt](Button&) { felt += "inner "; });
            UI::IconButton(canvas, "Undo", {{160, 160}}, Art::Icon::Undo, Color::Hex(0xFF9F1C), {});
        }
        // The inner scope has ended, so the game's feel applies here and not the shell's.
        UI::FaceButton(canvas, "Levels", {{160, 160}}, nullptr, {});
    }
    UI::FaceButton(canvas, "Pause", {{160, 160}}, nullptr, {});
    EXPECT_EQ(felt, "game inner game shell ");
}

TEST_F(KitUITest, MarksOnAFaceAreCentredAndLiftedAndACaptionStaysOnOneLine) {
    Button* icon = UI::FaceButton(canvas, "Home", {{160, 160}}, nullptr, {});
    // The last number lifts the mark by 6 units, and the 80 is its size. An empty caption makes no
    // Label child at all.
    UI::PutOnFace(icon, {Art::IconSprite(Art::Icon::Home, 80), "", 80, 0, 6});
    Transform* glyph = icon->transform().Find("Icon");
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->anchoredPosition, (Vec2{0, 6}));
    EXPECT_EQ(glyph->sizeDelta, (Vec2{80, 80}));
    EXPECT_FALSE(icon->transform().Find("Label"));
    Button* caption = UI::FaceButton(canvas, "Ok", {{300, 140}}, nullptr, {});
    UI::PutOnFace(caption, {nullptr, "A rather long caption for this face", 0, 40});
    Text* label = caption->transform().Find("Label")->gameObject->GetComponent<Text>();
    // Wrapping is off, so a long caption has to fit the width some other way than by a second
    // line.
    EXPECT_FALSE(label->wrap);
    EXPECT_NEAR(label->transform().anchoredPosition.x, 0, 0.5f);
    EXPECT_LE(label->transform().sizeDelta.x, 300 - 40 + 8);  // kept inside the margin
}

TEST_F(KitUITest, IconAndLabelOfATextButtonAreCentredAsOneGroup) {
    const Art::Icon video = Art::Icon::Video;
    Button* b = UI::TextButton(canvas, "Bonus", {{460, 150}}, "+50", Color::Hex(0x2DC653), {}, &video);
    Transform* icon = b->transform().Find("Icon");
    Transform* label = b->transform().Find("Label");
    ASSERT_TRUE(icon && label);
    // The icon's left edge and the label's right edge are measured from the button's middle. If
    // the pair is centred they are opposite numbers, such as -90 and 90, and their sum is 0. The
    // label's box counts as 8 units wider than its text.
    const float left = icon->anchoredPosition.x - icon->sizeDelta.x / 2;
    const float right = label->anchoredPosition.x + (label->sizeDelta.x - 8) / 2;
    EXPECT_NEAR(left + right, 0, 1);  // as much room on either side
    EXPECT_LT(icon->anchoredPosition.x, label->anchoredPosition.x);
    Button* plain = UI::TextButton(canvas, "Ok", {{300, 140}}, "OK", Color::Hex(0x2DC653), {});
    EXPECT_NEAR(plain->transform().Find("Label")->anchoredPosition.x, 0, 0.5f);
}

TEST_F(KitUITest, APopupDimsWhatIsUnderItSlidesInAndOut) {
    UI::PopupParts popup = UI::Popup(canvas, "Win", {900, 1100}, "WELL DONE!", Color::Hex(0xFF9F1C));
    ASSERT_TRUE(popup.dim && popup.panel && popup.title);
    // The dim layer takes the touches, so buttons under the popup cannot be pressed through it.
    EXPECT_TRUE(popup.dim->raycastTarget);
    EXPECT_EQ(popup.title->text, "WELL DONE!");
    UI::SlideIn(popup);
    // SlideIn moves the panel below the screen at once, before any frame is drawn, so the popup
    // does not flash in its final place.
    EXPECT_LT(popup.panel->anchoredPosition.y, -1000);
    // Forty frames are two thirds of a second, enough for the slide and the fade to finish.
    Frames(40);
    EXPECT_NEAR(popup.panel->anchoredPosition.y, 0, 1);
    EXPECT_NEAR(popup.dim->color.a, UI::kDimAlpha, 0.01f);
    EXPECT_LT(popup.dim->color.a, 0.8f);  // the board stays visible under it
    bool gone = false;
    // The callback comes after the slide. The popup is then hidden, not destroyed, since its root
    // can still be read below.
    UI::SlideOut(popup, [&gone] { gone = true; });
    Frames(30);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(popup.root->activeSelf());
}

TEST_F(KitUITest, AMessagePopupCentresItsTextAndToastsGoThroughTheShell) {
    UI::PopupParts popup = UI::MessagePopup(canvas, "Message", "Oops", Art::Icon::Video, "No video right now",
                                            Color::Hex(0xF15BB5), {});
    Text* text = popup.panel->Find("Message")->gameObject->GetComponent<Text>();
    EXPECT_EQ(text->alignment, TextAlign::MiddleCenter);
    // The frame is 860 wide, so the text may take 740 and keeps 60 free on either side.
    EXPECT_LE(text->transform().sizeDelta.x, 860 - 120);  // padded from the frame
    EXPECT_EQ(popup.message, text);
    ASSERT_TRUE(popup.ok && popup.icon && popup.title);
    // A popup built with no title or action still has the title label, and an OK a game wires later.
    UI::PopupParts bare = UI::MessagePopup(canvas, "Bare", "", Art::Icon::Hint, "", Color::White(), nullptr);
    ASSERT_TRUE(bare.title && bare.ok);
    EXPECT_EQ(bare.title->text, "");
    // A null action adds no listener, so the game's later one will be the first.
    EXPECT_TRUE(bare.ok->onClick.listeners.empty());
    std::string shown;
    UI::ShowToast("nobody listens");  // no hook: nothing happens
    UI::SetToast([&shown](const std::string& t) { shown = t; });
    UI::ShowToast("Link copied");
    EXPECT_EQ(shown, "Link copied");
}

TEST_F(KitUITest, BarsHugTheEdgesInsideTheMarginAndCountersShowTheirNumber) {
    GameObject* top = UI::TopBar(canvas, "Top");
    GameObject* bottom = UI::BottomBar(canvas, "Bottom", 180);
    // Positions count from the edge a bar is anchored to, with y up: -60 is below the top edge, 60
    // above the bottom one.
    EXPECT_EQ(top->transform.anchoredPosition, (Vec2{0, -60}));
    EXPECT_EQ(bottom->transform.anchoredPosition, (Vec2{0, 60}));
    // The bar is stretched across its parent, so a width of -120 means the parent's width less 60
    // on each side. The height is the 180 asked for.
    EXPECT_EQ(bottom->transform.sizeDelta, (Vec2{-120, 180}));
    UI::CounterBadge coins =
        UI::Counter(&top->transform, "Coins", {{300, 110}, {-150, 0}, {1, 0.5f}}, Art::Coin(96), 298);
    EXPECT_EQ(coins.value->text, "298");
    coins.Set(348);
    EXPECT_EQ(coins.value->text, "348");
}

// Opaque white will do, because the tests that use it look at the picture's proportions and not at
// its content.
Image Blank(int width, int height) {
    return Image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xFFFFFFFFu)};
}

TEST_F(KitUITest, ABackdropCoversTheCamerasViewInItsOwnProportions) {
    // A camera size of 5 is half the height of the view, so the view is 10 units high.
    Camera* cam = UI::CreateMainCamera(5);
    // The camera stands off the origin to show that the backdrop follows it in x and y while its z
    // stays 0.
    cam->transform().SetPosition({1, -2, -10});
    struct Case {
        int width, height, pictureW, pictureH;
    };
    // A phone, a wide window with a square picture, a taller phone than 9:16, and a wide picture.
    for (const Case& c : {Case{1080, 1920, 90, 160}, Case{1920, 1080, 100, 100}, Case{1080, 2400, 90, 160},
                          Case{1080, 1920, 300, 100}}) {
        // The camera's aspect depends on the screen size, so it is set before the view is covered.
        Screen::width = c.width;
        Screen::height = c.height;
        SpriteRenderer* backdrop =
            UI::WorldBackdrop(Sprites::FromImage("backdrop", Blank(c.pictureW, c.pictureH), 10));
        UI::CoverView(*backdrop, *cam);
        const Vec2 size = backdrop->size();
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_GE(size.y, 10.f) << what;
        // The width must also cover a 9:16 view. A 1080x2400 screen sees just 4.5 units across,
        // but the backdrop must still be at least 5.625 wide.
        EXPECT_GE(size.x, std::max(10.f * cam->aspect(), 10.f * 9 / 16)) << what;
        // The picture is enlarged evenly, never stretched: a square one on a 1920x1080 screen has
        // to be about 17.8 units both ways to cover the width.
        EXPECT_NEAR(size.x / size.y, static_cast<float>(c.pictureW) / c.pictureH, 1e-4f) << what;
        EXPECT_EQ(backdrop->transform().position(), (Vec3{1, -2, 0})) << what;
    }
    // The 9:16 picture on a 9:16 phone fits exactly, a hair over the view.
    Screen::width = 1080;
    Screen::height = 1920;
    SpriteRenderer* phone = UI::WorldBackdrop(Sprites::FromImage("phone", Blank(90, 160), 10));
    UI::CoverView(*phone, *cam);
    // The view is 10 high and the picture 10.1, which leaves no bare line at the border.
    EXPECT_NEAR(phone->size().y, 10.1f, 1e-4f);
}

// The software renderer draws each slice of a nine-slice picture as its own copy, with the slice's
// source and destination rounded on their own; a panel or popup frame must still draw what its
// whole picture draws, on a 390-wide screen (0.361 of the canvas) as at 1:1.
TEST_F(KitUITest, PanelsAndPopupFramesDrawWhatTheirWholePicturesDraw) {
    const Color accent = Color::Hex(0xFF9F1C);
    struct Case {
        Vec2 size;
        float scale;
    };
    const Case cases[] = {{{760, 1000}, 0.361f},
                          {{860, 720}, 0.361f},
                          {{960, 1560}, 0.5f},
                          {{900, 900}, 1.f},
                          {{860, 720}, 1.f}};
    for (const Case& c : cases) {
        const int w = int(c.size.x), h = int(c.size.y);
        UIImage* panel = UI::Panel(canvas, "Panel", {c.size});
        UIImage* frame =
            UI::Popup(canvas, "Popup", c.size, "", accent).panel->gameObject->GetComponent<UIImage>();
        // Each built face is paired with the same art painted at full size, which serves as the
        // reference.
        const std::tuple<const char*, UIImage*, SpritePtr> faces[] = {
            {"panel", panel, Art::Panel(w, h, Shade(Palette::kPanel, 0.08f), Shade(Palette::kPanel, -0.12f))},
            {"popup frame", frame, Art::Frame(w, h, accent)}};
        for (const auto& [what, image, whole] : faces) {
            // The six extra pixels leave room for the offset and for rounding: 860 by 720 at 0.361
            // gives a surface of 316 by 265.
            const int sw = int(c.size.x * c.scale) + 6, sh = int(c.size.y * c.scale) + 6;
            // One renderer for both: a sprite hands its pixels to the first renderer's texture.
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
            // Both pictures are drawn to the same surface, one after the other, so each draw
            // clears it first and returns a copy of the pixels.
            auto draw = [&](const Sprite& sprite, bool sliced) {
                RenderDevice device(renderer);
                device.Clear(Color::Black());
                // y up in the picture, a fraction of a pixel off the grid as on a phone.
                const Affine toScreen{c.scale, 0, 0, -c.scale, 2.3f, 2.6f + c.size.y * c.scale};
                // The negative scale turns the picture the right way up on a surface whose y runs
                // down. For a height of 720 at 0.361, y = 720 lands at 2.6 and y = 0 at about
                // 262.5.
                device.SpriteRect(sprite, {0, 0, c.size.x, c.size.y}, toScreen, Color::White(), sliced, 1);
                // The renderer may hold drawing back in a queue; presenting carries it out before
                // the pixels are read.
                SDL_RenderPresent(renderer);
                const auto* p = static_cast<const uint8_t*>(surface->pixels);
                // Rows are pitch bytes long, which can be more than four bytes a pixel.
                return std::vector<uint8_t>(p, p + size_t(surface->pitch) * sh);
            };
            const std::vector<uint8_t> drawn = draw(*image->sprite, image->type == UIImage::Type::Sliced);
            const std::vector<uint8_t> expected = draw(*whole, false);
            // The renderer draws into the surface, so it goes first.
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
            int worst = 0;
            for (size_t i = 0; i < drawn.size(); ++i)
                worst = std::max(worst, std::abs(drawn[i] - expected[i]));
            // The largest difference of any single byte counts, and 8 of 255 is allowed for
            // rounding. The bytes are widened to int before subtracting, so 3 - 10 is -7 and does
            // not wrap.
            EXPECT_LE(worst, 8) << what << " " << w << "x" << h << " at " << c.scale;
        }
    }
}

}  // namespace
}  // namespace Velmora::Kit
