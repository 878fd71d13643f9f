/*
 * Plays a level of the one-stroke game: loads it, lays out its pieces, turns touches into steps
 * and follows the result through undo, win and hints. OneStroke_Board decides which steps count;
 * this class keeps the line, pins, badges and buttons in line with it. SetUp must clear the pool
 * and the running coroutines before LoadLevel refills the shared state. While a finger draws, the
 * line holds one point more than the stroke has vertices, and that trailing point follows the
 * finger. A win sets IsWin, which shuts out further drawing and hints until the next load.
 */
#include "games/onestroke/OneStroke_GameManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ads/ADSManager.h"
#include "games/kit/HandTutorial.h"
#include "games/kit/StoredLevel.h"
#include "games/onestroke/OneStroke_Art.h"
#include "games/onestroke/OneStroke_SoundManager.h"
#include "games/onestroke/OneStroke_UIController.h"
#include "games/onestroke/rules/OneStroke_Layout.h"
#include "games/onestroke/rules/OneStroke_VertexIndex.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/Toast.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/time.h"

namespace Velmora::OneStroke {
namespace {

// "#" + code as an HTML colour; the house line colour when it is not one.
Color LineColour(const std::string& code) {
    const Color fallback = Color::Hex(0x5C6F99);
    // Six digits are red, green and blue; eight add alpha at the end. "FF000080" gives full red
    // with alpha 128 / 255, about 0.5. Eight hex digits just fill the 32 bits of `value`.
    if (code.size() != 6 && code.size() != 8) return fallback;
    unsigned value = 0;
    for (char c : code) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                  : -1;
        if (d < 0) return fallback;
        value = value * 16 + unsigned(d);
    }
    if (code.size() == 6) return Color::Hex(value);
    return Color(float((value >> 24) & 255) / 255.f, float((value >> 16) & 255) / 255.f,
                 float((value >> 8) & 255) / 255.f, float(value & 255) / 255.f);
}

}  // namespace

const OneStroke_Data& OneStroke_Data::Shipped() {
    static const OneStroke_Data data{Art::LevelFace("locked"), Art::LevelFace("passed"),
                                     Art::LevelFace("current")};
    return data;
}

// ---- statics ----

void OneStroke_GameManager::SetLevelCurrent(int v) {
    pLevel = v;
    // Choosing an unlocked level only selects it. A higher one also raises the stored unlock, but
    // not beyond AllLevel: with every level unlocked, asking for AllLevel + 1 selects AllLevel
    // again.
    if (v > LevelUnlock) {
        pLevel = std::min(v, AllLevel);
        LevelUnlock = pLevel;
        PlayerPrefs::SetInt(LevelUnlock_KEY, LevelUnlock);
    }
}

void OneStroke_GameManager::SetHintCount(int v) {
    hintCount = v;
    PlayerPrefs::SetInt(HintCount_KEY, v);
    if (auto* ui = OneStroke_UIController::Instance) ui->UpdateHintText(v);
}

void OneStroke_GameManager::LoadData() {
    // Read before the kit's reader is given the same key, so the answer cannot depend on what the
    // reader does with it.
    const bool firstRun = !PlayerPrefs::HasKey(GameName);
    // The kit's one reader: a damaged or out-of-range level opens the nearest real one.
    const int unlocked = Kit::LoadStoredLevel({kSceneName, GameName, LevelUnlock_KEY, AllLevel});
    if (firstRun) PlayerPrefs::SetInt(HintCount_KEY, 1);
    // Zero makes any real level count as newly unlocked, so SetLevelCurrent sets both fields and
    // writes the repaired value back.
    LevelUnlock = 0;
    SetLevelCurrent(unlocked);
    // A negative stored count becomes 0 and is saved that way.
    SetHintCount(std::max(0, PlayerPrefs::GetInt(HintCount_KEY, 1)));
}

int OneStroke_GameManager::ConvertStringToNumber(const std::string& id) {
    return OneStroke::ConvertStringToNumber(id);
}

// ---- lifecycle ----

void OneStroke_GameManager::Awake() {
    Instance = this;
    if (!data) data = &OneStroke_Data::Shipped();
}

void OneStroke_GameManager::Start() {
    // Must come first, since SetUp loads whatever level pLevel names.
    LoadData();
    SetUp(false, false);
}

void OneStroke_GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---- level start ----

void OneStroke_GameManager::SetUp(bool ads, bool replay) {
    (void)replay;
    if (ADSManager::ads) {
        ADSManager::ads->HideBanner();
        ADSManager::ads->ShowBanner(false);
    }
    // Takes back the old level's pieces before LoadLevel asks for new ones.
    if (OneStroke_Pooling::Instance) OneStroke_Pooling::Instance->ResetPool();
    if (ui) {
        if (ui->levelSelect) ui->levelSelect->gameObject->SetActive(false);
        ui->OpenSplashScreen();
    }
    // Ends a pending win popup and a running hint loop. Left alive, they would act on the next
    // level.
    StopAllCoroutines();
    if (pLevel == 3 && !GM_Utils::SHOWRATEME && ui && ui->ratebox) ui->ratebox->Open();
    LoadLevel();
    GM_Analytics::OnPlayingGame(kAnalyticsName, pLevel);
    // Levels 1 and 2 show the hint at once, without spending one. After a failed load there are no
    // edges, and StartHintLoop does nothing.
    if (pLevel == 1 || pLevel == 2) StartHintLoop();
    if (ui && levelMain) {
        if (levelDir == pLevel) ui->ShowTutorialDir();
        if (levelRepeat == pLevel) ui->ShowTutorialRepeat();
    }
    // NextLevel asks for the ad; the first start does not.
    if (ads && ADSManager::ads) ADSManager::ads->ShowAdsInterstitial();
}

void OneStroke_GameManager::LoadLevel() {
    const std::optional<std::string> text = Resources::LoadText(LevelResourceName(pLevel));

    // Everything from the previous level is cleared before the text is examined, so a failed load
    // leaves an empty board and not the old figure.
    current = nullptr;
    IsWin = false;
    if (mainLr) mainLr->SetPositionCount(0);
    listBalls.clear();
    edges.clear();
    board = OneStroke_Board{};
    // Only the pointers are dropped; the badges themselves belong to the pool.
    for (auto& row : repeatBoxes)
        for (auto*& box : row) box = nullptr;
    IsEndTutorial = true;
    hintRunning = false;
    if (handTutorial) handTutorial->gameObject->SetActive(false);
    levelMain.reset();
    loadError.clear();
    if (ui) {
        ui->UpdateBackText(0);
        ui->HideLevelMissing();
    }

    if (!text) {
        loadError = "Level not found!";
        Log::Error("OneStroke: " + LevelResourceName(pLevel) + ": Level not found!");
        if (ui) ui->ShowLevelMissing(pLevel);
        return;
    }
    LevelLoadResult loaded = ParseLevel(*text, LevelResourceName(pLevel));
    if (!loaded.ok()) {
        loadError = loaded.error;
        Log::Error("Cannot deserialize: " + loaded.error);
        if (ui) ui->ShowLevelMissing(pLevel);
        return;
    }
    levelMain = std::move(loaded.level);
    const OneStroke_Level& level = *levelMain;

    screenFactor = ScreenFactor(Screen::width, Screen::height);
    const float s = screenFactor;
    // The pieces are drawn for s = 1.6 and keep their size against the figure on any screen.
    const float pieceScale = s / 1.6f;
    auto* pool = OneStroke_Pooling::Instance;
    if (!pool) return;
    for (const Vertice& v : level.vertices) {
        OneStroke_BallAgent* ball = pool->GetBall();
        const Point p = VertexWorldPosition(v, level.graph, pLevel, s);
        ball->Init(v.id, p.x, p.y);
        ball->transform().localScale = {pieceScale, pieceScale, 1};
        ball->ShowPin(false);
        listBalls[v.id] = ball;
    }
    // The file's edge order is kept, because the hint hand follows it.
    edges = level.edges;
    board = OneStroke_Board::FromLevel(level);
    const Color lineColour = LineColour(level.color.line_tmp);
    for (const Edge& e : edges) {
        // Both ends must be listed vertices: operator[] would add a null marker for an unknown id,
        // and its position is read right after.
        OneStroke_BallAgent* a = listBalls[e.start];
        OneStroke_BallAgent* b = listBalls[e.end];
        const Vec2 pa = a->GetPosition(), pb = b->GetPosition();
        LineRenderer* line = pool->GetLine();
        line->SetPositionCount(2);
        line->SetPosition(0, {pa.x, pa.y, 0});
        line->SetPosition(1, {pb.x, pb.y, 0});
        line->startColor = line->endColor = lineColour;
        line->startWidth = line->endWidth = Art::kEdgeWidth * pieceScale;
        Log::Debug("Start: " + e.start + "-End: " + e.end + "-ID: " + std::to_string(e.id) +
                   "-Repeat: " + std::to_string(e.repeat) + "-Locked:" + (e.locked ? "True" : "False"));
        const int i = ConvertStringToNumber(e.start), j = ConvertStringToNumber(e.end);
        const Point mid = Midpoint({pa.x, pa.y}, {pb.x, pb.y});
        // An edge to be drawn once carries no badge, so its table entry stays null unless the pair
        // is listed again with a larger count.
        if (e.repeat > 1) {
            // A pair listed twice keeps one badge, so no stale number hides under it.
            OneStroke_RepeatBox* box = repeatBoxes[i][j] ? repeatBoxes[i][j] : pool->GetRepeatBox();
            box->Init(e.repeat, {mid.x, mid.y});
            box->transform().localScale = {pieceScale, pieceScale, 1};
            // Stored in both directions, so the badge is found whichever end the stroke comes
            // from.
            repeatBoxes[i][j] = repeatBoxes[j][i] = box;
        }
        if (e.locked) {
            GameObject* arrow = pool->GetArrow();
            arrow->transform.SetPosition({mid.x, mid.y, 0});
            arrow->transform.localRotation = ArrowRotation({pa.x, pa.y}, {pb.x, pb.y});
            arrow->transform.localScale = {pieceScale, pieceScale, 1};
        }
    }
    // A pair listed again with a smaller count keeps its largest: the badge shows what is owed.
    for (int i = 0; i < kTableSize; ++i)
        for (int j = 0; j < kTableSize; ++j)
            if (repeatBoxes[i][j] && i <= j) repeatBoxes[i][j]->UpdateText(board.Count(i, j));
    if (mainLr) mainLr->startWidth = mainLr->endWidth = Art::kStrokeWidth * pieceScale;
}

// ---- the stroke ----

OneStroke_BallAgent* OneStroke_GameManager::VertexAt(Vec2 world) const {
    const unsigned mask = 1u << kVertexLayer;  // `ballMask`
    // The marker whose collider holds the point (a ray of length zero).
    Collider2D* hit = Physics2D::OverlapPoint(world, mask);
    if (!hit) return nullptr;
    auto* ball = hit->GetComponent<OneStroke_BallAgent>();
    if (!ball || !ball->gameObject->activeInHierarchy()) return nullptr;
    // A pooled marker may still carry an ID, so it counts only if this level's table holds the
    // same object under that ID.
    auto it = listBalls.find(ball->ID);
    return it != listBalls.end() && it->second == ball ? ball : nullptr;
}

void OneStroke_GameManager::AddPoint(Vec2 p) {
    if (mainLr) mainLr->positions.push_back({p.x, p.y, 0});
}

// Moves the trailing point; on an empty line it does nothing.
void OneStroke_GameManager::MoveLastPoint(Vec2 p) {
    if (mainLr && mainLr->positionCount() > 0)
        mainLr->SetPosition(mainLr->positionCount() - 1, {p.x, p.y, 0});
}

void OneStroke_GameManager::RemoveLastPoint() {
    if (mainLr && mainLr->positionCount() > 0) mainLr->SetPositionCount(mainLr->positionCount() - 1);
}

void OneStroke_GameManager::ShowBadge(int i, int j) {
    OneStroke_RepeatBox* box = repeatBoxes[i][j];
    if (!box) return;
    const int count = board.Count(i, j);
    // An undo can bring a count from 0 back to 1. UpdateText never reactivates a hidden badge, so
    // that happens here first.
    if (count > 0) box->gameObject->SetActive(true);
    box->UpdateText(count);
}

bool OneStroke_GameManager::CheckEdge(OneStroke_BallAgent* a, OneStroke_BallAgent* b) {
    if (!a || !b) return false;
    // This is more than a test: when the board answers Taken, the step is already made. The caller
    // must then move `current` and extend the line, or the picture falls behind the board.
    const StepDecision d = board.CheckEdge(a->ID, b->ID);
    if (d.kind == StepKind::OneWayBackwards) {
        if (ui) ui->ShowTutorialDir();
        // Going the wrong way along a one-way edge also takes back the board's latest action. That
        // can change `current` or clear it, so callers must read it again after a false result.
        UndoMovement();
        return false;
    }
    if (d.kind != StepKind::Taken) return false;
    ShowBadge(d.i, d.j);
    if (ui) ui->UpdateBackText(int(board.UndoDepth()));
    if (auto* sound = OneStroke_SoundManager::Instance) sound->SlideSound();
    return true;
}

void OneStroke_GameManager::PressVertex(OneStroke_BallAgent* vertex) {
    if (!vertex || IsWin) return;
    if (!current) {
        if (!board.Touch(vertex->ID)) return;
        current = vertex;
        // Undoing a first vertex while the finger was down can leave a point behind; a new stroke
        // starts from an empty line.
        if (mainLr) mainLr->SetPositionCount(0);
        AddPoint(vertex->GetPosition());
        CheckWin();
        vertex->ShowPin(true);
        if (ui) ui->UpdateBackText(int(board.UndoDepth()));
        return;
    }
    // With a stroke under way, a press counts only if an edge leads there from its end, so a
    // figure can be drawn by tapping as well as dragging.
    if (CheckEdge(current, vertex)) {
        vertex->ShowPin(true);
        current = vertex;
        AddPoint(vertex->GetPosition());
        CheckWin();
    }
}

void OneStroke_GameManager::Update() {
    if (IsWin) return;
    const Vec3 w3 = Camera::main ? Camera::main->ScreenToWorldPoint(Input::mousePosition()) : Vec3{};
    const Vec2 finger{w3.x, w3.y};
    if (Input::GetMouseButtonDown()) {
        if (Input::IsPointerOverUI()) {
            // Remembered until release, so sliding off a button onto the board does not draw.
            isClickUI = true;
        } else {
            isClickUI = false;
            // The vertex is handled before the trailing point is added. In the other order the
            // vertex would be appended after the finger's point and the line would bend through
            // it.
            if (OneStroke_BallAgent* vertex = VertexAt(finger)) PressVertex(vertex);
            if (current && !IsWin) AddPoint(finger);  // the trailing point
        }
    }
    // A press that began on a button never draws: the stroke has no trailing point then.
    if (Input::GetMouseButton() && !isClickUI && !IsWin) {
        OneStroke_BallAgent* vertex = VertexAt(finger);
        if (vertex && current && CheckEdge(current, vertex)) {
            current = vertex;
            // The trailing point is fixed on the vertex and a new one is added there. A line of A
            // and finger becomes A, B, B, and the move below turns it into A, B, finger.
            MoveLastPoint(vertex->GetPosition());
            AddPoint(vertex->GetPosition());
            vertex->ShowPin(true);
            // At a win the stroke ends on its last vertex, without a trailing point.
            if (CheckWin()) RemoveLastPoint();
        }
        // `current` is tested again because CheckEdge may have undone the first vertex.
        if (current && !IsWin) MoveLastPoint(finger);
    }
    if (Input::GetMouseButtonUp()) {
        // Drops the trailing point so that the line ends on its last vertex. After a win it is
        // already gone, and a press on a button never added one.
        if (current && !isClickUI && !IsWin) RemoveLastPoint();
        isClickUI = false;
    }
    if (Input::GetKeyDown(Key::Space)) UndoMovement();
}

void OneStroke_GameManager::UndoMovement() {
    std::optional<StrokeAction> action = board.UndoMovement();
    if (!action) {
        Log::Debug("Cannot move back");
        if (ui) ui->ShowNotify("You cannot Undo this movement");
        return;
    }
    auto find = [this](const std::string& id) -> OneStroke_BallAgent* {
        auto it = listBalls.find(id);
        return it == listBalls.end() ? nullptr : it->second;
    };
    OneStroke_BallAgent* reached = find(action->to);
    // A vertex the stroke still passes through keeps its pin.
    const auto& path = board.Path();
    // The path is read after the board's undo. With A, B, C, A, taking back the last step still
    // leaves A at the front, so its pin stays.
    const bool stillOnPath = std::find(path.begin(), path.end(), action->to) != path.end();
    if (reached && !stillOnPath) reached->ShowPin(false);
    // Right with or without a finger down. At rest, A, B becomes A. While drawing, A, B, finger
    // becomes A, B, and the B point then serves as the trailing point, which Update moves to the
    // finger.
    RemoveLastPoint();
    if (action->kind == StrokeAction::Kind::FirstVertex) {
        current = nullptr;
    } else {
        // The stroke ends again where the undone step began, and the edge's badge shows the
        // restored count.
        current = find(action->from);
        ShowBadge(action->i, action->j);
    }
    if (ui) ui->UpdateBackText(int(board.UndoDepth()));
}

bool OneStroke_GameManager::CheckWin() {
    if (!board.CheckWin()) return false;
    Log::Debug("WIN");
    // Set before the event goes out, so listeners already see the level as won.
    IsWin = true;
    // Reaches the markers that subscribed in Init and starts their pulse.
    GameWinEvent.Invoke();
    StartCoroutine(OpenWinPopup());
    return true;
}

Routine OneStroke_GameManager::OpenWinPopup() {
    // Leaves time for the markers' pulse of 0.8 seconds before the popup covers the figure.
    co_await WaitForSeconds{1.5f};
    if (ui) ui->ShowWinPopup();
}

void OneStroke_GameManager::NextLevel() {
    // SetUp reads pLevel, so the level changes first. After the last level the same one is loaded
    // again.
    SetLevelCurrent(pLevel + 1);
    SetUp(true, false);
}

// ---- hint ----

void OneStroke_GameManager::ShowHint() {
    // The win popup is already on its way: a hint now would cancel it and the win with it.
    if (IsWin) return;
    IsEndTutorial = true;
    StopAllCoroutines();
    // A stopped coroutine never reaches its own clean-up, so the flag is cleared here.
    hintRunning = false;
    if (hintCount > 0) {
        // The hint is paid for before the hand starts; one earned through an ad leaves the count
        // alone.
        SetHintCount(hintCount - 1);
        StartHintLoop();
        return;
    }
    // The ad may finish after this object is gone or the level is won. The callback therefore
    // checks the token before it touches any member.
    std::weak_ptr<void> alive = AliveToken();
    const bool started = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                                [this, alive] {
                                                    if (!alive.expired() && !IsWin) StartHintLoop();
                                                },
                                                false, false);
    if (!started && Toast::Instance) Toast::Show("ADS is not available");
}

void OneStroke_GameManager::StartHintLoop() {
    if (edges.empty() || !handTutorial) return;
    StartCoroutine(HintLoop());
}

// Moves the hand along the edges in file order, over and over, until IsEndTutorial is set or the
// edges are gone. For edges A-B and B-C it starts at A, visits B and C, jumps back to A and rests
// there for a second. Only the end of each later edge is used, so the hand follows the figure when
// each edge begins where the one before it ended.
Routine OneStroke_GameManager::HintLoop() {
    auto at = [this](const std::string& id) -> Vec3 {
        auto it = listBalls.find(id);
        // An unknown vertex id sends the hand to the origin.
        if (it == listBalls.end()) return {};
        const Vec2 p = it->second->GetPosition();
        return {p.x, p.y, 0};
    };
    size_t index = 0;
    handTutorial->SetPosition(at(edges[0].start));
    Vec3 target = at(edges[0].end);
    // Cleared only now, because LoadLevel and ShowHint leave it true and the loop would stop on
    // its first pass.
    IsEndTutorial = false;
    hintRunning = true;
    handTutorial->gameObject->SetActive(true);
    for (;;) {
        if (IsEndTutorial || edges.empty()) {
            handTutorial->gameObject->SetActive(false);
            hintRunning = false;
            co_return;
        }
        // The step is speed times frame time, so the hand's pace does not depend on the frame
        // rate.
        handTutorial->SetPosition(
            Kit::StepToward(handTutorial->position(), target, speedMoveTutorial * Time::deltaTime));
        if (Vec3::Distance(handTutorial->position(), target) >= 0.02f) {
            co_await NextFrame{};
            continue;
        }
        // Within 0.02 units the hand is put exactly on the vertex, so small remainders do not add
        // up along the way.
        handTutorial->SetPosition(target);
        ++index;
        if (index < edges.size()) {
            target = at(edges[index].end);
            co_await NextFrame{};
            continue;
        }
        index = 0;
        handTutorial->SetPosition(at(edges[0].start));
        target = at(edges[0].end);
        co_await WaitForSeconds{1.f};
    }
}

}  // namespace Velmora::OneStroke
