#include "games/blockpuzzle/BlockPuzzleScene.h"

#include "games/blockpuzzle/BlockPuzzleArt.h"
#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/BreakEffect.h"
#include "games/blockpuzzle/EndGameComponent.h"
#include "games/blockpuzzle/InventoryStored.h"
#include "games/blockpuzzle/PoolingSystem.h"
#include "games/blockpuzzle/Shape.h"
#include "games/blockpuzzle/ShapeTile.h"
#include "games/blockpuzzle/SquareBoard.h"
#include "games/blockpuzzle/StoredShape.h"
#include "games/blockpuzzle/UIController.h"
#include "games/blockpuzzle/rules/ShapeCatalogue.h"
#include "games/blockpuzzle/rules/Tutorial.h"
#include "games/kit/WinScreen.h"
#include "games/kit/look/BurstShape.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "hub/Toast.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/tweens_on.h"

namespace Velmora::BlockFit {
namespace {

using Kit::UI::Label;
using Kit::UI::Node;
using Kit::UI::Picture;

const Color kAccent = Kit::GameAccent("blockpuzzle");

// Layout in canvas units (1080 wide, y up from the centre).
constexpr float kBoardY = 80;
constexpr float kBoardFrame = 960;
constexpr float kSlotY = -610, kSlotDx = 340, kSlotSize = 300;
constexpr float kTopBar = 170;
constexpr float kTutorialY = 650;
// Trigger areas: a tile counts over a square when their centres are less than 40 apart, so an
// aligned tile overlaps exactly one square and a tile half-way between two overlaps neither.
constexpr float kSquareArea = 60, kTileArea = 20;

// ---- templates ----

// A square trigger that the dragged shape's tiles meet the board's squares with.
void TriggerArea(GameObject* o, float side) {
    auto* area = o->AddComponent<BoxCollider2D>();
    area->isTrigger = true;
    area->SetSize({side, side});
}

GameObject* SquareTemplate(Transform* parent) {
    GameObject* o = Node(parent, "Square", Kit::UI::Place{{91, 91}});
    auto* square = o->AddComponent<SquareBoard>();
    square->rectTransform = &o->transform;
    square->normalSp = Art::Square();
    square->shadowSp = Art::Preview();
    square->square = Picture(&o->transform, "Picture", Kit::UI::Place{{91, 91}}, square->normalSp);
    square->shadow = Picture(&o->transform, "Preview", Kit::UI::Place{{91, 91}}, square->shadowSp);
    square->shadow->gameObject->SetActive(false);
    TriggerArea(o, kSquareArea);
    return o;
}

GameObject* TileTemplate(Transform* parent) {
    GameObject* o = Node(parent, "Tile", Kit::UI::Place{{91, 91}});
    auto* tile = o->AddComponent<ShapeTile>();
    tile->rectTransform = &o->transform;
    UIImage* shadow = Picture(&o->transform, "Shadow", Kit::UI::Place{{91, 91}, {0, -6}}, Art::TileShadow());
    tile->shadow = shadow->gameObject;
    tile->image = Picture(&o->transform, "Picture", Kit::UI::Place{{91, 91}}, Art::Tile(0));
    tile->highLight = Picture(&o->transform, "Highlight", Kit::UI::Place{{91, 91}}, Art::TileHighlight());
    tile->highLight->gameObject->SetActive(false);
    TriggerArea(o, kTileArea);
    return o;
}

GameObject* ShapeTemplate(Transform* parent) {
    GameObject* o = Node(parent, "Shape", Kit::UI::Place{{400, 400}});
    // An invisible face over the whole shape takes the finger, so a shape is easy to pick up
    // even between its tiles.
    auto* face = o->AddComponent<UIImage>();
    face->color = Color::Clear();
    auto* shape = o->AddComponent<Shape>();
    shape->rectTransform = &o->transform;
    return o;
}

GameObject* EffectTemplate(Transform* parent) {
    GameObject* o = Node(parent, "BreakEffect", Kit::UI::Place{{10, 10}});
    auto* effect = o->AddComponent<BreakEffect>();
    // A tile's worth of shards, thrown all round and falling within about half a second.
    effect->burst = Kit::Shape(o->AddComponent<Kit::UIParticleBurst>(), Art::Shard(),
                               {.count = 10,
                                .lifetime = 0.55f,
                                .speedMin = 180,
                                .speedMax = 420,
                                .sizeMin = 14,
                                .sizeMax = 26,
                                .gravity = -900,
                                .spreadDegrees = 360});
    return o;
}

// ---- screens ----

// The points popup: "+N" rises over the board and fades.
void BindPopup(Animator* animator, Text* text) {
    animator->BindTrigger("Anim", [text] {
        Transform& t = text->transform();
        Tweens::Kill(&t);
        Tweens::Kill(text);
        text->gameObject->SetActive(true);
        t.anchoredPosition = {0, kBoardY + 60};
        t.localScale = {0.6f, 0.6f, 1};
        text->color.a = 1;
        Tw::Scale(t, 1.f, 0.25f)->SetEase(Ease::OutBack);
        Tw::AnchorPos(t, {0, kBoardY + 220}, 0.9f);
        Tw::Fade(*text, 0.f, 0.4f)->SetDelay(0.6f).OnComplete([text] { text->gameObject->SetActive(false); });
    });
}

EndGameComponent* BuildEndGame(Transform* root, BoardManager* board, UIController* ui) {
    using Role = Kit::WinButton::Role;
    (void)ui;
    constexpr float kScore = 140, kBest = 60, kPreview = 580;
    Kit::WinScreenLook look{
        "EndGame", "NO SPACE LEFT", kAccent, "+0", "", false, kScore + 10 + kBest + 20 + kPreview};
    look.buttons = {{"Home", "", Role::Other, {}, Kit::Art::Icon::Home},
                    {"Replay", "REPLAY"},
                    {"Share", "", Role::Other, {}, Kit::Art::Icon::Share},
                    {"Claim99", "+99 COINS", Role::Video}};
    look.bars = {60 + kTopBar, 0};  // the top bar; nothing stands along the bottom
    const Kit::WinScreenParts parts = Kit::BuildWinScreen(root, look);
    GameObject* screen = parts.popup.root;
    auto* end = screen->AddComponent<EndGameComponent>();
    end->boardManager = board;

    // The message, one word to a line, each popping in after the one above.
    GameObject* words = Node(&screen->transform, "NoSpaceLeft", Kit::UI::Place{{960, 600}, {0, 60}});
    end->textParent = words;
    const char* texts[] = {"NO", "SPACE", "LEFT!"};
    for (int i = 0; i < 3; ++i) {
        Text* word = Label(&words->transform, texts[i], Kit::UI::Place{{960, 200}, {0, 190.f - 190 * i}},
                           texts[i], 170, true);
        word->color = i == 2 ? kAccent : Palette::kText;
        word->outlineColor = Color::Black().WithAlpha(0.4f);
        word->wrap = false;
        end->NoSpaceLeftTexts.push_back(&word->transform());
    }

    end->content = parts.popup.panel->gameObject;
    const float top = look.bodyHeight / 2;
    end->scoreText =
        Label(parts.body, "Score", Kit::UI::Place{{800, kScore}, {0, top - kScore / 2}}, "0", 120, true);
    end->bestText =
        Label(parts.body, "Best", Kit::UI::Place{{800, kBest}, {0, top - kScore - 10 - kBest / 2}}, "BEST 0",
              46, false);
    end->bestText->color = Palette::kTextMuted;
    end->previewPivot =
        &Node(parts.body, "PreviewPivot", Kit::UI::Place{{10, 10}, {0, -top + kPreview / 2}})->transform;
    end->rewardText = parts.reward;
    Button* home = parts.Wire("Home", [end] { end->Home(); });
    Button* replay = parts.Wire("Replay", [end] { end->Replay(); });
    Button* share = parts.Wire("Share", [end] { end->Share(); });
    Button* claim = parts.Wire("Claim99", [end] { end->Claim99(); });
    end->Buttons = {&home->transform(), &replay->transform(), &share->transform(), &claim->transform()};

    words->SetActive(false);
    end->content->SetActive(false);
    return end;
}

}  // namespace

Grid GridFromPicture(const std::vector<std::string>& rows) {
    Grid g;
    for (int r = 0; r < int(rows.size()) && r < kBoardSize; ++r)
        for (int x = 0; x < int(rows[size_t(r)].size()) && x < kBoardSize; ++x)
            g.Set(x, kBoardSize - 1 - r, rows[size_t(r)][size_t(x)] == '#');
    return g;
}

void BuildGameScene() {
    Kit::UI::CreateMainCamera();

    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    auto* ui = canvas->gameObject->AddComponent<UIController>();

    // Child 0: the background; 1: the top bar; 2: the board (replay puts it back there).
    Kit::UI::Backdrop(root, Art::Background());

    // The top bar: home on the left, the score in the middle, replay and share on the right.
    using Kit::UI::Place;
    GameObject* bar = Kit::UI::TopBar(root, "TopBar", kTopBar);
    const Vec2 left{0, 0.5f}, right{1, 0.5f}, middle{0.5f, 0.5f};
    const Color dark = Shade(Palette::kPanel, 0.25f);
    Kit::UI::IconButton(&bar->transform, "HomeButton", Place{{140, 140}, {70, 0}, left}, Kit::Art::Icon::Home,
                        kAccent, [ui] { ui->Home(); });
    Kit::UI::IconButton(&bar->transform, "ReplayButton", Place{{140, 140}, {-225, 0}, right},
                        Kit::Art::Icon::Restart, dark, [ui] { ui->ReplayGame(); });
    Kit::UI::IconButton(&bar->transform, "ShareButton", Place{{140, 140}, {-70, 0}, right},
                        Kit::Art::Icon::Share, dark, [ui] { ui->Share(); });
    ui->score = Label(&bar->transform, "Score", Place{{380, 120}, {-40, 18}, middle}, "0", 110, true);
    ui->score->wrap = false;
    ui->score->bestFit = true;
    ui->best = Label(&bar->transform, "Best", Place{{380, 50}, {-40, -62}, middle}, "BEST 0", 40, false);
    ui->best->color = Palette::kTextMuted;
    ui->best->wrap = false;
    ui->best->bestFit = true;

    GameObject* boardObj = Node(root, "Board", Kit::UI::Place{{kBoardFrame, kBoardFrame}, {0, kBoardY}});
    Picture(&boardObj->transform, "Frame", Kit::UI::Place{{kBoardFrame, kBoardFrame}},
            Art::BoardFrame(int(kBoardFrame)));
    GameObject* squares = Node(&boardObj->transform, "Squares", Kit::UI::Place{{910, 910}});
    auto* board = boardObj->AddComponent<BoardManager>();
    board->parentBoard = &squares->transform;
    board->squareTemplate = SquareTemplate;
    board->ui = ui;
    board->tutorial = &TutorialAsset();
    for (int c = 0; c < Art::TileColorCount(); ++c) {
        board->tileSprites.push_back(Art::Tile(c));
        board->tileColors.push_back(Art::TileColor(c));
    }
    ui->boardManager = board;

    GameObject* catalogue = GameObject::Create("StoredShape");
    board->storedShape = catalogue->AddComponent<StoredShape>();
    board->storedShape->datas = ShapeCatalogue();

    GameObject* inventoryObj = GameObject::CreateUI("Inventory", root);
    inventoryObj->transform.StretchToParent();
    auto* inventory = inventoryObj->AddComponent<InventoryStored>();
    for (int s = 0; s < kInventorySlots; ++s) {
        GameObject* slot = Node(&inventoryObj->transform, "Slot " + std::to_string(s + 1),
                                Kit::UI::Place{{kSlotSize, kSlotSize}, {(s - 1) * kSlotDx, kSlotY}});
        inventory->inventories.push_back(&slot->transform);
    }
    board->inventoryStored = inventory;

    // The tutorial: its panel with the typed text, and the hand over the slots and the board.
    GameObject* panel = Node(root, "TutorialPanel", Kit::UI::Place{{960, 180}, {0, kTutorialY}});
    Kit::UI::Panel(&panel->transform, "Panel", Kit::UI::Place{{960, 180}});
    ui->TutorialOb = &panel->transform;
    ui->TutorialText = Label(&panel->transform, "Text", Kit::UI::Place{{880, 150}}, "", 46, false);
    panel->SetActive(false);

    // The pool: effects fly over the board; what is free waits here hidden.
    GameObject* poolObj = GameObject::CreateUI("Pool", root);
    poolObj->transform.StretchToParent();
    auto* pool = poolObj->AddComponent<PoolingSystem>();
    pool->shapeTemplate = ShapeTemplate;
    pool->tileTemplate = TileTemplate;
    pool->effectTemplate = EffectTemplate;

    // The house hand, its fingertip on the point it shows.
    SpritePtr handSprite = Kit::Art::Hand();
    UIImage* hand =
        Picture(root, "TutorialHand", Kit::UI::Place{{float(handSprite->width), float(handSprite->height)}},
                handSprite);
    hand->transform().pivot = handSprite->pivot;
    hand->gameObject->SetActive(false);
    board->handTutorial = hand->gameObject;

    Text* popup = Label(root, "PointsPopup", Kit::UI::Place{{500, 150}, {0, kBoardY + 60}}, "+0", 120, true);
    popup->color = Color::Hex(0xFFD54A);
    popup->outlineColor = Color::Black().WithAlpha(0.5f);
    popup->gameObject->SetActive(false);
    auto* animator = canvas->gameObject->AddComponent<Animator>();
    BindPopup(animator, popup);
    ui->animScore = animator;
    ui->animScoreText = popup;

    Canvas* over = Canvas::Create("EndGameCanvas", 10);
    ui->endGameComponent = BuildEndGame(&over->transform(), board, ui);
    Toast::Create(&over->transform());
}

namespace {

std::vector<ShapeData> NamedShapes(const std::vector<const char*>& names) {
    std::vector<ShapeData> out;
    for (const char* name : names)
        for (const ShapeData& s : ShapeCatalogue())
            if (s.name == name) out.push_back(s);
    return out;
}

// Opens the scene as a returning player, on a board of its own, then runs `after` once started.
class ViewSetUp : public Component {
  public:
    Grid board;
    std::vector<const char*> shapes;  // the deal, by catalogue name; empty keeps the random one
    std::function<void()> after;
    void Start() override {
        BoardManager* b = BoardManager::Instance;
        if (!b) return;
        b->PlaceTiles(board);
        if (!shapes.empty() && b->inventoryStored) b->inventoryStored->SpawnGiven(NamedShapes(shapes));
        if (after) after();
    }
};

// Holds the pointer on a shape, dragged so its top-left tile lies over square (x, y).
class HoldDrag : public Component {
  public:
    int slot = 0, x = 0, y = 0;
    Vec2 nudge{0, 0};  // canvas units off the exact place
    bool release = false;
    void Start() override { StartCoroutine(Run()); }

  private:
    Routine Run() {
        co_await WaitForSeconds{0.4f};
        BoardManager* b = BoardManager::Instance;
        Shape* shape = b ? b->inventoryStored->listShapesCurrent[size_t(slot)] : nullptr;
        if (!shape) co_return;
        const Vec2 from = UI::ScreenCenter(shape->transform());
        // A finger is never exact: off by a little, the squares still take the shape and show it.
        const Vec2 to = b->DragScreenPoint(*shape, Fit{y, x}) + Canvas::CanvasToScreen(nudge) -
                        Canvas::CanvasToScreen({0, 0});
        Input::Feed({PointerAction::Move, from});
        Input::Feed({PointerAction::Down, from});
        for (int i = 1; i <= 10; ++i) {
            co_await NextFrame{};
            Input::Feed({PointerAction::Move, from + (to - from) * (float(i) / 10)});
        }
        co_await NextFrame{};
        co_await NextFrame{};
        if (release) Input::Feed({PointerAction::Up, to});
    }
};

void RegisterView(const std::string& name, std::vector<std::string> rows, std::vector<const char*> shapes,
                  std::function<void(GameObject*)> extra = {}) {
    SceneRegistry::Register(std::string(kSceneName) + "/" + name, [rows, shapes, extra] {
        BuildGameScene();
        if (BoardManager* b = FindObjectOfType<BoardManager>()) b->skipTutorial = true;
        GameObject* o = GameObject::Create("ViewSetUp");
        auto* set = o->AddComponent<ViewSetUp>();
        set->board = GridFromPicture(rows);
        set->shapes = shapes;
        if (extra) extra(o);
    });
}

}  // namespace

void RegisterScenes() {
    SceneRegistry::Register(kSceneName, BuildGameScene);
    // Dropping the straight four down column 9 fills that column and the bottom row at once.
    const std::vector<std::string> midGame = {
        ".........#", "#........#", "##.......#", "###...#..#", "####.##..#",
        "#####.#.##", "##.####.#.", "###.#####.", "#.#######.", "#########.",
    };
    // A shape held over the board: its landing squares and the column it would fill light up.
    RegisterView("Drag", midGame, {"I4 vertical", "T up", "Square 2x2"}, [](GameObject* o) {
        auto* hold = o->AddComponent<HoldDrag>();
        hold->nudge = {-30, 26};
        hold->slot = 0;
        hold->x = 9;
        hold->y = 3;
    });
    // The same drop let go: a row and a column clear at once.
    RegisterView("Clear", midGame, {"I4 vertical", "T up", "Square 2x2"}, [](GameObject* o) {
        auto* hold = o->AddComponent<HoldDrag>();
        hold->slot = 0;
        hold->x = 9;
        hold->y = 3;
        hold->release = true;
    });
    const std::vector<std::string> crowded = {
        "#.##.##.##", "##.##.##.#", ".##.##.##.", "#.##.##.##", "##.##.##.#",
        ".##.##.##.", "#.##.##.##", "##.##.##.#", ".##.##.##.", "#.##.##.##",
    };
    // Only single squares are left free: the two larger shapes are greyed out beside the dot.
    RegisterView("Greyed", crowded, {"Dot", "Square 3x3", "Domino horizontal"});
    // No shape fits: the game-over screen opens 2 s later.
    RegisterView("GameOver", crowded, {"Square 3x3", "I5 horizontal", "Square 2x2"});
}

}  // namespace Velmora::BlockFit
