#pragma once
// Objects made once and reused from level to level: handed out in order, made on demand when every
// made one is in use, all hidden and handed out again from the first at a level rebuild. The pool
// only grows.
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/object.h"

namespace Velmora::Kit {

template <class T>  // GameObject or a component type
class Pool {
  public:
    Pool() = default;
    explicit Pool(std::function<T*()> make) : make_(std::move(make)) {}
    void SetMaker(std::function<T*()> make) { make_ = std::move(make); }

    // The next object, made with the maker when the made ones are used up (nullptr when it makes
    // none). The caller shows it.
    T* Get() {
        if (index_ >= items_.size()) {
            T* made = make_ ? make_() : nullptr;
            if (!made) return nullptr;
            items_.push_back(made);
        }
        return items_[index_++];
    }
    // For objects that come back one by one (an endless game's tiles, finished effects): the first
    // made object for which `free` holds, else a new one from the maker (nullptr when it makes
    // none). The caller shows it. The next-free index of Get() is left alone.
    template <class Free>
    T* GetFree(Free&& free) {
        for (T* item : items_)
            if (free(*item)) return item;
        T* made = make_ ? make_() : nullptr;
        if (made) items_.push_back(made);
        return made;
    }
    // Every object hidden, handed out again from the first.
    void Reset() {
        index_ = 0;
        for (T* item : items_)
            if (GameObject* o = ObjectOf(item)) o->SetActive(false);
    }
    const std::vector<T*>& items() const { return items_; }
    size_t inUse() const { return index_; }

  private:
    static GameObject* ObjectOf(T* item) {
        if (!item) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return item;
        else
            return item->gameObject;
    }
    std::function<T*()> make_;
    std::vector<T*> items_;
    size_t index_ = 0;
};

}  // namespace Velmora::Kit
