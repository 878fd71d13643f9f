/*
 * Draws one ball in the skin in use and cuts its motion short when something new needs it. Init
 * and the manager's skin event both end in ShowSprite, which leaves the old picture when no sprite
 * is found. The manager calls StopMotion before each lift, drop or flight it starts.
 */
#include "games/sortball/SortBall_BallAgent.h"

#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_TubeAgent.h"
#include "platform/tween.h"

namespace Velmora::SortBall {

void SortBall_BallAgent::Awake() {
    if (!sr) sr = GetComponent<SpriteRenderer>();
}

void SortBall_BallAgent::Start() {
    SortBall_GameManager::BallChangeSkin.Subscribe(this,
                                                   [this](const std::string& s) { HandleSetSkinEvent(s); });
}

void SortBall_BallAgent::OnDestroy() {
    // The event is static and outlives the ball, so a subscription left behind would call into a
    // destroyed component.
    SortBall_GameManager::BallChangeSkin.Unsubscribe(this);
    Tweens::Kill(&transform());
}

void SortBall_BallAgent::Init(int id, const std::string& skinName) {
    ID = id;
    skin = skinName;
    if (sr) sr->color = Color::White();
    ShowSprite();
}

void SortBall_BallAgent::HandleSetSkinEvent(const std::string& skinName) {
    skin = skinName;
    ShowSprite();
}

void SortBall_BallAgent::ShowSprite() {
    auto* manager = SortBall_GameManager::Instance;
    const SortBall_Data& data = manager && manager->data ? *manager->data : SortBall_Data::Shipped();
    const SortBall_Data::Ball* ballSkin = data.GetSkinBall(skin);
    if (!ballSkin || !sr) return;
    if (SpritePtr sprite = ballSkin->GetSkinBallByID(ID)) sr->sprite = sprite;
}

void SortBall_BallAgent::StopMotion() {
    ++motion;
    Tweens::Kill(&transform());
    if (SortBall_TubeAgent* tube = landingOn) {
        // Cleared before the call, so the same landing cannot be finished twice.
        landingOn = nullptr;
        if (auto* manager = SortBall_GameManager::Instance) manager->OnBallLanded(tube);
    }
}

}  // namespace Velmora::SortBall
