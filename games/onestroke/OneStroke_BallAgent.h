#pragma once
// The pieces of the figure on the board: the vertex marker with its pin, the repeat badge, the
// pools they come from and the camera fit.
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/render.h"

namespace Velmora::OneStroke {

// A multicast event without arguments (`GameWinEvent`).
using OnWinGame = std::function<void()>;
class WinEvent {
  public:
    int Subscribe(OnWinGame handler);
    void Unsubscribe(int id);
    void Raise();
    size_t size() const { return handlers_.size(); }

  private:
    std::vector<std::pair<int, OnWinGame>> handlers_;
    int next_ = 1;
};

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

  private:
    int subscription_ = 0;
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

    struct Pool {
        Template make;
        std::vector<GameObject*> list;
        size_t index = 0;
        GameObject* Get(Transform* parent);
        void Reset();
    };
    Pool balls, lines, arrows, repeatBoxes;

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
