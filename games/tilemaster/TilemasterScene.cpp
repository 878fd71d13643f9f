#include "games/tilemaster/TilemasterScene.h"

#include <functional>
#include <map>
#include <string>

#include "games/kit/look/KitArt.h"
#include "games/kit/look/UIParticles.h"
#include "games/tilemaster/Board.h"
#include "games/tilemaster/GoalTarget.h"
#include "games/tilemaster/TM_Art.h"
#include "games/tilemaster/UIController.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "hub/GM_AnimationButton.h"
#include "hub/MenuPanel.h"
#include "hub/Toast.h"
#include "platform/palette.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/sprites.h"
#include "platform/tweens_on.h"

namespace Velmora::Tilemaster {
namespace {

const Color kAccent = Kit::GameAccent("tilemaster");
const Color kGreen = Color::Hex(0x2EC27E);
const Color kDark = Shade(Palette::kPanel, 0.12f);

// ---- small UI builders ----

GameObject* Rect(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.anchorMin = o->transform.anchorMax = anchor;
    o->transform.anchoredPosition = pos;
    o->transform.sizeDelta = size;
    return o;
}

UIImage* Image(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, SpritePtr sprite,
               bool hits = false) {
    auto* img = Rect(name, parent, anchor, pos, size)->AddComponent<UIImage>();
    img->sprite = std::move(sprite);
    img->raycastTarget = hits;
    return img;
}

Text* Label(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
            const std::string& text, float fontSize, bool bold = true, Color color = Palette::kText) {
    auto* t = Rect(name, parent, anchor, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    t->color = color;
    return t;
}

// A full-screen layer with a dim veil that takes the pointer.
GameObject* Layer(const std::string& name, Transform* parent, float dim) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.StretchToParent();
    auto* veil = o->AddComponent<UIImage>();
    veil->sprite = Art::Pixel();
    veil->color = Color(0.02f, 0.03f, 0.08f, dim);
    veil->raycastTarget = true;
    return o;
}

Button* MakeButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   SpritePtr face, SpritePtr glyph, std::function<void()> onClick, float glyphScale = 0.58f) {
    GameObject* o = Rect(name, parent, anchor, pos, size);
    auto* img = o->AddComponent<UIImage>();
    img->sprite = std::move(face);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = img;
    o->AddComponent<GM_AnimationButton>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (glyph) {
        const float side = std::min(size.x, size.y) * glyphScale;
        Image("Glyph", &o->transform, {0.5f, 0.5f}, {0, 6}, {side, side}, std::move(glyph));
    }
    return button;
}

Button* TextButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, Color color,
                   const std::string& text, std::function<void()> onClick) {
    Button* b = MakeButton(name, parent, anchor, pos, size,
                           Art::ButtonFace(name + "wide", color, int(size.x), int(size.y)), nullptr,
                           std::move(onClick));
    Label("Label", &b->transform(), {0.5f, 0.5f}, {0, 6}, {size.x - 40, size.y - 30}, text, size.y * 0.36f);
    return b;
}

SpritePtr RoundFace() {
    return Art::ButtonFace("round", kAccent, 150, 150);
}
SpritePtr DarkFace() {
    return Art::ButtonFace("dark", kDark, 150, 150);
}

// A small badge on a button's corner: a video mark or a count.
void VideoBadge(Button* b) {
    Image("AdBadge", &b->transform(), {1, 1}, {-8, -8}, {66, 66},
          Art::ButtonFace("badge", Color::Hex(0x3A2A00), 72, 72));
    Image("AdGlyph", &b->transform(), {1, 1}, {-8, -5}, {44, 44}, Art::Glyph("video"));
}

GameObject* PanelOn(Transform* layer, Vec2 size) {
    return Image("Content", layer, {0.5f, 0.5f}, {0, 0}, size, Art::Panel(int(size.x / 2), int(size.y / 2)),
                 true)
        ->gameObject;
}

// ---- templates ----

GameObject* TileTemplate(Transform* parent) {
    GameObject* o = GameObject::CreateUI("Tile", parent);
    o->transform.sizeDelta = {110, 110};
    auto* face = o->AddComponent<UIImage>();
    face->sprite = Art::TileFace();
    auto* tile = o->AddComponent<Tile>();
    tile->tileSr = face;
    GameObject* pic = Rect("Picture", &o->transform, {0.5f, 0.5f}, {0, 5}, {82, 82});
    pic->transform.anchorMin = {0.13f, 0.2f};
    pic->transform.anchorMax = {0.87f, 0.92f};
    pic->transform.sizeDelta = {0, 0};
    pic->transform.anchoredPosition = {0, 0};
    tile->pictureSr = pic->AddComponent<UIImage>();
    tile->pictureSr->raycastTarget = false;
    tile->pictureSr->preserveAspect = true;
    o->SetActive(false);
    return o;
}

// The three merge effects and the win's confetti: canvas particle bursts from the kit.
struct BurstLook {
    std::vector<Color> colors;
    int count;
    float lifetime, speedMin, speedMax, sizeMin, sizeMax, gravity, spread, direction;
    bool sparkle;
};

Template EffectTemplate(BurstLook look) {
    return [look](Transform* parent) {
        GameObject* o = GameObject::CreateUI("Effect", parent);
        o->transform.sizeDelta = {10, 10};
        auto* e = o->AddComponent<Kit::UIParticleBurst>();
        if (look.sparkle) e->sprite = Art::Sparkle();
        e->colors = look.colors;
        e->count = look.count;
        e->lifetime = look.lifetime;
        e->speedMin = look.speedMin;
        e->speedMax = look.speedMax;
        e->sizeMin = look.sizeMin;
        e->sizeMax = look.sizeMax;
        e->gravity = look.gravity;
        e->spreadDegrees = look.spread;
        e->direction = look.direction;
        return o;
    };
}

// ---- screens ----

WinComponent* BuildWin(Transform* canvas) {
    GameObject* layer = Layer("WinPanel", canvas, 0.55f);
    auto* win = layer->AddComponent<WinComponent>();
    GameObject* banner = PanelOn(&layer->transform, {860, 760});
    win->banner = &banner->transform;
    banner->transform.anchoredPosition = {0, 250};
    Label("Title", &banner->transform, {0.5f, 1}, {0, -130}, {780, 120}, "LEVEL CLEAR!", 92);
    for (int i = 0; i < 3; ++i) {
        const int kinds[3] = {15, 16, 17};
        GameObject* t = Rect("Tile", &banner->transform, {0.5f, 0.5f}, {(i - 1) * 170.f, 70}, {150, 150});
        t->AddComponent<UIImage>()->sprite = Art::TileFace();
        t->GetComponent<UIImage>()->raycastTarget = false;
        Image("Picture", &t->transform, {0.5f, 0.5f}, {0, 8}, {110, 110}, Art::TilePicture(kinds[i]));
    }
    Image("Coin", &banner->transform, {0.5f, 0.5f}, {-80, -110}, {100, 100}, Art::Glyph("coin"));
    Label("Coins", &banner->transform, {0.5f, 0.5f}, {60, -110}, {220, 100}, "+100", 76, true,
          Color::Hex(0xFFE27A));
    Button* next = TextButton("NextButton", &layer->transform, {0.5f, 0.5f}, {0, -300}, {460, 160}, kGreen,
                              "NEXT", [win] { win->NextPlay(); });
    win->buttonNextPlay = &next->transform();
    GameObject* fx = EffectTemplate(
        {{Color::Hex(0xFFCC1F), Color::Hex(0xFF4F93), Color::Hex(0x27C3F0), Color::Hex(0x2FB24C), kAccent},
         60,
         1.6f,
         600,
         1400,
         18,
         34,
         -1400,
         80,
         90,
         false})(&layer->transform);
    fx->transform.anchoredPosition = {0, 420};
    win->winEffect = fx->GetComponent<Kit::UIParticleBurst>();
    layer->SetActive(false);
    return win;
}

LoseComponent* BuildLose(Transform* canvas) {
    GameObject* layer = Layer("LosePanel", canvas, 0.6f);
    auto* lose = layer->AddComponent<LoseComponent>();
    GameObject* panel = PanelOn(&layer->transform, {880, 900});
    lose->content = &panel->transform;
    Label("Title", &panel->transform, {0.5f, 1}, {0, -130}, {800, 110}, "TRAY FULL", 90);
    Label("Text", &panel->transform, {0.5f, 1}, {0, -250}, {760, 120},
          "No room for another tile. Revive to clear some of the tray, or try again.", 40, false,
          Palette::kTextMuted);
    Image("Heart", &panel->transform, {0.5f, 0.5f}, {0, 30}, {150, 150}, Art::Glyph("heart"));
    TextButton("ReviveButton", &panel->transform, {0.5f, 0}, {0, 290}, {480, 150}, kGreen, "REVIVE",
               [lose] { lose->Revive(); });
    TextButton("ReplayButton", &panel->transform, {0.5f, 0}, {0, 120}, {480, 130}, kAccent, "TRY AGAIN",
               [lose] { lose->Replay(); });
    layer->SetActive(false);
    return lose;
}

Popup* BuildNotice(Transform* canvas, const std::string& name, const std::string& title,
                   const std::string& text) {
    GameObject* layer = Layer(name, canvas, 0.55f);
    auto* popup = layer->AddComponent<Popup>();
    GameObject* panel = PanelOn(&layer->transform, {860, 620});
    popup->content = &panel->transform;
    Label("Title", &panel->transform, {0.5f, 1}, {0, -110}, {780, 100}, title, 70);
    Label("Text", &panel->transform, {0.5f, 0.5f}, {0, 30}, {760, 200}, text, 44, false, Palette::kTextMuted);
    TextButton("OK", &panel->transform, {0.5f, 0}, {0, 120}, {340, 140}, kAccent, "OK",
               [popup] { popup->Close(); });
    layer->SetActive(false);
    return popup;
}

GameObject* BuildMissing(Transform* canvas, UIController* ui) {
    GameObject* layer = Layer("MissingLevel", canvas, 0.35f);
    GameObject* panel = PanelOn(&layer->transform, {880, 700});
    Image("Crown", &panel->transform, {0.5f, 1}, {0, -150}, {170, 170}, Art::TilePicture(17));
    ui->missingText = Label("Text", &panel->transform, {0.5f, 0.5f}, {0, 0}, {780, 200}, "", 46, false);
    TextButton("HomeButton", &panel->transform, {0.5f, 0}, {0, 130}, {400, 150}, kAccent, "HOME",
               [ui] { ui->Home(); });
    layer->SetActive(false);
    return layer;
}

}  // namespace

void BuildGameScene() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->transform.SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Palette::kBackgroundBottom;
    Camera::main = cam;

    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    GameObject* bg = GameObject::CreateUI("Background", root);
    bg->transform.StretchToParent();
    auto* bgImg = bg->AddComponent<UIImage>();
    bgImg->sprite = Art::Background();
    bgImg->raycastTarget = false;

    auto* ui = canvas->gameObject->AddComponent<UIController>();
    ui->canvas = root;
    GameObject* managerObj = GameObject::Create("Board");
    auto* board = managerObj->AddComponent<Board>();
    ui->board = board;
    board->ui = ui;

    // ---- top bar: home, level, restart, skip; the progress bar under it ----
    const Vec2 top{0.5f, 1}, bottom{0.5f, 0}, centre{0.5f, 0.5f};
    MakeButton("HomeButton", root, top, {-415, -115}, {130, 130}, RoundFace(), Art::Glyph("home"),
               [ui] { ui->Home(); });
    ui->levelName = Label("LevelLabel", root, top, {-40, -110}, {480, 100}, "LEVEL 001", 66);
    MakeButton("RestartButton", root, top, {265, -115}, {130, 130}, DarkFace(), Art::Glyph("restart"),
               [ui] { ui->ResetGame(); });
    Button* skip = MakeButton("SkipButton", root, top, {415, -115}, {130, 130}, DarkFace(),
                              Art::Glyph("skip"), [ui] { ui->NextLevel(); });
    VideoBadge(skip);
    Image("BarBack", root, top, {0, -228}, {560, 44}, Art::BarBack());
    UIImage* fill = Image("BarFill", root, top, {-265, -228}, {0, 28}, Art::BarFill());
    fill->transform().pivot = {0, 0.5f};
    ui->filled = fill;

    // ---- the board ----
    GameObject* area = Rect("BoardArea", root, centre, {0, 120}, {1000, 1100});
    board->board = &area->transform;
    GameObject* tiles = Rect("Tiles", root, centre, {0, 120}, {10, 10});
    board->parent = &tiles->transform;

    // ---- the tray ----
    GameObject* trayObj = Rect("GoalPanel", root, bottom, {0, 440}, {8 * 110 + 50, 160});
    auto* trayBack = trayObj->AddComponent<UIImage>();
    trayBack->sprite = Art::TrayPanel();
    trayBack->raycastTarget = true;  // taps on the tray reach no board tile under it
    auto* tray = trayObj->AddComponent<GoalTarget>();
    board->goalPanel = tray;
    GameObject* start = Rect("StartPos", &trayObj->transform, centre, {-3.5f * 110, 4}, {10, 10});
    tray->startPos = &start->transform;
    for (int i = 0; i < 8; ++i) {
        UIImage* well = Image("Slot" + std::to_string(i), &trayObj->transform, centre,
                              {-3.5f * 110 + i * 110.f, 2}, {112, 120}, Art::SlotWell());
        if (i == 7) {
            tray->extraSlotWell = well->gameObject;
            well->gameObject->SetActive(false);
        }
    }
    GameObject* effects = Rect("Effects", root, bottom, {0, 440}, {10, 10});
    (void)effects;

    // ---- the aids under the tray ----
    Button* putback = MakeButton("PutbackButton", root, bottom, {-170, 245}, {150, 150}, RoundFace(),
                                 Art::Glyph("putback"), [ui] { ui->PutbackButton(); });
    ui->putbackImg = putback->GetComponent<UIImage>();
    Image("CountBadge", &putback->transform(), {1, 1}, {-8, -8}, {66, 66},
          Art::ButtonFace("count", kGreen, 72, 72));
    ui->putbackText = Label("Count", &putback->transform(), {1, 1}, {-8, -4}, {66, 56}, "3", 38);
    Button* addSlot = MakeButton("AddSlotButton", root, bottom, {170, 245}, {150, 150}, RoundFace(),
                                 Art::Glyph("addslot"), [tray] { tray->AddNewSlot(); });
    VideoBadge(addSlot);
    tray->AddNewSlotBtn = addSlot->gameObject;

    // ---- the tutorial hand (rides on the tile it points at) ----
    UIImage* hand = Image("HandTutorial", &tiles->transform, centre, {0, 0}, {130, 130}, Kit::Art::Hand());
    hand->transform().pivot = {34.f / 220.f, 1 - 26.f / 220.f};
    hand->preserveAspect = true;
    board->handTutorial = hand->gameObject;
    hand->gameObject->SetActive(false);

    // ---- pool ----
    GameObject* poolObj = Rect("PoolingSystem", root, centre, {0, 0}, {10, 10});
    auto* pool = poolObj->AddComponent<PoolingSystem>();
    pool->tileTemplate = TileTemplate;
    pool->effects = {
        // 0: gold sparkles all round; 1: coloured sparkles rising; 2: a quick white ring.
        EffectTemplate(
            {{Color::Hex(0xFFE680), Color::Hex(0xFFCC1F)}, 10, 0.5f, 200, 320, 24, 40, 0, 360, 90, true}),
        EffectTemplate({{Color::Hex(0xFF8ED0), Color::Hex(0x8FE9FF), Color::Hex(0xFFE680)},
                        12,
                        0.7f,
                        250,
                        450,
                        20,
                        34,
                        200,
                        50,
                        90,
                        true}),
        EffectTemplate({{Color::White()}, 14, 0.35f, 330, 340, 14, 18, 0, 360, 90, false}),
    };

    // ---- popups over the game ----
    Canvas* popups = Canvas::Create("Popups", 10);
    Transform* proot = &popups->transform();
    ui->winUI = BuildWin(proot);
    ui->loseUI = BuildLose(proot);
    ui->cannotbackthismovment =
        BuildNotice(proot, "CannotBackPopup", "CANNOT PUT BACK",
                    "The last tile has already matched, or none has been picked yet.");
    ui->noads =
        BuildNotice(proot, "NoAdsPopup", "NO VIDEO", "No video is available right now. Try again soon.");
    ui->missingLevel = BuildMissing(proot, ui);
    Toast::Create(proot);
    MenuPanel::PublishReturnHooks();
}

namespace {

// Opens one screen or plays a little once the scene has started (views for screenshots).
class OpenOnStart : public Component {
  public:
    std::function<void(int frame)> step;
    int frames = 0;
    void Update() override {
        if (step) step(++frames);
    }
};

void RegisterView(const std::string& name, int level, std::function<void(int frame)> step) {
    SceneRegistry::Register(std::string(kSceneName) + "/" + name, [level, step] {
        Board::viewLevel = level;
        BuildGameScene();
        if (step) GameObject::Create("OpenView")->AddComponent<OpenOnStart>()->step = step;
    });
}

// The first uncovered tiles of one kind that has three of them, else any uncovered tiles.
std::vector<Tile*> OpenTriple() {
    Board* b = Board::Instance;
    std::vector<Tile*> out;
    if (!b) return out;
    std::map<int, std::vector<Tile*>> open;
    for (Tile* t : b->allTiles)
        if (b->play.CheckPick(t->index) == PickRefusal::None) open[t->ID].push_back(t);
    for (auto& [kind, list] : open)
        if (list.size() >= 3) return {list[0], list[1], list[2]};
    for (auto& [kind, list] : open)
        for (Tile* t : list) out.push_back(t);
    return out;
}

}  // namespace

void RegisterScenes() {
    SceneRegistry::Register(kSceneName, [] {
        Board::viewLevel = 0;
        BuildGameScene();
    });
    for (int level = 1; level <= kShippedLevelCount + 1; ++level)
        RegisterView("Level/" + std::to_string(level), level, nullptr);
    RegisterView("Test", -1, nullptr);
    // The tray mid-merge: two tiles of other kinds, then three alike (a screenshot at frame 80).
    RegisterView("Merge", 8, [](int frame) {
        static std::vector<Tile*> picks;
        if (frame == 40) {
            picks = OpenTriple();
            const int kind = picks.empty() ? -1 : picks.front()->ID;
            std::vector<Tile*> others;
            for (Tile* t : Board::Instance->allTiles)
                if (t->ID != kind && Board::Instance->play.CheckPick(t->index) == PickRefusal::None &&
                    others.size() < 2 && (others.empty() || others.front()->ID != t->ID))
                    others.push_back(t);
            picks.insert(picks.begin(), others.begin(), others.end());
        }
        if (frame >= 40 && frame <= 56 && (frame - 40) % 4 == 0) {
            const size_t i = static_cast<size_t>((frame - 40) / 4);
            if (i < picks.size()) picks[i]->MoveToGoal();
        }
    });
    RegisterView("Win", 8, [](int frame) {
        if (frame == 40 && UIController::Instance()->winUI) UIController::Instance()->winUI->OnShow();
    });
    RegisterView("Lose", 8, [](int frame) {
        if (frame == 40 && UIController::Instance()->loseUI) UIController::Instance()->loseUI->OnShow();
    });
    RegisterView("CannotBack", 8, [](int frame) {
        if (frame == 40) UIController::Instance()->PutbackButton();
    });
    RegisterView("NoAds", 8, [](int frame) {
        if (frame == 40 && UIController::Instance()->noads) UIController::Instance()->noads->OnShow();
    });
    RegisterView("Pictures", 8, [](int frame) {
        if (frame != 2) return;
        Canvas* c = Canvas::Create("Sheet", 30);
        GameObject* o = GameObject::CreateUI("PictureSheet", &c->transform());
        o->transform.StretchToParent();
        auto* veil = o->AddComponent<UIImage>();
        veil->sprite = Art::Pixel();
        veil->color = Palette::kBackgroundBottom;
        UIImage* sheet = Image("Sheet", &o->transform, {0.5f, 0.5f}, {0, 0}, {1020, 850},
                               Sprites::FromImage("tilemaster/sheet", Art::PictureSheet(170)));
        sheet->preserveAspect = true;
    });
}

}  // namespace Velmora::Tilemaster
