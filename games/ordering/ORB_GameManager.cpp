/*
 * Runs one board of the game from set-up to win. Generate clears the old board, loads the level
 * and builds the blocks; Update then turns a press and a release into a drag, Release makes it a
 * move, and CheckWin starts a delayed win that ends in the pulse and the win panel. Two views of
 * the board have to agree: `matrix` holds the block objects and `board` the numbers the rules
 * read. generation_ goes up with each Generate, so callbacks left over from an earlier board can
 * tell they are stale.
 */
#include "games/ordering/ORB_GameManager.h"

#include <algorithm>
#include <exception>

#include "ads/ADSManager.h"
#include "games/kit/HandTutorial.h"
#include "games/ordering/ORB_Block.h"
#include "games/ordering/ORB_Win.h"
#include "games/ordering/rules/ORB_LevelData.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/SoundManager.h"
#include "hub/Toast.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/tweens_on.h"

using namespace Velmora;

namespace {

// The board sits a little above the screen's middle: the bar above it is shorter than the Skip
// button and the banner below it.
constexpr float kCameraDrop = 0.07f;

}  // namespace

void ORB_GameManager::SetLEVEL(int level) {
    plevel = level;
    PlayerPrefs::SetInt(kLevelKey, level);
}

void ORB_GameManager::Awake() {
    SetInstance(this);
}

void ORB_GameManager::Start() {
    if (!PlayerPrefs::HasKey(kLevelKey)) SetLEVEL(1);
    int stored = PlayerPrefs::GetInt(kLevelKey, 1);
    if (stored < 1) {
        // A damaged store: start again from the first level rather than from no level at all.
        Log::Error("Ordering: stored level " + std::to_string(stored) + " is not a level; playing level 1");
        stored = 1;
    }
    SetLEVEL(stored);
    // Changes the level played but not the stored one; a later Skip does store the level after it.
    if (startLevelOverride > 0) plevel = startLevelOverride;
    // Taken once, before Generate scales the panel; reading it on each rebuild would multiply one
    // board's scale into the next.
    if (insidePanel) insideLastLocal = {insidePanel->localScale.x, insidePanel->localScale.y};
    Generate(false);
    if (ADSManager::ads) {
        ADSManager::ads->HideBanner();
        ADSManager::ads->ShowBanner(false);
    }
}

// ---- set-up ----

void ORB_GameManager::Generate(bool ads) {
    if (!GM_Utils::SHOWRATEME && !isShowRate && plevel == 3) {
        isShowRate = true;
        if (GM_Rate* rate = GM_Rate::CreateFromTemplate(winCanvas ? winCanvas : transform().parent()))
            rate->Open();
    }
    tutorial.Stop();
    // Goes up before the loading starts, so a win still pending from the previous board is dropped
    // even when this level does not load.
    ++generation_;
    winScheduled_ = false;
    winShown_ = false;
    try {
        GM_Analytics::OnPlayingGame(kGameName, plevel);
        WIN = 0;
        selected = nullptr;
        if (leveltext) leveltext->text = "Level " + std::to_string(plevel);
        if (tutorialhand) {
            Tweens::Kill(&tutorialhand->transform);
            tutorialhand->SetActive(false);
        }
        if (ads && ADSManager::ads) ADSManager::ads->ShowAdsInterstitial();
        // Emptied before the new text is loaded: when the load fails, W and H stay 0, and CheckWin
        // and Place do nothing.
        ClearBoard();
        if (messagePanel) messagePanel->SetActive(false);

        const std::string name = ORB_LevelResourceName(plevel);
        const std::optional<std::string> text = Resources::LoadText(name);
        if (!text) {
            Log::Error("Ordering: level " + std::to_string(plevel) + " not found (" + name + ")");
            ShowMessage("No level " + std::to_string(plevel) + " yet",
                        "You have played every level there is. Well done! New ones are on the way.");
            return;
        }
        const ORB_LevelLoadResult loaded = ORB_ParseLevel(*text, Resources::FindText(name).value_or(name));
        if (!loaded.ok()) {
            Log::Error("Ordering: " + loaded.error);
            ShowMessage("Level " + std::to_string(plevel) + " cannot be played",
                        "Its file is damaged. Skip it, or go back home.");
            return;
        }
        const ORB_LevelData& level = *loaded.level;
        W = level.col;
        H = level.row;
        matrix.assign(H, std::vector<ORB_Block*>(W, nullptr));
        board = ORB_Board(W, H);
        FitCamera();

        // The panel is drawn for 4 cells a side, so 4 gives a factor of 1 and 3 gives 0.75.
        if (insidePanel)
            insidePanel->localScale = {insideLastLocal.x * W * 0.25f, insideLastLocal.y * H * 0.25f, 1};
        if (outlineBoard) outlineBoard->SetSize({W * 2.55f, H * 2.59f});
        // Set before the loop, because SetInfor asks GetPosOnGrid, which subtracts it.
        offset = {W * 0.5f * sizeOfBoard / 100.f, H * 0.5f * sizeOfBoard / 100.f, 0};

        popIn_ = Tweens::NewSequence();
        for (const ORB_Piece& piece : level.pieces) {
            // Type 0 makes no block, so its cell stays null in the matrix and counts as free for
            // isValid.
            if (piece.type == 0) continue;
            const ORB_Cell cell = ORB_Board::PositionToCell(piece.possition, W, H);
            GameObject* object = Instantiate(blockTemplate, &transform());
            auto* block = object->GetComponent<ORB_Block>();
            block->SetInfor(piece.id, cell.x, cell.y, piece.type);
            // Goal rows follow from ids counted from 1: with W 4, ids 1 to 4 give row 0 and 5
            // gives row 1.
            if (block->face && blockFace) block->face->sprite = blockFace((piece.id - 1) / W, H);
            Place(block, cell.x, cell.y);
            // The tiles grow one after another at 0.1 s each, so 15 blocks take 1.5 s to pop in.
            block->tile->localScale = {0, 0, 0};
            popIn_->Append(block->ScaleUp());
        }
        popIn_->SetLink(gameObject->AliveToken());
        builtLevel_ = plevel;

        if (handTutorial) handTutorial->gameObject->SetActive(false);
        if (plevel == 1 && tutorialhand && W > 2) {
            tutorialhand->SetActive(true);
            const Vec2 from = GetPosOnGrid(2, 0), to = GetPosOnGrid(1, 0);
            Kit::LoopHand(tutorialhand->transform, {from.x, from.y, -1}, {to.x, to.y, -1}, 1.f);
        } else if (plevel == 2) {
            tutorial.Start(ORB_Tutorial::LevelTwoSteps());
            ShowStepHand();
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Ordering: setting up level ") + std::to_string(plevel) +
                   " stopped: " + e.what());
    }
}

void ORB_GameManager::ClearBoard() {
    for (auto& row : matrix)
        for (ORB_Block* block : row)
            if (block) GameObject::Destroy(block->gameObject);
    matrix.clear();
    board = ORB_Board();
    W = H = 0;
    builtLevel_ = 0;
    if (popIn_) popIn_->Kill();
    popIn_.reset();
}

void ORB_GameManager::ShowMessage(const std::string& title, const std::string& text) {
    if (insidePanel) insidePanel->gameObject->SetActive(false);
    if (outlineBoard) outlineBoard->gameObject->SetActive(false);
    if (messageTitle) messageTitle->text = title;
    if (messageText) messageText->text = text;
    if (messagePanel) messagePanel->SetActive(true);
}

void ORB_GameManager::FitCamera() {
    // Recorded before the early return, so Update does not call this again each frame while there
    // is no board.
    fittedW_ = Screen::width;
    fittedH_ = Screen::height;
    if (insidePanel) insidePanel->gameObject->SetActive(W > 0);
    if (outlineBoard) outlineBoard->gameObject->SetActive(W > 0);
    if (!Camera::main || W <= 0 || Screen::width <= 0) return;
    // Half the height the camera sees, from the width that has to fit: W + 1 cells times the
    // screen's height over width. With W 4, a 1080 x 1920 screen and sizeUnit at 100, 5 * 1.778 *
    // 0.45 + 1 gives 5.
    const float size =
        ((W + 1) * float(Screen::height) / float(Screen::width)) * 0.5f * 0.9f * sizeUnit / 100.f + 1;
    Camera::main->orthographicSize = size;
    const Vec3 at = transform().position();
    Camera::main->transform().SetPosition({at.x, at.y - size * kCameraDrop, -10});
}

Vec2 ORB_GameManager::GetPosOnGrid(int x, int y) const {
    const Vec3 at = transform().position();
    return {at.x + x * sizeUnit / 100.f - offset.x + paddingX / 100.f,
            at.y + y * sizeUnit / 100.f - offset.y + paddingY / 100.f};
}

bool ORB_GameManager::isValid(int X, int Y) const {
    return X >= 0 && X < W && Y >= 0 && Y < H && !matrix[Y][X];
}

// Writes both views together. The cell the block came from is left alone, so a caller moving a
// block empties it. A cell off the board is ignored.
void ORB_GameManager::Place(ORB_Block* block, int x, int y) {
    if (y < 0 || y >= H || x < 0 || x >= W) return;
    matrix[y][x] = block;
    board.Set({x, y}, block ? block->ID : 0);
}

ORB_Block* ORB_GameManager::BlockAt(int x, int y) const {
    if (y < 0 || y >= H || x < 0 || x >= W) return nullptr;
    return matrix[y][x];
}

void ORB_GameManager::ShowStepHand() {
    if (!handTutorial || !tutorial.isTutorial) return;
    const Vec2 from = GetPosOnGrid(tutorial.From().x, tutorial.From().y);
    const Vec2 to = GetPosOnGrid(tutorial.To().x, tutorial.To().y);
    handTutorial->gameObject->SetActive(true);
    handTutorial->SetFrom({from.x, from.y, -1});
    handTutorial->SetTarget({to.x, to.y, -1});
}

// ---- play ----

Vec2 ORB_GameManager::PointerWorld() const {
    if (!Camera::main) return Input::mousePosition();
    const Vec3 p = Camera::main->ScreenToWorldPoint(Input::mousePosition());
    return {p.x, p.y};
}

void ORB_GameManager::Update() {
    if (fittedW_ != Screen::width || fittedH_ != Screen::height) FitCamera();
    if (WIN == 1) return;
    mPos = PointerWorld();
    if (Input::GetMouseButtonDown(0) && !Input::IsPointerOverUI()) {
        Collider2D* hit = Physics2D::OverlapPoint(mPos, 1u << kBlockLayer);
        ORB_Block* block = hit ? hit->GetComponent<ORB_Block>() : nullptr;
        if (block && tutorial.CanSelect({block->X, block->Y})) {
            selected = block;
            startPos = mPos;
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        // Release reads `selected`, so it is cleared last. The win test runs even when no block
        // was held.
        if (selected) Release();
        CheckWin();
        selected = nullptr;
    }
}

void ORB_GameManager::Release() {
    ORB_Block* block = selected;
    const Vec2 drag = mPos - startPos;
    const DraggedDirection dir = GetDragDirection(drag.x, drag.y);
    const ORB_Cell from{block->X, block->Y};
    const ORB_Cell to = ORB_Neighbour(from, dir);
    // The tutorial judges the board as it was before the move; it can also forbid the move.
    const ORB_Tutorial::Release guided = tutorial.OnRelease(board, from, dir);
    if (guided.advanced) ShowStepHand();
    if (guided.mayMove && isValid(to.x, to.y)) {
        board.Flick({from, dir});
        // Move fills only the new cell; without this the block would stand in two.
        matrix[from.y][from.x] = nullptr;
        block->Move(to.x, to.y);
    }
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySlideSound();
}

void ORB_GameManager::CheckWin() {
    if (WIN == 1 || winScheduled_ || W <= 0 || !board.CheckWin()) return;
    if (tutorialhand) {
        Tweens::Kill(&tutorialhand->transform);
        tutorialhand->SetActive(false);
    }
    if (handTutorial) handTutorial->gameObject->SetActive(false);
    // One win per board: later releases in the window do not schedule another, and a release
    // that breaks the order again before the window ends calls the win off.
    winScheduled_ = true;
    const int board = generation_;
    // The wait outlasts the 0.2 s slide, so the last block has arrived before the pulse. The local
    // `board` is the generation number and hides the member, hence `this->board` inside.
    Tweens::Delay(0.3f, [this, board] {
        if (board != generation_ || !winScheduled_) return;
        // Cleared before the test, so that a called-off win can be scheduled again by a later
        // release.
        winScheduled_ = false;
        if (!this->board.CheckWin()) return;
        DeclareWin();
    })->SetLink(gameObject->AliveToken());
}

void ORB_GameManager::DeclareWin() {
    WIN = 1;
    selected = nullptr;
    auto pulses = Tweens::NewSequence();
    bool first = true;
    for (auto& row : matrix)
        for (ORB_Block* block : row) {
            if (!block) continue;
            // Stops tweens already on the tile, which would fight the pulse over its scale.
            Tweens::Kill(block->tile);
            if (first)
                pulses->Append(block->ScaleWin());
            else
                pulses->Join(block->ScaleWin());
            first = false;
        }
    const int board = generation_;
    pulses->OnComplete([this, board] {
        // Replaying during the pulse moves the generation on, and the win panel then stays closed.
        if (board != generation_ || winShown_) return;
        winShown_ = true;
        ++winsShown_;
        if (win) win->gameObject->SetActive(true);
    });
    pulses->SetLink(gameObject->AliveToken());
}

// ---- buttons ----

void ORB_GameManager::Replay() {
    Generate(true);
}

void ORB_GameManager::Skip() {
    const bool started = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                                [this, alive = std::weak_ptr<void>(AliveToken())] {
                                                    // The ad can outlast this object, so the token is
                                                    // tested before any member is touched.
                                                    if (alive.expired()) return;
                                                    SetLEVEL(plevel + 1);
                                                    Generate(true);
                                                },
                                                false, false);
    // Also reached when there is no ads manager at all.
    if (!started) Toast::Show("ADS is not available");
}

void ORB_GameManager::Home() {
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    if (MenuPanel::openMenu) MenuPanel::openMenu();
}
