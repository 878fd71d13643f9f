#pragma once
// The pool of ball and tube objects: made on demand, handed out in order, hidden and rewound at
// every level set-up, never destroyed during play.
#include <vector>

#include "platform/object.h"

namespace Velmora::SortBall {

class SortBall_Pooling : public Component {
  public:
    static inline SortBall_Pooling* Instance = nullptr;

    Template ballTemplate;
    Template tubeTemplate;
    std::vector<GameObject*> ballsList;
    std::vector<GameObject*> tubesList;
    size_t indexBall = 0;
    size_t indexTube = 0;

    GameObject* GetBall();
    GameObject* GetTube();
    void ResetPool();

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  private:
    GameObject* Next(std::vector<GameObject*>& list, size_t& cursor, const Template& templ);
};

}  // namespace Velmora::SortBall
