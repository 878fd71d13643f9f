/*
 * Hands out pooled objects through one cursor per list: objects before the cursor are taken, and
 * those from it on are free for reuse.
 */
#include "games/sortball/SortBall_Pooling.h"

namespace Velmora::SortBall {

GameObject* SortBall_Pooling::Next(std::vector<GameObject*>& list, size_t& cursor, const Template& templ) {
    // With 3 objects and the cursor at 3, a fourth is made and handed out, and the cursor moves to
    // 4.
    if (cursor == list.size()) {
        GameObject* made = Instantiate(templ, &transform());
        made->SetActive(true);
        list.push_back(made);
    }
    GameObject* object = list[cursor++];
    object->SetActive(true);
    return object;
}

GameObject* SortBall_Pooling::GetBall() {
    return Next(ballsList, indexBall, ballTemplate);
}
GameObject* SortBall_Pooling::GetTube() {
    return Next(tubesList, indexTube, tubeTemplate);
}

void SortBall_Pooling::ResetPool() {
    indexBall = indexTube = 0;
    for (GameObject* o : ballsList) o->SetActive(false);
    for (GameObject* o : tubesList) o->SetActive(false);
}

}  // namespace Velmora::SortBall
