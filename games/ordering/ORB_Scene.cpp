/*
 * Builds the whole Ordering scene in code and registers it under its names. BuildWorld comes first
 * because it creates the manager; the bar, the message card and the win screen are then built
 * around that pointer, storing their parts in its fields and calling back into it from their
 * buttons. The hands, the message card and the win screen are created hidden and wait for play to
 * call for them. Blocks are not placed here: the manager receives BlockTemplate as a function and
 * makes them itself.
 */
#include "games/ordering/ORB_Scene.h"

#include <functional>

#include "games/kit/HandTutorial.h"
#include "games/kit/WinScreen.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "games/kit/look/UIParticles.h"
#include "games/ordering/ORB_Art.h"
#include "games/ordering/ORB_Block.h"
#include "games/ordering/ORB_GameManager.h"
#include "games/ordering/ORB_Win.h"
#include "hub/Toast.h"
#include "platform/palette.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

using namespace Velmora;
namespace KitUI = Velmora::Kit::UI;

namespace ORB_Scene {
namespace {

const Color kAccent = Kit::GameAccent("ordering");
const Color kVideo = Color::Hex(0x2DC653);

// Keeps the background filling the camera's view whatever the board's zoom.
class ORB_Background : public Component {
  public:
    SpriteRenderer* image = nullptr;
    // The orthographic size is half the view's height: at size 5 and aspect 0.5 the view is 10
    // tall and 5 wide, and the image becomes 10.5 by 5.25. The spare 5% keeps the edges covered.
    // Following the camera's x and y keeps the image centred when the view moves.
    void LateUpdate() override {
        if (!Camera::main || !image) return;
        const float h = Camera::main->orthographicSize * 2.f, w = h * Camera::main->aspect();
        image->SetSize({w * 1.05f, h * 1.05f});
        const Vec3 c = Camera::main->transform().position();
        transform().SetPosition({c.x, c.y, 5});
    }
};

// Higher orders draw on top. The scene uses -20 for the backdrop, -10 for the frame, 10 for tiles,
// 11 for their numbers and 50 for the hands, so a new sprite has to fit into that ladder.
SpriteRenderer* AddSprite(GameObject* o, SpritePtr sprite, int order) {
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}

// A badge on a button that shows it plays a video first.
void VideoBadge(Transform* button) {
    // The badge's centre lies 14 inside the button's top right corner and half its size is 32, so
    // it sticks out 18 above and beside the button. BuildWin counts on those 18 in look.bars.
    KitUI::Picture(button, "VideoBadge", {{64, 64}, {-14, -14}, {1, 1}},
                   Kit::Art::IconSprite(Kit::Art::Icon::Video, 64, Color::Hex(0xFFCA3A)));
}

void BuildWorld(ORB_GameManager*& managerOut, int startLevel) {
    Kit::UI::CreateMainCamera(5);
    SpriteRenderer* backgroundImage = Kit::UI::WorldBackdrop(Kit::Art::Background());
    backgroundImage->gameObject->AddComponent<ORB_Background>()->image = backgroundImage;

    GameObject* game = GameObject::Create("Ordering");
    GameObject* managerObject = GameObject::Create("ORB_GameManager", &game->transform);
    auto* manager = managerObject->AddComponent<ORB_GameManager>();
    manager->blockTemplate = BlockTemplate;
    manager->blockFace = [](int row, int rows) { return ORB_Art::Block(row, rows); };
    // 0 leaves the choice to the stored progress.
    manager->startLevelOverride = startLevel;

    GameObject* panel = GameObject::Create("InsidePanel", &managerObject->transform);
    panel->transform.SetLocalPosition({0, 0, 1});
    AddSprite(panel, ORB_Art::Backdrop(), -20);
    manager->insidePanel = &panel->transform;

    GameObject* outline = GameObject::Create("OutlineBoard", &managerObject->transform);
    outline->transform.SetLocalPosition({0, 0, 0.5f});
    outline->transform.localScale = {0.4f, 0.4f, 1};
    auto* frame = AddSprite(outline, ORB_Art::Frame(), -10);
    // Sliced drawing stretches the middle of the frame and keeps its corners, so the frame can
    // take the shape of wide and tall boards alike.
    frame->drawMode = SpriteRenderer::DrawMode::Sliced;
    manager->outlineBoard = frame;

    // Level 1's hand: a tween slides it from the block to the hole.
    GameObject* hand = GameObject::Create("TutorialHand", &game->transform);
    AddSprite(hand, Kit::Art::Hand(), 50)->SetSize({0.85f, 0.85f});
    hand->SetActive(false);
    manager->tutorialhand = hand;

    // Level 2's hand: the hint hand, sliding from the step's block to its cell.
    GameObject* hint = GameObject::Create("HandTutorial", &game->transform);
    AddSprite(hint, Kit::Art::Hand(), 50)->SetSize({0.85f, 0.85f});
    auto* hintHand = hint->AddComponent<CN_HandTutorial>();
    hintHand->speed = 1.2f;
    hint->SetActive(false);
    manager->handTutorial = hintHand;
    managerOut = manager;
}

void BuildBar(Transform* hud, ORB_GameManager* manager) {
    GameObject* top = KitUI::TopBar(hud, "TopBar", 170);
    Transform* bar = &top->transform;
    // Home and Replay are 160 wide and centred 80 from their ends of the bar, so each sits flush
    // with its end.
    KitUI::IconButton(bar, "Home", {{160, 160}, {80, 0}, {0, 0.5f}}, Kit::Art::Icon::Home, kAccent,
                      [manager] { manager->Home(); });
    KitUI::IconButton(bar, "Replay", {{160, 160}, {-80, 0}, {1, 0.5f}}, Kit::Art::Icon::Replay, kAccent,
                      [manager] { manager->Replay(); });
    KitUI::Panel(bar, "LevelHolder", {{440, 150}, {0, 0}, {0.5f, 0.5f}});
    manager->leveltext =
        KitUI::Label(bar, "LevelText", {{420, 120}, {0, 0}, {0.5f, 0.5f}}, "Level 1", 72, true);
    // A longer level number must stay on one line, since the label is only as tall as the bar
    // allows.
    manager->leveltext->wrap = false;

    const Kit::Art::Icon skipIcon = Kit::Art::Icon::Skip;
    Button* skip = KitUI::TextButton(
        hud, "Skip", {{380, 150}, {0, 320}, {0.5f, 0}}, "Skip", kVideo, [manager] { manager->Skip(); },
        &skipIcon);
    VideoBadge(&skip->transform());
}

// The texts start empty because the reason is known only when a level fails to load. The card has
// a Home button of its own as the way out when there is no board to play.
void BuildMessage(Transform* hud, ORB_GameManager* manager) {
    UIImage* card = KitUI::Panel(hud, "MessagePanel", {{880, 700}, {0, 40}});
    Transform* c = &card->transform();
    manager->messagePanel = card->gameObject;
    manager->messageTitle = KitUI::Label(c, "Title", {{800, 100}, {0, 220}}, "", 64, true);
    manager->messageText = KitUI::Label(c, "Text", {{760, 220}, {0, 40}}, "", 46, false, Palette::kTextMuted);
    const Kit::Art::Icon home = Kit::Art::Icon::Home;
    KitUI::TextButton(
        c, "MessageHome", {{420, 150}, {0, -210}}, "Home", kAccent, [manager] { manager->Home(); }, &home);
    card->gameObject->SetActive(false);
}

ORB_Win* BuildWin(Transform* screens) {
    using Role = Kit::WinButton::Role;
    Kit::WinScreenLook look{"ORB_Win", "Well done!", kAccent, "+50", "Every number is in its place.", true};
    look.buttons = {{"Next", "Next", Role::Go, {}, Kit::Art::Icon::Next},
                    {"X2Coin", "x2 Coins", Role::Video}};
    // The top bar (170 inside the 60 edge) and Skip (150 tall at 320, its badge 18 over it).
    look.bars = {230, 413};
    const Kit::WinScreenParts parts = Kit::BuildWinScreen(screens, look);
    const KitUI::PopupParts& popup = parts.popup;
    GameObject* root = popup.root;
    auto* win = root->AddComponent<ORB_Win>();
    win->content = popup.panel;
    win->coinText = parts.reward;
    // Wire finds a button by its name, so these strings must match the names given in
    // look.buttons.
    Button* nextButton = parts.Wire("Next", [win] { win->Next(); });
    Button* twice = parts.Wire("X2Coin", [win] { win->X2Coin(); });
    // Next has to stay first: the robot presses btn.front() to go on to the following level.
    win->btn = {&nextButton->transform(), &twice->transform()};

    // Confetti bursts out from behind the panel's top corners, so its words stay clear.
    for (int side = 0; side < 2; ++side) {
        GameObject* o = KitUI::Node(&root->transform, side == 0 ? "ConfettiLeft" : "ConfettiRight",
                                    {{10, 10}, {side == 0 ? -380.f : 380.f, 500}});
        // Taking the panel's own index puts the burst just before it, and so behind it. The index
        // is read again for each side because the first burst pushes the panel one place on: from
        // 1 to 2, then to 3.
        o->transform.SetSiblingIndex(popup.panel->GetSiblingIndex());
        auto* burst = o->AddComponent<Kit::UIParticleBurst>();
        burst->sprite = ORB_Art::Confetti();
        burst->colors = {kAccent, Color::Hex(0xFFCA3A), Color::Hex(0xF15BB5), Color::Hex(0x66CCEE),
                         Color::White()};
        burst->count = 60;
        // The two angles mirror each other about 90, with 25 added on the left and 25 taken off on
        // the right.
        burst->direction = side == 0 ? 115.f : 65.f;
        burst->spreadDegrees = 60;
        burst->speedMin = 700;
        burst->speedMax = 1600;
        burst->lifetime = 2.2f;
        win->par.push_back(burst);
    }
    // Activating this root runs ORB_Win::OnEnable, which pays the coins, so it stays off until a
    // win is to be shown.
    root->SetActive(false);
    return win;
}

}  // namespace

// The root carries the collider and the block's logic, the child tile only its looks, so the tile
// can be moved or scaled without changing the area that takes a press. The number hangs below the
// tile and follows it.
GameObject* BlockTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Block", parent);
    o->layer = ORB_GameManager::kBlockLayer;
    auto* collider = o->AddComponent<BoxCollider2D>();
    // A little under the 1 by 1 tile, leaving 0.01 free on each side, so the colliders of blocks
    // one unit apart do not touch.
    collider->SetSize({0.98f, 0.98f});
    auto* block = o->AddComponent<ORB_Block>();

    GameObject* tile = GameObject::Create("Tile", &o->transform);
    block->tile = &tile->transform;
    block->face = AddSprite(tile, ORB_Art::Block(0, 1), 10);
    block->face->SetSize({1, 1});

    GameObject* number = GameObject::Create("Number", &tile->transform);
    number->transform.SetLocalPosition({0, 0.03f, 0});
    auto* text = number->AddComponent<TextRenderer>();
    text->fontSize = 0.5f;
    text->bold = true;
    text->color = Color::White();
    text->sortingOrder = 11;
    block->textDisplay = text;
    return o;
}

// The Screens canvas has order 10 against the HUD's 0, so the win screen covers the bar. The toast
// is created after the win screen on the same canvas, which lets its message show over it.
void BuildScene(int startLevel) {
    ORB_GameManager* manager = nullptr;
    BuildWorld(manager, startLevel);

    Canvas* hudCanvas = Canvas::Create("HUD", 0);
    BuildBar(&hudCanvas->transform(), manager);
    BuildMessage(&hudCanvas->transform(), manager);

    Canvas* screens = Canvas::Create("Screens", 10);
    manager->winCanvas = &screens->transform();
    manager->win = BuildWin(&screens->transform());
    Toast::Create(&screens->transform());
}

// Each debug entry captures its level by value, because the scene is built long after the loop has
// ended; "Ordering/Level60" calls BuildScene(60).
void RegisterScenes() {
    SceneRegistry::Register(kSceneName, [] { BuildScene(); });
    // Screenshots: the two guided levels, each board shape, a two-hole level, the last level and
    // one past it.
    for (int level : {1, 2, 3, 10, 60, 101, 165, 222, 300, 301})
        SceneRegistry::Register(std::string(kSceneName) + "/Level" + std::to_string(level),
                                [level] { BuildScene(level); });
}

}  // namespace ORB_Scene
