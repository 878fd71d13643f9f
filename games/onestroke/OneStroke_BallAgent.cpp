#include "games/onestroke/OneStroke_BallAgent.h"

#include <algorithm>

#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/rules/OneStroke_Layout.h"
#include "platform/input.h"
#include "platform/tweens_on.h"

namespace Velmora::OneStroke {

int WinEvent::Subscribe(OnWinGame handler) {
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
}

void WinEvent::Unsubscribe(int id) {
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [id](auto& h) { return h.first == id; }),
        handlers_.end());
}

void WinEvent::Raise() {
    auto copy = handlers_;  // a handler may unsubscribe
    for (auto& h : copy)
        if (h.second) h.second();
}

void OneStroke_BallAgent::Init(const std::string& id, float x, float y) {
    ID = id;
    xPos = x;
    yPos = y;
    transform().SetPosition({x, y, 0});
    if (subscription_) OneStroke_GameManager::GameWinEvent.Unsubscribe(subscription_);
    subscription_ = OneStroke_GameManager::GameWinEvent.Subscribe([this] { HandleWinEvent(); });
}

Vec2 OneStroke_BallAgent::GetPosition() const {
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

void OneStroke_BallAgent::ShowPin(bool active) {
    if (effectBall) effectBall->SetActive(active);
}

void OneStroke_BallAgent::HandleWinEvent() {
    Transform* t = &transform();
    Tweens::Kill(t);
    Tw::Scale(*t, 1.3f, 0.4f)->OnComplete([t] { Tw::Scale(*t, 1.f, 0.4f); });
}

void OneStroke_BallAgent::OnDisable() {
    // Only the markers of the level on screen pulse at a win.
    Tweens::Kill(&transform());
    transform().localScale = {1, 1, 1};
    ShowPin(false);
    if (subscription_) OneStroke_GameManager::GameWinEvent.Unsubscribe(subscription_);
    subscription_ = 0;
}

void OneStroke_RepeatBox::Init(int repeat, Vec2 pos) {
    if (repeatText) repeatText->text = std::to_string(repeat);
    transform().SetPosition({pos.x, pos.y, 0});
}

void OneStroke_RepeatBox::UpdateText(int v) {
    if (repeatText) repeatText->text = std::to_string(v);
    if (v == 0) gameObject->SetActive(false);
}

int OneStroke_RepeatBox::Shown() const {
    if (!gameObject->activeSelf() || !repeatText) return 0;
    return std::atoi(repeatText->text.c_str());
}

GameObject* OneStroke_Pooling::Pool::Get(Transform* parent) {
    if (index == list.size()) list.push_back(Instantiate(make, parent));
    GameObject* o = list[index++];
    o->SetActive(true);
    return o;
}

void OneStroke_Pooling::Pool::Reset() {
    for (GameObject* o : list) o->SetActive(false);
    index = 0;
}

OneStroke_BallAgent* OneStroke_Pooling::GetBall() {
    return balls.Get(&transform())->GetComponent<OneStroke_BallAgent>();
}

LineRenderer* OneStroke_Pooling::GetLine() {
    return lines.Get(&transform())->GetComponent<LineRenderer>();
}

GameObject* OneStroke_Pooling::GetArrow() {
    return arrows.Get(&transform());
}

OneStroke_RepeatBox* OneStroke_Pooling::GetRepeatBox() {
    return repeatBoxes.Get(&transform())->GetComponent<OneStroke_RepeatBox>();
}

void OneStroke_Pooling::ResetPool() {
    for (Pool* p : {&balls, &lines, &arrows, &repeatBoxes}) p->Reset();
}

void OneStroke_Pooling::Awake() {
    Instance = this;
}

void OneStroke_Pooling::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void OneStroke_ResolutionMatch::Match() {
    if (mCamera) mCamera->orthographicSize = CameraHalfHeight(Screen::width, Screen::height);
}

}  // namespace Velmora::OneStroke
