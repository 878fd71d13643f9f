/*
 * Turns the stored level number into a playable board and decides when it is won. Start restores
 * the number, records how the scene laid the board out and calls GenerateBoard, which takes
 * squares from the pool, places them by the level's map and passes the remaining map layers to the
 * shapes container. From then on GameMaster::checkWin drives GameMaster_CheckWin, which moves the
 * static state to WIN and starts the coroutine that opens the win panel. NextLevel runs the same
 * build again.
 */
#include "games/jigsaw/Board.h"

#include <algorithm>

#include "ads/ADSManager.h"
#include "games/jigsaw/GameMaster.h"
#include "games/jigsaw/PoolingSystem.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/ShapesContainer.h"
#include "games/jigsaw/SquareBoard.h"
#include "games/jigsaw/UIBurst.h"
#include "games/jigsaw/UIController.h"
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/kit/StoredLevel.h"
#include "hub/GM_Analytics.h"
#include "hub/SoundManager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/tweens_on.h"

namespace Velmora::Jigsaw {

// Both steps have to pass: the text must parse as a tiled map, and that map must make a valid
// level. On either failure the result is nullopt and `model` is left as it was.
std::optional<TiledMap> LevelUtility::GetTiledMap(int pLevel, JigsawLevel* model) {
    const std::string name = LevelResourceName(pLevel);
    const std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Log::Error("Level not found! " + name);
        return std::nullopt;
    }
    TiledMapReadResult read = ReadTiledMap(*text, name);
    // A parse error is wrapped in a LevelLoadResult, so the one check below covers both kinds of
    // failure.
    LevelLoadResult r =
        read.ok() ? LevelFromTiledMap(*read.map, name) : LevelLoadResult{std::nullopt, read.error};
    if (!r.ok()) {
        Log::Error("Error: " + r.error);
        return std::nullopt;
    }
    if (model) *model = std::move(*r.level);
    return std::move(read.map);
}

// Out of range values are pulled in: 0 becomes 1, and kLevelCount + 1 becomes kLevelCount.
void Board::SetPLevel(int value) {
    level = std::clamp(value, 1, kLevelCount);
    PlayerPrefs::SetInt(kGameKey, level);
}

void Board::Start() {
    // The key is its own first-run marker: "Jigsaw" = 1 when it is missing.
    level = Kit::LoadStoredLevel({kSceneName, kGameKey, kGameKey, kLevelCount});
    // The event is static and outlives the scene while the callback holds `this`, so Unsubscribe
    // has to run before the board goes away.
    GameMaster::checkWin.Subscribe(this, [this] { GameMaster_CheckWin(); });
    subscribed_ = true;
    currentRectTransform = &transform();
    siblingIndex = transform().GetSiblingIndex();
    canvasGroup = GetComponent<CanvasGroup>();
    startParent = transform().parent();
    // GenerateBoard overwrites sizeBlock with the level's own size. Each build starts from this
    // saved copy; otherwise one level's scaling would feed into the next.
    sizeBlockBegin = sizeBlock;
    startPosition = transform().anchoredPosition;
    GenerateBoard();
    if (ADSManager::ads) ADSManager::ads->ShowBanner(false);
}

// Disabling and destroying both lead here; the flag turns a second call into nothing.
void Board::Unsubscribe() {
    if (subscribed_) GameMaster::checkWin.Unsubscribe(this);
    subscribed_ = false;
}

void Board::OnDisable() {
    Unsubscribe();
}

void Board::OnDestroy() {
    Unsubscribe();
}

void Board::GenerateBoard() {
    GM_Analytics::OnPlayingGame(kGameKey, level);
    // The first build only sets the flag, so entering the game shows no interstitial; later builds
    // request one.
    if (!isAds)
        isAds = true;
    else if (ADSManager::ads)
        ADSManager::ads->ShowAdsInterstitial();
    PoolingSystem* pool = PoolingSystem::Instance();
    pool->ResetPool();
    // The state is static, so a WIN left by the previous board would make GameMaster_CheckWin
    // return at once on this one.
    state = STATE::NONE;
    // These lists point at pooled squares, so they are emptied along with the pool reset, before
    // new squares are requested.
    groundsList.clear();
    layerMatrix.clear();
    W = H = 0;
    if (shapesContainer) shapesContainer->ClearAllShapes();
    JigsawLevel model;
    std::optional<TiledMap> map = LevelUtility::GetTiledMap(level, &model);
    loadError.clear();
    if (!map) {
        // An empty board: the screens still work and Home leads back to the hub.
        loadError = "Jigsaw/lvl" + std::to_string(level) + " cannot be read";
        tiledMap = TiledMap{};
        levelData = JigsawLevel{};
        if (UIController* ui = UIController::Instance()) ui->SetupUI(level);
        return;
    }
    tiledMap = std::move(*map);
    levelData = std::move(model);
    W = tiledMap.width;
    H = tiledMap.height;
    const Vec2 rect = transform().sizeDelta;
    const BoardGeometry g = ComputeGeometry(rect.x, rect.y, sizeBlockBegin, pixelPerUnit, W, H);
    scale = g.scale;
    sizeBlock = g.sizeBlock;
    offsetBoard = {g.offsetBoard.x, g.offsetBoard.y};
    layerMatrix.assign(static_cast<size_t>(H),
                       std::vector<std::array<SquareBoard*, 2>>(static_cast<size_t>(W), {nullptr, nullptr}));
    // Layer 0 is ground and layer 1 is blocks. Ground goes first because a block looks up the
    // ground square beneath it. Map rows are flipped: with H = 5, board row y = 4 reads map row 0.
    for (int layer = 0; layer < 2 && layer < static_cast<int>(tiledMap.layers.size()); ++layer)
        for (int y = H - 1; y >= 0; --y)
            for (int x = 0; x < W; ++x) {
                // Rows of the map run from the top: row H - 1 - y.
                if (tiledMap.layers[static_cast<size_t>(layer)].At(x, H - 1 - y) < 1) continue;
                SquareBoard* square = pool->GetSquareBoard();
                square->transform().SetParent(parentBoard, false);
                square->gameObject->SetActive(true);
                const Point2 p = g.SquarePosition(x, y, pixelPerUnit);
                square->SetPosition(p.x, p.y, 0);
                square->transform().localScale = {scale, scale, 1};
                square->x = x;
                square->y = y;
                if (layer == 0) {
                    square->SetValue(0);
                    square->gameObject->name = "Ground";
                    square->SetFixedTypeSquare(TypeSquare::NONE);
                    groundsList.push_back(square);
                } else {
                    // The ground under a block is marked FIXED too, undoing the NONE it got in the
                    // first pass.
                    if (SquareBoard* ground = layerMatrix[static_cast<size_t>(y)][static_cast<size_t>(x)][0])
                        ground->SetFixedTypeSquare(TypeSquare::FIXED);
                    square->gameObject->name = "Block";
                    square->SetValue(2);
                    square->SetFixedTypeSquare(TypeSquare::FIXED);
                }
                layerMatrix[static_cast<size_t>(y)][static_cast<size_t>(x)][static_cast<size_t>(layer)] =
                    square;
            }
    if (shapesContainer) {
        // Layers from 2 on hold one shape each, numbered from 0: layer 4 becomes shape 2.
        for (size_t i = 2; i < tiledMap.layers.size(); ++i)
            shapesContainer->CreatNewShape(tiledMap.layers[i].data, H, W, static_cast<int>(i) - 2);
        shapesContainer->AnimationShapesContainer();
    }
    if (UIController* ui = UIController::Instance()) ui->SetupUI(level);
}

void Board::NextLevel() {
    // On the last level the clamp gives the same number back, so that level is built again.
    SetPLevel(level + 1);
    GenerateBoard();
}

void Board::ResetParent() {
    // A tween still running would overwrite the values restored below.
    Tweens::Kill(&transform());
    if (shapesContainer && shapesContainer->storeShapes)
        shapesContainer->storeShapes->gameObject->SetActive(true);
    transform().localScale = {1, 1, 1};
    // The parent comes first, because the sibling index and the anchored position are both
    // relative to it.
    if (startParent) transform().SetParent(startParent, false);
    transform().SetSiblingIndex(siblingIndex);
    transform().anchoredPosition = startPosition;
}

// Bounds come from layerMatrix itself, so before a build or after a failed load each lookup gives
// null. A cell inside the board without ground gives null as well.
SquareBoard* Board::GroundAt(int x, int y) const {
    if (y < 0 || y >= static_cast<int>(layerMatrix.size())) return nullptr;
    const auto& row = layerMatrix[static_cast<size_t>(y)];
    if (x < 0 || x >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<size_t>(x)][0];
}

void Board::GameMaster_CheckWin() {
    // A further event during the wait for the win panel would otherwise start a second coroutine.
    if (state == STATE::WIN) return;
    // An empty shape list doesn't count as solved, so a board whose level failed to load can't be
    // won.
    if (shapesContainer && !shapesContainer->listShapes.empty() && shapesContainer->CheckWin()) {
        state = STATE::WIN;
        ScaleGround(true);
        if (confettiParticle) confettiParticle->Play();
        StartCoroutine(WaitForCreateBoard());
        return;
    }
    state = STATE::NONE;
    ScaleGround(false);
}

// Sizes are multiples of the board's scale: at scale 1.2 a win grows the squares to 1.56. The
// other branch stops that tween before setting the plain scale, or the tween would go on changing
// it.
void Board::ScaleGround(bool win) {
    for (SquareBoard* square : groundsList) {
        if (win) {
            Tw::Scale(square->transform(), Vec3{1.3f * scale, 1.3f * scale, 1}, 0.2f);
            square->SetActiveHighLight(false);
        } else {
            Tweens::Kill(&square->transform());
            square->transform().localScale = {scale, scale, 1};
        }
    }
}

// The first wait outlasts the 0.2 s growth of the squares, so the sound follows it. The panel
// opens 1.9 s after the win.
Routine Board::WaitForCreateBoard() {
    co_await WaitForSeconds{0.4f};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayVFX(sound->Jigsaw_winGame);
    co_await WaitForSeconds{1.5f};
    if (UIController* ui = UIController::Instance()) ui->ShowWin();
}

}  // namespace Velmora::Jigsaw
