#pragma once
// One cell of the grid as the scene shows it: its picture, its number and its pulses. The rules'
// CN_Board holds the truth; the manager copies each accepted step onto the cell.
#include "games/kit/Pool.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace Velmora::ChainsNumber {

class CN_Point : public Component {
  public:
    TextRenderer* numberText = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    SpriteRenderer* lockedImage = nullptr;
    int idNumber = 0;
    int idNumberTemp = -1;
    bool show = false;
    bool locked = false;
    int X = 0;
    int Y = 0;
    bool isShowEffect = false;
    bool isScaling = false;

    void InitPoint(int idNumber, int X, int Y, bool show, bool locked);
    // -1 blanks the cell; a given-number cell keeps its own number.
    void SetPoint(int v);
    Vec2 GetPos() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
    bool GetLocked() const { return locked; }
    int GetNumberNow() const { return idNumberTemp; }
    int GetNumberReal() const { return idNumber; }
    void EffectTouch();
    void SetEffectHint();
    void CancelEffectHint();
    void SetSprite(SpritePtr sprite);
};

// The cells made so far; a level takes them from the front and a rebuild hides them all.
class CN_Pooling : public Component {
  public:
    Template pointTemplate;

    // The next cell (cloned under the pool when all are in use); the caller shows it.
    CN_Point* GetPoint();
    // Hides every cell; the next level takes them from the first again.
    void RePool();
    const std::vector<CN_Point*>& listPoints() const { return pool_.items(); }

  private:
    Kit::Pool<CN_Point> pool_;
};

}  // namespace Velmora::ChainsNumber
