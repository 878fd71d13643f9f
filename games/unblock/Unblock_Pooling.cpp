#include "games/unblock/Unblock_Pooling.h"

#include "games/unblock/Unblock_Car.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace Velmora::Unblock {

Unblock_Pooling* Unblock_Pooling::Instance() {
    if (!instance_) instance_ = FindObjectOfType<Unblock_Pooling>(true);
    return instance_;
}

void Unblock_Pooling::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

Unblock_Car* Unblock_Pooling::GetCar() {
    if (index >= static_cast<int>(carList.size())) {
        if (!carTemplate) {
            Log::Error("Unblock: the car pool has no car template");
            return nullptr;
        }
        GameObject* made = Instantiate(carTemplate, &transform());
        Unblock_Car* car = made ? made->GetComponent<Unblock_Car>() : nullptr;
        if (!car) {
            Log::Error("Unblock: the car template has no Unblock_Car");
            if (made) GameObject::Destroy(made);
            return nullptr;
        }
        carList.push_back(car);
    }
    Unblock_Car* car = carList[index++];
    car->selected = false;
    car->gameObject->SetActive(true);
    return car;
}

void Unblock_Pooling::RePooling() {
    index = 0;
    for (Unblock_Car* car : carList) {
        // A slide or the main car's exit still under way belongs to the level being left: its
        // end must not reach the next one (an exit would open the win popup there).
        Tweens::Kill(&car->transform());
        car->gameObject->SetActive(false);
    }
}

}  // namespace Velmora::Unblock
