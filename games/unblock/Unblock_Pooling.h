#pragma once
// The cars, made once and reused from level to level: a level start hands them out again from
// the first; the pool only grows.
#include <vector>

#include "platform/object.h"

namespace Velmora::Unblock {

class Unblock_Car;

class Unblock_Pooling : public Component {
  public:
    static Unblock_Pooling* Instance();

    Template carTemplate;
    std::vector<Unblock_Car*> carList;
    int index = 0;

    // The next car (made from the template when every made one is in use), shown.
    Unblock_Car* GetCar();
    // Every car back: hidden, handed out again from the first.
    void RePooling();

    void OnDestroy() override;

  private:
    static inline Unblock_Pooling* instance_ = nullptr;
};

}  // namespace Velmora::Unblock

// An older pool of the same name outside the game's namespace, kept on some authored objects:
// it does nothing.
class Unblock_Pooling : public Velmora::Component {};
