#pragma once
// A multicast event whose handlers are keyed by their subscriber, so a component can unsubscribe
// itself when it goes away. Invoking works on a copy: a handler may subscribe or unsubscribe.
#include <functional>
#include <utility>
#include <vector>

namespace Velmora {

template <class... Args>
class Event {
  public:
    void Subscribe(const void* owner, std::function<void(Args...)> handler) {
        Unsubscribe(owner);
        handlers_.push_back({owner, std::move(handler)});
    }
    void Unsubscribe(const void* owner) {
        std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
    }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    void Invoke(Args... args) const {
        auto copy = handlers_;  // a handler may subscribe or unsubscribe
        for (auto& h : copy)
            if (h.second) h.second(args...);
    }

  private:
    std::vector<std::pair<const void*, std::function<void(Args...)>>> handlers_;
};

}  // namespace Velmora
