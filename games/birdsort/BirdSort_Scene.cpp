#include "games/birdsort/BirdSort_Scene.h"

#include <algorithm>

#include "games/birdsort/AudioManage.h"
#include "games/birdsort/BirdSort_Art.h"
#include "games/birdsort/ChimElement.h"
#include "games/birdsort/DataPlayer.h"
#include "games/birdsort/GameManage.h"
#include "games/birdsort/GameUIControl.h"
#include "games/kit/look/KitArt.h"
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

int LayerItem() {
    return SortingLayers::Id("Item");
}
int LayerBoss() {
    return SortingLayers::Id("Boss");
}
int LayerFront() {
    return SortingLayers::Id("Front");
}

// ---- UI builders ----

GameObject* Rect(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.anchorMin = o->transform.anchorMax = anchor;
    o->transform.anchoredPosition = pos;
    o->transform.sizeDelta = size;
    return o;
}

UIImage* Picture(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                 SpritePtr sprite) {
    auto* img = Rect(name, parent, anchor, pos, size)->AddComponent<UIImage>();
    img->sprite = std::move(sprite);
    img->raycastTarget = false;
    return img;
}

Text* Label(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
            const std::string& text, float fontSize, bool bold = true, Color color = Palette::kText) {
    auto* t = Rect(name, parent, anchor, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

GameObject* Layer(const std::string& name, Transform* parent, float dim) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.StretchToParent();
    if (dim > 0) {
        auto* veil = o->AddComponent<UIImage>();
        veil->sprite = Art::Veil();
        veil->color = Color(1, 1, 1, dim);
        veil->raycastTarget = true;
    }
    return o;
}

Button* MakeButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   SpritePtr face, SpritePtr glyph, std::function<void()> onClick) {
    GameObject* o = Rect(name, parent, anchor, pos, size);
    auto* img = o->AddComponent<UIImage>();
    img->sprite = std::move(face);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = img;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (glyph) {
        const float side = std::min(size.x, size.y) * 0.58f;
        Picture("Glyph", &o->transform, {0.5f, 0.5f}, {0, 5}, {side, side}, std::move(glyph));
    }
    return button;
}

Button* TextButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   SpritePtr face, const std::string& text, std::function<void()> onClick) {
    Button* b = MakeButton(name, parent, anchor, pos, size, std::move(face), nullptr, std::move(onClick));
    Label("Label", &b->transform(), {0.5f, 0.5f}, {0, 5}, {size.x - 40, size.y - 30}, text, size.y * 0.36f);
    return b;
}

SpritePtr RoundFace() {
    return Art::ButtonFace("round", kAccent, 160, 160);
}
SpritePtr DarkFace() {
    return Art::ButtonFace("dark", Shade(Palette::kPanel, 0.15f), 160, 160);
}
SpritePtr WideFace() {
    return Art::ButtonFace("wide", kAccent, 440, 150);
}
SpritePtr AdsFace() {
    return Art::ButtonFace("ads", kGold, 440, 150);
}

// A small "video" badge on a button whose use may ask for an advert.
GameObject* VideoBadge(Transform* button) {
    GameObject* badge = Picture("AdBadge", button, {1, 1}, {-10, -10}, {64, 64},
                                Art::ButtonFace("badge", Color::Hex(0x3A2A00), 80, 80))
                            ->gameObject;
    Picture("AdGlyph", &badge->transform, {0.5f, 0.5f}, {0, 3}, {40, 40}, Art::Glyph("video"));
    return badge;
}

GameObject* PanelBody(Transform* layer, Vec2 size) {
    auto* body = Picture("Content", layer, {0.5f, 0.5f}, {0, 0}, size,
                         Art::Panel(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)));
    body->raycastTarget = true;
    return body->gameObject;
}

// ---- templates ----

SpriteRenderer* WorldSprite(const std::string& name, Transform* parent, SpritePtr sprite, Vec2 pos, Vec2 size,
                            int layer, int order) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.SetLocalPosition({pos.x, pos.y, 0});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->SetSize(size);
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
}

GameObject* ChimTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Chim", parent);
    auto* chim = o->AddComponent<ChimElement>();
    const int front = LayerFront();
    chim->theKey =
        WorldSprite("TheKey", &o->transform, Art::BranchKey(), {0.3f, -0.26f}, {0.6f, 0.6f}, front, 8);
    chim->singleKey =
        WorldSprite("SingleKey", &o->transform, Art::CageKey(0), {-0.28f, -0.26f}, {0.6f, 0.6f}, front, 8);
    chim->singleLock =
        WorldSprite("SingleLock", &o->transform, Art::Cage(), {0, 0.04f}, {1.1f, 1.18f}, front, 6);
    chim->okhoa = WorldSprite("Okhoa", &o->transform, Art::Padlock(0), {0, -0.3f}, {0.48f, 0.48f}, front, 7);
    for (SpriteRenderer* sr : {chim->theKey, chim->singleKey, chim->singleLock, chim->okhoa})
        sr->gameObject->SetActive(false);
    return o;
}

GameObject* CanhCayTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("CanhCay", parent);
    auto* branch = o->AddComponent<CanhCayControl>();
    auto* hit = o->AddComponent<BoxCollider2D>();
    hit->SetSize({Art::kBranchWorldLength, 1.8f});
    hit->offset = {Art::kBranchWorldLength / 2, 0.45f};
    branch->hit = hit;
    WorldSprite("Sprite", &o->transform, Art::Branch(), {0, 0}, {Art::kBranchWorldLength, 0.7f}, 0, 0);
    for (int i = 0; i < 4; ++i) {
        GameObject* pos = GameObject::Create("Pos" + std::to_string(i), &o->transform);
        pos->transform.SetLocalPosition({0.78f + 1.0f * static_cast<float>(i), 0.5f, 0});
        branch->movingPos.push_back(&pos->transform);
    }
    branch->dauV = Art::MarkSame();
    branch->dauX = Art::MarkDifferent();
    branch->dau =
        WorldSprite("Dau", &o->transform, branch->dauX, {2.3f, 1.5f}, {0.55f, 0.55f}, LayerFront(), 4);
    branch->dau->gameObject->SetActive(false);
    branch->theLock =
        WorldSprite("Lock", &o->transform, Art::BranchLock(), {2.3f, 0.5f}, {1.2f, 1.2f}, LayerFront(), 10);
    branch->theLock->gameObject->SetActive(false);
    return o;
}

GameObject* BoomTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Boom", parent);
    auto* boom = o->AddComponent<Bird_Boom>();
    boom->boomSpr =
        WorldSprite("Bomb", &o->transform, Art::Bomb(), {-0.02f, 0}, {0.66f, 0.66f}, LayerFront(), 12);
    GameObject* text = GameObject::Create("Time", &o->transform);
    text->transform.SetLocalPosition({-0.04f, -0.04f, 0});
    boom->timeTxt = text->AddComponent<TextRenderer>();
    boom->timeTxt->fontSize = 0.3f;
    boom->timeTxt->color = Color::White();
    boom->timeTxt->sortingLayer = LayerFront();
    boom->timeTxt->sortingOrder = 13;
    GameObject* vfx = GameObject::Create("Vfx", &o->transform);
    auto* burst = vfx->AddComponent<ParticleBurst>();
    burst->sprite = Art::Sparkle();
    burst->count = 40;
    burst->lifetime = 1.1f;
    burst->speedMin = 2;
    burst->speedMax = 6;
    burst->sizeMin = 0.15f;
    burst->sizeMax = 0.4f;
    burst->gravity = -2;
    burst->sortingLayer = LayerFront();
    burst->sortingOrder = 14;
    WorldSprite("Smoke", &vfx->transform, Art::Halo(), {0, 0}, {1.6f, 1.6f}, LayerFront(), 11);
    vfx->SetActive(false);
    boom->boomVfx = vfx;
    return o;
}

// Keeps the background over the whole view, whatever the window's shape.
class BackgroundFit : public Component {
  public:
    SpriteRenderer* sr = nullptr;
    void LateUpdate() override {
        if (!sr || !Camera::main) return;
        const Camera& cam = *Camera::main;
        const float h = cam.orthographicSize * 2.02f, w = std::max(h * cam.aspect(), h * 9.f / 16.f);
        const float side = std::max(w / 10.8f, h / 19.2f);
        sr->SetSize({10.8f * side, 19.2f * side});
        const Vec3 c = cam.transform().position();
        transform().SetPosition({c.x, c.y, 0});
    }
};

// ---- screens ----

void BuildSettingsPanel(Transform* canvas, GameObject** panelOut, std::function<void()> policy) {
    GameObject* layer = Layer("PanelSetting", canvas, 0.6f);
    GameObject* body = PanelBody(&layer->transform, {900, 1000});
    layer->AddComponent<PanelScaleEffect>()->target = &body->transform;
    auto* swap = layer->AddComponent<SwapSetting>();
    swap->isSet = Art::Toggle(true);
    swap->notSet = Art::Toggle(false);
    Label("Title", &body->transform, {0.5f, 1}, {0, -120}, {700, 100}, "SETTINGS", 76);
    struct Row {
        const char* name;
        const char* glyph;
        const char* label;
        UIImage** image;
        void (SwapSetting::*flip)();
    } rows[] = {{"Sfx", "sound", "Sound", &swap->sfxBt, &SwapSetting::SetSfx},
                {"Music", "music", "Music", &swap->musicBt, &SwapSetting::SetMusic},
                {"Vibrate", "vibrate", "Vibration", &swap->vibBt, &SwapSetting::SetVibrate}};
    float y = 190;
    for (const Row& row : rows) {
        Picture(std::string(row.name) + "Icon", &body->transform, {0.5f, 0.5f}, {-300, y}, {90, 90},
                Art::Glyph(row.glyph));
        Label(std::string(row.name) + "Label", &body->transform, {0.5f, 0.5f}, {-80, y}, {300, 80}, row.label,
              52, false);
        auto flip = row.flip;
        Button* b = MakeButton(std::string(row.name) + "Button", &body->transform, {0.5f, 0.5f}, {240, y},
                               {220, 130}, swap->isSet, nullptr, [swap, flip] { (swap->*flip)(); });
        *row.image = b->GetComponent<UIImage>();
        y -= 170;
    }
    TextButton("Policy", &body->transform, {0.5f, 0}, {0, 150}, {440, 140},
               Art::ButtonFace("darkwide", Shade(Palette::kPanel, 0.15f), 440, 150), "Privacy policy",
               std::move(policy));
    MakeButton("Close", &body->transform, {1, 1}, {-100, -100}, {130, 130}, DarkFace(), Art::Glyph("close"),
               [layer] { layer->SetActive(false); });
    layer->SetActive(false);
    *panelOut = layer;
}

// The message panel lives on its own canvas that survives scene loads (its component keeps only
// the first one made).
void BuildFreeMess() {
    Canvas* canvas = Canvas::Create("FreeMess", 30);
    auto* mess = canvas->gameObject->AddComponent<FreeMess>();
    GameObject* layer = Layer("PanelMess", &canvas->transform(), 0.6f);
    GameObject* body = PanelBody(&layer->transform, {900, 700});
    layer->AddComponent<PanelScaleEffect>()->target = &body->transform;
    mess->panelMess = layer;
    mess->guide = Label("Guide", &body->transform, {0.5f, 0.5f}, {0, 90}, {760, 300}, "", 54);
    mess->btNormal = WideFace();
    mess->btAds = AdsFace();
    Button* ok =
        TextButton("OK", &body->transform, {0.5f, 0}, {0, 150}, {440, 150}, mess->btNormal, "OK", nullptr);
    mess->btOk = ok;
    mess->btOkSprite = ok->GetComponent<UIImage>();
    GameObject* icon =
        Picture("Video", &ok->transform(), {0, 0.5f}, {80, 5}, {70, 70}, Art::Glyph("video"))->gameObject;
    mess->adsIcon = icon;
    MakeButton("Close", &body->transform, {1, 1}, {-100, -100}, {130, 130}, DarkFace(), Art::Glyph("close"),
               [mess] { mess->OffMess(); });
}

void BuildPersistent() {
    GameObject* sound = GameObject::Create("AudioManage");
    sound->AddComponent<AudioManage>();
    GameObject* table = GameObject::Create("NewTypeGame");
    table->AddComponent<NewTypeGame>();
    BuildFreeMess();
}

Camera* BuildCamera() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->transform.SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Palette::kBackgroundBottom;
    Camera::main = cam;
    GameObject* bg = GameObject::Create("Background");
    auto* sr = bg->AddComponent<SpriteRenderer>();
    sr->sprite = Art::Background();
    sr->sortingOrder = -100;
    bg->AddComponent<BackgroundFit>()->sr = sr;
    return cam;
}

void BuildGameScene() {
    BuildCamera();
    BuildPersistent();

    GameObject* poolObj = GameObject::Create("ChimPooling");
    auto* pool = poolObj->AddComponent<ChimPooling>();
    pool->chimTemplate = ChimTemplate;
    pool->canhCayTemplate = CanhCayTemplate;

    GameObject* left = GameObject::Create("LeftSide");
    GameObject* right = GameObject::Create("RightSide");

    GameObject* fx = GameObject::Create("WinFX");
    fx->transform.SetPosition({0, 2, 0});
    auto* burst = fx->AddComponent<ParticleBurst>();
    burst->sprite = Art::Sparkle();
    burst->count = 60;
    burst->lifetime = 1.6f;
    burst->speedMin = 3;
    burst->speedMax = 8;
    burst->sizeMin = 0.15f;
    burst->sizeMax = 0.4f;
    burst->sortingLayer = LayerFront();
    burst->sortingOrder = 20;

    // ---- the game screen ----
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    auto* ui = canvas->gameObject->AddComponent<GameUIControl>();
    auto* loader = canvas->gameObject->AddComponent<SceneLoader>();
    ui->paWinFX = burst;
    const Vec2 top{0.5f, 1}, bottom{0.5f, 0};
    MakeButton("Home", root, top, {-405, -130}, {130, 130}, RoundFace(), Art::Glyph("home"),
               [loader] { loader->BackToHome(); });
    ui->levelTXT = Label("LevelTXT", root, top, {0, -130}, {560, 110}, "LEVEL 1", 76);
    MakeButton("Settings", root, top, {405, -130}, {130, 130}, RoundFace(), Art::Glyph("settings"),
               [ui] { ui->OnOpenPanelSetting(); });

    GameObject* bot = Rect("Bot", root, bottom, {0, 265}, {1080, 170});
    ui->bot = bot;
    Transform* b = &bot->transform;
    const Vec2 mid{0.5f, 0.5f};
    Button* undo =
        MakeButton("BackButton", b, mid, {-375, 0}, {150, 150}, RoundFace(), Art::Glyph("undo"), nullptr);
    auto* back = undo->gameObject->AddComponent<BackButton>();
    Picture("CountBadge", &undo->transform(), {1, 1}, {-10, -10}, {72, 72},
            Art::ButtonFace("count", Color::Hex(0x2EC27E), 80, 80));
    back->backCount = Label("Count", &undo->transform(), {1, 1}, {-10, -6}, {72, 60}, "2", 34);
    undo->onClick.AddListener([back] { back->BackRewindAds(); });
    Button* add =
        MakeButton("AddBranch", b, mid, {-125, 0}, {150, 150}, RoundFace(), Art::Glyph("branch"), nullptr);
    auto* addBranch = add->gameObject->AddComponent<AddBranchButton>();
    add->onClick.AddListener([addBranch] { addBranch->AddBranchAds(); });
    if (DataPlayer::GetWasUsedFB()) VideoBadge(&add->transform());
    Button* skip = MakeButton("Skip", b, mid, {125, 0}, {150, 150}, RoundFace(), Art::Glyph("skip"),
                              [loader] { loader->SkipThisLevel(); });
    // The skip badge pulses: a way past a hard level.
    VideoBadge(&skip->transform())->AddComponent<BtBouAnim>();
    ui->skipBt = skip;
    MakeButton("Retry", b, mid, {375, 0}, {150, 150}, RoundFace(), Art::Glyph("retry"),
               [loader] { loader->ResetThisLevel(); });

    // ---- the win panel and settings ----
    Canvas* popups = Canvas::Create("Popups", 10);
    Transform* proot = &popups->transform();
    GameObject* winLayer = Layer("PanelWin", proot, 0.55f);
    auto* win = winLayer->AddComponent<PanelWin>();
    win->haoQuang =
        &Picture("HaoQuang", &winLayer->transform, mid, {0, 260}, {1000, 1000}, Art::Halo())->transform();
    GameObject* pop = PanelBody(&winLayer->transform, {880, 980});
    win->popBase = &pop->transform;
    Label("Title", &pop->transform, {0.5f, 1}, {0, -270}, {800, 110}, "WELL DONE!", 92);
    const float starX[3] = {-210, 0, 210}, starY[3] = {-130, -100, -130}, side[3] = {170, 220, 170};
    for (int i = 0; i < 3; ++i)
        win->star.push_back(&Picture("Star" + std::to_string(i), &pop->transform, {0.5f, 1},
                                     {starX[i], starY[i]}, {side[i], side[i]}, Art::Glyph("star"))
                                 ->transform());
    Picture("Coin", &pop->transform, mid, {-80, 10}, {110, 110}, Art::Glyph("coin"));
    ui->coinText =
        Label("Coins", &pop->transform, mid, {70, 10}, {220, 100}, "+25", 76, true, Color::Hex(0xFFE27A));
    Button* next = TextButton("NextButton", &pop->transform, {0.5f, 0}, {0, 160}, {460, 160},
                              Art::ButtonFace("next", Color::Hex(0x2EC27E), 460, 160), "NEXT",
                              [loader] { loader->LoadNextLevel(); });
    win->nextBt = &next->transform();
    winLayer->SetActive(false);
    ui->PanelWin = winLayer;
    BuildSettingsPanel(proot, &ui->PanelSetting, [ui] { ui->OpenPolicyUrl(); });
    Toast::Create(proot);

    // ---- the manager and the hand ----
    GameObject* managerObj = GameObject::Create("GameManage");
    auto* manager = managerObj->AddComponent<GameManage>();
    manager->leftSide = &left->transform;
    manager->rightSide = &right->transform;
    manager->boomPrefaps = BoomTemplate;
    manager->btAddBranch = add;

    GameObject* hand = GameObject::Create("HandTutorial");
    auto* handSr = hand->AddComponent<SpriteRenderer>();
    handSr->sprite = Kit::Art::Hand();
    handSr->SetSize({1.4f, 1.4f});
    handSr->sortingLayer = LayerFront();
    handSr->sortingOrder = 30;
    hand->AddComponent<HandTutorial>();
}

void BuildMenuScene() {
    BuildCamera();
    BuildPersistent();
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    auto* menu = canvas->gameObject->AddComponent<MenuManage>();
    Picture("Logo", root, {0.5f, 0.5f}, {0, 420}, {480, 480},
            Sprites::FromImage("birdsort/avatar", Art::Avatar(480)));
    Label("Title", root, {0.5f, 0.5f}, {0, 80}, {900, 140}, "BIRD SORT", 110);
    TextButton("Play", root, {0.5f, 0.5f}, {0, -160}, {460, 170},
               Art::ButtonFace("play", Color::Hex(0x2EC27E), 460, 170), "PLAY",
               [] { SceneManager::LoadScene("Bird Sort"); });
    menu->shopBt =
        TextButton("Shop", root, {0.5f, 0.5f}, {-230, -380}, {400, 150}, WideFace(), "SHOP", nullptr);
    menu->notAdsBt =
        TextButton("NoAds", root, {0.5f, 0.5f}, {230, -380}, {400, 150}, WideFace(), "NO ADS", nullptr);
    menu->settingBt = MakeButton("Setting", root, {0.5f, 0.5f}, {0, -570}, {150, 150}, RoundFace(),
                                 Art::Glyph("settings"), nullptr);
    Canvas* popups = Canvas::Create("Popups", 10);
    BuildSettingsPanel(&popups->transform(), &menu->panelSetting, [menu] { menu->OpenPolicyUrl(); });
}

void BuildLoadingScene() {
    BuildCamera();
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    Picture("Logo", root, {0.5f, 0.5f}, {0, 260}, {460, 460},
            Sprites::FromImage("birdsort/avatar", Art::Avatar(460)));
    Label("Title", root, {0.5f, 0.5f}, {0, -80}, {900, 140}, "BIRD SORT", 110);
    Picture("BarBack", root, {0.5f, 0.5f}, {0, -300}, {760, 60},
            Art::ButtonFace("barback", Color::Hex(0x1A2136), 380, 40));
    UIImage* fill = Picture("BarFill", root, {0.5f, 0.5f}, {0, -300}, {740, 44},
                            Art::ButtonFace("barfill", kAccent, 370, 30));
    fill->type = UIImage::Type::Filled;
    fill->fillMethod = UIImage::FillMethod::Horizontal;
    auto* bar = canvas->gameObject->AddComponent<LoadingBar>();
    bar->thanhFill = fill;
}

void BuildStartScene() {
    BuildCamera();
    GameObject::Create("StartLoad")->AddComponent<StartLoad>();
}

// Runs `open` a few frames after the scene starts (views for screenshots and checks).
class OpenOnStart : public Component {
  public:
    std::function<void()> open;
    int at = 2, frames = 0;
    void Update() override {
        if (++frames == at && open) open();
    }
};

void RegisterView(const std::string& name, int level, std::function<void()> open, int at = 3) {
    SceneRegistry::Register("Bird Sort/" + name, [level, open, at] {
        // The level is set for this view only: nothing is stored.
        if (level > 0) DataPlayer::Data().level = level;
        BuildGameScene();
        if (!open) return;
        auto* o = GameObject::Create("OpenView")->AddComponent<OpenOnStart>();
        o->open = open;
        o->at = at;
    });
}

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
    AudioManage::RegisterClips();
    SceneRegistry::Register("Bird Sort", BuildGameScene);
    SceneRegistry::Register("Prototype", BuildGameScene);
    SceneRegistry::Register("Loading2", BuildLoadingScene);
    SceneRegistry::Register("Bird Sort/Start", BuildStartScene);
    SceneRegistry::Register("Bird Sort/Menu", BuildMenuScene);
    for (int level : {1, 2, 8, 13, 17, 110, 170, 300, 301})
        RegisterView("Level" + std::to_string(level), level, nullptr);
    // Level 2 with a branch considered: the other branches show same / different marks.
    RegisterView("Marks", 2, [] { TapBranches({1}); });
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
        GameManage* m = GameManage::Instance;
        if (!m) return;
        for (int from = 0; from < m->play.board.BranchCount(); ++from)
            for (int to = 0; to < m->play.board.BranchCount(); ++to)
                if (m->play.board.CanMove(from, to)) return TapBranches({from, to});
    });
    RegisterView("Win", 3, [] {
        if (GameManage::Instance) GameManage::Instance->YouWin();
    });
    RegisterView("Message", 3,
                 [] { AskForVideo("Skip this level by watching a short video ?", true, [] {}); });
    RegisterView("Settings", 3, [] {
        if (GameUIControl::Instance) GameUIControl::Instance->OnOpenPanelSetting();
    });
    RegisterView("ExtraBranch", 5, [] {
        if (GameManage::Instance) GameManage::Instance->AddBranchManage();
    });
}

}  // namespace Velmora::BirdSort
