/*
 * Runs the Sort Ball scene, from resuming the stored level to the win popup. Start restores level
 * and skins, then SetUp clears the old level and GenerateTube loads, places and fills the new one.
 * The play state decides a tap first, the tube stacks copy the result at once, and the tweens
 * follow. Tube IDs, positions in listTubes and tube numbers in the play state must stay equal,
 * because each is used to index the others. Landings end in CheckWin, whose won flag blocks taps,
 * undo and tube requests until the next SetUp.
 */
#include "games/sortball/SortBall_GameManager.h"

#include <algorithm>

#include "ads/ADSManager.h"
#include "games/kit/StoredLevel.h"
#include "games/kit/look/KitUI.h"
#include "games/sortball/SortBall_Art.h"
#include "games/sortball/SortBall_BallAgent.h"
#include "games/sortball/SortBall_Pooling.h"
#include "games/sortball/SortBall_SoundManager.h"
#include "games/sortball/SortBall_TubeAgent.h"
#include "games/sortball/SortBall_TutorialManager.h"
#include "games/sortball/SortBall_UIController.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_Layout.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "games/sortball/rules/SortBall_Limits.h"
#include "games/sortball/rules/SortBall_Texts.h"
#include "games/sortball/rules/SortBall_Tutorial.h"
#include "hub/GM_Analytics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/tweens_on.h"

namespace Velmora::SortBall {
// ---- level progress ----

int SortBall_GameManager::AllLevelCount() {
    // The shipped count stands in when no manager is live or its AllLevel is zero or less.
    return Instance && Instance->AllLevel > 0 ? Instance->AllLevel : kShippedLevelCount;
}

void SortBall_GameManager::SetLevelCurrent(int v) {
    pLevel = v;
    // With 650 levels and 650 unlocked, asking for 651 enters this branch and is cut back to 650.
    // With 10 unlocked, asking for 3 skips it, so pLevel becomes 3 and nothing is written to the
    // preferences.
    if (levelUnlocked < v) {
        pLevel = std::min(pLevel, AllLevelCount());
        SetLevelUnlock(pLevel);
    }
}

void SortBall_GameManager::SetLevelUnlock(int v) {
    levelUnlocked = v;
    PlayerPrefs::SetInt(kLevelKey, v);
}

// ---- scene life ----

void SortBall_GameManager::Start() {
    // Set before the level is read, because AllLevelCount takes AllLevel from Instance.
    Instance = this;
    // Must come before the background is chosen below, since ChangeBackgroundSkinGame cannot find
    // a sprite without data.
    if (!data) data = &SortBall_Data::Shipped();
    // A stored level outside the shipped range (a damaged or older save) resumes at the nearest
    // real level instead of a level that cannot load.
    const int a = Kit::LoadStoredLevel({"Sort Ball", kGameKey, kLevelKey, AllLevelCount()});
    levelUnlocked = 0;  // the stored value is the truth here, never a previous run's
    SetLevelCurrent(a);
    SetLevelUnlock(a);

    // The last choices come back when they are still unlocked; otherwise the first skins.
    const std::string storedBall = BallSkinCurrent();
    ballSkin = !storedBall.empty() && IsUnlockBallSkin(storedBall) ? storedBall : "Default";
    const std::string storedBg = BackgroundSkinCurrent();
    ChangeBackgroundSkinGame(!storedBg.empty() && IsUnlockBackgroundSkin(storedBg) ? storedBg : "Default");

    SetUp(false, false);
}

void SortBall_GameManager::OnDestroy() {
    // A newer manager may already have put itself here, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
    previousChoose = nullptr;
    SortBall_TutorialManager::EventTapTube.Clear();
}

void SortBall_GameManager::Update() {
    if (!Input::GetMouseButtonDown(0) || Input::IsPointerOverUI() || !Camera::main) return;
    const Vec3 world = Camera::main->ScreenToWorldPoint(Input::mousePosition());
    // Tubes are found through their colliders, so a press on empty board space ends here with
    // nothing selected or dropped.
    Collider2D* hit = Physics2D::OverlapPoint(world.xy());
    if (!hit) return;
    if (auto* tube = hit->GetComponent<SortBall_TubeAgent>()) tube->OnMouseDownEffect();
}

void SortBall_GameManager::LateUpdate() {
    // A window resized or a phone turned: the rows must still fit across.
    if (!listTubes.empty() && (Screen::width != fittedWidth_ || Screen::height != fittedHeight_))
        FitCamera(static_cast<int>(listTubes.size()));
    // Comes after the refit above, so the background is fitted to the camera size set in this same
    // frame.
    FitBackground();
}

void SortBall_GameManager::FitBackground() {
    if (background && Camera::main) Kit::UI::CoverView(*background, *Camera::main);
}

// ---- set-up ----

void SortBall_GameManager::SetUp(bool canRequestADS, bool /*replay*/) {
    GM_Analytics::OnPlayingGame(kAnalyticsName, pLevel);
    if (ADSManager::ads) {
        ADSManager::ads->HideBanner();
        ADSManager::ads->ShowBanner(false);
    }
    // Nothing of the previous level may act on this one: balls in the air, a pending win popup.
    for (SortBall_TubeAgent* tube : listTubes)
        for (SortBall_BallAgent* ball : tube->ballsInTube) {
            // With landingOn cleared first, StopMotion just stops the tweens. Left set, it would
            // call OnBallLanded, which plays the tube's particle and runs the win test on the
            // level being thrown away.
            ball->landingOn = nullptr;
            ball->StopMotion();
        }
    StopAllCoroutines();
    won = false;
    previousChoose = nullptr;
    if (SortBall_Pooling::Instance) SortBall_Pooling::Instance->ResetPool();
    auto* ui = SortBall_UIController::Instance;
    if (ui) ui->SplashFade();
    if (ui && ui->levelPlay) ui->levelPlay->text = LevelLabel(pLevel);
    // If loading fails below, this empty play state stays. CheckWin then stops at the empty tube
    // list, so a failed level cannot count as won.
    play = SortBall_Play{};
    UpdateCounter();
    // Cleared before GenerateTube, so any text found afterwards belongs to this set-up and not to
    // an earlier one.
    setUpError.clear();
    GenerateTube();
    if (!setUpError.empty()) {
        // The board stays as far as it was built (at worst empty); Home, replay and the level
        // select keep working.
        Log::Error("Error: Sort Ball level " + std::to_string(pLevel) + " not set up: " + setUpError);
    }
    if (canRequestADS && ADSManager::ads) ADSManager::ads->ShowAdsInterstitial();
}

bool SortBall_GameManager::LoadLevel() {
    const std::string name = LevelResourceName(pLevel);
    const std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        setUpError = name + ": Level not found!";
        return false;
    }
    const std::string source = Resources::FindText(name).value_or(name);
    const SortBall_Data::Ball* skin = data ? data->GetSkinBall(ballSkin) : nullptr;
    // The parser is given the number of ball sprites in the current skin, or kSkinColourCount when
    // there is no data to ask.
    const int sprites = skin ? static_cast<int>(skin->balls.size()) : kSkinColourCount;
    LevelLoadResult result = ParseLevel(*text, source, sprites);
    if (!result.ok()) {
        setUpError = result.error;
        return false;
    }
    // Reached only after a good parse, so a failed load leaves the previous level's values here
    // while listTubes is already empty. LateUpdate, LayoutTubes and AddTubeManager therefore test
    // listTubes before relying on them.
    levelCurrent = std::move(*result.level);
    return true;
}

void SortBall_GameManager::ClearTubes() {
    for (SortBall_TubeAgent* tube : listTubes) tube->Delete();
    listTubes.clear();
    SortBall_TutorialManager::EventTapTube.Clear();
}

float SortBall_GameManager::GetMin() const {
    return OneRowCameraSize(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
}

void SortBall_GameManager::GenerateTube() {
    // Runs before anything that can fail, so an early return leaves an empty board and not the old
    // tubes.
    ClearTubes();
    if (tutorialHeader) tutorialHeader->text.clear();
    if (!LoadLevel()) return;
    auto* pool = SortBall_Pooling::Instance;
    if (!pool) {
        setUpError = "no pool in the scene";
        return;
    }
    const int n = levelCurrent.tube, m = levelCurrent.max;
    const TubeLayout layout = SortBall::LayoutTubes(n, m, GetMin(), padding_top, heighOfTube);
    // Must run before the loop, because it computes pieces_, which each tube copies. listTubes is
    // still empty at this point, so the tube shape is taken from the fallback numbers in
    // FitCamera.
    FitCamera(n);
    const SortBall_Data::Tube* tubeSkin = data ? data->GetSkinTube(ballSkin) : nullptr;
    for (int i = 0; i < n; ++i) {
        auto* tube = pool->GetTube()->GetComponent<SortBall_TubeAgent>();
        // The list size before the push is the index the tube is about to get, which OnTubeTapped
        // later hands to the play state.
        tube->ID = static_cast<int>(listTubes.size());
        if (tubeSkin) tube->SetSkin(*tubeSkin);
        tube->transform().SetPosition({layout.positions[i].x, layout.positions[i].y, 0});
        // FitCamera ran while this tube was not yet in the list, so its piece size has to be set
        // here.
        tube->pieceScale = pieces_.scale;
        tube->bodyHeight = pieces_.bodyHeight;
        tube->Init(m);
        listTubes.push_back(tube);
    }
    // Level data counts tubes and types from 1, the code from 0. A piece with tube 3 and type 2
    // puts ball id 1 into listTubes[2].
    for (const auto& piece : levelCurrent.pieces) listTubes[piece.tube - 1]->SetBall(piece.type - 1);
    // Built from the same level data as the tubes above, so the tube numbers in its decisions can
    // index listTubes directly.
    play = SortBall_Play(SortBall_Board::FromLevel(levelCurrent));

    if (tutorialHeader) tutorialHeader->text = SortBall_Tutorial::HeaderText(pLevel);
    if (pLevel == 1 && listTubes.size() >= 2)
        SortBall_TutorialManager::RegisTubeInTutorialForLevel1(listTubes[0], listTubes[1]);
    ChangeSkinGame(ballSkin);
}

// Lays the rows out again for the present number of tubes and sends each tube to its new place.
// FitCamera also resizes the pieces of all listed tubes, including one just added.
void SortBall_GameManager::LayoutTubes() {
    if (listTubes.empty()) return;
    const TubeLayout layout = SortBall::LayoutTubes(static_cast<int>(listTubes.size()), levelCurrent.max,
                                                    GetMin(), padding_top, heighOfTube);
    FitCamera(static_cast<int>(listTubes.size()));
    for (size_t i = 0; i < listTubes.size(); ++i)
        listTubes[i]->MoveToPos(layout.positions[i].x, layout.positions[i].y);
}

void SortBall_GameManager::FitCamera(int tubeCount) {
    // Without a camera the recorded screen size is left alone, so LateUpdate can still notice the
    // difference and try again.
    if (!Camera::main) return;
    fittedWidth_ = Screen::width;
    fittedHeight_ = Screen::height;
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    Camera::main->orthographicSize = CameraSizeForScreen(tubeCount, levelCurrent.max, w, h);
    // The rows stay where the layout puts them; the tubes and balls grow into the room they leave.
    const TubeLayout layout =
        SortBall::LayoutTubes(tubeCount, levelCurrent.max, GetMin(), padding_top, heighOfTube);
    // The first tube stands for all of them. Before any tube exists, 1.1 and 1.0 take the place of
    // its height and ball offset.
    const SortBall_TubeAgent* any = listTubes.empty() ? nullptr : listTubes.front();
    const TubeShape shape{Art::kTubeWorldWidth, any ? any->height : 1.1f, SortBall_TubeAgent::kPivotHeight,
                          Art::kBallWorldDiameter, any ? any->offsetBtwBall : 1.0f};
    // A height of zero would make w / h a division by zero, so scale 1 and a plain body of
    // levelCurrent.max slot heights are used instead.
    pieces_ = h > 0 ? FitPieces(layout, levelCurrent.max, Camera::main->orthographicSize, w / h, shape)
                    : PieceSize{1, shape.slotHeight * static_cast<float>(levelCurrent.max)};
    for (SortBall_TubeAgent* tube : listTubes) tube->SetPieceSize(pieces_);
}

// ---- play ----

void SortBall_GameManager::OnTubeTapped(SortBall_TubeAgent* tube) {
    if (won || !tube) return;
    // Tap both decides and updates the play state. The cases below only bring stacks and pictures
    // into line, so returning early from one of them would leave the two out of step.
    const auto result = play.Tap(tube->ID);
    const TapDecision& d = result.decision;
    switch (d.action) {
        case TapAction::Ignore:
            return;
        case TapAction::Select: {
            previousChoose = tube;
            LiftBall(tube);
            tube->ShowHand(false);
            if (tube->isInTutorial) {
                tube->CanTapTube = false;
                // The callback is taken out and the member cleared before it runs, so whatever it
                // sets on the tube is not wiped afterwards and the old one cannot fire twice.
                auto pending = std::move(tube->callback);
                tube->callback = nullptr;
                if (pending) pending();
            }
            return;
        }
        case TapAction::PutBack: {
            previousChoose = nullptr;
            SortBall_TubeAgent* owner = listTubes[d.tube];
            // A lifted ball never left its tube's stack, so it is still the top one and falls back
            // into its own slot.
            DropBall(owner, owner->Top());
            return;
        }
        case TapAction::Move: {
            SortBall_TubeAgent* from = listTubes[d.from];
            SortBall_TubeAgent* to = listTubes[d.to];
            to->ShowHand(false);
            AddMovement(Movement{d.from, d.to});
            // The stacks follow the record at once; only the picture waits for the flight.
            SortBall_BallAgent* ball = from->PopABallOnTop();
            // Pushed before the flight starts, so DropBall finds the ball's slot in the target
            // stack when it arrives.
            to->Push(ball);
            previousChoose = nullptr;
            FlyBall(ball, to);
            return;
        }
    }
}

void SortBall_GameManager::AddMovement(const Movement&) {
    // The play state has appended the record; the counter shows every record.
    UpdateCounter();
}

void SortBall_GameManager::UpdateCounter() {
    auto* ui = SortBall_UIController::Instance;
    if (ui && ui->playBackText) ui->playBackText->text = std::to_string(play.Movements().size());
}

void SortBall_GameManager::LiftBall(SortBall_TubeAgent* tube) {
    SortBall_BallAgent* ball = tube->Top();
    if (!ball) return;
    // If this ball was still flying in, its landing is settled here, particle and win test
    // included, before it rises again.
    ball->StopMotion();
    Tw::Move(ball->transform(), tube->HoverPosition(), tube->timeMoveToOtherTupe);
}

void SortBall_GameManager::DropBall(SortBall_TubeAgent* tube, SortBall_BallAgent* ball) {
    if (!ball) return;
    ball->StopMotion();
    const auto& stack = tube->ballsInTube;
    const auto it = std::find(stack.begin(), stack.end(), ball);
    // The slot is the ball's position in the stack: the top of three balls gets slot 2. A ball
    // that is not in the stack gets Count(), the first free slot.
    const int slot = it == stack.end() ? tube->Count() : static_cast<int>(it - stack.begin());
    Tw::Move(ball->transform(), tube->SlotPosition(slot), tube->timeDropBallToTupe)->SetEase(Ease::OutBounce);
}

void SortBall_GameManager::FlyBall(SortBall_BallAgent* ball, SortBall_TubeAgent* to) {
    ball->StopMotion();
    // Set after StopMotion, which settles any earlier landing and clears this field.
    ball->landingOn = to;
    // Read after StopMotion has raised the number. If motion was 4, this flight is 5; a later tap
    // on the ball makes it 6, and the callback below sees the mismatch and returns.
    const unsigned flight = ball->motion;
    const Vec3 mouth = to->HoverPosition();
    Tw::Move(ball->transform(), mouth, to->timeMoveToOtherTupe)->OnComplete([this, ball, to, flight] {
        if (ball->motion != flight || ball->landingOn != to) return;
        // Must be cleared before DropBall, which calls StopMotion. Otherwise that call would
        // report the landing and the line after it would report it again.
        ball->landingOn = nullptr;
        DropBall(to, ball);
        OnBallLanded(to);
    });
}

// Reached from a finished flight and from StopMotion cutting one short, so each flight that is not
// cancelled gets its particle and win test.
void SortBall_GameManager::OnBallLanded(SortBall_TubeAgent* tube) {
    tube->PlayParticle();
    CheckWin();
}

void SortBall_GameManager::CheckWin() {
    // The play state already holds moves whose balls are still in the air, so the win can be seen
    // at one ball's landing while another is flying. The won test keeps later landings from
    // starting a second popup.
    if (won || listTubes.empty() || !play.IsWon()) return;
    won = true;
    // The manager is passed as a parameter because a coroutine keeps its parameters, while
    // captures would vanish with the temporary lambda. The wait belongs to this manager, so
    // StopAllCoroutines in SetUp cancels a pending popup.
    StartCoroutine([](SortBall_GameManager* self) -> Routine {
        co_await WaitForSeconds{kWinPopupDelay};
        if (auto* ui = SortBall_UIController::Instance) ui->ShowUIWin();
        (void)self;
    }(this));
}

void SortBall_GameManager::BackRewind() {
    auto* ui = SortBall_UIController::Instance;
    if (won) return;  // the win stands; the popup is on its way
    const auto undo = play.Undo();
    if (!undo.undone) {
        if (ui && ui->popupController) ui->popupController->ShowCannotBackMovement();
        return;
    }
    // A lifted ball goes back into its tube first, since the undone move may concern other tubes
    // and would leave it hovering.
    if (undo.putBack && previousChoose) DropBall(previousChoose, previousChoose->Top());
    previousChoose = nullptr;
    // The record is run backwards: the ball leaves the tube it was moved to and returns to the one
    // it came from. The play state has already undone the move, so the stacks must follow here.
    SortBall_TubeAgent* from = listTubes[undo.move.current];
    SortBall_TubeAgent* to = listTubes[undo.move.previous];
    SortBall_BallAgent* ball = from->PopABallOnTop();
    if (ball) {
        // A ball still flying toward `from` never lands there.
        ball->landingOn = nullptr;
        ball->StopMotion();
        to->AddBall(ball);
    }
    UpdateCounter();
}

void SortBall_GameManager::AddTube() {
    auto* ui = SortBall_UIController::Instance;
    if (won) return;
    // The limit counts all tubes on the board, not just the added ones.
    if (static_cast<int>(listTubes.size()) >= kExtraTubeLimit) {
        if (ui && ui->popupController) ui->popupController->ShowCannotAddMoreTube();
        return;
    }
    // The reward may arrive after this manager is gone, so the callback tests this token before it
    // touches any member.
    std::weak_ptr<void> alive = AliveToken();
    const int level = pLevel;
    const bool shown = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                              [this, alive, level] {
                                                  // The reward belongs to the level it was asked for.
                                                  if (alive.expired() || level != pLevel) return;
                                                  AddTubeManager();
                                              },
                                              false, false);
    // Covers both a missing ads object and a rewarded ad that reports it could not be shown.
    if (!shown && ui && ui->popupController) ui->popupController->ADSNotExist();
}

void SortBall_GameManager::AddTubeManager() {
    auto* pool = SortBall_Pooling::Instance;
    // play.AddTube() comes last because it changes the play state. Without a pool or a board it is
    // not reached, so the rules do not gain a tube that has no object on screen.
    if (!pool || listTubes.empty() || !play.AddTube()) return;
    auto* tube = pool->GetTube()->GetComponent<SortBall_TubeAgent>();
    if (const SortBall_Data::Tube* skin = data ? data->GetSkinTube(ballSkin) : nullptr) tube->SetSkin(*skin);
    tube->transform().SetPosition({0, 0, 0});
    tube->Init(levelCurrent.max);
    // Taken before the push: with five tubes numbered 0 to 4, the new one gets ID 5 and lands at
    // index 5.
    tube->ID = static_cast<int>(listTubes.size());
    listTubes.push_back(tube);
    // Needs the new tube in the list already, as this call gives it its place and piece size and
    // shifts the others to make room.
    LayoutTubes();
}

// ---- skins ----

void SortBall_GameManager::ChangeSkinGame(const std::string& skin) {
    ballSkin = skin;
    BallChangeSkin.Invoke(skin);
}

void SortBall_GameManager::ChangeBackgroundSkinGame(const std::string& skin) {
    // The name is kept even when there is no data to draw it from. A name that is not in the data
    // shows the first background, because the lookup falls back to it.
    backgroundSkin = skin;
    const SortBall_Data::Background* bg = data ? data->GetBackground(skin) : nullptr;
    if (!bg) return;
    if (background) background->sprite = bg->bg;
    if (backgroundWinUI) backgroundWinUI->sprite = bg->bg;
}

// Choosing a skin also unlocks it: for Candy the key "Sortball ball skin unlock Candy" becomes 1.
// Both values are stored even with no scene running, and Start picks them up later.
void SortBall_GameManager::SetSkin(const std::string& skinName) {
    PlayerPrefs::SetString(kBallSkinKey, skinName);
    PlayerPrefs::SetInt(kBallSkinUnlockKey + skinName, 1);
    if (Instance) Instance->ChangeSkinGame(skinName);
}

void SortBall_GameManager::SetSkinBackground(const std::string& skinName) {
    PlayerPrefs::SetString(kBackgroundSkinKey, skinName);
    PlayerPrefs::SetInt(kBackgroundSkinUnlockKey + skinName, 1);
    if (Instance) Instance->ChangeBackgroundSkinGame(skinName);
}

// Just a stored 1 counts as unlocked. Default has no such key until it is chosen through SetSkin,
// which does no harm in Start because Default is also the fallback there.
bool SortBall_GameManager::IsUnlockBallSkin(const std::string& skin) {
    const std::string key = kBallSkinUnlockKey + skin;
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key) == 1;
}

bool SortBall_GameManager::IsUnlockBackgroundSkin(const std::string& skin) {
    const std::string key = kBackgroundSkinUnlockKey + skin;
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key) == 1;
}

std::string SortBall_GameManager::BallSkinCurrent() {
    return PlayerPrefs::GetString(kBallSkinKey);
}
std::string SortBall_GameManager::BackgroundSkinCurrent() {
    return PlayerPrefs::GetString(kBackgroundSkinKey);
}

}  // namespace Velmora::SortBall
