/*
 * Builds the shell's scenes in code and gives their builders to SceneRegistry under the names they
 * are loaded by. The loading and hub builders both start from SceneCanvas and add their widgets to
 * its canvas. The loading scene hands its bar and percent text to GM_LoadingScene, with "Menu" as
 * the scene to go to. The hub makes a MenuPanel early, fills in its references as the widgets
 * appear and sends button presses to its methods. The screenshot scenes build that same hub and
 * open or scroll something some frames later.
 */
#include "hub/ShellScenes.h"

#include <algorithm>

#include "games/kit/look/KitUI.h"
#include "hub/BottomPanel.h"
#include "hub/ButtonGame.h"
#include "hub/GM_AnimationButton.h"
#include "hub/GM_LoadingScene.h"
#include "hub/GM_Rate.h"
#include "hub/GM_SettingsPopup.h"
#include "hub/GM_SoundManager.h"
#include "hub/GM_Utils.h"
#include "hub/HubArt.h"
#include "hub/MenuPanel.h"
#include "hub/Popup.h"
#include "hub/TemplateLibrary.h"
#include "hub/Toast.h"
#include "hub/app_shell.h"
#include "platform/palette.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/tweens_on.h"

using namespace Velmora;
using Velmora::Kit::UI::Dim;
using Velmora::Kit::UI::FaceButton;
using Velmora::Kit::UI::Label;
using Velmora::Kit::UI::Node;
using Velmora::Kit::UI::Picture;

namespace ShellScenes {

namespace {

// Makes the camera and canvas for a scene. The background goes in as the canvas's first child, so
// whatever a builder adds afterwards draws over it, and it takes no raycasts, so it never swallows
// a press.
Canvas* SceneCanvas() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->transform.SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Palette::kBackgroundBottom;
    Camera::main = cam;
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* bg = GameObject::CreateUI("Background", &canvas->transform());
    bg->transform.StretchToParent();
    auto* image = bg->AddComponent<UIImage>();
    image->sprite = HubArt::Background();
    image->raycastTarget = false;
    return canvas;
}

// A rectangle stretched over the parent, less `left`, `right`, `top` and `bottom` canvas units.
GameObject* Inset(Transform* parent, const std::string& name, float left, float right, float top,
                  float bottom) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.anchorMin = {0, 0};
    o->transform.anchorMax = {1, 1};
    // With the anchors on the parent's corners, the size is a difference from the parent's and the
    // position moves the centre. The game list's 60, 60, 450 and 380 give a size of (-120, -830)
    // and a position of (0, -35).
    o->transform.sizeDelta = {-(left + right), -(top + bottom)};
    o->transform.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    return o;
}

// Builds the popup hidden and returns it for MenuPanel to show. It only announces the coins:
// nothing here adds them to the wallet, and the button just closes it.
Popup* BuildFreeCoinsPopup(Transform* canvas) {
    Kit::UI::FeelScope feel(GM_AnimationButton::Give);
    GameObject* root = GameObject::CreateUI("FreeCoinsPopup", canvas);
    root->transform.StretchToParent();
    auto* popup = root->AddComponent<Popup>();
    Dim(&root->transform, "Veil", 0.6f);
    GameObject* panel = Node(&root->transform, "Panel", {{820, 760}});
    // Only the panel scales; the veil is its sibling and keeps covering the whole canvas
    // meanwhile.
    popup->rect = &panel->transform;
    Picture(&panel->transform, "Card", {{820, 760}},
            HubArt::Card(820, 760, Palette::kPanel, Shade(Palette::kPanel, -0.25f)));
    Picture(&panel->transform, "Coin", {{220, 220}, {0, 170}}, HubArt::CoinSprite(220));
    Label(&panel->transform, "Title", {{700, 110}, {0, -20}}, "+100 coins!", 84, true);
    Text* body = Label(&panel->transform, "Body", {{700, 110}, {0, -120}}, "Thanks for watching!", 42);
    body->color = Palette::kTextMuted;
    Button* ok = FaceButton(&panel->transform, "OkButton", {{420, 150}, {0, -270}, {0.5f, 0.5f}},
                            HubArt::Pill(420, 150, Color::Hex(0x2DC653)), [popup] { popup->OnClose(); });
    Label(&ok->transform(), "Label", {{380, 130}, {0, 5}}, "Great", 60, true);
    root->SetActive(false);
    return popup;
}

// One row of the bottom bar's table. The action is not in the row, because it needs the scene's
// MenuPanel; BuildMenuScene picks it by the row's index.
struct BottomButton {
    const char* name;
    const char* label;
    HubArt::Icon icon;
    Color color;
};

}  // namespace

void BuildLoadingScene() {
    // The start-up scene's components that live for the whole run, in the start-up order.
    Velmora::Shell::CreatePersistentServices();
    Canvas* canvas = SceneCanvas();
    Transform* root = &canvas->transform();
    GameObject* holder = GameObject::CreateUI("LoadingScreen", root);
    holder->transform.StretchToParent();

    UIImage* emblem = Picture(&holder->transform, "Emblem", {{420, 420}, {0, 330}}, HubArt::Emblem(420));
    Tw::Scale(emblem->transform(), 1.05f, 1.2f)->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    Label(&holder->transform, "Title", {{1000, 190}, {0, 0}}, "Velmora", 150, true);
    Text* sub = Label(&holder->transform, "Subtitle", {{900, 90}, {0, -115}}, "Puzzle Collection", 58);
    sub->color = Palette::kTextMuted;

    Picture(&holder->transform, "BarTrack", {{760, 64}, {0, -420}}, HubArt::BarTrack(760, 64));
    // The fill has the track's size and position, and fillAmount uncovers it horizontally from 0
    // for empty to 1 for full, so the bar grows without being resized.
    UIImage* fill = Picture(&holder->transform, "BarFill", {{760, 64}, {0, -420}}, HubArt::BarFill(760, 64));
    fill->type = UIImage::Type::Filled;
    fill->fillMethod = UIImage::FillMethod::Horizontal;
    fill->fillAmount = 0;
    Text* percent = Label(&holder->transform, "Percent", {{300, 70}, {0, -510}}, "0%", 46, true);
    percent->color = Palette::kTextMuted;
    Text* hint =
        Label(&holder->transform, "Hint", {{900, 70}, {0, 120}, {0.5f, 0}}, "Ten puzzles, one wallet", 40);
    hint->color = Palette::kTextMuted.WithAlpha(0.7f);

    auto* loading = holder->AddComponent<GM_LoadingScene>();
    loading->image = fill;
    loading->percent = percent;
    loading->scene = "Menu";
}

// Order of creation is order of drawing: the fade must come after the list it covers, and the
// popups, the loading overlay and the toast come last so that they lie over the hub.
void BuildMenuScene() {
    // Stays alive until the function returns, so that the buttons made below get the hub's feel.
    Kit::UI::FeelScope feel(GM_AnimationButton::Give);
    Canvas* canvas = SceneCanvas();
    Transform* root = &canvas->transform();

    // Hub sounds.
    GameObject* sounds = GameObject::Create("GM_SoundManager");
    auto* soundManager = sounds->AddComponent<GM_SoundManager>();
    // Music and effects have a source each, so the 0.45 volume lowers the background alone.
    soundManager->background = sounds->AddComponent<AudioSource>();
    soundManager->background->volume = 0.45f;
    soundManager->sfx = sounds->AddComponent<AudioSource>();

    // Made before the widgets because the button callbacks capture this pointer; its reference
    // fields stay null until the lines below set them.
    auto* menu = GameObject::CreateUI("MenuPanel", root)->AddComponent<MenuPanel>();
    menu->transform().StretchToParent();

    // Header: settings, title, coins.
    Button* settingsButton =
        FaceButton(root, "SettingsButton", {{140, 140}, {60 + 70, -(60 + 70)}, {0, 1}},
                   HubArt::RoundButton(140, Color::Hex(0x3A4770)), [menu] { menu->Settings(); });
    Picture(&settingsButton->transform(), "Icon", {{84, 84}}, HubArt::IconSprite(HubArt::Icon::Gear, 84));

    GameObject* coinPill = Node(root, "CoinPill", {{320, 120}, {-(60 + 160), -(60 + 70)}, {1, 1}});
    Picture(&coinPill->transform, "Back", {{320, 120}}, HubArt::Pill(320, 120, Color::Hex(0x3A4770)));
    Picture(&coinPill->transform, "Coin", {{96, 96}, {-104, 5}}, HubArt::CoinSprite(96));
    Text* coinText = Label(&coinPill->transform, "Amount", {{190, 90}, {40, 5}}, "0", 56, true);
    coinText->alignment = TextAlign::MiddleCenter;
    coinText->wrap = false;  // a count that only grows: shrink it rather than break it
    coinText->bestFit = true;
    menu->coin = coinText;

    Label(root, "Title", {{900, 140}, {0, -300}, {0.5f, 1}}, "Velmora", 112, true);
    Text* sub = Label(root, "Subtitle", {{900, 70}, {0, -392}, {0.5f, 1}}, "Pick a puzzle", 48);
    sub->color = Palette::kTextMuted;

    // The scrolling list of games. It runs down to the bottom bar and fades out just above it, so
    // whatever the screen's height the cards reach the bar and no strip of empty list or sliver of
    // a card shows there; at the end of the list the last card stands clear of the fade.
    constexpr float kBarMiddle = 300, kBarTop = kBarMiddle + 80, kFade = 90;
    GameObject* viewport = Inset(root, "GameList", 60, 60, 450, kBarTop);
    // A clear image draws nothing but gives the viewport something to press, so a drag that begins
    // between two cards still scrolls the list.
    auto* hit = viewport->AddComponent<UIImage>();
    hit->color = Color::Clear();
    viewport->AddComponent<RectMask2D>();
    auto* scroll = viewport->AddComponent<ScrollRect>();
    // Anchored and pivoted at the viewport's top edge, so the content keeps the viewport's width
    // and grows downwards as cards are added.
    GameObject* content = GameObject::CreateUI("Content", &viewport->transform);
    content->transform.anchorMin = {0, 1};
    content->transform.anchorMax = {1, 1};
    content->transform.pivot = {0.5f, 1};
    content->transform.sizeDelta = {0, 0};
    content->transform.anchoredPosition = {0, 0};
    auto* layout = content->AddComponent<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Vertical;
    layout->spacing = {0, 26};
    layout->paddingTop = 16;
    layout->paddingBottom = kFade;
    layout->cellSize = {0, float(ButtonGame::kHeight)};
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    scroll->content = &content->transform;
    menu->parentButton = &content->transform;
    menu->contentSizeFitter = fitter;
    menu->gameBtnTemplate = ButtonGame::BuildTemplate;
    menu->data = &DataGW::Instance();
    // A child of the viewport, not of the content, so the layout does not place it as a card and
    // it does not scroll.
    Text* empty = Label(&viewport->transform, "EmptyList", {{860, 240}, {0, 120}},
                        "New puzzles are on their way!", 54, true);
    empty->color = Palette::kTextMuted;
    empty->gameObject->SetActive(false);
    menu->emptyText = empty;

    // The list fades into the background above the bar; a press on a card half faded there still
    // reaches it.
    GameObject* fade = GameObject::CreateUI("ListFade", root);
    fade->transform.anchorMin = {0, 0};
    fade->transform.anchorMax = {1, 0};
    fade->transform.pivot = {0.5f, 0};
    // It reaches a little below the list's clipped edge, which it must hide too.
    fade->transform.sizeDelta = {0, kFade + 12};
    // With the pivot on its bottom edge the fade covers 368 to 470 units above the canvas's
    // bottom, while the list is clipped at 380.
    fade->transform.anchoredPosition = {0, kBarTop - 12};
    auto* fadeImage = fade->AddComponent<UIImage>();
    fadeImage->sprite = HubArt::FadeUp();
    fadeImage->raycastTarget = false;
    // The background's own colour where the fade stands (it is a gradient over the screen's height).
    const float fadeMiddle = (kBarTop + kFade / 2) / std::max(Canvas::Size().y, 1.f);
    // The factor is the fade's middle as a fraction of the canvas height: on a canvas 1920 units
    // high it is 425 / 1920, about 0.22.
    fadeImage->color = Color::Lerp(Palette::kBackgroundBottom, Palette::kBackgroundTop, fadeMiddle);

    // Bottom bar, kept above the banner's strip.
    GameObject* bar = Node(root, "BottomPanel", {{960, 180}, {0, kBarMiddle}, {0.5f, 0}});
    auto* bottom = bar->AddComponent<BottomPanel>();
    const BottomButton buttons[] = {
        {"ShareButton", "Share", HubArt::Icon::Share, Color::Hex(0x3D5AFE)},
        {"RateButton", "Rate", HubArt::Icon::Star, Color::Hex(0xF7A928)},
        {"FreeCoinsButton", "+100", HubArt::Icon::Video, Color::Hex(0x2DC653)},
    };
    // Index 0 shares, 1 rates and 2 asks for the video, so the table's order must match. Centres
    // fall at -330, 0 and 330, leaving 30 units between buttons 300 wide. A fourth row would need
    // a larger bound and its own action.
    for (int i = 0; i < 3; ++i) {
        const BottomButton& b = buttons[i];
        std::function<void()> action;
        if (i == 0) action = [menu] { menu->Share(); };
        if (i == 1) action = [menu] { menu->Rate(); };
        if (i == 2) action = [menu] { menu->Video(); };
        Button* button = FaceButton(&bar->transform, b.name, {{300, 160}, {(i - 1) * 330.f, 0}, {0.5f, 0.5f}},
                                    HubArt::Pill(300, 160, b.color), action);
        Picture(&button->transform(), "Icon", {{76, 76}, {-80, 5}}, HubArt::IconSprite(b.icon, 76));
        Label(&button->transform(), "Label", {{170, 90}, {40, 5}}, b.label, 50, true);
        bottom->rects.push_back(&button->transform());
    }

    menu->popup = BuildFreeCoinsPopup(root);
    menu->settings = GM_SettingsPopup::Build(root);

    // The overlay a game load may fade in over the hub.
    GameObject* overlay = GameObject::CreateUI("Loading", root);
    overlay->transform.StretchToParent();
    auto* overlayImage = overlay->AddComponent<UIImage>();
    overlayImage->sprite = HubArt::Background();
    Label(&overlay->transform, "Text", {{800, 100}}, "Loading...", 64, true);
    overlay->SetActive(false);
    menu->Loading = overlayImage;

    Toast::Create(root);
}

namespace {
// Screenshot scenes: the hub with one of its screens open.
class OpenOnStart : public Component {
  public:
    std::function<void()> open;
    int framesLeft = 2;
    // With 2 frames left, the first Update leaves 1 and the second reaches 0 and opens. From then
    // on the first test fails, so open runs once. The wait gives the hub's components time to
    // start.
    void Update() override {
        if (framesLeft > 0 && --framesLeft == 0 && open) open();
    }
};

// The callbacks look their objects up when they run, not when the scene is registered, since the
// hub does not exist until then.
void WithHub(std::function<void()> open) {
    BuildMenuScene();
    GameObject::Create("ScreenshotOpener")->AddComponent<OpenOnStart>()->open = std::move(open);
}
}  // namespace

void Register() {
    TemplateLibrary::Register(GM_Rate::kTemplatePath, GM_Rate::BuildTemplate);
    SceneRegistry::Register(GM_LoadingScene::kSceneName, BuildLoadingScene);
    SceneRegistry::Register("Menu", BuildMenuScene);
    SceneRegistry::Register("Menu/Settings", [] {
        WithHub([] {
            if (auto* s = FindObjectOfType<GM_SettingsPopup>(true)) s->Open();
        });
    });
    SceneRegistry::Register("Menu/Rate", [] {
        WithHub([] {
            Canvas* canvas = FindObjectOfType<Canvas>();
            if (!canvas) return;
            if (GM_Rate* rate = GM_Rate::CreateFromTemplate(&canvas->transform())) rate->Open();
        });
    });
    // 30 s instead of the usual 1 s, to keep the strip up for the screenshot.
    SceneRegistry::Register("Menu/Toast",
                            [] { WithHub([] { Toast::Show("ADS is not available", 30.0f); }); });
    // The game list scrolled to its last game (after the pop-in has laid it out).
    SceneRegistry::Register("Menu/ListEnd", [] {
        BuildMenuScene();
        auto* opener = GameObject::Create("ScreenshotOpener")->AddComponent<OpenOnStart>();
        // 90 frames is 1.5 s at 60 frames per second; scrolling sooner could act on a list that
        // has not reached its full height.
        opener->framesLeft = 90;
        opener->open = [] {
            if (auto* scroll = FindObjectOfType<ScrollRect>()) scroll->SetVerticalNormalizedPosition(0);
        };
    });
    SceneRegistry::Register("Menu/FreeCoins", [] {
        WithHub([] {
            if (auto* m = FindObjectOfType<MenuPanel>()) {
                if (m->popup) m->popup->OnShow();
            }
        });
    });
}

}  // namespace ShellScenes
