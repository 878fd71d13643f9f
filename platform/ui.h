#pragma once
// UI: canvases on a 1080 x 1920 reference resolution scaled to the screen (the short side of the
// reference always fits; the canvas grows along the other), rect-transform graphics drawn in
// hierarchy order over the world, and the widgets the screens use.
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/render.h"

namespace Velmora {

class Canvas : public Component {
  public:
    static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;
    int sortingOrder = 0;
    // Canvas units per screen pixel and the canvas' size in canvas units for the current screen.
    static float ScaleFactor();
    static Vec2 Size();
    // Screen pixels (origin lower-left) <-> canvas units (origin at the centre).
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the root's rect the size of the screen.
    void Refresh();
    // Creates a canvas root object.
    static Canvas* Create(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);
};

// Something drawn on a canvas. raycastTarget: takes pointer hits (and blocks what is under it).
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    virtual void DrawUI(RenderDevice& device, const Affine& toScreen, float alpha) = 0;
};

class UIImage : public Graphic {
  public:
    SpritePtr sprite;
    enum class Type { Simple, Sliced, Filled } type = Type::Simple;
    enum class FillMethod { Horizontal, Vertical, Radial360 } fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    void DrawUI(RenderDevice& device, const Affine& toScreen, float alpha) override;
    // Size the rect to the sprite's pixels (1 canvas unit per pixel).
    void SetNativeSize();
};

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 48;  // canvas units (line height)
    bool bold = false;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;      // wrap at the rect's width
    bool bestFit = false;  // shrink to fit the rect
    Color outlineColor = Color::Clear();
    Text() { raycastTarget = false; }
    void DrawUI(RenderDevice& device, const Affine& toScreen, float alpha) override;
};

// Multiplies the alpha of its subtree; can make it ignore the pointer.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class Button : public Component {
  public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    // Pressed look: the button shrinks a little while held.
    float pressedScale = 0.94f;
    struct ClickEvent {
        std::vector<std::function<void()>> listeners;
        void AddListener(std::function<void()> f) { listeners.push_back(std::move(f)); }
        void RemoveAllListeners() { listeners.clear(); }
        void Invoke() {
            auto copy = listeners;  // a listener may replace the listeners
            for (auto& f : copy)
                if (f) f();
        }
    } onClick;
    int PointerHandlerMask() const override { return kHandlesClick | kHandlesDownUp; }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerClick(PointerEventData&) override;
    void OnDisable() override;
    // Presses it as a click would (tests, keyboard).
    void Click();

  private:
    bool pressed_ = false;
    Vec3 restScale_{1, 1, 1};
};

// Clips its subtree to its rect.
class RectMask2D : public Component {};

// A dragged list: moves `content` inside the viewport (this object's rect), with inertia.
class ScrollRect : public Component {
  public:
    Transform* content = nullptr;
    bool horizontal = false, vertical = true;
    float decelerationRate = 0.135f;            // velocity kept after one second
    static constexpr float kWheelFling = 1400;  // canvas units per second added by one notch
    int PointerHandlerMask() const override { return kHandlesDrag | kHandlesDownUp; }
    void OnPointerDown(PointerEventData&) override;
    void OnBeginDrag(PointerEventData&) override;
    void OnDrag(PointerEventData&) override;
    void OnEndDrag(PointerEventData&) override;
    void LateUpdate() override;
    // A press anywhere on the list, on one of its buttons too: it stops a glide, and a press that
    // stopped one is not a tap on what lies under the finger.
    void Catch(PointerEventData& e);
    static constexpr float kCatchSpeed = 120;  // canvas units per second: slower counts as still
    // 1 = top (or left), 0 = bottom (or right).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    void SetHorizontalNormalizedPosition(float v);

  private:
    Vec2 velocity_{};
    bool dragging_ = false, movedThisFrame_ = false;
    void Clamp();
};

// Arranges children: a grid, a column or a row, children in sibling order.
class LayoutGroup : public Component {
  public:
    enum class Kind { Grid, Vertical, Horizontal } kind = Kind::Vertical;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Vec2 spacing{0, 0};
    Vec2 cellSize{100, 100};  // grid cells; also each child's size for rows and columns when > 0
    int columns = 0;          // grid: fixed number of columns (0: as many as fit)
    bool centerChildren = true;
    void LateUpdate() override { Apply(); }
    void Apply();
    // The size the children need (content size fitters use it).
    Vec2 PreferredSize() const;
};

// Grows the rect to its layout group's preferred size (vertical and/or horizontal).
class ContentSizeFitter : public Component {
  public:
    bool fitHorizontal = false, fitVertical = true;
    void LateUpdate() override;
};

namespace UI {
// The handler (object whose component takes `mask`) under the topmost graphic at a screen point.
GameObject* FindHandler(Vec2 screen, int mask);
// Whether a UI graphic that takes hits is under the point.
bool IsBlocking(Vec2 screen);
// The topmost hit graphic's object, or nullptr.
GameObject* Raycast(Vec2 screen);
// Draws every active canvas in sorting order.
void Render(RenderDevice& device);
// Corners of a rect transform in screen pixels (origin lower-left): lower-left first, counter-clockwise.
void ScreenCorners(const Transform& t, Vec2 out[4]);
// Centre of a rect transform in screen pixels (origin lower-left) -- the robot taps there.
Vec2 ScreenCenter(const Transform& t);
}  // namespace UI

}  // namespace Velmora
