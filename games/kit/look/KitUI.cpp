/*
 * Builds the shared interface pieces: buttons, counters, bars, popups and their slides, plus the
 * camera and world sprites. Buttons go through MakeButton, which applies the current button feel,
 * so a feel must be set (SetButtonFeel or a FeelScope) before the buttons it is meant for are
 * built. Popup assembles a root, a dim and a panel; the slide functions then show the root, move
 * the panel and, on the way out, hide the root when the motion ends. The feel and the toast are
 * hooks held for the whole program, set from outside and allowed to be empty.
 */
#include "games/kit/look/KitUI.h"

#include <algorithm>

#include "platform/palette.h"
#include "platform/sprites.h"
#include "platform/tweens_on.h"

namespace Velmora::Kit::UI {

namespace {

// A static inside a function is made on first use, so a hook can be set or read even while other
// globals are still being constructed.
std::function<void(Button&)>& Feel() {
    static std::function<void(Button&)> feel;
    return feel;
}
std::function<void(const std::string&)>& ToastHook() {
    static std::function<void(const std::string&)> show;
    return show;
}

// The feel runs last, when the image, the target graphic and the caller's click are in place, so a
// listener it adds comes after the caller's. It is applied once: changing the feel later leaves
// existing buttons as they are. An empty `onClick` adds no listener.
Button* MakeButton(GameObject* o, SpritePtr face, std::function<void()> onClick) {
    auto* image = o->AddComponent<UIImage>();
    image->sprite = std::move(face);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (Feel()) Feel()(*button);
    return button;
}

constexpr float kMinButton = 120;  // the house's smallest touch target
constexpr float kEdge = 60;        // kept clear at the canvas edges

// White, so the colour of the image that uses it decides what is seen; one small picture serves
// any tint.
SpritePtr Plain() {
    return Sprites::Paint("kit/white", 8, 8, [](Painter& p) { p.Clear(Color::White()); });
}

}  // namespace

UIImage* Panel(Transform* parent, const std::string& name, Place place) {
    // Whole pictures: the software renderer rounds each slice of a sliced one on its own, which
    // shifts the corners a pixel off what the picture draws.
    return Picture(parent, name, place,
                   Art::Panel(int(place.size.x), int(place.size.y), Shade(Palette::kPanel, 0.08f),
                              Shade(Palette::kPanel, -0.12f)));
}

Button* FaceButton(Transform* parent, const std::string& name, Place place, SpritePtr face,
                   std::function<void()> onClick) {
    return MakeButton(Node(parent, name, place), std::move(face), std::move(onClick));
}

// The marks are added after the button is built, so the feel has already run and does not find the
// icon or label among its children.
Button* FaceButton(Transform* parent, const std::string& name, Place place, SpritePtr face,
                   const FaceMarks& marks, std::function<void()> onClick) {
    Button* button = FaceButton(parent, name, place, std::move(face), std::move(onClick));
    PutOnFace(button, marks);
    return button;
}

Button* IconButton(Transform* parent, const std::string& name, Place place, Art::Icon icon, Color face,
                   std::function<void()> onClick) {
    // Each side is raised to the minimum on its own, and the square face is painted at the longer
    // one: 90 by 150 becomes 120 by 150 with a face of 150 px.
    place.size = {std::max(place.size.x, kMinButton), std::max(place.size.y, kMinButton)};
    const int px = int(std::max(place.size.x, place.size.y));
    return MakeButton(Node(parent, name, place), Art::IconBlockButton(icon, px, face), std::move(onClick));
}

Button* TextButton(Transform* parent, const std::string& name, Place place, const std::string& text,
                   Color face, std::function<void()> onClick, const Art::Icon* icon) {
    place.size = {std::max(place.size.x, kMinButton), std::max(place.size.y, kMinButton)};
    Button* button = MakeButton(Node(parent, name, place),
                                Art::Pill(int(place.size.x), int(place.size.y), face), std::move(onClick));
    // The face's body sits above its shadow lip; centre on the body.
    // The label stays on one line inside the face: a long one gets a smaller font.
    const float ems = 0.6f * float(text.size()) + (icon ? 1.3f + 0.35f : 0);
    // `ems` is the width of icon, gap and text at font size 1, counting 0.6 for each byte of text.
    // "OK" on 360 by 140 gives min(56, 64, 300 / 1.2 = 250) = 56; twenty letters there give 300 /
    // 12 = 25. With neither text nor icon, the 64 avoids a division by zero. The 0.6 and 0.35 must
    // match LayOutIconAndLabel, or the label no longer fits the width reserved for it.
    const float font = std::min({place.size.y * 0.4f, 64.f, ems > 0 ? (place.size.x - 60) / ems : 64.f});
    PutOnFace(button, {icon ? Art::IconSprite(*icon, int(font * 1.3f)) : nullptr, text,
                       icon ? font * 1.3f : 0, font, 5});
    return button;
}

void PutOnFace(Button* button, const FaceMarks& marks) {
    Transform* face = &button->transform();
    const Vec2 size = face->sizeDelta;
    // Without a picture the icon takes no width, even if `marks.iconSize` is set, so the label is
    // centred alone.
    const float iconSize = marks.icon ? marks.iconSize : 0;
    const IconLabelLayout at =
        LayOutIconAndLabel(iconSize, marks.fontSize, marks.caption, size.x - marks.margin);
    if (marks.icon) Picture(face, "Icon", {{iconSize, iconSize}, {at.iconX, marks.lift}}, marks.icon);
    // The width is an estimate for centring: a label a little wider than it ("OK" in capitals) must
    // not break onto two lines.
    if (!marks.caption.empty())
        Line(face, "Label", {{at.labelWidth + 8, size.y}, {at.labelX, marks.lift}}, marks.caption,
             marks.fontSize, true);
}

// Centres icon, gap and label as one group round x = 0. An icon of 52 with font 40 and "Play": gap
// 14, label 96, 162 in all, so left is -81, iconX -55 and labelX 33. When room is short only the
// label gives way, down to 0; the icon keeps its size, so a very narrow face can still be overrun.
IconLabelLayout LayOutIconAndLabel(float iconSize, float fontSize, const std::string& text, float maxWidth) {
    IconLabelLayout at;
    const float gap = iconSize > 0 && !text.empty() ? fontSize * 0.35f : 0;
    at.labelWidth = std::max(0.f, std::min(maxWidth - iconSize - gap, fontSize * 0.6f * float(text.size())));
    const float left = -(iconSize + gap + at.labelWidth) / 2;
    at.iconX = left + iconSize / 2;
    at.labelX = left + iconSize + gap + at.labelWidth / 2;
    return at;
}

void CounterBadge::Set(int v) const {
    if (value) value->text = std::to_string(v);
}

// Everything is sized from the height. In a badge of 300 by 80 the icon is 64 wide and centred 40
// from the left edge; the number gets 212 and sits 36 right of the middle, so it runs from 80 to
// 292, clear of the icon. The back takes no presses, so they reach what lies behind it.
CounterBadge Counter(Transform* parent, const std::string& name, Place place, SpritePtr icon, int value) {
    CounterBadge badge;
    badge.root = Node(parent, name, place);
    auto* back = badge.root->AddComponent<UIImage>();
    back->sprite = Art::Pill(int(place.size.x), int(place.size.y), Shade(Palette::kPanel, -0.25f));
    back->raycastTarget = false;
    const float h = place.size.y;
    Picture(&badge.root->transform, "Icon", {{h * 0.8f, h * 0.8f}, {h * 0.5f, 2}, {0, 0.5f}},
            std::move(icon));
    badge.value = Label(&badge.root->transform, "Value", {{place.size.x - h * 1.1f, h}, {h * 0.45f, 2}},
                        std::to_string(value), h * 0.45f, true);
    return badge;
}

namespace {
// The anchors span the canvas' width, so sizeDelta.x is a difference from it: a canvas 1080 wide
// gives a bar of 960. The pivot lies on the outer edge, so a greater height grows towards the
// middle and the gap at the edge stays.
GameObject* Bar(Transform* canvas, const std::string& name, float height, bool top) {
    GameObject* o = GameObject::CreateUI(name, canvas);
    Transform& t = o->transform;
    t.anchorMin = {0, top ? 1.f : 0.f};
    t.anchorMax = {1, top ? 1.f : 0.f};
    t.pivot = {0.5f, top ? 1.f : 0.f};
    t.anchoredPosition = {0, top ? -kEdge : kEdge};
    t.sizeDelta = {-2 * kEdge, height};
    return o;
}
}  // namespace

GameObject* TopBar(Transform* canvas, const std::string& name, float height) {
    return Bar(canvas, name, height, true);
}
GameObject* BottomBar(Transform* canvas, const std::string& name, float height) {
    return Bar(canvas, name, height, false);
}

UIImage* Dim(Transform* parent, const std::string& name, float alpha) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->transform.StretchToParent();
    auto* dim = o->AddComponent<UIImage>();
    dim->sprite = Plain();
    dim->color = Color(0.02f, 0.03f, 0.07f, alpha);
    dim->raycastTarget = true;  // what lies under it takes no presses
    return dim;
}

// The dim is added before the panel so that the panel lies over it. Popup does not hide the root
// itself; a caller that wants it closed at first must do that.
PopupParts Popup(Transform* canvas, const std::string& name, Vec2 panelSize, const std::string& title,
                 Color accent) {
    PopupParts parts;
    parts.root = GameObject::CreateUI(name, canvas);
    parts.root->transform.StretchToParent();
    parts.dim = Dim(&parts.root->transform, "Dim");
    UIImage* frame = Picture(&parts.root->transform, "Panel", {panelSize},
                             Art::Frame(int(panelSize.x), int(panelSize.y), accent));
    parts.panel = &frame->transform();
    // A press on the panel's bare area lands on the panel and not on the dim behind it.
    frame->raycastTarget = true;
    if (!title.empty())
        parts.title =
            Label(parts.panel, "Title", {{panelSize.x - 120, 110}, {0, -95}, {0.5f, 1}}, title, 72, true);
    return parts;
}

PopupParts MessagePopup(Transform* canvas, const std::string& name, const std::string& title, Art::Icon icon,
                        const std::string& message, Color accent, std::function<void()> onOk) {
    // The rows are fitted to this height. Measured from the top, the title takes 40 to 150, the
    // icon 160 to 310, the message 325 to 515 and the button 530 to 670. OK only runs `onOk`;
    // closing the popup is up to that.
    const Vec2 size{860, 720};
    PopupParts parts = Popup(canvas, name, size, "", accent);
    parts.title = Label(parts.panel, "Title", {{size.x - 120, 110}, {0, -95}, {0.5f, 1}}, title, 72, true);
    parts.icon =
        Picture(parts.panel, "Icon", {{150, 150}, {0, -235}, {0.5f, 1}}, Art::IconSprite(icon, 150, accent));
    // The message is centred in the space between the icon and the OK button, short or long.
    parts.message = Label(parts.panel, "Message", {{size.x - 160, 190}, {0, -60}}, message, 48);
    parts.message->alignment = TextAlign::MiddleCenter;
    parts.message->wrap = true;
    parts.ok =
        TextButton(parts.panel, "Ok", {{360, 140}, {0, 120}, {0.5f, 0}}, "OK", accent, std::move(onOk));
    return parts;
}

// The panel starts one canvas height below its place and ends at (0, 0), whatever position it had
// before. The dim fades up to kDimAlpha in the first 60% of the time, also when it was built with
// another alpha.
void SlideIn(const PopupParts& popup, float seconds) {
    if (!popup.root || !popup.panel) return;
    popup.root->SetActive(true);
    Transform& panel = *popup.panel;
    // Stops a slide still running on this panel; otherwise the two would both be setting its
    // position.
    Tweens::Kill(&panel);
    panel.anchoredPosition = {0, -Canvas::Size().y};
    Tw::AnchorPos(panel, Vec2{0, 0}, seconds)->SetEase(Ease::OutBack);
    if (popup.dim) {
        popup.dim->color.a = 0;
        Tw::Fade(*popup.dim, kDimAlpha, seconds * 0.6f);
    }
}

// The callback copies the root pointer and `done`, because `popup` is only a reference and may be
// gone when the motion ends. The root is hidden before `done` runs, so `done` may show it again.
// Without a root or panel nothing happens, and `done` is not called.
void SlideOut(const PopupParts& popup, std::function<void()> done, float seconds) {
    if (!popup.root || !popup.panel) return;
    Transform& panel = *popup.panel;
    Tweens::Kill(&panel);
    GameObject* root = popup.root;
    Tw::AnchorPos(panel, Vec2{0, -Canvas::Size().y}, seconds)->SetEase(Ease::InBack).OnComplete([root, done] {
        root->SetActive(false);
        if (done) done();
    });
    if (popup.dim) Tw::Fade(*popup.dim, 0, seconds);
}

// Only y is animated towards 0; the panel keeps its x. The popup is shown even when there is no
// panel to move.
void SlidePanelIn(GameObject* popup, Transform* panel, float fromY, float seconds, std::optional<Ease> ease) {
    popup->SetActive(true);
    if (!panel) return;
    Tweens::Kill(panel);
    panel->anchoredPosition.y = fromY;
    TweenPtr slide = Tw::AnchorPos(*panel, {panel->anchoredPosition.x, 0}, seconds);
    if (ease) slide->SetEase(*ease);
}

void SlidePanelOut(GameObject* popup, Transform* panel, float toY, float seconds,
                   std::function<void()> done) {
    // Shared by both ways out: without a panel it runs at once, so `done` is still called;
    // otherwise it runs when the slide ends.
    auto finish = [popup, done = std::move(done)] {
        popup->SetActive(false);
        if (done) done();
    };
    if (!panel) {
        finish();
        return;
    }
    Tweens::Kill(panel);
    Tw::AnchorPos(*panel, {panel->anchoredPosition.x, toY}, seconds)->OnComplete(std::move(finish));
}

void SetButtonFeel(std::function<void(Button&)> feel) {
    Feel() = std::move(feel);
}
void SetToast(std::function<void(const std::string&)> show) {
    ToastHook() = std::move(show);
}
// The old feel is moved into `saved_` before the body puts the new one in place. Scopes may be
// nested as long as they end in reverse order, and a SetButtonFeel made inside one is undone when
// it ends.
FeelScope::FeelScope(std::function<void(Button&)> feel) : saved_(std::move(Feel())) {
    Feel() = std::move(feel);
}
FeelScope::~FeelScope() {
    Feel() = std::move(saved_);
}

void ShowToast(const std::string& text) {
    // With no hook set the text is dropped.
    if (ToastHook()) ToastHook()(text);
}

Camera* CreateMainCamera(float orthographicSize) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->transform.SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = orthographicSize;
    cam->backgroundColor = Palette::kBackgroundBottom;
    Camera::main = cam;
    return cam;
}

SpriteRenderer* WorldSprite(Transform* parent, const std::string& name, Vec2 position, Vec2 size,
                            SpritePtr sprite, int order, int layer) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.SetLocalPosition({position.x, position.y, 0});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->SetSize(size);
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
}

SpriteRenderer* WorldBackdrop(SpritePtr sprite) {
    auto* renderer = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = -100;
    return renderer;
}

// Takes the larger of the two scales, so the picture covers the view and spills over on the other
// axis. With orthographicSize 5 and aspect 0.75 the area is 10.1 high and 7.575 wide; a 9 by 16
// picture needs 0.84 for the width and 0.63 for the height, and gets 0.84. The height has 1% to
// spare, and 0.01 guards against a picture without size. Call it again when the camera moves or
// its shape changes.
void CoverView(SpriteRenderer& backdrop, const Camera& camera) {
    const float h = camera.orthographicSize * 2.02f;
    const float w = std::max(h * camera.aspect(), h * 9.f / 16.f);
    const Vec2 native = backdrop.sprite ? backdrop.sprite->WorldSize() : Vec2{9, 16};
    const float scale = std::max(w / std::max(native.x, 0.01f), h / std::max(native.y, 0.01f));
    backdrop.SetSize({native.x * scale, native.y * scale});
    const Vec3 c = camera.transform().position();
    backdrop.transform().SetPosition({c.x, c.y, 0});
}

// The veil has a canvas of its own, so `order` alone places it among the other canvases. It starts
// fully transparent, and nothing here fades it in: the caller does.
UIImage* SplashVeil(SpritePtr sprite, int order) {
    UIImage* veil = Backdrop(&Canvas::Create("Splash", order)->transform(), std::move(sprite));
    veil->gameObject->name = "SplashScreen";
    veil->color = Color(1, 1, 1, 0);
    return veil;
}

}  // namespace Velmora::Kit::UI
