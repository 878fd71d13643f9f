/*
 * Runs a game of Number Connect from the saved progress to the win screen. Start restores the
 * saved values and calls Setup, which clears the last level and has LoadLevel fill the board and
 * the cells on screen. Update then turns the finger into steps: TryStep asks the board, and only
 * an accepted step changes the cells, the chain and the undo list. The board decides what is legal
 * and won, while listPoints, stackPoints, line and movements mirror it and must change together
 * with it. Cell numbers used by the board are positions in listPoints.
 */
#include "games/numberconnect/CN_GameManager.h"

#include <algorithm>
#include <cmath>

#include "ads/ADSManager.h"
#include "ads/MediationManager.h"
#include "games/kit/look/KitUI.h"
#include "games/numberconnect/CN_Art.h"
#include "games/numberconnect/CN_Point.h"
#include "games/numberconnect/CN_SoundManager.h"
#include "games/numberconnect/CN_UIController.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Controller.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/resources.h"

namespace Velmora::ChainsNumber {

// ---- saved progress ----

void CN_GameManager::SetLEVEL(int v) {
    // Going back to a level already reached changes pLevel alone and saves nothing. With level 10
    // unlocked, moving from 3 to 4 leaves the stored value at 10.
    pLevel = v;
    if (v > pUnlocked) {
        // Past the last level both values stop at kLevelCount, so finishing the last level opens
        // it again.
        if (v + kFileOffset > kLevelCount + kFileOffset) pLevel = kLevelCount;
        pUnlocked = pLevel;
        PlayerPrefs::SetInt(MAXKEY, pUnlocked);
    }
}

// Stores the count as given, without a lower limit, and does not refresh the number on screen.
void CN_GameManager::SetHINT(int v) {
    pHint = v;
    PlayerPrefs::SetInt(HINTKEY, v);
}

// ---- scene life ----

void CN_GameManager::Start() {
    Instance = this;
    // Data assigned beforehand is kept; the shipped asset only fills in when there is none.
    if (!dataGame) dataGame = &CN_Data::Shipped();
    // The first-run values in one step, the marker last, so a kill cannot leave the marker alone.
    if (!PlayerPrefs::HasKey(kGameKey))
        PlayerPrefs::SetMany({{LEVELKEY, 1},
                              {MAXKEY, 1},
                              {HINTKEY, kFirstHints},
                              {BackgroundKey, std::string("0")},
                              {SkinButton, std::string("Dark")},
                              {kGameKey, 1}});
    // A damaged or foreign value opens the nearest real level instead of one that cannot load;
    // the stored value is left as it is until the player moves on.
    const int stored = PlayerPrefs::GetInt(MAXKEY, 1);
    // For example, a stored 0 opens level 1, and a number above kLevelCount opens the last level.
    const int reached = std::clamp(stored, 1, kLevelCount);
    if (reached != stored)
        Log::Error("Number Connect: stored level " + std::to_string(stored) + " is outside 1.." +
                   std::to_string(kLevelCount) + "; opening level " + std::to_string(reached));
    // Must be set before SetLEVEL: with v equal to pUnlocked that call skips its saving branch,
    // which is what leaves the stored value untouched.
    pUnlocked = reached;
    SetLEVEL(reached);
    skinBtn = PlayerPrefs::GetString(SkinButton);
    backgroundImg = PlayerPrefs::GetString(BackgroundKey);
    // A missing value gives the first-run number of hints, and a negative one counts as none.
    pHint = std::max(0, PlayerPrefs::GetInt(HINTKEY, kFirstHints));
    if (auto* ui = CN_UIController::Instance) {
        ui->UpdateHint(pHint);
        // The saved skin is worn from the start.
        ui->SetSkin(skinBtn);
    }
    ApplyBackground();
    // Both flags are false, so opening the game asks for no interstitial. The saved level has to
    // be in place by now, because Setup loads pLevel.
    Setup(false, false);
    GM_Controller::SetEventRecentGame("NumberConnect");
}

void CN_GameManager::OnDestroy() {
    // Clears the shared pointer only if it still points here, so a newer manager that has already
    // taken over stays reachable.
    if (Instance == this) Instance = nullptr;
    // The flag is shared state that outlives this object, so a guide left halfway must not carry
    // over.
    CONFIG::isInTutorial = false;
}

void CN_GameManager::ApplyBackground() {
    if (!dataGame || dataGame->listBackgrounds.empty()) return;
    // A background index that is not a number or out of range shows the first picture.
    int index = 0;
    try {
        // An empty or non-numeric string and a number too large for an int all throw and end at 0.
        // Text after leading digits is ignored, so "2x" gives 2; the range check that follows
        // catches the rest, such as -1.
        index = std::stoi(backgroundImg);
    } catch (...) {
        index = 0;
    }
    if (index < 0 || index >= static_cast<int>(dataGame->listBackgrounds.size())) index = 0;
    // The shipped list leaves its pictures to be painted when shown, so a background the player
    // is not looking at costs nothing once the scene has gone.
    SpritePtr picture = dataGame->listBackgrounds[static_cast<size_t>(index)];
    if (!picture) picture = Art::Background(index);
    // The screen's own background image comes first; the sprite in the world is used only when
    // there is no such image.
    if (auto* ui = CN_UIController::Instance; ui && ui->backgroundImage)
        ui->SetBgSkin(picture);
    else if (backgroundSr)
        backgroundSr->sprite = picture;
}

// Saves both choices, then shows them: the background directly, the skin through the ChangeSkin
// event, whose listeners get the name. Neither value is checked here, because an unknown skin
// falls back in GetSkinButton and a bad index in ApplyBackground.
void CN_GameManager::SetSkin(const std::string& skin, const std::string& background) {
    skinBtn = skin;
    backgroundImg = background;
    PlayerPrefs::SetString(SkinButton, skin);
    PlayerPrefs::SetString(BackgroundKey, background);
    ApplyBackground();
    CN_UIController::ChangeSkin.Invoke(skin);
}

// An unknown name gives the first skin, and null comes back only when the asset has no skins at
// all. The result points into the asset, so the caller does not own it.
const Skin* CN_GameManager::GetSkinButton(const std::string& skin) const {
    const CN_Data* data = dataGame ? dataGame : &CN_Data::Shipped();
    if (data->skins.empty()) return nullptr;
    for (const Skin& s : data->skins)
        if (s.skinName == skin) return &s;
    return &data->skins.front();
}

// ---- level start ----

void CN_GameManager::Setup(bool ads, bool replay) {
    // The two flags each ask for an interstitial of their own; NextLevel sets the first and Start
    // sets neither.
    if (ADSManager::ads) ADSManager::ads->ShowBanner(false);
    if (ads && ADSManager::ads) ADSManager::ads->ShowAdsInterstitial();
    if (replay && ADSManager::ads) ADSManager::ads->ShowAdsInterstitial();
    StopAllCoroutines();  // a win still waiting belongs to the level being left
    CONFIG::isInTutorial = false;
    if (handTutorial) handTutorial->gameObject->SetActive(false);
    auto* ui = CN_UIController::Instance;
    if (ui) ui->SplashScreen();
    // The cells go back to the pool before the lists that refer to them are cleared below.
    if (pooling) pooling->RePool();

    isFinishLoad = false;
    win = false;
    isClickedUI = false;
    listPoints.clear();
    stackPoints.clear();
    // One position is kept for the chain's first cell; LoadLevel fills it in.
    if (line) line->SetPositionCount(1);
    // Each undo step refers to a cell and a board state of the old level, so none may survive into
    // the next one.
    movements.clear();
    countNumber = 0;
    // Empty values replace the old level first, so a load that fails cannot leave the previous
    // board in play.
    board = CN_Board();
    LevelCurrent = CN_Level();

    LoadLevel(pLevel);

    // stackPoints is empty when the level's text is missing or cannot be parsed, and then there is
    // nothing to guide.
    if (pLevel <= kGuidedLevels && !stackPoints.empty()) {
        CONFIG::isInTutorial = true;
        board.StartGuided();
        if (handTutorial && !board.TutorialQueue().empty()) {
            handTutorial->gameObject->SetActive(true);
            handTutorial->SetTarget(
                listPoints[static_cast<size_t>(board.TutorialQueue().front())]->transform().position());
        }
    }
    // Set after a failed load too. If the text was missing or bad, stackPoints is empty, and
    // Update and TryStep refuse to draw without a first cell.
    isFinishLoad = true;
    GM_Analytics::OnPlayingGame("Number_Connect", pLevel);
}

// Rows run downwards from the top, and the grid is centred at x = 0 and 0.2 u above y = 0. In a 5
// x 5 grid, cell (2, 2) lands at x = 2 + 0.5 - 2.5 = 0 and y = 2.5 - 0.3 - 2 = 0.2, both times u.
// It reads the size from CONFIG, so LoadLevel must set that first.
Vec3 CN_GameManager::CellPosition(int x, int y) const {
    const float u = sizeOfPoint / 100.f;
    const float col = static_cast<float>(CONFIG::WITDH), row = static_cast<float>(CONFIG::HEIGHT);
    return {u * (static_cast<float>(x) + 0.5f - col / 2.f), u * (row / 2.f - 0.3f - static_cast<float>(y)),
            0};
}

// Fills the board, the cells and the line's first point for one level. A failure is kept in
// loadError, logged, and ends the load early, so Setup must have cleared the old level beforehand.
void CN_GameManager::LoadLevel(int level) {
    auto* ui = CN_UIController::Instance;
    if (level == 3 && !GM_Utils::SHOWRATEME && ui && ui->ratebox) ui->ratebox->Open();
    if (ADSManager::ads) {
        if (ADSManager::ads->mediationManager) ADSManager::ads->mediationManager->HideBanner();
        ADSManager::ads->ShowBanner(false);
    }
    if (ui) {
        ui->SetLevelText(level);
        ui->SetMovementText(static_cast<int>(movements.size()));
    }
    loadError.clear();

    const std::string name = LevelResourceName(level);
    const std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        loadError = name + ": Level not found!";
        Log::Error("Error: " + loadError);
        return;
    }
    LevelLoadResult parsed = ParseLevel(*text, Resources::FindText(name).value_or(name));
    if (!parsed.ok()) {
        loadError = parsed.error;
        Log::Error("Error: " + loadError);
        return;
    }
    LevelCurrent = std::move(*parsed.level);
    // FitCamera and CellPosition both read these values, so they are set before either is called.
    CONFIG::WITDH = LevelCurrent.col;
    CONFIG::HEIGHT = LevelCurrent.row;
    CONFIG::SizeOfOneUnit = sizeOfPoint;
    const float u = sizeOfPoint / 100.f;

    if (boardSr) {
        // The backing is sized from the grid, 3.4 by 3.35 units a cell: 5 x 5 cells give 17 by
        // 16.75. It is then raised by 0.2 u to share the grid's centre.
        boardSr->SetSize({static_cast<float>(LevelCurrent.col * 340) / 100.f,
                          static_cast<float>(LevelCurrent.row * 335) / 100.f});
        boardSr->transform().SetPosition({0, 0.2f * u, 0});
    }
    FitCamera();

    // Must come before the cells are made, since each one takes its `show` from the board. Board
    // cells and grid entries share one order, which is why a single index serves for both.
    board.Build(LevelCurrent);
    const std::vector<CN_Cell>& cells = board.Cells();
    for (size_t i = 0; i < LevelCurrent.grid.size(); ++i) {
        const Grid& g = LevelCurrent.grid[i];
        CN_Point* point = pooling ? pooling->GetPoint() : nullptr;
        if (!point) {
            loadError = "no cell could be made";
            Log::Error("Error: " + loadError);
            return;
        }
        point->gameObject->SetActive(true);
        point->transform().SetPosition(CellPosition(g.x, g.y));
        // The board makes the largest number a given one whatever the file says.
        point->InitPoint(g.num, g.x, g.y, cells[i].show, g.num == 0);
        // The chain starts at the cell holding 1, but only when the board's own chain agrees, so
        // the list here and the board begin with the same cell.
        if (g.num == 1 && board.Chain().size() == 1 && board.Chain().front() == static_cast<int>(i)) {
            if (line) line->SetPosition(0, point->transform().position());
            stackPoints.push_back(point);
            if (handTutorial) handTutorial->SetFrom(point->transform().position());
        }
        listPoints.push_back(point);
    }
    countNumber = board.CountNumber();
    if (ui) ui->SetCountNumberText(board.MaxNumber());
}

void CN_GameManager::FitCamera() {
    Camera* cam = Camera::main;
    // Before a level has given a width there is nothing to fit. The screen size is not recorded
    // either, so LateUpdate keeps trying.
    if (!cam || CONFIG::WITDH <= 0) return;
    const float u = sizeOfPoint / 100.f;
    // A screen side reported as 0 would otherwise divide by zero or give no height.
    const float w = static_cast<float>(std::max(1, Screen::width));
    const float h = static_cast<float>(std::max(1, Screen::height));
    // The orthographic size is half the view's height, so this formula makes the view 2 * 0.55 =
    // 1.1 grid widths across. The limits then keep small grids from filling the screen and stop
    // wide ones from zooming out past 16.
    cam->orthographicSize = std::clamp(static_cast<float>(CONFIG::WITDH) * h / w * 0.55f * u, 12.f, 16.f);
    // The view is lowered so that the grid's centre (0.2 u above 0) sits halfway between the top
    // bar (the upper 10.4 % of the screen) and the bottom bar with the banner (the lower 21.6 %).
    const float bandCentre = (0.216f + (1.f - 0.104f)) / 2.f - 0.5f;
    const Vec3 at = cam->transform().position();
    cam->transform().SetPosition({0, 0.2f * u - bandCentre * 2.f * cam->orthographicSize, at.z});
    fittedWidth_ = Screen::width;
    fittedHeight_ = Screen::height;
}

void CN_GameManager::LateUpdate() {
    // A window resized or a phone turned: the grid must still fit across.
    if (Screen::width != fittedWidth_ || Screen::height != fittedHeight_) FitCamera();
    FitBackground();
}

void CN_GameManager::FitBackground() {
    if (backgroundSr && Camera::main) Kit::UI::CoverView(*backgroundSr, *Camera::main);
}

// ---- drawing the chain ----

bool CN_GameManager::CheckSafeConnect(Vec2 pos1, Vec2 pos2) {
    // The limit is strict: distances of 1 and 1.41 pass, and exactly 2 does not.
    return Vec2::Distance(pos1, pos2) < 2.0f;
}

// Gives the first active cell under the point, or null. Other colliders and cells that are
// switched off are passed over.
CN_Point* CN_GameManager::TouchedPoint(Vec2 world) const {
    for (Collider2D* hit : Physics2D::OverlapPointAll(world))
        if (auto* point = hit->GetComponent<CN_Point>(); point && point->gameObject->activeInHierarchy())
            return point;
    return nullptr;
}

// The position found is also the board's number for the cell. It is -1 for a cell that is not part
// of this level.
int CN_GameManager::IndexOf(const CN_Point* point) const {
    const auto it = std::find(listPoints.begin(), listPoints.end(), point);
    return it == listPoints.end() ? -1 : static_cast<int>(it - listPoints.begin());
}

// Either number may be -1 for "no cell". The old pulse is stopped first, so when both are the same
// cell it ends up pulsing.
void CN_GameManager::MovePulse(int from, int to) {
    if (from >= 0 && from < static_cast<int>(listPoints.size()))
        listPoints[static_cast<size_t>(from)]->CancelEffectHint();
    if (to >= 0 && to < static_cast<int>(listPoints.size()))
        listPoints[static_cast<size_t>(to)]->SetEffectHint();
}

// Tries to extend the chain to this cell and returns true only if the board accepted it. The line
// is left to the caller, because a press and a drag extend it differently. Nothing of the chain
// changes before the board has agreed.
bool CN_GameManager::TryStep(CN_Point* c) {
    const int index = IndexOf(c);
    if (index < 0 || c->GetLocked() || stackPoints.empty()) return false;
    if (!CheckSafeConnect(c->GetPos(), stackPoints.back()->GetPos())) return false;
    // Read before Touch, which may move the pulse to another cell; MovePulse needs both the old
    // and the new one.
    const int pulseBefore = board.EffectCell();
    if (board.Touch(index) != TouchResult::Accepted) {
        if (CONFIG::isInTutorial && board.TutorialQueue().empty() && handTutorial)
            handTutorial->gameObject->SetActive(false);
        return false;
    }
    const CN_Cell& cell = board.Cells()[static_cast<size_t>(index)];
    // Read before SetPoint, so that undo knows whether this step wrote the number. A given number
    // must stay visible when the step is taken back.
    const bool wrote = !c->show;
    c->SetPoint(cell.idNumberTemp);
    if (CONFIG::isInTutorial && handTutorial) {
        if (board.TutorialQueue().empty())
            handTutorial->gameObject->SetActive(false);
        else
            handTutorial->SetTarget(
                listPoints[static_cast<size_t>(board.TutorialQueue().front())]->transform().position());
    }
    MovePulse(pulseBefore, board.EffectCell());
    countNumber = board.CountNumber();
    stackPoints.push_back(c);
    // The undo of this one step, the reverse of what was done above. It is only right as the
    // latest step, so the list must be run from its end. If the board refuses, the line and the
    // lists stay as they are.
    movements.push_back([this, c, wrote] {
        if (!board.Undo()) return;
        countNumber = board.CountNumber();
        if (line && line->positionCount() > 1) line->SetPositionCount(line->positionCount() - 1);
        if (!stackPoints.empty()) stackPoints.pop_back();
        if (wrote) c->SetPoint(-1);
    });
    CheckWin();
    if (auto* sound = CN_SoundManager::Instance) sound->SlideSound();
    if (auto* ui = CN_UIController::Instance) ui->SetMovementText(static_cast<int>(movements.size()));
    return true;
}

// While no finger is down, the line has one position for each linked cell; while one is drawing,
// it has an extra last position that follows the finger. The press adds that end, the drag moves
// it and the release takes it away.
void CN_GameManager::Update() {
    if (!isFinishLoad || win || !Camera::main) return;
    const Vec3 finger3 = Camera::main->ScreenToWorldPoint(Input::mousePosition());
    const Vec3 finger{finger3.x, finger3.y, 0};
    if (Input::GetMouseButtonDown(0)) {
        if (Input::IsPointerOverUI()) {
            // Stays set until the release, so a drag that began on a button and slid onto the grid
            // draws nothing.
            isClickedUI = true;
            return;
        }
        const int pulse = board.EffectCell();
        if (pulse >= 0) listPoints[static_cast<size_t>(pulse)]->SetEffectHint();
        if (stackPoints.empty() || !line) return;
        CN_Point* c = TouchedPoint(finger.xy());
        if (c && c != stackPoints.back()) {
            c->EffectTouch();
            // No finger end exists yet at this moment, so the new cell is simply added, and the
            // finger end follows below.
            if (TryStep(c)) line->positions.push_back(c->transform().position());
        }
        line->positions.push_back(finger);
    } else if (Input::GetMouseButton(0)) {
        if (isClickedUI || stackPoints.empty() || !line) return;
        CN_Point* c = TouchedPoint(finger.xy());
        if (c && c != stackPoints.back()) {
            c->EffectTouch();
            if (TryStep(c)) {
                // The finger end becomes the new joint and a fresh end is added after it. With
                // three linked cells the line has four positions; the fourth is fixed to the new
                // cell and a fifth follows the finger.
                line->SetPosition(line->positionCount() - 1, c->transform().position());
                line->positions.push_back(finger);
            }
        }
        if (line->positionCount() > 0) line->SetPosition(line->positionCount() - 1, finger);
    }
    if (Input::GetMouseButtonUp(0)) {
        // With countNumber at 0 the loose end is left alone here, and WaitForWin trims it. A press
        // that began on a button added no end, so there is none to remove.
        if (line && line->positionCount() > 1 && countNumber > 0 && !isClickedUI)
            line->SetPositionCount(line->positionCount() - 1);
        isClickedUI = false;
        const int pulse = board.EffectCell();
        if (pulse >= 0) listPoints[static_cast<size_t>(pulse)]->CancelEffectHint();
    }
}

// ---- undo, hint, win ----

void CN_GameManager::OnPreviousMovementShow() {
    // A guided chain follows a queue of cells, so steps cannot be taken back while the guide is
    // on.
    if (CONFIG::isInTutorial) return;
    if (movements.empty()) {
        Log::Debug("You cannot back this movement");
        return;
    }
    // The step is taken off the list before it runs, so it never runs twice and does not depend on
    // the list's storage.
    std::function<void()> action = std::move(movements.back());
    movements.pop_back();
    if (action) action();
    if (auto* ui = CN_UIController::Instance) ui->SetMovementText(static_cast<int>(movements.size()));
}

// Takes back the player's steps, newest first, and then lets the board guide from the start of the
// chain. This class keeps the guide flag set until Setup or OnDestroy, so undo stays off for the
// rest of the level. The number of hints left is not changed here.
void CN_GameManager::OnShowHint() {
    Log::Debug("Hint Show On Game!!");
    if (CONFIG::isInTutorial || win || board.IsWon() || stackPoints.empty()) return;
    while (!movements.empty()) {
        std::function<void()> action = std::move(movements.back());
        movements.pop_back();
        if (action) action();
    }
    CONFIG::isInTutorial = true;
    board.StartHint();
    if (handTutorial && !board.TutorialQueue().empty()) {
        handTutorial->SetTarget(
            listPoints[static_cast<size_t>(board.TutorialQueue().front())]->transform().position());
        handTutorial->gameObject->SetActive(true);
    }
    if (auto* ui = CN_UIController::Instance) ui->SetMovementText(0);
}

void CN_GameManager::CheckWin() {
    if (countNumber == 0 && board.IsWon()) StartCoroutine(WaitForWin());
}

Routine CN_GameManager::WaitForWin() {
    // `win` is still false during the wait, so the player can still undo; that is why the board is
    // asked again afterwards.
    co_await WaitForSeconds{kWinDelay};
    // An undo in the meantime took the last link back: no win yet.
    if (!board.IsWon()) co_return;
    Log::Debug("Show UI WIn");
    // Stops Update from taking input and OnShowHint from restarting a finished level.
    win = true;
    // Cuts the line back to the linked cells. If the last link was made during a drag over nine
    // cells, ten positions become nine.
    if (line)
        while (line->positionCount() > static_cast<int>(stackPoints.size()))
            line->SetPositionCount(line->positionCount() - 1);
    if (handTutorial) handTutorial->gameObject->SetActive(false);
    if (auto* ui = CN_UIController::Instance) ui->OnShowWinUI();
}

void CN_GameManager::NextLevel() {
    // The level has to change first, since Setup loads whatever pLevel holds.
    SetLEVEL(pLevel + 1);
    Setup(true, false);
}

}  // namespace Velmora::ChainsNumber
