#pragma once
// Stand-ins for the engine's animation components.
//  - Animator: named bool and trigger parameters; setting one runs the action bound to it (which
//    usually starts tweens), so screens can keep the "SetTrigger("Show")" shape of their texts.
//  - SkeletonAnimation: a drawn character's named animations with a time scale; each animation
//    is a function of its time that poses the object (bob, flap, shake ...).
#include <functional>
#include <map>
#include <string>

#include "platform/object.h"

namespace Velmora {

class Animator : public Component {
  public:
    void BindTrigger(const std::string& name, std::function<void()> action) {
        triggers_[name] = std::move(action);
    }
    void BindBool(const std::string& name, std::function<void(bool)> action) {
        bools_[name] = std::move(action);
    }
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    float speed = 1;

  private:
    std::map<std::string, std::function<void()>> triggers_;
    std::map<std::string, std::function<void(bool)>> bools_;
    std::map<std::string, bool> values_;
};

class SkeletonAnimation : public Component {
  public:
    using Pose = std::function<void(GameObject& target, float time)>;
    float timeScale = 1;
    void Define(const std::string& name, float duration, Pose pose) {
        clips_[name] = {duration, std::move(pose)};
    }
    // Plays `name` from its start; loops or holds its last pose.
    bool SetAnimation(const std::string& name, bool loop);
    const std::string& current() const { return current_; }
    bool isComplete() const;
    std::function<void(const std::string&)> onComplete;
    void Update() override;

  private:
    struct Clip {
        float duration;
        Pose pose;
    };
    std::map<std::string, Clip> clips_;
    std::string current_;
    float time_ = 0;
    bool loop_ = false;
    bool completeSent_ = false;
};

}  // namespace Velmora
