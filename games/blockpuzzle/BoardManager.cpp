/*
 * Lays out the squares, fills them for the tutorial, finds and clears full lines, keeps the score
 * and resets everything for a new game. A square carries two separate marks: isSet, which scoring
 * reads, and currentTile, which the preview run from Update reads. OnGenerate has to come first,
 * because the tutorial, the checks and the clearing all index squareBoards. CheckFilledRow adds
 * the score at once but leaves the emptying to ClearLine coroutines, so squares can stay set for a
 * moment after the score has changed.
 */
#include "games/blockpuzzle/BoardManager.h"

#include "ads/ADSManager.h"
#include "games/blockpuzzle/InventoryStored.h"
#include "games/blockpuzzle/PoolingSystem.h"
#include "games/blockpuzzle/Shape.h"
#include "games/blockpuzzle/ShapeTile.h"
#include "games/blockpuzzle/SquareBoard.h"
#include "games/blockpuzzle/UIController.h"
#include "games/kit/HandTutorial.h"
#include "games/kit/rules/TiledMap.h"
#include "hub/SoundManager.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/tweens_on.h"

namespace Velmora::BlockFit {

void BoardManager::Awake() {
    Instance = this;
    boardGameRectTransform = &transform();
}

// The test keeps a newer board registered if it woke before this one was destroyed.
void BoardManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BoardManager::SetSCORE(int value) {
    _scoreCurrent = value;
    if (ui) ui->SetScore(value);
}

BoardGeometry BoardManager::Geometry() const {
    BoardGeometry g;
    g.W = W;
    g.H = H;
    g.sizeUnit = sizeUnit;
    g.spacing = spacing;
    g.paddingX = paddingX;
    g.paddingY = paddingY;
    return g;
}

void BoardManager::Start() {
    // Recorded before anything can move the board: the game-over screen re-parents it, and
    // RestoreBoardObject needs these two values to bring it back.
    startParent = transform().parent();
    startPos = transform().anchoredPosition;
    OnGenerate();
    if (skipTutorial || PlayerPrefs::HasKey(GAME)) {
        if (inventoryStored) inventoryStored->SpawnInventories();
        if (ui && ui->TutorialOb) ui->TutorialOb->gameObject->SetActive(false);
        if (handTutorial) handTutorial->SetActive(false);
    } else {
        // Only the key's presence is tested, so 0 serves as well as any value. It is written as
        // the tutorial begins, so leaving halfway still counts as having seen it.
        PlayerPrefs::SetInt(GAME, 0);
        isTutorial = true;
        OnGenerateTutorial(1);
        if (ui && ui->TutorialOb) ui->TutorialOb->gameObject->SetActive(true);
        if (inventoryStored && tutorial) inventoryStored->SpawnInventories(*tutorial);
        if (ui && tutorial) ui->SetTutorialText(tutorial->tutorialText);
    }
    SetSCORE(0);
    if (ADSManager::ads) ADSManager::ads->ShowBanner(false);
}

void BoardManager::OnGenerate() {
    const BoardGeometry g = Geometry();
    offset = g.Offset();
    // The grid gets its full size, filled with null, before the template check. Without a template
    // the rows still exist but hold no squares, which is why readers test each pointer.
    squareBoards.assign(size_t(H), std::vector<SquareBoard*>(size_t(W), nullptr));
    if (!squareTemplate || !parentBoard) return;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            GameObject* o = Instantiate(squareTemplate, parentBoard);
            o->name = "Square " + std::to_string(x) + "," + std::to_string(y);
            o->transform.anchoredPosition = g.SquarePosition(x, y);
            SquareBoard* square = o->GetComponent<SquareBoard>();
            square->X = x;
            square->Y = y;
            squareBoards[size_t(y)][size_t(x)] = square;
        }
}

// A missing or unreadable map is logged and not fatal: the board stays empty and the hand is still
// set up below.
void BoardManager::OnGenerateTutorial(int pLevel) {
    const std::string path = std::string(kTutorialMapPrefix) + std::to_string(pLevel);
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Block Puzzle: the tutorial map " + path +
                   " is missing; the tutorial starts on an empty board");
    } else {
        TiledMapReadResult read = ReadTiledMap(*text, path);
        // Starts as the reader's error; TutorialGrid can replace it through the pointer, and a map
        // without layers gets its own text, so the single log line below serves all three
        // failures.
        std::string why = read.error;
        std::optional<Grid> grid;
        if (read.ok() && !read.map->layers.empty())
            grid = TutorialGrid(read.map->layers[0].data, read.map->width, read.map->height, &why);
        else if (read.ok())
            why = path + ": the map has no layer";
        if (!grid) {
            Log::Error("Block Puzzle: " + why + "; the tutorial starts on an empty board");
        } else {
            PlaceTiles(*grid);
        }
    }
    if (handTutorial && inventoryStored && inventoryStored->inventories.size() > 1 &&
        squareBoards.size() > size_t(kTutorialTargetY) && squareBoards[kTutorialTargetY][kTutorialTargetX]) {
        handTutorial->SetActive(true);
        Transform* hand = &handTutorial->transform;
        Transform* space = hand->parent();
        // The hand loops in its parent's space, while the slot and the target square have other
        // parents, so both ends go through world space first. Without a parent, world and local
        // are the same.
        auto local = [space](const Transform& t) {
            Vec3 w = t.position();
            Vec2 p = space ? space->InverseTransformPoint({w.x, w.y}) : Vec2{w.x, w.y};
            return Vec3{p.x, p.y, 0};
        };
        Kit::LoopHandLocal(*hand, local(*inventoryStored->inventories[1]),
                           local(squareBoards[kTutorialTargetY][kTutorialTargetX]->transform()), 1.f,
                           Kit::HandLoop::Restart);
    }
}

void BoardManager::PaintTile(ShapeTile& tile, int color) const {
    if (tileSprites.empty() || !tile.image) return;
    const size_t n = tileSprites.size();
    // The double remainder keeps the index in range for negative colours too: with 5 sprites, 7
    // gives 2 and -1 gives (-1 + 5) % 5 = 4.
    const size_t i = size_t(((color % int(n)) + int(n)) % int(n));
    tile.image->sprite = tileSprites[i];
    tile.tint = i < tileColors.size() ? tileColors[i] : Color::White();
}

void BoardManager::PlaceTiles(const Grid& grid, int color) {
    PoolingSystem* pool = PoolingSystem::Instance;
    if (!pool) return;
    for (int y = 0; y < H && y < kBoardSize; ++y)
        for (int x = 0; x < W && x < kBoardSize; ++x) {
            SquareBoard* square = squareBoards[size_t(y)][size_t(x)];
            if (!grid.Occupied(x, y) || !square || square->isSet) continue;
            ShapeTile* tile = pool->GetTile();
            // When the pool has no tile to give, filling stops here and the tiles already placed
            // stay.
            if (!tile) return;
            tile->gameObject->SetActive(true);
            tile->ActiveShadow(false);
            // The automatic colour changes every four columns and shifts by three per row: in row
            // 2, columns 0-3 get 6 % 5 = 1, columns 4-7 get 2 and columns 8-9 get 3.
            PaintTile(*tile, color >= 0 ? color : (y * 3 + x / 4) % 5);
            tile->SetNativeSize();
            tile->currentSquare = square;
            tile->SetNewPosition();
        }
}

Vec2 BoardManager::DragScreenPoint(const Shape& shape, Fit at) const {
    const BoardGeometry g = Geometry();
    const ShapeData& d = shape.shapeData;
    // Board-local: the shape's centre goes where its top-left cell's square minus that cell's
    // place in the shape; the finger is below it by the lift and the shape's own shift.
    const Vec2 centre = g.SquarePosition(at.column, at.row) - g.TilePosition(d.W, d.H, 0, 0);
    const Vec2 finger = centre - shape.offset - Vec2{0, Shape::kDragLift};
    // The finger point is still in the board's space, so the board's own transform is applied
    // before the canvas-to-screen step.
    const Vec2 canvasPoint = transform().TransformPoint(finger);
    return Canvas::CanvasToScreen(canvasPoint);
}

Grid BoardManager::OccupiedGrid() const {
    Grid g;
    for (const auto& row : squareBoards)
        for (const SquareBoard* s : row)
            if (s && s->Occupied()) g.Set(s->X, s->Y, true);
    return g;
}

// Asks only for a linked tile and not for isSet, so a shape still being dragged can complete a
// line in the preview.
Grid BoardManager::LinkedGrid() const {
    Grid g;
    for (const auto& row : squareBoards)
        for (const SquareBoard* s : row)
            if (s && s->currentTile) g.Set(s->X, s->Y, true);
    return g;
}

// Only the tile's centre is tested, not its extent. If two areas hold the point, the lower y wins,
// then the lower x.
SquareBoard* BoardManager::FreeSquareUnder(const ShapeTile& tile) const {
    const Vec3 p = tile.transform().position();
    for (const auto& row : squareBoards)
        for (SquareBoard* s : row) {
            if (!s || s->isSet) continue;
            auto* area = s->GetComponent<Collider2D>();
            if (area && area->OverlapPoint({p.x, p.y})) return s;
        }
    return nullptr;
}

void BoardManager::CheckFilledRow() {
    for (auto& row : squareBoards)
        for (SquareBoard* s : row)
            if (s && !s->isSet) s->SetActive(false);
    Grid set;
    for (const auto& row : squareBoards)
        for (const SquareBoard* s : row)
            if (s && s->isSet) set.Set(s->X, s->Y, true);
    // All full lines come from one snapshot taken before any square is emptied, so a crossing row
    // and column both count although they share a square.
    const Lines lines = FullLines(set);
    // Stored before the early return, so a check that finds nothing also replaces the previous
    // result.
    lastCleared = lines;
    if (lines.empty()) return;
    linesCleared += lines.count();
    const int gained = LineScore(lines);
    SetSCORE(SCORE() + gained);
    if (ui) ui->PopupAnim(gained);
    for (int x : lines.columns) DestroyColumn(x);
    for (int y : lines.rows) DestroyRow(y);
    if (SoundManager* s = SoundManager::Instance()) s->PlayVFX(s->BlockPuz_Destroy);
}

void BoardManager::DestroyColumn(int x) {
    StartCoroutine(ClearLine(true, x));
}
void BoardManager::DestroyRow(int y) {
    StartCoroutine(ClearLine(false, y));
}

// Empties one line square by square, with a pause before each square but the first: ten squares
// take nine pauses of 0.02, about 0.18 seconds. Lines cleared together run side by side, so a
// crossing square is visited twice; the second visit finds currentTile already null and destroys
// nothing.
Routine BoardManager::ClearLine(bool column, int index) {
    ++clearing_;
    const int n = column ? H : W;
    for (int i = 0; i < n; ++i) {
        if (i > 0) co_await WaitForSeconds{kClearStep};
        const int x = column ? index : i, y = column ? i : index;
        if (y < 0 || y >= int(squareBoards.size()) || x < 0 || x >= int(squareBoards[size_t(y)].size()))
            continue;
        SquareBoard* square = squareBoards[size_t(y)][size_t(x)];
        if (!square) continue;
        square->isSet = false;
        square->SetActive(false);
        square->ForgetCounted();
        if (ShapeTile* tile = square->currentTile; tile && !tile->isDestroyed) tile->DestroyTile();
        square->currentTile = nullptr;
    }
    // Lowered before SetSafeShape, so ClearingCount is already zero during the call made by the
    // last line to finish. With several lines the call comes once per line, and the earlier ones
    // may see a board still partly full.
    --clearing_;
    if (inventoryStored) inventoryStored->SetSafeShape();
}

// Collects the marks first and then sets every linked tile on or off, so tiles whose line is no
// longer full lose their light and crossing lines don't undo each other. Marks are indexed y * W +
// x: with W = 10, square (3, 2) is entry 23.
void BoardManager::CheckCanFilledRow() {
    const Lines lines = FullLines(LinkedGrid());
    std::vector<bool> lit(size_t(W * H), false);
    for (int x : lines.columns)
        for (int y = 0; y < H; ++y) lit[size_t(y * W + x)] = true;
    for (int y : lines.rows)
        for (int x = 0; x < W; ++x) lit[size_t(y * W + x)] = true;
    for (auto& row : squareBoards)
        for (SquareBoard* s : row)
            if (s && s->currentTile && !s->currentTile->isDestroyed)
                s->currentTile->HighLight(lit[size_t(s->Y * W + s->X)]);
}

// Only switches light on. The next Update sets it again from the preview, so it lasts only while
// the column is full.
void BoardManager::HighLightColumn(int x) {
    for (int y = 0; y < H; ++y)
        if (SquareBoard* s = squareBoards[size_t(y)][size_t(x)];
            s && s->currentTile && !s->currentTile->isDestroyed)
            s->currentTile->HighLight(true);
}

void BoardManager::HighLightRow(int y) {
    for (SquareBoard* s : squareBoards[size_t(y)])
        if (s && s->currentTile && !s->currentTile->isDestroyed) s->currentTile->HighLight(true);
}

void BoardManager::RestoreBoardObject() {
    Transform* t = &transform();
    // A shrink or move still running would overwrite the scale and position set below.
    Tweens::Kill(t);
    t->localScale = {1, 1, 1};
    if (startParent) {
        t->SetParent(startParent, false);
        // A fixed place among the siblings, not one recorded in Start; changing the order of the
        // scene's children means changing this number too.
        t->SetSiblingIndex(2);
    }
    t->anchoredPosition = startPos;
}

void BoardManager::ReplayGame() {
    if (ADSManager::ads) ADSManager::ads->ShowAdsInterstitial();
    RestoreBoardObject();
    StopAllCoroutines();
    // Stopped ClearLine routines never reach their own decrement, so the count has to be zeroed by
    // hand.
    clearing_ = 0;
    if (inventoryStored) inventoryStored->CancelLoseWait();
    if (PoolingSystem::Instance) PoolingSystem::Instance->ResetPooling();
    for (auto& row : squareBoards)
        for (SquareBoard* s : row) {
            if (!s) continue;
            s->SetActive(false);
            s->isSet = false;
            // The pool has just been reset, so the old links must go, or the preview would go on
            // lighting tiles that no longer belong to these squares.
            s->currentTile = nullptr;
            s->ForgetCounted();
        }
    // A new game scores from 0: the last game's score has been paid already.
    SetSCORE(0);
    drops = 0;
    linesCleared = 0;
    if (isTutorial) {
        isTutorial = false;
        if (ui) {
            ui->SetTutorialText("");
            ui->SetOffTutorial();
        }
        if (handTutorial) handTutorial->SetActive(false);
    }
    // Comes last, so the new shapes start against an emptied board and zeroed counters.
    if (inventoryStored) inventoryStored->SpawnInventories();
}

}  // namespace Velmora::BlockFit
