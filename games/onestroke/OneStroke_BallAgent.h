#pragma once
// The pieces of the figure on the board: the vertex marker with its pin, the repeat badge, the
// pools they come from and the camera fit.
#include <string>

#include "games/kit/Pool.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/render.h"

namespace Velmora::OneStroke {

// The physics layer of the vertex markers (`ballMask`).
inline constexpr int kVertexLayer = 8;

class OneStroke_BallAgent : public Component {
  public:
    std::string ID;
    float xPos = 0, yPos = 0;
    GameObject* effectBall = nullptr;  // the pin, shown while the stroke has reached the vertex

    void Init(const std::string& id, float x, float y);
    Vec2 GetPosition() const;
    void ShowPin(bool active);
    bool PinShown() const { return effectBall && effectBall->activeSelf(); }
    void HandleWinEvent();
    void OnDisable() override;
};

class OneStroke_RepeatBox : public Component {
  public:
    TextRenderer* repeatText = nullptr;
    void Init(int repeat, Vec2 pos);
    // Shows v; at 0 the badge hides itself.
    void UpdateText(int v);
    int Shown() const;
};

// The four pools of the figure's pieces. Pooled objects are never destroyed; a level start
// hides them all and hands them out again from the front.
class OneStroke_Pooling : public Component {
  public:
    static inline OneStroke_Pooling* Instance = nullptr;

    Template ballTemplate, lineTemplate, arrowTemplate, repeatBoxTemplate;
    Kit::Pool<GameObject> balls, lines, arrows, repeatBoxes;

    OneStroke_BallAgent* GetBall();
    LineRenderer* GetLine();
    GameObject* GetArrow();
    OneStroke_RepeatBox* GetRepeatBox();
    void ResetPool();

    void Awake() override;
    void OnDestroy() override;
};

// Fits the orthographic camera: exactly 10.8 world units across a phone of 9:16 or narrower.
class OneStroke_ResolutionMatch : public Component {
  public:
    Camera* mCamera = nullptr;
    void Match();
    void Start() override { Match(); }
};

}  // namespace Velmora::OneStroke
