/*
 * Builds the Tile Master screen wholly in code and registers it under its scene name, with extra
 * views that open on a given level or in a staged state. BuildGameScene makes the controller and
 * the board first and links them to each other, then hands each the widgets it drives; button
 * callbacks capture those raw pointers, so a component has to exist before the buttons that call
 * it. The tile and effect templates go to the pool, while the popups sit on a second canvas above
 * the game. The registered lambdas set Board::viewLevel before they build, and staged views add a
 * frame counter that triggers their action.
 */
#include "games/tilemaster/TilemasterScene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "games/kit/WinScreen.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "games/kit/look/UIParticles.h"
#include "games/tilemaster/Board.h"
#include "games/tilemaster/GoalTarget.h"
#include "games/tilemaster/TM_Art.h"
#include "games/tilemaster/UIController.h"
#include "games/tilemaster/rules/LevelGenerator.h"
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

using Kit::Art::Icon;
using Kit::UI::Place;

// A small video mark on a button's corner: the aid costs a rewarded video.
void VideoBadge(Button* b) {
    // The anchor {1, 1} ties both pictures to the button's top right corner, so the mark stays on
    // the corner whatever the button's size. The glyph is added after its face so that it draws
    // over it.
    Kit::UI::Picture(&b->transform(), "AdBadge", {{66, 66}, {-8, -8}, {1, 1}},
                     Art::ButtonFace("badge", Color::Hex(0x3A2A00), 72, 72));
    Kit::UI::Picture(&b->transform(), "AdGlyph", {{44, 44}, {-8, -5}, {1, 1}}, Art::Glyph("video"));
}

// ---- templates ----

GameObject* TileTemplate(Transform* parent) {
    // The face image and the Tile component share one object, so a tap on the face lands on the
    // object that handles it.
    GameObject* o = GameObject::CreateUI("Tile", parent);
    o->transform.sizeDelta = {110, 110};
    auto* face = o->AddComponent<UIImage>();
    face->sprite = Art::TileFace();
    auto* tile = o->AddComponent<Tile>();
    tile->tileSr = face;
    GameObject* pic = Kit::UI::Node(&o->transform, "Picture", {{82, 82}, {0, 5}});
    // From here the anchors replace the placement given to Node. With sizeDelta zero the picture
    // fills that fraction of the tile: on a 110 tile, 0.74 x 110 = 81.4 wide and 0.72 x 110 = 79.2
    // high, centred 6.6 above the middle. It therefore scales with the tile if the tile's size
    // changes.
    pic->transform.anchorMin = {0.13f, 0.2f};
    pic->transform.anchorMax = {0.87f, 0.92f};
    pic->transform.sizeDelta = {0, 0};
    pic->transform.anchoredPosition = {0, 0};
    tile->pictureSr = pic->AddComponent<UIImage>();
    // The picture covers most of the face; were it a raycast target, it would take the taps meant
    // for the tile.
    tile->pictureSr->raycastTarget = false;
    tile->pictureSr->preserveAspect = true;
    // The template leaves the tile inactive, so whoever takes it has to activate it before it
    // shows.
    o->SetActive(false);
    return o;
}

// The three merge effects and the win's confetti: canvas particle bursts from the kit.
struct BurstLook {
    // The looks below are brace lists filled by position, so adding or moving a field here
    // silently shifts the numbers in each of them. The gold sparkles, for example, read as 10
    // particles, lifetime 0.5, speed 200 to 320, size 24 to 40, gravity 0, spread 360, direction
    // 90.
    std::vector<Color> colors;
    int count;
    float lifetime, speedMin, speedMax, sizeMin, sizeMax, gravity, spread, direction;
    bool sparkle;
};

// The look is captured by value because the returned template is stored in the pool and runs long
// after this call; a reference would dangle.
Template EffectTemplate(BurstLook look) {
    return [look](Transform* parent) {
        GameObject* o = GameObject::CreateUI("Effect", parent);
        o->transform.sizeDelta = {10, 10};
        auto* e = o->AddComponent<Kit::UIParticleBurst>();
        // Without the flag the burst keeps the component's own default sprite.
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
    Kit::WinScreenLook look{"WinPanel", "LEVEL CLEAR!", kAccent, "+100", "", false, 170};
    look.buttons = {{"NextButton", "NEXT"}};
    // The top bar down to its progress bar (44 tall at 228), and the goal tray (160 tall at 440).
    look.bars = {250, 520};
    const Kit::WinScreenParts parts = Kit::BuildWinScreen(canvas, look);
    auto* win = parts.popup.root->AddComponent<WinComponent>();
    win->banner = parts.popup.panel;
    parts.popup.panel->anchoredPosition = {0, 250};
    // Three tiles in a row: (i - 1) * 170 puts them at -170, 0 and 170, which leaves a gap of 20
    // between faces 150 wide.
    for (int i = 0; i < 3; ++i) {
        const int kinds[3] = {15, 16, 17};
        UIImage* face =
            Kit::UI::Picture(parts.body, "Tile", {{150, 150}, {(i - 1) * 170.f, 0}}, Art::TileFace());
        Kit::UI::Picture(&face->transform(), "Picture", {{110, 110}, {0, 8}}, Art::TilePicture(kinds[i]));
    }
    // Wired after WinComponent is added, since the callback captures that pointer.
    Button* next = parts.Wire("NextButton", [win] { win->NextPlay(); });
    win->buttonNextPlay = &next->transform();
    // The template is called at once with the popup's root as parent, so the win screen owns one
    // lasting confetti burst and takes none from the pool.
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
         false})(&parts.popup.root->transform);
    fx->transform.anchoredPosition = {0, 420};
    win->winEffect = fx->GetComponent<Kit::UIParticleBurst>();
    return win;
}

// The root carries the LoseComponent and starts inactive, while the component animates and reads
// only the panel it gets as content.
LoseComponent* BuildLose(Transform* canvas) {
    const Kit::UI::PopupParts parts = Kit::UI::Popup(canvas, "LosePanel", {880, 900}, "TRAY FULL", kAccent);
    auto* lose = parts.root->AddComponent<LoseComponent>();
    lose->content = parts.panel;
    parts.title->fontSize = 90;
    Kit::UI::Label(parts.panel, "Text", {{760, 120}, {0, -230}, {0.5f, 1}},
                   "No room for another tile. Revive to clear some of the tray, or try again.", 40, false,
                   Palette::kTextMuted);
    Kit::UI::Picture(parts.panel, "Heart", {{150, 150}, {0, 40}}, Art::Glyph("heart"));
    // The robot player finds this button by its object name, as it does PutbackButton and
    // AddSlotButton, so renaming one of them breaks autoplay.
    Kit::UI::TextButton(parts.panel, "ReviveButton", {{480, 150}, {0, 290}, {0.5f, 0}}, "REVIVE", kGreen,
                        [lose] { lose->Revive(); });
    // Passed by address to TextButton, which has to read it during the call because the local ends
    // with this function. The home icon in BuildMissing follows the same rule.
    const Icon replay = Icon::Replay;
    Kit::UI::TextButton(
        parts.panel, "ReplayButton", {{480, 130}, {0, 120}, {0.5f, 0}}, "TRY AGAIN", kAccent,
        [lose] { lose->Replay(); }, &replay);
    parts.root->SetActive(false);
    return lose;
}

Popup* BuildNotice(Transform* canvas, const std::string& name, const std::string& title, Icon icon,
                   const std::string& text) {
    // The close callback is needed to build the popup, yet the Popup component can only be added
    // to the root that the build returns. The shared slot breaks that circle: the callback holds
    // the slot, which is filled just below, and does nothing while it is still null. Sharing
    // ownership keeps the slot alive after this function returns.
    auto holder = std::make_shared<Popup*>(nullptr);
    const Kit::UI::PopupParts parts =
        Kit::UI::MessagePopup(canvas, name, title, icon, text, kAccent, [holder] {
            if (*holder) (*holder)->Close();
        });
    auto* popup = parts.root->AddComponent<Popup>();
    *holder = popup;
    popup->content = parts.panel;
    parts.root->SetActive(false);
    return popup;
}

GameObject* BuildMissing(Transform* canvas, UIController* ui) {
    const Kit::UI::PopupParts parts =
        Kit::UI::Popup(canvas, "MissingLevel", {880, 760}, "ALL PLAYED", kAccent);
    Kit::UI::Picture(parts.panel, "Crown", {{170, 170}, {0, -260}, {0.5f, 1}}, Art::TilePicture(17));
    // The label starts empty and the controller keeps the pointer, so the wording can be set when
    // the popup is shown.
    ui->missingText = Kit::UI::Label(parts.panel, "Text", {{780, 200}, {0, -20}}, "", 46);
    const Icon home = Icon::Home;
    Kit::UI::TextButton(
        parts.panel, "HomeButton", {{400, 150}, {0, 130}, {0.5f, 0}}, "HOME", kAccent, [ui] { ui->Home(); },
        &home);
    parts.root->SetActive(false);
    return parts.root;
}

}  // namespace

// Callers set Board::viewLevel first, as both registrations below do.
void BuildGameScene() {
    Kit::UI::CreateMainCamera();

    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    Kit::UI::Backdrop(root, Art::Background());

    auto* ui = canvas->gameObject->AddComponent<UIController>();
    ui->canvas = root;
    GameObject* managerObj = GameObject::Create("Board");
    auto* board = managerObj->AddComponent<Board>();
    ui->board = board;
    // The link goes both ways: the controller reaches the board, and the board, like the robot
    // player, reaches the popups through ui.
    board->ui = ui;

    // ---- top bar: home, level, restart, skip; the progress bar under it ----
    const Vec2 top{0.5f, 1}, bottom{0.5f, 0}, centre{0.5f, 0.5f};
    Kit::UI::IconButton(root, "HomeButton", {{130, 130}, {-415, -115}, top}, Icon::Home, kAccent,
                        [ui] { ui->Home(); });
    ui->levelName = Kit::UI::Label(root, "LevelLabel", {{480, 100}, {-40, -110}, top}, "LEVEL 001", 66, true);
    Kit::UI::IconButton(root, "RestartButton", {{130, 130}, {265, -115}, top}, Icon::Restart, kDark,
                        [ui] { ui->ResetGame(); });
    Button* skip = Kit::UI::IconButton(root, "SkipButton", {{130, 130}, {415, -115}, top}, Icon::Skip, kDark,
                                       [ui] { ui->NextLevel(); });
    VideoBadge(skip);
    Kit::UI::Picture(root, "BarBack", {{560, 44}, {0, -228}, top}, Art::BarBack());
    UIImage* fill = Kit::UI::Picture(root, "BarFill", {{0, 28}, {-265, -228}, top}, Art::BarFill());
    // The pivot moves to the left edge so that the bar grows rightward only. Its start at -265
    // lies 15 inside the left end of the 560 wide back, which is at -280, so a width of 530 fills
    // it with equal margins.
    fill->transform().pivot = {0, 0.5f};
    ui->filled = fill;

    // ---- the board ----
    GameObject* area = Kit::UI::Node(root, "BoardArea", {{1000, 1100}, {0, 120}});
    board->board = &area->transform;
    GameObject* tiles = Kit::UI::Node(root, "Tiles", {{10, 10}, {0, 120}});
    // Tiles hang from this small node, which shares the board area's offset of (0, 120), so both
    // have the same centre. It is created before the tray, which therefore draws over the tiles.
    board->parent = &tiles->transform;

    // ---- the tray ----
    GameObject* trayObj = Kit::UI::Node(root, "GoalPanel", {{8 * 110 + 50, 160}, {0, 440}, bottom});
    auto* trayBack = trayObj->AddComponent<UIImage>();
    trayBack->sprite = Art::TrayPanel();
    trayBack->raycastTarget = true;  // taps on the tray reach no board tile under it
    auto* tray = trayObj->AddComponent<GoalTarget>();
    board->goalPanel = tray;
    GameObject* start = Kit::UI::Node(&trayObj->transform, "StartPos", {{10, 10}, {-3.5f * 110, 4}});
    // Level with the first well: -3.5 * 110 = -385. The eight wells run from there to 385 in steps
    // of 110, and anything that places tiles in the tray has to use the same step.
    tray->startPos = &start->transform;
    for (int i = 0; i < 8; ++i) {
        UIImage* well = Kit::UI::Picture(&trayObj->transform, "Slot" + std::to_string(i),
                                         {{112, 120}, {-3.5f * 110 + i * 110.f, 2}}, Art::SlotWell());
        well->raycastTarget = false;
        if (i == 7) {
            // The eighth well stays hidden until the extra slot is gained. The strip is wide
            // enough for eight from the start, so the other wells need not move.
            tray->extraSlotWell = well->gameObject;
            well->gameObject->SetActive(false);
        }
    }

    // ---- the aids under the tray ----
    Button* putback = Kit::UI::IconButton(root, "PutbackButton", {{150, 150}, {-170, 245}, bottom},
                                          Icon::Undo, kAccent, [ui] { ui->PutbackButton(); });
    ui->putbackImg = putback->GetComponent<UIImage>();
    Kit::UI::Picture(&putback->transform(), "CountBadge", {{66, 66}, {-8, -8}, {1, 1}},
                     Art::ButtonFace("count", kGreen, 72, 72));
    ui->putbackText =
        Kit::UI::Label(&putback->transform(), "Count", {{66, 56}, {-8, -4}, {1, 1}}, "3", 38, true);
    // This button calls the tray directly rather than the controller, and the tray also gets the
    // button's object.
    Button* addSlot = Kit::UI::IconButton(root, "AddSlotButton", {{150, 150}, {170, 245}, bottom}, Icon::Plus,
                                          kAccent, [tray] { tray->AddNewSlot(); });
    VideoBadge(addSlot);
    tray->AddNewSlotBtn = addSlot->gameObject;

    // ---- the tutorial hand (rides on the tile it points at) ----
    UIImage* hand = Kit::UI::Picture(&tiles->transform, "HandTutorial", {{130, 130}}, Kit::Art::Hand());
    // Pivots are fractions measured from the bottom left, hence the 1 - on the height. The point
    // 34 from the left and 26 from the top of a 220 square, about (0.155, 0.882), becomes the spot
    // that sits at the hand's position.
    hand->transform().pivot = {34.f / 220.f, 1 - 26.f / 220.f};
    hand->preserveAspect = true;
    hand->raycastTarget = false;  // a tap on the hand reaches the tile under it
    board->handTutorial = hand->gameObject;
    hand->gameObject->SetActive(false);

    // ---- pool ----
    GameObject* poolObj = Kit::UI::Node(root, "PoolingSystem", {{10, 10}});
    auto* pool = poolObj->AddComponent<PoolingSystem>();
    pool->tileTemplate = TileTemplate;
    // Effects are picked by their index in this list, so the order has to stay as numbered here.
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
    // Order 10 against the game canvas's 0 keeps popups above the board and its buttons.
    Transform* proot = &popups->transform();
    ui->winUI = BuildWin(proot);
    ui->loseUI = BuildLose(proot);
    ui->cannotbackthismovment =
        BuildNotice(proot, "CannotBackPopup", "CANNOT PUT BACK", Icon::Undo,
                    "The last tile has already matched, or none has been picked yet.");
    ui->noads = BuildNotice(proot, "NoAdsPopup", "NO VIDEO", Icon::Video,
                            "No video is available right now. Try again soon.");
    ui->missingLevel = BuildMissing(proot, ui);
    // Created after the popups on the same canvas, so that a toast draws over an open one.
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
        // The counter is raised before the call, so the first update passes 1, and each frame
        // number is passed once.
        if (step) step(++frames);
    }
};

// Registers one view as the scene name, a slash and the given name. Level and step are captured by
// value because the lambda runs when the view is opened, long after registration.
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
    // Groups the pickable tiles by kind. The map is ordered, so the lowest kind with three wins:
    // with two of kind 4 and three of kind 9 open, the three 9s are returned. Without a triple,
    // all the pickable tiles come back, and without a board, none.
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
        // viewLevel is static and keeps the value of the last view opened, so the plain scene has
        // to reset it.
        Board::viewLevel = 0;
        BuildGameScene();
    });
    // Runs one past the last shipped level, so that the state after the final level has a view
    // too.
    for (int level = 1; level <= kShippedLevelCount + 1; ++level)
        RegisterView("Level/" + std::to_string(level), level, nullptr);
    RegisterView("Test", -1, nullptr);
    // The tray mid-merge: two tiles of other kinds, then three alike (a screenshot at frame 80).
    RegisterView("Merge", 8, [](int frame) {
        // Static because the step runs anew each frame while the picks must last from frame 40 to
        // 56. Frame 40 refills the list before it is used, so pointers from an earlier opening are
        // never followed.
        static std::vector<Tile*> picks;
        if (frame == 40) {
            picks = OpenTriple();
            const int kind = picks.empty() ? -1 : picks.front()->ID;
            // Two pickable tiles whose kinds differ from the triple's and from each other, put in
            // front so that the tray holds strangers before the match.
            std::vector<Tile*> others;
            for (Tile* t : Board::Instance->allTiles)
                if (t->ID != kind && Board::Instance->play.CheckPick(t->index) == PickRefusal::None &&
                    others.size() < 2 && (others.empty() || others.front()->ID != t->ID))
                    others.push_back(t);
            picks.insert(picks.begin(), others.begin(), others.end());
        }
        // Frames 40, 44, 48, 52 and 56 give picks 0 to 4, so the last of the three alike sets off
        // at 56. A shorter list just skips the later turns.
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
    // Goes through the real button handler before any tile is picked, so the popup appears by the
    // same path as in play.
    RegisterView("CannotBack", 8, [](int frame) {
        if (frame == 40) UIController::Instance()->PutbackButton();
    });
    RegisterView("NoAds", 8, [](int frame) {
        if (frame == 40 && UIController::Instance()->noads) UIController::Instance()->noads->OnShow();
    });
    RegisterView("Pictures", 8, [](int frame) {
        if (frame != 2) return;
        // Order 30 lifts the sheet above the popups, and the stretched veil hides the game behind
        // it.
        Canvas* c = Canvas::Create("Sheet", 30);
        GameObject* o = GameObject::CreateUI("PictureSheet", &c->transform());
        o->transform.StretchToParent();
        auto* veil = o->AddComponent<UIImage>();
        veil->sprite = Art::Pixel();
        veil->color = Palette::kBackgroundBottom;
        // Six columns and five rows of 170 make 1020 x 850, the size given here, so the sheet is
        // shown unscaled.
        UIImage* sheet = Kit::UI::Picture(&o->transform, "Sheet", {{1020, 850}},
                                          Sprites::FromImage("tilemaster/sheet", Art::PictureSheet(170)));
        sheet->preserveAspect = true;
    });
}

}  // namespace Velmora::Tilemaster
