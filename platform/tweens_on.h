/*
 * Builds ready-made tweens by handing Tweens::To a getter and a setter that both hold a raw
 * pointer to the component. Nothing moves in these calls: the tween reads its start value when it
 * starts playing and then writes straight into the component. The component tweens pass through
 * Bind, which makes Tweens::Kill and the link to the owner work; Value keeps its own number and
 * sets no target.
 */
#pragma once
// Tweens of scene values (position, scale, rotation, alpha, fill, anchored position): each one
// targets the thing it moves (Tweens::Kill(&transform) stops it) and dies with its object.
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Velmora::Tw {

// The link stops the setter from writing through its raw pointer once the owner is gone. With a
// null owner no link is set, so the caller must keep the target alive or kill the tween.
inline TweenPtr Bind(TweenPtr t, const void* target, const GameObject* owner) {
    t->SetTarget(target);
    if (owner) t->SetLink(owner->AliveToken());
    return t;
}

inline TweenPtr Move(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Bind(Tweens::To([p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to, duration),
                p, t.gameObject);
}
inline TweenPtr MoveX(Transform& t, float x, float duration) {
    Transform* p = &t;
    return Bind(Tweens::To([p] { return p->position().x; },
                           [p](float v) {
                               // The whole position is read again at every step and one axis
                               // replaced, so MoveX and MoveY can run together on one transform,
                               // while Move writes all three axes.
                               Vec3 q = p->position();
                               q.x = v;
                               p->SetPosition(q);
                           },
                           x, duration),
                p, t.gameObject);
}
inline TweenPtr MoveY(Transform& t, float y, float duration) {
    Transform* p = &t;
    return Bind(Tweens::To([p] { return p->position().y; },
                           [p](float v) {
                               Vec3 q = p->position();
                               q.y = v;
                               p->SetPosition(q);
                           },
                           y, duration),
                p, t.gameObject);
}
inline TweenPtr LocalMove(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Bind(
        Tweens::To([p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, to, duration),
        p, t.gameObject);
}
inline TweenPtr Scale(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Bind(Tweens::To([p] { return p->localScale; }, [p](Vec3 v) { p->localScale = v; }, to, duration),
                p, t.gameObject);
}
inline TweenPtr Scale(Transform& t, float to, float duration) {
    return Scale(t, Vec3{to, to, to}, duration);
}
// The angle is moved as a plain number without wrapping: from 350 to 10 it turns back through 340
// degrees, not on through 20.
inline TweenPtr Rotate(Transform& t, float degrees, float duration) {
    Transform* p = &t;
    return Bind(Tweens::To([p] { return p->localRotation; }, [p](float v) { p->localRotation = v; }, degrees,
                           duration),
                p, t.gameObject);
}
// Not for direct children of an enabled LayoutGroup: its Apply writes anchoredPosition again at
// each layout pass.
inline TweenPtr AnchorPos(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return Bind(Tweens::To([p] { return p->anchoredPosition; }, [p](Vec2 v) { p->anchoredPosition = v; }, to,
                           duration),
                p, t.gameObject);
}
inline TweenPtr SizeDelta(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return Bind(Tweens::To([p] { return p->sizeDelta; }, [p](Vec2 v) { p->sizeDelta = v; }, to, duration), p,
                t.gameObject);
}
// Only alpha is written, so red, green and blue may change meanwhile; ColorTo writes alpha too and
// would compete with a running Fade.
inline TweenPtr Fade(SpriteRenderer& r, float alpha, float duration) {
    SpriteRenderer* p = &r;
    return Bind(Tweens::To([p] { return p->color.a; }, [p](float v) { p->color.a = v; }, alpha, duration), p,
                r.gameObject);
}
inline TweenPtr Fade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    return Bind(Tweens::To([p] { return p->color.a; }, [p](float v) { p->color.a = v; }, alpha, duration), p,
                g.gameObject);
}
// Fades everything below the group, because the alpha is multiplied down the tree. Pointer hits
// depend on blocksRaycasts, so a group at alpha 0 still takes them.
inline TweenPtr Fade(CanvasGroup& g, float alpha, float duration) {
    CanvasGroup* p = &g;
    return Bind(Tweens::To([p] { return p->alpha; }, [p](float v) { p->alpha = v; }, alpha, duration), p,
                g.gameObject);
}
inline TweenPtr ColorTo(SpriteRenderer& r, Color c, float duration) {
    SpriteRenderer* p = &r;
    return Bind(Tweens::To([p] { return p->color; }, [p](Color v) { p->color = v; }, c, duration), p,
                r.gameObject);
}
inline TweenPtr ColorTo(Graphic& g, Color c, float duration) {
    Graphic* p = &g;
    return Bind(Tweens::To([p] { return p->color; }, [p](Color v) { p->color = v; }, c, duration), p,
                g.gameObject);
}
// Visible only on images of type Filled; drawing clamps the amount to 0..1.
inline TweenPtr Fill(UIImage& i, float amount, float duration) {
    UIImage* p = &i;
    return Bind(
        Tweens::To([p] { return p->fillAmount; }, [p](float v) { p->fillAmount = v; }, amount, duration), p,
        i.gameObject);
}
// A plain number held by an owner (a counter shown as text, a progress value).
inline TweenPtr Value(float from, float to, float duration, std::function<void(float)> set,
                      const GameObject* owner) {
    // Both lambdas share this number, so it lives as long as the tween's functions do.
    auto value = std::make_shared<float>(from);
    auto t = Tweens::To([value] { return *value; },
                        [value, set](float v) {
                            *value = v;
                            set(v);
                        },
                        to, duration);
    // No target is set here, so Tweens::Kill(target) finds this tween only if the caller adds one
    // with SetTarget.
    if (owner) t->SetLink(owner->AliveToken());
    return t;
}

}  // namespace Velmora::Tw
