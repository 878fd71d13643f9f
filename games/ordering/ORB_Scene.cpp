#include "games/ordering/ORB_Scene.h"

#include <functional>

#include "games/kit/HandTutorial.h"
#include "games/kit/look/KitArt.h"
#include "games/kit/look/UIParticles.h"
#include "games/ordering/ORB_Art.h"
#include "games/ordering/ORB_Block.h"
#include "games/ordering/ORB_GameManager.h"
#include "games/ordering/ORB_Win.h"
#include "hub/HubArt.h"
#include "hub/HubWidgets.h"
#include "hub/Toast.h"
#include "platform/palette.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

using namespace Velmora;
using HubWidgets::ButtonWith;
using HubWidgets::Label;
using HubWidgets::Node;
using HubWidgets::Picture;

namespace ORB_Scene {
namespace {

const Color kAccent = Kit::GameAccent("ordering");
const Color kVideo = Color::Hex(0x2DC653);

// Keeps the background filling the camera's view whatever the board's zoom.
class ORB_Background : public Component {
  public:
    SpriteRenderer* image = nullptr;
    void LateUpdate() override {
        if (!Camera::main || !image) return;
        const float h = Camera::main->orthographicSize * 2.f, w = h * Camera::main->aspect();
        image->SetSize({w * 1.05f, h * 1.05f});
        const Vec3 c = Camera::main->transform().position();
        transform().SetPosition({c.x, c.y, 5});
    }
};

SpriteRenderer* AddSprite(GameObject* o, SpritePtr sprite, int order) {
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}

// A round button with an icon.
Button* IconButton(Transform* parent, const std::string& name, ORB_Art::Icon icon, Vec2 anchor, Vec2 position,
                   std::function<void()> onClick, Color face = kAccent) {
    Button* b = ButtonWith(parent, name, HubArt::RoundButton(160, face), {160, 160}, position, anchor,
                           std::move(onClick));
    Picture(&b->transform(), "Icon", ORB_Art::IconSprite(icon, 90), {90, 90});
    return b;
}

// A pill with an icon at its left end and a caption.
Button* PillButton(Transform* parent, const std::string& name, const std::string& caption, SpritePtr icon,
                   Color face, Vec2 size, Vec2 position, Vec2 anchor, std::function<void()> onClick) {
    Button* b = ButtonWith(parent, name, HubArt::Pill(int(size.x), int(size.y), face), size, position, anchor,
                           std::move(onClick));
    const float iconSize = size.y * 0.55f;
    Picture(&b->transform(), "Icon", std::move(icon), {iconSize, iconSize},
            {-size.x / 2 + size.y * 0.55f, 0});
    Text* text = Label(&b->transform(), "Caption", caption, size.y * 0.36f, true, {size.x - size.y, size.y},
                       {size.y * 0.3f, 0});
    text->wrap = false;
    return b;
}

// A badge on a button that shows it plays a video first.
void VideoBadge(Transform* button) {
    Picture(button, "VideoBadge", HubArt::IconSprite(HubArt::Icon::Video, 64, Color::Hex(0xFFCA3A)), {64, 64},
            {-14, -14}, {1, 1});
}

void BuildWorld(ORB_GameManager*& managerOut, int startLevel) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform.SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Palette::kBackgroundBottom;
    camera->orthographicSize = 5;
    Camera::main = camera;

    GameObject* background = GameObject::Create("Background");
    auto* backgroundImage = AddSprite(background, ORB_Art::Background(), -100);
    background->AddComponent<ORB_Background>()->image = backgroundImage;

    GameObject* game = GameObject::Create("Ordering");
    GameObject* managerObject = GameObject::Create("ORB_GameManager", &game->transform);
    auto* manager = managerObject->AddComponent<ORB_GameManager>();
    manager->blockTemplate = BlockTemplate;
    manager->blockFace = [](int row, int rows) { return ORB_Art::Block(row, rows); };
    manager->startLevelOverride = startLevel;

    GameObject* panel = GameObject::Create("InsidePanel", &managerObject->transform);
    panel->transform.SetLocalPosition({0, 0, 1});
    AddSprite(panel, ORB_Art::Backdrop(), -20);
    manager->insidePanel = &panel->transform;

    GameObject* outline = GameObject::Create("OutlineBoard", &managerObject->transform);
    outline->transform.SetLocalPosition({0, 0, 0.5f});
    outline->transform.localScale = {0.4f, 0.4f, 1};
    auto* frame = AddSprite(outline, ORB_Art::Frame(), -10);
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
    IconButton(hud, "Home", ORB_Art::Icon::Home, {0, 1}, {140, -150}, [manager] { manager->Home(); });
    IconButton(hud, "Replay", ORB_Art::Icon::Replay, {1, 1}, {-140, -150}, [manager] { manager->Replay(); });
    GameObject* holder = Node(hud, "LevelHolder", {440, 150}, {0, -150}, {0.5f, 1});
    auto* holderImage = holder->AddComponent<UIImage>();
    holderImage->sprite = HubArt::Pill(440, 150, Palette::kPanel);
    holderImage->raycastTarget = false;
    manager->leveltext = Label(&holder->transform, "LevelText", "Level 1", 72, true, {420, 120}, {0, 0});
    manager->leveltext->wrap = false;

    Button* skip = PillButton(hud, "Skip", "Skip", ORB_Art::IconSprite(ORB_Art::Icon::Skip, 96), kVideo,
                              {380, 150}, {0, 320}, {0.5f, 0}, [manager] { manager->Skip(); });
    VideoBadge(&skip->transform());
}

void BuildMessage(Transform* hud, ORB_GameManager* manager) {
    GameObject* card = Node(hud, "MessagePanel", {880, 700}, {0, 40});
    auto* image = card->AddComponent<UIImage>();
    image->sprite = HubArt::Card(880, 700, Color::Hex(0x34405E), Color::Hex(0x252E47));
    manager->messagePanel = card;
    manager->messageTitle = Label(&card->transform, "Title", "", 64, true, {800, 100}, {0, 220});
    manager->messageText = Label(&card->transform, "Text", "", 46, false, {760, 220}, {0, 40});
    manager->messageText->color = Palette::kTextMuted;
    PillButton(&card->transform, "MessageHome", "Home", ORB_Art::IconSprite(ORB_Art::Icon::Home, 96), kAccent,
               {420, 150}, {0, -210}, {0.5f, 0.5f}, [manager] { manager->Home(); });
    card->SetActive(false);
}

ORB_Win* BuildWin(Transform* screens) {
    GameObject* root = GameObject::CreateUI("ORB_Win", screens);
    root->transform.StretchToParent();
    HubWidgets::Veil(&root->transform, 0.7f);
    auto* win = root->AddComponent<ORB_Win>();

    // Confetti bursts out from behind the card's top corners, so its words stay clear.
    for (int side = 0; side < 2; ++side) {
        GameObject* o = Node(&root->transform, side == 0 ? "ConfettiLeft" : "ConfettiRight", {10, 10},
                             {side == 0 ? -380.f : 380.f, 500});
        auto* burst = o->AddComponent<Kit::UIParticleBurst>();
        burst->sprite = ORB_Art::Confetti();
        burst->colors = {kAccent, Color::Hex(0xFFCA3A), Color::Hex(0xF15BB5), Color::Hex(0x66CCEE),
                         Color::White()};
        burst->count = 60;
        burst->direction = side == 0 ? 115.f : 65.f;
        burst->spreadDegrees = 60;
        burst->speedMin = 700;
        burst->speedMax = 1600;
        burst->lifetime = 2.2f;
        win->par.push_back(burst);
    }

    GameObject* card = Node(&root->transform, "Content", {880, 1080}, {0, 0});
    auto* cardImage = card->AddComponent<UIImage>();
    cardImage->sprite = HubArt::Card(880, 1080, Color::Hex(0x34405E), Color::Hex(0x252E47));
    win->content = &card->transform;
    Transform* c = &card->transform;

    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 210.f : 160.f;
        Picture(c, "Star" + std::to_string(i), HubArt::StarSprite(true, int(size)), {size, size},
                {(i - 1) * 220.f, i == 1 ? 400.f : 360.f});
    }
    Label(c, "Title", "Well done!", 92, true, {800, 120}, {0, 190});
    Label(c, "Subtitle", "Every number is in its place.", 46, false, {800, 70}, {0, 100})->color =
        Palette::kTextMuted;
    Picture(c, "Coin", HubArt::CoinSprite(100), {100, 100}, {-80, -10});
    win->coinText = Label(c, "Coins", "+50", 84, true, {240, 110}, {70, -10});
    win->coinText->color = Color::Hex(0xFFC83D);

    Button* next = PillButton(c, "Next", "Next", ORB_Art::IconSprite(ORB_Art::Icon::Next, 96), kAccent,
                              {520, 160}, {0, -190}, {0.5f, 0.5f}, [win] { win->Next(); });
    Button* twice = PillButton(c, "X2Coin", "x2 Coins", HubArt::IconSprite(HubArt::Icon::Video, 96), kVideo,
                               {520, 160}, {0, -380}, {0.5f, 0.5f}, [win] { win->X2Coin(); });
    win->btn = {&next->transform(), &twice->transform()};

    root->SetActive(false);
    return win;
}

}  // namespace

GameObject* BlockTemplate(Transform* parent) {
    GameObject* o = GameObject::Create("Block", parent);
    o->layer = ORB_GameManager::kBlockLayer;
    auto* collider = o->AddComponent<BoxCollider2D>();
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

void RegisterScenes() {
    SceneRegistry::Register(kSceneName, [] { BuildScene(); });
    // Screenshots: the two guided levels, each board shape, a two-hole level, the last level and
    // one past it.
    for (int level : {1, 2, 3, 10, 60, 101, 165, 222, 300, 301})
        SceneRegistry::Register(std::string(kSceneName) + "/Level" + std::to_string(level),
                                [level] { BuildScene(level); });
}

}  // namespace ORB_Scene
