/*
 * Builds the whole One Stroke scene in code and registers it, along with views that open straight
 * on one screen or level. BuildGameScene creates the camera, the pool, three canvases and the
 * manager, and joins them by storing pointers in the components' fields. The template functions
 * are handed over as functions, so the pool and the level list can make vertices, edges, badges
 * and buttons when they need them. Button handlers capture raw pointers to the controller or popup
 * they act on, so those objects must live as long as the buttons. A view builds the same scene and
 * then acts through the manager once it is running.
 */
#include "games/onestroke/OneStroke_Scene.h"

#include <cmath>
#include <functional>
#include <string>

#include "games/kit/WinScreen.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "games/onestroke/OneStroke_Art.h"
#include "games/onestroke/OneStroke_BallAgent.h"
#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/OneStroke_SoundManager.h"
#include "games/onestroke/OneStroke_UIController.h"
#include "games/onestroke/rules/OneStroke_Generator.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "hub/GM_Rate.h"
#include "hub/HubArt.h"
#include "hub/Toast.h"
#include "platform/palette.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora::OneStroke {
namespace {

using Kit::UI::Label;
using Kit::UI::Node;
using Kit::UI::Picture;

// A button with a face, an optional glyph, One Stroke's click sound and bounce.
Button* MakeButton(Transform* parent, const std::string& name, SpritePtr face, SpritePtr glyph, Vec2 size,
                   Vec2 position, Vec2 anchor, std::function<void()> onClick) {
    // The scope has to be open before FaceButton runs, since its callback is what puts
    // OneStroke_AnimationButton on the new button.
    Kit::UI::FeelScope feel([](Button& b) { b.gameObject->AddComponent<OneStroke_AnimationButton>(); });
    Button* button =
        Kit::UI::FaceButton(parent, name, {size, position, anchor}, std::move(face), std::move(onClick));
    if (glyph) {
        // The glyph is a square sized from the shorter side: on a 150 by 150 button it is 87 units
        // wide, and it sits 4 units above the centre.
        const float side = std::min(size.x, size.y) * 0.58f;
        Picture(&button->transform(), "Glyph", {{side, side}, {0, 4}}, std::move(glyph));
    }
    return button;
}

Button* TextButton(Transform* parent, const std::string& name, bool accent, const std::string& text,
                   Vec2 size, Vec2 position, Vec2 anchor, std::function<void()> onClick) {
    Button* b =
        MakeButton(parent, name, Art::WideFace(accent), nullptr, size, position, anchor, std::move(onClick));
    // The label's box and font follow the button's size. A 340 by 140 button gets a 300 by 110 box
    // and a font size of 50.4.
    Text* t =
        Label(&b->transform(), "Label", {{size.x - 40, size.y - 30}, {0, 6}}, text, size.y * 0.36f, true);
    t->color = accent ? Art::Ink() : Palette::kText;
    return b;
}

// A number badge on a button's upper-right corner; returns its text (the badge is its parent).
Text* CounterBadge(Transform* button, const std::string& name) {
    // The badge is centred 10 units in and down from the corner. Being 72 tall, it sticks out 36 -
    // 10 = 26 units above the button, which is the 26 that WinPopup's lower bar allows for.
    UIImage* badge = Picture(button, name, {{72, 72}, {-10, -10}, {1, 1}},
                             Kit::Art::RoundButton(80, Color::Hex(0x2EC27E)));
    return Label(&badge->transform(), "Count", {{70, 60}, {0, 2}}, "0", 38, true);
}

// A full-screen layer that dims the board under it and takes the pointer.
GameObject* DimLayer(Transform* canvas, const std::string& name, float alpha = Kit::UI::kDimAlpha) {
    GameObject* layer = Kit::UI::Layer(canvas, name);
    Kit::UI::Dim(&layer->transform, "Veil", alpha);
    return layer;
}

Transform* PanelOn(GameObject* layer, Vec2 size) {
    // The panel art is made at half the layout size, so a 900 by 980 panel uses a 450 by 490
    // picture stretched to twice that.
    UIImage* panel =
        Picture(&layer->transform, "Content", {size}, Art::Panel(int(size.x / 2), int(size.y / 2)));
    // The panel takes the pointer itself, so a press between its buttons lands on it and not on
    // what lies behind.
    panel->raycastTarget = true;
    return &panel->transform();
}

// ---- world templates ----

GameObject* BallTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Vertex", parent);
    o->layer = kVertexLayer;
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Art::Marker();
    sr->SetSize({Art::kMarkerDiameter, Art::kMarkerDiameter});
    sr->sortingOrder = 3;
    // A fingertip: wider than the marker, narrower than the gap from an edge to a vertex it misses.
    o->AddComponent<CircleCollider2D>()->SetRadius(0.42f);
    GameObject* pin = GameObject::Create("Pin", &o->transform);
    auto* pinSr = pin->AddComponent<SpriteRenderer>();
    pinSr->sprite = Art::Pin();
    pinSr->SetSize({0.44f, 0.44f});
    pinSr->sortingOrder = 4;
    // The pin starts hidden on an untouched vertex; the agent holds it through effectBall.
    pin->SetActive(false);
    o->AddComponent<OneStroke_BallAgent>()->effectBall = pin;
    return o;
}

GameObject* LineTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Edge", parent);
    auto* lr = o->AddComponent<LineRenderer>();
    lr->startWidth = lr->endWidth = Art::kEdgeWidth;
    // The world sprites share one stack of sorting orders: edge 0, stroke 1, arrow 2, marker 3,
    // pin 4, badge 5, its number 6 and the hint hand 20. Changing one value means checking it
    // against the others, or a badge's number may vanish behind its disc.
    lr->sortingOrder = 0;
    return o;
}

GameObject* ArrowTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("OneWay", parent);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Art::Chevron();
    sr->SetSize({0.62f, 0.43f});
    sr->sortingOrder = 2;
    return o;
}

GameObject* RepeatBoxTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Repeat", parent);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Art::Badge();
    sr->SetSize({Art::kBadgeDiameter, Art::kBadgeDiameter});
    sr->sortingOrder = 5;
    GameObject* label = GameObject::Create("Text", &o->transform);
    // The number is a child object with its own renderer, so it moves with the badge;
    // OneStroke_RepeatBox reaches it through repeatText.
    auto* text = label->AddComponent<TextRenderer>();
    text->fontSize = 0.3f;
    text->color = Palette::kText;
    text->sortingOrder = 6;
    o->AddComponent<OneStroke_RepeatBox>()->repeatText = text;
    return o;
}

GameObject* LevelButtonTemplate(Transform* parent) {
    GameObject* o = GameObject::CreateUI("LevelButton", parent);
    o->transform.sizeDelta = {150, 150};
    auto* face = o->AddComponent<UIImage>();
    face->sprite = Art::LevelFace("locked");
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = face;
    o->AddComponent<OneStroke_AnimationButton>();
    auto* lb = o->AddComponent<Kit::LevelButton>();
    // Each state has its own number label, placed and coloured for that state. The locked one sits
    // higher, at 22, to leave room for the padlock at -34.
    Text* passed = Label(&o->transform, "Passed", {{140, 80}, {0, 6}}, "1", 54, true);
    Text* current = Label(&o->transform, "Current", {{140, 80}, {0, 6}}, "1", 60, true);
    current->color = Art::Ink();
    Text* locked = Label(&o->transform, "Locked", {{140, 70}, {0, 22}}, "1", 44, true);
    locked->color = Palette::kTextMuted;
    GameObject* lock =
        Picture(&o->transform, "Lock", {{46, 46}, {0, -34}}, Art::Glyph("lock", true))->gameObject;
    lock->GetComponent<UIImage>()->color = Palette::kTextMuted;
    // numbers, shows and faces are parallel lists in the order passed, current, locked.
    // OneStroke_Data declares its sprites in another order, locked first, so copying that order
    // here would put the wrong face on a level. The locked entry of shows holds two objects, the
    // number and the padlock.
    lb->numbers = {passed, current, locked};
    lb->shows = {{{passed->gameObject}, {current->gameObject}, {locked->gameObject, lock}}};
    lb->face = face;
    const OneStroke_Data& data = OneStroke_Data::Shipped();
    lb->faces = {data.btnPassedSprite, data.btnCurrentSprite, data.btnLockedSprite};
    return o;
}

// ---- screens ----

OneStroke_Popup* MessagePopup(Transform* canvas, const std::string& name, const std::string& title,
                              const std::string& text, Vec2 size) {
    GameObject* layer = DimLayer(canvas, name);
    auto* popup = layer->AddComponent<OneStroke_Popup>();
    popup->content = PanelOn(layer, size);
    Transform* panel = popup->content;
    // textTop is the upper edge of the text, measured down from the panel's top; a title pushes it
    // from -70 to -170. The text then fills the height down to 230 units above the bottom, where
    // the button goes. For a titled panel 980 tall the box is 980 - 170 - 230 = 580 high and
    // centred at -170 - 290 = -460.
    float textTop = -70;
    if (!title.empty()) {
        Label(panel, "Title", {{size.x - 120, 90}, {0, -100}, {0.5f, 1}}, title, 66, true);
        textTop = -170;
    }
    popup->notify = Label(
        panel, "Text",
        {{size.x - 140, size.y + textTop - 230}, {0, textTop - (size.y + textTop - 230) / 2}, {0.5f, 1}},
        text, 46);
    // The robot player looks this button up by its name under content, so a new name would leave
    // it unable to close the popup.
    TextButton(panel, "OK", true, "OK", {340, 140}, {0, 120}, {0.5f, 0}, [popup] { popup->OnClose(); });
    layer->SetActive(false);
    return popup;
}

// The notice popup is the house message popup, opened and closed by its own scale (OneStroke_Popup);
// its one notice is about undo, so it shows the undo icon.
OneStroke_Popup* NoticePopup(Transform* canvas) {
    Kit::UI::FeelScope feel([](Button& b) { b.gameObject->AddComponent<OneStroke_AnimationButton>(); });
    const Kit::UI::PopupParts parts =
        Kit::UI::MessagePopup(canvas, "Notify", "OOPS!", Kit::Art::Icon::Undo, "", Art::Accent(), nullptr);
    // Dark ink on the light accent face, as on the game's other buttons.
    if (Transform* label = parts.ok->transform().Find("Label"))
        label->gameObject->GetComponent<Text>()->color = Art::Ink();
    // The kit builds the popup before this component exists, so no OK handler is passed above and
    // it is added as a listener below.
    auto* popup = parts.root->AddComponent<OneStroke_Popup>();
    // The robot searches for the OK button under content, and the popup scales content, so this
    // must be the panel and not the dimmed root.
    popup->content = parts.panel;
    popup->notify = parts.message;
    parts.ok->onClick.AddListener([popup] { popup->OnClose(); });
    parts.root->SetActive(false);
    return popup;
}

// A tutorial popup with a little figure drawn on it: two vertices and the edge between them.
OneStroke_Popup* TutorialPopup(Transform* canvas, const std::string& name, const std::string& title,
                               const std::string& text, bool oneWay) {
    const Vec2 size{900, 980};
    OneStroke_Popup* popup = MessagePopup(canvas, name, title, text, size);
    Transform* panel = popup->content;
    // Overrides the box that MessagePopup worked out, which would run behind the figure. At 190
    // high around -600 the text covers -505 to -695, clear of the OK button, whose top edge is at
    // -790.
    popup->notify->transform().anchoredPosition = {0, -600};
    popup->notify->transform().sizeDelta = {760, 190};
    GameObject* figure = Node(panel, "Figure", {{700, 300}, {0, -370}, {0.5f, 1}});
    // The edge spans -230 to 230 and the markers, 96 wide at -250 and 250, reach in to -202 and
    // 202. Adding the markers after the edge lets them cover its ends.
    UIImage* line = Picture(&figure->transform, "Edge", {{460, 22}, {0, 0}},
                            HubArt::Rounded(16, 16, 7, Color::Hex(0x5C6F99)));
    // Slicing keeps the rounded corners in shape while the small picture is stretched to the
    // length of the edge.
    line->type = UIImage::Type::Sliced;
    Picture(&figure->transform, "A", {{96, 96}, {-250, 0}}, Art::Marker());
    Picture(&figure->transform, "B", {{96, 96}, {250, 0}}, Art::Marker());
    if (oneWay) {
        UIImage* chevron = Picture(&figure->transform, "Arrow", {{96, 66}, {0, 0}}, Art::Chevron());
        // Positive angles turn counter-clockwise, so -90 takes a chevron drawn pointing up and
        // points it to the right.
        chevron->transform().localRotation = -90;  // from A to B
    } else {
        Picture(&figure->transform, "Badge", {{80, 80}, {0, 0}}, Art::Badge());
        Label(&figure->transform, "Count", {{80, 70}, {0, 2}}, "2", 48, true);
    }
    // The tutorial component joins the OneStroke_Popup that MessagePopup has already put on the
    // same object.
    if (oneWay)
        popup->gameObject->AddComponent<OneStroke_PopupTutorialDirection>();
    else
        popup->gameObject->AddComponent<OneStroke_PopupTutorialRepeat>();
    return popup;
}

OneStroke_Popup* HowToPlayPopup(Transform* canvas) {
    OneStroke_Popup* popup = MessagePopup(canvas, "HowToPlay", "HOW TO PLAY",
                                          "Press a dot and slide along the lines to draw them all in one "
                                          "stroke. A number tells how many times a line is drawn; an "
                                          "arrow, the only way it goes. Lift your finger to rest, then "
                                          "carry on from the last dot.",
                                          {920, 1100});
    // Makes room for the figure: 300 units around -690 cover -540 to -840, and the OK button
    // starts at -910 on this 1100 tall panel.
    popup->notify->transform().anchoredPosition = {0, -690};
    popup->notify->transform().sizeDelta = {780, 300};
    popup->notify->fontSize = 42;
    GameObject* figure = Node(popup->content, "Figure", {{520, 300}, {0, -340}, {0.5f, 1}});
    const Vec2 pts[3] = {{-180, -110}, {180, -110}, {0, 120}};
    for (int i = 0; i < 3; ++i) {
        // The remainder closes the triangle, so the third edge runs from the last point back to
        // the first.
        const Vec2 a = pts[i], b = pts[(i + 1) % 3];
        const Vec2 mid = (a + b) * 0.5f, d = b - a;
        // Each edge is a horizontal bar as long as the gap between its points, centred midway and
        // turned to fit. For i = 1, d is (-180, 230), so the bar is about 292 long, sits at (90,
        // 5) and is turned about 128 degrees. Edge 0 is wider and in the accent colour to show it
        // as already drawn, matching the pins on its two ends and the hand beside its second
        // point.
        UIImage* edge = Picture(&figure->transform, "Edge", {{d.Length(), i == 0 ? 26.f : 20.f}, mid},
                                HubArt::Rounded(16, 16, 7, i == 0 ? Art::Accent() : Color::Hex(0x5C6F99)));
        edge->type = UIImage::Type::Sliced;
        edge->transform().localRotation = std::atan2(d.y, d.x) * 180.f / 3.14159265f;
    }
    // The dots need their own loop after the edges; in one loop, a later edge would be drawn over
    // an earlier dot.
    for (int i = 0; i < 3; ++i) Picture(&figure->transform, "Dot", {{84, 84}, pts[i]}, Art::Marker());
    Picture(&figure->transform, "PinA", {{58, 58}, pts[0]}, Art::Pin());
    Picture(&figure->transform, "PinB", {{58, 58}, pts[1]}, Art::Pin());
    Picture(&figure->transform, "Hand", {{108, 126}, pts[1] + Vec2{44, -52}}, Art::Hand())->preserveAspect =
        true;
    return popup;
}

OneStroke_PopupWin* WinPopup(Transform* canvas) {
    // The reward text equals kWinCoins plus kWinBonusCoins, 100 + 35, but is typed out, so a
    // change to either constant doesn't reach it.
    Kit::WinScreenLook look{"WinPopup", "WELL DONE!", Art::Accent(), "+135", "Level 1", true};
    look.buttons = {{"NextButton", "NEXT"}};
    look.feel = [](Button& b) { b.gameObject->AddComponent<OneStroke_AnimationButton>(); };
    // The top bar (130 tall at 135), and the bottom row (undo 170 tall at 330, its badge 26 over).
    look.bars = {200, 441};
    const Kit::WinScreenParts parts = Kit::BuildWinScreen(canvas, look);
    auto* win = parts.popup.root->AddComponent<OneStroke_PopupWin>();
    win->headerImage = &parts.heading->transform();
    // The effect gets an empty node inside the kit's "Stars" object, so it moves with the stars;
    // the lookup depends on that name.
    win->particleEffectImage =
        &Node(parts.popup.panel->Find("Stars"), "Effect", {{620, 300}, {0, 0}})->transform;
    win->star = parts.stars;
    win->levelText = parts.subheading;
    win->rewaredImage = parts.rewardLine;
    win->coinText = parts.reward;
    win->walletText = parts.total.value;
    // The name must match the entry in look.buttons. The handler is wired here because it needs
    // win, which is created after the kit has built the screen.
    Button* next = parts.Wire("NextButton", [win] { win->NextClickButton(); });
    win->nextBtn = &next->transform();
    return win;
}

OneStroke_LevelSelectedUI* LevelSelect(Transform* canvas, OneStroke_UIController* ui) {
    GameObject* layer = DimLayer(canvas, "LevelSelect", 0.7f);
    auto* select = layer->AddComponent<OneStroke_LevelSelectedUI>();
    Transform* panel = PanelOn(layer, {980, 1500});
    select->caption = Label(panel, "Stage", {{560, 100}, {0, -105}, {0.5f, 1}}, "Stage 1", 72, true);
    // Five columns take 5 * 150 + 4 * 26 = 854 of the 880 width. Six rows take 1030 of the 1060
    // height and a seventh wouldn't fit, so the grid has room for 30 buttons.
    GameObject* grid = Node(panel, "Levels", {{880, 1060}, {0, 20}});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Grid;
    layout->columns = 5;
    layout->cellSize = {150, 150};
    layout->spacing = {26, 26};
    select->buttonParent = &grid->transform;
    select->buttonTemplate = LevelButtonTemplate;
    // The two page buttons are made without a click handler; OneStroke_LevelSelectedUI receives
    // them through previous and next.
    select->previous = MakeButton(panel, "Previous", Art::RoundFace(true), Art::Glyph("left", false),
                                  {140, 140}, {140, 130}, {0, 0}, nullptr);
    select->next = MakeButton(panel, "Next", Art::RoundFace(true), Art::Glyph("right", false), {140, 140},
                              {-140, 130}, {1, 0}, nullptr);
    MakeButton(panel, "Close", Art::RoundFace(false), Art::Glyph("close", true), {124, 124}, {-90, -100},
               {1, 1}, [ui] { ui->BackToGame(); });
    layer->SetActive(false);
    return select;
}

// There is no OK here: the ways out are the hub and the level list. The robot's popup loops, which
// press an OK button, don't include this popup for that reason.
OneStroke_Popup* LevelMissingPopup(Transform* canvas, OneStroke_UIController* ui) {
    GameObject* layer = DimLayer(canvas, "LevelMissing", 0.55f);
    auto* popup = layer->AddComponent<OneStroke_Popup>();
    popup->content = PanelOn(layer, {900, 720});
    Label(popup->content, "Title", {{780, 90}, {0, -100}, {0.5f, 1}}, "LEVEL MISSING", 66, true);
    popup->notify = Label(popup->content, "Text", {{760, 240}, {0, -290}, {0.5f, 1}}, "", 46);
    MakeButton(popup->content, "Home", Art::RoundFace(true), Art::Glyph("home", false), {150, 150},
               {-120, 150}, {0.5f, 0}, [ui] { ui->BackToGameHub(); });
    MakeButton(popup->content, "Levels", Art::RoundFace(true), Art::Glyph("levels", false), {150, 150},
               {120, 150}, {0.5f, 0}, [ui] { ui->OpenLevelSelect(); });
    layer->SetActive(false);
    return popup;
}

}  // namespace

// The order of the steps matters. The controller is created before the buttons and popups whose
// handlers capture it, and the manager comes last, when the controller's fields have been filled
// in.
void BuildGameScene() {
    Camera* cam = Kit::UI::CreateMainCamera();
    cam->gameObject->AddComponent<OneStroke_ResolutionMatch>()->mCamera = cam;

    SpriteRenderer* bgSr = Kit::UI::WorldBackdrop(Art::Background());
    bgSr->SetSize({16, 28.5f});  // covers the tallest phones

    GameObject* poolObj = GameObject::Create("Pool");
    auto* pool = poolObj->AddComponent<OneStroke_Pooling>();
    // The functions themselves are stored, not their results, so nothing is created until the pool
    // calls one with a parent.
    pool->ballTemplate = BallTemplate;
    pool->lineTemplate = LineTemplate;
    pool->arrowTemplate = ArrowTemplate;
    pool->repeatBoxTemplate = RepeatBoxTemplate;

    GameObject::Create("SoundManager")->AddComponent<OneStroke_SoundManager>();

    // ---- the game screen ----
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    auto* ui = canvas->gameObject->AddComponent<OneStroke_UIController>();
    // Positions are offsets from these anchors, so the top bar hangs 135 units below the screen's
    // top edge and the lower row stands 330 above the bottom, whatever the screen's height.
    const Vec2 top{0.5f, 1}, bottom{0.5f, 0};
    MakeButton(root, "Home", Art::RoundFace(true), Art::Glyph("home", false), {130, 130}, {-405, -135}, top,
               [ui] { ui->BackToGameHub(); });
    MakeButton(root, "LevelSelectButton", Art::RoundFace(false), Art::Glyph("levels", true), {130, 130},
               {-255, -135}, top, [ui] { ui->OpenLevelSelect(); });
    ui->levelName = Label(root, "LevelName", {{360, 100}, {40, -135}, top}, "Level 1", 68, true);
    MakeButton(root, "HowToPlayButton", Art::RoundFace(false), Art::Glyph("help", true), {130, 130},
               {405, -135}, top, [ui] { ui->Tutorial(); });

    MakeButton(root, "ReplayButton", Art::RoundFace(false), Art::Glyph("replay", true), {150, 150},
               {-290, 330}, bottom, [ui] { ui->ReplayOnClick(); });
    // The button's top edge is at 330 + 85 = 415, and its badge reaches 441, the lower value in
    // WinPopup's bars. Moving or resizing this button means changing that value too.
    Button* undo = MakeButton(root, "UndoButton", Art::RoundFace(true), Art::Glyph("undo", false), {170, 170},
                              {0, 330}, bottom, [ui] { ui->PreviousOnClick(); });
    ui->BackCount = CounterBadge(&undo->transform(), "UndoBadge");
    Button* hint = MakeButton(root, "HintButton", Art::RoundFace(true), Art::Glyph("hint", false), {150, 150},
                              {290, 330}, bottom, [ui] { ui->HintOnClick(); });
    ui->HintCount = CounterBadge(&hint->transform(), "HintBadge");
    // The icon has the same size and corner as the count badge and is added after it, so it covers
    // the count while it is active.
    UIImage* ad = Picture(&hint->transform(), "AdIcon", {{72, 72}, {-10, -10}, {1, 1}},
                          Kit::Art::RoundButton(80, Color::Hex(0x3A2A00)));
    Picture(&ad->transform(), "Video", {{46, 46}, {0, 0}}, Kit::Art::IconSprite(Kit::Art::Icon::Video, 64));
    ui->adIconHint = ad->gameObject;

    // ---- popups over the game screen ----
    Canvas* popups = Canvas::Create("Popups", 10);
    // The canvases have orders 0, 10 and 20, which puts popups over the game screen and the splash
    // over both. Inside this canvas a later child is drawn over an earlier one, so the win popup
    // covers the tutorials and toasts cover everything created before them.
    Transform* proot = &popups->transform();
    ui->levelMissing = LevelMissingPopup(proot, ui);
    ui->levelSelect = LevelSelect(proot, ui);  // over the missing-level message it leads to
    ui->tutorialRepeat = TutorialPopup(proot, "TutorialRepeat", "DRAW IT AGAIN",
                                       "The number on a line says how many times it must be drawn. It "
                                       "counts down as you go.",
                                       false);
    ui->tutorialDir = TutorialPopup(proot, "TutorialDirection", "ONE WAY ONLY",
                                    "A line with an arrow can only be drawn the way the arrow points.", true);
    ui->popupLevel1 = HowToPlayPopup(proot);
    ui->winPopup = WinPopup(proot);
    ui->popupNotify = NoticePopup(proot);
    ui->ratebox = GM_Rate::CreateFromTemplate(proot);
    if (ui->ratebox) ui->ratebox->gameObject->SetActive(false);  // until level 3 opens it
    Toast::Create(proot);

    // The splash flash over everything; it never takes the pointer.
    Canvas* veil = Canvas::Create("Splash", 20);
    // The 10 by 10 size is only a start; StretchToParent then makes the picture fill the canvas.
    UIImage* splash = Picture(&veil->transform(), "SplashScreen", {{10, 10}}, Art::Splash());
    splash->transform().StretchToParent();
    // It starts fully transparent and switched off, so showing it takes both activating the object
    // and raising its alpha.
    splash->color = Color(1, 1, 1, 0);
    splash->gameObject->SetActive(false);
    ui->splashScreen = splash;

    // ---- the manager, its stroke and hint hand ----
    GameObject* managerObj = GameObject::Create("GameManager");
    auto* manager = managerObj->AddComponent<OneStroke_GameManager>();
    // These fields are set after AddComponent has returned, so manager code that runs inside that
    // call can't rely on them yet.
    manager->ui = ui;
    manager->data = &OneStroke_Data::Shipped();
    manager->levelDir = kLevelDir;
    manager->levelRepeat = kLevelRepeat;
    GameObject* stroke = GameObject::Create("Stroke", &managerObj->transform);
    auto* lr = stroke->AddComponent<LineRenderer>();
    lr->startWidth = lr->endWidth = Art::kStrokeWidth;
    lr->startColor = lr->endColor = Art::Accent();
    // Above the edges at 0 and below the arrows at 2, so the stroke covers the line it follows but
    // leaves arrows, markers and numbers readable.
    lr->sortingOrder = 1;
    manager->mainLr = lr;
    GameObject* hand = GameObject::Create("HintHand", &managerObj->transform);
    auto* handSr = hand->AddComponent<SpriteRenderer>();
    handSr->sprite = Art::Hand();
    const Vec2 handSize = handSr->sprite->WorldSize();
    // Scales both sides by one factor to keep the proportions: a sprite 0.8 by 1.0 becomes 1 by
    // 1.25. The lower limit of 0.01 avoids a division by zero for a sprite without width.
    handSr->SetSize(handSize * (1.0f / std::max(handSize.x, 0.01f)));  // a unit wide
    handSr->sortingOrder = 20;
    hand->SetActive(false);
    manager->handTutorial = &hand->transform;
}

namespace {

// Opens one screen once the scene has started (views for screenshots and checks).
class OpenOnStart : public Component {
  public:
    std::function<void()> open;
    int frames = 0;
    void Update() override {
        // Acts in the second Update, leaving one full frame for the scene to start. The counter
        // then moves past 2, so the screen is opened only once.
        if (++frames == 2 && open) open();
    }
};

void RegisterView(const std::string& name, std::function<void(OneStroke_GameManager*)> open) {
    // open is copied into the registered function and again into the component, so a view can be
    // built repeatedly and doesn't depend on the caller's function object. The name "Win" is
    // registered as "One Stroke/Win".
    SceneRegistry::Register(std::string(kSceneName) + "/" + name, [open] {
        BuildGameScene();
        GameObject::Create("OpenView")->AddComponent<OpenOnStart>()->open = [open] {
            // Looked up when the view opens, not when it is registered, because no manager exists
            // at registration.
            if (auto* m = OneStroke_GameManager::Instance) open(m);
        };
    });
}

// Draws the first `steps` steps of the level's hint path, as a finger would have.
void DrawHintSteps(OneStroke_GameManager* m, size_t steps) {
    if (!m->levelMain) return;
    const std::vector<std::string> path = HintPath(*m->levelMain);
    // The first press only starts the stroke, so steps + 1 vertices are pressed: 3 steps press
    // path[0] to path[3]. A larger count stops at the end of the path. The names must already be
    // in listBalls, since indexing a map with an unknown key adds a null entry.
    for (size_t k = 0; k < path.size() && k <= steps; ++k) m->PressVertex(m->listBalls[path[k]]);
}

}  // namespace

void RegisterScenes() {
    OneStroke_SoundManager::RegisterClips();
    SceneRegistry::Register(kSceneName, BuildGameScene);
    RegisterView("LevelSelect", [](OneStroke_GameManager* m) { m->ui->OpenLevelSelect(); });
    RegisterView("Notify",
                 [](OneStroke_GameManager* m) { m->ui->ShowNotify("You cannot Undo this movement"); });
    RegisterView("LevelSelectLast", [](OneStroke_GameManager* m) {
        m->ui->OpenLevelSelect();
        m->ui->levelSelect->Previous();
    });
    RegisterView("HowToPlay", [](OneStroke_GameManager* m) { m->ui->Tutorial(); });
    RegisterView("OneWay", [](OneStroke_GameManager* m) { m->ui->ShowTutorialDir(); });
    RegisterView("Repeat", [](OneStroke_GameManager* m) { m->ui->ShowTutorialRepeat(); });
    RegisterView("Win", [](OneStroke_GameManager* m) {
        if (!m->levelMain) return;
        DrawHintSteps(m, m->levelMain->edges.size());
    });
    // A stroke in progress: about half of the level drawn.
    RegisterView("Stroke", [](OneStroke_GameManager* m) {
        // Integer division rounds down, so a level with 9 edges shows 4 steps, which is 5 vertices
        // pressed.
        if (m->levelMain) DrawHintSteps(m, m->levelMain->edges.size() / 2);
    });
    for (int level = 1; level <= kShippedLevelCount; ++level)
        RegisterView("Level/" + std::to_string(level), [level](OneStroke_GameManager* m) {
            // The level number has to be stored first, because SetUp isn't told which level to
            // build. The lambda holds its own copy of level, as it runs long after the loop has
            // ended.
            OneStroke_GameManager::SetLevelCurrent(level);
            m->SetUp(false, false);
        });
}

}  // namespace Velmora::OneStroke
