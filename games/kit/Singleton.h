#pragma once
// The one instance of a scene component: stored when set, found among the scene's objects when
// none is stored (or the stored one has been destroyed), so no subclass has to clear it.
#include <memory>

#include "platform/object.h"

namespace Velmora::Kit {

template <class T>
class SceneInstance {
  public:
    // The stored instance, else the first found (inactive ones too), else nullptr.
    static T* Get() {
        if (!Alive()) Set(FindObjectOfType<T>(true));
        return instance_;
    }
    // Get(), and when the scene has none, a new object named `name` with T attached.
    static T* GetOrCreate(const char* name) {
        if (T* t = Get()) return t;
        GameObject* o = GameObject::Create(name);
        Set(o->AddComponent<T>());
        return instance_;
    }
    static void Set(T* t) {
        instance_ = t;
        token_ = t ? t->AliveToken() : std::weak_ptr<void>{};
    }

  private:
    static bool Alive() { return instance_ && !token_.expired() && !instance_->gameObject->destroyed(); }
    static inline T* instance_ = nullptr;
    static inline std::weak_ptr<void> token_;
};

// Bases for a component that is its scene's one instance: `Singleton<T>::Instance()` finds it;
// `SingletonComponent<T>::Instance()` creates it when the scene has none, on an object named
// T::kObjectName when T gives one.
template <class T>
class Singleton : public Component {
  public:
    static T* Instance() { return SceneInstance<T>::Get(); }
    static void SetInstance(T* t) { SceneInstance<T>::Set(t); }
};

template <class T>
class SingletonComponent : public Component {
  public:
    static T* Instance() { return SceneInstance<T>::GetOrCreate(TypeName()); }

  private:
    static const char* TypeName() {
        if constexpr (requires { T::kObjectName; })
            return T::kObjectName;
        else
            return "Singleton";
    }
};

}  // namespace Velmora::Kit
