/*
 * Drives a level from file to win. GoToLevel reads a level before committing to it, Setup loads it
 * into LevelCurrent and closes the doors, and SetupGame, run behind them, clears the old play
 * state, builds board and tiles, places the ball, starts the intro and arms the tutorial. Update
 * then turns a press into one slide or one tap. The rules' board changes together with its tile,
 * and each accepted move lands on the undo stack. A release tests the track, and a complete one
 * starts RunBall, whose end leads to OnWinShown. Layout values pass through the static WIDTH,
 * HEIGHT and CONFIG, which must be set before tiles are positioned.
 */
#include "games/tumbleway/TW_GameManager.h"

#include <algorithm>
#include <cmath>

#include "ads/ADSManager.h"
#include "games/kit/HandTutorial.h"
#include "games/kit/StoredLevel.h"
#include "games/tumbleway/TW_LevelSelected.h"
#include "games/tumbleway/TW_SoundManager.h"
#include "games/tumbleway/TW_UIController.h"
#include "games/tumbleway/TW_Win.h"
#include "games/tumbleway/rules/BallRoute.h"
#include "games/tumbleway/rules/LevelLoader.h"
#include "games/tumbleway/rules/Side.h"
#include "games/tumbleway/rules/TrackSearch.h"
#include "games/tumbleway/rules/TutorialSteps.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Controller.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/SoundManager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora::Tumbleway {

// ---- tutorial steps ----

Vec3 Movement::GetTarget() const {
    // SIZEOFUNIT counts in hundredths of a world unit, so 100 gives cells one unit wide. Targets
    // count rows from the top while the board counts from the bottom: on a board of height 4, file
    // row 1 becomes board row 2. CONFIG::offset is set in BuildBoard, so the result holds only
    // once the board is built.
    float unit = CONFIG::SIZEOFUNIT / 100.f;
    return {targetX * unit - CONFIG::offset.x,
            (TW_GameManager::HEIGHT - 1 - targetY) * unit - CONFIG::offset.y, 0};
}

Vec3 Movement::GetNowPosition() const {
    // Reads the tile's live transform, so the hand follows the tile even while it is moving; a
    // step without a tile gives the origin.
    return tile ? tile->transform().position() : Vec3{};
}

void Movement::ShowTutorial(GameObject* hand) const {
    if (!hand) return;
    hand->transform.SetPosition(GetNowPosition());
    hand->SetActive(true);
}

// ---- progress ----

void TW_GameManager::SetPLevel(int value) {
    // The level being played may go down, but levelMax only rises: replaying level 3 after
    // reaching 10 sets level to 3 and leaves the stored 10 alone.
    level = std::clamp(value, 1, kLevelCount);
    if (level > levelMax) {
        levelMax = level;
        PlayerPrefs::SetInt(kLevelKey, levelMax);
    }
}

// Gives the parsed level or nullopt, with the reason in error when the caller passed one. Either
// way of failing is logged by the time this returns, so callers may pass nullptr. It touches no
// play state, which lets GoToLevel try a file before giving up the current board.
std::optional<Level> TW_GameManager::ReadLevel(int n, std::string* error) {
    std::string path = LevelResourcePath(n);
    auto text = Resources::LoadText(path);
    if (!text) {
        std::string message = path + ": the level file is missing";
        Log::Error("Tumbleway: " + message);
        if (error) *error = message;
        return std::nullopt;
    }
    LevelLoadResult loaded = ParseLevel(*text, Resources::FindText(path).value_or(path));
    if (!loaded) {
        if (error) *error = loaded.error;  // ParseLevel has logged it
        return std::nullopt;
    }
    return std::move(loaded.level);
}

// ---- lifecycle ----

void TW_GameManager::Awake() {
    Instance = this;
}

void TW_GameManager::OnDestroy() {
    // Clears the pointer only while it still names this manager, so a manager that has already
    // taken over is not unregistered by the old one going away.
    if (Instance == this) Instance = nullptr;
}

void TW_GameManager::Start() {
    Instance = this;
    // Must precede Setup: the layout, the camera fit and the drag thresholds are all computed from
    // this value.
    CONFIG::SIZEOFUNIT = sizeOfUnit;
    levelMax = Kit::LoadStoredLevel({"Tumbleway", kFirstStartKey, kLevelKey, kLevelCount});
    level = levelMax;
    // Written straight to level instead of through SetPLevel, which would store a new highest
    // level when the override lies above levelMax.
    if (startLevelOverride > 0) level = std::clamp(startLevelOverride, 1, kLevelCount);
    Application::targetFrameRate = 60;
    Application::vSync = false;
    if (ballTemplate) {
        // One ball serves every level. It starts hidden and is made before Setup, because
        // SetupGame resets it and PlaceBall positions it.
        BALL = Instantiate(ballTemplate, transform().parent());
        BALL->SetActive(false);
    }
    Setup(false);
    GM_Controller::SetEventRecentGame("Tumbleway");
}

// ---- level set-up ----

bool TW_GameManager::GoToLevel(int n, bool ads) {
    // The clamp makes the ends harmless: NextLevel on the last level loads that level again, and
    // PreviousLevel on level 1 stays on 1.
    int target = std::clamp(n, 1, kLevelCount);
    std::string error;
    auto read = ReadLevel(target, &error);
    if (!read) {
        Log::Error("Tumbleway: level " + std::to_string(target) + " cannot be played (" + error +
                   "); staying on level " + std::to_string(level));
        // Asked for behind closed doors (the win screen, the level picker): open them again on
        // something playable. A board won and paid for is set up afresh; any other stays as the
        // player left it (a ball still rolling goes on to its win screen).
        if (isWin && !ballRunning_ && builtLevel_ > 0) {
            // pending_ is empty here and level is unchanged, so Setup reads the current level's
            // file again and builds a new board from it.
            Setup(false);
        } else if (ui && !ui->DoorsOpen()) {
            ui->OpenDoor(nullptr);
        }
        return false;
    }
    // Handed to Setup so the file is not read and parsed twice. SetPLevel comes only after a
    // successful read, which keeps a broken file from raising the stored progress.
    pending_ = std::move(read);
    SetPLevel(target);
    Setup(ads);
    return true;
}

// Picks the level's data, brings the screens up to date and hands the building to SetupGame. When
// no level can be read it returns before any of the run-time state below is replaced.
void TW_GameManager::Setup(bool ads) {
    // Read the level first: a file that cannot be read leaves the board as it stands.
    std::optional<Level> read;
    // Moving out of an optional leaves it holding an emptied value, so the reset below is what
    // marks pending_ as used. Without it the next Setup could find a leftover.
    if (pending_ && pending_->col > 0) read = std::move(pending_);
    pending_.reset();
    if (!read) read = ReadLevel(level, nullptr);
    if (!read && builtLevel_ > 0) {
        Log::Error("Tumbleway: staying on level " + std::to_string(builtLevel_));
        // Puts the counter back in step with the board that still stands, so the next NextLevel
        // counts from what the player sees.
        level = builtLevel_;
        return;
    }
    // Nothing built yet (the scene's start): the nearest playable level below.
    for (int below = level - 1; !read && below >= 1; --below) {
        // Walks down one level at a time and stops at the first that reads: if 7 and 6 fail and 5
        // reads, play starts at 5. levelMax is not lowered.
        read = ReadLevel(below, nullptr);
        if (read) {
            Log::Error("Tumbleway: starting at level " + std::to_string(below) + " instead of " +
                       std::to_string(level));
            level = below;
        }
    }
    if (!read) {
        Log::Error("Tumbleway: no level can be read; the board stays empty");
        return;
    }

    if (ui) {
        ui->UpdateTextLevel(level);
        if (ui->levelField) ui->levelField->text = std::to_string(level);
        if (ui->win && ui->win->gameObject->activeSelf()) ui->win->gameObject->SetActive(false);
        if (ui->pauseScreen && ui->pauseScreen->activeSelf()) ui->ContinueGame();
        if (ui->levelSelected && ui->levelSelected->OnScreen()) ui->levelSelected->OnClose();
    }
    GM_Analytics::OnPlayingGame("TUMBLE_WAY", level);
    if (ads && ADSManager::ads) ADSManager::ads->ShowAdsInterstitial();

    // The old tiles stay until SetupGame runs. On a tutorial board, the empty list with
    // isInTutorial still set makes UpdateHand hide the hand and Update refuse new presses on
    // tiles.
    tutorials.clear();
    LevelCurrent = std::move(*read);
    // Kept apart from builtLevel_, because the new level's data is in place while the old board is
    // still standing behind closing doors. SetupGame copies it over once the board is rebuilt.
    loadedLevel_ = level;
    HEIGHT = LevelCurrent.row;
    WIDTH = LevelCurrent.col;
    FitCamera();

    // Raised before the doors start and cleared in SetupGame. In between, a win screen still
    // waiting on its delay sees the flag and does not open.
    setupPending_ = true;
    if (ui) {
        ui->SequenceCloseAndOpen([this] { SetupGame(); }, nullptr);
    } else {
        SetupGame();
    }
}

// The order matters: running sequences are stopped before their tiles are destroyed, and the board
// is built before the ball, the intro and the tutorial look up its tiles.
void TW_GameManager::SetupGame() {
    setupPending_ = false;
    // isShowRate is static, so the prompt comes at most once per run of the program, even if level
    // 3 is set up again.
    if (!GM_Utils::SHOWRATEME && !isShowRate && level == 3) {
        isShowRate = true;
        if (GM_Rate* rate = GM_Rate::CreateFromTemplate(winCanvas ? winCanvas : transform().parent()))
            rate->Open();
    }
    CONFIG::isInTutorial = false;
    if (ADSManager::ads) {
        ADSManager::ads->HideBanner();
        ADSManager::ads->ShowBanner(false);
    }
    if (handTutorial) handTutorial->SetActive(level == 1);
    if (auto* sounds = TW_SoundManager::Instance) sounds->StopTumbleway();

    if (run_) run_->Kill();
    if (intro_) intro_->Kill();
    ballRunning_ = false;
    if (BALL) {
        // RunBall ends by shrinking the ball to nothing, so a leftover tween is stopped first and
        // the scale restored. In the other order the tween could overwrite the reset.
        Tweens::Kill(&BALL->transform);
        BALL->transform.localScale = {0.8f, 0.8f, 0.8f};
        BALL->SetActive(false);
    }
    isWin = false;
    listPos.clear();
    // Cleared together with undoSteps_: the two stacks are matched by position, and an undo pops
    // one entry from each.
    listMovements.Clear();
    undoSteps_.clear();
    selected = nullptr;
    isMoving = false;
    if (ui) ui->UpdateMovementCount(0);

    BuildBoard();
    builtLevel_ = loadedLevel_;
    // Counts builds rather than levels. Replaying a level gives the same level number but a new
    // count, so a delayed win screen from the earlier board can be told apart.
    ++boardsBuilt_;
    PlaceBall();
    RunIntro();
    SetupTutorial();
}

BoardLayout TW_GameManager::Layout() const {
    BoardLayout layout;
    layout.width = WIDTH;
    layout.height = HEIGHT;
    layout.sizeOfUnit = CONFIG::SIZEOFUNIT;
    layout.sizeOfBoard = sizeOfBoard;
    return layout;
}

// Replaces all tiles and the rules' board. The order of LevelCurrent.grid is kept throughout, so
// index i means the same tile in the grid, in board and in tiles.
void TW_GameManager::BuildBoard() {
    for (TW_Tile* tile : tiles) {
        if (tile) GameObject::Destroy(tile->gameObject);
    }
    tiles.clear();
    startTiled = finishTiled = nullptr;
    std::string error;
    board = Board::FromLevel(LevelCurrent, &error);
    if (!board) {
        // The loader has already refused such files; this only guards a level set by hand.
        Log::Error("Tumbleway: level " + std::to_string(level) + " cannot be built: " + error);
        return;
    }
    BoardLayout layout = Layout();
    // The backdrop is authored for a 4 x 4 board.
    transform().localScale = layout.BackdropScale();
    CONFIG::offset = layout.Offset();

    Transform* parent = transform().parent();
    for (size_t i = 0; i < LevelCurrent.grid.size(); ++i) {
        const Grid& g = LevelCurrent.grid[i];
        const Template* templ = nullptr;
        if (g.start || g.finish) {
            // Start and finish tiles have their own template lists, indexed through
            // EndTemplateIndex; a type without an index leaves templ null and is reported below.
            auto index = EndTemplateIndex(g.type);
            const auto& list = g.start ? startTile : endTile;
            if (index && *index < static_cast<int>(list.size())) templ = &list[*index];
        } else if (g.type >= 0 && g.type < static_cast<int>(tileTemplate.size())) {
            templ = &tileTemplate[g.type];
        }
        if (!templ || !*templ) {
            Log::Error("Tumbleway: level " + std::to_string(level) +
                       " names a tile type without a template: " + std::to_string(g.type));
            // A null entry holds the place so later tiles keep their index. This is why loops over
            // tiles test for null.
            tiles.push_back(nullptr);
            continue;
        }
        GameObject* object = Instantiate(*templ, parent);
        auto* tile = object->GetComponent<TW_Tile>();
        const BoardTile& model = board->Tile(static_cast<int>(i));
        if (!g.start && !g.finish && HasLockLooks(g.type) && g.type < static_cast<int>(locked.size()) &&
            g.type < static_cast<int>(unlocked.size())) {
            tile->SetSprite(locked[g.type], unlocked[g.type], g.locked);
        }
        tile->ID = g.id;
        tile->X = model.X;
        tile->Y = model.Y;
        tile->type = g.type;
        tile->locked = model.locked;
        tile->finishTile = g.finish;
        tile->startTile = g.start;
        // Points into the storage of the board optional, so the tile may use it only while board
        // holds a value.
        tile->board = &*board;
        tile->boardIndex = static_cast<int>(i);
        tile->direction = model.direction;
        object->transform.SetPosition(layout.CellOrigin(model.X, model.Y));
        tile->SetForceDirection(g.diretion);
        if (g.start) startTiled = tile;
        if (g.finish) finishTiled = tile;
        tiles.push_back(tile);
    }
}

TW_Tile* TW_GameManager::GetTile(int X, int Y) const {
    TW_Tile* found = nullptr;
    for (TW_Tile* tile : tiles) {
        if (tile && tile->X == X && tile->Y == Y) found = tile;
    }
    return found;
}

namespace {

// The transform's local up in world space, from its rotation in degrees: 0 gives (0, 1) and 90
// gives (-1, 0).
Vec2 UpOf(const Transform& t) {
    float radians = t.rotation() * kDeg2Rad;
    return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

// Sets the ball 0.2 units behind the launcher, the start tile's first child, against its up
// direction. It stays hidden until the intro shows it. Without a ball, a start tile or a launcher
// nothing happens.
void TW_GameManager::PlaceBall() {
    if (!BALL || !startTiled || startTiled->transform().childCount() == 0) return;
    Transform* launcher = startTiled->transform().GetChild(0);
    Vec3 p = launcher->position();
    Vec2 up = UpOf(*launcher);
    BALL->transform.SetPosition({p.x - 0.2f * up.x, p.y - 0.2f * up.y, 0});
    BALL->SetActive(false);
    BALL->transform.SetParent(transform().parent());
}

void TW_GameManager::RunIntro() {
    intro_ = Tweens::NewSequence();
    bool first = true;
    for (TW_Tile* tile : tiles) {
        if (!tile) continue;
        tile->transform().localScale = {0, 0, 0};
        auto grow = Tw::Scale(tile->transform(), 1.f, 0.3f);
        if (first) {
            // The first tile opens the step and the others join it, so all grow together in 0.3
            // seconds instead of one after another.
            intro_->Append(grow);
            first = false;
        } else {
            intro_->Join(grow);
        }
    }
    if (startTiled && startTiled->transform().childCount() > 0 && BALL) {
        Transform* launcher = startTiled->transform().GetChild(0);
        Vec3 full = launcher->localScale;
        // The launcher squashes to 70 percent of its height, springs back to the scale read before
        // the tween, and the ball appears and moves out. With the tiles' growth this takes 0.3 +
        // 0.3 + 0.1 + 0.4 = 1.1 seconds.
        intro_->Append(Tw::Scale(*launcher, Vec3{full.x, full.y * 0.7f, full.z}, 0.3f));
        intro_->AppendCallback([] {
            if (auto* sounds = TW_SoundManager::Instance) sounds->StartBallSoundEffect();
        });
        intro_->Append(Tw::Scale(*launcher, full, 0.1f));
        GameObject* ball = BALL;
        intro_->AppendCallback([ball] { ball->SetActive(true); });
        Vec2 centre = CellCentre(startTiled->X, startTiled->Y);
        Vec2 up = UpOf(*launcher);
        // The ball rests 0.4 units from the cell's centre, against the launcher's up. For a centre
        // of (2, 1) and an unrotated launcher that is (2, 0.6).
        intro_->Append(
            Tw::Move(BALL->transform, Vec3{centre.x - 0.4f * up.x, centre.y - 0.4f * up.y, 0}, 0.4f));
    }
    // Ties the sequence to the game object's life, since its steps hold pointers to tiles and the
    // ball.
    intro_->SetLink(gameObject->AliveToken());
}

void TW_GameManager::SetupTutorial() {
    auto steps = TutorialStepsFor(level);
    if (steps.empty()) return;
    CONFIG::isInTutorial = true;
    for (const TutorialStep& step : steps) {
        // The tile's row is turned into a board row for the lookup, while the target stays in file
        // coordinates, as Movement expects. This runs after BuildBoard, which fills tiles.
        TW_Tile* tile = GetTile(step.tileX, HEIGHT - 1 - step.tileY);
        if (!tile) {
            Log::Error("Tumbleway: tutorial step names an empty cell on level " + std::to_string(level));
            // One bad step drops the whole tutorial. If it stayed on, Update would accept presses
            // only on the tile of the front step, and a step without a tile would block the level.
            CONFIG::isInTutorial = false;
            tutorials.clear();
            if (handTutorial) handTutorial->SetActive(false);
            return;
        }
        tutorials.push_back({tile, step.targetX, step.targetY});
    }
    tutorials.front().ShowTutorial(handTutorial);
}

// ---- per frame ----

Vec2 TW_GameManager::PointerWorld() const {
    if (!Camera::main) return Input::mousePosition();
    Vec3 p = Camera::main->ScreenToWorldPoint(Input::mousePosition());
    return {p.x, p.y};
}

void TW_GameManager::UpdateHand() {
    if (!CONFIG::isInTutorial || !handTutorial) return;
    if (tutorials.empty()) {
        handTutorial->SetActive(false);
        return;
    }
    // The hand keeps sliding from the tile to the cell where it must go.
    const Movement& step = tutorials.front();
    Kit::SlideHand(handTutorial->transform, step.GetNowPosition(), step.GetTarget(), speed, 0.1f);
}

void TW_GameManager::PushUndo(const Move& move, std::optional<Movement> completedStep) {
    listMovements.Record(move);
    // Pushed for every move, with nullopt when no guided step was completed, so both stacks keep
    // the same length and OnPreviousMovement can pop blindly.
    undoSteps_.push_back(std::move(completedStep));
    if (ui) ui->UpdateMovementCount(listMovements.Count());
}

TW_Tile* TW_GameManager::TileAt(int x, int y) const {
    for (TW_Tile* tile : tiles)
        if (tile && tile->X == x && tile->Y == y) return tile;
    return nullptr;
}

// Tries to move a tile one cell towards side and returns whether it moved. The rules' board
// decides first; on a refusal the tile, the tutorial and the undo stack are left alone.
bool TW_GameManager::Slide(TW_Tile* tile, int side) {
    int fromX = tile->X, fromY = tile->Y;
    int toX = fromX + deltaX[side], toY = fromY + deltaY[side];
    if (!board || !IsEmptyTile(toX, toY) || !board->Slide(fromX, fromY, side)) return false;
    tile->Move(toX, toY, true);

    // A guided slide that reaches its target completes its step; undoing it brings the step back,
    // so the tutorial can always be finished.
    std::optional<Movement> completed;
    // The slide counts only for the front step's own tile, and the target row is compared in board
    // rows: with height 4, targetY 1 matches toY 2.
    if (CONFIG::isInTutorial && !tutorials.empty() && tutorials.front().tile == tile &&
        tutorials.front().targetX == toX && tutorials.front().targetY == HEIGHT - 1 - toY) {
        completed = tutorials.front();
        tutorials.erase(tutorials.begin());
        if (tutorials.empty()) {
            if (handTutorial) handTutorial->SetActive(false);
        } else {
            tutorials.front().ShowTutorial(handTutorial);
        }
    }
    PushUndo(SlideMove(fromX, fromY, side), completed);
    return true;
}

void TW_GameManager::FitCamera() {
    // Remembered even when there is no camera, so Update does not call this again on every frame
    // for the same screen size.
    fittedScreen_ = {Screen::width, Screen::height};
    if (Camera::main)
        Camera::main->orthographicSize = Layout().FittedCameraSize(Screen::width, Screen::height);
}

// Handles the press, then the slide, then the feedback, then the release. The feedback comes after
// the slide so that a tile that has just slid is not leaned as well.
void TW_GameManager::Update() {
    // The window or the browser's view changed shape (a resize, a turned phone, a toolbar that
    // hides): fit the board to the new screen as a level set-up would.
    if (fittedScreen_ != std::pair{Screen::width, Screen::height}) FitCamera();
    if (isWin) return;
    UpdateHand();
    Vec2 P = PointerWorld();

    if (Input::GetMouseButtonDown(0)) {
        if (Input::IsPointerOverUI()) return;
        Collider2D* hit = Physics2D::OverlapPoint(P, 1u << kTileLayer);
        TW_Tile* tile = hit ? hit->GetComponent<TW_Tile>() : nullptr;
        // During a tutorial only the front step's tile can be picked up; presses on others leave
        // selected as it was.
        if (tile && (!CONFIG::isInTutorial || (!tutorials.empty() && tutorials.front().tile == tile))) {
            selected = tile;
            slidThisPress_ = false;
            shookThisPress_ = false;
            pressPos_ = P;
            if (!tile->locked) lastPos = P;
        }
    }
    float distance = Vec2::Distance(P, lastPos);
    const float threshold = CONFIG::SIZEOFUNIT / 200.f;

    // isMoving stays set until the release, so one press makes at most one attempt, accepted or
    // refused. With SIZEOFUNIT 100 the drag must cover 0.5 world units, while a tap must stay
    // under 0.4, so a release in between does neither.
    if (Input::GetMouseButton(0) && selected && distance >= threshold && !selected->locked && !isMoving) {
        isMoving = true;
        Vec2 drag = P - lastPos;
        direction = GetDragDirection(drag.Normalized());
        if (Slide(selected, SideOf(direction))) {
            slidThisPress_ = true;
            lastPos = {static_cast<float>(selected->X), static_cast<float>(selected->Y)};
        } else {
            ShakeRefused(direction);
        }
    }
    HeldFeedback(P, threshold);

    if (Input::GetMouseButtonUp(0)) {
        if (selected) {
            if (!slidThisPress_) selected->Unlean();
            // A press that slid its tile is never also a tap, wherever the pointer comes up.
            if (!slidThisPress_ && distance < CONFIG::SIZEOFUNIT / 250.f && selected->canRotate) {
                TW_Tile* tile = selected;
                // Recorded only when the tile reports that it turned, so a refused tap adds
                // nothing to undo.
                if (tile->OnStartClicked()) PushUndo(TurnMove(tile->X, tile->Y));
            }
            // The track is tested here and not in Slide, so a slide that completes it wins only
            // when the pointer comes up.
            ReleaseTest();
        }
        isMoving = false;
        selected = nullptr;
        slidThisPress_ = false;
    }
}

void TW_GameManager::ShakeRefused(DraggedDirection towards) {
    if (!selected || shookThisPress_) return;
    shookThisPress_ = true;
    // Only the axis matters: left and right shake sideways, up and down shake vertically. Once per
    // press is enough, because a held drag would otherwise restart it on every frame.
    const bool across = towards == DraggedDirection::Left || towards == DraggedDirection::Right;
    selected->Shake(across ? Vec2{1, 0} : Vec2{0, 1});
}

void TW_GameManager::HeldFeedback(Vec2 P, float threshold) {
    if (!Input::GetMouseButton(0) || !selected || slidThisPress_) return;
    if (selected->locked) {
        // A locked tile never slides: a drag on it as far as a slide would need shakes it.
        if (Vec2::Distance(P, pressPos_) >= threshold)
            ShakeRefused(GetDragDirection((P - pressPos_).Normalized()));
        return;
    }
    // The one slide attempt of this press has been made and refused, so leaning further would
    // promise a move that can no longer come.
    if (isMoving) return;
    // Below the slide's threshold the tile leans toward the drag, more as it nears it.
    const Vec2 drag = P - lastPos;
    const float length = drag.Length();
    // So short a drag has no usable direction to normalize, so the tile is set upright instead.
    if (length < 1e-4f) {
        selected->Lean({0, 0});
        return;
    }
    const DraggedDirection toward = GetDragDirection(drag.Normalized());
    const Vec2 side = toward == DraggedDirection::Left    ? Vec2{-1, 0}
                      : toward == DraggedDirection::Right ? Vec2{1, 0}
                      : toward == DraggedDirection::Up    ? Vec2{0, 1}
                                                          : Vec2{0, -1};
    // With SIZEOFUNIT 100 the threshold is 0.5: a drag of 0.25 gives a share of 0.5 and a lean of
    // 0.06 units, and the lean never exceeds 0.12.
    const float share = std::min(length / threshold, 1.f);
    selected->Lean(side * (kLeanShare * CONFIG::SIZEOFUNIT / 100.f * share));
}

void TW_GameManager::ReleaseTest() {
    if (!board || isWin) return;
    TrackRoute route;
    // Setting isWin stops Update's input handling and undo until SetupGame clears it, so the board
    // cannot change under the running ball.
    isWin = IsTrackComplete(*board, &route);
    if (!isWin) return;
    listPos = BuildBallRoute(*board, route, Layout());
    if (ui) ui->OpenSplashScreen();
    RunBall();
}

void TW_GameManager::RunBall() {
    ballRunning_ = true;
    if (auto* sounds = TW_SoundManager::Instance) sounds->PlayTumbleway();
    // Kill with true finishes the intro at once instead of cutting it off, which matters when a
    // player wins before it ends.
    if (intro_) intro_->Kill(true);  // the ball must be out and resting before it runs
    if (handTutorial) handTutorial->SetActive(false);
    run_ = Tweens::NewSequence();
    if (BALL) {
        BALL->SetActive(true);
        // timeMove is shared among the legs between points: 11 points make 10 legs of 0.25 seconds
        // at 2.5. A single point takes the whole time, which also avoids dividing by zero.
        float step = listPos.size() > 1 ? timeMove / static_cast<float>(listPos.size() - 1) : timeMove;
        // The list is walked backwards, so the ball goes to the last entry first and ends at the
        // first one.
        for (auto it = listPos.rbegin(); it != listPos.rend(); ++it)
            run_->Append(Tw::Move(BALL->transform, *it, step));
        run_->Append(Tw::Scale(BALL->transform, 0.f, 0.3f));
    }
    run_->OnComplete([this] {
        if (auto* sounds = TW_SoundManager::Instance) {
            sounds->StopTumbleway();
            sounds->BellSound(2);
        }
        if (ui) {
            // The win screen belongs to this board: a level change in the meantime, even one
            // whose doors are still closing, cancels it.
            int board = boardsBuilt_;
            ui->ActionDelay(
                [this, board] {
                    if (isWin && board == boardsBuilt_ && !setupPending_) ui->OpenWin();
                },
                1.f);
        } else {
            // Without a UI no win screen can report back, so the rewards are paid here directly.
            OnWinShown();
        }
    });
    run_->SetLink(gameObject->AliveToken());
}

void TW_GameManager::OnPreviousMovement() {
    if (isWin) return;
    if (const Move* last = listMovements.Last(); last && board) {
        // Copied because last points into the history, and Drop or Undo removes that entry while
        // its fields are still needed.
        const Move move = *last;
        if (move.kind == MoveKind::Turn) {
            // The tile turns its picture and the board back itself.
            listMovements.Drop();
            if (TW_Tile* tile = TileAt(move.x, move.y)) tile->OnBackRotate();
        } else {
            // The tile stands one cell across the slide's side; it goes back without sound.
            TW_Tile* tile = TileAt(move.x + deltaX[move.side], move.y + deltaY[move.side]);
            if (listMovements.Undo(*board) && tile) tile->Move(move.x, move.y, false);
        }
        std::optional<Movement> step = std::move(undoSteps_.back());
        undoSteps_.pop_back();
        if (step && CONFIG::isInTutorial) {
            // Goes back to the front, ahead of the steps still open, so the guided order is the
            // same as before the slide.
            tutorials.insert(tutorials.begin(), *step);
            tutorials.front().ShowTutorial(handTutorial);
        }
    }
    if (ui) ui->UpdateMovementCount(listMovements.Count());
}

// ---- win ----

void TW_GameManager::OnWinShown() {
    ballRunning_ = false;
    // Opens the doubling for this win; DoubleCoins sets it once it has paid.
    doubled_ = false;
    if (SoundManager* shared = SoundManager::Instance()) {
        shared->PlayWin();
    } else if (auto* sounds = TW_SoundManager::Instance) {
        sounds->PlaySoundWin();  // the game's own fanfare where the shared player is missing
    }
    GM_Analytics::OnWinGame("Tumble_Way", level, 0);
    GM_Utils::AddCoin(50);
    if (ui && ui->win) ui->win->ShowCoins(50, GM_Utils::COIN);
}

void TW_GameManager::DoubleCoins() {
    if (!ADSManager::ads) return;
    // The ad finishes at some later time, when this component may be gone. The callback tests the
    // token before it touches any member.
    std::weak_ptr<void> alive = AliveToken();
    ADSManager::ads->ShowRewardedAd(
        [this, alive] {
            // One double per win, however often the button is pressed.
            if (alive.expired() || doubled_) return;
            doubled_ = true;
            // Adds a second 50 to those paid by OnWinShown, which is why the screen then shows
            // 100.
            GM_Utils::AddCoin(50);
            if (ui && ui->win) {
                ui->win->ShowCoins(100, GM_Utils::COIN);
                // Moving on waits for the win screen to close; without one the next level is
                // loaded at once.
                ui->win->OnClose([this] { NextLevel(); });
            } else {
                NextLevel();
            }
        },
        false, true);
}

}  // namespace Velmora::Tumbleway
