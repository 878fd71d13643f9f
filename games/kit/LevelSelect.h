#pragma once
// A level select over Kit::LevelPages: pages of level buttons, each showing its level's number in
// one of three looks, the page caption, and page buttons that wrap around. The game gives its page
// rule, which level's page opens, the look of every level, its caption and what a pick does; the
// screen around it (panel, slide, splash) stays the game's.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/kit/rules/LevelPages.h"
#include "platform/ui.h"

namespace Velmora::Kit {

// Played before, the one to play, or not reached yet (a press does nothing).
enum class LevelLook { Passed, Current, Locked };

// The look of a level when `reached` is the highest level reached: below it passed, it current,
// above it locked.
inline LevelLook LookAgainst(int level, int reached) {
    return level == reached ? LevelLook::Current : level < reached ? LevelLook::Passed : LevelLook::Locked;
}

// One level's button: every number label shows the level; each look shows its own objects (and
// hides the other looks' ones), and sets the face's sprite and the numbers' colour where given.
// With a pressed face for its look, the face wears it while a press on the button is held and over
// it (the component sits on the object that takes the press).
class LevelButton : public Component {
  public:
    std::vector<Text*> numbers;
    std::array<std::vector<GameObject*>, 3> shows;  // by LevelLook
    UIImage* face = nullptr;
    std::array<SpritePtr, 3> faces;         // none: the face stays as it is
    std::array<SpritePtr, 3> pressedFaces;  // none: no pressed face
    std::vector<Color> numberColours;       // empty, or one a look
    Button* button = nullptr;               // its own when unset
    std::function<void(int level)> onPick;  // an open level pressed
    int ID = 0;
    LevelLook look = LevelLook::Locked;

    void Show(int level, LevelLook how);
    bool Open() const { return look != LevelLook::Locked; }

    int PointerHandlerMask() const override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void Update() override;  // the pointer leaving the held button, or coming back
    void OnDisable() override;

  private:
    bool held_ = false;
    SpritePtr rest_;  // the face under the pressed one
    void Wear(bool pressed);
};

class LevelSelect : public Component {
  public:
    // The buttons of one page; when none are given, `perPage` are made from `buttonTemplate` under
    // `buttonParent` the first time the select opens.
    std::vector<LevelButton*> buttons;
    Template buttonTemplate;
    Transform* buttonParent = nullptr;
    int perPage = 30;

    PageRule rule;
    int levels = 0;
    std::function<int()> opensAt;                // the level whose page opens
    std::function<LevelLook(int level)> lookOf;  // every level's look
    std::function<void(int level)> pick;         // an open level pressed
    Text* caption = nullptr;
    std::function<std::string(const LevelPages&)> captionOf;
    std::function<void()> turned;             // after a page turn (a splash)
    std::function<void(LevelButton&)> shown;  // each offered button, once its look is set
    Button* next = nullptr;
    Button* previous = nullptr;
    LevelPages pages;

    void Start() override;     // wires the page buttons
    void OnEnable() override;  // opens the page of `opensAt()`
    void Refresh();
    void Next();
    void Previous();
};

}  // namespace Velmora::Kit
