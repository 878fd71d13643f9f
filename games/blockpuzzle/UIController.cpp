/*
 * Shows the score, the points popup and the typed tutorial text, and passes button presses on to
 * the board, menu and share sheet. SetTutorialText owns the typing routine: it stops the old one,
 * stores the new text and starts ActionChu, which reads that stored text as it goes.
 */
#include "games/blockpuzzle/UIController.h"

#include "games/blockpuzzle/BoardManager.h"
#include "hub/MenuPanel.h"
#include "hub/app_shell.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/tweens_on.h"

namespace Velmora::BlockFit {

std::string ShareText() {
    const Settings& s = Settings::Current();
    return "This game is awesome!! " + (s.shareUrl.empty() ? s.storeUrl : s.shareUrl);
}

void UIController::Awake() {
    Instance = this;
}

void UIController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIController::PopupAnim(int points) {
    if (animScoreText) animScoreText->text = "+" + std::to_string(points);
    ++popups;
    if (animScore) animScore->SetTrigger("Anim");
}

void UIController::SetTutorialText(const std::string& text) {
    // The old routine would otherwise go on from its own position in the replaced text.
    if (typingRoutine_) StopCoroutine(typingRoutine_);
    typingRoutine_ = 0;
    typing_ = text;
    if (TutorialText) TutorialText->text = text.empty() ? "" : TutorialText->text;
    if (!text.empty()) typingRoutine_ = StartCoroutine(ActionChu());
}

Routine UIController::ActionChu() {
    std::string shown;
    if (TutorialText) TutorialText->text.clear();
    for (size_t i = 0; i < typing_.size();) {
        // One character at a time; a character written in several UTF-8 bytes comes whole.
        size_t len = 1;
        const auto lead = static_cast<unsigned char>(typing_[i]);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        // A lead byte of 0xC3 gives len 2, so both bytes appear together. If the text ends inside
        // a character, substr stops at the end and the loop finishes.
        shown += typing_.substr(i, len);
        i += len;
        if (TutorialText) TutorialText->text = shown;
        co_await WaitForSeconds{kTypeStep};
    }
    typingRoutine_ = 0;
}

void UIController::SetOffTutorial() {
    // Shape::OnEndDrag calls this on each successful drop, so a panel already hidden is left
    // alone.
    if (!TutorialOb || !TutorialOb->gameObject->activeSelf()) return;
    Transform* panel = TutorialOb;
    Tweens::Kill(panel);
    Tw::AnchorPos(*panel, {panel->anchoredPosition.x, 1000}, 0.5f)->OnComplete([panel] {
        panel->gameObject->SetActive(false);
    });
}

void UIController::SetScore(int value) {
    if (score) score->text = std::to_string(value);
    // Takes the higher of the two, so the label rises during play: with 500 stored and a score of
    // 620 it reads BEST 620.
    if (best)
        best->text = "BEST " + std::to_string(std::max(value, PlayerPrefs::GetInt(BoardManager::BEST, 0)));
}

void UIController::ReplayGame() {
    if (boardManager) boardManager->ReplayGame();
}

void UIController::Home() {
    if (MenuPanel::openMenu) MenuPanel::openMenu();
}

void UIController::Share() {
    Shell::ShareText(ShareText());
}

}  // namespace Velmora::BlockFit
