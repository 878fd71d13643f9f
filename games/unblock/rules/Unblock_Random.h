#pragma once
// The generator's random numbers: SplitMix64, written out so the same seed gives the same
// levels with every compiler and standard library (std distributions differ between them).
#include <cstdint>

namespace Velmora::Unblock {

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound); the tiny modulo bias is irrelevant for level layouts.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

  private:
    std::uint64_t state_;
};

}  // namespace Velmora::Unblock
