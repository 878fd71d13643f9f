#pragma once
// Jigsaw's screens: the header and the bottom bar with the store, the level label, the paid hint,
// the hand of the first two levels, the rate prompt at level 3 and the way to the win panel.
#include "games/kit/Singleton.h"
#include "platform/ui.h"

namespace Velmora::Jigsaw {

class Shape;
class ShapesContainer;
class WinComponent;

class UIController : public Kit::Singleton<UIController> {
  public:
    Transform* boardPreview = nullptr;  // the board's display
    Text* levelName = nullptr;
    WinComponent* win = nullptr;
    Transform* header = nullptr;
    Transform* bottom = nullptr;
    ShapesContainer* shapesContainer = nullptr;
    GameObject* handTutorial = nullptr;
    Transform* rateParent = nullptr;  // the canvas that holds the win panel
    static inline bool isShowRate = false;
    int indexTut = -1;
    // The tutorial hand moves this many canvas units a second (two world units).
    float handSpeed = 200;

    void SetupUI(int pLevel);
    void NextTut(Shape* shape);
    void TutorialLevel1(Shape* s1);
    Routine TutorialMove(Shape* s1);
    void ShowWin();
    void ShowHint();
    // What the hint's video pays: the first unplaced shape goes to its place.
    void HintReward();
    void Home();
    bool HandShowing() const;
};

}  // namespace Velmora::Jigsaw
