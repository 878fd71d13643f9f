/*
 * Builds the whole scene in code and hands the pieces to each other by pointer: the camera and
 * background, the sounds, the game manager with its tile templates, the HUD, the doors and the
 * screens. Tiles and the ball are not created here; the manager receives functions that make one
 * under a given parent. The UI controller is created before the buttons because their callbacks
 * capture it. Canvas orders 0, 10 and 20 put the doors over the HUD and the screens over the
 * doors. The debug scenes use the same build and add one component that opens a screen after a
 * delay.
 */
#include "games/tumbleway/TumblewayScene.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "games/kit/WinScreen.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "games/tumbleway/TW_GameManager.h"
#include "games/tumbleway/TW_LevelSelected.h"
#include "games/tumbleway/TW_SoundManager.h"
#include "games/tumbleway/TW_Tile.h"
#include "games/tumbleway/TW_Tutorial.h"
#include "games/tumbleway/TW_UIController.h"
#include "games/tumbleway/TW_Win.h"
#include "games/tumbleway/TumblewayArt.h"
#include "games/tumbleway/rules/Side.h"
#include "hub/Toast.h"
#include "platform/audio.h"
#include "platform/palette.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/tweens_on.h"
#include "platform/ui.h"

namespace Velmora::Tumbleway {
namespace {

// ---- world helpers ----

SpriteRenderer* AddSprite(GameObject* o, const SpritePtr& sprite, int order) {
    // Higher orders are drawn in front. The scene uses -10 for the board's frame, 0 to 3 for the
    // parts of a tile, 5 and 6 for the ball's shadow and the ball, and 20 for the hand.
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

// Keeps the background filling the camera's view whatever the level's zoom.
class TW_Background : public Component {
  public:
    SpriteRenderer* image = nullptr;
    void LateUpdate() override {
        if (!Camera::main || !image) return;
        // orthographicSize is half the height of the view. With size 5 and aspect 0.5 the view is
        // 10 by 5, and the 5% margin makes the picture 10.5 by 5.25.
        float h = Camera::main->orthographicSize * 2.f, w = h * Camera::main->aspect();
        image->SetSize({w * 1.05f, h * 1.05f});
        Vec3 c = Camera::main->transform().position();
        transform().SetPosition({c.x, c.y, 5});
    }
};

// Keeps the door halves large enough to cover the canvas (their units are scaled).
class TW_DoorFit : public Component {
  public:
    Transform* left = nullptr;
    Transform* right = nullptr;
    // Fitted at once and then again each frame, so that a change in the canvas size is followed.
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit() {
        Vec2 size = Canvas::Size();
        // A half is 2 * kClosedAt units wide and has to cover half the canvas, with 4% to spare.
        // If kClosedAt were 2.25, a canvas 1080 wide would give 540 / 4.5 * 1.04 = 124.8 pixels to
        // the unit. The scale does not go below 60.
        float unit = std::max(size.x / 2.f / (2.f * TW_UIController::kClosedAt) * 1.04f, 60.f);
        transform().localScale = {unit, unit, 1};
        // Divided by the scale that was just set, so that the frame measures exactly the canvas
        // once scaled.
        transform().sizeDelta = {size.x / unit, size.y / unit};
        for (Transform* half : {left, right}) {
            // The halves are assigned after the component has been added, so a fit may run before
            // they exist. The two extra units of height let them overrun the canvas at top and
            // bottom.
            if (half) half->sizeDelta = {2.f * TW_UIController::kClosedAt, size.y / unit + 2.f};
        }
    }
};

// Opens a screen once the first level's doors have opened (debug scenes).
class TW_DebugStart : public Component {
  public:
    SceneStart start = SceneStart::Play;
    TW_UIController* ui = nullptr;
    TW_Tutorial* tutorial = nullptr;
    void Start() override { StartCoroutine(Open()); }
    Routine Open() {
        // A fixed delay, not a test of the doors: if their opening is made slower, this has to
        // grow with it.
        co_await WaitForSeconds{1.5f};
        if (!ui) co_return;
        if (start == SceneStart::LevelPicker) ui->OnClickShowLevelSelected();
        if (start == SceneStart::Pause) ui->OpenPause();
        if (start == SceneStart::Tutorial && tutorial) tutorial->OnShow();
    }
};

// ---- tile templates ----

Vec2 SideVector(int side) {
    return {static_cast<float>(deltaX[side]), static_cast<float>(deltaY[side])};
}

// Rotation (degrees, counter-clockwise) that points a picture drawn toward +x at `side`.
float AngleToward(int side) {
    // The right side needs no turn and falls to the default.
    switch (side) {
        case kUp:
            return 90;
        case kLeft:
            return 180;
        case kDown:
            return -90;
        default:
            return 0;
    }
}

enum class Role { Ordinary, Start, Finish };

// Returns a factory rather than a tile. The kind is copied into the closure, so the factory does
// not depend on the list that the caller read it from.
Template TileTemplate(const TileKind& kind, Role role, int type) {
    return [kind, role, type](Transform* parent) {
        GameObject* o = GameObject::Create(std::string("Tile ") + kind.name, parent);
        o->layer = TW_GameManager::kTileLayer;
        auto* tile = o->AddComponent<TW_Tile>();
        tile->direction = kind.direction;
        tile->canRotate = kind.canRotate;
        // A tile's origin is the corner of its cell, not the middle, so the parts are placed
        // around (0.5, 0.5).
        const Vec3 centre{0.5f, 0.5f, 0};
        // With several openings the last one found is kept, so the value is meaningful only for
        // kinds with a single opening, as a start or finish needs. It stays -1 when there is none.
        int openSide = -1;
        for (int side = 0; side < 4; ++side) {
            if (kind.direction[side]) openSide = side;
        }
        if (role == Role::Start && openSide >= 0) {
            // The first child: the spring that launches the ball. Its up points at the back wall.
            GameObject* launcher = GameObject::Create("Launcher", &o->transform);
            // Placed 0.12 of a cell from the centre, away from the opening: with the opening on
            // the right, x is 0.5 - 0.12 = 0.38.
            Vec2 away = SideVector(OppositeSide(openSide));
            launcher->transform.SetLocalPosition({0.5f + away.x * 0.12f, 0.5f + away.y * 0.12f, 0});
            // AngleToward is meant for pictures drawn toward +x, while this one is drawn upward,
            // so 90 is taken off. With the opening on the right the back wall is on the left, and
            // 180 - 90 = 90 turns up to left.
            launcher->transform.localRotation = AngleToward(OppositeSide(openSide)) - 90.f;
            AddSprite(launcher, Art::Launcher(), 2);
        }
        // Created after the launcher, which would otherwise lose its place as the first child.
        GameObject* body = GameObject::Create("Body", &o->transform);
        body->transform.SetLocalPosition(centre);
        SpritePtr look;
        // The role is tested before canRotate, so a start or finish keeps its own picture whatever
        // the kind says about turning.
        if (role == Role::Start) {
            look = Art::StartTile(openSide);
        } else if (role == Role::Finish) {
            look = Art::FinishTile(openSide);
        } else if (kind.canRotate) {
            look = Art::TurnBase(false);
        } else {
            look = Art::FixedTile(kind.direction, false);
        }
        tile->body = AddSprite(body, look, 0);
        // The groove is a separate child so that it can turn while the base, the arrows and the
        // collider stay still. Only turning kinds get a rotateTransform here.
        if (kind.canRotate) {
            GameObject* groove = GameObject::Create("Groove", &o->transform);
            groove->transform.SetLocalPosition(centre);
            AddSprite(groove, Art::Groove(kind.direction), 1);
            tile->rotateTransform = &groove->transform;
        }
        // The order has to match the numbering of the sides, because the same index also reads
        // kind.arrows, SideVector and SideName.
        GameObject** arrows[4] = {&tile->left, &tile->up, &tile->right, &tile->down};
        for (int side = 0; side < 4; ++side) {
            if (!kind.arrows[side]) continue;
            GameObject* arrow = GameObject::Create(std::string("Arrow ") + SideName(side), &o->transform);
            Vec2 shift = SideVector(side) * 0.12f;
            arrow->transform.SetLocalPosition({0.5f + shift.x, 0.5f + shift.y, 0});
            arrow->transform.localRotation = AngleToward(side);
            AddSprite(arrow, Art::Arrow(), 3);
            // Arrows start hidden. The tile keeps a pointer to each one made, and a side without
            // an arrow leaves its pointer as it was.
            arrow->SetActive(false);
            *arrows[side] = arrow;
        }
        auto* collider = o->AddComponent<BoxCollider2D>();
        // Spans 0.02 to 0.98 of the cell, so the colliders of neighbouring tiles do not touch and
        // a press near a shared edge cannot hit both.
        collider->SetSize({0.96f, 0.96f});
        collider->offset = {0.5f, 0.5f};
        (void)type;
        return o;
    };
}

GameObject* BallTemplate(Transform* parent) {
    GameObject* ball = GameObject::Create("Ball", parent);
    AddSprite(ball, Art::Ball(), 6);
    GameObject* shade = GameObject::Create("Shadow", &ball->transform);
    shade->transform.SetLocalPosition({0.03f, -0.05f, 0});
    auto* r = AddSprite(shade, Art::Ball(), 5);
    // The shadow is the ball's own picture tinted black at 35% opacity. Being a child of the ball,
    // it moves with it and needs no code of its own.
    r->color = Color::Black().WithAlpha(0.35f);
    return ball;
}

// ---- screens ----

namespace UI = Kit::UI;

// Every button clicks with the game's button sound and bounces (its pressed look).
void Feel(Button& button) {
    // A scale of 1 turns off the button's own shrinking, so that only TW_Animation changes its
    // look when pressed.
    button.pressedScale = 1.f;
    button.gameObject->AddComponent<TW_Animation>();
}

UIImage* SlicedPanel(Transform* parent, const std::string& name, UI::Place place) {
    auto* image = UI::Node(parent, name, place)->AddComponent<UIImage>();
    image->sprite = Art::Panel();
    // Slicing keeps the corners undistorted, which lets one picture serve panels of quite
    // different sizes.
    image->type = UIImage::Type::Sliced;
    return image;
}

void Dim(GameObject* layer) {
    layer->AddComponent<UIImage>()->sprite = Art::Dim();
}

TW_Win* BuildWin(Transform* canvas) {
    Kit::WinScreenLook look{"Win", "WELL DONE!", Kit::GameAccent("tumbleway"), "+50", "", true};
    // The names given here are the keys for the ButtonNamed lookups below, so a renamed button has
    // to be renamed in both places.
    look.buttons = {{"Next", "NEXT"}, {"DoubleCoins", "x2 COINS", Kit::WinButton::Role::Video}};
    look.feel = Feel;
    // No bars: the doors have closed over them when the screen opens (look.bars stays 0).
    Kit::WinScreenParts parts = Kit::BuildWinScreen(canvas, look);
    auto* win = parts.popup.root->AddComponent<TW_Win>();
    win->containerUI = parts.popup.panel;
    win->starList = parts.stars;
    win->coinGameState = parts.reward;
    win->coinUser = parts.total.value;
    win->nextButton = parts.ButtonNamed("Next");
    win->doubleButton = parts.ButtonNamed("DoubleCoins");
    return win;
}

// Besides returning the screen's root, which starts hidden, this writes the Continue button's
// transform through buttonContinue for the controller to use.
GameObject* BuildPause(Transform* canvas, TW_UIController* ui, Transform** buttonContinue) {
    GameObject* root = UI::Layer(canvas, "Pause");
    Dim(root);
    // A card over the closed doors, so that their seam runs behind it rather than through the
    // title and the buttons.
    SlicedPanel(&root->transform, "Card", {{760, 1000}, {0, 40}})->raycastTarget = false;
    UI::Line(&root->transform, "Title", {{800, 150}, {0, 360}}, "PAUSED", 110, true);
    Button* resume = UI::FaceButton(&root->transform, "Continue", {{280, 280}, {0, 40}},
                                    Art::IconButton(Art::Icon::Play), [ui] { ui->ContinueGame(); });
    *buttonContinue = &resume->transform();
    UI::FaceButton(&root->transform, "PauseHome", {{160, 160}, {0, -260}},
                   Art::IconButton(Art::Icon::Home, false), [ui] { ui->Home(); });
    UI::Line(&root->transform, "HomeCaption", {{300, 60}, {0, -380}}, "HOME", 44, true, Palette::kTextMuted);
    root->SetActive(false);
    return root;
}

// A level button: an open tile with its number and a small star, a locked tile with a padlock and
// the number below it, and the current level's frame with its crown star.
Kit::LevelButton* LevelButtonTemplate(Transform* parent, int index) {
    constexpr Vec2 kCell{180, 180};
    Button* press = UI::FaceButton(parent, "Level" + std::to_string(index), {kCell}, Art::White(), nullptr);
    press->GetComponent<UIImage>()->color = Color::Clear();  // takes the press over the whole cell
    auto* button = press->gameObject->AddComponent<Kit::LevelButton>();
    button->button = press;
    Transform* o = &press->transform();

    GameObject* open = UI::Picture(o, "Unlock", {kCell}, Art::LevelTile(true, false))->gameObject;
    Text* openNumber = UI::Line(&open->transform, "Number", {{170, 100}, {0, 6}}, "1", 68, true);
    GameObject* starPass =
        UI::Picture(&open->transform, "StarPass", {{44, 44}, {0, 30}, {0.5f, 0}}, Art::Star(true))
            ->gameObject;

    GameObject* shut = UI::Picture(o, "Lock", {kCell}, Art::LevelTile(false, false))->gameObject;
    Text* shutNumber =
        UI::Line(&shut->transform, "Number", {{170, 60}, {0, -42}}, "1", 44, true, Palette::kTextMuted);
    UI::Picture(&shut->transform, "Padlock", {{84, 84}, {0, 26}}, Art::Padlock());

    GameObject* current = UI::Picture(o, "StarCurrent", {kCell}, Art::LevelFrame())->gameObject;
    UI::Picture(&current->transform, "Star", {{80, 80}, {0, 0}, {0.5f, 1}}, Art::Star(true));

    // Both labels are listed because each belongs to a different tile picture, and which one is
    // visible depends on the button's state.
    button->numbers = {openNumber, shutNumber};
    // One set of objects for each state: passed, current, locked. The sets carry no label, so
    // their order matters. starPass is a child of open and can only be seen together with it; the
    // current level shows the open tile with the frame instead of the small star.
    button->shows = {{{open, starPass}, {open, current}, {shut}}};
    return button;
}

TW_LevelSelected* BuildLevelPicker(Transform* canvas) {
    GameObject* root = UI::Layer(canvas, "LevelSelect");
    auto* picker = root->AddComponent<TW_LevelSelected>();
    picker->levels = kLevelCount;
    // The panel starts two canvas widths to the left, out of view: x is -2160 on a canvas 1080
    // wide. TW_LevelSelected gets its transform and so can move it.
    Transform* panel =
        &SlicedPanel(&root->transform, "Content", {{960, 1560}, {-2.f * Canvas::Size().x, 40}})->transform();
    picker->panel = panel;
    UI::Line(panel, "Title", {{800, 120}, {0, -100}, {0.5f, 1}}, "SELECT LEVEL", 84, true);
    picker->caption =
        UI::Line(panel, "Chapter", {{800, 70}, {0, -190}, {0.5f, 1}}, "", 48, false, Palette::kTextMuted);
    // The grid has a fixed twenty buttons, whatever the number of levels; the level count is
    // passed separately in picker->levels.
    const int columns = 4, rows = 5;
    const float cell = 180, gap = 26;
    for (int i = 0; i < columns * rows; ++i) {
        Kit::LevelButton* b = LevelButtonTemplate(panel, i);
        int col = i % columns, row = i / columns;
        // Centres the grid across the panel and 20 below its middle. The step is 206, so columns
        // run from -1.5 * 206 = -309 to 309, and rows from -20 + 2 * 206 = 392 down to -432.
        b->transform().anchoredPosition = {(col - (columns - 1) / 2.f) * (cell + gap),
                                           -20 - (row - (rows - 1) / 2.f) * (cell + gap)};
        // Added row by row from the top left, so a button's place in the list equals its index i.
        picker->buttons.push_back(b);
    }
    const Vec2 bottom{0.5f, 0};
    // The two arrows and the close button are built without an action; the picker receives them
    // through its fields.
    picker->previous = UI::FaceButton(panel, "PreviousChapter", {{160, 160}, {-300, 120}, bottom},
                                      Art::IconButton(Art::Icon::Left), nullptr);
    picker->next = UI::FaceButton(panel, "NextChapter", {{160, 160}, {300, 120}, bottom},
                                  Art::IconButton(Art::Icon::Right), nullptr);
    picker->close = UI::FaceButton(panel, "Close", {{160, 160}, {0, 120}, bottom},
                                   Art::IconButton(Art::Icon::Close, false), nullptr);
    root->SetActive(false);
    return picker;
}

TW_Tutorial* BuildTutorialPanel(Transform* canvas) {
    GameObject* root = UI::Layer(canvas, "Tutorial");
    Dim(root);
    auto* tutorial = root->AddComponent<TW_Tutorial>();
    Transform* content = &SlicedPanel(&root->transform, "Content", {{900, 900}})->transform();
    tutorial->content = content;
    UI::Line(content, "Title", {{800, 120}, {0, -110}, {0.5f, 1}}, "HOW TO PLAY", 80, true);
    const char* lines[] = {"Drag a tile into the empty cell.", "Tap a turntable tile to turn it.",
                           "Join the start to the finish:", "the ball rolls home!"};
    // Offsets are measured down from the panel's top edge: -250, -340, -430 and -520.
    for (int i = 0; i < 4; ++i)
        UI::Line(content, "Line" + std::to_string(i), {{840, 80}, {0, -250.f - i * 90.f}, {0.5f, 1}},
                 lines[i], 50);
    UI::FaceButton(content, "Close", {{160, 160}, {0, 130}, {0.5f, 0}},
                   Art::IconButton(Art::Icon::Close, false), [tutorial] { tutorial->OnClose(); });
    root->SetActive(false);
    return tutorial;
}

void BuildDebugEntry(Transform* hud, TW_UIController* ui) {
    GameObject* root = UI::Node(hud, "DebugLevel", {{1000, 140}, {0, -390}, {0.5f, 1}});
    Text* field = UI::Line(&root->transform, "LevelField", {{200, 120}, {-60, 0}}, "1", 60, true);
    ui->levelField = field;
    // The label's text is the only store of the chosen level. The closure captures the Text
    // pointer, so both buttons work on the same value that the controller sees through levelField.
    auto bump = [field](int by) {
        // from_chars leaves the value alone when the text is not a number, so such a text counts
        // as 1.
        int value = 1;
        const std::string& text = field->text;
        std::from_chars(text.data(), text.data() + text.size(), value);
        // The clamp makes Minus at 1 and Plus at kLevelCount do nothing.
        field->text = std::to_string(std::clamp(value + by, 1, kLevelCount));
    };
    const Vec2 small{120, 120};
    UI::FaceButton(&root->transform, "Minus", {small, {-280, 0}}, Art::IconButton(Art::Icon::Left, false),
                   [bump] { bump(-1); });
    UI::FaceButton(&root->transform, "Plus", {small, {160, 0}}, Art::IconButton(Art::Icon::Right, false),
                   [bump] { bump(1); });
    UI::FaceButton(&root->transform, "Go", {small, {340, 0}}, Art::IconButton(Art::Icon::Play),
                   [ui] { ui->GoToLevel(); });
    // The row is built hidden, and the controller holds its root so that it can be shown.
    ui->levelSelectedObject = root;
    root->SetActive(false);
}

}  // namespace

void BuildScene(SceneStart start) {
    // Done before any object exists, so that the clips are known by the time a component asks for
    // one.
    TW_SoundManager::RegisterClips();

    Camera* camera = UI::CreateMainCamera(5);  // fitted to the screen by ResolutionMatch
    camera->gameObject->AddComponent<ResolutionMatch>()->mCamera = camera;

    SpriteRenderer* backgroundImage = UI::WorldBackdrop(Art::Background());
    backgroundImage->drawMode = SpriteRenderer::DrawMode::Simple;
    backgroundImage->gameObject->AddComponent<TW_Background>()->image = backgroundImage;

    GameObject* sounds = GameObject::Create("TW_SoundManager");
    auto* soundManager = sounds->AddComponent<TW_SoundManager>();
    // Two sources, so that the ball's sound can be started and stopped without cutting off another
    // effect.
    soundManager->sfx = GameObject::Create("SFX", &sounds->transform)->AddComponent<AudioSource>();
    soundManager->ball = GameObject::Create("BallSound", &sounds->transform)->AddComponent<AudioSource>();

    GameObject* game = GameObject::Create("Game");
    GameObject* managerObject = GameObject::Create("TW_GameManager", &game->transform);
    AddSprite(managerObject, Art::Backdrop(), -10);
    auto* manager = managerObject->AddComponent<TW_GameManager>();

    // A template's place in tileTemplate is its type number, and the picture lists below use the
    // same numbering, so the order of the kinds has to be kept.
    auto kinds = OrdinaryKinds();
    for (int type = 0; type < static_cast<int>(kinds.size()); ++type)
        manager->tileTemplate.push_back(TileTemplate(kinds[type], Role::Ordinary, type));
    // Start and finish templates are added in step, so index e means the same entry in both lists.
    // The loop is bounded by StartKinds, and FinishKinds must have at least as many entries.
    for (int e = 0; e < static_cast<int>(StartKinds().size()); ++e) {
        manager->startTile.push_back(TileTemplate(StartKinds()[e], Role::Start, e));
        manager->endTile.push_back(TileTemplate(FinishKinds()[e], Role::Finish, e));
    }
    // Only types 0 to 10 get a locked and an unlocked picture, so there must be at least eleven
    // ordinary kinds. For a turning kind the picture is the base alone, because its groove is a
    // separate sprite.
    for (int type = 0; type <= 10; ++type) {
        const TileKind& kind = kinds[type];
        manager->locked.push_back(kind.canRotate ? Art::TurnBase(true)
                                                 : Art::FixedTile(kind.direction, true));
        manager->unlocked.push_back(kind.canRotate ? Art::TurnBase(false)
                                                   : Art::FixedTile(kind.direction, false));
    }
    manager->ballTemplate = BallTemplate;

    GameObject* hand = GameObject::Create("HandTutorial", &game->transform);
    // The picture sits half a cell inside an empty parent, so the parent can be placed at a cell's
    // corner just as a tile is.
    GameObject* handPicture = GameObject::Create("Picture", &hand->transform);
    handPicture->transform.SetLocalPosition({0.5f, 0.5f, 0});  // the fingertip on the cell's centre
    AddSprite(handPicture, Kit::Art::Hand(), 20)->SetSize({0.95f, 0.95f});
    hand->SetActive(false);
    manager->handTutorial = hand;

    // Lasts to the end of the function and so covers the buttons built below; moved further down,
    // it would miss the earlier ones.
    UI::FeelScope feel(Feel);
    // Screens: the HUD under the doors, the doors, then the screens opened behind closed doors.
    Canvas* hudCanvas = Canvas::Create("HUD", 0);
    Canvas* doorCanvas = Canvas::Create("Doors", 10);
    Canvas* screenCanvas = Canvas::Create("Screens", 20);
    Transform* hud = &hudCanvas->transform();
    Transform* screens = &screenCanvas->transform();

    GameObject* uiObject = GameObject::Create("TW_UIController");
    auto* ui = uiObject->AddComponent<TW_UIController>();
    manager->ui = ui;
    manager->winCanvas = screens;

    ui->nameLevel = UI::Line(hud, "LevelName", {{640, 110}, {0, -130}, {0.5f, 1}}, "LEVEL 1", 84, true);
    UI::Line(hud, "MovesCaption", {{300, 50}, {0, -215}, {0.5f, 1}}, "MOVES", 38, true, Palette::kTextMuted);
    ui->movementCount = UI::Line(hud, "MoveCount", {{300, 80}, {0, -275}, {0.5f, 1}}, "0", 64, true,
                                 Kit::GameAccent("tumbleway"));
    const Vec2 button{160, 160};
    UI::FaceButton(hud, "Home", {button, {140, -140}, {0, 1}}, Art::IconButton(Art::Icon::Home),
                   [ui] { ui->Home(); });
    UI::FaceButton(hud, "Pause", {button, {-140, -140}, {1, 1}}, Art::IconButton(Art::Icon::Pause),
                   [ui] { ui->OpenPause(); });
    // The button row lies 310 units up from the bottom edge, with four buttons 240 apart from -360
    // to 360.
    const float row = 170 + 60 + 80;  // above the banner strip
    const Vec2 bottom{0.5f, 0};
    // Both faces are made once and kept on the controller, so that it can switch the picture as
    // the button becomes usable or not. Skip is handled the same way.
    ui->backOn = Art::IconButtonFace(Art::Icon::Back, Color::Hex(0x3D7BFE), true);
    ui->backOff = Art::IconButtonFace(Art::Icon::Back, Color::Hex(0x3D7BFE), false);
    ui->backButton =
        UI::FaceButton(hud, "Back", {button, {-360, row}, bottom}, ui->backOn, [ui] { ui->Back(); });
    UI::FaceButton(hud, "Undo", {button, {-120, row}, bottom}, Art::IconButton(Art::Icon::Undo),
                   [ui] { ui->PreviousMovement(); });
    UI::FaceButton(hud, "Levels", {button, {120, row}, bottom}, Art::IconButton(Art::Icon::Levels),
                   [ui] { ui->OnClickShowLevelSelected(); });
    ui->skipOn = Art::IconButtonFace(Art::Icon::Skip, Color::Hex(0x2DC653), true);
    ui->skipOff = Art::IconButtonFace(Art::Icon::Skip, Color::Hex(0x2DC653), false);
    ui->skipButton =
        UI::FaceButton(hud, "Skip", {button, {360, row}, bottom}, ui->skipOn, [ui] { ui->Next(); });
    BuildDebugEntry(hud, ui);

    // Sizes inside this frame are in door units, not canvas pixels. The 9 by 16 given here is only
    // a start, since TW_DoorFit replaces it.
    GameObject* doors = UI::Node(&doorCanvas->transform(), "DoorFrame", {{9, 16}});
    auto* fit = doors->AddComponent<TW_DoorFit>();
    for (int i = 0; i < 2; ++i) {
        // The sign does two jobs: it puts each half kClosedAt to its own side, where the inner
        // edges meet in the middle, and as the x scale it mirrors the left half so that one
        // picture serves both.
        float sign = i == 0 ? -1.f : 1.f;
        GameObject* half =
            UI::Node(&doors->transform, i == 0 ? "WindowLeft" : "WindowRight",
                     {{2 * TW_UIController::kClosedAt, 18}, {sign * TW_UIController::kClosedAt, 0}});
        half->transform.localScale = {sign, 1, 1};
        half->AddComponent<UIImage>()->sprite = Art::DoorHalf();
        half->AddComponent<RectMask2D>();
        // Anchored on the half's local left edge, which is the inner edge on both doors because
        // the left one is mirrored. The mask cuts off what sticks out, so each door carries half
        // of the emblem and the closed doors show it whole.
        UI::Picture(&half->transform, "Emblem", {{2.2f, 2.2f}, {0, 0}, {0, 0.5f}}, Art::DoorEmblem());
        (i == 0 ? ui->windowLeft : ui->windowRight) = &half->transform;
        (i == 0 ? fit->left : fit->right) = &half->transform;
    }

    ui->splash = UI::Picture(screens, "Splash", {{0, 0}}, Art::White());
    ui->splash->transform().StretchToParent();
    // Fully transparent at the start: the white sheet covers the canvas but shows nothing until
    // its alpha is raised.
    ui->splash->color = Color::White().WithAlpha(0);
    ui->win = BuildWin(screens);
    ui->pauseScreen = BuildPause(screens, ui, &ui->buttonContinue);
    ui->levelSelected = BuildLevelPicker(screens);
    ui->tutorial = BuildTutorialPanel(screens);
    Toast::Create(screens);

    // Comes last because it copies ui->tutorial, which is set only when the tutorial panel has
    // been built. The ordinary scene gets no such component.
    if (start != SceneStart::Play) {
        auto* debug = uiObject->AddComponent<TW_DebugStart>();
        debug->start = start;
        debug->ui = ui;
        debug->tutorial = ui->tutorial;
    }
}

void RegisterScenes() {
    // Registering builds nothing yet; each function builds its scene when it is called. The plain
    // name is also the one the robot driver reports, so it has to stay the playable scene.
    SceneRegistry::Register(kSceneName, [] { BuildScene(SceneStart::Play); });
    SceneRegistry::Register(std::string(kSceneName) + "/LevelSelect",
                            [] { BuildScene(SceneStart::LevelPicker); });
    SceneRegistry::Register(std::string(kSceneName) + "/Pause", [] { BuildScene(SceneStart::Pause); });
    SceneRegistry::Register(std::string(kSceneName) + "/Tutorial", [] { BuildScene(SceneStart::Tutorial); });
}

}  // namespace Velmora::Tumbleway
