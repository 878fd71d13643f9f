/*
 * Builds the game's scenes in code and registers them by name. The helpers at the top make faces,
 * panels and the templates for balls, tubes and buttons; the Build functions make one popup or
 * panel each and return its component. BuildGameScene joins these by storing the pointers on the
 * UI controller, the popup controller, the pool and the game manager, so the parts have to exist
 * before they are handed over. The loading scene loads the game scene behind a timed bar, and the
 * named views build the whole game scene and then open one screen or state in it.
 */
#include "games/sortball/SortBall_Scene.h"

#include <algorithm>
#include <cstdio>

#include "games/kit/WinScreen.h"
#include "games/kit/look/BurstShape.h"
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
#include "games/sortball/rules/SortBall_Texts.h"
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

// ---- screens ----

namespace UI = Kit::UI;

// Every button clicks with the game's button sound and bounces (its pressed look).
void Feel(Button& button) {
    // A pressed scale of 1 leaves the button's size alone, so the bounce comes from the animation
    // component and the two do not add up.
    button.pressedScale = 1;
    button.gameObject->AddComponent<SortBall_AnimationButton>();
}

// A veil over a layer that takes the pointer, `alpha` of the splash colour.
void Veil(GameObject* layer, float alpha) {
    auto* veil = layer->AddComponent<UIImage>();
    veil->sprite = Art::Splash();
    veil->color = Color(1, 1, 1, alpha);
}

// A caption's size on a face, of the face's height.
constexpr float kCaption = 0.38f;

// A glyph on a button's face, raised onto the face's body.
UI::FaceMarks GlyphMarks(const char* name, float side) {
    // The glyph is 0.62 of the face's side: a face of 150 gets a glyph of 93.
    return {Art::Glyph(name), "", side * 0.62f, 0, 6};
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

// A popup panel centred on its layer, scaled by the popups' open and close.
GameObject* PanelOn(Transform* layer, Vec2 size) {
    // The panel art is requested at half the size it is shown at: a panel of 920 by 1100 uses art
    // of 460 by 550.
    UIImage* panel = UI::Picture(layer, "Content", {size},
                                 Art::Panel(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)));
    // The panel takes the pointer itself, so a press between its buttons does not fall through to
    // what lies behind.
    panel->raycastTarget = true;
    return panel->gameObject;
}

// ---- templates ----

GameObject* BallTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Ball", parent);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Art::BallSprite(0, 0);
    sr->SetSize({Art::kBallWorldDiameter, Art::kBallWorldDiameter});
    // Between the tube's back at 0 and its front glass at 5, so a ball in a tube is seen through
    // the glass.
    sr->sortingOrder = 2;
    auto* ball = o->AddComponent<SortBall_BallAgent>();
    ball->sr = sr;
    return o;
}

// Builds one tube from parts whose sorting orders stack them: back 0, balls 2, front glass 5, win
// sparkles 8, tutorial hand 20, caption 21. The agent keeps pointers to the parts, so a part that
// is added or replaced must be stored on it here.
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
    // 4.4 is four slots of 1.1. The sprite is drawn sliced, so a change of height stretches its
    // middle and leaves the rounded ends in shape. The front glass below has the same size and
    // must keep matching it.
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
    // A child of the tube, so the pivot keeps its height above the tube wherever the tube is
    // placed.
    pivot->transform.SetLocalPosition({0, SortBall_TubeAgent::kPivotHeight, 0});
    tube->pivotObject = &pivot->transform;

    GameObject* fx = GameObject::Create("WinParticle", &o->transform);
    fx->transform.SetLocalPosition({0, 2.5f, 0});
    tube->WinParticle = Kit::Shape(
        fx->AddComponent<ParticleBurst>(), Art::Sparkle(),
        {.count = 28, .lifetime = 0.9f, .speedMin = 2, .speedMax = 5, .sizeMin = 0.12f, .sizeMax = 0.3f});
    tube->WinParticle->sortingOrder = 8;

    GameObject* hand = GameObject::Create("Hand", &o->transform);
    // The house hand, its fingertip where the old picture's was.
    hand->transform.SetLocalPosition({0.3f, -0.1f, 0});
    auto* handSr = hand->AddComponent<SpriteRenderer>();
    handSr->sprite = Kit::Art::Hand();
    handSr->SetSize({1.3f, 1.3f});
    handSr->sortingOrder = 20;
    // Loops without end: half a second from (0.3, -0.1) to (0.18, 0.15), then the same way back,
    // which reads as a tapping finger.
    Tw::LocalMove(hand->transform, {0.18f, 0.15f, 0}, 0.5f)
        ->SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    // Placed while it is still a child of the tube, so the 1.6 below is measured from the tube and
    // not from the moving hand it is attached to afterwards.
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

// A level button: its number in the look of a passed, the current or a locked level (with a
// padlock), on the face of that look.
GameObject* LevelButtonTemplate(Transform* parent) {
    // The template can be called after BuildGameScene has returned and its own scope has ended, so
    // it sets the feel for its button itself.
    UI::FeelScope feel(Feel);
    Button* press = UI::FaceButton(parent, "LevelButton", {{150, 150}}, Art::LevelFace("locked"), nullptr);
    GameObject* o = press->gameObject;
    auto* button = o->AddComponent<Kit::LevelButton>();
    Text* passed = UI::Label(&o->transform, "Passed", {{140, 80}, {0, 6}}, "1", 54, true);
    Text* current = UI::Label(&o->transform, "Current", {{140, 80}, {0, 6}}, "1", 60, true);
    Text* locked =
        UI::Label(&o->transform, "Locked", {{140, 80}, {0, 14}}, "1", 48, true, Palette::kTextMuted);
    GameObject* lock =
        UI::Picture(&o->transform, "Lock", {{48, 48}, {0, -38}}, Art::Glyph("lock"))->gameObject;
    // The lists numbers, shows and faces share one order: passed, current, locked. Changing the
    // order in one means changing it in the other two. The locked look shows two objects, and its
    // number is smaller and sits higher (14 instead of 6) to leave room for the padlock at -38.
    button->numbers = {passed, current, locked};
    button->shows = {{{passed->gameObject}, {current->gameObject}, {locked->gameObject, lock}}};
    button->face = o->GetComponent<UIImage>();
    const SortBall_Data& data = SortBall_Data::Shipped();
    button->faces = {data.btnPassedSprite, data.btnCurrentSprite, data.btnLockedSprite};
    return o;
}

// Makes an empty skin button: no picture, no name, and a type that the caller must set, as the
// store's template does. The parts are stored on the SortBall_SkinButton, which has the click
// handler too.
GameObject* SkinButtonTemplate(Transform* parent) {
    UI::FeelScope feel(Feel);
    Button* button = UI::FaceButton(parent, "SkinButton", {{260, 300}}, Art::RoundFrame("lock"), nullptr);
    GameObject* o = button->gameObject;
    auto* skin = o->AddComponent<SortBall_SkinButton>();
    skin->background = o->GetComponent<UIImage>();
    skin->skinImage = UI::Picture(&o->transform, "Picture", {{180, 190}, {0, 24}}, nullptr);
    skin->skinImage->preserveAspect = true;
    skin->nameText = UI::Label(&o->transform, "Name", {{230, 50}, {0, 44}, {0.5f, 0}}, "", 36, true);
    GameObject* badge = UI::Node(&o->transform, "AdIcon", {{74, 74}, {-38, -36}, {1, 1}});
    auto* badgeImg = badge->AddComponent<UIImage>();
    badgeImg->sprite = Art::ButtonFace("badge", Color::Hex(0x3A2A00), 80, 80);
    // The badge lets the pointer through, so a press on that corner still lands on the button's
    // face.
    badgeImg->raycastTarget = false;
    UI::Picture(&badge->transform, "Video", {{50, 50}, {0, 4}}, Art::Glyph("video"));
    skin->adIcon = badge;
    // Added here and not passed to FaceButton, because the handler needs the skin component, which
    // is attached to the button's own object and so comes after it.
    button->onClick.AddListener([skin] { skin->OnClick(); });
    return o;
}

// ---- screens ----

SortBall_PopupWin* BuildWinPopup(Transform* canvas, UIImage** backgroundImage) {
    using Role = Kit::WinButton::Role;
    // NEXT gets no handler in this description: its handler needs the SortBall_PopupWin component,
    // which can be added only once the kit has built the layer. Replay needs nothing from the
    // popup and carries its handler with it.
    Kit::WinScreenLook look{"WinPopup", "WELL DONE!", kAccent, "+35", LevelLabel(1), true};
    look.buttons = {{"NextButton", "NEXT"},
                    {"ReplayButton", "", Role::Other,
                     [] {
                         // The controller is looked up at the press and not captured, so the
                         // button does nothing if there is none by then.
                         if (auto* ui = SortBall_UIController::Instance) ui->ReplayGameOnClick();
                     },
                     Kit::Art::Icon::Replay}};
    look.feel = Feel;
    // The top bar with the help line under it (80 tall at 260), and the bottom row (150 tall at
    // 320) with the badges 30 over it.
    look.bars = {300, 425};
    const Kit::WinScreenParts parts = Kit::BuildWinScreen(canvas, look);
    GameObject* layer = parts.popup.root;
    // The skin's background shows faintly over the board, under the dim: the board stays in
    // sight under the popup.
    UIImage* veil = UI::Picture(&layer->transform, "SkinBackground", {{0, 0}}, Art::BackgroundSprite(0));
    veil->transform().StretchToParent();
    // The veil was added after the kit's parts and would be drawn over them. Index 0 moves it to
    // the back of the layer, behind the dim and the buttons.
    veil->transform().SetSiblingIndex(0);
    veil->color = Color(1, 1, 1, 0.25f);
    *backgroundImage = veil;
    auto* win = layer->AddComponent<SortBall_PopupWin>();
    win->levelText = parts.subheading;
    win->star = parts.stars;
    win->coinText = parts.reward;
    // The button is found by name, so this string must match the one in look.buttons. The result
    // is kept in nextBtn, which the robot uses as the place to tap.
    Button* next = parts.Wire("NextButton", [win] { win->NextClickButton(); });
    win->nextBtn = &next->transform();
    return win;
}

// The message popup is the house one; it opens and closes by its own scale (SortBall_Popup).
SortBall_Popup* BuildMessagePopup(Transform* canvas) {
    const UI::PopupParts parts =
        UI::MessagePopup(canvas, "MessagePopup", "OOPS!", Kit::Art::Icon::Hint, "", kAccent, nullptr);
    auto* popup = parts.root->AddComponent<SortBall_Popup>();
    // The panel is stored as the content and the root is left out of it, so the dim behind can
    // stay full size while the panel scales.
    popup->content = parts.panel;
    popup->notifyText = parts.message;
    popup->icon = parts.icon;
    popup->accent = kAccent;
    // The kit was given no OK handler above, since the popup component it must call is added to
    // the root that the kit returns.
    parts.ok->onClick.AddListener([popup] { popup->OnOKClick(); });
    parts.root->SetActive(false);
    return popup;
}

SortBall_Popup* BuildTutorialPopup(Transform* canvas) {
    GameObject* layer = UI::Layer(canvas, "TutorialPopup");
    Veil(layer, 0.55f);
    auto* popup = layer->AddComponent<SortBall_Popup>();
    GameObject* panel = PanelOn(&layer->transform, {920, 1100});
    popup->content = &panel->transform;
    {
        UI::Label(&panel->transform, "Title", {{800, 90}, {0, -110}, {0.5f, 1}}, "HOW TO PLAY", 70, true);
        // A small picture of one move: the top ball goes onto its own colour.
        UI::Picture(&panel->transform, "TubeA", {{120, 300}, {-170, 70}}, Art::TubeBack(0));
        UI::Picture(&panel->transform, "TubeB", {{120, 300}, {170, 70}}, Art::TubeBack(0));
        // BallSprite takes the skin, then the colour: the ball at the bottom left has colour 1,
        // while the top left and the right ball share colour 0, which makes the move legal. Balls
        // of 92 stand 97 apart (-25 and 72) within a tube that reaches from -80 to 220.
        UI::Picture(&panel->transform, "BallA1", {{92, 92}, {-170, -25}}, Art::BallSprite(0, 1));
        UI::Picture(&panel->transform, "BallA2", {{92, 92}, {-170, 72}}, Art::BallSprite(0, 0));
        UI::Picture(&panel->transform, "BallB1", {{92, 92}, {170, -25}}, Art::BallSprite(0, 0));
        UI::Picture(&panel->transform, "Arrow", {{120, 120}, {0, 190}}, Art::Glyph("right"));
        popup->notifyText =
            UI::Label(&panel->transform, "Text", {{780, 200}, {0, 330}, {0.5f, 0}},
                      "Tap a tube to lift its top ball, then tap another tube to drop it there. "
                      "A ball goes onto its own colour or into an empty tube.",
                      40, false);
    }
    Button* ok = UI::FaceButton(&panel->transform, "OK", {{340, 140}, {0, 140}, {0.5f, 0}}, WideFace(),
                                [popup] { popup->OnOKClick(); });
    // The label's size follows from the button's height: 0.38 of 140 is 53.2. If the height
    // changes, the 140 here must change too.
    UI::Label(&ok->transform(), "Label", {{300, 110}, {0, 6}}, "OK", 140 * kCaption, true);
    layer->SetActive(false);
    return popup;
}

SortBall_LevelSelectedUI* BuildLevelSelect(Transform* canvas) {
    GameObject* layer = UI::Layer(canvas, "LevelSelect");
    Veil(layer, 0.6f);
    auto* select = layer->AddComponent<SortBall_LevelSelectedUI>();
    GameObject* panel = PanelOn(&layer->transform, {980, 1540});
    Text* stage =
        UI::Label(&panel->transform, "Stage", {{600, 100}, {0, -110}, {0.5f, 1}}, "STAGE 1", 76, true);
    GameObject* grid = UI::Node(&panel->transform, "Levels", {{880, 1100}, {0, 10}});
    // The grid is sized for one stage of 30 levels. Five columns of 150 with four gaps of 30 take
    // 870 of the 880 width; six rows of 150 with five gaps of 36 and the top padding of 20 take
    // exactly the 1100 height. A larger page or cell needs a larger panel.
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Grid;
    layout->columns = 5;
    layout->cellSize = {150, 150};
    layout->spacing = {30, 36};
    layout->paddingTop = 20;
    select->buttonParent = &grid->transform;
    // The template is stored as a function, so the level select can make its buttons later, when
    // it knows how many levels there are.
    select->buttonTemplate = LevelButtonTemplate;
    select->caption = stage;
    // The two page buttons get no handler here; they are handed to the level select by pointer, as
    // paging is its work.
    select->previous = UI::FaceButton(&panel->transform, "Previous", {{140, 140}, {150, 140}, {0, 0}},
                                      RoundFace(), GlyphMarks("left", 140), nullptr);
    select->next = UI::FaceButton(&panel->transform, "Next", {{140, 140}, {-150, 140}, {1, 0}}, RoundFace(),
                                  GlyphMarks("right", 140), nullptr);
    UI::FaceButton(&panel->transform, "HowToPlay", {{140, 140}, {0, 140}, {0.5f, 0}}, DarkFace(),
                   GlyphMarks("help", 140), [] {
                       if (auto* ui = SortBall_UIController::Instance) ui->ShowTutorial();
                   });
    UI::FaceButton(&panel->transform, "Close", {{120, 120}, {-90, -100}, {1, 1}}, DarkFace(),
                   GlyphMarks("close", 120), [] {
                       if (auto* ui = SortBall_UIController::Instance) ui->BackGameOnClick();
                   });
    layer->SetActive(false);
    return select;
}

// Builds either store from one layout. The type decides the layer's name, the title, the skin
// buttons' type and which controller method closes it.
SortBall_StoreManager* BuildStore(Transform* canvas, SortBall_StoreManager::TYPE type) {
    const bool balls = type == SortBall_StoreManager::TYPE::BALL;
    GameObject* layer = UI::Layer(canvas, balls ? "BallStore" : "BackgroundStore");
    Veil(layer, 0.6f);
    // Hidden before the component is added, so the store is first shown with its type, panel, grid
    // and template all in place.
    layer->SetActive(false);
    auto* store = layer->AddComponent<SortBall_StoreManager>();
    store->type = type;
    GameObject* panel = PanelOn(&layer->transform, {1000, 1300});
    store->contentUI = &panel->transform;
    UI::Label(&panel->transform, "Title", {{700, 100}, {0, -110}, {0.5f, 1}}, balls ? "BALLS" : "BACKGROUNDS",
              76, true);
    UI::Label(&panel->transform, "Hint", {{800, 60}, {0, -190}, {0.5f, 1}}, "Watch a video to unlock a skin",
              38, false, Palette::kTextMuted);
    GameObject* grid = UI::Node(&panel->transform, "Skins", {{880, 920}, {0, -90}});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Grid;
    // Three columns of 260 with two gaps of 30 take 840 of the 880 width, so a fourth would not
    // fit.
    layout->columns = 3;
    layout->cellSize = {260, 300};
    layout->spacing = {30, 40};
    layout->paddingTop = 20;
    store->contentLevel = &grid->transform;
    // The lambda is kept and called after this function has returned, so it captures the type by
    // value. It stamps the type on each button, because the shared template leaves that open.
    store->skinButtonTemplate = [type](Transform* parent) {
        GameObject* o = SkinButtonTemplate(parent);
        o->GetComponent<SortBall_SkinButton>()->type = type;
        return o;
    };
    UI::FaceButton(&panel->transform, "Close", {{120, 120}, {-90, -100}, {1, 1}}, DarkFace(),
                   GlyphMarks("close", 120), [balls] {
                       auto* ui = SortBall_UIController::Instance;
                       if (!ui) return;
                       // Each store has its own closing call on the controller, so a new store
                       // type needs a branch here as well.
                       if (balls)
                           ui->CloseStoreUI();
                       else
                           ui->CloseStoreBackgroundUI();
                   });
    return store;
}

SortBall_Settings* BuildSettings(Transform* canvas) {
    GameObject* layer = UI::Layer(canvas, "Settings");
    Veil(layer, 0.6f);
    layer->SetActive(false);
    auto* settings = layer->AddComponent<SortBall_Settings>();
    GameObject* panel = PanelOn(&layer->transform, {900, 860});
    settings->content = &panel->transform;
    settings->on = Art::Glyph("sound_on");
    settings->off = Art::Glyph("sound_off");
    settings->policyUrl = Settings::Current().privacyPolicyUrl;
    UI::Label(&panel->transform, "Title", {{700, 100}, {0, -110}, {0.5f, 1}}, "SETTINGS", 76, true);
    UI::Label(&panel->transform, "SoundLabel", {{420, 80}, {-130, 100}}, "Sound", 56, false);
    Button* sound =
        UI::FaceButton(&panel->transform, "Sound", {{150, 150}, {230, 100}}, RoundFace(),
                       GlyphMarks("sound_on", 150), [settings] { settings->OnClickMusicButton(); });
    // The face's glyph is a child named "Icon". Its image is kept so that the settings can swap it
    // between the on and off pictures; the button must therefore be built with a glyph, or the
    // lookup has nothing to find.
    settings->musicIcon = sound->transform().Find("Icon")->gameObject->GetComponent<UIImage>();
    UI::Label(&panel->transform, "PolicyLabel", {{420, 80}, {-130, -90}}, "Privacy policy", 56, false);
    UI::FaceButton(&panel->transform, "Policy", {{150, 150}, {230, -90}}, DarkFace(),
                   GlyphMarks("policy", 150), [settings] { settings->OnClickPolicy(); });
    UI::FaceButton(&panel->transform, "Close", {{120, 120}, {-90, -100}, {1, 1}}, DarkFace(),
                   GlyphMarks("close", 120), [settings] { settings->OnClose(); });
    return settings;
}

}  // namespace

// Builds the playable scene from back to front: camera and backdrop, pool and sound, game screen,
// popups, splash veil, and the game manager last. The order matters, since the buttons capture the
// controller and the manager is given the backdrop, the win picture and the header made earlier.
void BuildGameScene() {
    Kit::UI::CreateMainCamera();

    SpriteRenderer* bgSr = UI::WorldBackdrop(Art::BackgroundSprite(0));

    GameObject* poolObj = GameObject::Create("Pool");
    auto* pool = poolObj->AddComponent<SortBall_Pooling>();
    // The pool gets functions and not ready objects; it calls them whenever it has run out of
    // balls or tubes.
    pool->ballTemplate = BallTemplate;
    pool->tubeTemplate = TubeTemplate;

    GameObject* soundObj = GameObject::Create("SoundManager");
    soundObj->AddComponent<SortBall_SoundManager>();

    // ---- the game screen ----
    UI::FeelScope feel(Feel);
    // Order 0 keeps the game screen under the popups' canvas, which has order 10.
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    auto* ui = canvas->gameObject->AddComponent<SortBall_UIController>();
    // These are anchors, from (0, 0) at the bottom left to (1, 1) at the top right. A rectangle is
    // size, offset, anchor, with y upwards: {0, -125} with top lies 125 below the middle of the
    // upper edge, and {0, 320} with bottom lies 320 above the lower one.
    const Vec2 top{0.5f, 1}, bottom{0.5f, 0};
    // One bar at the top, one at the bottom above the banner strip; the board has the rest.
    UI::FaceButton(root, "Home", {{124, 124}, {-415, -125}, top}, RoundFace(), GlyphMarks("home", 124),
                   [ui] { ui->BackToGameHub(); });
    UI::FaceButton(root, "LevelSelectButton", {{124, 124}, {-280, -125}, top}, DarkFace(),
                   GlyphMarks("levels", 124), [ui] { ui->ShowLevelSelected(); });
    // The label fills the gap in the bar: it reaches from -210 to 210, and the buttons on its two
    // sides end at -218 and 218, so it cannot grow wider without touching them.
    ui->levelPlay = UI::Label(root, "LevelLabel", {{420, 100}, {0, -125}, top}, "LEVEL 001", 66, true);
    UI::FaceButton(root, "BallStoreButton", {{124, 124}, {280, -125}, top}, DarkFace(),
                   GlyphMarks("balls", 124), [ui] { ui->OpenStoreUI(); });
    UI::FaceButton(root, "SettingsButton", {{124, 124}, {415, -125}, top}, RoundFace(),
                   GlyphMarks("settings", 124), [ui] { ui->ShowSettings(); });
    Text* header = UI::Label(root, "TutorialHeader", {{960, 80}, {0, -260}, top}, "", 46, false);
    header->wrap = false;
    header->bestFit = true;  // one centred line, however long the header

    UI::FaceButton(root, "BackgroundStoreButton", {{130, 130}, {-405, 320}, bottom}, DarkFace(),
                   GlyphMarks("backgrounds", 130), [ui] { ui->OpenStoreBackgroundUI(); });
    UI::FaceButton(root, "HelpButton", {{130, 130}, {405, 320}, bottom}, DarkFace(), GlyphMarks("help", 130),
                   [ui] { ui->ShowTutlv1(); });
    // Three buttons of 150 stand at -205, 0 and 205, which leaves gaps of 55 between them.
    UI::FaceButton(root, "ReplayButton", {{150, 150}, {-205, 320}, bottom}, RoundFace(),
                   GlyphMarks("replay", 150), [ui] { ui->ReplayGameOnClick(); });
    Button* undo = UI::FaceButton(root, "UndoButton", {{150, 150}, {0, 320}, bottom}, RoundFace(),
                                  GlyphMarks("undo", 150), [ui] { ui->RewindPlayOnClick(); });
    UI::Picture(&undo->transform(), "CounterBadge", {{70, 70}, {-8, -8}, {1, 1}},
                Art::ButtonFace("counter", Color::Hex(0x2EC27E), 80, 80));
    // Made after the badge, so the number is drawn on top of it. The controller keeps the label to
    // write the count into.
    ui->playBackText = UI::Label(&undo->transform(), "Counter", {{70, 60}, {-8, -4}, {1, 1}}, "0", 38, true);
    Button* add = UI::FaceButton(root, "AddTubeButton", {{150, 150}, {205, 320}, bottom}, RoundFace(),
                                 GlyphMarks("addtube", 150), [ui] { ui->AddTubeOnClick(); });
    UI::Picture(&add->transform(), "AdBadge", {{72, 72}, {-6, -6}, {1, 1}},
                Art::ButtonFace("badge", Color::Hex(0x3A2A00), 80, 80));
    UI::Picture(&add->transform(), "AdGlyph", {{48, 48}, {-6, -3}, {1, 1}}, Art::Glyph("video"));

    // ---- popups, stores and panels over the game screen ----
    Canvas* popups = Canvas::Create("Popups", 10);
    Transform* proot = &popups->transform();
    // BuildWinPopup returns the popup and hands back its background picture through this pointer.
    // The manager receives it at the end, next to the board's own backdrop.
    UIImage* winBackground = nullptr;
    ui->winPopup = BuildWinPopup(proot, &winBackground);
    ui->levelSelectedUI = BuildLevelSelect(proot);
    ui->storeBallUI = BuildStore(proot, SortBall_StoreManager::TYPE::BALL);
    ui->storeBackgroundUI = BuildStore(proot, SortBall_StoreManager::TYPE::BACKGROUND);
    ui->settings = BuildSettings(proot);
    // Sits on the popups' canvas and holds the tutorial and message popups. These are built after
    // the win popup, the level select, the stores and the settings, so they are drawn over them
    // when several are open.
    auto* controller = popups->gameObject->AddComponent<SortBall_PopupController>();
    controller->tutorialLevel1 = BuildTutorialPopup(proot);
    controller->popup = BuildMessagePopup(proot);
    ui->popupController = controller;
    Toast::Create(proot);

    // The splash veil over everything, fading at every screen change; it never takes the pointer.
    ui->splashScreen = UI::SplashVeil(Art::Splash());

    // The manager's fields are set after AddComponent returns, so code that runs while the
    // component is being added must not count on them.
    GameObject* managerObj = GameObject::Create("GameManager");
    auto* manager = managerObj->AddComponent<SortBall_GameManager>();
    manager->data = &SortBall_Data::Shipped();
    manager->background = bgSr;
    manager->backgroundWinUI = winBackground;
    manager->tutorialHeader = header;
}

// Starts loading the game scene but holds back its activation until the bar is full. The bar runs
// on a fixed 3 second tween and does not follow the loading progress. Without a bar to wait for,
// the scene is let in at once.
void SortBall_Loading::Start() {
    Application::targetFrameRate = 60;
    Application::vSync = false;
    if (loadingFilled) loadingFilled->fillAmount = 0;
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(kSceneName);
    // Without this the new scene could take over as soon as it is loaded, in the middle of the
    // bar.
    if (op) op->allowSceneActivation = false;
    if (!loadingFilled) {
        if (op) op->allowSceneActivation = true;
        return;
    }
    // The callback holds its own shared pointer to the operation, which keeps it alive after Start
    // has returned.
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
        // The counter equals 2 just once, so the view opens a single time, on the second Update.
        // Testing for 2 or more would open it again on every frame.
        if (++frames == 2 && open) open();
    }
};

// Draws the loading screen: backdrop, logo, title and a bar whose fill is 20 narrower and 16 lower
// than its back, which leaves a rim of 10 at the sides and 8 above and below.
void BuildLoadingScene() {
    UI::CreateMainCamera();
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    UI::Backdrop(root, Art::BackgroundSprite(0));
    UI::Picture(root, "Logo", {{460, 460}, {0, 260}},
                Sprites::FromImage("sortball/avatar", Art::Avatar(460)));
    UI::Label(root, "Title", {{900, 140}, {0, -80}}, "SORT BALL", 110, true);
    UI::Picture(root, "BarBack", {{760, 60}, {0, -300}},
                Art::ButtonFace("barback", Color::Hex(0x1A2136), 380, 40));
    UIImage* fill =
        UI::Picture(root, "BarFill", {{740, 44}, {0, -300}}, Art::ButtonFace("barfill", kAccent, 370, 30));
    // A horizontally filled image shows the part given by fillAmount, which SortBall_Loading sets
    // to 0 and then tweens to 1.
    fill->type = UIImage::Type::Filled;
    fill->fillMethod = UIImage::FillMethod::Horizontal;
    // The fill has to be set before Start runs, because Start takes an empty loadingFilled as
    // having no bar.
    canvas->gameObject->AddComponent<SortBall_Loading>()->loadingFilled = fill;
}

void ShowPaletteSheet(SortBall_UIController* ui, int skin) {
    // Starts far above any colour distance, so the first result replaces it. The closest pair is
    // taken for each kind of vision, and the worst of the three is shown in the title and printed.
    float smallest = 1e9f;
    for (Vision vision : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia})
        smallest = std::min(smallest, Closest(static_cast<int>(kBallColours.size()), vision).distance);
    char figure[96];
    std::snprintf(figure, sizeof figure, "smallest OKLab distance %.3f", smallest);
    std::printf("sortball palette %s: %s\n", SkinNames()[static_cast<size_t>(skin)].c_str(), figure);
    // Flushed at once, so the line is out even if the program is stopped right after the
    // screenshot.
    std::fflush(stdout);

    // Three blocks of two rows of six balls: normal vision, deuteranopia, protanopia.
    GameObject* layer = UI::Layer(&ui->transform(), "PaletteSheet");
    Veil(layer, 0.92f);
    const std::string& name = SkinNames()[static_cast<size_t>(skin)];
    UI::Label(&layer->transform, "Title", {{960, 70}, {0, 560}}, name + ": " + figure, 40, true);
    const Vision visions[3] = {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia};
    const int n = static_cast<int>(kBallColours.size());
    for (int v = 0; v < 3; ++v) {
        // The three blocks start at 460, 120 and -220.
        const float top = 460 - 340.f * v;
        UI::Label(&layer->transform, VisionName(visions[v]), {{960, 40}, {0, top}}, VisionName(visions[v]),
                  30, false);
        for (int k = 0; k < n; ++k) {
            // Half the colours go in each row, and the 2.5 centres a row of six. With 12 colours,
            // ball 7 has column 1 and row 1: x is 150 * (1 - 2.5) = -225, and in the first block y
            // is 460 - 100 - 140 = 220. Another number of colours would need another centre.
            const Vec2 at{150.f * (static_cast<float>(k % (n / 2)) - 2.5f),
                          top - 100 - 140.f * (k / (n / 2))};
            UI::Picture(&layer->transform, "Ball", {{124, 124}, at},
                        Art::SeenBallSprite(skin, k, visions[v]));
        }
    }
}

// Registers a scene named after the game scene plus "/" and the view's name. It builds the
// complete game scene, then adds an object that calls `open` a little later. Both lambdas copy
// `open`, as they run long after this function has returned; without a controller the call is
// skipped.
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
    // The views go through the same controller methods as the buttons do, so they show what a
    // player would see.
    RegisterView("LevelSelect", [](SortBall_UIController* ui) { ui->ShowLevelSelected(); });
    RegisterView("BallStore", [](SortBall_UIController* ui) { ui->OpenStoreUI(); });
    RegisterView("BackgroundStore", [](SortBall_UIController* ui) { ui->OpenStoreBackgroundUI(); });
    RegisterView("Settings", [](SortBall_UIController* ui) { ui->ShowSettings(); });
    RegisterView("Win", [](SortBall_UIController* ui) { ui->ShowUIWin(); });
    RegisterView("HowToPlay", [](SortBall_UIController* ui) { ui->ShowTutlv1(); });
    RegisterView("Message", [](SortBall_UIController* ui) {
        if (ui->popupController) ui->popupController->ADSNotExist();
    });
    // A ball lifted over its tube, as after a tap on it.
    RegisterView("Selected", [](SortBall_UIController*) {
        auto* manager = SortBall_GameManager::Instance;
        if (!manager) return;
        // Picks the first tube that has balls and is not complete yet. The return after it
        // matters: going on would act on a second tube, like the second tap of a move.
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
            // Both skins are stored before SetUp runs, because the game scene has been built by
            // then and the board must be laid out again to take them up.
            SortBall_GameManager::SetSkin(skin);
            SortBall_GameManager::SetSkinBackground(skin);
            if (auto* manager = SortBall_GameManager::Instance)
                manager->SetUp(false, false);  // matching tubes
        });
}

}  // namespace Velmora::SortBall
