/*
 * Builds the game's scene in code and registers it together with ready-made views of it.
 * BuildGameScene creates the canvases, pool, board, store, header and win panel and connects them
 * by plain pointers; the pool receives the template functions and makes its objects with them. The
 * views store a level number first, since Board::Start reads it, then build the same scene and
 * perhaps add a scripted finger or a delayed action. GrabPoint and DropPoint work out where a
 * pointer must press and let go, for that finger and for the robot player.
 */
#include "games/jigsaw/Jigsaw_Scene.h"

#include <algorithm>
#include <string>

#include "games/jigsaw/Board.h"
#include "games/jigsaw/Jigsaw_Art.h"
#include "games/jigsaw/PoolingSystem.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/ShapeTile.h"
#include "games/jigsaw/ShapesContainer.h"
#include "games/jigsaw/SquareBoard.h"
#include "games/jigsaw/UIBurst.h"
#include "games/jigsaw/UIController.h"
#include "games/jigsaw/WinComponent.h"
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/kit/WinScreen.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "hub/HubArt.h"
#include "hub/MenuPanel.h"
#include "hub/Toast.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/tweens_on.h"

namespace Velmora::Jigsaw {
namespace {

using Kit::UI::FaceButton;
using Kit::UI::Label;
using Kit::UI::Node;
using Kit::UI::Picture;

const Color kAccent = Kit::GameAccent("jigsaw");
// The board's pitch is the shapes' own cell, so a dragged shape at the board's scale lines up.
constexpr float kPitch = kShapeCell;
// Half a cell each: a tile's box overlaps at most one square's box when the tile is anywhere
// within 40 units of that square's centre, and none when it is half a cell (41.5) off.
constexpr float kColliderSide = 40;

GameObject* SquareTemplate(Transform* parent) {
    GameObject* o = GameObject::CreateUI("Square", parent);
    o->transform.sizeDelta = {float(Art::kSquarePixels), float(Art::kSquarePixels)};
    auto* image = o->AddComponent<UIImage>();
    // The squares ignore the pointer, so they can't take a press meant for a shape.
    image->raycastTarget = false;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    // With a pitch of 83, neighbouring boxes of 40 leave a gap of 43. A tile's box is narrower
    // than that, so it can't touch two squares at once.
    box->SetSize({kColliderSide, kColliderSide});
    auto* square = o->AddComponent<SquareBoard>();
    square->squareImage = image;
    // The order matters: Board::GenerateBoard sets value 0 for ground and 2 for a block.
    square->sprite = {Art::GroundSquare(), Art::GroundSquare(), Art::BlockSquare()};
    const float side = float(Art::kSquarePixels + 16);
    square->highLight = Picture(&o->transform, "HighLight", {{side, side}}, Art::HighLight())->gameObject;
    square->highLight->SetActive(false);
    return o;
}

GameObject* TileTemplate(Transform* parent) {
    GameObject* o = GameObject::CreateUI("Tile", parent);
    o->transform.sizeDelta = {float(Art::kSquarePixels), float(Art::kSquarePixels)};
    auto* tile = o->AddComponent<ShapeTile>();
    const float shadow = float(Art::kSquarePixels + 12);
    // Created before the image, so it is drawn underneath; it hangs 9 units lower.
    tile->shadow =
        Picture(&o->transform, "Shadow", {{shadow, shadow}, {0, -9}}, Art::TileShadow())->gameObject;
    tile->image = Picture(&o->transform, "Image", {{float(Art::kSquarePixels), float(Art::kSquarePixels)}},
                          Art::Tile(0));
    tile->image->raycastTarget = true;  // the shape is picked up by its tiles
    tile->rectt = &o->transform;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize({kColliderSide, kColliderSide});
    return o;
}

GameObject* ShapeTemplate(Transform* parent) {
    GameObject* o = GameObject::CreateUI("Shape", parent);
    auto* shape = o->AddComponent<Shape>();
    shape->group = o->AddComponent<CanvasGroup>();
    return o;
}

Button* RoundButton(Transform* parent, const std::string& name, Vec2 pos, Vec2 anchor, float side,
                    SpritePtr glyph, std::function<void()> onClick, Color face = kAccent) {
    Button* b = FaceButton(parent, name, {{side, side}, pos, anchor}, HubArt::RoundButton(int(side), face),
                           std::move(onClick));
    // The glyph takes 56% of the side: on a button of 130 a 100 pixel glyph is shown at 72.8, so
    // it is scaled down rather than up.
    Picture(&b->transform(), "Glyph", {{side * 0.56f, side * 0.56f}, {0, 4}}, std::move(glyph));
    return b;
}

// Builds the panel hidden behind WinComponent's fields: the kit makes the frame and buttons, and
// this adds the stars, the board's place and the coin burst to it.
WinComponent* BuildWinPanel(Transform* canvas) {
    using Role = Kit::WinButton::Role;
    constexpr float kPreview = 500;
    Kit::WinScreenLook look{"WinPanel",
                            "WELL DONE!",
                            kAccent,
                            "+" + std::to_string(kWinCoins),
                            "",
                            false,
                            Kit::kWinStarsHeight + kPreview};
    // The names are keys: the Wire calls below find the buttons by them, so a rename has to be
    // made in both places.
    look.buttons = {{"VideoButton", "+" + std::to_string(kWinCoins), Role::Video},
                    {"ShareButton", "", Role::Other, {}, Kit::Art::Icon::Share},
                    {"NextButton", "NEXT"}};
    // No bars: the header and the bottom bar slide away as the panel opens (look.bars stays 0).
    const Kit::WinScreenParts parts = Kit::BuildWinScreen(canvas, look);
    auto* win = parts.popup.root->AddComponent<WinComponent>();
    // Three stars come up one after another, each with the bell.
    GameObject* starsRow =
        Node(parts.body, "Stars",
             {{600, Kit::kWinStarsHeight}, {0, (look.bodyHeight - Kit::kWinStarsHeight) / 2}});
    auto* stars = starsRow->AddComponent<starFxController>();
    for (Transform* star : Kit::WinStars(&starsRow->transform)) stars->starFX.push_back(star->gameObject);
    // The body is kWinStarsHeight + 500 high. The stars' row is centred at +250 and this one at
    // minus half the stars' height, so they meet exactly and fill the body.
    GameObject* preview = Node(parts.body, "BoardPreview", {{500, kPreview}, {0, -Kit::kWinStarsHeight / 2}});
    win->boardPreview = &preview->transform;
    win->textCoinGet = parts.reward;
    auto* coinFx = Node(parts.rewardLine, "EffectCoin", {{10, 10}, {0, 0}})->AddComponent<UIBurst>();
    coinFx->sprite = HubArt::CoinSprite(64);
    coinFx->count = 16;
    coinFx->spin = false;
    coinFx->sizeMin = 40;
    coinFx->sizeMax = 60;
    coinFx->speedMin = 500;
    coinFx->speedMax = 900;
    coinFx->spreadDegrees = 80;
    coinFx->lifetime = 1.1f;
    win->effectCoin = coinFx;

    Button* video = parts.Wire("VideoButton", [win] { win->Plus99Coins(); });
    Button* share = parts.Wire("ShareButton", [win] { win->Share(); });
    Button* next = parts.Wire("NextButton", [win] { win->NextClick(); });
    // The robot player also taps this object, and reports it as the way on after a win.
    win->nextButton = next->gameObject;
    win->rects = {&parts.heading->transform(), parts.rewardLine, &video->transform(), &share->transform(),
                  &next->transform()};
    return win;
}

}  // namespace

// Takes the first tile rather than the shape's centre, because only tiles catch the pointer and
// the centre of an L, say, can be empty. A shape without tiles falls back to its own position.
Vec2 GrabPoint(const Shape& shape) {
    if (shape.shapeTiles.empty()) {
        const Vec3 p = shape.transform().position();
        return {p.x, p.y};
    }
    const Vec3 p = shape.shapeTiles.front()->transform().position();
    return {p.x, p.y};
}

// Works backwards from the square the first tile belongs on to the pointer position that puts the
// tile there. The shape is rigid, so its other tiles then fit too. With no such square the grab
// point is returned and the carry ends where it began.
Vec2 DropPoint(const Shape& shape, const Board& board) {
    const ShapeTile* tile = shape.shapeTiles.empty() ? nullptr : shape.shapeTiles.front();
    const SquareBoard* square = tile ? tile->GetRealPosition(shape.minX, shape.minY) : nullptr;
    if (!square) return GrabPoint(shape);
    const Vec3 target = square->transform().position();
    // Tile offsets are in store cells; this factor brings them to the size the shape has over the
    // board.
    const float s = board.scale * board.transform().lossyScale().y;
    // The bounds are inclusive: minX 2 and maxX 4 make a width of 3.
    const int w = shape.maxX - shape.minX + 1, h = shape.maxY - shape.minY + 1;
    const Point2 local = TileLocalPosition({tile->X, tile->Y}, w, h, kShapeCell);
    // Subtracting the tile's offset gives the shape's centre; half its height and kDragLift then
    // lead down to the finger below it. With s = 1, a target at y = 300, a tile 41.5 above the
    // centre and a height of 166, that is 300 - 41.5 - 83 = 175.5, less kDragLift.
    return {target.x - local.x * s, target.y - local.y * s - shape.sizeDelta.y * s / 2 - kDragLift};
}

// Siblings created later are drawn over earlier ones, so the order of the blocks below is also the
// stacking order: backdrop, board, store, confetti, header, hand.
void BuildGameScene() {
    Kit::UI::CreateMainCamera();

    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    Kit::UI::Backdrop(root, HubArt::Background());

    GameObject* poolObj = GameObject::CreateUI("Pool", root);
    auto* pool = poolObj->AddComponent<PoolingSystem>();
    pool->squareTemplate = SquareTemplate;
    pool->tileTemplate = TileTemplate;
    pool->shapeTemplate = ShapeTemplate;

    // The board between the header and the store.
    GameObject* boardObj = Node(root, "Board", {{1000, 960}, {0, 215}});
    // Board::Start looks this component up on its own object, so it has to be here.
    boardObj->AddComponent<CanvasGroup>();
    auto* board = boardObj->AddComponent<Board>();
    // Replaces the class defaults of 102 and 100, so squares are spaced by the shapes' own cell in
    // canvas units. Board::Start builds the level straight away, so these values, parentBoard and
    // shapesContainer must be set before it runs.
    board->sizeBlock = kPitch;
    board->pixelPerUnit = 1;
    GameObject* parentBoard = GameObject::CreateUI("ParentBoard", &boardObj->transform);
    parentBoard->transform.StretchToParent();
    board->parentBoard = &parentBoard->transform;

    // The bottom bar holds the store.
    // 400 high: out of sight below the screen when the win sends it to y = -200.
    GameObject* bottom = Node(root, "Bottom", {{1080, 400}, {0, 450}, {0.5f, 0}});
    Picture(&bottom->transform, "Tray", {{1000, 400}}, Art::StoreTray(1000, 400));
    // The tray's face ends 10 units above the picture's bottom but starts only 4 below its top, so
    // its middle is a little high; the shift of 4 follows that.
    GameObject* storeShapes = Node(&bottom->transform, "StoreShapes", {{940, 370}, {0, 4}});
    auto* store = bottom->AddComponent<ShapesContainer>();
    store->storeShapes = &storeShapes->transform;
    board->shapesContainer = store;

    // Shares the board's centre, so the burst starts from the middle of it.
    auto* confetti = Node(root, "Confetti", {{10, 10}, {0, 215}})->AddComponent<UIBurst>();
    confetti->sprite = Art::Confetti();
    confetti->colors = {Palette::Piece(0), Palette::Piece(1), Palette::Piece(2), Palette::Piece(3),
                        Palette::Piece(4), Palette::Piece(6), Color::White()};
    confetti->count = 90;
    confetti->spreadDegrees = 100;
    board->confettiParticle = confetti;

    auto* ui = canvas->gameObject->AddComponent<UIController>();
    GameObject* header = Node(root, "Header", {{1080, 170}, {0, -50}, {0.5f, 1}});
    // Pivot and anchor are both at the top edge, so y = -50 means the header hangs 50 below the
    // top of the canvas.
    header->transform.pivot = {0.5f, 1};
    Picture(&header->transform, "Bar", {{1000, 160}}, Art::Bar(1000, 160));
    RoundButton(&header->transform, "Home", {-400, 0}, {0.5f, 0.5f}, 130, Art::HomeGlyph(100),
                [ui] { ui->Home(); });
    ui->levelName = Label(&header->transform, "LevelName", {{560, 110}, {0, 0}}, "LEVEL 01", 72, true);
    Button* hint = RoundButton(
        &header->transform, "HintButton", {400, 0}, {0.5f, 0.5f}, 130, Art::HintGlyph(100),
        [ui] { ui->ShowHint(); }, Color::Hex(0xF4A300));
    // 46 across and 46 down is about 65 from the centre, the radius of the button, so the badge
    // straddles its rim.
    Picture(&hint->transform(), "AdBadge", {{56, 56}, {46, -46}},
            HubArt::RoundButton(56, Color::Hex(0x2EC27E)));
    Picture(&hint->transform(), "AdGlyph", {{34, 34}, {46, -44}},
            HubArt::IconSprite(HubArt::Icon::Video, 40));

    SpritePtr handSprite = Kit::Art::Hand();
    UIImage* hand = Picture(root, "HandTutorial", {{170, 170}}, handSprite);
    hand->transform().pivot = handSprite->pivot;  // the fingertip
    hand->gameObject->SetActive(false);

    // Sort order 10 against 0 keeps the panel and the toasts above the whole game canvas.
    Canvas* popups = Canvas::Create("Popups", 10);
    ui->win = BuildWinPanel(&popups->transform());
    ui->rateParent = &popups->transform();
    // This is the live board, not a copy. Board::ResetParent puts it back in its place after the
    // panel has shown it.
    ui->boardPreview = &boardObj->transform;
    ui->header = &header->transform;
    ui->bottom = &bottom->transform;
    ui->shapesContainer = store;
    ui->handTutorial = hand->gameObject;
    // Added after the win panel on the same canvas, so a toast appears over it.
    Toast::Create(&popups->transform());
    MenuPanel::PublishReturnHooks();
}

namespace {

// A finger driven frame by frame from inside the scene: presses on a shape, carries it to its
// place and lets go (or keeps holding the last one), for the views below.
class ScriptedFinger : public Component {
  public:
    // A number larger than the level's shape count is cut down to that count in Update.
    int shapes = 0;  // how many shapes to carry; -1 every one
    bool holdLast = false;
    int waitFrames = 40;
    // Plays one step a frame: 0 presses, 1 to 16 move, 17 to 19 hold still, 20 lets go, 21 to 26
    // wait for the shape to settle, and 27 goes on to the next shape. One shape takes 28 frames.
    void Update() override {
        if (waitFrames-- > 0) return;
        Board* board = Board::Instance();
        if (!board || !board->shapesContainer) return;
        auto& list = board->shapesContainer->listShapes;
        const int total =
            shapes < 0 ? static_cast<int>(list.size()) : std::min<int>(shapes, int(list.size()));
        if (index_ >= total) return;
        Shape* s = list[static_cast<size_t>(index_)];
        if (step_ == 0) {
            // Kept from the moment of the press, because the tile moves with the finger and
            // GrabPoint would give a different answer on each later frame.
            from_ = GrabPoint(*s);
            Input::Feed({PointerAction::Move, Canvas::CanvasToScreen(from_)});
            Input::Feed({PointerAction::Down, Canvas::CanvasToScreen(from_)});
        } else if (step_ <= 16) {
            const Vec2 to = DropPoint(*s, *board);
            // A straight line in sixteen equal parts: step 8 is halfway and step 16 is the drop
            // point itself.
            const Vec2 at = from_ + (to - from_) * (float(step_) / 16.f);
            Input::Feed({PointerAction::Move, Canvas::CanvasToScreen(at)});
        } else if (step_ == 20) {
            // Returning here leaves step_ at 20, so the pointer stays down and the last shape
            // hangs over its place for as long as the view is open.
            if (holdLast && index_ == total - 1) return;
            Input::Feed({PointerAction::Up, Canvas::CanvasToScreen(DropPoint(*s, *board))});
        } else if (step_ > 26) {
            ++index_;
            step_ = 0;
            return;
        }
        ++step_;
    }

  private:
    int index_ = 0, step_ = 0;
    Vec2 from_{};
};

// Runs its action once, on the 30th frame, which gives the scene's own Start calls time to build
// the level. After that the counter is below zero and the test no longer holds.
class OpenOnStart : public Component {
  public:
    std::function<void()> open;
    int frames = 30;
    void Update() override {
        if (--frames == 0 && open) open();
    }
};

// Writes the same key the game keeps its progress in, so opening a view also changes the level the
// game resumes at. It has to come before BuildGameScene's board starts.
void AtLevel(int level) {
    PlayerPrefs::SetInt(kGameKey, level);
}

// Twenty-four boards spread over the levels, each drawn solved: ground, blocks, shapes in colour.
void BuildSheetScene() {
    Kit::UI::CreateMainCamera();
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    Kit::UI::Backdrop(root, HubArt::Background());
    const int columns = 4, rows = 6;
    const Vec2 cell{1040.f / columns, 1880.f / rows};
    for (int i = 0; i < columns * rows; ++i) {
        // Spreads 24 numbers evenly from 1 to kLevelCount, rounding to the nearest. With 100
        // levels, i = 1 gives 1 + (99 + 11) / 23 = 5 and i = 23 gives 100.
        const int n = 1 + (i * (kLevelCount - 1) + (columns * rows - 1) / 2) / (columns * rows - 1);
        std::optional<JigsawLevel> level;
        // The optional is filled only after a successful load; a level that can't be read keeps
        // its caption and an empty cell.
        if (JigsawLevel model; LevelUtility::GetTiledMap(n, &model)) level = std::move(model);
        // Cells are 260 by about 313, counted from the top left: the first is centred at x = -390,
        // y = 783.
        const Vec2 centre{-520 + cell.x * (i % columns + 0.5f), 940 - cell.y * (i / columns + 0.5f)};
        Label(root, "Caption", {{cell.x, 40}, {centre.x, centre.y - cell.y / 2 + 24}}, std::to_string(n), 30,
              true);
        if (!level) continue;
        // The tighter direction decides, so squares stay square. An 8 by 8 level gets min(240 / 8,
        // 253 / 8) = 30.
        const float pitch = std::min((cell.x - 20) / level->W, (cell.y - 60) / level->H);
        for (int y = 0; y < level->H; ++y)
            for (int x = 0; x < level->W; ++x) {
                if (!level->Ground(x, y)) continue;
                // Centres the level: with W = 4 the columns lie at -1.5, -0.5, 0.5 and 1.5
                // pitches. The extra 14 upwards makes room for the caption, and y = 0 is the
                // lowest row.
                const Vec2 p{centre.x + (x - level->W / 2.f + 0.5f) * pitch,
                             centre.y + 14 + (y - level->H / 2.f + 0.5f) * pitch};
                SpritePtr sprite = level->Block(x, y) ? Art::BlockSquare() : Art::GroundSquare();
                // Shape s lives in layer s + 2, after ground and blocks, and its tile replaces
                // whichever square was chosen above.
                for (int s = 0; s < level->ShapeCount(); ++s)
                    if (level->At(s + 2, x, y) > 0) sprite = Art::Tile(s);
                Picture(root, "Cell", {{pitch - 1, pitch - 1}, p}, sprite);
            }
    }
}

// The level and the action are captured by value, because the lambda runs when the scene is
// opened, long after this call has returned.
void RegisterView(const std::string& name, int level, std::function<void()> open) {
    SceneRegistry::Register(std::string(kSceneName) + "/" + name, [level, open] {
        AtLevel(level);
        BuildGameScene();
        if (open) {
            GameObject* o = GameObject::Create("OpenView");
            o->AddComponent<OpenOnStart>()->open = open;
        }
    });
}

}  // namespace

void RegisterScenes() {
    SceneRegistry::Register(kSceneName, BuildGameScene);
    // One view per level, named by its number, such as "/L7" after the scene's name.
    for (int level = 1; level <= kLevelCount; ++level)
        RegisterView("L" + std::to_string(level), level, nullptr);
    SceneRegistry::Register(std::string(kSceneName) + "/Drag", [] {
        AtLevel(40);
        BuildGameScene();
        auto* finger = GameObject::Create("Finger")->AddComponent<ScriptedFinger>();
        finger->shapes = 2;
        // The first shape is dropped in place and the second stays in the finger, so the view
        // shows a drag under way.
        finger->holdLast = true;
    });
    // Calls HintReward directly, where the header's button goes through ShowHint.
    RegisterView("Hint", 60, [] {
        if (UIController* ui = UIController::Instance()) ui->HintReward();
    });
    SceneRegistry::Register(std::string(kSceneName) + "/Win", [] {
        AtLevel(120);
        BuildGameScene();
        // -1 carries every shape home, so the win comes from real drops and the board's own check
        // rather than from opening the panel by hand.
        GameObject::Create("Finger")->AddComponent<ScriptedFinger>()->shapes = -1;
    });
    // Unlike the other views this one stores no level number, so progress stays as it is.
    SceneRegistry::Register(std::string(kSceneName) + "/Sheet", BuildSheetScene);
}

}  // namespace Velmora::Jigsaw
