#pragma once
// The generator's random numbers: a 64-bit xorshift-multiply generator spelled out here, with its
// own range mapping, so that one seed gives the same levels with any compiler and library.
#include <cstdint>

namespace Velmora::ChainsNumber {

class CN_Random {
  public:
    explicit CN_Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
        if (state_ == 0) state_ = 1;
    }
    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // [0, bound); 0 when bound is 0.
    int Below(int bound) {
        return bound <= 0 ? 0 : static_cast<int>((Next() >> 16) % static_cast<std::uint64_t>(bound));
    }
    // [lo, hi]
    int Between(int lo, int hi) { return hi <= lo ? lo : lo + Below(hi - lo + 1); }
    // [0, 1)
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

  private:
    std::uint64_t state_;
};

}  // namespace Velmora::ChainsNumber
