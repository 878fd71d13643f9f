/*
 * Drives animations through callbacks: Animator looks up the action bound to a parameter name,
 * while SkeletonAnimation advances a clock in Update and passes it to the current clip's pose
 * function. SetAnimation must pick a defined clip first; until then Update does nothing.
 */
#include "platform/animator.h"

#include <cmath>

#include "platform/log.h"
#include "platform/time.h"

namespace Velmora {

void Animator::SetTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) {
        Log::Debug("Animator on " + gameObject->name + ": no trigger " + name);
        return;
    }
    if (it->second) it->second();
}

void Animator::SetBool(const std::string& name, bool value) {
    // Stored before the action runs, so GetBool inside it already sees the new value.
    values_[name] = value;
    auto it = bools_.find(name);
    if (it != bools_.end() && it->second) it->second(value);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second;
}

bool SkeletonAnimation::SetAnimation(const std::string& name, bool loop) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Error("Error: no animation " + name + " on " + gameObject->name);
        return false;
    }
    current_ = name;
    loop_ = loop;
    time_ = 0;
    completeSent_ = false;
    it->second.pose(*gameObject, 0);
    return true;
}

bool SkeletonAnimation::isComplete() const {
    auto it = clips_.find(current_);
    return it == clips_.end() || (!loop_ && time_ >= it->second.duration);
}

void SkeletonAnimation::Update() {
    auto it = clips_.find(current_);
    if (it == clips_.end()) return;
    time_ += Time::deltaTime * timeScale;
    // The floor keeps fmod from dividing by zero for a clip without length.
    float d = std::max(1e-3f, it->second.duration);
    float t = loop_ ? std::fmod(time_, d) : std::min(time_, d);
    it->second.pose(*gameObject, t);
    if (!loop_ && time_ >= d && !completeSent_) {
        // Set before the callback, because the handler may call SetAnimation, which clears the
        // flag for the next clip.
        completeSent_ = true;
        if (onComplete) onComplete(current_);
    }
}

}  // namespace Velmora
