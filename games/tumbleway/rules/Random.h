#pragma once
// The generator's random numbers: splitmix64 with its own bounded draw, so the same seed gives
// the same levels with any compiler or standard library.
#include <cstdint>

namespace Velmora::Tumbleway {

class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 <= value < bound (bound > 0)
    int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    uint64_t state_;
};

}  // namespace Velmora::Tumbleway
