#pragma once
// One tube: its body sprite, the point where its lowest ball stands, its stack of balls, the
// tap feedback and the tutorial hand. The board's rules live in the game manager's play state;
// the tube mirrors them with ball objects and animations.
#include <functional>
#include <string>
#include <vector>

#include "games/sortball/SortBall_Data.h"
#include "games/sortball/rules/SortBall_Layout.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace Velmora::SortBall {

class SortBall_BallAgent;

class SortBall_TubeAgent : public Component {
  public:
    int ID = 0;
    SpriteRenderer* tubeSprite = nullptr;
    SpriteRenderer* frontSprite = nullptr;  // glass drawn over the balls
    Transform* pivotObject = nullptr;
    BoxCollider2D* hitBox = nullptr;
    float height = 1.8f;
    float timeMoveToOtherTupe = 0.1f;
    float timeDropBallToTupe = 0.1f;
    float offsetBtwBall = 1.3f;
    ParticleBurst* WinParticle = nullptr;
    GameObject* handTutorial = nullptr;
    TextRenderer* tutorialText = nullptr;
    bool isInTutorial = false;
    std::vector<SortBall_BallAgent*> ballsInTube;  // back() = top ball
    Vec2 size{};
    int maxBall = 0;
    std::string skin = "Default";
    Vec2 pivotPos{};
    bool CanTapTube = false;
    std::function<void()> callback;
    static constexpr float kPivotHeight = 0.55f;  // lowest ball's centre above the base, at scale 1
    float pieceScale = 1;  // drawn size of the body's width, slots and balls against the template
    float bodyHeight = 0;  // drawn body height; 0: the authored height per slot times the capacity

    // Resizes the body, touch target, slots and balls; the balls keep their slots.
    void SetPieceSize(const PieceSize& piece);

    void Init(int ballNumber);
    SortBall_BallAgent* SetBall(int ballId);
    SortBall_BallAgent* AddBall(int ballId) { return SetBall(ballId); }
    void AddBall(SortBall_BallAgent* ball);  // placed at once, no animation (undo)
    void Push(SortBall_BallAgent* ball);     // onto the stack, where it stands is left to the caller
    SortBall_BallAgent* PopABallOnTop();
    SortBall_BallAgent* Top() const { return ballsInTube.empty() ? nullptr : ballsInTube.back(); }
    int GetIdOnTop() const;
    bool IsTubeWin() const;
    bool IsNotEmpty() const { return !ballsInTube.empty(); }
    int Count() const { return static_cast<int>(ballsInTube.size()); }
    float GetHeight() const;
    void Delete() { ballsInTube.clear(); }
    void MoveToPos(float x, float y);
    void SetSkin(const SortBall_Data::Tube& tube);

    // World positions: slot k of the stack and the hover point at the tube's mouth.
    Vec3 SlotPosition(int slot) const;
    Vec3 HoverPosition() const;
    // Where the robot taps: the middle of the body.
    Vec2 TapPoint() const;

    void OnMouseDownEffect();
    void PlayParticle();
    void PlayTapFeedback();

    void SetTutorial(bool tutorial);
    void HandleTutorialEvent(int id, const std::string& text, std::function<void()> action);
    void ShowHand(bool show);

    void OnDestroy() override;

  private:
    void FitBody();
};

}  // namespace Velmora::SortBall
