#include "games/tumbleway/TumblewayScene.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "games/kit/look/KitArt.h"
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
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit() {
        Vec2 size = Canvas::Size();
        float unit = std::max(size.x / 2.f / (2.f * TW_UIController::kClosedAt) * 1.04f, 60.f);
        transform().localScale = {unit, unit, 1};
        transform().sizeDelta = {size.x / unit, size.y / unit};
        for (Transform* half : {left, right}) {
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

Template TileTemplate(const TileKind& kind, Role role, int type) {
    return [kind, role, type](Transform* parent) {
        GameObject* o = GameObject::Create(std::string("Tile ") + kind.name, parent);
        o->layer = TW_GameManager::kTileLayer;
        auto* tile = o->AddComponent<TW_Tile>();
        tile->direction = kind.direction;
        tile->canRotate = kind.canRotate;
        const Vec3 centre{0.5f, 0.5f, 0};
        int openSide = -1;
        for (int side = 0; side < 4; ++side) {
            if (kind.direction[side]) openSide = side;
        }
        if (role == Role::Start && openSide >= 0) {
            // The first child: the spring that launches the ball. Its up points at the back wall.
            GameObject* launcher = GameObject::Create("Launcher", &o->transform);
            Vec2 away = SideVector(OppositeSide(openSide));
            launcher->transform.SetLocalPosition({0.5f + away.x * 0.12f, 0.5f + away.y * 0.12f, 0});
            launcher->transform.localRotation = AngleToward(OppositeSide(openSide)) - 90.f;
            AddSprite(launcher, Art::Launcher(), 2);
        }
        GameObject* body = GameObject::Create("Body", &o->transform);
        body->transform.SetLocalPosition(centre);
        SpritePtr look;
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
        if (kind.canRotate) {
            GameObject* groove = GameObject::Create("Groove", &o->transform);
            groove->transform.SetLocalPosition(centre);
            AddSprite(groove, Art::Groove(kind.direction), 1);
            tile->rotateTransform = &groove->transform;
        }
        GameObject** arrows[4] = {&tile->left, &tile->up, &tile->right, &tile->down};
        for (int side = 0; side < 4; ++side) {
            if (!kind.arrows[side]) continue;
            GameObject* arrow = GameObject::Create(std::string("Arrow ") + SideName(side), &o->transform);
            Vec2 shift = SideVector(side) * 0.12f;
            arrow->transform.SetLocalPosition({0.5f + shift.x, 0.5f + shift.y, 0});
            arrow->transform.localRotation = AngleToward(side);
            AddSprite(arrow, Art::Arrow(), 3);
            arrow->SetActive(false);
            *arrows[side] = arrow;
        }
        auto* collider = o->AddComponent<BoxCollider2D>();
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
    r->color = Color::Black().WithAlpha(0.35f);
    return ball;
}

// ---- UI helpers ----

GameObject* UIObject(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.anchorMin = o->transform.anchorMax = anchor;
    o->transform.anchoredPosition = position;
    o->transform.sizeDelta = size;
    return o;
}

UIImage* AddImage(GameObject* o, const SpritePtr& sprite, bool raycast = true) {
    auto* image = o->AddComponent<UIImage>();
    image->sprite = sprite;
    image->raycastTarget = raycast;
    return image;
}

Text* AddLabel(Transform* parent, const std::string& name, const std::string& text, float size, bool bold,
               Vec2 anchor, Vec2 position, Vec2 box, Color color = Palette::kText) {
    GameObject* o = UIObject(name, parent, anchor, position, box);
    auto* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = bold;
    label->color = color;
    label->wrap = false;
    return label;
}

GameObject* FullScreen(const std::string& name, Transform* parent) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.StretchToParent();
    return o;
}

Button* MakeButton(GameObject* o, std::function<void()> onClick) {
    auto* button = o->AddComponent<Button>();
    button->pressedScale = 1.f;  // the bounce below is its pressed look
    o->AddComponent<TW_Animation>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* IconButton(Transform* parent, const std::string& name, Art::Icon icon, Vec2 anchor, Vec2 position,
                   std::function<void()> onClick, float size = 160, bool accent = true) {
    GameObject* o = UIObject(name, parent, anchor, position, {size, size});
    AddImage(o, Art::IconButton(icon, accent));
    return MakeButton(o, std::move(onClick));
}

Button* WideButton(Transform* parent, const std::string& name, const std::string& caption, bool accent,
                   Vec2 position, std::function<void()> onClick, Art::Icon icon, bool withIcon) {
    GameObject* o = UIObject(name, parent, {0.5f, 0.5f}, position, {520, 168});
    AddImage(o, Art::WideButton(accent));
    Button* button = MakeButton(o, std::move(onClick));
    float textX = withIcon ? 40 : 0;
    AddLabel(&o->transform, "Caption", caption, 64, true, {0.5f, 0.5f}, {textX, 6}, {400, 110});
    if (withIcon) {
        GameObject* badge = UIObject("Icon", &o->transform, {0.5f, 0.5f}, {-170, 6}, {110, 110});
        AddImage(badge, Art::IconButton(icon, !accent), false);
    }
    return button;
}

void ScaleSprite(GameObject* o, const SpritePtr& sprite, Vec2 size) {
    AddImage(o, sprite, false);
    o->transform.sizeDelta = size;
}

// ---- screens ----

TW_Win* BuildWin(Transform* canvas) {
    GameObject* root = FullScreen("Win", canvas);
    AddImage(root, Art::Dim());
    auto* win = root->AddComponent<TW_Win>();
    GameObject* panel = UIObject("Container", &root->transform, {0.5f, 0.5f}, {0, -1920}, {900, 1120});
    auto* panelImage = AddImage(panel, Art::Panel());
    panelImage->type = UIImage::Type::Sliced;
    win->containerUI = &panel->transform;
    AddLabel(&panel->transform, "Title", "WELL DONE!", 92, true, {0.5f, 1}, {0, -110}, {820, 130});
    for (int i = 0; i < 3; ++i) {
        float x = (i - 1) * 230.f, y = i == 1 ? -270.f : -300.f, size = i == 1 ? 220.f : 180.f;
        GameObject* back =
            UIObject("StarSlot" + std::to_string(i), &panel->transform, {0.5f, 1}, {x, y}, {size, size});
        ScaleSprite(back, Art::Star(false), {size, size});
        GameObject* star =
            UIObject("Star" + std::to_string(i), &back->transform, {0.5f, 0.5f}, {0, 0}, {size, size});
        ScaleSprite(star, Art::Star(true), {size, size});
        win->starList.push_back(&star->transform);
    }
    GameObject* earnedIcon = UIObject("EarnedCoin", &panel->transform, {0.5f, 0.5f}, {-110, 60}, {120, 120});
    ScaleSprite(earnedIcon, Art::Coin(), {120, 120});
    win->coinGameState = AddLabel(&panel->transform, "Earned", "+50", 96, true, {0.5f, 0.5f}, {60, 60},
                                  {260, 130}, Color::Hex(0xFFC83D));
    GameObject* totalIcon = UIObject("TotalCoin", &panel->transform, {0.5f, 0.5f}, {-80, -55}, {64, 64});
    ScaleSprite(totalIcon, Art::Coin(), {64, 64});
    win->coinUser = AddLabel(&panel->transform, "Total", "0", 52, false, {0.5f, 0.5f}, {40, -55}, {260, 80},
                             Palette::kTextMuted);
    win->nextButton =
        WideButton(&panel->transform, "Next", "NEXT", true, {0, -220}, nullptr, Art::Icon::Next, false);
    win->doubleButton = WideButton(&panel->transform, "DoubleCoins", "x2 COINS", false, {0, -400}, nullptr,
                                   Art::Icon::Video, true);
    root->SetActive(false);
    return win;
}

GameObject* BuildPause(Transform* canvas, TW_UIController* ui, Transform** buttonContinue) {
    GameObject* root = FullScreen("Pause", canvas);
    AddImage(root, Art::Dim());
    // A card over the closed doors, so that their seam runs behind it rather than through the
    // title and the buttons.
    GameObject* card = UIObject("Card", &root->transform, {0.5f, 0.5f}, {0, 40}, {760, 1000});
    AddImage(card, Art::Panel(), false)->type = UIImage::Type::Sliced;
    AddLabel(&root->transform, "Title", "PAUSED", 110, true, {0.5f, 0.5f}, {0, 360}, {800, 150});
    Button* resume = IconButton(
        &root->transform, "Continue", Art::Icon::Play, {0.5f, 0.5f}, {0, 40}, [ui] { ui->ContinueGame(); },
        280);
    *buttonContinue = &resume->transform();
    IconButton(
        &root->transform, "PauseHome", Art::Icon::Home, {0.5f, 0.5f}, {0, -260}, [ui] { ui->Home(); }, 160,
        false);
    AddLabel(&root->transform, "HomeCaption", "HOME", 44, true, {0.5f, 0.5f}, {0, -380}, {300, 60},
             Palette::kTextMuted);
    root->SetActive(false);
    return root;
}

GameObject* LevelButtonTemplate(Transform* parent, int index) {
    GameObject* o = UIObject("Level" + std::to_string(index), parent, {0.5f, 0.5f}, {0, 0}, {180, 180});
    auto* button = o->AddComponent<TW_LevelButton>();
    button->btn = MakeButton(o, nullptr);
    AddImage(o, Art::White())->color = Color::Clear();  // takes the press over the whole cell

    GameObject* open = UIObject("Unlock", &o->transform, {0.5f, 0.5f}, {0, 0}, {180, 180});
    ScaleSprite(open, Art::LevelTile(true, false), {180, 180});
    button->level1 = AddLabel(&open->transform, "Number", "1", 68, true, {0.5f, 0.5f}, {0, 6}, {170, 100});
    GameObject* pass = UIObject("StarPass", &open->transform, {0.5f, 0}, {0, 30}, {44, 44});
    ScaleSprite(pass, Art::Star(true), {44, 44});
    button->unlockObject = open;
    button->starPass = pass;

    GameObject* shut = UIObject("Lock", &o->transform, {0.5f, 0.5f}, {0, 0}, {180, 180});
    ScaleSprite(shut, Art::LevelTile(false, false), {180, 180});
    button->level2 = AddLabel(&shut->transform, "Number", "1", 44, true, {0.5f, 0.5f}, {0, -42}, {170, 60},
                              Palette::kTextMuted);
    GameObject* padlock = UIObject("Padlock", &shut->transform, {0.5f, 0.5f}, {0, 26}, {84, 84});
    ScaleSprite(padlock, Art::Padlock(), {84, 84});
    button->lockObject = shut;

    GameObject* current = UIObject("StarCurrent", &o->transform, {0.5f, 0.5f}, {0, 0}, {180, 180});
    ScaleSprite(current, Art::LevelFrame(), {180, 180});
    GameObject* crown = UIObject("Star", &current->transform, {0.5f, 1}, {0, 0}, {80, 80});
    ScaleSprite(crown, Art::Star(true), {80, 80});
    button->starCurrent = current;
    return o;
}

TW_LevelSelected* BuildLevelPicker(Transform* canvas, TW_UIController* ui) {
    GameObject* root = FullScreen("LevelSelect", canvas);
    auto* picker = root->AddComponent<TW_LevelSelected>();
    picker->levelMax = kLevelCount;
    GameObject* content =
        UIObject("Content", &root->transform, {0.5f, 0.5f}, {-2.f * Canvas::Size().x, 40}, {960, 1560});
    auto* image = AddImage(content, Art::Panel());
    image->type = UIImage::Type::Sliced;
    picker->content = &content->transform;
    AddLabel(&content->transform, "Title", "SELECT LEVEL", 84, true, {0.5f, 1}, {0, -100}, {800, 120});
    picker->chapterText = AddLabel(&content->transform, "Chapter", "", 48, false, {0.5f, 1}, {0, -190},
                                   {800, 70}, Palette::kTextMuted);
    const int columns = 4, rows = 5;
    const float cell = 180, gap = 26;
    for (int i = 0; i < columns * rows; ++i) {
        GameObject* b = LevelButtonTemplate(&content->transform, i);
        int col = i % columns, row = i / columns;
        b->transform.anchoredPosition = {(col - (columns - 1) / 2.f) * (cell + gap),
                                         -20 - (row - (rows - 1) / 2.f) * (cell + gap)};
        picker->levels.push_back(b->GetComponent<TW_LevelButton>());
    }
    picker->back =
        IconButton(&content->transform, "PreviousChapter", Art::Icon::Left, {0.5f, 0}, {-300, 120}, nullptr);
    picker->next =
        IconButton(&content->transform, "NextChapter", Art::Icon::Right, {0.5f, 0}, {300, 120}, nullptr);
    picker->close =
        IconButton(&content->transform, "Close", Art::Icon::Close, {0.5f, 0}, {0, 120}, nullptr, 160, false);
    (void)ui;
    root->SetActive(false);
    return picker;
}

TW_Tutorial* BuildTutorialPanel(Transform* canvas) {
    GameObject* root = FullScreen("Tutorial", canvas);
    AddImage(root, Art::Dim());
    auto* tutorial = root->AddComponent<TW_Tutorial>();
    GameObject* content = UIObject("Content", &root->transform, {0.5f, 0.5f}, {0, 0}, {900, 900});
    AddImage(content, Art::Panel())->type = UIImage::Type::Sliced;
    tutorial->content = &content->transform;
    AddLabel(&content->transform, "Title", "HOW TO PLAY", 80, true, {0.5f, 1}, {0, -110}, {800, 120});
    const char* lines[] = {"Drag a tile into the empty cell.", "Tap a turntable tile to turn it.",
                           "Join the start to the finish:", "the ball rolls home!"};
    for (int i = 0; i < 4; ++i) {
        AddLabel(&content->transform, "Line" + std::to_string(i), lines[i], 50, false, {0.5f, 1},
                 {0, -250.f - i * 90.f}, {840, 80});
    }
    IconButton(
        &content->transform, "Close", Art::Icon::Close, {0.5f, 0}, {0, 130},
        [tutorial] { tutorial->OnClose(); }, 160, false);
    root->SetActive(false);
    return tutorial;
}

void BuildDebugEntry(Transform* hud, TW_UIController* ui) {
    GameObject* root = UIObject("DebugLevel", hud, {0.5f, 1}, {0, -390}, {1000, 140});
    auto* field = AddLabel(&root->transform, "LevelField", "1", 60, true, {0.5f, 0.5f}, {-60, 0}, {200, 120});
    ui->levelField = field;
    auto bump = [field](int by) {
        int value = 1;
        const std::string& text = field->text;
        std::from_chars(text.data(), text.data() + text.size(), value);
        field->text = std::to_string(std::clamp(value + by, 1, kLevelCount));
    };
    IconButton(
        &root->transform, "Minus", Art::Icon::Left, {0.5f, 0.5f}, {-280, 0}, [bump] { bump(-1); }, 120,
        false);
    IconButton(
        &root->transform, "Plus", Art::Icon::Right, {0.5f, 0.5f}, {160, 0}, [bump] { bump(1); }, 120, false);
    IconButton(
        &root->transform, "Go", Art::Icon::Play, {0.5f, 0.5f}, {340, 0}, [ui] { ui->GoToLevel(); }, 120);
    ui->levelSelectedObject = root;
    root->SetActive(false);
}

}  // namespace

void BuildScene(SceneStart start) {
    TW_SoundManager::RegisterClips();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform.SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Palette::kBackgroundBottom;
    Camera::main = camera;
    cameraObject->AddComponent<ResolutionMatch>()->mCamera = camera;

    GameObject* background = GameObject::Create("Background");
    auto* backgroundImage = AddSprite(background, Art::Background(), -100);
    backgroundImage->drawMode = SpriteRenderer::DrawMode::Simple;
    background->AddComponent<TW_Background>()->image = backgroundImage;

    GameObject* sounds = GameObject::Create("TW_SoundManager");
    auto* soundManager = sounds->AddComponent<TW_SoundManager>();
    soundManager->sfx = GameObject::Create("SFX", &sounds->transform)->AddComponent<AudioSource>();
    soundManager->ball = GameObject::Create("BallSound", &sounds->transform)->AddComponent<AudioSource>();

    GameObject* game = GameObject::Create("Game");
    GameObject* managerObject = GameObject::Create("TW_GameManager", &game->transform);
    AddSprite(managerObject, Art::Backdrop(), -10);
    auto* manager = managerObject->AddComponent<TW_GameManager>();

    auto kinds = OrdinaryKinds();
    for (int type = 0; type < static_cast<int>(kinds.size()); ++type)
        manager->tileTemplate.push_back(TileTemplate(kinds[type], Role::Ordinary, type));
    for (int e = 0; e < static_cast<int>(StartKinds().size()); ++e) {
        manager->startTile.push_back(TileTemplate(StartKinds()[e], Role::Start, e));
        manager->endTile.push_back(TileTemplate(FinishKinds()[e], Role::Finish, e));
    }
    for (int type = 0; type <= 10; ++type) {
        const TileKind& kind = kinds[type];
        manager->locked.push_back(kind.canRotate ? Art::TurnBase(true)
                                                 : Art::FixedTile(kind.direction, true));
        manager->unlocked.push_back(kind.canRotate ? Art::TurnBase(false)
                                                   : Art::FixedTile(kind.direction, false));
    }
    manager->ballTemplate = BallTemplate;

    GameObject* hand = GameObject::Create("HandTutorial", &game->transform);
    GameObject* handPicture = GameObject::Create("Picture", &hand->transform);
    handPicture->transform.SetLocalPosition({0.5f, 0.5f, 0});  // the fingertip on the cell's centre
    AddSprite(handPicture, Kit::Art::Hand(), 20)->SetSize({0.95f, 0.95f});
    hand->SetActive(false);
    manager->handTutorial = hand;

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

    ui->nameLevel = AddLabel(hud, "LevelName", "LEVEL 1", 84, true, {0.5f, 1}, {0, -130}, {640, 110});
    AddLabel(hud, "MovesCaption", "MOVES", 38, true, {0.5f, 1}, {0, -215}, {300, 50}, Palette::kTextMuted);
    ui->movementCount = AddLabel(hud, "MoveCount", "0", 64, true, {0.5f, 1}, {0, -275}, {300, 80},
                                 Kit::GameAccent("tumbleway"));
    IconButton(hud, "Home", Art::Icon::Home, {0, 1}, {140, -140}, [ui] { ui->Home(); });
    IconButton(hud, "Pause", Art::Icon::Pause, {1, 1}, {-140, -140}, [ui] { ui->OpenPause(); });
    const float row = 170 + 60 + 80;  // above the banner strip
    ui->backButton = IconButton(
        hud, "Back", Art::Icon::Back, {0.5f, 0}, {-360, row}, [ui] { ui->Back(); }, 160, false);
    ui->backOn = Art::IconButtonFace(Art::Icon::Back, Color::Hex(0x3D7BFE), true);
    ui->backOff = Art::IconButtonFace(Art::Icon::Back, Color::Hex(0x3D7BFE), false);
    IconButton(hud, "Undo", Art::Icon::Undo, {0.5f, 0}, {-120, row}, [ui] { ui->PreviousMovement(); });
    IconButton(hud, "Levels", Art::Icon::Levels, {0.5f, 0}, {120, row},
               [ui] { ui->OnClickShowLevelSelected(); });
    ui->skipButton = IconButton(
        hud, "Skip", Art::Icon::Skip, {0.5f, 0}, {360, row}, [ui] { ui->Next(); }, 160, false);
    ui->skipOn = Art::IconButtonFace(Art::Icon::Skip, Color::Hex(0x2DC653), true);
    ui->skipOff = Art::IconButtonFace(Art::Icon::Skip, Color::Hex(0x2DC653), false);
    ui->backButton->GetComponent<UIImage>()->sprite = ui->backOn;
    ui->skipButton->GetComponent<UIImage>()->sprite = ui->skipOn;
    BuildDebugEntry(hud, ui);

    GameObject* doors = UIObject("DoorFrame", &doorCanvas->transform(), {0.5f, 0.5f}, {0, 0}, {9, 16});
    auto* fit = doors->AddComponent<TW_DoorFit>();
    for (int i = 0; i < 2; ++i) {
        float sign = i == 0 ? -1.f : 1.f;
        GameObject* half =
            UIObject(i == 0 ? "WindowLeft" : "WindowRight", &doors->transform, {0.5f, 0.5f},
                     {sign * TW_UIController::kClosedAt, 0}, {2 * TW_UIController::kClosedAt, 18});
        half->transform.localScale = {sign, 1, 1};
        AddImage(half, Art::DoorHalf());
        half->AddComponent<RectMask2D>();
        GameObject* emblem = UIObject("Emblem", &half->transform, {0, 0.5f}, {0, 0}, {2.2f, 2.2f});
        AddImage(emblem, Art::DoorEmblem(), false);
        (i == 0 ? ui->windowLeft : ui->windowRight) = &half->transform;
        (i == 0 ? fit->left : fit->right) = &half->transform;
    }

    GameObject* splash = FullScreen("Splash", screens);
    ui->splash = AddImage(splash, Art::White(), false);
    ui->splash->color = Color::White().WithAlpha(0);
    ui->win = BuildWin(screens);
    ui->pauseScreen = BuildPause(screens, ui, &ui->buttonContinue);
    ui->levelSelected = BuildLevelPicker(screens, ui);
    ui->tutorial = BuildTutorialPanel(screens);
    Toast::Create(screens);

    if (start != SceneStart::Play) {
        auto* debug = uiObject->AddComponent<TW_DebugStart>();
        debug->start = start;
        debug->ui = ui;
        debug->tutorial = ui->tutorial;
    }
}

void RegisterScenes() {
    SceneRegistry::Register(kSceneName, [] { BuildScene(SceneStart::Play); });
    SceneRegistry::Register(std::string(kSceneName) + "/LevelSelect",
                            [] { BuildScene(SceneStart::LevelPicker); });
    SceneRegistry::Register(std::string(kSceneName) + "/Pause", [] { BuildScene(SceneStart::Pause); });
    SceneRegistry::Register(std::string(kSceneName) + "/Tutorial", [] { BuildScene(SceneStart::Tutorial); });
}

}  // namespace Velmora::Tumbleway
