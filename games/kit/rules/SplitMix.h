#pragma once
// The generators' random numbers: SplitMix64 written out, so the same seed gives the same levels
// with every compiler and standard library (the std distributions differ between them).
#include <cstdint>
#include <utility>
#include <vector>

namespace Velmora::Kit {

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound) for bound > 0 (0 otherwise); the tiny modulo bias does not matter for
    // level layouts, and keeping it keeps every shipped level's bytes.
    int Below(int bound) {
        return bound > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(bound)) : 0;
    }
    // Uniform in [low, high].
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    // Fisher-Yates, last element first.
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Below(i + 1)]);
    }

  private:
    std::uint64_t state_;
};

}  // namespace Velmora::Kit
