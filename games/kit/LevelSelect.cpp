/*
 * Fills a page of level buttons and keeps them in step with the page shown. Opening the select
 * builds the buttons if needed, picks the page and calls Refresh, which gives each button its
 * level, look and pick callback through Show. Turning a page changes `pages` and refreshes again.
 * Each button handles its own press and swaps its face while held.
 */
#include "games/kit/LevelSelect.h"

#include "platform/input.h"

namespace Velmora::Kit {

void LevelButton::Show(int level, LevelLook how) {
    ID = level;
    look = how;
    const auto index = static_cast<size_t>(how);
    for (Text* number : numbers) {
        if (!number) continue;
        number->text = std::to_string(level);
        if (index < numberColours.size()) number->color = numberColours[index];
    }
    // Hide every look's objects, then show this look's: an object two looks share stays shown.
    for (const auto& objects : shows)
        for (GameObject* o : objects)
            if (o) o->SetActive(false);
    for (GameObject* o : shows[index])
        if (o) o->SetActive(true);
    if (face && faces[index]) face->sprite = faces[index];
    Button* press = button ? button : GetComponent<Button>();
    if (press) {
        // Show runs again at every refresh; without this, one press would call onPick several
        // times.
        press->onClick.RemoveAllListeners();
        press->onClick.AddListener([this] {
            // The look and ID are read at the press, so a locked level ignores it.
            if (Open() && onPick) onPick(ID);
        });
    }
}

int LevelButton::PointerHandlerMask() const {
    for (const SpritePtr& pressed : pressedFaces)
        if (pressed) return kHandlesDownUp;
    return 0;
}

void LevelButton::OnPointerDown(PointerEventData&) {
    const SpritePtr& pressed = pressedFaces[static_cast<size_t>(look)];
    if (!face || !pressed) return;
    held_ = true;
    // Kept for looks without a face of their own, where Wear has nothing else to go back to.
    rest_ = face->sprite;
    Wear(true);
}

void LevelButton::OnPointerUp(PointerEventData&) {
    if (held_) Wear(false);
    held_ = false;
}

void LevelButton::Update() {
    // Pressed exactly while a release here would click.
    if (held_)
        Wear(Velmora::UI::FindHandler(Input::mousePosition(), kHandlesClick | kHandlesDownUp) == gameObject);
}

void LevelButton::OnDisable() {
    // The button may be hidden in mid-press, so the normal face is put back here without waiting
    // for a release.
    if (held_) Wear(false);
    held_ = false;
}

void LevelButton::Wear(bool pressed) {
    const auto index = static_cast<size_t>(look);
    const SpritePtr& sprite = pressed ? pressedFaces[index] : faces[index] ? faces[index] : rest_;
    if (face && sprite) face->sprite = sprite;
}

void LevelSelect::Start() {
    if (next) next->onClick.AddListener([this] { Next(); });
    if (previous) previous->onClick.AddListener([this] { Previous(); });
}

void LevelSelect::OnEnable() {
    // Buttons made here stay in the list, so opening the select again reuses them.
    if (buttons.empty() && buttonTemplate && buttonParent)
        for (int k = 0; k < perPage; ++k)
            buttons.push_back(Instantiate(buttonTemplate, buttonParent)->GetComponent<LevelButton>());
    if (buttons.empty()) return;
    pages = LevelPages::Open(static_cast<int>(buttons.size()), levels, opensAt ? opensAt() : 1, rule);
    Refresh();
}

void LevelSelect::Refresh() {
    if (caption && captionOf) caption->text = captionOf(pages);
    for (size_t k = 0; k < buttons.size(); ++k) {
        LevelButton* button = buttons[k];
        if (!button) continue;
        const int index = static_cast<int>(k);
        const int level = pages.LevelAt(index);
        button->gameObject->SetActive(pages.Offered(index));
        button->onPick = pick;
        button->Show(level, lookOf ? lookOf(level) : LevelLook::Passed);
        if (shown && pages.Offered(index)) shown(*button);
    }
}

void LevelSelect::Next() {
    pages.Next();
    // Runs before Refresh: `pages` has already turned, but the buttons still show the old page.
    if (turned) turned();
    Refresh();
}

void LevelSelect::Previous() {
    pages.Previous();
    if (turned) turned();
    Refresh();
}

}  // namespace Velmora::Kit
