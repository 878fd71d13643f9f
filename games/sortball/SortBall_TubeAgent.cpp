/*
 * Shows one tube and its stack of balls, and passes taps on to the game manager. Positions of
 * resting balls derive from pivotPos, a cached world point, plus the slot number and the drawn
 * scale, so whatever moves or resizes the tube must refresh that point before placing balls. Init
 * comes first: it sets the capacity, empties the stack and leaves the tutorial. After it, SetBall
 * fills the tube from the pool, while Push and PopABallOnTop change just the stack and leave the
 * ball where it stands. In the tutorial, taps reach the manager after an event naming this tube's
 * ID has arrived.
 */
#include "games/sortball/SortBall_TubeAgent.h"

#include <algorithm>

#include "games/sortball/SortBall_Art.h"
#include "games/sortball/SortBall_BallAgent.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_Pooling.h"
#include "games/sortball/SortBall_SoundManager.h"
#include "games/sortball/SortBall_TutorialManager.h"
#include "games/sortball/rules/SortBall_Layout.h"
#include "games/sortball/rules/SortBall_Texts.h"
#include "platform/palette.h"
#include "platform/tweens_on.h"

namespace Velmora::SortBall {

// The capacity is set before FitBody, which derives the body height from it. Clearing the stack
// does not hand the balls back to the pool; that is left to the caller.
void SortBall_TubeAgent::Init(int ballNumber) {
    Tweens::Kill(&transform());
    transform().localScale = {1, 1, 1};
    size = tubeSprite ? tubeSprite->size() : Vec2{1, 1};
    maxBall = ballNumber;
    ballsInTube.clear();
    FitBody();
    ShowHand(false);
    SetTutorial(false);
    CanTapTube = false;
    callback = nullptr;
}

void SortBall_TubeAgent::FitBody() {
    // With the default height of 1.8, four balls at scale 1 give a body 7.2 tall, unless a body
    // height was set.
    const float tall = bodyHeight > 0 ? bodyHeight : height * static_cast<float>(maxBall) * pieceScale;
    const Vec2 body{Art::kTubeWorldWidth * pieceScale, tall};
    if (tubeSprite) tubeSprite->SetSize(body);
    if (frontSprite) frontSprite->SetSize(body);
    if (hitBox) {
        // The whole body and the mouth above it, where a lifted ball hovers, and the whole column
        // across, so a small tube is still a finger's width to hit.
        const float reach = body.y + offsetBtwBall * pieceScale;
        hitBox->SetSize({std::max(body.x, kTubeTouchWidth), reach});
        // The tube's origin is at its base and a box is centred on its offset, so half the reach
        // lifts the box to start at the base. A 7.2 body with the 1.3 gap gives a reach of 8.5 and
        // an offset of 4.25.
        hitBox->offset = {0, reach / 2};
    }
    if (pivotObject) pivotObject->SetLocalPosition({0, kPivotHeight * pieceScale, 0});
    // Read after the pivot has been moved, since slots and the hover point are measured from it.
    pivotPos = pivotObject ? pivotObject->position().xy() : transform().position().xy();
}

void SortBall_TubeAgent::SetPieceSize(const PieceSize& piece) {
    pieceScale = piece.scale;
    bodyHeight = piece.bodyHeight;
    FitBody();
    for (int k = 0; k < Count(); ++k) {
        ballsInTube[k]->SetDiameter(Art::kBallWorldDiameter * pieceScale);
        ballsInTube[k]->transform().SetPosition(SlotPosition(k));
    }
    // The loop has just put the top ball into its slot; if this tube is the selected one, that
    // ball is lifted and must go back to the mouth.
    if (SortBall_GameManager::previousChoose == this && !ballsInTube.empty())
        ballsInTube.back()->transform().SetPosition(HoverPosition());
}

SortBall_BallAgent* SortBall_TubeAgent::SetBall(int ballId) {
    auto* pool = SortBall_Pooling::Instance;
    if (!pool) return nullptr;
    auto* ball = pool->GetBall()->GetComponent<SortBall_BallAgent>();
    ball->StopMotion();
    ball->SetDiameter(Art::kBallWorldDiameter * pieceScale);
    // Count() is taken before the ball joins the stack, so it is the index of the first free slot.
    ball->transform().SetPosition(SlotPosition(Count()));
    auto* manager = SortBall_GameManager::Instance;
    ball->Init(ballId, manager ? manager->ballSkin : std::string("Default"));
    ballsInTube.push_back(ball);
    return ball;
}

void SortBall_TubeAgent::AddBall(SortBall_BallAgent* ball) {
    ball->SetDiameter(Art::kBallWorldDiameter * pieceScale);
    ball->transform().SetPosition(SlotPosition(Count()));
    ballsInTube.push_back(ball);
}

void SortBall_TubeAgent::Push(SortBall_BallAgent* ball) {
    ballsInTube.push_back(ball);
}

SortBall_BallAgent* SortBall_TubeAgent::PopABallOnTop() {
    if (ballsInTube.empty()) return nullptr;
    SortBall_BallAgent* top = ballsInTube.back();
    ballsInTube.pop_back();
    return top;
}

// An empty tube gives -1.
int SortBall_TubeAgent::GetIdOnTop() const {
    return ballsInTube.empty() ? -1 : ballsInTube.back()->ID;
}

// A tube is won when it is full and holds a single ID: three equal balls in a tube for four do not
// count.
bool SortBall_TubeAgent::IsTubeWin() const {
    if (Count() != maxBall) return false;
    return std::all_of(ballsInTube.begin(), ballsInTube.end(),
                       [&](const SortBall_BallAgent* b) { return b->ID == ballsInTube.front()->ID; });
}

float SortBall_TubeAgent::GetHeight() const {
    return tubeSprite ? tubeSprite->size().y : height * maxBall;
}

Vec3 SortBall_TubeAgent::SlotPosition(int slot) const {
    // At scale 1 with the default gap, slot 0 is at the pivot and slot 2 is 2.6 above it.
    return {pivotPos.x, pivotPos.y + offsetBtwBall * pieceScale * static_cast<float>(slot), 0};
}

Vec3 SortBall_TubeAgent::HoverPosition() const {
    return {pivotPos.x, pivotPos.y + GetHeight(), 0};
}

Vec2 SortBall_TubeAgent::TapPoint() const {
    const Vec3 p = transform().position();
    return {p.x, p.y + GetHeight() / 2};
}

void SortBall_TubeAgent::MoveToPos(float x, float y) {
    // Balls in the air are brought to rest first, so each one moves with its slot.
    for (SortBall_BallAgent* b : ballsInTube) b->StopMotion();
    transform().SetPosition({x, y, 0});
    // The pivot point has to follow the move before SlotPosition is used, or the balls would be
    // placed at the old spot.
    pivotPos = pivotObject ? pivotObject->position().xy() : Vec2{x, y};
    for (int k = 0; k < Count(); ++k) ballsInTube[k]->transform().SetPosition(SlotPosition(k));
    if (SortBall_GameManager::previousChoose == this && !ballsInTube.empty())
        ballsInTube.back()->transform().SetPosition(HoverPosition());
}

void SortBall_TubeAgent::SetSkin(const SortBall_Data::Tube& tube) {
    skin = tube.skinName;
    if (tubeSprite) tubeSprite->sprite = tube.tube;
    if (frontSprite) frontSprite->sprite = tube.front;
}

void SortBall_TubeAgent::PlayTapFeedback() {
    if (auto* sound = SortBall_SoundManager::Instance) sound->PlayTap();
    Tweens::Kill(&transform());
    // A tween killed midway can leave the tube enlarged, so quick repeated taps start again from
    // normal size.
    transform().localScale = {1, 1, 1};
    Transform* t = &transform();
    Tw::Scale(*t, 1.1f, 0.05f)->OnComplete([t] { Tw::Scale(*t, 1.0f, 0.05f); });
}

void SortBall_TubeAgent::OnMouseDownEffect() {
    // The sound and bounce play even when the tutorial then holds the tap back.
    PlayTapFeedback();
    if (isInTutorial && !CanTapTube) return;
    if (auto* manager = SortBall_GameManager::Instance) manager->OnTubeTapped(this);
}

void SortBall_TubeAgent::PlayParticle() {
    if (!IsTubeWin()) return;
    if (WinParticle) {
        const Color c = Art::BallColour(ballsInTube.front()->ID);
        WinParticle->colors = {c, Shade(c, 0.4f), Color::White()};
        WinParticle->Play();
    }
    if (auto* sound = SortBall_SoundManager::Instance) sound->PlayTubeWin();
}

// The subscription is keyed by this tube, so the same key removes it on leaving the tutorial or on
// destruction.
void SortBall_TubeAgent::SetTutorial(bool tutorial) {
    isInTutorial = tutorial;
    if (tutorial)
        SortBall_TutorialManager::EventTapTube.Subscribe(
            this, [this](int id, const std::string& text, std::function<void()> action) {
                HandleTutorialEvent(id, text, std::move(action));
            });
    else
        SortBall_TutorialManager::EventTapTube.Unsubscribe(this);
}

void SortBall_TubeAgent::HandleTutorialEvent(int id, const std::string& text, std::function<void()> action) {
    // The event goes to all subscribed tubes; those with another ID ignore it.
    if (id != ID) return;
    CanTapTube = true;
    ShowHand(true);
    if (tutorialText) tutorialText->text = text;
    // Stored for later, not run here: for the first tube it is what starts the prompt on the
    // second.
    callback = std::move(action);
}

void SortBall_TubeAgent::ShowHand(bool show) {
    if (handTutorial) handTutorial->SetActive(show);
}

// The subscription captures this tube and the bounce captures its transform, so both must end
// before the object goes.
void SortBall_TubeAgent::OnDestroy() {
    SortBall_TutorialManager::EventTapTube.Unsubscribe(this);
    Tweens::Kill(&transform());
}

void SortBall_TutorialManager::RegisTubeInTutorialForLevel1(SortBall_TubeAgent* tub1,
                                                            SortBall_TubeAgent* tub2) {
    // Both tubes subscribe before the first event is sent, or they would miss it. Init
    // unsubscribes a tube, so it has to come before this call.
    tub1->SetTutorial(true);
    tub2->SetTutorial(true);
    // The ID is copied so that the stored action holds no pointer to the second tube.
    const int second = tub2->ID;
    EventTapTube.Invoke(tub1->ID, kTutorialSelectCaption,
                        [second] { EventTapTube.Invoke(second, kTutorialMoveCaption, [] {}); });
}

}  // namespace Velmora::SortBall
