/*
 * Builds the game's scenes in code and enters them by name in the scene registry. Each builder
 * creates objects, adds components and fills their public fields by hand, so whatever a field or
 * callback points to has to be made before it. The template functions give the bird pool and the
 * manager their birds, branches and bombs, with the optional parts switched off. The named views
 * build the same game scene and may run an action some frames later, to show one particular state.
 */
#include "games/birdsort/BirdSort_Scene.h"

#include <algorithm>

#include "games/birdsort/AudioManage.h"
#include "games/birdsort/BirdSort_Art.h"
#include "games/birdsort/ChimElement.h"
#include "games/birdsort/DataPlayer.h"
#include "games/birdsort/GameManage.h"
#include "games/birdsort/GameUIControl.h"
#include "games/kit/WinScreen.h"
#include "games/kit/look/BurstShape.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "hub/Toast.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/sprites.h"
#include "platform/tweens_on.h"

namespace Velmora::BirdSort {
namespace {

const Color kAccent = Kit::GameAccent("birdsort");
const Color kGold = Color::Hex(0xF4B400);

// These three helpers look a layer up by name on each call. RegisterScenes calls them once in
// drawing order, before a scene is built.
int LayerItem() {
    return SortingLayers::Id("Item");
}
int LayerBoss() {
    return SortingLayers::Id("Boss");
}
int LayerFront() {
    return SortingLayers::Id("Front");
}

namespace UI = Kit::UI;
using Kit::Art::Icon;

// A small round badge in a button's top-right corner (a count, or the video mark).
UIImage* Badge(Transform* button, const std::string& name, Color colour) {
    // The rect reads size, offset, anchor: 70 by 70, with its place counted from the button's
    // top-right corner, 12 to the left and 12 down.
    return UI::Picture(button, name, {{70, 70}, {-12, -12}, {1, 1}}, Kit::Art::RoundButton(80, colour));
}

// Returns the object so the caller can add to it, as the skip button does with its pulse.
GameObject* VideoBadge(Transform* button) {
    UIImage* badge = Badge(button, "AdBadge", Color::Hex(0x3A2A00));
    UI::Picture(&badge->transform(), "AdGlyph", {{42, 42}, {0, 3}}, Kit::Art::IconSprite(Icon::Video, 42));
    return badge->gameObject;
}

// ---- templates ----

GameObject* ChimTemplate(Transform* parent) {
    // Makes a bird with the things it may carry: a branch key, a cage key, a cage and the cage's
    // padlock. The numbered ones start with picture 0 and belong to no particular pair yet.
    GameObject* o = GameObject::Create("Chim", parent);
    auto* chim = o->AddComponent<ChimElement>();
    const int front = LayerFront();
    chim->theKey =
        UI::WorldSprite(&o->transform, "TheKey", {0.3f, -0.26f}, {0.6f, 0.6f}, Art::BranchKey(), 8, front);
    chim->singleKey = UI::WorldSprite(&o->transform, "SingleKey", {-0.28f, -0.26f}, {0.6f, 0.6f},
                                      Art::CageKey(0), 8, front);
    // Within the front layer the cage has order 6, the padlock 7 and the keys 8, so the padlock
    // hangs in front of the bars.
    chim->singleLock =
        UI::WorldSprite(&o->transform, "SingleLock", {0, 0.04f}, {1.1f, 1.18f}, Art::Cage(), 6, front);
    chim->okhoa =
        UI::WorldSprite(&o->transform, "Okhoa", {0, -0.3f}, {0.48f, 0.48f}, Art::Padlock(0), 7, front);
    // Hidden from the start, so a bird shows none of these until its element switches one on.
    for (SpriteRenderer* sr : {chim->theKey, chim->singleKey, chim->singleLock, chim->okhoa})
        sr->gameObject->SetActive(false);
    return o;
}

GameObject* CanhCayTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("CanhCay", parent);
    auto* branch = o->AddComponent<CanhCayControl>();
    auto* hit = o->AddComponent<BoxCollider2D>();
    // The branch's origin is its left end, so the box is shifted by half its size along x. It
    // covers x 0 to 4.6 and y -0.45 to 1.35, which takes in the birds as well as the wood: a tap
    // on a bird counts as a tap on its branch.
    hit->SetSize({Art::kBranchWorldLength, 1.8f});
    hit->offset = {Art::kBranchWorldLength / 2, 0.45f};
    branch->hit = hit;
    UI::WorldSprite(&o->transform, "Sprite", {0, 0}, {Art::kBranchWorldLength, 0.7f}, Art::Branch(), 0, 0);
    for (int i = 0; i < 4; ++i) {
        GameObject* pos = GameObject::Create("Pos" + std::to_string(i), &o->transform);
        // Four perches at x 0.78, 1.78, 2.78 and 3.78, listed from the branch's origin outwards.
        // The step of 1.0 is just under a bird's 1.05 square, so neighbours stand close together.
        // Code that uses movingPos by index relies on this order.
        pos->transform.SetLocalPosition({0.78f + 1.0f * static_cast<float>(i), 0.5f, 0});
        branch->movingPos.push_back(&pos->transform);
    }
    // Both pictures are kept on the branch so that its single mark renderer can show either; it
    // begins with the "different" one, hidden.
    branch->dauV = Art::MarkSame();
    branch->dauX = Art::MarkDifferent();
    branch->dau =
        UI::WorldSprite(&o->transform, "Dau", {2.3f, 1.5f}, {0.55f, 0.55f}, branch->dauX, 4, LayerFront());
    branch->dau->gameObject->SetActive(false);
    // Order 10 puts the lock over the cages and keys of the birds on the branch, which go up to 8.
    branch->theLock = UI::WorldSprite(&o->transform, "Lock", {2.3f, 0.5f}, {1.2f, 1.2f}, Art::BranchLock(),
                                      10, LayerFront());
    branch->theLock->gameObject->SetActive(false);
    return o;
}

GameObject* BoomTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Boom", parent);
    auto* boom = o->AddComponent<Bird_Boom>();
    // The bomb's parts are stacked by order within the front layer: smoke 11, bomb 12, digits 13,
    // sparks 14. The digits must stay above the bomb to be readable.
    boom->boomSpr =
        UI::WorldSprite(&o->transform, "Bomb", {-0.02f, 0}, {0.66f, 0.66f}, Art::Bomb(), 12, LayerFront());
    GameObject* text = GameObject::Create("Time", &o->transform);
    text->transform.SetLocalPosition({-0.04f, -0.04f, 0});
    boom->timeTxt = text->AddComponent<TextRenderer>();
    boom->timeTxt->fontSize = 0.3f;
    boom->timeTxt->color = Color::White();
    boom->timeTxt->sortingLayer = LayerFront();
    boom->timeTxt->sortingOrder = 13;
    GameObject* vfx = GameObject::Create("Vfx", &o->transform);
    auto* burst = Kit::Shape(vfx->AddComponent<ParticleBurst>(), Art::Sparkle(),
                             {.count = 40,
                              .lifetime = 1.1f,
                              .speedMin = 2,
                              .speedMax = 6,
                              .sizeMin = 0.15f,
                              .sizeMax = 0.4f,
                              .gravity = -2});
    burst->sortingLayer = LayerFront();
    burst->sortingOrder = 14;
    UI::WorldSprite(&vfx->transform, "Smoke", {0, 0}, {1.6f, 1.6f}, Art::Halo(), 11, LayerFront());
    // Sparks and smoke both hang under this one object, so switching it on shows the whole
    // explosion.
    vfx->SetActive(false);
    boom->boomVfx = vfx;
    return o;
}

// Keeps the background over the whole view, whatever the window's shape.
class BackgroundFit : public Component {
  public:
    SpriteRenderer* sr = nullptr;
    void LateUpdate() override {
        // Does nothing until `sr` is set and there is a main camera, so whoever adds this
        // component must also fill that field, as BuildCamera does.
        if (!sr || !Camera::main) return;
        const Camera& cam = *Camera::main;
        // orthographicSize is half the view's height, so 2.02 covers it with one percent to spare.
        // The width is never taken as less than 9:16 of the height.
        const float h = cam.orthographicSize * 2.02f, w = std::max(h * cam.aspect(), h * 9.f / 16.f);
        // The larger of the two ratios wins, which fills the view without distorting the 10.8 by
        // 19.2 picture. With orthographicSize 10 and a square window, h and w are 20.2, the ratio
        // is 1.87 and the picture becomes 20.2 by about 35.9, running over at top and bottom.
        const float side = std::max(w / 10.8f, h / 19.2f);
        sr->SetSize({10.8f * side, 19.2f * side});
        // Follows the camera in x and y but stays at depth 0, so it does not move in front of the
        // camera's near side.
        const Vec3 c = cam.transform().position();
        transform().SetPosition({c.x, c.y, 0});
    }
};

// ---- screens ----

void BuildSettingsPanel(Transform* canvas, GameObject** panelOut, std::function<void()> policy) {
    // Used by both the game and the menu. The finished panel goes out through `panelOut`, so its
    // owner can open it, and `policy` is what the privacy button runs.
    UI::PopupParts popup = UI::Popup(canvas, "PanelSetting", {900, 1000}, "SETTINGS", kAccent);
    popup.root->AddComponent<PanelScaleEffect>()->target = popup.panel;
    auto* swap = popup.root->AddComponent<SwapSetting>();
    swap->isSet = Art::Toggle(true);
    swap->notSet = Art::Toggle(false);
    // Each row ties a label and an icon to one image field and one flip method of SwapSetting. A
    // new switch needs a row here and both members there; a mismatch would make a button change
    // another row's setting.
    struct Row {
        const char* name;
        Icon icon;
        const char* label;
        UIImage** image;
        void (SwapSetting::*flip)();
    } rows[] = {{"Sfx", Icon::Sound, "Sound", &swap->sfxBt, &SwapSetting::SetSfx},
                {"Music", Icon::Music, "Music", &swap->musicBt, &SwapSetting::SetMusic},
                {"Vibrate", Icon::Vibrate, "Vibration", &swap->vibBt, &SwapSetting::SetVibrate}};
    // Rows run downwards in steps of 170, at y 190, 20 and -150. Another row would come at -320,
    // nearer to the policy button at the bottom.
    float y = 190;
    for (const Row& row : rows) {
        UI::Picture(popup.panel, std::string(row.name) + "Icon", {{90, 90}, {-300, y}},
                    Kit::Art::IconSprite(row.icon, 90));
        UI::Label(popup.panel, std::string(row.name) + "Label", {{300, 80}, {-80, y}}, row.label, 52);
        // Copied out of the row because the listener runs long after `rows` is gone; capturing the
        // row by reference would leave it dangling.
        auto flip = row.flip;
        GameObject* toggle = UI::Node(popup.panel, std::string(row.name) + "Button", {{220, 130}, {240, y}});
        auto* image = toggle->AddComponent<UIImage>();
        // Each switch starts with the "on" picture. SwapSetting holds the image as well as both
        // pictures, and so has all it needs to show the real state.
        image->sprite = swap->isSet;
        auto* button = toggle->AddComponent<Button>();
        button->targetGraphic = image;
        button->onClick.AddListener([swap, flip] { (swap->*flip)(); });
        *row.image = image;
        y -= 170;
    }
    const Icon doc = Icon::Document;
    UI::TextButton(popup.panel, "Policy", {{580, 140}, {0, 150}, {0.5f, 0}}, "Privacy policy",
                   Palette::kPanel, std::move(policy), &doc);
    // The close button keeps only this pointer, since `popup` is a local that ends with the
    // function.
    GameObject* root = popup.root;
    UI::IconButton(popup.panel, "Close", {{130, 130}, {-90, -90}, {1, 1}}, Icon::Close, Palette::kPanel,
                   [root] { root->SetActive(false); });
    // Switched off once all its parts are in place; the panel waits hidden for its owner.
    root->SetActive(false);
    *panelOut = root;
}

// The message panel lives on its own canvas that survives scene loads (its component keeps only
// the first one made).
void BuildFreeMess() {
    // Order 30 puts the message above the popups' canvas (10) and the game's own (0), so it can be
    // asked over either.
    Canvas* canvas = Canvas::Create("FreeMess", 30);
    auto* mess = canvas->gameObject->AddComponent<FreeMess>();
    UI::PopupParts popup = UI::Popup(&canvas->transform(), "PanelMess", {900, 720}, "", kAccent);
    popup.root->AddComponent<PanelScaleEffect>()->target = popup.panel;
    mess->panelMess = popup.root;
    // Left empty here: the text depends on the question, and wrapping lets longer ones fill the
    // box.
    mess->guide = UI::Label(popup.panel, "Guide", {{740, 300}, {0, 90}}, "", 54, true);
    mess->guide->wrap = true;
    // Two looks for the same OK button, plain and gold for a video. FreeMess gets both, along with
    // the button's image and icon, so one panel serves both kinds of message.
    mess->btNormal = Kit::Art::Pill(440, 150, kAccent);
    mess->btAds = Kit::Art::Pill(440, 150, kGold);
    const Icon video = Icon::Video;
    // Built without an action: what OK does differs with each message, so FreeMess is given the
    // button itself.
    Button* ok =
        UI::TextButton(popup.panel, "OK", {{440, 150}, {0, 150}, {0.5f, 0}}, "OK", kAccent, nullptr, &video);
    mess->btOk = ok;
    mess->btOkSprite = ok->GetComponent<UIImage>();
    // Found by its name, "Icon", among the button's children. If there is no such child, adsIcon
    // keeps its default value.
    if (Transform* icon = ok->transform().Find("Icon")) mess->adsIcon = icon->gameObject;
    UI::IconButton(popup.panel, "Close", {{130, 130}, {-90, -90}, {1, 1}}, Icon::Close, Palette::kPanel,
                   [mess] { mess->OffMess(); });
}

// Called by the game scene and the menu alike, so either can be entered first and still find
// sound, the game-type table and the message panel.
void BuildPersistent() {
    GameObject* sound = GameObject::Create("AudioManage");
    sound->AddComponent<AudioManage>();
    GameObject* table = GameObject::Create("NewTypeGame");
    table->AddComponent<NewTypeGame>();
    BuildFreeMess();
}

Camera* BuildCamera() {
    Camera* cam = UI::CreateMainCamera();
    SpriteRenderer* sr = UI::WorldBackdrop(Art::Background());
    // The component gets its renderer right here, because it stays idle while the field is null.
    sr->gameObject->AddComponent<BackgroundFit>()->sr = sr;
    return cam;
}

// Builds the panel from the kit's parts and then shares them out: stars, halo, scaling base and
// next button go to PanelWin, the reward text and the panel itself to the UI.
void BuildWinPanel(Transform* canvas, GameUIControl* ui, SceneLoader* loader) {
    Kit::WinScreenLook look{"PanelWin", "WELL DONE!", kAccent, "+25", "", true};
    look.buttons = {
        {"NextButton", "NEXT", Kit::WinButton::Role::Go, [loader] { loader->LoadNextLevel(); }, Icon::Next}};
    // The top bar (140 inside the 60 edge); the bottom row is hidden on a win.
    look.bars = {200, 0};
    const Kit::WinScreenParts parts = Kit::BuildWinScreen(canvas, look);
    const UI::PopupParts& popup = parts.popup;
    auto* win = popup.root->AddComponent<PanelWin>();
    // The halo turns behind the stars.
    const float starsY = popup.panel->sizeDelta.y / 2 + popup.panel->Find("Stars")->anchoredPosition.y;
    UIImage* halo = UI::Picture(&popup.root->transform, "HaoQuang", {{1000, 1000}, {0, starsY}}, Art::Halo());
    halo->transform().SetSiblingIndex(1);  // over the dim, under the panel
    win->haoQuang = &halo->transform();
    win->popBase = popup.panel;
    win->star = parts.stars;
    ui->coinText = parts.reward;
    // The name must match the one given in look.buttons above.
    win->nextBt = &parts.ButtonNamed("NextButton")->transform();
    ui->PanelWin = popup.root;
}

void BuildGameScene() {
    // Things are made in the order they are needed: the UI and loader before the buttons that call
    // them, and the pool, sides and add button before the manager that is given them.
    BuildCamera();
    BuildPersistent();

    GameObject* poolObj = GameObject::Create("ChimPooling");
    auto* pool = poolObj->AddComponent<ChimPooling>();
    // The pool receives functions, not finished objects, and calls them to make birds and
    // branches. Both functions return objects whose optional parts are hidden.
    pool->chimTemplate = ChimTemplate;
    pool->canhCayTemplate = CanhCayTemplate;

    GameObject* left = GameObject::Create("LeftSide");
    GameObject* right = GameObject::Create("RightSide");

    GameObject* fx = GameObject::Create("WinFX");
    fx->transform.SetPosition({0, 2, 0});
    auto* burst = Kit::Shape(
        fx->AddComponent<ParticleBurst>(), Art::Sparkle(),
        {.count = 60, .lifetime = 1.6f, .speedMin = 3, .speedMax = 8, .sizeMin = 0.15f, .sizeMax = 0.4f});
    // Order 20 in the front layer: over a bomb's sparks (14) and under the tutorial hand (30).
    burst->sortingLayer = LayerFront();
    burst->sortingOrder = 20;

    // ---- the game screen ----
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    // The button callbacks below capture these components as plain pointers. That holds because
    // they sit on the same canvas as the buttons.
    auto* ui = canvas->gameObject->AddComponent<GameUIControl>();
    auto* loader = canvas->gameObject->AddComponent<SceneLoader>();
    ui->paWinFX = burst;
    GameObject* top = UI::TopBar(root, "Top", 140);
    Transform* t = &top->transform;
    UI::IconButton(t, "Home", {{130, 130}, {65, 0}, {0, 0.5f}}, Icon::Home, kAccent,
                   [loader] { loader->BackToHome(); });
    ui->levelTXT = UI::Label(t, "LevelTXT", {{560, 110}, {0, 0}}, "LEVEL 1", 76, true);
    UI::IconButton(t, "Settings", {{130, 130}, {-65, 0}, {1, 0.5f}}, Icon::Gear, kAccent,
                   [ui] { ui->OnOpenPanelSetting(); });

    // The bottom row stands above the banner's strip.
    GameObject* bot = UI::Node(root, "Bot", {{1080, 170}, {0, 265}, {0.5f, 0}});
    ui->bot = bot;
    Transform* b = &bot->transform;
    // Made without an action, because BackButton can only be added once the button exists; the
    // listener is attached after that. The add button below is wired in the same way.
    Button* undo = UI::IconButton(b, "BackButton", {{150, 150}, {-375, 0}}, Icon::Undo, kAccent, nullptr);
    auto* back = undo->gameObject->AddComponent<BackButton>();
    Badge(&undo->transform(), "CountBadge", Palette::kConfirm);
    // The "2" is only the first text; BackButton holds the label and can write the real count into
    // it.
    back->backCount = UI::Label(&undo->transform(), "Count", {{70, 60}, {-12, -8}, {1, 1}}, "2", 34, true);
    undo->onClick.AddListener([back] { back->BackRewindAds(); });
    Button* add = UI::IconButton(b, "AddBranch", {{150, 150}, {-125, 0}}, Icon::Plus, kAccent, nullptr);
    auto* addBranch = add->gameObject->AddComponent<AddBranchButton>();
    add->onClick.AddListener([addBranch] { addBranch->AddBranchAds(); });
    UI::Picture(&add->transform(), "Twig", {{70, 36}, {0, -44}}, Art::Branch());
    // Checked once while the scene is built, so a change of this setting shows on the button only
    // when the scene is built again.
    if (DataPlayer::GetWasUsedFB()) VideoBadge(&add->transform());
    Button* skip = UI::IconButton(b, "Skip", {{150, 150}, {125, 0}}, Icon::Skip, kAccent,
                                  [loader] { loader->SkipThisLevel(); });
    // The skip badge pulses: a way past a hard level.
    VideoBadge(&skip->transform())->AddComponent<BtBouAnim>();
    ui->skipBt = skip;
    UI::IconButton(b, "Retry", {{150, 150}, {375, 0}}, Icon::Restart, kAccent,
                   [loader] { loader->ResetThisLevel(); });

    // ---- the win panel and settings ----
    Canvas* popups = Canvas::Create("Popups", 10);
    Transform* proot = &popups->transform();
    // The panel's pointers are stored in `ui`, which is how the driver and the views reach it
    // later.
    BuildWinPanel(proot, ui, loader);
    BuildSettingsPanel(proot, &ui->PanelSetting, [ui] { ui->OpenPolicyUrl(); });
    Toast::Create(proot);

    // ---- the manager and the hand ----
    GameObject* managerObj = GameObject::Create("GameManage");
    auto* manager = managerObj->AddComponent<GameManage>();
    // These fields are filled after AddComponent has returned, so the manager must not read them
    // in code that runs during that call.
    manager->leftSide = &left->transform;
    manager->rightSide = &right->transform;
    // Another function in place of a prefab: the manager calls it when it needs a bomb.
    manager->boomPrefaps = BoomTemplate;
    manager->btAddBranch = add;

    GameObject* hand = GameObject::Create("HandTutorial");
    auto* handSr = hand->AddComponent<SpriteRenderer>();
    handSr->sprite = Kit::Art::Hand();
    handSr->SetSize({1.4f, 1.4f});
    handSr->sortingLayer = LayerFront();
    // The highest order this scene sets in the front layer, so the hand is not covered by locks,
    // bombs or sparks.
    handSr->sortingOrder = 30;
    hand->AddComponent<HandTutorial>();
}

void BuildMenuScene() {
    // Same backdrop and lasting objects as the game scene, but no board, pool or manager.
    BuildCamera();
    BuildPersistent();
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    auto* menu = canvas->gameObject->AddComponent<MenuManage>();
    UI::Picture(root, "Logo", {{480, 480}, {0, 420}},
                Sprites::FromImage("birdsort/avatar", Art::Avatar(480)));
    UI::Label(root, "Title", {{900, 140}, {0, 80}}, "BIRD SORT", 110, true);
    const Icon play = Icon::Play;
    UI::TextButton(
        root, "Play", {{460, 170}, {0, -160}}, "PLAY", Palette::kConfirm,
        [] { SceneManager::LoadScene("Bird Sort"); }, &play);
    // Shop, no-ads and settings get no action here; their pointers go to MenuManage, which is left
    // to wire them.
    menu->shopBt = UI::TextButton(root, "Shop", {{400, 150}, {-230, -380}}, "SHOP", kAccent, nullptr);
    menu->notAdsBt = UI::TextButton(root, "NoAds", {{400, 150}, {230, -380}}, "NO ADS", kAccent, nullptr);
    menu->settingBt = UI::IconButton(root, "Setting", {{150, 150}, {0, -570}}, Icon::Gear, kAccent, nullptr);
    Canvas* popups = Canvas::Create("Popups", 10);
    // The panel's address lands in the menu's own field, the counterpart of `ui->PanelSetting` in
    // the game.
    BuildSettingsPanel(&popups->transform(), &menu->panelSetting, [menu] { menu->OpenPolicyUrl(); });
}

void BuildLoadingScene() {
    BuildCamera();
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    UI::Picture(root, "Logo", {{460, 460}, {0, 260}},
                Sprites::FromImage("birdsort/avatar", Art::Avatar(460)));
    UI::Label(root, "Title", {{900, 140}, {0, -80}}, "BIRD SORT", 110, true);
    UI::Picture(root, "BarBack", {{760, 60}, {0, -300}}, Kit::Art::Pill(380, 40, Color::Hex(0x1A2136)));
    // Added after the back plate so that it lies on top, and smaller by 10 at each end and 8 above
    // and below, which leaves a border.
    UIImage* fill = UI::Picture(root, "BarFill", {{740, 44}, {0, -300}}, Kit::Art::Pill(370, 30, kAccent));
    // A filled image can be drawn in part, from one side to the other, so LoadingBar can show
    // progress without stretching the pill's round ends.
    fill->type = UIImage::Type::Filled;
    fill->fillMethod = UIImage::FillMethod::Horizontal;
    auto* bar = canvas->gameObject->AddComponent<LoadingBar>();
    bar->thanhFill = fill;
}

void BuildStartScene() {
    // Only a camera with the backdrop and the StartLoad component; there is no UI in this scene.
    BuildCamera();
    GameObject::Create("StartLoad")->AddComponent<StartLoad>();
}

// Runs `open` a few frames after the scene starts (views for screenshots and checks).
class OpenOnStart : public Component {
  public:
    std::function<void()> open;
    int at = 2, frames = 0;
    void Update() override {
        // The count keeps rising after the hit, so the action runs once: with at = 3, on the third
        // Update and not on the fourth. Waiting some frames lets the scene's components start
        // before the action touches them.
        if (++frames == at && open) open();
    }
};

void RegisterView(const std::string& name, int level, std::function<void()> open, int at = 3) {
    // Everything is captured by copy, since the builder runs whenever the view is opened, long
    // after this call has returned.
    SceneRegistry::Register("Bird Sort/" + name, [level, open, at] {
        // The level is set for this view only: nothing is stored.
        if (level > 0) DataPlayer::Data().level = level;
        BuildGameScene();
        // A view without an action is just the level as dealt, and needs no extra object.
        if (!open) return;
        auto* o = GameObject::Create("OpenView")->AddComponent<OpenOnStart>();
        o->open = open;
        o->at = at;
    });
}

// Calls the manager's OnTap directly, with no input or screen positions involved. Ids count from
// 0; one past the last branch is skipped, so {0, 1} on a single branch taps only 0.
void TapBranches(std::vector<int> ids) {
    GameManage* m = GameManage::Instance;
    if (!m) return;
    for (int id : ids)
        if (id < static_cast<int>(m->canhCays.size())) m->OnTap(m->canhCays[id]);
}

}  // namespace

void RegisterScenes() {
    // Layers in drawing order: branches (Default), birds, the boss, then locks, keys and marks.
    LayerItem();
    LayerBoss();
    LayerFront();
    // Placed ahead of the scene registrations, so the clips are known before a scene that plays
    // them can be opened.
    AudioManage::RegisterClips();
    // The same builder under two names, so loading either one opens the game.
    SceneRegistry::Register("Bird Sort", BuildGameScene);
    SceneRegistry::Register("Prototype", BuildGameScene);
    SceneRegistry::Register("Loading2", BuildLoadingScene);
    SceneRegistry::Register("Bird Sort/Start", BuildStartScene);
    SceneRegistry::Register("Bird Sort/Menu", BuildMenuScene);
    for (int level : {1, 2, 8, 13, 17, 110, 170, 300, 301})
        RegisterView("Level" + std::to_string(level), level, nullptr);
    // Level 2 with a branch considered: the other branches show same / different marks.
    RegisterView("Marks", 2, [] { TapBranches({1}); });
    // Taps the first branch that has birds and stops there; the return inside the loop keeps a
    // second tap from turning the choice into a move.
    RegisterView("Selected", 5, [] {
        GameManage* m = GameManage::Instance;
        if (!m) return;
        for (CanhCayControl* c : m->canhCays)
            if (c->IsNotEmpty()) return m->OnTap(c);
    });
    // A move under way: the birds are in the air between two branches.
    RegisterView(
        "Flight", 1,
        [] {
            TapBranches({0, 1});
        },
        3);
    // The bomb of level 17 counting after the first move, and gone off after its count.
    RegisterView("Bomb", 17, [] {
        // Tries the pairs in order, lowest `from` first, and plays the first one the rules allow.
        // The return leaves both loops, so exactly one move is made; with no legal pair nothing is
        // tapped.
        GameManage* m = GameManage::Instance;
        if (!m) return;
        for (int from = 0; from < m->play.board.BranchCount(); ++from)
            for (int to = 0; to < m->play.board.BranchCount(); ++to)
                if (m->play.board.CanMove(from, to)) return TapBranches({from, to});
    });
    // Calls the win directly on an unsolved board, so the panel can be seen without playing the
    // level.
    RegisterView("Win", 3, [] {
        if (GameManage::Instance) GameManage::Instance->YouWin();
    });
    // The callback is empty: agreeing in this view does not skip a level.
    RegisterView("Message", 3,
                 [] { AskForVideo("Skip this level by watching a short video ?", true, [] {}); });
    RegisterView("Settings", 3, [] {
        if (GameUIControl::Instance) GameUIControl::Instance->OnOpenPanelSetting();
    });
    // Adds the branch through the manager itself, going round the button and its video question.
    RegisterView("ExtraBranch", 5, [] {
        if (GameManage::Instance) GameManage::Instance->AddBranchManage();
    });
}

}  // namespace Velmora::BirdSort
