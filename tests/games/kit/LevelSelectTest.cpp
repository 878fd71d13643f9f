// The kit's level select: the page it opens, what each look shows, presses on open and locked
// levels, page turns that wrap, buttons made from a template on the first opening, and the face a
// held button wears.
#include <gtest/gtest.h>

#include "games/kit/LevelSelect.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora::Kit {
namespace {

// Both callbacks that report to the game write into the fixture: `pick` appends the level to
// `picked`, `turned` counts in `turns`. A test clicks and then compares these two, so a press that
// should do nothing shows up as a missing entry.
class LevelSelectTest : public Testing::EngineTest {
  protected:
    // A select of 10 levels in pages of 4, opening at `reached`; levels past it are locked.
    LevelSelect* Make(int reached, bool fromTemplate = false) {
        // The root is off while it is being filled and goes on at the end of Make, so the select
        // opens with its callbacks, caption and buttons already in place. Fields set after that
        // point would come too late for the first page.
        GameObject* root = GameObject::CreateUI("Select", nullptr);
        root->SetActive(false);
        auto* select = root->AddComponent<LevelSelect>();
        select->levels = 10;
        // Rounding up gives the short last page its place: 10 levels by 4 make 3 pages, holding 4,
        // 4 and 2.
        select->rule = {PageRule::Count::RoundUp, true};
        select->opensAt = [reached] { return reached; };
        // With `reached` at 6, level 5 is Passed, 6 is Current and 7 is Locked.
        select->lookOf = [reached](int level) {
            return level == reached  ? LevelLook::Current
                   : level < reached ? LevelLook::Passed
                                     : LevelLook::Locked;
        };
        select->pick = [this](int level) { picked.push_back(level); };
        select->turned = [this] { ++turns; };
        select->captionOf = [](const LevelPages& pages) {
            // Pages count from 0 inside the select, so the caption adds one.
            return "PAGE " + std::to_string(pages.current + 1);
        };
        select->caption = GameObject::CreateUI("Caption", &root->transform)->AddComponent<Text>();
        select->next = GameObject::CreateUI("Next", &root->transform)->AddComponent<Button>();
        select->previous = GameObject::CreateUI("Previous", &root->transform)->AddComponent<Button>();
        // One maker serves both ways of getting buttons, so the same expectations can be held
        // against given and templated ones.
        auto button = [](Transform* parent) {
            GameObject* o = GameObject::CreateUI("Level", parent);
            o->AddComponent<Button>();
            auto* b = o->AddComponent<LevelButton>();
            b->numbers = {o->AddComponent<Text>()};
            // Listed in the order Passed, Current, Locked, as `shows` is below: the current
            // level's number is black, a locked one's grey.
            b->numberColours = {Color::White(), Color::Black(), Color::Hex(0x777777)};
            GameObject* open = GameObject::CreateUI("Open", &o->transform);
            GameObject* star = GameObject::CreateUI("Star", &o->transform);
            GameObject* lock = GameObject::CreateUI("Lock", &o->transform);
            // "Open" stands under both Passed and Current. Showing one look must therefore not
            // switch off a part merely because another look lists it too.
            b->shows = {{{open}, {open, star}, {lock}}};
            return o;
        };
        // Here `buttons` stays empty, and `perPage` tells the select how many to make from the
        // template. In the other branch the four given buttons set the size of the page.
        if (fromTemplate) {
            select->perPage = 4;
            select->buttonParent = &root->transform;
            select->buttonTemplate = button;
        } else {
            for (int i = 0; i < 4; ++i)
                select->buttons.push_back(button(&root->transform)->GetComponent<LevelButton>());
        }
        root->SetActive(true);
        Frames(1);
        return select;
    }
    // Reads the part's own switch, not whether its parents are on. The name must be one of the
    // parts made in Make, as the result of Find is used without a check.
    static bool Shows(const LevelButton* b, const char* name) {
        return b->transform().Find(name)->gameObject->activeSelf();
    }
    std::vector<int> picked;
    int turns = 0;
};

TEST_F(LevelSelectTest, OpensOnThePageOfTheReachedLevelAndEachLookShowsItsOwn) {
    for (bool fromTemplate : {false, true}) {
        SCOPED_TRACE(fromTemplate ? "made from the template" : "given buttons");
        // Removes the first round's select, so the second round starts in an empty world.
        World::Clear();
        LevelSelect* select = Make(6, fromTemplate);
        ASSERT_EQ(select->buttons.size(), 4u);
        // Level 6 lies on the second page, (6 - 1) / 4 = 1, which holds levels 5 to 8. Buttons 0,
        // 1 and 2 thus carry a passed, the current and a locked level.
        EXPECT_EQ(select->pages.current, 1);
        EXPECT_EQ(select->pages.pages, 3);
        EXPECT_EQ(select->caption->text, "PAGE 2");
        LevelButton* passed = select->buttons[0];  // level 5
        LevelButton* current = select->buttons[1];
        LevelButton* locked = select->buttons[2];
        EXPECT_EQ(passed->numbers[0]->text, "5");
        EXPECT_TRUE(Shows(passed, "Open") && !Shows(passed, "Star") && !Shows(passed, "Lock"));
        EXPECT_TRUE(Shows(current, "Open") && Shows(current, "Star"));  // shared by two looks: shown
        EXPECT_TRUE(Shows(locked, "Lock") && !Shows(locked, "Open"));
        EXPECT_EQ(current->numbers[0]->color, Color::Black());
        EXPECT_EQ(locked->numbers[0]->color, Color::Hex(0x777777));
    }
}

TEST_F(LevelSelectTest, OnlyOpenLevelsArePickedAndPageTurnsWrapAndHideWhatIsPastTheEnd) {
    LevelSelect* select = Make(6);
    // The locked press comes first: had it been picked, 7 would lead the list compared below.
    select->buttons[2]->GetComponent<Button>()->Click();  // level 7: locked
    select->buttons[1]->GetComponent<Button>()->Click();
    select->buttons[0]->GetComponent<Button>()->Click();
    EXPECT_EQ(picked, (std::vector<int>{6, 5}));
    select->next->Click();  // the last page: 9 and 10
    EXPECT_EQ(select->caption->text, "PAGE 3");
    EXPECT_TRUE(select->buttons[1]->gameObject->activeSelf());
    EXPECT_FALSE(select->buttons[2]->gameObject->activeSelf());
    // Next from the last page, index 2, goes round to 0, and Previous from 0 goes back to 2. With
    // the first turn that makes three calls of `turned`.
    select->next->Click();
    EXPECT_EQ(select->pages.current, 0);
    select->previous->Click();
    EXPECT_EQ(select->pages.current, 2);
    EXPECT_EQ(turns, 3);
    // The first button of page index 2 has level 2 * 4 + 1 = 9, so the buttons are renumbered at a
    // turn, not replaced.
    EXPECT_EQ(select->buttons[0]->ID, 9);
}

// One level button on the screen's centre, 200 units square, its faces named by look.
class PressedFaceTest : public Testing::EngineTest {
  protected:
    // The sprite has a name and no picture, which is enough because the tests tell faces apart by
    // name.
    static SpritePtr Named(const std::string& name) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        return sprite;
    }
    // The button stands alone, without a select, so `onPick` is set here directly. It needs the
    // canvas and a real size because these tests press it by screen position instead of calling
    // Click.
    LevelButton* Make(bool withPressedFaces) {
        Canvas* canvas = Canvas::Create("Canvas");
        GameObject* o = GameObject::CreateUI("Level", &canvas->transform());
        o->transform.sizeDelta = {200, 200};
        auto* b = o->AddComponent<LevelButton>();
        b->face = o->AddComponent<UIImage>();
        o->AddComponent<Button>();
        // The order must follow LevelLook, since the test below indexes `faces` with the look's
        // value.
        b->faces = {Named("passed"), Named("current"), Named("locked")};
        if (withPressedFaces)
            b->pressedFaces = {Named("passed held"), Named("current held"), Named("locked held")};
        b->onPick = [this](int level) { picked.push_back(level); };
        Frames(1);
        return b;
    }
    // Runs a frame after each event, so that its effect is in place before the next check or
    // event.
    void Pointer(PointerAction action, Vec2 at) {
        Input::Feed({action, at});
        Frames(1);
    }
    std::vector<int> picked;
};

TEST_F(PressedFaceTest, AHeldButtonWearsItsLooksPressedFaceOnlyWhileThePointerIsOverIt) {
    LevelButton* b = Make(true);
    // The button reaches 100 units to each side of its centre, so 400 to the right is well off it.
    const Vec2 centre = Velmora::UI::ScreenCenter(b->transform()), away = centre + Vec2{400, 0};
    for (LevelLook look : {LevelLook::Passed, LevelLook::Current, LevelLook::Locked}) {
        // Each round shows level 3 again in another look, which is why both entries of `picked`
        // are 3.
        b->Show(3, look);
        const std::string rest = b->faces[static_cast<size_t>(look)]->name;
        SCOPED_TRACE(rest);
        EXPECT_EQ(b->face->sprite->name, rest);
        Pointer(PointerAction::Down, centre);
        EXPECT_EQ(b->face->sprite->name, rest + " held");
        Pointer(PointerAction::Move, away);  // off the button: what a release there does (nothing)
        EXPECT_EQ(b->face->sprite->name, rest);
        Pointer(PointerAction::Move, centre);  // back on it
        EXPECT_EQ(b->face->sprite->name, rest + " held");
        Pointer(PointerAction::Up, centre);
        EXPECT_EQ(b->face->sprite->name, rest);
        // Released away: the face is back, and no level is picked.
        Pointer(PointerAction::Down, centre);
        Pointer(PointerAction::Move, away);
        Pointer(PointerAction::Up, away);
        EXPECT_EQ(b->face->sprite->name, rest);
        Pointer(PointerAction::Move, centre);  // no press held: nothing changes
        EXPECT_EQ(b->face->sprite->name, rest);
    }
    EXPECT_EQ(picked, (std::vector<int>{3, 3}));  // the two open looks, released over the button

    // Hidden while held (the select closing): it comes back in its own face.
    b->Show(4, LevelLook::Passed);
    Pointer(PointerAction::Down, centre);
    // No frame runs between the two switches and the check, so the face has to be restored by the
    // switching itself and not by a later update.
    b->gameObject->SetActive(false);
    b->gameObject->SetActive(true);
    EXPECT_EQ(b->face->sprite->name, "passed");
    // Ends the press that was begun above, so the pointer is not left down.
    Pointer(PointerAction::Up, centre);
}

TEST_F(PressedFaceTest, WithoutPressedFacesAHeldButtonKeepsItsFaceAndTakesNoPress) {
    LevelButton* b = Make(false);
    b->Show(3, LevelLook::Current);
    // An empty mask means the level button asks for no pointer events of its own. The click still
    // arrives through the Button beside it, as the pick of level 3 at the end shows.
    EXPECT_EQ(b->PointerHandlerMask(), 0);
    Pointer(PointerAction::Down, Velmora::UI::ScreenCenter(b->transform()));
    EXPECT_EQ(b->face->sprite->name, "current");
    Pointer(PointerAction::Up, Velmora::UI::ScreenCenter(b->transform()));
    EXPECT_EQ(b->face->sprite->name, "current");
    EXPECT_EQ(picked, (std::vector<int>{3}));
}

}  // namespace
}  // namespace Velmora::Kit
