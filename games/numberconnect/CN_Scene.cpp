/*
 * Builds the whole game scene in code and registers it, along with named views that open it in a
 * chosen state. BuildGameScene makes the world objects first, then the game screen, the popups and
 * the splash, and last the manager, which is handed pointers to the world objects. The controller
 * collects the faces, texts and popups as they are made. A view builds the same scene and adds a
 * component that counts frames, so its step can act after the scene has started. Cell size is one
 * constant here, and the template, board, line and hand are all scaled from it.
 */
#include "games/numberconnect/CN_Scene.h"

#include "games/kit/WinScreen.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "games/numberconnect/CN_Art.h"
#include "games/numberconnect/CN_GameManager.h"
#include "games/numberconnect/CN_LevelSelectUI.h"
#include "games/numberconnect/CN_Point.h"
#include "games/numberconnect/CN_SoundManager.h"
#include "games/numberconnect/CN_UIController.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "hub/GM_Rate.h"
#include "hub/Toast.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/sprites.h"

namespace Velmora::ChainsNumber {
namespace {

using Kit::UI::Label;
using Kit::UI::Node;
using Kit::UI::Picture;

const Color kAccent = Kit::GameAccent("numberconnect");
const Color kChain = Color::Hex(0xFFB703);
// 1.3 world units a cell: the largest grid (10 x 12) then fits across and between the two button
// bars within the camera's 12..16 half-height, and every cell stays about a finger wide.
constexpr float kSizeOfPoint = 130;
// Anchors are fractions of the parent, and positions are offsets from them. Items hung from kTop
// therefore have a negative y, and those on kBottom a positive one.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};

// The picture goes on the button's own object, which FaceOf relies on. A null onClick adds no
// listener, as with the chapter buttons that are handed to the level select.
Button* MakeButton(Transform* parent, const std::string& name, SpritePtr face, Vec2 size, Vec2 pos,
                   Vec2 anchor, std::function<void()> onClick) {
    GameObject* o = Node(parent, name, {size, pos, anchor});
    auto* image = o->AddComponent<UIImage>();
    image->sprite = std::move(face);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    button->pressedScale = 1;  // the bounce is the pressed look
    o->AddComponent<CN_AnimationButton>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

UIImage* FaceOf(Button* b) {
    return b->GetComponent<UIImage>();
}

Button* WideButton(Transform* parent, const std::string& name, Color colour, const std::string& text,
                   Vec2 pos, std::function<void()> onClick, const std::string& icon = "") {
    Button* b =
        MakeButton(parent, name, Art::WideButton(name, colour), {440, 160}, pos, kBottom, std::move(onClick));
    // With an icon on the left, the text moves 40 to the right to make room for it.
    const float textX = icon.empty() ? 0.f : 40.f;
    Label(&b->transform(), "Label", {{320, 100}, {textX, 6}}, text, 60, true);
    if (!icon.empty()) Picture(&b->transform(), "Icon", {{84, 84}, {-130, 6}}, Art::Icon(icon));
    return b;
}

GameObject* Layer(Transform* parent, const std::string& name, float dim) {
    GameObject* o = Kit::UI::Layer(parent, name);
    // The veil is made before any content, so whatever a caller adds to the layer later is drawn
    // over it. A dim of 0 adds no veil.
    if (dim > 0) Kit::UI::Dim(&o->transform, "Veil", dim);
    return o;
}

UIImage* PanelOn(Transform* layer, Vec2 size) {
    // The art is asked for at half the size it is shown at: the 940 x 1260 how-to-play panel uses
    // a 470 x 630 picture.
    UIImage* panel = Picture(layer, "Content", {size, {0, 0}, kCentre},
                             Art::Panel(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)));
    // Takes the pointer, so a tap between the panel's buttons does not fall through to what lies
    // behind it.
    panel->raycastTarget = true;
    return panel;
}

// ---- the cell template ----

GameObject* PointTemplate(Transform* parent) {
    // One cell in world units, 130 / 100 = 1.3. The collider radius below is then 0.52, while a
    // diagonal stroke passes a side cell's centre at 1.3 / 1.414, about 0.92.
    const float u = kSizeOfPoint / 100.f;
    GameObject* o = GameObject::Create("Point", parent);
    auto* point = o->AddComponent<CN_Point>();
    auto* hit = o->AddComponent<CircleCollider2D>();
    // Smaller than the cell, so a diagonal stroke passing a corner touches neither side cell.
    hit->SetRadius(0.4f * u);

    // The picture, the lock and the number are separate children, so InitPoint can hide each one
    // while the root and its collider stay active.
    GameObject* picture = GameObject::Create("Picture", &o->transform);
    auto* sr = picture->AddComponent<SpriteRenderer>();
    sr->sprite = Art::CellSprite();
    sr->SetSize({u, u});
    sr->sortingOrder = 1;
    point->spriteRenderer = sr;

    GameObject* lockedObj = GameObject::Create("Locked", &o->transform);
    auto* locked = lockedObj->AddComponent<SpriteRenderer>();
    locked->sprite = Art::LockedSprite();
    locked->SetSize({u, u});
    locked->sortingOrder = 1;
    point->lockedImage = locked;
    lockedObj->SetActive(false);

    GameObject* number = GameObject::Create("Number", &o->transform);
    number->transform.SetLocalPosition({0, -0.02f * u, 0});
    auto* text = number->AddComponent<TextRenderer>();
    text->fontSize = 0.46f * u;
    text->bold = true;
    text->sortingOrder = 4;
    point->numberText = text;
    return o;
}

// ---- screens ----

CN_WinPopup* BuildWinPopup(Transform* canvas) {
    using Role = Kit::WinButton::Role;
    Kit::WinScreenLook look{"WinPopup", "WELL DONE!", kAccent, "+" + std::to_string(kWinCoins), "LEVEL 1"};
    look.buttons = {{"X2CoinButton", "x2 COINS", Role::Video}, {"NextButton", "NEXT"}};
    look.feel = [](Button& b) {
        b.pressedScale = 1;  // the bounce is the pressed look
        b.gameObject->AddComponent<CN_AnimationButton>();
    };
    // The top bar down to its "MAX" line (60 tall at 178), and the bottom row (170 tall at 330)
    // with the hint's badge 27 over it.
    look.bars = {208, 442};
    // The bars set above come from the game screen's layout: 178 + 30 = 208 at the top, and 330 +
    // 85 + 27 = 442 at the bottom. Moving the MAX text or the bottom row means changing them too.
    const Kit::WinScreenParts parts = Kit::BuildWinScreen(canvas, look);
    GameObject* layer = parts.popup.root;
    auto* win = layer->AddComponent<CN_WinPopup>();
    // Confetti bursting from behind the card's top corners (before the card in sibling order).
    for (float side : {-1.f, 1.f}) {
        GameObject* fx = Node(&layer->transform, side < 0 ? "ConfettiLeft" : "ConfettiRight",
                              {{10, 10}, {side * 380.f, 420.f}, kCentre});
        // The panel's index is read anew for each side, because putting the first burst in front
        // of the panel moves the panel up by one.
        fx->transform.SetSiblingIndex(parts.popup.panel->GetSiblingIndex());
        auto* burst = fx->AddComponent<Kit::UIParticleBurst>();
        burst->sprite = Art::Confetti();
        burst->colors = {Color::Hex(0xFFB703), Color::Hex(0x3D5AFE), Color::Hex(0xFF5A5F),
                         Color::Hex(0x2EC4B6), Color::Hex(0xF4F6FB)};
        burst->count = 50;
        // The two directions mirror each other about 90, with 20 to either side.
        burst->direction = side < 0 ? 110.f : 70.f;
        win->par.push_back(burst);
    }
    win->content = parts.popup.panel;
    win->levelText = parts.subheading;
    Button* x2 = parts.Wire("X2CoinButton", [win] { win->X2Coin(); });
    Button* next = parts.Wire("NextButton", [win] { win->Next(); });
    // Next has to stay last: the robot takes btn.back() as the Next button, both to see that it
    // has grown in and to press it.
    win->btn = {&x2->transform(), &next->transform()};
    return win;
}

CN_PopupTutorial* BuildTutorial(Transform* canvas) {
    GameObject* layer = Layer(canvas, "TutorialPopup", 0.6f);
    layer->SetActive(false);
    auto* tutorial = layer->AddComponent<CN_PopupTutorial>();
    UIImage* panel = PanelOn(&layer->transform, {940, 1260});
    tutorial->container = &panel->transform();
    Transform* p = &panel->transform();
    Label(p, "Title", {{820, 110}, {0, -120}, kTop}, "HOW TO PLAY", 80, true);
    // A 3 x 3 example: the chain runs 1..9 through every cell; 1, 5 and 9 are given.
    const int order[3][3] = {{1, 2, 3}, {6, 5, 4}, {7, 8, 9}};
    const float side = 170, gap = 18;
    // Cells stand 170 + 18 = 188 apart around (0, 150), with row 0 on top. Cell (0, 0) lands at
    // (-188, 338) and cell (2, 2) at (188, -38).
    auto at = [&](int x, int y) { return Vec2{(x - 1) * (side + gap), 150 + (1 - y) * (side + gap)}; };
    auto given = [](int n) { return n == 1 || n == 5 || n == 9; };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            Picture(p, "Cell", {{side, side}, at(x, y), kCentre},
                    given(order[y][x]) ? Art::GivenSprite() : Art::CellSprite());
    // The chain over the cells and under their numbers, as on the board.
    Picture(p, "Chain", {{3 * side + 2 * gap, 3 * side + 2 * gap}, {0, 150}, kCentre}, Art::TutorialChain());
    // A second pass over the cells: numbers made in the first loop would come before the chain in
    // sibling order and be covered by it.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const int n = order[y][x];
            Text* t = Label(p, "N", {{side, side}, at(x, y), kCentre}, std::to_string(n), 78, true);
            // The same two colours CN_Point uses for given and written numbers. They are repeated
            // here, so a change there has to be made here as well.
            t->color = given(n) ? Color::White() : Color::Hex(0x28335A);
        }
    Text* text = Label(p, "Text", {{820, 260}, {0, 330}, kBottom},
                       "Draw one chain from 1 through every cell. Each step goes to one of the eight "
                       "neighbouring cells and counts up by one. Every given number must be met in its "
                       "own cell.",
                       42);
    text->color = Palette::kText;
    WideButton(p, "OKButton", kAccent, "OK", {0, 120}, [tutorial] { tutorial->OnClose(); });
    return tutorial;
}

CN_LevelSelectUI* BuildLevelSelect(Transform* canvas) {
    GameObject* layer = Layer(canvas, "LevelSelect", 0.7f);
    layer->SetActive(false);
    auto* select = layer->AddComponent<CN_LevelSelectUI>();
    // The level count drives the paging, while the button count below is fixed. A short last
    // chapter therefore has fewer levels than buttons.
    select->levels = kLevelCount;
    UIImage* panel = PanelOn(&layer->transform, {980, 1540});
    Transform* p = &panel->transform();
    select->caption = Label(p, "Chapter", {{600, 100}, {0, -110}, kTop}, "CHAPTER 1", 76, true);
    GameObject* grid = Node(p, "Levels", {{880, 1080}, {0, 10}, kCentre});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Grid;
    // Five columns of 150 with gaps of 32 take 878 of the 880 width, and the six rows of 30
    // buttons take 1060 of the 1080 height. A larger button or gap needs a larger grid.
    layout->columns = 5;
    layout->cellSize = {150, 150};
    layout->spacing = {32, 32};
    // One button for each place on a page, so 30 has to match perPage in the CN_LevelSelectUI
    // constructor.
    for (int i = 0; i < 30; ++i) {
        GameObject* o = Node(&grid->transform, "LevelButton", {{150, 150}});
        auto* face = o->AddComponent<UIImage>();
        face->sprite = Art::LevelFace("locked");
        auto* button = o->AddComponent<Button>();
        button->targetGraphic = face;
        button->pressedScale = 1;
        o->AddComponent<CN_AnimationButton>();
        auto* lb = o->AddComponent<Kit::LevelButton>();
        lb->numbers = {Label(&o->transform, "Text", {{140, 80}, {0, 8}}, "1", 56, true)};
        // Number colours, faces and shows share one order: passed, current, locked. That is why
        // the padlock goes into shows[2], and a change of order must be made in all three.
        lb->numberColours = {Color::White(), Color::Hex(0x3A2500), Color::Hex(0x6F7A99)};
        lb->face = face;
        lb->faces = {Art::LevelFace("passed"), Art::LevelFace("current"), Art::LevelFace("locked")};
        lb->button = button;
        lb->shows[2] = {
            Picture(&o->transform, "Lock", {{46, 46}, {0, -40}}, Art::Icon("lock", 64))->gameObject};
        select->buttons.push_back(lb);
    }
    const Color dark = Color::Hex(0x3A4566);
    // No click is given here or for next: both buttons are handed to the level select through its
    // own members.
    select->previous =
        MakeButton(p, "Previous", Art::RoundFace("nav", dark), {140, 140}, {-330, 130}, kBottom, nullptr);
    Picture(&select->previous->transform(), "Icon", {{80, 80}, {0, 4}}, Art::Icon("left"));
    select->next =
        MakeButton(p, "Next", Art::RoundFace("nav", dark), {140, 140}, {330, 130}, kBottom, nullptr);
    Picture(&select->next->transform(), "Icon", {{80, 80}, {0, 4}}, Art::Icon("right"));
    Button* close =
        MakeButton(p, "Close", Art::RoundFace("close", dark), {120, 120}, {-90, -100}, {1, 1}, [] {
            if (auto* ui = CN_UIController::Instance) ui->OnCloseLevelUI();
        });
    Picture(&close->transform(), "Icon", {{70, 70}, {0, 4}}, Art::Icon("close"));
    return select;
}

CN_SkinPicker* BuildSkinPicker(Transform* canvas) {
    GameObject* layer = Layer(canvas, "SkinPicker", 0.7f);
    layer->SetActive(false);
    auto* picker = layer->AddComponent<CN_SkinPicker>();
    UIImage* panel = PanelOn(&layer->transform, {1000, 1210});
    picker->content = &panel->transform();
    Transform* p = &panel->transform();
    Label(p, "Title", {{700, 110}, {0, -110}, kTop}, "STYLE", 80, true);
    Label(p, "ButtonsLabel", {{700, 70}, {0, -230}, kTop}, "Buttons", 48)->color = Palette::kTextMuted;
    const auto& skins = Art::SkinLooks();
    const float skinStep = 220;
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string name = skins[i].name;
        // Centres the row whatever the number of skins: three would stand at -220, 0 and 220. Four
        // fit the 1000 wide panel (330 + 100 = 430 of 500), but a fifth would stick out (440 + 100
        // = 540).
        const float x = (static_cast<float>(i) - (static_cast<float>(skins.size()) - 1) / 2) * skinStep;
        Button* b = MakeButton(p, "Skin" + name, Art::PickFrame(false), {200, 280}, {x, -420}, kTop,
                               [picker, name] { picker->PickSkin(name); });
        Picture(&b->transform(), "Preview", {{150, 150}, {0, 30}},
                Art::SkinButton(static_cast<int>(i), "hint"));
        Label(&b->transform(), "Name", {{190, 50}, {0, -95}}, name, 36, true);
        // The frame is stored beside the same name its click passes to PickSkin, so a choice can
        // be matched to its frame.
        picker->skinFrames.emplace_back(FaceOf(b), name);
    }
    Label(p, "BackgroundsLabel", {{700, 70}, {0, -640}, kTop}, "Backgrounds", 48)->color =
        Palette::kTextMuted;
    const auto& backgrounds = Art::BackgroundLooks();
    const float bgStep = 180;
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        // Kept as text because the manager holds the chosen background as a string, "0" for the
        // first.
        const std::string index = std::to_string(i);
        // The same centring with a tighter step. Five fit the panel (360 + 84 = 444 of 500), and a
        // sixth would reach 534, so a longer list needs a smaller step or a second row.
        const float x = (static_cast<float>(i) - (static_cast<float>(backgrounds.size()) - 1) / 2) * bgStep;
        Button* b = MakeButton(p, "Background" + index, Art::PickFrame(false), {168, 300}, {x, -840}, kTop,
                               [picker, index] { picker->PickBackground(index); });
        Picture(&b->transform(), "Preview", {{130, 208}, {0, 22}}, Art::BackgroundThumb(static_cast<int>(i)));
        Label(&b->transform(), "Name", {{160, 44}, {0, -116}}, backgrounds[i].name, 30, true);
        picker->backgroundFrames.emplace_back(FaceOf(b), index);
    }
    WideButton(p, "DoneButton", kAccent, "DONE", {0, 110}, [picker] { picker->OnClose(); });
    return picker;
}

// The hint count on the hint button: a badge with the count, or a video icon at 0.
void AddHintBadges(CN_UIController* ui, Button* hint) {
    // The count badge and the video icon sit in the same corner of the hint button, so just one of
    // them should be active at a time. Both are handed to the controller, and the scene starts
    // with the count showing.
    GameObject* badge = Node(&hint->transform(), "HintNumber", {{70, 70}, {-10, -10}, {1, 1}});
    badge->AddComponent<UIImage>()->sprite = Art::RoundFace("badge", Color::Hex(0x2EC27E), 80);
    // The badge overlaps the button's corner, so it must let the pointer through or a tap there
    // would miss the button.
    badge->GetComponent<UIImage>()->raycastTarget = false;
    ui->pHintText = Label(&badge->transform, "Count", {{70, 60}, {0, 3}}, "5", 38, true);
    ui->pHintNumber = badge;
    GameObject* video = Node(&hint->transform(), "AdIcon", {{74, 74}, {-10, -10}, {1, 1}});
    video->AddComponent<UIImage>()->sprite = Art::RoundFace("adbadge", Color::Hex(0xF2A007), 80);
    video->GetComponent<UIImage>()->raycastTarget = false;
    Picture(&video->transform, "Video", {{46, 46}, {0, 3}}, Art::Icon("video", 64));
    ui->pIconAdHint = video;
    video->SetActive(false);
}

}  // namespace

void BuildGameScene() {
    const float u = kSizeOfPoint / 100.f;
    Kit::UI::CreateMainCamera(12);
    SpriteRenderer* bgSr = Kit::UI::WorldBackdrop(Art::Background(0));

    GameObject* boardObj = GameObject::Create("Board");
    // The board picture is sized from the grid (col x 3.4 by row x 3.35) and shown at this scale.
    boardObj->transform.localScale = {0.31f * u, 0.315f * u, 1};
    // The numbers above make the board slightly larger than the grid: 3.4 x 0.31 is about 1.05
    // cells for each column. A 10 x 12 grid of 13 x 15.6 units gets a board of about 13.7 x 16.5,
    // which leaves a thin rim.
    auto* boardSr = boardObj->AddComponent<SpriteRenderer>();
    boardSr->sprite = Art::BoardSprite();
    boardSr->drawMode = SpriteRenderer::DrawMode::Sliced;
    boardSr->sortingOrder = 0;

    GameObject* poolObj = GameObject::Create("Pool");
    auto* pool = poolObj->AddComponent<CN_Pooling>();
    pool->pointTemplate = PointTemplate;

    GameObject* lineObj = GameObject::Create("Line");
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.26f * u;
    line->startColor = line->endColor = Color(kChain.r, kChain.g, kChain.b, 0.92f);
    line->sortingOrder = 2;
    // A single point gives no segment to draw, so no chain is seen at first.
    line->SetPositionCount(1);

    GameObject* handObj = GameObject::Create("Hand");
    auto* handSr = handObj->AddComponent<SpriteRenderer>();
    handSr->sprite = Kit::Art::Hand();
    handSr->SetSize({1.2f * u, 1.5f * u});
    handSr->sortingOrder = 20;
    auto* hand = handObj->AddComponent<CN_HandTutorial>();
    // Scaled by the cell size, so the hand crosses the same number of cells in a given time if
    // kSizeOfPoint changes.
    hand->speed = 3.0f * u;
    handObj->SetActive(false);

    GameObject* soundObj = GameObject::Create("SoundManager");
    soundObj->AddComponent<CN_SoundManager>();

    // ---- the game screen ----
    Canvas* canvas = Canvas::Create("Canvas", 0);
    Transform* root = &canvas->transform();
    auto* ui = canvas->gameObject->AddComponent<CN_UIController>();
    ui->backgroundImage = bgSr;
    // The first shipped skin only supplies the starting faces. The controller keeps each button's
    // image, not the button, so the faces can be swapped later.
    const Skin& skin = CN_Data::Shipped().skins.front();
    const Vec2 small{140, 140}, big{170, 170};
    // The inner buttons stand at 250 with a half width of 70, so they end at 180 from the centre.
    // The level text between them reaches 170, which leaves 10 free on each side.
    ui->homeBtn = FaceOf(MakeButton(root, "HomeButton", skin.skin.homBtn, small, {-410, -130}, kTop,
                                    [ui] { ui->OnHomeClicked(); }));
    ui->levelBtn = FaceOf(MakeButton(root, "LevelButton", skin.skin.levelBtn, small, {-250, -130}, kTop,
                                     [ui] { ui->OnOpenLevelUI(); }));
    ui->helpBtn = FaceOf(MakeButton(root, "HelpButton", skin.skin.helpBtn, small, {250, -130}, kTop,
                                    [ui] { ui->OnHelpClicked(); }));
    ui->storeBtn = FaceOf(MakeButton(root, "StoreButton", skin.skin.storeBtn, small, {410, -130}, kTop,
                                     [ui] { ui->OnStoreClicked(); }));
    ui->pLevelText = Label(root, "LevelText", {{340, 90}, {0, -105}, kTop}, "LEVEL 1", 66, true);
    ui->countNumberText = Label(root, "MaxText", {{340, 60}, {0, -178}, kTop}, "MAX: 0", 44);
    ui->countNumberText->color = Palette::kTextMuted;

    ui->replayBtn = FaceOf(MakeButton(root, "ReplayButton", skin.skin.replayBtn, big, {-270, 330}, kBottom,
                                      [ui] { ui->OnReplayClicked(); }));
    Button* undo = MakeButton(root, "UndoButton", skin.skin.backBtn, big, {0, 330}, kBottom,
                              [ui] { ui->OnPreviousMovementClicked(); });
    ui->previousBtn = FaceOf(undo);
    GameObject* counter = Node(&undo->transform(), "UndoCount", {{70, 70}, {-10, -10}, {1, 1}});
    counter->AddComponent<UIImage>()->sprite = Art::RoundFace("counter", Color::Hex(0x5B6B99), 80);
    counter->GetComponent<UIImage>()->raycastTarget = false;
    ui->pMovementText = Label(&counter->transform, "Count", {{70, 60}, {0, 3}}, "0", 36, true);
    Button* hint = MakeButton(root, "HintButton", skin.skin.hintBtn, big, {270, 330}, kBottom,
                              [ui] { ui->OnHintClicked(); });
    ui->hintBtn = FaceOf(hint);
    AddHintBadges(ui, hint);

    // ---- popups over the game screen ----
    Canvas* popups = Canvas::Create("Popups", 10);
    // This canvas has order 10 against the game screen's 0, so the popups cover the buttons
    // whatever order the objects are made in.
    Transform* proot = &popups->transform();
    ui->popupCanvas = proot;
    ui->win = BuildWinPopup(proot);
    ui->levelselect = BuildLevelSelect(proot);
    ui->tutorial = BuildTutorial(proot);
    ui->store = BuildSkinPicker(proot);
    ui->ratebox = GM_Rate::CreateFromTemplate(proot);
    if (ui->ratebox) ui->ratebox->gameObject->SetActive(false);  // until level 3 opens it
    Toast::Create(proot);

    // The splash veil over everything; it never takes the pointer.
    ui->splashScreen = Kit::UI::SplashVeil(Art::Splash());

    GameObject* managerObj = GameObject::Create("GameManager");
    // Made last, when everything it points to exists. Its references are still null while the
    // component is being added, so the manager must not use them before its Start.
    auto* manager = managerObj->AddComponent<CN_GameManager>();
    // Replaces the header's default of 150. It has to be the same constant that sized the template
    // and the board, or the cells would not sit edge to edge on the board picture.
    manager->sizeOfPoint = kSizeOfPoint;
    manager->boardSr = boardSr;
    manager->backgroundSr = bgSr;
    manager->pooling = pool;
    manager->line = line;
    // The manager keeps this address, so the shipped data must outlive the scene.
    manager->dataGame = &CN_Data::Shipped();
    manager->handTutorial = hand;
}

namespace {

// Runs a step once the scene has started (views for screenshots and checks).
class OpenOnStart : public Component {
  public:
    std::function<void(int frame)> step;
    int frames = 0;
    void Update() override {
        // Counts before the call, so the first update passes 1, not 0.
        if (step) step(++frames);
    }
};

// The step is held by value in the registered builder, so the view can be opened again, and each
// opening counts its frames from 1 with a new component.
void RegisterView(const std::string& name, std::function<void(int frame)> step) {
    SceneRegistry::Register(std::string(kSceneName) + "/" + name, [step] {
        BuildGameScene();
        GameObject::Create("OpenView")->AddComponent<OpenOnStart>()->step = step;
    });
}

void RegisterOnce(const std::string& name, std::function<void()> open) {
    RegisterView(name, [open](int frame) {
        // The step is called at every update but acts just once. Waiting for the second frame lets
        // the other components have a first update whatever their order, since the openers do
        // nothing if the manager or controller has no Instance yet.
        if (frame == 2 && open) open();
    });
}

// Plays `level` for the view without touching the saved progress.
void PlayLevel(int level) {
    auto* manager = CN_GameManager::Instance;
    if (!manager) return;
    // Written directly because SetLEVEL would unlock and save a level above the highest unlocked
    // one.
    CN_GameManager::pLevel = level;
    manager->Setup(false, false);
}

}  // namespace

void RegisterScenes() {
    CN_SoundManager::RegisterClips();
    SceneRegistry::Register(kSceneName, BuildGameScene);
    RegisterOnce("LevelSelect", [] {
        if (auto* ui = CN_UIController::Instance) ui->OnOpenLevelUI();
    });
    // The last chapter, as a player who has reached level 380 sees it.
    RegisterOnce("LevelSelect/Last", [] {
        // Also set in memory alone. Level 380 lies in chapter 13 (361..390), so all of the last
        // chapter, 391..396, shows as locked.
        CN_GameManager::pUnlocked = 380;
        PlayLevel(380);
        if (auto* ui = CN_UIController::Instance) ui->OnOpenLevelUI();
        if (auto* ui = CN_UIController::Instance; ui && ui->levelselect) {
            // Has to follow the opening, which goes to the chapter of the level being played. The
            // page counts from 0, so 14 chapters give 13 here, and Refresh then redraws the
            // buttons.
            ui->levelselect->pages.current = ui->levelselect->pages.pages - 1;
            ui->levelselect->Refresh();
        }
    });
    RegisterOnce("Win", [] {
        if (auto* ui = CN_UIController::Instance) ui->OnShowWinUI();
    });
    RegisterOnce("HowToPlay", [] {
        if (auto* ui = CN_UIController::Instance) ui->OnHelpClicked();
    });
    RegisterOnce("Store", [] {
        if (auto* ui = CN_UIController::Instance) ui->OnStoreClicked();
    });
    // Levels 1 and 2 show the guided mode, and 396 is the last level.
    for (int level : {1, 2, 30, 100, 200, 300, 396})
        RegisterOnce("Level/" + std::to_string(level), [level] { PlayLevel(level); });
    for (const auto& look : Art::SkinLooks())
        RegisterOnce("Skin/" + look.name, [name = look.name] {
            if (auto* ui = CN_UIController::Instance) ui->SetSkin(name);
        });
    for (size_t i = 0; i < Art::BackgroundLooks().size(); ++i)
        RegisterOnce("Background/" + Art::BackgroundLooks()[i].name, [i] {
            auto* manager = CN_GameManager::Instance;
            if (!manager) return;
            // Set on the manager directly, since its SetSkin would store the choice.
            manager->backgroundImg = std::to_string(i);
            manager->ApplyBackground();
        });
    // A chain in progress on level 100: a finger pressed on cell 1 and dragged through the first
    // cells of the solution, still held.
    RegisterView("Chain", [](int frame) {
        // Static because the step is called anew each frame. It is cleared at frame 2, so a second
        // opening does not go on along the old path.
        static std::vector<Vec3> path;
        auto* manager = CN_GameManager::Instance;
        if (!manager || !Camera::main) return;
        if (frame == 2) {
            PlayLevel(100);
            path.clear();
            const auto& cells = manager->board.Cells();
            // Turns the cells round into a list by number: order[0] is the cell that holds 1.
            // Cells numbered 0 or less are left out, and the rest must not exceed the cell count,
            // which is the size of the list.
            std::vector<int> order(cells.size(), -1);
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i].idNumber > 0)
                    order[static_cast<size_t>(cells[i].idNumber - 1)] = static_cast<int>(i);
            // A board index also picks the cell in listPoints, as both keep the same order. At
            // most 14 cells are taken, and a number found in no cell stays -1 and is skipped.
            for (int n = 0; n < 14 && n < static_cast<int>(order.size()); ++n)
                if (order[static_cast<size_t>(n)] >= 0)
                    path.push_back(manager->listPoints[static_cast<size_t>(order[static_cast<size_t>(n)])]
                                       ->transform()
                                       .position());
            return;
        }
        // Frame 3 passes without input after the level is set up, and the press comes at frame 4.
        const int step = frame - 4;
        if (step < 0 || path.empty()) return;
        const int perCell = 3;
        const int segment = step / perCell;
        // With 14 points the last moves come at frames 43 to 45. After that nothing more is fed,
        // not even a release, so the chain stays as if still held.
        if (segment >= static_cast<int>(path.size())) return;
        Vec3 at = path[static_cast<size_t>(segment)];
        if (segment + 1 < static_cast<int>(path.size())) {
            // Runs through 0, 1/3 and 2/3 between two cells: the finger is on the first cell at
            // frame 4 and reaches the second at frame 7.
            const float t = static_cast<float>(step % perCell) / perCell;
            const Vec3 b = path[static_cast<size_t>(segment + 1)];
            at = {at.x + (b.x - at.x) * t, at.y + (b.y - at.y) * t, 0};
        } else {
            // The offset is about 0.57 long, just outside the 0.52 touch radius, and still short
            // of the neighbouring cells, so the chain does not grow.
            at = {at.x + 0.45f, at.y - 0.35f, 0};  // the finger a little past the last cell
        }
        const Vec2 screen = Camera::main->WorldToScreenPoint(at);
        // The pointer is moved onto the first cell before it goes down there.
        if (step == 0) Input::Feed({PointerAction::Move, screen});
        Input::Feed({step == 0 ? PointerAction::Down : PointerAction::Move, screen});
    });
}

}  // namespace Velmora::ChainsNumber
