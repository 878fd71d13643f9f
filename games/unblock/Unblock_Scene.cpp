#include "games/unblock/Unblock_Scene.h"

#include <functional>

#include "games/kit/look/KitArt.h"
#include "games/kit/look/KitUI.h"
#include "games/unblock/CV_LevelSelect.h"
#include "games/unblock/ResolutionMatch.h"
#include "games/unblock/UnBlock_UIController.h"
#include "games/unblock/Unblock_Art.h"
#include "games/unblock/Unblock_Car.h"
#include "games/unblock/Unblock_GameManager.h"
#include "games/unblock/Unblock_Pooling.h"
#include "games/unblock/Unblock_Popups.h"
#include "games/unblock/Unblock_SoundManager.h"
#include "hub/HubArt.h"
#include "hub/HubWidgets.h"
#include "hub/Toast.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/sprites.h"
#include "platform/ui.h"

namespace Velmora::Unblock {
namespace {

constexpr float kCell = 1.8f;
constexpr float kCurb = 0.3f;
// The lot sits a little above the middle: the bar above it, Restart / Skip and the banner below.
constexpr Vec2 kLotCentre{0, 0.5f};
const Color kAccent = Kit::GameAccent("unblock");

GameObject* UINode(Transform* parent, const std::string& name, Vec2 size, Vec2 position, Vec2 anchor) {
    GameObject* node = GameObject::CreateUI(name, parent);
    node->transform.anchorMin = node->transform.anchorMax = anchor;
    node->transform.sizeDelta = size;
    node->transform.anchoredPosition = position;
    return node;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, float fontSize, bool bold,
            Vec2 size, Vec2 position, Vec2 anchor = {0.5f, 0.5f}, Color color = Palette::kText) {
    GameObject* node = UINode(parent, name, size, position, anchor);
    auto* label = node->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = color;
    return label;
}

// A face, an optional icon and caption, a Button and the game's click sound.
Button* MakeButton(Transform* parent, const std::string& name, SpritePtr face, Vec2 size, Vec2 position,
                   Vec2 anchor, SpritePtr icon, const std::string& caption, std::function<void()> onClick) {
    GameObject* node = UINode(parent, name, size, position, anchor);
    auto* image = node->AddComponent<UIImage>();
    image->sprite = std::move(face);
    auto* button = node->AddComponent<Button>();
    button->targetGraphic = image;
    node->AddComponent<Unblock_AnimationButton>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    const float iconSize = std::min(size.x, size.y) * 0.5f;
    const float font = size.y * 0.3f;
    // Icon and caption are centred on the face as one group.
    const Kit::UI::IconLabelLayout at =
        Kit::UI::LayOutIconAndLabel(icon ? iconSize : 0, font, caption, size.x - 48);
    if (icon) {
        GameObject* iconNode =
            UINode(&node->transform, "Icon", {iconSize, iconSize}, {at.iconX, 0}, {0.5f, 0.5f});
        auto* iconImage = iconNode->AddComponent<UIImage>();
        iconImage->sprite = std::move(icon);
        iconImage->raycastTarget = false;
    }
    if (!caption.empty()) {
        Text* label = Label(&node->transform, "Caption", caption, font, true, {at.labelWidth + 12, size.y},
                            {at.labelX, 0});
        label->wrap = false;
    }
    return button;
}

SpritePtr Round(Color color) {
    return HubArt::RoundButton(160, color);
}
SpritePtr Pill(int w, int h, Color color) {
    return HubArt::Pill(w, h, color);
}

void BuildWorld(Unblock_GameManager*& managerOut) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform.SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Palette::kBackgroundBottom;
    Camera::main = camera;
    camera->orthographicSize = ResolutionMatch::HalfHeightFor(Screen::width, Screen::height);
    cameraObject->AddComponent<ResolutionMatch>()->mCamera = camera;

    GameObject* background = GameObject::Create("Background");
    auto* backgroundRenderer = background->AddComponent<SpriteRenderer>();
    backgroundRenderer->sprite = Art::Background();
    backgroundRenderer->SetSize({40, 60});
    backgroundRenderer->sortingOrder = -100;

    GameObject* game = GameObject::Create("Unblock");
    GameObject* managerObject = GameObject::Create("GameManager", &game->transform);
    managerObject->transform.SetPosition({kLotCentre.x, kLotCentre.y, 0});
    auto* manager = managerObject->AddComponent<Unblock_GameManager>();
    manager->sizeOfOneUnit = kCell;
    manager->t1 = Art::Car(1, kCell);
    manager->t2 = Art::Car(2, kCell);
    manager->t3 = Art::Car(3, kCell);
    manager->t4 = Art::Car(4, kCell);
    manager->t5 = Art::Car(5, kCell);

    GameObject* lot = GameObject::Create("Lot", &managerObject->transform);
    lot->transform.SetLocalPosition({0, 0, 0});
    auto* lotRenderer = lot->AddComponent<SpriteRenderer>();
    lotRenderer->sprite = Art::Lot(kCell, kCurb);
    lotRenderer->SetSize({kCell * 6, kCell * 6 + 2 * kCurb});
    lotRenderer->sortingOrder = -10;

    // The exit sign hangs on the wall over the top of the gap, above the cars so that none
    // hides it, and inside the lot's width so that the camera always shows it.
    constexpr Vec2 kSign{1.7f, 0.56f};
    GameObject* sign = GameObject::Create("ExitSign", &managerObject->transform);
    sign->transform.SetLocalPosition({kCell * 3 - 0.04f, kCell * (kMainCarRow + 1 - 3), 0});
    auto* signRenderer = sign->AddComponent<SpriteRenderer>();
    signRenderer->sprite = Art::ExitSign(kSign.x, kSign.y);
    signRenderer->SetSize(kSign);
    signRenderer->sortingOrder = 30;
    GameObject* word = GameObject::Create("Word", &sign->transform);
    word->transform.SetLocalPosition({-kSign.x * 0.5f - kSign.y * 0.3f, -0.01f, 0});
    auto* wordText = word->AddComponent<TextRenderer>();
    wordText->text = "EXIT";
    wordText->fontSize = kSign.y * 0.62f;
    wordText->sortingOrder = 31;

    GameObject* poolObject = GameObject::Create("CarPool", &game->transform);
    auto* pool = poolObject->AddComponent<Unblock_Pooling>();
    pool->carTemplate = CarTemplate;

    GameObject* hand = GameObject::Create("HandTutorial", &game->transform);
    auto* handRenderer = hand->AddComponent<SpriteRenderer>();
    handRenderer->sprite = Kit::Art::Hand();
    handRenderer->SetSize({1.7f, 1.7f});
    handRenderer->sortingOrder = 50;
    hand->SetActive(false);
    manager->handTutorial = hand;
    manager->speedHandTutorial = 2.f;

    GameObject* sounds = GameObject::Create("SoundManager", &game->transform);
    auto* soundManager = sounds->AddComponent<Unblock_SoundManager>();
    soundManager->sfxAudio = sounds->AddComponent<AudioSource>();
    soundManager->bgAudio = sounds->AddComponent<AudioSource>();
    soundManager->bgAudio->loop = true;
    soundManager->bgAudio->volume = 0.5f;
    managerOut = manager;
}

// The in-game bar: Home, the level label and Levels at the top; Restart and Skip at the bottom,
// above the banner's strip.
void BuildBar(Transform* canvas, UnBlock_UIController* ui) {
    GameObject* inGame = GameObject::CreateUI("InGameUI", canvas);
    inGame->transform.StretchToParent();
    ui->inGameUI = inGame;

    GameObject* top = UINode(&inGame->transform, "Top", {1080, 200}, {0, -160}, {0.5f, 1});
    ui->homeButton =
        &MakeButton(&top->transform, "HomeButton", Round(kAccent), {160, 160}, {-400, 0}, {0.5f, 0.5f},
                    Art::IconSprite(Art::Icon::Home, 96), "", [ui] { ui->OnHomeClicked(); })
             ->transform();
    MakeButton(&top->transform, "LevelsButton", Round(kAccent), {160, 160}, {400, 0}, {0.5f, 0.5f},
               Art::IconSprite(Art::Icon::Levels, 96), "", [ui] { ui->OpenLevelSelect(); });

    GameObject* holder = UINode(&top->transform, "LevelHolder", {360, 170}, {0, 0}, {0.5f, 0.5f});
    auto* holderImage = holder->AddComponent<UIImage>();
    holderImage->sprite = Art::LevelHolder(360, 170);
    holderImage->raycastTarget = false;
    ui->levelHolder = &holder->transform;
    Label(&holder->transform, "Caption", "LEVEL", 34, true, {300, 50}, {0, 34}, {0.5f, 0.5f},
          Palette::kTextMuted);
    ui->levelName = Label(&holder->transform, "LevelName", "1", 76, true, {300, 90}, {0, -18});

    GameObject* bottom = UINode(&inGame->transform, "Bottom", {1080, 170}, {0, 320}, {0.5f, 0});
    ui->restartButton =
        &MakeButton(&bottom->transform, "RestartButton", Pill(300, 150, Color::Hex(0x3D5AFE)), {300, 150},
                    {-255, 0}, {0.5f, 0.5f}, Art::IconSprite(Art::Icon::Restart, 96), "Restart",
                    [ui] { ui->OnRestartClicked(); })
             ->transform();
    Button* skip = MakeButton(&bottom->transform, "SkipButton", Pill(300, 150, Color::Hex(0x2DC653)),
                              {300, 150}, {255, 0}, {0.5f, 0.5f}, Art::IconSprite(Art::Icon::Skip, 96),
                              "Skip", [ui] { ui->OnSkipClicked(); });
    ui->skipButton = &skip->transform();
    GameObject* badge = UINode(&skip->transform(), "VideoBadge", {70, 70}, {-20, -20}, {1, 1});
    auto* badgeImage = badge->AddComponent<UIImage>();
    badgeImage->sprite = HubArt::IconSprite(HubArt::Icon::Video, 70, Color::Hex(0xFFCA3A));
    badgeImage->raycastTarget = false;
}

void BuildLevelSelect(Transform* canvas, UnBlock_UIController* ui) {
    GameObject* panel = GameObject::CreateUI("LevelSelectUI", canvas);
    panel->transform.StretchToParent();
    auto* veil = panel->AddComponent<UIImage>();
    veil->sprite = Art::Background();
    auto* select = panel->AddComponent<CV_LevelSelect>();
    ui->LevelSelectUI = panel;

    Label(&panel->transform, "Title", "Choose a level", 84, true, {900, 120}, {0, -200}, {0.5f, 1});
    select->pageLabel =
        Label(&panel->transform, "Page", "", 48, false, {900, 80}, {0, -300}, {0.5f, 1}, Palette::kTextMuted);
    MakeButton(&panel->transform, "CloseButton", Round(Color::Hex(0x48526E)), {140, 140}, {-130, -200},
               {1, 1}, Art::IconSprite(Art::Icon::Close, 80), "", [ui] { ui->OnGameContinue(); });

    constexpr int columns = 4, rows = 5;
    constexpr float cell = 170, gap = 42;
    const float width = columns * cell + (columns - 1) * gap;
    const float height = rows * cell + (rows - 1) * gap;
    GameObject* grid = UINode(&panel->transform, "Grid", {width, height}, {0, 90}, {0.5f, 0.5f});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Vec2 at{-width / 2 + cell / 2 + c * (cell + gap), height / 2 - cell / 2 - r * (cell + gap)};
            GameObject* node = UINode(&grid->transform, "Level", {cell, cell}, at, {0.5f, 0.5f});
            auto* image = node->AddComponent<UIImage>();
            auto* button = node->AddComponent<Button>();
            button->targetGraphic = image;
            auto* level = node->AddComponent<CV_LevelButton>();
            level->button = button;
            level->image = image;
            level->unlocked = Art::LevelFace(true, false);
            level->unlocked2 = Art::LevelFace(true, true);
            level->locked = Art::LevelFace(false, false);
            level->locked2 = Art::LevelFace(false, true);
            level->current1 = Art::CurrentLevelFace(false);
            level->current2 = Art::CurrentLevelFace(true);
            level->levelID = Label(&node->transform, "Number", "1", 64, true, {cell, cell * 0.7f}, {0, 10});
            GameObject* lock = UINode(&node->transform, "Lock", {56, 56}, {0, -44}, {0.5f, 0.5f});
            auto* lockImage = lock->AddComponent<UIImage>();
            lockImage->sprite = Art::IconSprite(Art::Icon::Lock, 56, Color(1, 1, 1, 0.7f));
            lockImage->raycastTarget = false;
            level->lockIcon = lock;
            select->listLevel.push_back(level);
        }
    }
    select->previous = MakeButton(&panel->transform, "Previous", Round(kAccent), {160, 160}, {-300, 330},
                                  {0.5f, 0}, Art::IconSprite(Art::Icon::Previous, 90), "", nullptr);
    select->next = MakeButton(&panel->transform, "Next", Round(kAccent), {160, 160}, {300, 330}, {0.5f, 0},
                              Art::IconSprite(Art::Icon::Next, 90), "", nullptr);
}

GameObject* Veiled(Transform* canvas, const std::string& name) {
    GameObject* root = GameObject::CreateUI(name, canvas);
    root->transform.StretchToParent();
    auto* veil = root->AddComponent<UIImage>();
    veil->sprite = HubArt::Rounded(8, 8, 0, Color::White());
    veil->color = Color(0.02f, 0.03f, 0.07f, 0.72f);
    return root;
}

Transform* Card(Transform* parent, Vec2 size) {
    GameObject* card = UINode(parent, "Container", size, {0, 0}, {0.5f, 0.5f});
    auto* image = card->AddComponent<UIImage>();
    image->sprite = HubArt::Card(int(size.x), int(size.y), Color::Hex(0x34405E), Color::Hex(0x252E47));
    return &card->transform;
}

void BuildWinPopup(Transform* canvas, UnBlock_UIController* ui) {
    GameObject* root = Veiled(canvas, "WinPopup");
    auto* popup = root->AddComponent<Unblock_WinPopup>();
    ui->winUI = popup;
    Transform* card = Card(&root->transform, {880, 980});
    popup->containerUI = card;

    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 230.f : 180.f;
        GameObject* star =
            UINode(card, "Star", {size, size}, {(i - 1) * 230.f, i == 1 ? 430.f : 380.f}, {0.5f, 0.5f});
        auto* image = star->AddComponent<UIImage>();
        image->sprite = HubArt::StarSprite(true, int(size));
        image->raycastTarget = false;
        popup->starList.push_back(&star->transform);
    }
    Label(card, "Title", "Level complete!", 80, true, {800, 110}, {0, 200});
    Label(card, "Subtitle", "The way is clear.", 46, false, {800, 70}, {0, 110}, {0.5f, 0.5f},
          Palette::kTextMuted);
    GameObject* coin = UINode(card, "Coin", {96, 96}, {-90, 0}, {0.5f, 0.5f});
    auto* coinImage = coin->AddComponent<UIImage>();
    coinImage->sprite = HubArt::CoinSprite(96);
    coinImage->raycastTarget = false;
    popup->coinGameState = Label(card, "CoinGameState", "+50", 72, true, {220, 100}, {60, 0});
    popup->coinUser = Label(card, "CoinUser", "coins for the win", 40, false, {700, 60}, {0, -80},
                            {0.5f, 0.5f}, Palette::kTextMuted);

    popup->nextButton =
        MakeButton(card, "NextButton", Pill(520, 160, kAccent), {520, 160}, {0, -220}, {0.5f, 0.5f},
                   Art::IconSprite(Art::Icon::Next, 100), "Next", [popup] { popup->OnNextButtonClicked(); })
            ->gameObject;
    popup->replayButton =
        MakeButton(card, "ReplayButton", Round(Color::Hex(0x3D5AFE)), {150, 150}, {-230, -390}, {0.5f, 0.5f},
                   Art::IconSprite(Art::Icon::Restart, 90), "", [popup] { popup->OnReplayButtonClicked(); })
            ->gameObject;
    popup->videoButton = MakeButton(card, "VideoButton", Pill(380, 150, Color::Hex(0x2DC653)), {380, 150},
                                    {95, -390}, {0.5f, 0.5f}, HubArt::IconSprite(HubArt::Icon::Video, 96),
                                    "+50", [popup] { popup->OnVideoClicked(); })
                             ->gameObject;
    root->SetActive(false);
}

void BuildTutorialPopup(Transform* canvas, UnBlock_UIController* ui) {
    GameObject* root = Veiled(canvas, "TutorialPopup");
    auto* popup = root->AddComponent<UB_PopupTutorial>();
    ui->tutorialPopup = popup;
    Transform* card = Card(&root->transform, {880, 820});
    popup->content = card;
    Label(card, "Title", "How to play", 78, true, {800, 110}, {0, 300});
    Text* body =
        Label(card, "Body",
              "Drag a car along its lane and let go: it slides one cell for every half cell you drag, "
              "until something is in the way.\n\nClear a path and drive the red car out through the "
              "gap on the right.",
              46, false, {760, 420}, {0, 30});
    body->alignment = TextAlign::MiddleCenter;
    MakeButton(card, "OkButton", Pill(400, 150, kAccent), {400, 150}, {0, -290}, {0.5f, 0.5f}, nullptr,
               "Got it", [popup] { popup->OnClose(); });
    root->SetActive(false);
}

void BuildMessagePopup(Transform* canvas) {
    GameObject* root = Veiled(canvas, "MessagePopup");
    auto* popup = root->AddComponent<Unblock_Popup>();
    Transform* card = Card(&root->transform, {860, 640});
    popup->ui_Container = card;
    popup->title = Label(card, "Title", "", 72, true, {780, 100}, {0, 210});
    popup->content = Label(card, "Content", "", 46, false, {760, 240}, {0, 30});
    popup->button = MakeButton(card, "ActionButton", Pill(400, 150, kAccent), {400, 150}, {0, -200},
                               {0.5f, 0.5f}, nullptr, "OK", nullptr);
    MakeButton(card, "CloseButton", Round(Color::Hex(0x48526E)), {120, 120}, {-80, -80}, {1, 1},
               Art::IconSprite(Art::Icon::Close, 64), "", [popup] { popup->OnClose(); });
}

}  // namespace

GameObject* CarTemplate(Transform* parent) {
    GameObject* car = GameObject::Create("Car", parent);
    auto* renderer = car->AddComponent<SpriteRenderer>();
    renderer->sortingOrder = 10;
    auto* box = car->AddComponent<BoxCollider2D>();
    auto* component = car->AddComponent<Unblock_Car>();
    component->sr = renderer;
    component->box = box;
    return car;
}

void BuildScene() {
    Unblock_SoundManager::RegisterClips();
    Unblock_GameManager* manager = nullptr;
    BuildWorld(manager);

    Canvas* canvas = Canvas::Create("Canvas", 0);
    GameObject* uiObject = GameObject::CreateUI("UIController", &canvas->transform());
    uiObject->transform.StretchToParent();
    auto* ui = uiObject->AddComponent<UnBlock_UIController>();
    manager->ui = ui;
    BuildBar(&canvas->transform(), ui);
    BuildLevelSelect(&canvas->transform(), ui);

    Canvas* popups = Canvas::Create("PopupCanvas", 10);
    manager->winCanvas = &popups->transform();
    BuildWinPopup(&popups->transform(), ui);
    BuildTutorialPopup(&popups->transform(), ui);
    BuildMessagePopup(&popups->transform());
    Toast::Create(&popups->transform());
}

namespace {

// Opens a screen of the scene a few frames after it has started (debug entries).
class DebugOpener : public Component {
  public:
    std::function<void()> open;
    int frames = 40;
    void Update() override {
        if (--frames == 0 && open) open();
    }
};

void RegisterDebugEntry(const std::string& name, std::function<void(UnBlock_UIController*)> open) {
    SceneRegistry::Register(name, [open] {
        BuildScene();
        GameObject* opener = GameObject::Create("DebugOpener");
        opener->AddComponent<DebugOpener>()->open = [open] {
            if (UnBlock_UIController* ui = UnBlock_UIController::Instance()) open(ui);
        };
    });
}

// Holds a finger on a car half-way through a drag, so that a screenshot shows the ghost: the
// tutorial's car when there is one, else the first car with room to move.
class DragShow : public Component {
  public:
    int frames = 40;
    void Update() override {
        --frames;
        Unblock_GameManager* manager = Unblock_GameManager::Instance();
        if (!manager || !Camera::main) return;
        if (frames == 0) {
            car_ = PickCar(*manager, along_);
            if (car_) Input::Feed({PointerAction::Down, Screen(car_->Centre())});
        } else if (frames < 0 && frames > -4 && car_) {
            Input::Feed({PointerAction::Move, Screen(car_->Centre() + along_ * (0.4f * float(-frames)))});
        }
    }

  private:
    static Vec2 Screen(Vec2 world) { return Camera::main->WorldToScreenPoint({world.x, world.y, 0}); }
    static Unblock_Car* PickCar(Unblock_GameManager& manager, Vec2& along) {
        if (Unblock_GameManager::Movement* step = manager.GetNowMovement()) {
            const bool vertical = step->car->type == Unblock_Car::TYPE::VERTICLE;
            const int delta = vertical ? step->tarY - step->oriY : step->tarX - step->oriX;
            const float sign = delta < 0 ? -1.f : 1.f;
            along = vertical ? Vec2{0, sign} : Vec2{sign, 0};
            return step->car;
        }
        for (Unblock_Car* car : manager.listCars) {
            for (int sign : {1, -1}) {
                const Cell to =
                    LandingAnchor(Unblock_GameManager::board, car->listPos, car->Kind(), 2 * sign);
                if (car->listPos.empty() || to == car->listPos.front()) continue;
                const bool vertical = car->type == Unblock_Car::TYPE::VERTICLE;
                along = vertical ? Vec2{0, float(sign)} : Vec2{float(sign), 0};
                return car;
            }
        }
        return nullptr;
    }
    Unblock_Car* car_ = nullptr;
    Vec2 along_{};
};

}  // namespace

void RegisterScenes() {
    SceneRegistry::Register(kSceneName, [] { BuildScene(); });
    RegisterDebugEntry("Unblock/LevelSelect", [](UnBlock_UIController* ui) { ui->OpenLevelSelect(); });
    RegisterDebugEntry("Unblock/Tutorial", [](UnBlock_UIController* ui) {
        if (ui->tutorialPopup) ui->tutorialPopup->OnShow();
    });
    SceneRegistry::Register("Unblock/Drag", [] {
        BuildScene();
        GameObject::Create("DragShow")->AddComponent<DragShow>();
    });
    RegisterDebugEntry("Unblock/Message", [](UnBlock_UIController*) {
        Unblock_Popup::Show("Unblock", "A message popup with its own action.", nullptr);
    });
}

}  // namespace Velmora::Unblock
