/*
 * Builds the whole game scene in code and registers it by name, along with debug entries that open
 * one screen or hold a drag. BuildScene makes the world first and gets the manager back from it,
 * then creates the UI controller and links the two, and after that fills the bar, the level select
 * and the popups. Each builder stores pointers to what it made in the controller, the manager or a
 * popup component, so those owners must exist before the builder runs. Debug entries build the
 * same scene and act some frames later, through a small component that counts updates.
 */
#include "games/unblock/Unblock_Scene.h"

#include <functional>

#include "games/kit/WinScreen.h"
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

// World units per board cell. The manager, the car sprites and the lot all take this one value, so
// that drags, cars and drawn cells agree in size.
constexpr float kCell = 1.8f;
constexpr float kCurb = 0.3f;
// The lot sits a little above the middle: the bar above it, Restart / Skip and the banner below.
constexpr Vec2 kLotCentre{0, 0.5f};
const Color kAccent = Kit::GameAccent("unblock");

namespace UI = Kit::UI;

// Every button clicks with the game's button sound.
void Feel(Button& button) {
    // Adds only the component; the click listener itself is attached in its Start.
    button.gameObject->AddComponent<Unblock_AnimationButton>();
}

SpritePtr Round(Color color) {
    return HubArt::RoundButton(160, color);
}
SpritePtr Pill(int w, int h, Color color) {
    return HubArt::Pill(w, h, color);
}

// The manager comes back through the reference because the UI controller it needs does not exist
// yet; BuildScene links them later.
void BuildWorld(Unblock_GameManager*& managerOut) {
    Camera* camera = UI::CreateMainCamera(ResolutionMatch::HalfHeightFor(Screen::width, Screen::height));
    // The camera starts at the half height that fits the present screen, and this component gets
    // the camera pointer to work on it afterwards.
    camera->gameObject->AddComponent<ResolutionMatch>()->mCamera = camera;
    UI::WorldBackdrop(Art::Background())->SetSize({40, 60});

    GameObject* game = GameObject::Create("Unblock");
    GameObject* managerObject = GameObject::Create("GameManager", &game->transform);
    // The manager's object sits at the lot's centre and the lot and sign are its children, so
    // their local positions count from the middle of the board. Moving kLotCentre moves them
    // together.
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
    // Six cells a side: 10.8 wide, and 11.4 high because the curb is added only above and below.
    lotRenderer->SetSize({kCell * 6, kCell * 6 + 2 * kCurb});
    // The drawing order of the world is spread over several places: lot -10, cars 10 (set in
    // CarTemplate), sign 30, its word 31, tutorial hand 50. A new sprite has to fit between these.
    lotRenderer->sortingOrder = -10;

    // The exit sign hangs on the wall over the top of the gap, above the cars so that none
    // hides it, and inside the lot's width so that the camera always shows it.
    constexpr Vec2 kSign{1.7f, 0.56f};
    GameObject* sign = GameObject::Create("ExitSign", &managerObject->transform);
    // Half the board is three cells, so x is 5.4 - 0.04 = 5.36, just inside the right edge. The y
    // is the upper edge of the main car's row: row + 1 cells from the bottom, less the three below
    // the centre. A row of 3 would give 1.8.
    sign->transform.SetLocalPosition({kCell * 3 - 0.04f, kCell * (kMainCarRow + 1 - 3), 0});
    auto* signRenderer = sign->AddComponent<SpriteRenderer>();
    signRenderer->sprite = Art::ExitSign(kSign.x, kSign.y);
    signRenderer->SetSize(kSign);
    signRenderer->sortingOrder = 30;
    GameObject* word = GameObject::Create("Word", &sign->transform);
    // Half the sign's width to the left and a further 0.3 of its height: -0.85 - 0.168 = -1.018.
    word->transform.SetLocalPosition({-kSign.x * 0.5f - kSign.y * 0.3f, -0.01f, 0});
    auto* wordText = word->AddComponent<TextRenderer>();
    wordText->text = "EXIT";
    wordText->fontSize = kSign.y * 0.62f;
    wordText->sortingOrder = 31;

    GameObject* poolObject = GameObject::Create("CarPool", &game->transform);
    auto* pool = poolObject->AddComponent<Unblock_Pooling>();
    // The pool is given the function, not a finished car, so a change to how cars are put together
    // belongs in CarTemplate.
    pool->carTemplate = CarTemplate;

    GameObject* hand = GameObject::Create("HandTutorial", &game->transform);
    auto* handRenderer = hand->AddComponent<SpriteRenderer>();
    handRenderer->sprite = Kit::Art::Hand();
    handRenderer->SetSize({1.7f, 1.7f});
    handRenderer->sortingOrder = 50;
    // Hidden from the start; the manager keeps the pointer, through which it can still reach the
    // inactive object.
    hand->SetActive(false);
    manager->handTutorial = hand;
    manager->speedHandTutorial = 2.f;

    GameObject* sounds = GameObject::Create("SoundManager", &game->transform);
    auto* soundManager = sounds->AddComponent<Unblock_SoundManager>();
    // Two sources on one object, so that the looping background sound, at half volume, has its own
    // loop and volume settings apart from the effects.
    soundManager->sfxAudio = sounds->AddComponent<AudioSource>();
    soundManager->bgAudio = sounds->AddComponent<AudioSource>();
    soundManager->bgAudio->loop = true;
    soundManager->bgAudio->volume = 0.5f;
    managerOut = manager;
}

// The in-game bar: Home, the level label and Levels at the top; Restart and Skip at the bottom,
// above the banner's strip.
void BuildBar(Transform* canvas, UnBlock_UIController* ui) {
    // The bar has a layer of its own, handed to the controller, so the whole of it can be hidden
    // or shown through one object.
    GameObject* inGame = UI::Layer(canvas, "InGameUI");
    ui->inGameUI = inGame;

    Transform* top = &UI::Node(&inGame->transform, "Top", {{1080, 200}, {0, -160}, {0.5f, 1}})->transform;
    // The click handlers keep the raw controller pointer. It sits on the same canvas as these
    // buttons, so both belong to one scene.
    Button* home = UI::FaceButton(top, "HomeButton", {{160, 160}, {-400, 0}}, Round(kAccent),
                                  [ui] { ui->OnHomeClicked(); });
    UI::PutOnFace(home, {Art::IconSprite(Art::Icon::Home, 96), "", 80});
    ui->homeButton = &home->transform();
    Button* levels = UI::FaceButton(top, "LevelsButton", {{160, 160}, {400, 0}}, Round(kAccent),
                                    [ui] { ui->OpenLevelSelect(); });
    UI::PutOnFace(levels, {Art::IconSprite(Art::Icon::Levels, 96), "", 80});

    UIImage* holder = UI::Picture(top, "LevelHolder", {{360, 170}}, Art::LevelHolder(360, 170));
    ui->levelHolder = &holder->transform();
    UI::Label(ui->levelHolder, "Caption", {{300, 50}, {0, 34}}, "LEVEL", 34, true, Palette::kTextMuted);
    // The "1" is only a first text; the controller gets the label so that the level number can be
    // set later.
    ui->levelName = UI::Label(ui->levelHolder, "LevelName", {{300, 90}, {0, -18}}, "1", 76, true);

    Transform* bottom =
        &UI::Node(&inGame->transform, "Bottom", {{1080, 170}, {0, 320}, {0.5f, 0}})->transform;
    Button* restart = UI::FaceButton(bottom, "RestartButton", {{300, 150}, {-255, 0}},
                                     Pill(300, 150, Color::Hex(0x3D5AFE)), [ui] { ui->OnRestartClicked(); });
    UI::PutOnFace(restart, {Art::IconSprite(Art::Icon::Restart, 96), "Restart", 75, 45, 0, 48});
    ui->restartButton = &restart->transform();
    Button* skip = UI::FaceButton(bottom, "SkipButton", {{300, 150}, {255, 0}},
                                  Pill(300, 150, Color::Hex(0x2DC653)), [ui] { ui->OnSkipClicked(); });
    UI::PutOnFace(skip, {Art::IconSprite(Art::Icon::Skip, 96), "Skip", 75, 45, 0, 48});
    ui->skipButton = &skip->transform();
    // Anchored to the button's upper right corner and parented to it, so the badge moves along
    // with Skip.
    UI::Picture(&skip->transform(), "VideoBadge", {{70, 70}, {-20, -20}, {1, 1}},
                HubArt::IconSprite(HubArt::Icon::Video, 70, Color::Hex(0xFFCA3A)));
}

void BuildLevelSelect(Transform* canvas, UnBlock_UIController* ui) {
    GameObject* panel = UI::Layer(canvas, "LevelSelectUI");
    // The panel has its own full background, so the board does not show through behind the level
    // grid.
    panel->AddComponent<UIImage>()->sprite = Art::Background();
    auto* select = panel->AddComponent<CV_LevelSelect>();
    ui->LevelSelectUI = panel;

    UI::Label(&panel->transform, "Title", {{900, 120}, {0, -200}, {0.5f, 1}}, "Choose a level", 84, true);
    select->caption = UI::Label(&panel->transform, "Page", {{900, 80}, {0, -300}, {0.5f, 1}}, "", 48, false,
                                Palette::kTextMuted);
    Button* close = UI::FaceButton(&panel->transform, "CloseButton", {{140, 140}, {-130, -200}, {1, 1}},
                                   Round(Color::Hex(0x48526E)), [ui] { ui->OnGameContinue(); });
    UI::PutOnFace(close, {Art::IconSprite(Art::Icon::Close, 80), "", 70});

    constexpr int columns = 4, rows = 5;
    // With these numbers the grid is 4 * 170 + 3 * 42 = 806 wide and 5 * 170 + 4 * 42 = 1018 high,
    // and one page holds 20 buttons. Both sizes follow from the constants, so a changed row or
    // column count stays centred.
    constexpr float cell = 170, gap = 42;
    const float width = columns * cell + (columns - 1) * gap;
    const float height = rows * cell + (rows - 1) * gap;
    GameObject* grid = UI::Node(&panel->transform, "Grid", {{width, height}, {0, 90}});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Positions are cell centres counted from the middle of the grid, with the top row
            // first because y falls as r grows. The first button lies at (-318, 424), and each
            // further column or row is 212 away.
            const Vec2 at{-width / 2 + cell / 2 + c * (cell + gap), height / 2 - cell / 2 - r * (cell + gap)};
            GameObject* node = UI::Node(&grid->transform, "Level", {{cell, cell}, at});
            auto* image = node->AddComponent<UIImage>();
            auto* button = node->AddComponent<Button>();
            button->targetGraphic = image;
            auto* level = node->AddComponent<Kit::LevelButton>();
            level->button = button;
            level->face = image;
            // By look: passed, current, locked; each with its face held down.
            level->faces = {Art::LevelFace(true, false), Art::CurrentLevelFace(false),
                            Art::LevelFace(false, false)};
            // Same order as `faces` above, passed, current, locked; the number colours below
            // follow it too. A look added to one list has to be added to the others at the same
            // index.
            level->pressedFaces = {Art::LevelFace(true, true), Art::CurrentLevelFace(true),
                                   Art::LevelFace(false, true)};
            level->numbers = {
                UI::Label(&node->transform, "Number", {{cell, cell * 0.7f}, {0, 10}}, "1", 64, true)};
            level->numberColours = {Palette::kText, kAccent, Palette::kText};
            // Listed under Locked alone, so the padlock belongs to that look and to no other.
            level->shows[static_cast<size_t>(Kit::LevelLook::Locked)] = {
                UI::Picture(&node->transform, "Lock", {{56, 56}, {0, -44}},
                            Art::IconSprite(Art::Icon::Lock, 56, Color(1, 1, 1, 0.7f)))
                    ->gameObject};
            // Buttons are stored row by row from the top left, so index 5 is the second button of
            // the second row. Swapping the two loops would change the order of the levels on the
            // page.
            select->buttons.push_back(level);
        }
    }
    // The arrows are built without an action of their own; the level select component receives
    // them and the caption as pointers.
    select->previous = UI::FaceButton(&panel->transform, "Previous", {{160, 160}, {-300, 330}, {0.5f, 0}},
                                      Round(kAccent), nullptr);
    UI::PutOnFace(select->previous, {Art::IconSprite(Art::Icon::Previous, 90), "", 80});
    select->next = UI::FaceButton(&panel->transform, "Next", {{160, 160}, {300, 330}, {0.5f, 0}},
                                  Round(kAccent), nullptr);
    UI::PutOnFace(select->next, {Art::IconSprite(Art::Icon::Next, 90), "", 80});
}

GameObject* Veiled(Transform* canvas, const std::string& name) {
    GameObject* root = UI::Layer(canvas, name);
    auto* veil = root->AddComponent<UIImage>();
    veil->sprite = HubArt::Rounded(8, 8, 0, Color::White());
    // The sprite is white, so this colour alone decides the veil: nearly black and 72 percent
    // opaque.
    veil->color = Color(0.02f, 0.03f, 0.07f, 0.72f);
    return root;
}

Transform* Card(Transform* parent, Vec2 size) {
    UIImage* card =
        UI::Picture(parent, "Container", {size},
                    HubArt::Card(int(size.x), int(size.y), Color::Hex(0x34405E), Color::Hex(0x252E47)));
    // The card itself takes pointer hits, so a press beside its buttons does not fall through to
    // what lies behind.
    card->raycastTarget = true;
    return &card->transform();
}

// The look is described first, the kit builds the screen from it, and only then can the popup
// component take over the finished parts. Button actions come last, since they call that
// component.
void BuildWinPopup(Transform* canvas, UnBlock_UIController* ui) {
    using Role = Kit::WinButton::Role;
    // The "+50" here is plain text; the coins are paid by Unblock_WinPopup::OnShow, so the two
    // amounts have to be changed together.
    Kit::WinScreenLook look{"WinPopup", "Level complete!", kAccent, "+50", "The way is clear.", true};
    look.buttons = {{"NextButton", "Next", Role::Go, {}, Kit::Art::Icon::Next},
                    {"ReplayButton", "", Role::Other, {}, Kit::Art::Icon::Restart},
                    {"VideoButton", "+50", Role::Video}};
    look.feel = Feel;
    // No bars: the in-game bar is hidden while the popup is up (look.bars stays 0).
    Kit::WinScreenParts parts = Kit::BuildWinScreen(canvas, look);
    auto* popup = parts.popup.root->AddComponent<Unblock_WinPopup>();
    ui->winUI = popup;
    popup->containerUI = parts.popup.panel;
    popup->starList = parts.stars;
    popup->coinGameState = parts.reward;
    popup->coinUser = parts.total.value;
    // Wire looks a button up by the name given in look.buttons. Both places must use the same
    // string, as the returned pointer is used right below.
    Button* next = parts.Wire("NextButton", [popup] { popup->OnNextButtonClicked(); });
    Button* replay = parts.Wire("ReplayButton", [popup] { popup->OnReplayButtonClicked(); });
    Button* video = parts.Wire("VideoButton", [popup] { popup->OnVideoClicked(); });
    popup->nextButton = next->gameObject;
    popup->replayButton = replay->gameObject;
    popup->videoButton = video->gameObject;
}

void BuildTutorialPopup(Transform* canvas, UnBlock_UIController* ui) {
    GameObject* root = Veiled(canvas, "TutorialPopup");
    auto* popup = root->AddComponent<UB_PopupTutorial>();
    ui->tutorialPopup = popup;
    Transform* card = Card(&root->transform, {880, 820});
    // This is the part that slides; the veil stays in place on the root.
    popup->content = card;
    UI::Label(card, "Title", {{800, 110}, {0, 300}}, "How to play", 78, true);
    // The half-cell rule in this text is the one DragLengthForCells computes with, so a change to
    // the drag rule has to reach both.
    Text* body =
        UI::Label(card, "Body", {{760, 420}, {0, 30}},
                  "Drag a car along its lane and let go: it slides one cell for every half cell you drag, "
                  "until something is in the way.\n\nClear a path and drive the red car out through the "
                  "gap on the right.",
                  46);
    body->alignment = TextAlign::MiddleCenter;
    // The robot finds this button by the name "OkButton" directly under the card, so renaming or
    // nesting it would leave the robot unable to close the popup.
    Button* ok = UI::FaceButton(card, "OkButton", {{400, 150}, {0, -290}}, Pill(400, 150, kAccent),
                                [popup] { popup->OnClose(); });
    UI::PutOnFace(ok, {nullptr, "Got it", 0, 45, 0, 48});
    // Hidden by hand, because UB_PopupTutorial has no Awake that would do it.
    root->SetActive(false);
}

// The house message popup; Show sets its title and text and what OK does, and it slides from below.
void BuildMessagePopup(Transform* canvas) {
    const UI::PopupParts parts =
        UI::MessagePopup(canvas, "MessagePopup", "", Kit::Art::Icon::Document, "", kAccent, nullptr);
    // Nothing is deactivated here: the component's Awake registers the instance and then hides the
    // object itself.
    auto* popup = parts.root->AddComponent<Unblock_Popup>();
    popup->ui_Container = parts.panel;
    popup->title = parts.title;
    popup->content = parts.message;
    popup->button = parts.ok;
    // Closes without running the callback given to Show, which hangs on the OK button alone.
    Button* close = UI::FaceButton(parts.panel, "CloseButton", {{120, 120}, {-80, -80}, {1, 1}},
                                   Round(Color::Hex(0x48526E)), [popup] { popup->OnClose(); });
    UI::PutOnFace(close, {Art::IconSprite(Art::Icon::Close, 64), "", 60});
}

}  // namespace

// Makes a car without sprite, size or cells, which differ from car to car. The component gets its
// renderer and collider here, so code that uses a car need not look them up.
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
    // Comes before BuildWorld, which creates the sound manager.
    Unblock_SoundManager::RegisterClips();
    // Named so that it lives until the function returns and spans all the builders; an unnamed
    // temporary would end on this very line.
    UI::FeelScope feel(Feel);
    Unblock_GameManager* manager = nullptr;
    BuildWorld(manager);

    Canvas* canvas = Canvas::Create("Canvas", 0);
    GameObject* uiObject = GameObject::CreateUI("UIController", &canvas->transform());
    uiObject->transform.StretchToParent();
    auto* ui = uiObject->AddComponent<UnBlock_UIController>();
    // The link back from the manager to the controller; the robot, too, reaches the popups through
    // it.
    manager->ui = ui;
    BuildBar(&canvas->transform(), ui);
    BuildLevelSelect(&canvas->transform(), ui);

    // A second canvas with a higher order, 10 against 0, keeps the popups above the bar and the
    // level select.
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
        // Equality makes this fire once, on the 40th update; after that the count runs on below
        // zero.
        if (--frames == 0 && open) open();
    }
};

// The action is copied into both closures, because it runs long after this call has returned. It
// waits for the opener so that the controller has had time to start, and is dropped if there is
// none by then.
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
        // Counts down even when the early return below is taken, so the press happens only if the
        // manager and camera are there on the 40th update.
        --frames;
        Unblock_GameManager* manager = Unblock_GameManager::Instance();
        if (!manager || !Camera::main) return;
        if (frames == 0) {
            car_ = PickCar(*manager, along_);
            if (car_) Input::Feed({PointerAction::Down, Screen(car_->Centre())});
        } else if (frames < 0 && frames > -4 && car_) {
            // Three updates drag to 0.4, 0.8 and 1.2 units from the centre. At half a cell (0.9)
            // per step, 1.2 reads as one cell. No release follows, which keeps the drag going.
            Input::Feed({PointerAction::Move, Screen(car_->Centre() + along_ * (0.4f * float(-frames)))});
        }
    }

  private:
    static Vec2 Screen(Vec2 world) { return Camera::main->WorldToScreenPoint({world.x, world.y, 0}); }
    static Unblock_Car* PickCar(Unblock_GameManager& manager, Vec2& along) {
        if (Unblock_GameManager::Movement* step = manager.GetNowMovement()) {
            const bool vertical = step->car->type == Unblock_Car::TYPE::VERTICLE;
            const int delta = vertical ? step->tarY - step->oriY : step->tarX - step->oriX;
            // The script's direction is its target less its origin along the car's lane; only the
            // sign is kept, and zero counts as positive.
            const float sign = delta < 0 ? -1.f : 1.f;
            along = vertical ? Vec2{0, sign} : Vec2{sign, 0};
            return step->car;
        }
        for (Unblock_Car* car : manager.listCars) {
            for (int sign : {1, -1}) {
                // Asks where a move of two cells would land, first in the positive direction and
                // then in the negative one.
                const Cell to =
                    LandingAnchor(Unblock_GameManager::board, car->listPos, car->Kind(), 2 * sign);
                // Landing on its own anchor means the car is blocked that way. The empty test
                // stands first so that front() is not called on an empty list.
                if (car->listPos.empty() || to == car->listPos.front()) continue;
                const bool vertical = car->type == Unblock_Car::TYPE::VERTICLE;
                along = vertical ? Vec2{0, float(sign)} : Vec2{float(sign), 0};
                return car;
            }
        }
        // With no car to move, Update feeds no input at all.
        return nullptr;
    }
    Unblock_Car* car_ = nullptr;
    Vec2 along_{};
};

}  // namespace

// The scene names are the keys by which these entries are opened. Drag is registered directly,
// because DragShow does its own counting and needs no controller; the others go through the
// delayed opener.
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
