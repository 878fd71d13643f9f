/*
 * Lays out, draws and hit-tests the UI canvases and handles the pointer for buttons and scroll
 * areas. Drawing and every hit query build a fresh list through DrawList: enabled canvases in
 * sorting order, each resized, laid out and then walked parent before child. Render draws that
 * list from front to back of the vector, and TopHit reads it in reverse, so what is drawn last is
 * hit first. Positions are in canvas units with the origin at the screen centre and y up; only
 * drawing flips y.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"

namespace Velmora {
namespace {
// Holds the enabled canvases as plain pointers, so OnDisable must take a canvas out before it
// dies. The static is built at first use, whatever the order of other static objects.
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> v;
    return v;
}

// Screen pixels with y down, from canvas units.
Affine CanvasToPixels() {
    // With scale 2 on a 1000x600 screen, canvas point (10, 20) lands on pixel (520, 260).
    float s = Canvas::ScaleFactor();
    return {s, 0, 0, -s, Screen::width / 2.f, Screen::height / 2.f};
}

// One graphic with what it inherited from its ancestors. The pointer is not owned, so a list must
// not outlive the components in it.
struct Drawn {
    Graphic* graphic;
    float alpha;
    bool clipped;
    // Holds a meaningful area only while clipped is true.
    RectF clip;  // canvas units, axis-aligned
    bool blocks;
    bool interactable;
};

// Two opposite corners are enough as long as the transform is not turned by an odd angle. min and
// fabs keep the size positive when a scale is negative.
RectF CanvasRectOf(const Transform& t) {
    RectF r = t.rect();
    Affine m = t.LocalToWorld();
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Rectangles that don't overlap give a size of zero, never a negative one: 0..10 and 20..30 give
// start 20, width 0.
RectF Intersect(RectF a, RectF b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Parents go first, so a nested group works with the size its parent has just given it. On one
// object the group runs before the fitter, which then measures the cell sizes just set. A child
// resized by its own fitter is placed accordingly by the parent's group at the next pass.
void LayoutPass(GameObject* o) {
    if (!o->activeInHierarchy()) return;
    for (auto* g : o->GetComponents<LayoutGroup>())
        if (g->enabled()) g->Apply();
    for (auto* f : o->GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->LateUpdate();
    for (Transform* c : o->transform.children()) LayoutPass(c->gameObject);
}

// The inherited values are passed by copy, so a change made for one branch never reaches its
// siblings.
void Collect(GameObject* o, float alpha, bool clipped, RectF clip, bool blocks, bool interactable,
             std::vector<Drawn>& out) {
    if (!o->activeInHierarchy()) return;
    // Groups come before the object's own graphics and so apply to them as well. Alpha multiplies
    // (0.5 inside 0.5 gives 0.25), and a flag switched off above can't be switched on again below.
    for (auto* g : o->GetComponents<CanvasGroup>()) {
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
        interactable = interactable && g->interactable;
    }
    for (auto& c : o->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            out.push_back({g, alpha, clipped, clip, blocks, interactable});
    // The mask is applied after the object's own graphics are listed, so it clips only the
    // children. Nested masks shrink to their common area.
    if (o->GetComponent<RectMask2D>() && o->transform.isRect) {
        RectF r = CanvasRectOf(o->transform);
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
    }
    for (Transform* c : o->transform.children())
        Collect(c->gameObject, alpha, clipped, clip, blocks, interactable, out);
}

std::vector<Drawn> DrawList() {
    std::vector<Canvas*> cs;
    for (Canvas* c : Canvases())
        if (c->isActiveAndEnabled()) cs.push_back(c);
    // Stable, so canvases of equal order keep the order in which they were enabled, the latest on
    // top.
    std::stable_sort(cs.begin(), cs.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Drawn> out;
    for (Canvas* c : cs) {
        // The size must be current before the layout, which reads the rects below it.
        c->Refresh();
        LayoutPass(c->gameObject);
        Collect(c->gameObject, 1, false, {}, true, true, out);
    }
    return out;
}

bool Hit(const Graphic* g, Vec2 canvasPoint) {
    const Transform& t = g->transform();
    if (!t.isRect) return false;
    // The point is taken into the graphic's own space, so rotated and scaled graphics are tested
    // by their real shape.
    Vec2 local = t.LocalToWorld().Inverse().Apply(canvasPoint);
    return t.rect().Contains(local);
}

// The result points into the list given and is valid only as long as that list.
const Drawn* TopHit(const std::vector<Drawn>& list, Vec2 screen) {
    Vec2 p = Canvas::ScreenToCanvas(screen);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // A graphic that doesn't take raycasts, or whose group doesn't block them, lets the
        // pointer through to what lies beneath.
        if (!it->graphic->raycastTarget || !it->blocks) continue;
        // The part cut away by a mask can't be hit either.
        if (it->clipped && !it->clip.Contains(p)) continue;
        if (Hit(it->graphic, p)) return &*it;
    }
    return nullptr;
}
}  // namespace

// ---------------------------------------------------------------- Canvas
float Canvas::ScaleFactor() {
    // The smaller ratio wins, so the whole reference area fits: a screen 2 times as wide and 1.5
    // times as high as the reference gives 1.5. Without a screen size the result is 1, because the
    // conversions below divide by it.
    float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    if (w <= 0 || h <= 0) return 1;
    return std::min(w / kReferenceWidth, h / kReferenceHeight);
}
Vec2 Canvas::Size() {
    // The tighter axis comes out at its reference length and the other at least as long, so
    // layouts can count on the reference area.
    float s = ScaleFactor();
    return {Screen::width / s, Screen::height / s};
}
// Screen points here have y up, like canvas units; there is no flip as in CanvasToPixels.
Vec2 Canvas::ScreenToCanvas(Vec2 screen) {
    float s = ScaleFactor();
    return {(screen.x - Screen::width / 2.f) / s, (screen.y - Screen::height / 2.f) / s};
}
Vec2 Canvas::CanvasToScreen(Vec2 c) {
    float s = ScaleFactor();
    return {Screen::width / 2.f + c.x * s, Screen::height / 2.f + c.y * s};
}
void Canvas::Awake() {
    transform().MakeRect();
    Refresh();
}
void Canvas::OnEnable() {
    Canvases().push_back(this);
}
void Canvas::OnDisable() {
    std::erase(Canvases(), this);
}
// Runs for each draw list, so a changed window size takes effect by itself, and a position or size
// set on the canvas by hand is overwritten. The centred pivot puts canvas (0, 0) at the screen
// centre, as the conversions expect.
void Canvas::Refresh() {
    Transform& t = transform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {0, 0};
    t.sizeDelta = Size();
}
Canvas* Canvas::Create(const std::string& name, int order, Transform* parent) {
    GameObject* o = GameObject::CreateUI(name, parent);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = order;
    o->transform.sizeDelta = Size();
    return c;
}

// ---------------------------------------------------------------- Image
void UIImage::SetNativeSize() {
    if (sprite)
        transform().sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void UIImage::DrawUI(RenderDevice& device, const Affine& toScreen, float alpha) {
    Color tint = color;
    tint.a *= alpha;
    if (tint.a <= 0.001f) return;
    RectF r = transform().rect();
    // Fits the sprite's shape inside the rect and centres it: a square sprite in a 200x100 rect is
    // drawn 100 wide, starting 50 further right.
    if (preserveAspect && sprite && sprite->height > 0 && r.h > 0) {
        float sa = static_cast<float>(sprite->width) / sprite->height, ra = r.w / r.h;
        if (ra > sa) {
            float w = r.h * sa;
            r.x += (r.w - w) / 2, r.w = w;
        } else {
            float h = r.w / sa;
            r.y += (r.h - h) / 2, r.h = h;
        }
    }
    float amount = Clamp01(fillAmount);
    if (type == Type::Filled && amount <= 0) return;
    SDL_Texture* tex = sprite ? sprite->Texture(device.sdl()) : nullptr;
    // A full circle needs no fan and falls through to the ordinary drawing below.
    if (type == Type::Filled && fillMethod == FillMethod::Radial360 && amount < 1) {
        // A fan from the centre, from the top, sweeping by fillAmount.
        Vec2 c = r.Center();
        std::vector<Vertex> v;
        std::vector<int> idx;
        // v runs downwards in the texture while the rect's y runs up, hence the 1 - y.
        auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; };
        v.push_back({toScreen.Apply(c), tint, uvOf(c)});
        int steps = std::max(2, static_cast<int>(64 * amount));
        for (int i = 0; i <= steps; ++i) {
            // Angle pi/2 is the top and clockwise is negative: a clockwise amount of 0.25 ends at
            // angle 0, on the right.
            float a = (fillClockwise ? -1.f : 1.f) * 2 * kPi * amount * i / steps + kPi / 2;
            Vec2 d{std::cos(a), std::sin(a)};
            // The ray from the centre ends at whichever side it meets first, so the fan fills the
            // rectangle instead of a circle. In a 100x50 rect a 45 degree ray stops at offset (25,
            // 25). The huge value replaces a division by nearly zero.
            float tx = std::fabs(d.x) > 1e-6f ? (r.w / 2) / std::fabs(d.x) : 1e9f;
            float ty = std::fabs(d.y) > 1e-6f ? (r.h / 2) / std::fabs(d.y) : 1e9f;
            Vec2 p = c + d * std::min(tx, ty);
            v.push_back({toScreen.Apply(p), tint, uvOf(p)});
            // Vertex 0 is the centre, so the point of step i has index i + 1; each step after the
            // first closes a triangle with the one before.
            if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
        }
        device.Triangles(v, idx, tex);
        return;
    }
    Vec2 uv0{0, 0}, uv1{1, 1};
    // The rect and its texture range are cut together, so the picture is uncovered rather than
    // squeezed. Amount 0.25 from the right on a width of 200 moves x by 150 and starts u at 0.75.
    if (type == Type::Filled && amount < 1) {
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.w * amount;
            if (fillOrigin == 1) {
                r.x += r.w - w;
                uv0.x = 1 - amount;
            } else {
                uv1.x = amount;
            }
            r.w = w;
        } else {
            float h = r.h * amount;
            if (fillOrigin == 1) {  // from the top
                r.y += r.h - h;
                uv1.y = amount;
            } else {
                uv0.y = 1 - amount;
            }
            r.h = h;
        }
    }
    if (!sprite) {
        std::vector<Vertex> v = {{toScreen.Apply({r.x, r.y}), tint, {}},
                                 {toScreen.Apply({r.x + r.w, r.y}), tint, {}},
                                 {toScreen.Apply({r.x + r.w, r.y + r.h}), tint, {}},
                                 {toScreen.Apply({r.x, r.y + r.h}), tint, {}}};
        device.Triangles(v, {0, 1, 2, 0, 2, 3}, nullptr);
        return;
    }
    if (type == Type::Sliced) {
        device.SpriteRect(*sprite, r, toScreen, tint, true, 1.f);
        return;
    }
    Vec2 corners[4] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x + r.w, r.y}),
                       toScreen.Apply({r.x + r.w, r.y + r.h}), toScreen.Apply({r.x, r.y + r.h})};
    device.Quad(corners, tex, uv0, uv1, tint);
}

// ---------------------------------------------------------------- Text
void Text::DrawUI(RenderDevice& device, const Affine& toScreen, float alpha) {
    if (text.empty()) return;
    Color tint = color;
    tint.a *= alpha;
    if (tint.a <= 0.001f) return;
    // Screen pixels per local unit. The transform's scale is included so that glyphs are made at
    // the size they are shown; zero must leave here because it is a divisor below.
    float s = Canvas::ScaleFactor() * std::fabs(transform().lossyScale().y);
    if (s <= 0) return;
    RectF r = transform().rect();
    int px = std::clamp(static_cast<int>(std::lround(fontSize * s)), 4, 400);
    int wrapPx = wrap ? std::max(1, static_cast<int>(r.w * s)) : 0;
    Vec2 size;
    // The alignment values count row by row, three to a row: 5 is column 2, row 1, so right and
    // middle.
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Wrapped lines follow the text's alignment too (a centred message centres every line).
    SDL_Texture* tex = device.TextTexture(text, px, bold, wrapPx, &size, col);
    if (!tex) return;
    // Makes up for the rounding and clamping of px. Font size 300 at scale 2 wants 600 but gets
    // 400, so k is 2/3 and a texture 800 wide covers 600 local units.
    float k = static_cast<float>(px) / (fontSize * s);  // texture pixels per screen pixel at this size
    Vec2 local{size.x / (s * k), size.y / (s * k)};
    // Only ever shrinks, by one factor for both axes: 300x40 in a 150x50 rect becomes 150x20.
    if (bestFit && (local.x > r.w || local.y > r.h) && local.x > 0 && local.y > 0) {
        float f = std::min(r.w / local.x, r.h / local.y);
        local = local * f;
    }
    float x = col == 0 ? r.x : (col == 1 ? r.x + (r.w - local.x) / 2 : r.x + r.w - local.x);
    float y = row == 0 ? r.y + r.h - local.y : (row == 1 ? r.y + (r.h - local.y) / 2 : r.y);
    auto quadAt = [&](float dx, float dy, Color c) {
        Vec2 corners[4] = {toScreen.Apply({x + dx, y + dy}), toScreen.Apply({x + dx + local.x, y + dy}),
                           toScreen.Apply({x + dx + local.x, y + dy + local.y}),
                           toScreen.Apply({x + dx, y + dy + local.y})};
        device.Quad(corners, tex, {0, 0}, {1, 1}, c);
    };
    if (outlineColor.a > 0) {
        Color oc = outlineColor;
        oc.a *= alpha;
        // The outline is four shifted copies, drawn first so that the text covers their middle.
        // The shift is 5 percent of the font size, at least 2 units: 3 for size 60.
        float o = std::max(2.f, fontSize * 0.05f);
        quadAt(-o, 0, oc), quadAt(o, 0, oc), quadAt(0, -o, oc), quadAt(0, o, oc);
    }
    quadAt(0, 0, tint);
}

// ---------------------------------------------------------------- Button
static bool InteractableInTree(const GameObject* o) {
    for (const GameObject* p = o; p; p = p->transform.parent() ? p->transform.parent()->gameObject : nullptr)
        for (auto* g : p->GetComponents<CanvasGroup>())
            if (!g->interactable) return false;
    return true;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable || !InteractableInTree(gameObject)) return;
    pressed_ = true;
    // Kept so the release restores exactly this scale; a scale written by others during the press
    // is lost then.
    restScale_ = transform().localScale;
    transform().localScale = restScale_ * pressedScale;
}
void Button::OnPointerUp(PointerEventData&) {
    // A press that was refused saved no scale, so its release must change nothing. Interactable is
    // not asked here: a button switched off while held still gets its size back.
    if (!pressed_) return;
    pressed_ = false;
    transform().localScale = restScale_;
}
// Undoes the press at once, so the button doesn't come back shrunken when enabled again.
void Button::OnDisable() {
    if (pressed_) transform().localScale = restScale_;
    pressed_ = false;
}
void Button::OnPointerClick(PointerEventData&) {
    // Checked again, since the button may have been switched off after the press.
    if (interactable && InteractableInTree(gameObject)) onClick.Invoke();
}
// Clicking from code requires an active component but ignores the CanvasGroups above.
void Button::Click() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

// ---------------------------------------------------------------- ScrollRect
void ScrollRect::OnPointerDown(PointerEventData& e) {
    Catch(e);
}
void ScrollRect::Catch(PointerEventData& e) {
    // Touching a list that glides fast enough only stops it; the touch no longer counts as a click
    // on what lies under the finger. Squares are compared to save the root.
    if (velocity_.SqrLength() >= kCatchSpeed * kCatchSpeed) e.eligibleForClick = false;
    velocity_ = {};
}
void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
}
void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content) return;
    // The pointer delta is in screen pixels, the content moves in canvas units.
    Vec2 d = e.delta / Canvas::ScaleFactor();
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    content->anchoredPosition += d;
    // The floor keeps the division below valid when a frame took no time.
    float dt = std::max(Time::unscaledDeltaTime, 1e-3f);
    // Averaging smooths uneven pointer steps: from rest, a steady 600 reads as 300, 450, 525.
    velocity_ = Vec2::Lerp(velocity_, d / dt, 0.5f);
    movedThisFrame_ = true;
    // Last, so that running into an edge also clears the speed just computed.
    Clamp();
}
// The speed is kept, and LateUpdate lets the content glide on with it.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    if (dragging_) {
        // A frame without movement is a speed of zero: a finger held still, then lifted, leaves
        // the list where it is.
        if (!movedThisFrame_) velocity_ = Vec2::Lerp(velocity_, {}, 0.5f);
        movedThisFrame_ = false;
        return;
    }
    // Real time, so lists also scroll while the game is paused.
    float dt = Time::unscaledDeltaTime;
    // A wheel notch over the list flings it, so it glides like a released drag.
    if (float wheel = Input::wheelDelta();
        wheel != 0 && vertical && UI::FindHandler(Input::mousePosition(), kHandlesDrag) == gameObject)
        velocity_.y -= wheel * kWheelFling;
    // Below one unit per second the glide ends instead of creeping on.
    if (velocity_.SqrLength() > 1) {
        content->anchoredPosition += velocity_ * dt;
        // The rate is the share of speed left after one second, whatever the frame rate: with
        // 0.25, two half-second steps leave 0.5 each.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
    } else {
        velocity_ = {};
    }
    // Also runs at rest, so content that shrank or grew is pulled back into place.
    Clamp();
}

void ScrollRect::Clamp() {
    if (!content) return;
    RectF view = CanvasRectOf(transform());
    RectF c = CanvasRectOf(*content);
    Vec2 shift{};
    // Short content is held at the top; longer content may leave no gap at either end. With a view
    // from 0 to 100 and content from 20 to 320, the shift is -20 and closes the gap below.
    if (vertical) {
        float top = view.y + view.h, ctop = c.y + c.h;
        if (c.h <= view.h)
            shift.y = top - ctop;
        else if (ctop < top)
            shift.y = top - ctop;
        else if (c.y > view.y)
            shift.y = view.y - c.y;
    }
    if (horizontal) {
        if (c.w <= view.w)
            shift.x = view.x - c.x;
        else if (c.x > view.x)
            shift.x = view.x - c.x;
        else if (c.x + c.w < view.x + view.w)
            shift.x = view.x + view.w - (c.x + c.w);
    }
    if (shift.x != 0 || shift.y != 0) {
        content->anchoredPosition += shift;
        // Only the axis that met an edge stops; the other glides on.
        if (shift.y != 0) velocity_.y = 0;
        if (shift.x != 0) velocity_.x = 0;
    }
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 1;
    RectF view = CanvasRectOf(transform()), c = CanvasRectOf(*content);
    float range = c.h - view.h;
    if (range <= 0) return 1;
    // 1 is the top and 0 the bottom. With a view 100 high and content 300 high whose top is 50
    // above the view's, the result is 1 - 50/200 = 0.75.
    return Clamp01(1 - ((c.y + c.h) - (view.y + view.h)) / range);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (!content) return;
    RectF view = CanvasRectOf(transform()), c = CanvasRectOf(*content);
    // Uses the content's present size, so rows just added count only once a layout pass has
    // resized it. The speed is left alone, so a running glide goes on from here.
    float range = std::max(0.f, c.h - view.h);
    float wantTop = view.y + view.h + (1 - Clamp01(v)) * range;
    content->anchoredPosition.y += wantTop - (c.y + c.h);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    if (!content) return;
    RectF view = CanvasRectOf(transform()), c = CanvasRectOf(*content);
    float range = std::max(0.f, c.w - view.w);
    // 0 shows the left end; larger values move the content left.
    float wantLeft = view.x - Clamp01(v) * range;
    content->anchoredPosition.x += wantLeft - c.x;
}

// ---------------------------------------------------------------- layout
void LayoutGroup::Apply() {
    Transform& t = transform();
    RectF r = t.rect();
    std::vector<Transform*> kids;
    // Inactive children are left out and leave no gap.
    for (Transform* c : t.children())
        if (c->gameObject->activeSelf() && c->isRect) kids.push_back(c);
    float innerW = r.w - paddingLeft - paddingRight;
    if (kind == Kind::Grid) {
        int cols = columns > 0
                       ? columns
                       : std::max(1, static_cast<int>((innerW + spacing.x) / (cellSize.x + spacing.x)));
        float usedW = cols * cellSize.x + (cols - 1) * spacing.x;
        // Centres the block of all columns, so a shorter last row still begins at the left.
        float x0 = paddingLeft + (centerChildren ? (innerW - usedW) / 2 : 0);
        for (size_t i = 0; i < kids.size(); ++i) {
            int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
            Transform* k = kids[i];
            k->anchorMin = k->anchorMax = {0, 1};
            k->pivot = {0.5f, 0.5f};
            k->sizeDelta = cellSize;
            // Measured from the parent's top left corner to the cell's centre, hence the negative
            // y. With 3 columns, cells of 100, spacing 10 and no padding, child 4 sits at (160,
            // -160).
            k->anchoredPosition = {x0 + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                                   -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y / 2)};
        }
    } else if (kind == Kind::Vertical) {
        float y = paddingTop;
        for (Transform* k : kids) {
            // A cell height of 0 lets each child keep its own height; widths are not touched.
            if (cellSize.y > 0) k->sizeDelta.y = cellSize.y;
            k->anchorMin = k->anchorMax = {0.5f, 1};
            k->pivot = {0.5f, 0.5f};
            float h = k->sizeDelta.y;
            // The anchor is the middle of the top edge, so uneven padding moves the child by half
            // the difference: 20 left and 0 right give +10.
            k->anchoredPosition = {(paddingLeft - paddingRight) / 2, -(y + h / 2)};
            y += h + spacing.y;
        }
    } else {
        float x = paddingLeft;
        for (Transform* k : kids) {
            if (cellSize.x > 0) k->sizeDelta.x = cellSize.x;
            k->anchorMin = k->anchorMax = {0, 0.5f};
            k->pivot = {0.5f, 0.5f};
            float w = k->sizeDelta.x;
            k->anchoredPosition = {x + w / 2, (paddingBottom - paddingTop) / 2};
            x += w + spacing.x;
        }
    }
}

// Must pick the same children and columns as Apply, or a fitted parent won't match what is placed
// in it.
Vec2 LayoutGroup::PreferredSize() const {
    const Transform& t = transform();
    std::vector<Transform*> kids;
    for (Transform* c : t.children())
        if (c->gameObject->activeSelf() && c->isRect) kids.push_back(c);
    int n = static_cast<int>(kids.size());
    RectF r = t.rect();
    if (kind == Kind::Grid) {
        float innerW = r.w - paddingLeft - paddingRight;
        int cols = columns > 0
                       ? columns
                       : std::max(1, static_cast<int>((innerW + spacing.x) / (cellSize.x + spacing.x)));
        // Rounds up: 7 children in 3 columns take 3 rows.
        int rows = (n + cols - 1) / cols;
        return {paddingLeft + paddingRight + cols * cellSize.x + (cols - 1) * spacing.x,
                paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    }
    // Lengths add up along the stacking direction, while the largest child decides across it.
    // Without children only the padding remains.
    float sum = 0, maxOther = 0;
    for (Transform* k : kids) {
        sum += kind == Kind::Vertical ? k->sizeDelta.y : k->sizeDelta.x;
        maxOther = std::max(maxOther, kind == Kind::Vertical ? k->sizeDelta.x : k->sizeDelta.y);
    }
    sum += std::max(0, n - 1) * (kind == Kind::Vertical ? spacing.y : spacing.x);
    if (kind == Kind::Vertical)
        return {maxOther + paddingLeft + paddingRight, sum + paddingTop + paddingBottom};
    return {sum + paddingLeft + paddingRight, maxOther + paddingTop + paddingBottom};
}

// Called by LayoutPass as well, so the size is right before drawing; it does nothing without a
// LayoutGroup on the same object.
void ContentSizeFitter::LateUpdate() {
    auto* g = GetComponent<LayoutGroup>();
    if (!g) return;
    Vec2 p = g->PreferredSize();
    if (fitVertical) transform().sizeDelta.y = p.y;
    if (fitHorizontal) transform().sizeDelta.x = p.x;
}

// ---------------------------------------------------------------- routing and drawing
namespace UI {

// Builds a new list and so runs the layout again on each call, as FindHandler and IsBlocking do.
GameObject* Raycast(Vec2 screen) {
    auto list = DrawList();
    const Drawn* d = TopHit(list, screen);
    return d ? d->graphic->gameObject : nullptr;
}

GameObject* FindHandler(Vec2 screen, int mask) {
    auto list = DrawList();
    const Drawn* d = TopHit(list, screen);
    if (!d) return nullptr;
    // Climbs from the topmost graphic only, so a label finds the button it sits in. If no ancestor
    // handles any event in the mask the result is null, even with a handler underneath.
    for (GameObject* o = d->graphic->gameObject; o;
         o = o->transform.parent() ? o->transform.parent()->gameObject : nullptr)
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && (c->PointerHandlerMask() & mask)) return o;
    return nullptr;
}

bool IsBlocking(Vec2 screen) {
    auto list = DrawList();
    return TopHit(list, screen) != nullptr;
}

void Render(RenderDevice& device) {
    auto list = DrawList();
    Affine toPixels = CanvasToPixels();
    bool clipOn = false;
    RectF current{};
    for (const Drawn& d : list) {
        // The clip changes only when the area differs. Nested masks are already merged in Collect,
        // so at most one clip is pushed at a time.
        if (d.clipped != clipOn || (d.clipped && (d.clip.x != current.x || d.clip.y != current.y ||
                                                  d.clip.w != current.w || d.clip.h != current.h))) {
            if (clipOn) device.PopClip();
            clipOn = d.clipped;
            current = d.clip;
            if (clipOn) {
                // y flips on the way to pixels, so the canvas rect's top left becomes the start of
                // the pixel rect.
                Vec2 a = toPixels.Apply({d.clip.x, d.clip.y + d.clip.h});
                Vec2 b = toPixels.Apply({d.clip.x + d.clip.w, d.clip.y});
                device.PushClip({a.x, a.y, b.x - a.x, b.y - a.y});
            }
        }
        d.graphic->DrawUI(device, toPixels * d.graphic->transform().LocalToWorld(), d.alpha);
    }
    // Leaves no clip behind for whatever is drawn next.
    if (clipOn) device.PopClip();
}

void ScreenCorners(const Transform& t, Vec2 out[4]) {
    RectF r = t.rect();
    Affine m = t.LocalToWorld();
    // From bottom left counter-clockwise in local space; the results have y up like other screen
    // points.
    Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    for (int i = 0; i < 4; ++i) out[i] = Canvas::CanvasToScreen(m.Apply(pts[i]));
}

Vec2 ScreenCenter(const Transform& t) {
    Vec2 c[4];
    ScreenCorners(t, c);
    // The middle of a diagonal is the rect's centre under any rotation, wherever the pivot is.
    return (c[0] + c[2]) * 0.5f;
}

}  // namespace UI
}  // namespace Velmora
