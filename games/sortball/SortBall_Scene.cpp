#include "games/sortball/SortBall_Scene.h"

#include <algorithm>
#include <cstdio>

#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "games/sortball/SortBall_Art.h"
#include "games/sortball/SortBall_BallAgent.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_LevelSelectedUI.h"
#include "games/sortball/SortBall_Pooling.h"
#include "games/sortball/SortBall_SoundManager.h"
#include "games/sortball/SortBall_StoreManager.h"
#include "games/sortball/SortBall_TubeAgent.h"
#include "games/sortball/SortBall_UIController.h"
#include "games/sortball/rules/SortBall_Colours.h"
#include "hub/Toast.h"
#include "platform/palette.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/sprites.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora::SortBall {
namespace {

const Color kAccent = Kit::GameAccent("sortball");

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
    GameObject* o = Rect(name, parent, anchor, pos, size);
    auto* img = o->AddComponent<UIImage>();
    img->sprite = std::move(sprite);
    img->raycastTarget = hits;
    return img;
}

Text* Label(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
            const std::string& text, float fontSize, bool bold = true, Color color = Palette::kText) {
    GameObject* o = Rect(name, parent, anchor, pos, size);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    t->color = color;
    return t;
}

// A full-screen layer: stretched, optionally a dim veil that takes the pointer.
GameObject* Layer(const std::string& name, Transform* parent, float dim) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.StretchToParent();
    if (dim > 0) {
        auto* veil = o->AddComponent<UIImage>();
        veil->sprite = Art::Splash();
        veil->color = Color(1, 1, 1, dim);
        veil->raycastTarget = true;
    }
    return o;
}

Button* MakeButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   SpritePtr face, SpritePtr glyph, std::function<void()> onClick, float glyphScale = 0.62f) {
    GameObject* o = Rect(name, parent, anchor, pos, size);
    auto* img = o->AddComponent<UIImage>();
    img->sprite = std::move(face);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = img;
    button->pressedScale = 1;  // the bounce below is the pressed look
    o->AddComponent<SortBall_AnimationButton>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (glyph) {
        const float side = std::min(size.x, size.y) * glyphScale;
        Image("Glyph", &o->transform, {0.5f, 0.5f}, {0, 6}, {side, side}, std::move(glyph));
    }
    return button;
}

SpritePtr RoundFace() {
    return Art::ButtonFace("round", kAccent, 160, 160);
}
SpritePtr DarkFace() {
    return Art::ButtonFace("dark", Shade(Palette::kPanel, 0.12f), 160, 160);
}
SpritePtr WideFace() {
    return Art::ButtonFace("wide", kAccent, 420, 150);
}
SpritePtr WideGreen() {
    return Art::ButtonFace("widegreen", Color::Hex(0x2EC27E), 420, 150);
}

Button* TextButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   SpritePtr face, const std::string& text, std::function<void()> onClick) {
    Button* b = MakeButton(name, parent, anchor, pos, size, std::move(face), nullptr, std::move(onClick));
    Label("Label", &b->transform(), {0.5f, 0.5f}, {0, 6}, {size.x - 40, size.y - 30}, text, size.y * 0.38f);
    return b;
}

// A popup panel centred on its layer, scaled by the popups' open and close.
GameObject* PanelOn(Transform* layer, Vec2 size) {
    UIImage* panel = Image("Content", layer, {0.5f, 0.5f}, {0, 0}, size,
                           Art::Panel(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)), true);
    panel->type = UIImage::Type::Simple;
    return panel->gameObject;
}

// ---- templates ----

GameObject* BallTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Ball", parent);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Art::BallSprite(0, 0);
    sr->SetSize({Art::kBallWorldDiameter, Art::kBallWorldDiameter});
    sr->sortingOrder = 2;
    auto* ball = o->AddComponent<SortBall_BallAgent>();
    ball->sr = sr;
    return o;
}

GameObject* TubeTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Tube", parent);
    auto* hit = o->AddComponent<BoxCollider2D>();
    auto* tube = o->AddComponent<SortBall_TubeAgent>();
    tube->hitBox = hit;
    // Authored sizes: a ball slot of the body is 1.1 high, balls stand 1.0 apart.
    tube->height = 1.1f;
    tube->offsetBtwBall = 1.0f;

    GameObject* body = GameObject::Create("Body", &o->transform);
    auto* back = body->AddComponent<SpriteRenderer>();
    back->sprite = Art::TubeBack(0);
    back->drawMode = SpriteRenderer::DrawMode::Sliced;
    back->SetSize({Art::kTubeWorldWidth, 4.4f});
    back->sortingOrder = 0;
    tube->tubeSprite = back;

    GameObject* front = GameObject::Create("Front", &o->transform);
    auto* glass = front->AddComponent<SpriteRenderer>();
    glass->sprite = Art::TubeFront(0);
    glass->drawMode = SpriteRenderer::DrawMode::Sliced;
    glass->SetSize({Art::kTubeWorldWidth, 4.4f});
    glass->sortingOrder = 5;
    tube->frontSprite = glass;

    GameObject* pivot = GameObject::Create("Pivot", &o->transform);
    pivot->transform.SetLocalPosition({0, SortBall_TubeAgent::kPivotHeight, 0});
    tube->pivotObject = &pivot->transform;

    GameObject* fx = GameObject::Create("WinParticle", &o->transform);
    fx->transform.SetLocalPosition({0, 2.5f, 0});
    auto* burst = fx->AddComponent<ParticleBurst>();
    burst->sprite = Art::Sparkle();
    burst->count = 28;
    burst->lifetime = 0.9f;
    burst->speedMin = 2;
    burst->speedMax = 5;
    burst->sizeMin = 0.12f;
    burst->sizeMax = 0.3f;
    burst->sortingOrder = 8;
    tube->WinParticle = burst;

    GameObject* hand = GameObject::Create("Hand", &o->transform);
    // The house hand, its fingertip where the old picture's was.
    hand->transform.SetLocalPosition({0.3f, -0.1f, 0});
    auto* handSr = hand->AddComponent<SpriteRenderer>();
    handSr->sprite = Kit::Art::Hand();
    handSr->SetSize({1.3f, 1.3f});
    handSr->sortingOrder = 20;
    Tw::LocalMove(hand->transform, {0.18f, 0.15f, 0}, 0.5f)
        ->SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    GameObject* caption = GameObject::Create("Caption", &o->transform);
    caption->transform.SetLocalPosition({0, -1.6f, 0});
    auto* text = caption->AddComponent<TextRenderer>();
    text->fontSize = 0.5f;
    text->sortingOrder = 21;
    text->color = Palette::kText;
    tube->tutorialText = text;
    // The caption shows and hides with the hand.
    caption->transform.SetParent(&hand->transform, true);
    tube->handTutorial = hand;
    hand->SetActive(false);
    return o;
}

GameObject* LevelButtonTemplate(Transform* parent) {
    GameObject* o = GameObject::CreateUI("LevelButton", parent);
    o->transform.sizeDelta = {150, 150};
    auto* face = o->AddComponent<UIImage>();
    face->sprite = Art::LevelFace("locked");
    auto* button = o->AddComponent<Button>();
    button->pressedScale = 1;
    button->targetGraphic = face;
    o->AddComponent<SortBall_AnimationButton>();
    auto* lb = o->AddComponent<SortBall_LevelButton>();
    lb->buttonBackground = face;
    lb->levelPassed = Label("Passed", &o->transform, {0.5f, 0.5f}, {0, 6}, {140, 80}, "1", 54);
    lb->levelCurrent = Label("Current", &o->transform, {0.5f, 0.5f}, {0, 6}, {140, 80}, "1", 60);
    lb->levelLocked =
        Label("Locked", &o->transform, {0.5f, 0.5f}, {0, 14}, {140, 80}, "1", 48, true, Palette::kTextMuted);
    lb->lockIcon =
        Image("Lock", &o->transform, {0.5f, 0.5f}, {0, -38}, {48, 48}, Art::Glyph("lock"))->gameObject;
    return o;
}

GameObject* SkinButtonTemplate(Transform* parent) {
    GameObject* o = GameObject::CreateUI("SkinButton", parent);
    o->transform.sizeDelta = {260, 300};
    auto* frame = o->AddComponent<UIImage>();
    frame->sprite = Art::RoundFrame("lock");
    auto* button = o->AddComponent<Button>();
    button->pressedScale = 1;
    button->targetGraphic = frame;
    o->AddComponent<SortBall_AnimationButton>();
    auto* skin = o->AddComponent<SortBall_SkinButton>();
    skin->background = frame;
    skin->skinImage = Image("Picture", &o->transform, {0.5f, 0.5f}, {0, 24}, {180, 190}, nullptr);
    skin->skinImage->preserveAspect = true;
    skin->nameText =
        Label("Name", &o->transform, {0.5f, 0}, {0, 44}, {230, 50}, "", 36, true, Palette::kText);
    GameObject* badge = Rect("AdIcon", &o->transform, {1, 1}, {-38, -36}, {74, 74});
    auto* badgeImg = badge->AddComponent<UIImage>();
    badgeImg->sprite = Art::ButtonFace("badge", Color::Hex(0x3A2A00), 80, 80);
    badgeImg->raycastTarget = false;
    Image("Video", &badge->transform, {0.5f, 0.5f}, {0, 4}, {50, 50}, Art::Glyph("video"));
    skin->adIcon = badge;
    button->onClick.AddListener([skin] { skin->OnClick(); });
    return o;
}

// ---- screens ----

SortBall_PopupWin* BuildWinPopup(Transform* canvas, UIImage** backgroundImage) {
    GameObject* layer = Layer("WinPopup", canvas, 0);
    // The skin's background shows faintly over the board and a dim darkens both: the board stays
    // in sight under the popup.
    auto* veil = layer->AddComponent<UIImage>();
    veil->sprite = Art::BackgroundSprite(0);
    veil->color = Color(1, 1, 1, 0.25f);
    veil->raycastTarget = true;
    *backgroundImage = veil;
    Image("Dim", &layer->transform, {0.5f, 0.5f}, {0, 0}, {4000, 4000}, Art::Splash())->color =
        Color(1, 1, 1, Kit::UI::kDimAlpha);
    auto* win = layer->AddComponent<SortBall_PopupWin>();
    GameObject* panel = PanelOn(&layer->transform, {900, 1000});
    Label("Title", &panel->transform, {0.5f, 1}, {0, -250}, {800, 110}, "WELL DONE!", 92);
    win->levelText = Label("Level", &panel->transform, {0.5f, 1}, {0, -350}, {800, 70}, "LEVEL 1", 52, false,
                           Palette::kTextMuted);
    const float starX[3] = {-200, 0, 200}, starY[3] = {-120, -95, -120}, starSide[3] = {170, 210, 170};
    for (int i = 0; i < 3; ++i) {
        Image("StarSlot", &panel->transform, {0.5f, 1}, {starX[i], starY[i]}, {starSide[i], starSide[i]},
              Art::Glyph("star_empty"));
        win->star.push_back(&Image("Star", &panel->transform, {0.5f, 1}, {starX[i], starY[i]},
                                   {starSide[i], starSide[i]}, Art::Glyph("star"))
                                 ->transform());
    }
    Image("Coin", &panel->transform, {0.5f, 0.5f}, {-70, 20}, {110, 110}, Art::Glyph("coin"));
    win->coinText = Label("Coins", &panel->transform, {0.5f, 0.5f}, {70, 20}, {220, 100}, "+35", 76, true,
                          Color::Hex(0xFFE27A));
    Button* next = TextButton("NextButton", &panel->transform, {0.5f, 0}, {0, 290}, {440, 160}, WideGreen(),
                              "NEXT", [win] { win->NextClickButton(); });
    win->nextBtn = &next->transform();
    MakeButton("ReplayButton", &panel->transform, {0.5f, 0}, {0, 120}, {130, 130}, DarkFace(),
               Art::Glyph("replay"), [] {
                   if (auto* ui = SortBall_UIController::Instance) ui->ReplayGameOnClick();
               });
    layer->SetActive(false);
    return win;
}

SortBall_Popup* BuildMessagePopup(Transform* canvas, const std::string& name, Vec2 size,
                                  const std::string& text, bool tutorial) {
    GameObject* layer = Layer(name, canvas, 0.55f);
    auto* popup = layer->AddComponent<SortBall_Popup>();
    GameObject* panel = PanelOn(&layer->transform, size);
    popup->content = &panel->transform;
    if (tutorial) {
        Label("Title", &panel->transform, {0.5f, 1}, {0, -110}, {800, 90}, "HOW TO PLAY", 70);
        // A small picture of one move: the top ball goes onto its own colour.
        Image("TubeA", &panel->transform, {0.5f, 0.5f}, {-170, 70}, {120, 300}, Art::TubeBack(0));
        Image("TubeB", &panel->transform, {0.5f, 0.5f}, {170, 70}, {120, 300}, Art::TubeBack(0));
        Image("BallA1", &panel->transform, {0.5f, 0.5f}, {-170, -25}, {92, 92}, Art::BallSprite(0, 1));
        Image("BallA2", &panel->transform, {0.5f, 0.5f}, {-170, 72}, {92, 92}, Art::BallSprite(0, 0));
        Image("BallB1", &panel->transform, {0.5f, 0.5f}, {170, -25}, {92, 92}, Art::BallSprite(0, 0));
        Image("Arrow", &panel->transform, {0.5f, 0.5f}, {0, 190}, {120, 120}, Art::Glyph("right"));
        popup->notifyText = Label("Text", &panel->transform, {0.5f, 0}, {0, 330}, {780, 200},
                                  "Tap a tube to lift its top ball, then tap another tube to drop it there. "
                                  "A ball goes onto its own colour or into an empty tube.",
                                  40, false);
    } else {
        popup->notifyText = Label("Text", &panel->transform, {0.5f, 0.5f}, {0, 70}, {780, 260}, text, 54);
    }
    TextButton("OK", &panel->transform, {0.5f, 0}, {0, 140}, {340, 140}, WideFace(), "OK",
               [popup] { popup->OnOKClick(); });
    layer->SetActive(false);
    return popup;
}

SortBall_LevelSelectedUI* BuildLevelSelect(Transform* canvas) {
    GameObject* layer = Layer("LevelSelect", canvas, 0.6f);
    auto* select = layer->AddComponent<SortBall_LevelSelectedUI>();
    GameObject* panel = PanelOn(&layer->transform, {980, 1540});
    select->stageName = Label("Stage", &panel->transform, {0.5f, 1}, {0, -110}, {600, 100}, "STAGE 1", 76);
    GameObject* grid = Rect("Levels", &panel->transform, {0.5f, 0.5f}, {0, 10}, {880, 1100});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Grid;
    layout->columns = 5;
    layout->cellSize = {150, 150};
    layout->spacing = {30, 36};
    layout->paddingTop = 20;
    select->contentLevel = &grid->transform;
    select->levelButtonTemplate = LevelButtonTemplate;
    select->previousStageBtn =
        MakeButton("Previous", &panel->transform, {0, 0}, {150, 140}, {140, 140}, RoundFace(),
                   Art::Glyph("left"), [select] { select->PreviousStageOnClick(); });
    select->nextStageBtn = MakeButton("Next", &panel->transform, {1, 0}, {-150, 140}, {140, 140}, RoundFace(),
                                      Art::Glyph("right"), [select] { select->NextStageOnClick(); });
    MakeButton("HowToPlay", &panel->transform, {0.5f, 0}, {0, 140}, {140, 140}, DarkFace(),
               Art::Glyph("help"), [] {
                   if (auto* ui = SortBall_UIController::Instance) ui->ShowTutorial();
               });
    MakeButton("Close", &panel->transform, {1, 1}, {-90, -100}, {120, 120}, DarkFace(), Art::Glyph("close"),
               [] {
                   if (auto* ui = SortBall_UIController::Instance) ui->BackGameOnClick();
               });
    layer->SetActive(false);
    return select;
}

SortBall_StoreManager* BuildStore(Transform* canvas, SortBall_StoreManager::TYPE type) {
    const bool balls = type == SortBall_StoreManager::TYPE::BALL;
    GameObject* layer = Layer(balls ? "BallStore" : "BackgroundStore", canvas, 0.6f);
    layer->SetActive(false);
    auto* store = layer->AddComponent<SortBall_StoreManager>();
    store->type = type;
    GameObject* panel = PanelOn(&layer->transform, {1000, 1300});
    store->contentUI = &panel->transform;
    Label("Title", &panel->transform, {0.5f, 1}, {0, -110}, {700, 100}, balls ? "BALLS" : "BACKGROUNDS", 76);
    Label("Hint", &panel->transform, {0.5f, 1}, {0, -190}, {800, 60}, "Watch a video to unlock a skin", 38,
          false, Palette::kTextMuted);
    GameObject* grid = Rect("Skins", &panel->transform, {0.5f, 0.5f}, {0, -90}, {880, 920});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Grid;
    layout->columns = 3;
    layout->cellSize = {260, 300};
    layout->spacing = {30, 40};
    layout->paddingTop = 20;
    store->contentLevel = &grid->transform;
    store->skinButtonTemplate = [type](Transform* parent) {
        GameObject* o = SkinButtonTemplate(parent);
        o->GetComponent<SortBall_SkinButton>()->type = type;
        return o;
    };
    MakeButton("Close", &panel->transform, {1, 1}, {-90, -100}, {120, 120}, DarkFace(), Art::Glyph("close"),
               [balls] {
                   auto* ui = SortBall_UIController::Instance;
                   if (!ui) return;
                   if (balls)
                       ui->CloseStoreUI();
                   else
                       ui->CloseStoreBackgroundUI();
               });
    return store;
}

SortBall_Settings* BuildSettings(Transform* canvas) {
    GameObject* layer = Layer("Settings", canvas, 0.6f);
    layer->SetActive(false);
    auto* settings = layer->AddComponent<SortBall_Settings>();
    GameObject* panel = PanelOn(&layer->transform, {900, 860});
    settings->content = &panel->transform;
    settings->on = Art::Glyph("sound_on");
    settings->off = Art::Glyph("sound_off");
    settings->policyUrl = Settings::Current().privacyPolicyUrl;
    Label("Title", &panel->transform, {0.5f, 1}, {0, -110}, {700, 100}, "SETTINGS", 76);
    Label("SoundLabel", &panel->transform, {0.5f, 0.5f}, {-130, 100}, {420, 80}, "Sound", 56, false);
    Button* sound = MakeButton("Sound", &panel->transform, {0.5f, 0.5f}, {230, 100}, {150, 150}, RoundFace(),
                               Art::Glyph("sound_on"), [settings] { settings->OnClickMusicButton(); });
    settings->musicIcon = sound->transform().Find("Glyph")->gameObject->GetComponent<UIImage>();
    Label("PolicyLabel", &panel->transform, {0.5f, 0.5f}, {-130, -90}, {420, 80}, "Privacy policy", 56,
          false);
    MakeButton("Policy", &panel->transform, {0.5f, 0.5f}, {230, -90}, {150, 150}, DarkFace(),
               Art::Glyph("policy"), [settings] { settings->OnClickPolicy(); });
    MakeButton("Close", &panel->transform, {1, 1}, {-90, -100}, {120, 120}, DarkFace(), Art::Glyph("close"),
               [settings] { settings->OnClose(); });
    return settings;
}

}  // namespace

void BuildGameScene() {
    Kit::UI::CreateMainCamera();

    GameObject* bg = GameObject::Create("Background");
    auto* bgSr = bg->AddComponent<SpriteRenderer>();
    bgSr->sprite = Art::BackgroundSprite(0);
    bgSr->sortingOrder = -100;

    GameObject* poolObj = GameObject::Create("Pool");
    auto* pool = poolObj->AddComponent<SortBall_Pooling>();
    pool->ballTemplate = BallTemplate;
    pool->tubeTemplate = TubeTemplate;

    GameObject* soundObj = GameObject::Create("SoundManager");
    soundObj->AddComponent<SortBall_SoundManager>();

    // ---- the game screen ----
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    auto* ui = canvas->gameObject->AddComponent<SortBall_UIController>();
    const Vec2 top{0.5f, 1}, bottom{0.5f, 0};
    // One bar at the top, one at the bottom above the banner strip; the board has the rest.
    MakeButton("Home", root, top, {-415, -125}, {124, 124}, RoundFace(), Art::Glyph("home"),
               [ui] { ui->BackToGameHub(); });
    MakeButton("LevelSelectButton", root, top, {-280, -125}, {124, 124}, DarkFace(), Art::Glyph("levels"),
               [ui] { ui->ShowLevelSelected(); });
    ui->levelPlay = Label("LevelLabel", root, top, {0, -125}, {420, 100}, "LEVEL 001", 66);
    MakeButton("BallStoreButton", root, top, {280, -125}, {124, 124}, DarkFace(), Art::Glyph("balls"),
               [ui] { ui->OpenStoreUI(); });
    MakeButton("SettingsButton", root, top, {415, -125}, {124, 124}, RoundFace(), Art::Glyph("settings"),
               [ui] { ui->ShowSettings(); });
    Text* header = Label("TutorialHeader", root, top, {0, -260}, {960, 80}, "", 46, false, Palette::kText);
    header->wrap = false;
    header->bestFit = true;  // one centred line, however long the header

    MakeButton("BackgroundStoreButton", root, bottom, {-405, 320}, {130, 130}, DarkFace(),
               Art::Glyph("backgrounds"), [ui] { ui->OpenStoreBackgroundUI(); });
    MakeButton("HelpButton", root, bottom, {405, 320}, {130, 130}, DarkFace(), Art::Glyph("help"),
               [ui] { ui->ShowTutlv1(); });
    MakeButton("ReplayButton", root, bottom, {-205, 320}, {150, 150}, RoundFace(), Art::Glyph("replay"),
               [ui] { ui->ReplayGameOnClick(); });
    Button* undo = MakeButton("UndoButton", root, bottom, {0, 320}, {150, 150}, RoundFace(),
                              Art::Glyph("undo"), [ui] { ui->RewindPlayOnClick(); });
    Image("CounterBadge", &undo->transform(), {1, 1}, {-8, -8}, {70, 70},
          Art::ButtonFace("counter", Color::Hex(0x2EC27E), 80, 80));
    ui->playBackText = Label("Counter", &undo->transform(), {1, 1}, {-8, -4}, {70, 60}, "0", 38);
    Button* add = MakeButton("AddTubeButton", root, bottom, {205, 320}, {150, 150}, RoundFace(),
                             Art::Glyph("addtube"), [ui] { ui->AddTubeOnClick(); });
    Image("AdBadge", &add->transform(), {1, 1}, {-6, -6}, {72, 72},
          Art::ButtonFace("badge", Color::Hex(0x3A2A00), 80, 80));
    Image("AdGlyph", &add->transform(), {1, 1}, {-6, -3}, {48, 48}, Art::Glyph("video"));

    // ---- popups, stores and panels over the game screen ----
    Canvas* popups = Canvas::Create("Popups", 10);
    Transform* proot = &popups->transform();
    UIImage* winBackground = nullptr;
    ui->winPopup = BuildWinPopup(proot, &winBackground);
    ui->levelSelectedUI = BuildLevelSelect(proot);
    ui->storeBallUI = BuildStore(proot, SortBall_StoreManager::TYPE::BALL);
    ui->storeBackgroundUI = BuildStore(proot, SortBall_StoreManager::TYPE::BACKGROUND);
    ui->settings = BuildSettings(proot);
    auto* controller = popups->gameObject->AddComponent<SortBall_PopupController>();
    controller->tutorialLevel1 = BuildMessagePopup(proot, "TutorialPopup", {920, 1100}, "", true);
    controller->popup = BuildMessagePopup(proot, "MessagePopup", {900, 640}, "", false);
    ui->popupController = controller;
    Toast::Create(proot);

    // The splash veil over everything, fading at every screen change; it never takes the pointer.
    Canvas* veil = Canvas::Create("Splash", 20);
    GameObject* splashObj = GameObject::CreateUI("SplashScreen", &veil->transform());
    splashObj->transform.StretchToParent();
    ui->splashScreen = splashObj->AddComponent<UIImage>();
    ui->splashScreen->sprite = Art::Splash();
    ui->splashScreen->color = Color(1, 1, 1, 0);
    ui->splashScreen->raycastTarget = false;

    GameObject* managerObj = GameObject::Create("GameManager");
    auto* manager = managerObj->AddComponent<SortBall_GameManager>();
    manager->data = &SortBall_Data::Shipped();
    manager->background = bgSr;
    manager->backgroundWinUI = winBackground;
    manager->tutorialHeader = header;
}

void SortBall_Loading::Start() {
    Application::targetFrameRate = 60;
    Application::vSync = false;
    if (loadingFilled) loadingFilled->fillAmount = 0;
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(kSceneName);
    if (op) op->allowSceneActivation = false;
    if (!loadingFilled) {
        if (op) op->allowSceneActivation = true;
        return;
    }
    Tw::Fill(*loadingFilled, 1.0f, 3.0f)->OnComplete([op] {
        if (op) op->allowSceneActivation = true;
    });
}

namespace {

// Opens one screen once the scene has started (views for screenshots and checks).
class OpenOnStart : public Component {
  public:
    std::function<void()> open;
    int frames = 0;
    void Update() override {
        if (++frames == 2 && open) open();
    }
};

void BuildLoadingScene() {
    GameObject* camObj = GameObject::Create("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Palette::kBackgroundBottom;
    Camera::main = cam;
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    GameObject* bg = GameObject::CreateUI("Background", root);
    bg->transform.StretchToParent();
    bg->AddComponent<UIImage>()->sprite = Art::BackgroundSprite(0);
    Image("Logo", root, {0.5f, 0.5f}, {0, 260}, {460, 460},
          Sprites::FromImage("sortball/avatar", Art::Avatar(460)));
    Label("Title", root, {0.5f, 0.5f}, {0, -80}, {900, 140}, "SORT BALL", 110);
    Image("BarBack", root, {0.5f, 0.5f}, {0, -300}, {760, 60},
          Art::ButtonFace("barback", Color::Hex(0x1A2136), 380, 40));
    UIImage* fill = Image("BarFill", root, {0.5f, 0.5f}, {0, -300}, {740, 44},
                          Art::ButtonFace("barfill", kAccent, 370, 30));
    fill->type = UIImage::Type::Filled;
    fill->fillMethod = UIImage::FillMethod::Horizontal;
    canvas->gameObject->AddComponent<SortBall_Loading>()->loadingFilled = fill;
}

void ShowPaletteSheet(SortBall_UIController* ui, int skin) {
    float smallest = 1e9f;
    for (Vision vision : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia})
        smallest = std::min(smallest, Closest(static_cast<int>(kBallColours.size()), vision).distance);
    char figure[96];
    std::snprintf(figure, sizeof figure, "smallest OKLab distance %.3f", smallest);
    std::printf("sortball palette %s: %s\n", SkinNames()[static_cast<size_t>(skin)].c_str(), figure);
    std::fflush(stdout);

    // Three blocks of two rows of six balls: normal vision, deuteranopia, protanopia.
    GameObject* layer = Layer("PaletteSheet", &ui->transform(), 0.92f);
    const std::string& name = SkinNames()[static_cast<size_t>(skin)];
    Label("Title", &layer->transform, {0.5f, 0.5f}, {0, 560}, {960, 70}, name + ": " + figure, 40, true,
          Palette::kText);
    const Vision visions[3] = {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia};
    const int n = static_cast<int>(kBallColours.size());
    for (int v = 0; v < 3; ++v) {
        const float top = 460 - 340.f * v;
        Label(VisionName(visions[v]), &layer->transform, {0.5f, 0.5f}, {0, top}, {960, 40},
              VisionName(visions[v]), 30, false, Palette::kText);
        for (int k = 0; k < n; ++k) {
            const Vec2 at{150.f * (static_cast<float>(k % (n / 2)) - 2.5f),
                          top - 100 - 140.f * (k / (n / 2))};
            Image("Ball", &layer->transform, {0.5f, 0.5f}, at, {124, 124},
                  Art::SeenBallSprite(skin, k, visions[v]));
        }
    }
}

void RegisterView(const std::string& name, std::function<void(SortBall_UIController*)> open) {
    SceneRegistry::Register(std::string(kSceneName) + "/" + name, [open] {
        BuildGameScene();
        GameObject* o = GameObject::Create("OpenView");
        o->AddComponent<OpenOnStart>()->open = [open] {
            if (auto* ui = SortBall_UIController::Instance) open(ui);
        };
    });
}

}  // namespace

void RegisterScenes() {
    SortBall_SoundManager::RegisterClips();
    SceneRegistry::Register(kSceneName, BuildGameScene);
    SceneRegistry::Register(kLoadingSceneName, BuildLoadingScene);
    RegisterView("LevelSelect", [](SortBall_UIController* ui) { ui->ShowLevelSelected(); });
    RegisterView("BallStore", [](SortBall_UIController* ui) { ui->OpenStoreUI(); });
    RegisterView("BackgroundStore", [](SortBall_UIController* ui) { ui->OpenStoreBackgroundUI(); });
    RegisterView("Settings", [](SortBall_UIController* ui) { ui->ShowSettings(); });
    RegisterView("Win", [](SortBall_UIController* ui) { ui->ShowUIWin(); });
    RegisterView("HowToPlay", [](SortBall_UIController* ui) { ui->ShowTutlv1(); });
    // A ball lifted over its tube, as after a tap on it.
    RegisterView("Selected", [](SortBall_UIController*) {
        auto* manager = SortBall_GameManager::Instance;
        if (!manager) return;
        for (SortBall_TubeAgent* tube : manager->listTubes)
            if (tube->IsNotEmpty() && !tube->IsTubeWin()) {
                tube->OnMouseDownEffect();
                return;
            }
    });
    // Each skin's ball colours as seen with normal vision, deuteranopia and protanopia.
    for (size_t i = 0; i < SkinNames().size(); ++i)
        RegisterView("Palette/" + SkinNames()[i],
                     [i](SortBall_UIController* ui) { ShowPaletteSheet(ui, static_cast<int>(i)); });
    // Each skin on the board, chosen as the stores would (it is stored and unlocked).
    for (const std::string& skin : SkinNames())
        RegisterView("Skin/" + skin, [skin](SortBall_UIController*) {
            SortBall_GameManager::SetSkin(skin);
            SortBall_GameManager::SetSkinBackground(skin);
            if (auto* manager = SortBall_GameManager::Instance)
                manager->SetUp(false, false);  // matching tubes
        });
}

}  // namespace Velmora::SortBall
