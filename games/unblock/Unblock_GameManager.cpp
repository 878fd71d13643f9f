/*
 * Runs a level from its map to the win. SetUp takes back the old cars, builds the lot, sends the
 * cars flying in and queues the tutorial steps; after that each frame moves the hand and reads the
 * pointer. A press picks a car, a release hands it a signed drag, and the car itself changes the
 * static board. Once the main car has driven out, the win popup opens, and below the last level
 * its Next and Replay lead back to SetUp. Level numbers and board are static, so cars and late ad
 * callbacks reach them without an instance.
 */
#include "games/unblock/Unblock_GameManager.h"

#include <algorithm>
#include <string>

#include "ads/ADSManager.h"
#include "games/kit/HandTutorial.h"
#include "games/kit/StoredLevel.h"
#include "games/unblock/UnBlock_UIController.h"
#include "games/unblock/Unblock_Art.h"
#include "games/unblock/Unblock_Config.h"
#include "games/unblock/Unblock_Pooling.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/Toast.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora::Unblock {
namespace {

// The car index counts in listCars, which BuildLot fills in the order of the map's pieces.
// Reordering either one would point the steps at other cars.
struct ScriptStep {
    int car;
    int x;
    int y;
};

// The tutorial scripts of levels 1 and 2 (car = index in the level row, target = anchor cell).
// Both end with the main car driving out, which SetUp appends.
const std::vector<ScriptStep> kScriptA = {{7, 0, 3}, {4, 3, 3}, {5, 4, 3}, {6, 5, 3}};
// A car may come up more than once: car 6 goes to (2, 4), later to (2, 2) and at last to (2, 0).
// Each target is an absolute cell, not a distance from the step before.
const std::vector<ScriptStep> kScriptB = {{0, 0, 0}, {1, 0, 1}, {5, 4, 5}, {7, 3, 0}, {4, 3, 4},
                                          {6, 2, 4}, {3, 0, 3}, {6, 2, 2}, {4, 0, 4}, {5, 0, 5},
                                          {7, 3, 3}, {8, 4, 3}, {0, 3, 0}, {1, 3, 1}, {6, 2, 0}};

constexpr float kFlyInDistance = 30.f;
constexpr float kFlyInSeconds = 0.5f;
constexpr float kHandArrival = 0.05f;

}  // namespace

// ---- progress ----

void Unblock_GameManager::SetLevelCurrent(int level) {
    levelCurrent = level;
    // Going back to a lower level leaves the stored maximum alone: with a maximum of 12, setting 5
    // changes only the current level, while setting 13 raises and stores both.
    if (levelCurrent > levelMax) SetLEVELMAX(levelCurrent);
}

void Unblock_GameManager::SetLEVELMAX(int level) {
    levelMax = level;
    PlayerPrefs::SetInt(LevelKEY, levelMax);
}

Unblock_GameManager* Unblock_GameManager::Instance() {
    if (!instance_) instance_ = FindObjectOfType<Unblock_GameManager>(true);
    return instance_;
}

// ---- tutorial steps ----

Unblock_GameManager::Movement::Movement(Unblock_GameManager& manager, Unblock_Car* c, int targetX,
                                        int targetY)
    : car(c), tarX(targetX), tarY(targetY) {
    // All steps of a script are built before the first move, so this is the car's anchor at level
    // start, even for a car's second or third step.
    oriX = car->position ? car->position->x : 0;
    oriY = car->position ? car->position->y : 0;
    hintTarget = GameObject::Create("Ghost", &manager.transform());
    // The recorded start position is used because FlyIn has already put the transform far off the
    // lot.
    hintTarget->transform.SetPosition(car->GetPosition());
    auto* ghost = hintTarget->AddComponent<SpriteRenderer>();
    ghost->sprite = car->sr ? car->sr->sprite : nullptr;
    if (car->sr) ghost->SetSize(car->sr->size());
    ghost->color = Color(1, 1, 1, 0.3f);
    ghost->sortingOrder = 5;  // over the lot, under the cars
    const float u = manager.sizeOfOneUnit;
    Vec3 p = hintTarget->transform.position();
    // A car slides along one axis, so only that coordinate is shifted. From column 0 to column 3
    // at 1.8 units per cell, the ghost stands 5.4 units to the right of the start.
    if (car->type == Unblock_Car::TYPE::HORIZONTAL) {
        p.x += u * static_cast<float>(tarX - oriX);
    } else {
        p.y += u * static_cast<float>(tarY - oriY);
    }
    hintTarget->transform.SetPosition(p);
    // Hidden until its turn comes; otherwise the ghosts of the whole script would show together.
    hintTarget->SetActive(false);
}

Vec2 Unblock_GameManager::Movement::GetTarget() const {
    const Vec2 half = car->sr ? car->sr->size() * 0.5f : Vec2{};
    return hintTarget->transform.position().xy() + half;
}

Vec2 Unblock_GameManager::Movement::GetNowPosition() const {
    return car->Centre();
}

void Unblock_GameManager::Movement::ShowTutorial(Unblock_GameManager& manager) {
    if (manager.handTutorial) {
        // The hand starts on the car and keeps its own depth; UpdateHand then moves it towards the
        // ghost.
        const Vec2 at = GetNowPosition();
        manager.handTutorial->transform.SetPosition(
            {at.x, at.y, manager.handTutorial->transform.position().z});
    }
    hintTarget->SetActive(true);
    if (manager.handTutorial) manager.handTutorial->SetActive(true);
}

// ---- life cycle ----

void Unblock_GameManager::Awake() {
    instance_ = this;
    // Picks read the colliders, which follow the transforms when the physics step runs; the
    // grid is a static of the game, fresh for every scene.
    board = Board{};
}

void Unblock_GameManager::Start() {
    Application::targetFrameRate = 60;
    Application::vSync = false;
    map = std::make_unique<Unblock_Map>();
    const int stored = Kit::LoadStoredLevel({"Unblock", kFirstRunKey, LevelKEY, kLastLevel});
    // Both fields are set directly, without the setters, so loading writes nothing back. Play
    // resumes at the stored level.
    levelCurrent = stored;
    levelMax = stored;
    SetUp(false, false);
}

void Unblock_GameManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// ---- level start ----

void Unblock_GameManager::SetUp(bool ads, bool replay) {
    // The flag is static, so the prompt comes up at most once per run, even if level 3 is started
    // again.
    if (!GM_Utils::SHOWRATEME && !isShowRate && levelCurrent == 3) {
        isShowRate = true;
        if (GM_Rate* rate = GM_Rate::CreateFromTemplate(winCanvas)) rate->Open();
    }
    if (ADSManager::ads) {
        ADSManager::ads->HideBanner();
        ADSManager::ads->ShowBanner(false);
    }
    GM_Analytics::OnPlayingGame(kGameName, levelCurrent);
    // Reset for every level; StartTutorial turns it on again only when the level has a script.
    CONFIG::isInTutorial = false;
    if (ADSManager::ads) {
        if (ads) ADSManager::ads->ShowAdsInterstitial();
        if (replay) ADSManager::ads->ShowAdsInterstitial();
    }

    // The pool must take its cars back before BuildLot asks for new ones. It also kills their
    // tweens, so an exit from the old level cannot open the win popup in this one.
    if (Unblock_Pooling* pool = Unblock_Pooling::Instance()) pool->RePooling();
    // A routine still waiting from the old level would otherwise wake up early and show the new
    // level's first step.
    if (tutorialRoutine_) StopCoroutine(tutorialRoutine_);
    tutorialRoutine_ = 0;
    // Ghosts are scene objects that the steps only point to, so they must be destroyed before the
    // list is cleared, or they would stay on the lot.
    DestroyGhosts();
    movementsTutorial.clear();
    listCars.clear();
    selected = nullptr;
    mainCarLeaving = false;

    if (ui) {
        ui->SetLevelText(levelCurrent);
        ui->OnStartupGame();
    }
    // The order matters: BuildLot records where each car belongs, FlyIn then moves the cars away,
    // and StartTutorial places its ghosts from the recorded positions.
    BuildLot();
    FlyIn();
    StartTutorial();
}

void Unblock_GameManager::Clear() {
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    if (Unblock_Pooling* pool = Unblock_Pooling::Instance()) pool->RePooling();
    DestroyGhosts();
    // With the list empty, a tutorial routine that is still waiting finds no step and shows
    // nothing.
    movementsTutorial.clear();
    listCars.clear();
}

// The manager's position is the middle of the lot, the corner shared by cells 2 and 3. With the
// manager at x = 0 and 1.8 units per cell, column 0 starts at (0 - 3) * 1.8 = -5.4 and column 5 at
// 3.6.
Vec2 Unblock_GameManager::CellCorner(int x, int y) const {
    const Vec3 p = transform().position();
    const float u = CONFIG::sizeOfOneUnit;
    return {p.x + static_cast<float>(x - CONFIG::WIDTH / 2) * u,
            p.y + static_cast<float>(y - CONFIG::HEIGHT / 2) * u};
}

SpritePtr Unblock_GameManager::SpriteOfKind(int kind) const {
    switch (kind) {
        case 1:
            return t1;
        case 2:
            return t2;
        case 3:
            return t3;
        case 4:
            return t4;
        case 5:
            return t5;
        default:
            return nullptr;
    }
}

void Unblock_GameManager::BuildLot() {
    board = Board{};
    levelMap = map ? map->getLevel(levelCurrent) : Unblock_CarMap{};
    levelMap.PrintMap([](std::string_view line) { Log::Debug(line); });
    // CellCorner reads these copies, so they must be set before the first car is placed.
    CONFIG::HEIGHT = HEIGHT;
    CONFIG::WIDTH = WIDTH;
    CONFIG::sizeOfOneUnit = sizeOfOneUnit;

    Unblock_Pooling* pool = Unblock_Pooling::Instance();
    if (!pool) {
        Log::Error("Unblock: no car pool in the scene");
        return;
    }
    Transform* holder = transform().parent();
    const float u = CONFIG::sizeOfOneUnit;
    // Taken by reference because each car keeps the address of its piece. Replacing or growing
    // levelMap.pieces while the cars are in play would leave those pointers dangling.
    for (Unblock_CarPosition& piece : levelMap.pieces) {
        if (IsOnLot(piece.x, piece.y)) board[piece.y][piece.x] = piece.pType;
        Unblock_Car* car = pool->GetCar();
        // Without a car from the pool, building stops here and the lot keeps the pieces placed so
        // far.
        if (!car) break;
        car->position = &piece;
        const Vec2 corner = CellCorner(piece.x, piece.y);
        car->transform().SetPosition({corner.x, corner.y, 0});
        car->Init(piece);
        const int length = KindLength(piece.pType);
        if (car->sr) car->sr->sprite = SpriteOfKind(piece.pType);
        car->type = KindOrientation(piece.pType) == Orientation::Vertical ? Unblock_Car::TYPE::VERTICLE
                                                                          : Unblock_Car::TYPE::HORIZONTAL;
        // Every covered cell gets the kind, not just the anchor, so that moves of other cars stop
        // at any part of this one.
        board.Write(car->listPos, piece.pType);
        listCars.push_back(car);
        car->transform().SetParent(holder, true);
        // Recorded after the change of parent and before FlyIn. The tutorial ghosts are measured
        // from it.
        car->SetPosition(car->transform().position().xy());
        // The sprite is length x 1 cells with its pivot at the bottom-left; the collider covers it.
        const Vec2 drawn =
            car->type == Unblock_Car::TYPE::HORIZONTAL ? Vec2{u * length, u} : Vec2{u, u * length};
        if (car->sr) car->sr->SetSize(drawn);
        if (car->box) {
            car->box->SetSize(drawn);
            // The box is centred on its offset while the sprite starts at its corner. For a
            // horizontal two-cell car of 3.6 x 1.8 the offset is (1.8, 0.9).
            car->box->offset = drawn * 0.5f;
        }
    }
}

// Only the pictures fly in; the board already holds the final cells. Each car starts at the
// absolute coordinate 30 or -30 on its own axis, so it arrives along its own row or column. A car
// released before it has arrived drops this tween and slides to its cell.
void Unblock_GameManager::FlyIn() {
    for (Unblock_Car* car : listCars) {
        const bool fromBelow = Random::Value() > 0.5f;
        const float from = fromBelow ? -kFlyInDistance : kFlyInDistance;
        Vec3 p = car->transform().position();
        if (car->type == Unblock_Car::TYPE::HORIZONTAL) {
            const float to = p.x;
            p.x = from;
            car->transform().SetPosition(p);
            Tw::MoveX(car->transform(), to, kFlyInSeconds);
        } else {
            const float to = p.y;
            p.y = from;
            car->transform().SetPosition(p);
            Tw::MoveY(car->transform(), to, kFlyInSeconds);
        }
    }
}

void Unblock_GameManager::StartTutorial() {
    const std::vector<ScriptStep>* script = levelCurrent == 1   ? &kScriptA
                                            : levelCurrent == 2 ? &kScriptB
                                                                : nullptr;
    if (!script) {
        if (handTutorial) handTutorial->SetActive(false);
        return;
    }
    CONFIG::isInTutorial = true;
    for (const ScriptStep& step : *script) {
        // A step that names a car outside the level is logged and left out, and the rest of the
        // script still runs.
        if (step.car < 0 || step.car >= static_cast<int>(listCars.size())) {
            Log::Error("Unblock: tutorial step names car " + std::to_string(step.car) + ", the level has " +
                       std::to_string(listCars.size()));
            continue;
        }
        movementsTutorial.push_back(std::make_unique<Movement>(*this, listCars[step.car], step.x, step.y));
    }
    for (Unblock_Car* car : listCars) {
        if (car->IsMainCar()) {
            movementsTutorial.push_back(std::make_unique<Movement>(*this, car, kExitAnchorX, kMainCarRow));
            break;
        }
    }
    // The delay of 0.6 s outlasts the fly-in of 0.5 s, so the hand appears over a car that has
    // arrived.
    tutorialRoutine_ = StartCoroutine(WaitForStartTutorial(0.6f));
}

void Unblock_GameManager::DestroyGhosts() {
    for (auto& step : movementsTutorial) {
        if (step->hintTarget) GameObject::Destroy(step->hintTarget);
        step->hintTarget = nullptr;
    }
}

// ---- tutorial ----

Unblock_GameManager::Movement* Unblock_GameManager::GetNowMovement() const {
    return movementsTutorial.empty() ? nullptr : movementsTutorial.front().get();
}

// Erasing the front frees that step, so a pointer from GetNowMovement must not be used after this
// call. When the last step goes, isInTutorial stays on, and ReadPointer accepts no further picks
// until the next SetUp.
void Unblock_GameManager::DeleteFirstMovementInTutorial() {
    if (movementsTutorial.empty()) return;
    if (movementsTutorial.front()->hintTarget) GameObject::Destroy(movementsTutorial.front()->hintTarget);
    if (handTutorial) handTutorial->SetActive(false);
    movementsTutorial.erase(movementsTutorial.begin());
    // The wait of 0.3 s is longer than a car's slide of 0.2 s, so the next hint starts from a
    // settled lot.
    if (!movementsTutorial.empty()) tutorialRoutine_ = StartCoroutine(WaitForStartTutorial(0.3f));
}

Routine Unblock_GameManager::WaitForStartTutorial(float delay) {
    co_await WaitForSeconds{delay};
    // The step is looked up after the wait, not before, because the list may have changed in the
    // meantime.
    if (Movement* step = GetNowMovement()) step->ShowTutorial(*this);
}

// ---- every frame ----

void Unblock_GameManager::Update() {
    UpdateHand();
    ReadPointer();
}

void Unblock_GameManager::UpdateHand() {
    Movement* step = GetNowMovement();
    if (!CONFIG::isInTutorial || !step || !handTutorial) return;
    // The hand repeats the drag from the car to its ghost.
    const Vec2 from = step->GetNowPosition(), target = step->GetTarget();
    Kit::SlideHand(handTutorial->transform, {from.x, from.y, 0}, {target.x, target.y, 0}, speedHandTutorial,
                   kHandArrival);
}

FreeRange Unblock_GameManager::GetLeftRightUpDown(int x, int y, Unblock_Car::TYPE type, int length) {
    return Unblock::GetLeftRightUpDown(
        board, x, y, type == Unblock_Car::TYPE::VERTICLE ? Orientation::Vertical : Orientation::Horizontal,
        length);
}

void Unblock_GameManager::ReadPointer() {
    if (!Camera::main) return;
    const Vec2 w = Camera::main->ScreenToWorldPoint(Input::mousePosition()).xy();
    // A press on a screen (bar, popup, level select) is not a pick; nor is anything once the
    // main car is on its way out.
    if (Input::GetMouseButtonDown(0) && !mainCarLeaving && !Input::IsPointerOverUI()) {
        Collider2D* hit = Physics2D::OverlapPoint(w);
        Unblock_Car* car = hit ? hit->GetComponent<Unblock_Car>() : nullptr;
        if (car) {
            Movement* step = GetNowMovement();
            // During a tutorial only the car of the current step can be picked; presses on the
            // others are ignored.
            if (!CONFIG::isInTutorial || (step && step->car == car)) {
                selected = car;
                lastPos = w;
                car->OnStartMove();
            }
        }
    }
    if (Input::GetMouseButtonUp(0) && selected) {
        // The length covers the whole drag, and the car's axis supplies only the sign. A drag of
        // (-3, 4) gives -5 for a horizontal car and 5 for a vertical one.
        float m = (w - lastPos).Length();
        const bool horizontal = selected->type == Unblock_Car::TYPE::HORIZONTAL;
        if ((horizontal && w.x < lastPos.x) || (!horizontal && w.y < lastPos.y)) m = -m;
        selected->Move(m);
    }
    // Runs after the release has disarmed the car, so the ghost disappears in the same frame.
    UpdateDragGhost();
}

bool Unblock_GameManager::PreviewAnchor(Cell& anchor) const {
    // The car's own flag tells a held car from one already released, since the manager's pointer
    // outlives the release. The anchor is written only when the result is true.
    if (!selected || !selected->selected || !selected->position || selected->listPos.empty()) return false;
    if (!Input::GetMouseButton(0) || !Camera::main) return false;
    const Vec2 d = Camera::main->ScreenToWorldPoint(Input::mousePosition()).xy() - lastPos;
    const Orientation axis =
        selected->type == Unblock_Car::TYPE::VERTICLE ? Orientation::Vertical : Orientation::Horizontal;
    const int n = DragCells(d.x, d.y, axis, CONFIG::sizeOfOneUnit);
    anchor = LandingAnchor(board, selected->listPos, selected->position->pType, n);
    return true;
}

void Unblock_GameManager::UpdateDragGhost() {
    Cell anchor{};
    // The preview must be tested first: when it succeeds, there is a selected car with at least
    // one cell, which the comparison relies on. A drag that would leave the car where it is shows
    // no ghost.
    const bool show = PreviewAnchor(anchor) && anchor != selected->listPos.front();
    if (!show) {
        if (dragGhost) dragGhost->SetActive(false);
        return;
    }
    // Made on first use and then reused. The outline must stay the first child, because it is
    // fetched by index below.
    if (!dragGhost) {
        dragGhost = GameObject::Create("DragGhost", &transform());
        dragGhost->AddComponent<SpriteRenderer>()->sortingOrder = 6;  // over the lot, under the cars
        // Its outline over the cars: the part the held car overlaps still shows where it lands.
        GameObject* frame = GameObject::Create("Frame", &dragGhost->transform);
        frame->AddComponent<SpriteRenderer>()->sortingOrder = 20;
    }
    auto* sr = dragGhost->GetComponent<SpriteRenderer>();
    // Refreshed while shown, since the one ghost serves whichever car is held.
    sr->sprite = selected->sr ? selected->sr->sprite : nullptr;
    if (selected->sr) sr->SetSize(selected->sr->size());
    // Bright enough to read as "the car goes here", pale enough not to pass for a car.
    sr->color = Color(1, 1, 1, 0.55f);
    if (Transform* frame =
            dragGhost->transform.childCount() > 0 ? dragGhost->transform.GetChild(0) : nullptr) {
        auto* outline = frame->gameObject->GetComponent<SpriteRenderer>();
        const bool vertical = selected->type == Unblock_Car::TYPE::VERTICLE;
        const int length = static_cast<int>(selected->listPos.size());
        outline->sprite = Art::LandingFrame(length, vertical, CONFIG::sizeOfOneUnit);
        outline->SetSize(vertical ? Vec2{CONFIG::sizeOfOneUnit, CONFIG::sizeOfOneUnit * length}
                                  : Vec2{CONFIG::sizeOfOneUnit * length, CONFIG::sizeOfOneUnit});
        frame->SetLocalPosition({0, 0, 0});
    }
    // Ghost and cars share the bottom-left pivot, so the cell corner can be used as it is.
    const Vec2 at = CellCorner(anchor.x, anchor.y);
    dragGhost->transform.SetPosition({at.x, at.y, 0});
    dragGhost->SetActive(true);
}

// ---- level changes ----

void Unblock_GameManager::ShowBarWithoutALevel() {
    // From the last level on, Next and Replay start nothing; the win popup hid the bar, and
    // without it Home, Restart and Skip would be out of reach.
    if (ui && ui->inGameUI) ui->inGameUI->SetActive(true);
}

void Unblock_GameManager::OnMainCarOut() {
    if (ui) ui->OpenWinUI();
}

void Unblock_GameManager::OnWinNext() {
    if (levelCurrent >= kLastLevel) {
        ShowBarWithoutALevel();
        return;
    }
    // The level number has to change first, because SetUp reads it to choose the map. From 1999
    // this starts 2000, where the test above ends the sequence.
    SetLevelCurrent(levelCurrent + 1);
    SetUp(true, false);
}

void Unblock_GameManager::OnWinReplay() {
    if (levelCurrent >= kLastLevel) {
        ShowBarWithoutALevel();
        return;
    }
    SetUp(true, false);
}

void Unblock_GameManager::OnWinVideo() {
    // The coins are added in the reward callback and not here. Without an ad service the call is
    // skipped, and the toast appears just as it does when no ad is shown.
    const bool shown =
        ADSManager::ads && ADSManager::ads->ShowRewardedAd([] { GM_Utils::AddCoin(50); }, false, false);
    if (!shown) Toast::Show("ADS is not available");
}

void Unblock_GameManager::OnRestart() {
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    SetUp(false, true);
}

void Unblock_GameManager::OnSkip() {
    // The reward runs later, from the ad service: it finds the game again in case the scene
    // has changed meanwhile.
    const bool shown = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                              [] {
                                                  SetLevelCurrent(levelCurrent + 1);
                                                  // The level number is static and advances even if
                                                  // the game's scene is gone; only the rebuild needs a
                                                  // live manager.
                                                  if (Unblock_GameManager* manager = Instance()) {
                                                      manager->SetUp(false, false);
                                                  }
                                              },
                                              false, true);
    if (!shown) Toast::Show("ADS is not available");
}

}  // namespace Velmora::Unblock
