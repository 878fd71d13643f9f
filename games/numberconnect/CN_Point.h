#pragma once
// One cell of the grid as the scene shows it: its picture, its number and its pulses. The rules'
// CN_Board holds the truth; the manager copies each accepted step onto the cell.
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
    std::vector<CN_Point*> listPoints;
    int index = 0;
    Template pointTemplate;

    CN_Point* GetPoint();
    void RePool();
};

}  // namespace Velmora::ChainsNumber
