/*
 * Runs the figure's pieces and the pools that supply them. A level start takes pieces from
 * OneStroke_Pooling, which switches them on, and Init then places them. A marker listens for the
 * win from Init until it is disabled, so returning it to the pool also ends its subscription.
 * Template or text references that are not set are tolerated.
 */
#include "games/onestroke/OneStroke_BallAgent.h"

#include <algorithm>

#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/rules/OneStroke_Layout.h"
#include "platform/input.h"
#include "platform/tweens_on.h"

namespace Velmora::OneStroke {

void OneStroke_BallAgent::Init(const std::string& id, float x, float y) {
    ID = id;
    xPos = x;
    yPos = y;
    transform().SetPosition({x, y, 0});
    OneStroke_GameManager::GameWinEvent.Subscribe(this, [this] { HandleWinEvent(); });
}

Vec2 OneStroke_BallAgent::GetPosition() const {
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

void OneStroke_BallAgent::ShowPin(bool active) {
    if (effectBall) effectBall->SetActive(active);
}

// Grows to 1.3 and shrinks back, 0.8 seconds in all. An earlier pulse is ended first, so two never
// drive the same scale.
void OneStroke_BallAgent::HandleWinEvent() {
    Transform* t = &transform();
    Tweens::Kill(t);
    Tw::Scale(*t, 1.3f, 0.4f)->OnComplete([t] { Tw::Scale(*t, 1.f, 0.4f); });
}

void OneStroke_BallAgent::OnDisable() {
    // Only the markers of the level on screen pulse at a win.
    Tweens::Kill(&transform());
    // A pulse cut short would otherwise leave its half-grown scale on the pooled marker.
    transform().localScale = {1, 1, 1};
    ShowPin(false);
    OneStroke_GameManager::GameWinEvent.Unsubscribe(this);
}

void OneStroke_RepeatBox::Init(int repeat, Vec2 pos) {
    if (repeatText) repeatText->text = std::to_string(repeat);
    transform().SetPosition({pos.x, pos.y, 0});
}

// Only hides, never shows again: a caller that raises the count from 0 must activate the badge
// itself.
void OneStroke_RepeatBox::UpdateText(int v) {
    if (repeatText) repeatText->text = std::to_string(v);
    if (v == 0) gameObject->SetActive(false);
}

int OneStroke_RepeatBox::Shown() const {
    if (!gameObject->activeSelf() || !repeatText) return 0;
    return std::atoi(repeatText->text.c_str());
}

namespace {
// Passes null through, so the getters can test the result once, after this call.
GameObject* Shown(GameObject* o) {
    if (o) o->SetActive(true);
    return o;
}
}  // namespace

OneStroke_BallAgent* OneStroke_Pooling::GetBall() {
    GameObject* o = Shown(balls.Get());
    return o ? o->GetComponent<OneStroke_BallAgent>() : nullptr;
}

LineRenderer* OneStroke_Pooling::GetLine() {
    GameObject* o = Shown(lines.Get());
    return o ? o->GetComponent<LineRenderer>() : nullptr;
}

GameObject* OneStroke_Pooling::GetArrow() {
    return Shown(arrows.Get());
}

OneStroke_RepeatBox* OneStroke_Pooling::GetRepeatBox() {
    GameObject* o = Shown(repeatBoxes.Get());
    return o ? o->GetComponent<OneStroke_RepeatBox>() : nullptr;
}

void OneStroke_Pooling::ResetPool() {
    for (Kit::Pool<GameObject>* p : {&balls, &lines, &arrows, &repeatBoxes}) p->Reset();
}

void OneStroke_Pooling::Awake() {
    Instance = this;
    Transform* parent = &transform();
    auto maker = [parent](const Template& t) {
        // The template is captured by value when Awake runs, so the template fields must be filled
        // before that. New pieces become children of the pool's object.
        return [parent, t] { return t ? Instantiate(t, parent) : nullptr; };
    };
    balls.SetMaker(maker(ballTemplate));
    lines.SetMaker(maker(lineTemplate));
    arrows.SetMaker(maker(arrowTemplate));
    repeatBoxes.SetMaker(maker(repeatBoxTemplate));
}

void OneStroke_Pooling::OnDestroy() {
    // Leaves the pointer alone when another pool has already taken its place.
    if (Instance == this) Instance = nullptr;
}

void OneStroke_ResolutionMatch::Match() {
    if (mCamera) mCamera->orthographicSize = CameraHalfHeight(Screen::width, Screen::height);
}

}  // namespace Velmora::OneStroke
